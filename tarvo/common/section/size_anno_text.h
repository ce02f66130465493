// Size texts of route pieces for their leader annotations: the size-text settings of each route
// kind, the text height for the drawing scale, the size text itself and the copper refrigerant
// pipes that are labelled with their R120 value. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <string>

namespace tarvo {

// The size-text settings of one route kind, as the automatic annotation settings' record holds
// them for piping, ducts and cable racks.
struct SizeTextSettings {
    // For the drawing-scale bands 1, 20, 30, 50, 100, 200 (keys 文字高さ-1 ... 文字高さ-200).
    std::array<double, 6> textHeights{3.0, 3.0, 3.0, 3.0, 2.5, 2.0};
    double widthFactor = 0.8;             // 文字縦横比
    std::wstring sizeSuffix = L"A";       // ｻｲｽﾞ付加文字, after a pipe size
    std::wstring roundSizeSuffix;         // 丸ｻｲｽﾞ付加文字, after a round-duct size
};

// The settings of route kind 1 (pipe), 2 (duct) or 4 (cable rack); the defaults for any other.
SizeTextSettings SizeTextSettingsOf(int routeKind);

// The size-text height that KxceComn_GetScaleSize last found for pipes (kind 1) or ducts (kind 2),
// the record's current text height: 2.0 before the first look-up; 0 for other kinds.
double CurrentSizeTextHeight(int routeKind);
// Puts the current size-text heights back to 2.0 (process reset).
void ResetSizeTextHeights();

// The drawing-scale band of a scale, 0 to 5: below 20, below 30, below 50, below 100, below 200,
// 200 and up.
int ScaleBandIndex(double scale);
// The smallest scale of a band (1, 20, 30, 50, 100, 200), the suffix of its settings keys.
int ScaleBandLowerBound(int band);

}  // namespace tarvo

// The text height of the route kind for the global drawing scale: below 20 the first band's
// value, below 30 the second, below 50 the third, below 100 the fourth, below 200 the fifth,
// else the sixth; 2.0 for kinds other than 1, 2 and 4. Keeps the value of pipes and ducts as
// their current size-text height.
double KxceComn_GetScaleSize(int routeKind);

// The size text of a route piece: for pipes (and flexible ducts, $P0K "1") S120 with the pipe
// suffix, or the R120 value of a copper refrigerant pipe; for ducts S120 with the round suffix
// (shape "MARU") or "S121XS122"; for cable racks "S121XS122"; empty for other kinds and objects
// that cannot be read. bare (may be null) gets the size alone, empty when it is empty or "-".
std::wstring KxceComn_MakeSizeAnnoText(host::ObjectId id, std::wstring* bare);

// A route segment ("RT" part) whose KX_LINK element 0 has at least five "|" fields: "1",
// 冷媒・ドレン, 冷媒管, any, "CUPR".
bool KxceComn_IsCopperRefrigerantPipe(host::ObjectId id);
// 0 with text = the pipe's R120 value; 1 when it is no copper refrigerant pipe, 2 when its R120
// is empty (text untouched then).
int KxceComn_GetRefrigerantR120(std::wstring& text, host::ObjectId id);
