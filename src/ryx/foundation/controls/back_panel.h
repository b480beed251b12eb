#pragma once

#include <ryx/foundation/controls/ryx_panel.h>

#include <optional>

namespace ryx {

/// A panel that draws its background once, into a bitmap, and then copies from it for itself and its transparent
/// children. Here that background is its image, tiled.
class RYX_API TRYXCustomParentPanel : public TRYXCustomBevelPanel {
    RYX_CLASS(TRYXCustomParentPanel, TRYXCustomBevelPanel)
    static void Describe(TClassBuilder<TRYXCustomParentPanel>&);

public:
    explicit TRYXCustomParentPanel(const TInit& init) : TRYXCustomBevelPanel(init) {}

    /// Whether the background is copied without realizing its palette first.
    bool QuickDraw() const { return quickDraw_; }
    void SetQuickDraw(bool quick) { quickDraw_ = quick; }

    void GetChange(TObject* sender) override;
    bool GetEmpty() const override;
    bool CheckOptimized() override { return BackBitmapCheck(); }

    bool BackBitmapCheck() override;
    const TBitmap* BackBitmap() override;
    TPoint BackMapPoint(TPoint point) override;
    bool BackDrawArea(TCanvas& canvas, const TRect& rect, TPoint point) override;

protected:
    /// Draws the background afresh, or drops it. Without `force`, one that is larger than the client area stays.
    virtual void CreateBack(bool force);

    /// For `CreateBack`: gives up the background, so that the panel passes on its parent's.
    void DropBack();
    /// For `CreateBack`: whether there is a background that is wider and higher than the client area.
    bool BackFits() const;
    /// For `CreateBack`: the bitmap to draw on, at the panel's size.
    TBitmap& NewBack();

    void GetIMLChange(TObject* sender) override;
    HPALETTE GetPalette() override;
    void Paint() override;
    void Dispatch(TMessage& message) override;
    void Loaded() override;

private:
    std::optional<TBitmap> back_;
    bool quickDraw_ = false;
};

/// A panel that is tiled with an image of a list.
class RYX_API TRYXBackPanel : public TRYXCustomParentPanel {
    RYX_CLASS(TRYXBackPanel, TRYXCustomParentPanel)
    static void Describe(TClassBuilder<TRYXBackPanel>&);

public:
    explicit TRYXBackPanel(const TInit& init) : TRYXCustomParentPanel(init) {}
};

}  // namespace ryx
