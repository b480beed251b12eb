#pragma once

// One small owner for each GDI handle and each pair of calls, so that no path leaks.

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/win32.h>

#include <utility>

namespace ryx {

/// Owns a GDI object.
template <class Handle>
class TGdiObject {
public:
    TGdiObject() = default;
    explicit TGdiObject(Handle handle) : handle_(handle) {}
    TGdiObject(TGdiObject&& other) noexcept : handle_(other.Release()) {}
    TGdiObject& operator=(TGdiObject other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~TGdiObject() {
        if (handle_) DeleteObject(handle_);
    }

    Handle Get() const { return handle_; }
    operator Handle() const { return handle_; }

    /// Hands the object over to the caller.
    [[nodiscard]] Handle Release() { return std::exchange(handle_, nullptr); }

private:
    Handle handle_ = nullptr;
};

using TOwnedBitmap = TGdiObject<HBITMAP>;
using TOwnedBrush = TGdiObject<HBRUSH>;
using TOwnedFont = TGdiObject<HFONT>;
using TOwnedPalette = TGdiObject<HPALETTE>;
using TOwnedPen = TGdiObject<HPEN>;
using TOwnedRegion = TGdiObject<HRGN>;

inline TOwnedRegion RectRegion(const TRect& rect = {}) {
    return TOwnedRegion(CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom));
}

/// The base of what lasts for one scope on a device context.
class TDCScope {
public:
    TDCScope(const TDCScope&) = delete;
    TDCScope& operator=(const TDCScope&) = delete;

    operator HDC() const { return dc_; }

protected:
    explicit TDCScope(HDC dc) : dc_(dc) {}
    ~TDCScope() = default;

private:
    HDC dc_;
};

/// The device context of a window's client area.
class TClientDC : public TDCScope {
public:
    explicit TClientDC(HWND window) : TDCScope(GetDC(window)), window_(window) {}
    ~TClientDC() { ReleaseDC(window_, *this); }

private:
    HWND window_;
};

/// The device context of the whole screen.
class TScreenDC : public TClientDC {
public:
    TScreenDC() : TClientDC(nullptr) {}
};

/// The device context of a whole window, frame included.
class TWindowDC : public TDCScope {
public:
    explicit TWindowDC(HWND window) : TDCScope(GetWindowDC(window)), window_(window) {}
    ~TWindowDC() { ReleaseDC(window_, *this); }

private:
    HWND window_;
};

/// A device context in memory that suits the screen, with `bitmap` selected if there is one.
class TMemoryDC : public TDCScope {
public:
    explicit TMemoryDC(HBITMAP bitmap = nullptr) : TDCScope(CreateCompatibleDC(nullptr)) {
        if (bitmap) SelectObject(*this, bitmap);
    }
    ~TMemoryDC() { DeleteDC(*this); }
};

/// Selects a pen, brush, font or bitmap, and the previous one again afterwards.
class [[nodiscard]] TSelectedObject : TDCScope {
public:
    TSelectedObject(HDC dc, HGDIOBJ object) : TDCScope(dc), previous_(SelectObject(dc, object)) {}
    ~TSelectedObject() { SelectObject(*this, previous_); }

private:
    HGDIOBJ previous_;
};

/// Selects and realizes a palette, and the previous one again afterwards. A null palette does nothing.
class [[nodiscard]] TSelectedPalette : TDCScope {
public:
    TSelectedPalette(HDC dc, HPALETTE palette, bool background = false)
        : TDCScope(dc), previous_(palette ? SelectPalette(dc, palette, background) : nullptr) {
        if (previous_) RealizePalette(dc);
    }
    ~TSelectedPalette() {
        if (previous_) SelectPalette(*this, previous_, TRUE);
    }

private:
    HPALETTE previous_;
};

/// Changes one setting through a function that returns the old one: `const TDCSetting mode(dc, SetBkMode, OPAQUE);`.
template <class Value>
class [[nodiscard]] TDCSetting : TDCScope {
public:
    using TSetter = Value(WINAPI*)(HDC, Value);

    TDCSetting(HDC dc, Value(WINAPI* setter)(HDC, Value), std::type_identity_t<Value> value)
        : TDCScope(dc), setter_(setter), previous_(setter(dc, value)) {}
    ~TDCSetting() { setter_(*this, previous_); }

private:
    TSetter setter_;
    Value previous_;
};

/// Puts the whole state of a device context back afterwards. That includes what a `TCanvas` selected meanwhile, so
/// attach and detach a canvas inside this scope, not round it.
class [[nodiscard]] TSavedDC : TDCScope {
public:
    explicit TSavedDC(HDC dc) : TDCScope(dc), state_(SaveDC(dc)) {}
    ~TSavedDC() { RestoreDC(*this, state_); }

private:
    int state_;
};

/// Narrows the clipping for a scope, and puts the previous one back. Coordinates are those that drawing uses, so on a
/// graphic control's canvas they are the control's own.
class RYX_API TClipScope : TDCScope {
public:
    /// Changes nothing yet.
    explicit TClipScope(HDC dc);
    TClipScope(HDC dc, const TRect& rect) : TClipScope(dc) { Intersect(rect); }
    TClipScope(HDC dc, HRGN region) : TClipScope(dc) { Intersect(region); }
    ~TClipScope();

    void Intersect(const TRect& rect) const;
    void Intersect(HRGN region) const { Combine(region, RGN_AND); }
    void Exclude(const TRect& rect) const;
    void Exclude(HRGN region) const { Combine(region, RGN_DIFF); }

private:
    void Combine(HRGN region, int mode) const;

    TOwnedRegion previous_;
};

/// Moves the origin of `dc` to the top left of `area`, given in the coordinates that drawing uses now, and narrows the
/// clipping to it: what a child that draws on its parent's device context needs. A `TSavedDC` or a checkpoint undoes
/// it.
RYX_API void EnterArea(HDC dc, const TRect& area);

/// Whether the display shows colours through a palette.
RYX_API bool IsPaletteDisplay();

/// The display's logical resolution.
RYX_API int ScreenPixelsPerInch();

}  // namespace ryx
