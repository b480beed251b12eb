#pragma once

#include <ryx/platform/components/collection.h>
#include <ryx/platform/ui/control_canvas.h>
#include <ryx/platform/ui/win_control.h>

#include <string>

namespace ryx {

class THeaderControl;

/// Whether Windows draws a section's text, or `OnDrawSection` draws the whole section.
RYX_ENUM(THeaderSectionStyle, hsText, hsOwnerDraw);

/// Where the user is in dragging a section's right edge.
RYX_ENUM(TSectionTrackState, tsTrackBegin, tsTrackMove, tsTrackEnd);

/// One column heading of a `THeaderControl`.
class RYX_API THeaderSection : public TCollectionItem {
    RYX_CLASS(THeaderSection, TCollectionItem)
    static void Describe(TClassBuilder<THeaderSection>&);

public:
    void Assign(const TPersistent& source) override;

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);

    /// Never below 0.
    int Width() const { return width_; }
    void SetWidth(int width);

    THeaderSectionStyle Style() const { return style_; }
    void SetStyle(THeaderSectionStyle style);

    /// Where the section starts and ends in the header: the widths of those before it add up, to the largest integer
    /// at most.
    int Left() const;
    int Right() const;

    std::string DisplayName() const override { return text_.empty() ? Inherited::DisplayName() : text_; }

private:
    friend class THeaderControl;

    std::string text_;
    int width_ = 50;
    THeaderSectionStyle style_ = THeaderSectionStyle::hsText;
};

/// The sections of a header, in order from the left.
class RYX_API THeaderSections : public TCollectionOf<THeaderSection> {
    RYX_CLASS(THeaderSections, TCollection)
    static void Describe(TClassBuilder<THeaderSections>&);

public:
    explicit THeaderSections(THeaderControl& header);

protected:
    void Update(TCollectionItem* item) override;

private:
    THeaderControl& header_;
};

using TSectionNotifyEvent = TEvent<void(TObject* sender, THeaderSection& section)>;
/// `width` is where the dragged edge would leave the section.
using TSectionTrackEvent = TEvent<void(TObject* sender, THeaderSection& section, int width, TSectionTrackState state)>;
/// Draws an owner-drawn section on the header's `Canvas`, within `rect`.
using TDrawSectionEvent =
    TEvent<void(THeaderControl* sender, THeaderSection& section, const TRect& rect, bool pressed)>;

/// Windows' header: a row of column headings that the user can click and size by dragging their edges.
class RYX_API THeaderControl : public TWinControl {
    RYX_CLASS(THeaderControl, TWinControl)
    static void Describe(TClassBuilder<THeaderControl>&);

public:
    explicit THeaderControl(const TInit& init);

    THeaderSections& Sections() { return sections_; }
    const THeaderSections& Sections() const { return sections_; }
    void SetSections(const THeaderSections& sections) { sections_.Assign(sections); }

    /// Whether a section lights up under the pointer.
    bool HotTrack() const { return hotTrack_; }
    void SetHotTrack(bool hotTrack);

    /// What `OnDrawSection` draws on. It can measure text at any time.
    TCanvas& Canvas() { return canvas_; }

    /// Fire when the user has clicked a section, and when the user has changed a section's width. A width set by the
    /// program fires nothing.
    TSectionNotifyEvent OnSectionClick;
    TSectionNotifyEvent OnSectionResize;
    /// Fires as the user drags a section's right edge: at the press, at each move and at the release.
    TSectionTrackEvent OnSectionTrack;
    TDrawSectionEvent OnDrawSection;

protected:
    /// These fire the events of the same names.
    virtual void SectionClick(THeaderSection& section);
    virtual void SectionResize(THeaderSection& section);
    virtual void SectionTrack(THeaderSection& section, int width, TSectionTrackState state);
    virtual void DrawSection(THeaderSection& section, const TRect& rect, bool pressed);

    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;
    void ReleaseDeviceContext() override { canvas_.FreeHandle(); }

private:
    friend class THeaderSections;
    friend class THeaderSection;

    void UpdateSection(int index);
    void UpdateSections();
    void Notified(TMessage& message);
    void WidthChanged(int index, int width);
    void DrawItem(const DRAWITEMSTRUCT& item);

    THeaderSections sections_{*this};
    TControlCanvas canvas_{*this};
    bool hotTrack_ = false;
    bool filling_ = false;  ///< The window is being given the sections, and tells of changes that are ours.
};

}  // namespace ryx
