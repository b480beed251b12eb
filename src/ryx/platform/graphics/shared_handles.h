#pragma once

// A process has only 10,000 GDI handles, so equal fonts, pens and brushes share one.

#include <ryx/platform/graphics/gdi.h>

#include <memory>

namespace ryx {

template <class Handle>
using TSharedHandle = std::shared_ptr<const TGdiObject<Handle>>;

/// These raise `EOutOfResources` when Windows has no handle left.
RYX_API TSharedHandle<HFONT> SharedFont(const LOGFONTA& description);
RYX_API TSharedHandle<HPEN> SharedPen(int style, int width, COLORREF color);
RYX_API TSharedHandle<HBRUSH> SharedBrush(UINT style, COLORREF color, int hatch = 0);

/// Forgets the handles that are kept for reuse. Each lives on for as long as something holds it.
RYX_API void ReleaseSharedHandles();

}  // namespace ryx
