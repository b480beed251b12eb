#pragma once

#include <ryx/platform/graphics/gdi.h>

#include <array>
#include <optional>

namespace ryx {

/// The state of a device context, to return to many times. `RestoreDC` realizes every selected object afresh, which
/// costs more than a small control's whole painting; this calls it only where the cheap settings alone will not do.
class [[nodiscard]] TDCCheckpoint : TDCScope {
public:
    explicit TDCCheckpoint(HDC dc);
    ~TDCCheckpoint() { RestoreDC(*this, saved_); }

    void Return();

private:
    /// What painting code leaves changed as a rule.
    struct TCommonSettings {
        POINT Origin{};
        POINT PenPosition{};
        COLORREF TextColor = 0;
        COLORREF BackColor = 0;
        int BackMode = 0;
        int MixMode = 0;
    };

    /// What it seldom touches, or puts back itself.
    struct TRareSettings {
        std::array<HGDIOBJ, 4> Objects;
        std::array<int, 8> Modes;
        std::array<TPoint, 2> Origins;

        bool operator==(const TRareSettings&) const = default;
    };

    TCommonSettings CommonSettings() const;
    TRareSettings RareSettings() const;

    int saved_;
    std::optional<TClipScope> clip_;
    TCommonSettings common_;
    TRareSettings rare_;
};

}  // namespace ryx
