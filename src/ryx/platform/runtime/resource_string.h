#pragma once

#include <ryx/platform/runtime/export.h>

#include <memory>
#include <string>
#include <string_view>

namespace ryx {

/// A text that the user sees and that an application may replace, for instance by a translation. It is ready before
/// any constructor runs and allocates nothing until it is replaced. Read it where it is used; do not keep it.
///
///     RYX_API extern TResourceString SGreeting;          // header
///     constinit TResourceString SGreeting{"Hello"};      // source
class RYX_API TResourceString {
public:
    constexpr explicit TResourceString(std::string_view standardText) : standardText_(standardText) {}

    TResourceString(const TResourceString&) = delete;
    TResourceString& operator=(const TResourceString&) = delete;

    std::string Text() const { return std::string(View()); }
    operator std::string() const { return Text(); }
    operator std::string_view() const { return View(); }

    /// Takes effect at once. Call it while no other thread reads the text.
    void Replace(std::string_view text) { replacement_ = std::make_unique<std::string>(text); }

    /// Goes back to the standard text.
    void Restore() { replacement_.reset(); }

private:
    std::string_view View() const { return replacement_ ? std::string_view(*replacement_) : standardText_; }

    std::string_view standardText_;
    std::unique_ptr<std::string> replacement_;
};

}  // namespace ryx
