#pragma once

#include <ryx/platform/components/class_builder.h>

#include <string>

namespace ryx {

/// Gives a component the property `About`: the row on which a designer shows the about box. Nothing reads its value.
class TRYXAbout {
public:
    const std::string& About() const { return about_; }
    void SetAbout(const std::string& about) { about_ = about.substr(0, kMaxLength); }

protected:
    template <class T>
    static void DeclareAbout(TClassBuilder<T>& component) {
        component.Declare("About", &TRYXAbout::About, &TRYXAbout::SetAbout).As("TRYXAboutVar");
    }

private:
    static constexpr std::size_t kMaxLength = 10;

    std::string about_;
};

}  // namespace ryx
