// The quantity column of the parts list: route groups show their total length in metres with the
// unit of the pick-up file, parts and equipment their count. How many decimals a length gets is
// decided by the main settings' ISO_DIMDEC and ISO_PL_DECIMALPLACE and the palette.
#pragma once

#include <optional>
#include <string>

namespace kxisopipe {

struct LengthDecimals {
    bool on = false;    // off: the fixed one-decimal form
    int decimals = -1;  // below 0: none chosen, the fixed form too
};

// ISO_DIMDEC not beginning "ON" leaves decimals off. ISO_PL_DECIMALPLACE "ON" takes the palette's
// measured decimals (paletteDecimals, nothing when its check box is cleared); a value beginning
// with a digit gives that many, at most 10; empty, "OFF" or anything else leaves them off.
LengthDecimals ReadLengthDecimals(const std::wstring& dimDec, const std::wstring& placeSetting,
                                  std::optional<int> paletteDecimals);

// One route piece's share: |length|, divided by cos(atan(slope)) in slope mode when the slope
// text is neither empty nor 0.
double RoutePieceLength(double length, const std::wstring& slope, bool slopeMode);

// The text of a route group's total (already in metres) followed by the unit.
std::wstring RouteQuantityText(double metres, const std::wstring& unit,
                               const LengthDecimals& decimals);
// The text of a part or equipment group's member count followed by the unit.
std::wstring CountQuantityText(int count, const std::wstring& unit);

}  // namespace kxisopipe
