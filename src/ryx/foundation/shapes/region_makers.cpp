/*
 * Builds GDI regions for polygons, ellipses and two shields. The polygon shapes hand their
 * vertices to `PolygonRegion`, while the shields are combined from ellipses and end in
 * `WithoutShoulders`. Each function returns an owned handle.
 */
#include <ryx/foundation/shapes/region_makers.h>

#include <ryx/foundation/shapes/vertices.h>

#include <vector>

namespace ryx {
namespace {

// Takes `body` over and cuts it in place, since CombineRgn allows the target to be one of its
// sources. The temporary ellipses live until the end of their statement, which is long enough for
// the call.
TOwnedRegion WithoutShoulders(TOwnedRegion body, const TShieldEllipses& shield) {
    CombineRgn(body, body, EllipticRegion(shield.LeftShoulder), RGN_DIFF);
    CombineRgn(body, body, EllipticRegion(shield.RightShoulder), RGN_DIFF);
    return body;
}

}  // namespace

TOwnedRegion PolygonRegion(std::span<const TPoint> points) {
    if (points.size() < 2) return {};
    // CreatePolygonRgn reads a contiguous array of POINT, so the points are converted into one
    // first.
    const std::vector<POINT> corners(points.begin(), points.end());
    return TOwnedRegion(CreatePolygonRgn(corners.data(), static_cast<int>(corners.size()), ALTERNATE));
}

TOwnedRegion EllipticRegion(const TRect& rect) {
    return TOwnedRegion(CreateEllipticRgn(rect.Left, rect.Top, rect.Right, rect.Bottom));
}

TOwnedRegion RYXCreateDiamondRgn(const TRect& rect) {
    return PolygonRegion(DiamondVertices(rect));
}

TOwnedRegion RYXCreateStarRgn(const TRect& rect) {
    return PolygonRegion(StarVertices(rect));
}

TOwnedRegion RYXCreateOctagonRgn(const TRect& rect) {
    return PolygonRegion(OctagonVertices(rect));
}

TOwnedRegion RYXCreateCombRgn(const TRect& rect) {
    return PolygonRegion(CombVertices(rect));
}

TOwnedRegion RYXCreateRoundShieldRgn(const TRect& rect) {
    const TShieldEllipses shield{TRect(rect.Size())};
    return WithoutShoulders(EllipticRegion(shield.RoundBottom), shield);
}

TOwnedRegion RYXCreateSharpShieldRgn(const TRect& rect) {
    const TShieldEllipses shield{TRect(rect.Size())};
    // The body is only what the two ellipses have in common, so it must exist before the shoulders
    // are cut.
    TOwnedRegion body = EllipticRegion(shield.SharpRight);
    CombineRgn(body, body, EllipticRegion(shield.SharpLeft), RGN_AND);
    return WithoutShoulders(std::move(body), shield);
}

}  // namespace ryx
