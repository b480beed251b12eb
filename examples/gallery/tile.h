#pragma once

#include <ryx/platform/components/class_builder.h>
#include <ryx/platform/ui/custom_control.h>

#include <string>

namespace ryx::gallery {

/// A card on a page. Its children show a component; below them stand `Caption`, which is the name of the component's
/// class, and a `Note`.
class TTile : public TCustomControl {
    RYX_CLASS(TTile, TCustomControl)
    static void Describe(TClassBuilder<TTile>&);

public:
    explicit TTile(const TInit& init);

    const std::string& Note() const { return note_; }
    void SetNote(const std::string& note);

    /// How many of the page's columns the tile takes.
    int Span() const { return span_; }

protected:
    void Paint() override;

private:
    void PaintCard();
    void PaintLine(const std::string& text, int top, int height, TColor color, TFontStyles style);

    std::string note_;
    int span_ = 1;
};

}  // namespace ryx::gallery
