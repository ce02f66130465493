// What the hidden-line routines share: the records written on block members, the layer codes of
// outline nodes, the priority rules chosen by the settings and the plug-in-wide switch. The
// settings themselves are read at load (load_settings.h) into the process-wide record. Main
// thread only.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace tarvo {

// Extended-data applications of the hidden-line cutting.
inline constexpr std::wstring_view kHideAttributesApp = L"KX_HIDE_ATTRIBUTES";
inline constexpr std::wstring_view kHidePrimaryApp = L"KX_HIGE_PRIMARY";
inline constexpr std::wstring_view kHideMarkApp = L"_KX_HIDEMARK";
// Values of KX_HIDE_ATTRIBUTES, and the line type of the second kind of hidden piece.
inline constexpr std::wstring_view kHideDotX1 = L"HIDE-DOTX1";
inline constexpr std::wstring_view kHideDotX2 = L"HIDE-DOTX2";

// Line type values of outline nodes besides a line type's object id.
inline constexpr long long kHiddenAutoLinetype = 1;     // the setting 自動隠線線種
inline constexpr long long kHiddenDotX2Linetype = -1;   // "HIDE-DOTX2"

// Layer codes of outline nodes.
inline constexpr int kNoLayerCode = -1;
inline constexpr int kOthersLayerCode = 9;
inline constexpr int kSlenderLayerCode = 16;

// Layer names are compared without regard to case.
bool IsLayerName(std::wstring_view layer, std::wstring_view name);
// The code of a node taken from layer: 16 fine lines, 9 others, 11000 ... 16500 the six scale
// layers, -1 any other layer.
int LayerCodeOf(std::wstring_view layer);
// The layer of a code of LayerCodeOf; empty for -1 and unknown codes.
std::wstring LayerOfCode(int code);
// One of "_KX_1_1", "_KX_1_200", "_KX_1_500", "_KX_細線_1", "_KX_細線_200", "_KX_細線_500".
bool IsScaleLayer(std::wstring_view layer);

// The line type value a KX_HIDE_ATTRIBUTES text stands for: "HIDE-DOTX1" gives 1, anything else -1.
long long HiddenLinetypeValue(std::wstring_view hideAttributes);

// Priority rules of 隠線条件.
enum class HideMode : int {
    Height = 0,      // the higher part covers the lower
    HideVertical = 1,    // at a crossing the piece nearer to vertical is hidden
    HideHorizontal = 2,  // the piece nearer to horizontal is hidden
    LayingPlace = 3,     // wiring: the laying-place list decides
};

// The rule for two pieces of a route kind (1 pipe, 2 duct, 3 wiring; anything else height).
// sameLevel: both pieces have the same level; with the equal-height rules on, a pipe or duct
// whose rule is height priority then takes the fourth or fifth value of 隠線条件 plus one. A value
// outside 0-3 (3 only for wiring) is height priority.
HideMode HideModeFor(int routeKind, bool sameLevel);
// The rule for wiring pieces the laying-place list cannot order: the sixth value of 隠線条件, 0
// giving HideVertical, any other value HideHorizontal.
HideMode WiringFallbackMode();
// The place of a laying place in 配線隠線.csv, 0 on top; -1 when it is not listed.
int LayingPlaceRank(std::wstring_view layingPlace);

// A level (attribute S401) as compared by the hidden-line rules: the text as an integer, any
// fraction dropped ("2500.9" is 2500).
int HideLevel(std::wstring_view s401);

// The gap on each side of a cover: 隠線幅's single-line or double-line width × the drawing's
// global scale.
double HideGap(bool doubleLine);

// The hidden-line switch (自動隠線) that every automatic routine checks first.
bool IsHideSwitchOn();
void SetHideSwitch(bool on);

// Writes KX_HIDE_ATTRIBUTES with text on the entity, unless it already has data of that
// application. False when it cannot be written.
bool WriteHideAttributes(host::ObjectId entity, std::wstring_view text);

// The scale-change hand-over: while a drawing-scale change re-cuts parts, the gap of the part
// being redone under the old scale. Set by the scale change, read by the cutting.
struct HideScaleChange {
    bool active = false;
    double oldWidth = 0.0;
};
HideScaleChange& ScaleChangeHide();

// The gap a part cut again after its notes were carried over takes: the width its gap had under
// the same cover before the part was replaced. 0 (the usual gap) unless the carry has set it.
double& CarriedGapWidth();

// Clears the hand-over (plug-in load and unload); the settings are reset with the settings record.
void ResetHideState();

}  // namespace tarvo
