#pragma once

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/win32.h>

namespace ryx {

class TWinControl;

/// A control's hold on the thread's caret. Windows keeps one caret per thread, in one window; each control that shows
/// one keeps a `TCaret`, and only the one that made the caret last holds it. The caret lives while its control has the
/// focus: it goes when the control loses the focus, whatever moved the focus, when its window or the window that shows
/// it goes, and with the `TCaret`. A new caret starts hidden, at (0, 0).
///
///     void TMyEdit::DoEnter() {
///         caret_.Create({1, TextHeight()});
///         caret_.MoveTo(CaretPoint());
///         caret_.Show();
///         Inherited::DoEnter();
///     }
class RYX_API TCaret {
public:
    explicit TCaret(TWinControl& owner) : TCaret(owner, owner) {}
    /// A caret that shows in the window of `shownIn`, a child of `owner`, while `owner` has the focus.
    TCaret(TWinControl& owner, TWinControl& shownIn) : owner_(owner), shownIn_(shownIn) {}
    /// Destroys the caret if this holds it.
    ~TCaret() { Destroy(); }

    TCaret(const TCaret&) = delete;
    TCaret& operator=(const TCaret&) = delete;

    /// Makes a solid caret of `size`, or one of `shape`'s size and pixels, in place of any caret of the thread. Nothing
    /// happens unless the control's window has the focus. The bitmap stays the caller's, and must outlive the caret.
    /// `Destroy` also puts back the blink time.
    bool Create(TSize size);
    bool Create(HBITMAP shape);
    void Destroy();

    /// Whether this holds the thread's caret.
    bool Exists() const;

    /// These do nothing unless this holds the caret. Windows counts hides; here one `Show` undoes any number of them.
    void Show();
    void Hide();
    bool Visible() const { return Exists() && shown_; }

    /// In the control's client area.
    void MoveTo(TPoint point);
    TPoint Position() const { return position_; }
    TSize Size() const { return size_; }

    /// Milliseconds between two blinks of every caret on the desktop. A change lasts until `RestoreBlinkTime`, or until
    /// the caret goes; the desktop's own time comes back then, whichever caret changed it.
    static UINT BlinkTime();
    static void SetBlinkTime(UINT milliseconds);
    static void RestoreBlinkTime();

    /// For `TWinControl`: its window is losing the focus or going, and with it any caret that it holds or shows.
    static void WindowLeft(HWND window);

private:
    bool Make(HBITMAP shape, TSize size);

    TWinControl& owner_;
    TWinControl& shownIn_;
    HWND ownerWindow_ = nullptr;  ///< These two while this holds the caret.
    HWND window_ = nullptr;
    TPoint position_;
    TSize size_;
    bool shown_ = false;
};

}  // namespace ryx
