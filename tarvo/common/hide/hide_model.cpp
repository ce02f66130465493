// The records, layer codes, priority rules and switch of the hidden-line routines.
#include "tarvo/common/hide/hide_model.h"

#include "tarvo/common/plugin_settings.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <utility>

namespace tarvo {
namespace {

// The scale layers with their node codes.
std::pair<const std::wstring*, int> ScaleLayers(int index)
{
    switch (index) {
    case 0: return {&KXWM_1_1_LAYER, 11000};
    case 1: return {&KXWM_1_200_LAYER, 12000};
    case 2: return {&KXWM_1_500_LAYER, 15000};
    case 3: return {&KXWM_16_1_LAYER, 16100};
    case 4: return {&KXWM_16_200_LAYER, 16200};
    case 5: return {&KXWM_16_500_LAYER, 16500};
    // The null name ends the counting loops in LayerCodeOf and LayerOfCode, which have no bound of
    // their own; a new scale layer must take the next free index, or the loops stop before
    // reaching it.
    default: return {nullptr, kNoLayerCode};
    }
}

HideMode ModeOf(int value, bool wiring)
{
    if (value == 1)
        return HideMode::HideVertical;
    if (value == 2)
        return HideMode::HideHorizontal;
    if (value == 3 && wiring)
        return HideMode::LayingPlace;
    // Takes 0 and whatever the tests above did not accept, so a 3 set for pipe or duct ends as
    // height priority.
    return HideMode::Height;
}

}  // namespace

bool IsLayerName(std::wstring_view layer, std::wstring_view name)
{
    return host::CompareCaseless(layer, name) == 0;
}

int LayerCodeOf(std::wstring_view layer)
{
    if (IsLayerName(layer, KXSLENDER_LAYER))
        return kSlenderLayerCode;
    if (IsLayerName(layer, KXOTHERS_LAYER))
        return kOthersLayerCode;
    for (int i = 0;; ++i) {
        const auto [name, code] = ScaleLayers(i);
        if (name == nullptr)
            return kNoLayerCode;
        if (IsLayerName(layer, *name))
            return code;
    }
}

std::wstring LayerOfCode(int code)
{
    if (code == kSlenderLayerCode)
        return KXSLENDER_LAYER;
    if (code == kOthersLayerCode)
        return KXOTHERS_LAYER;
    for (int i = 0;; ++i) {
        const auto [name, scaleCode] = ScaleLayers(i);
        if (name == nullptr)
            return {};
        if (scaleCode == code)
            return *name;
    }
}

bool IsScaleLayer(std::wstring_view layer)
{
    // Codes 9 and 16 are named layers too but carry no scale, so they have to be ruled out beside
    // -1.
    const int code = LayerCodeOf(layer);
    return code != kNoLayerCode && code != kSlenderLayerCode && code != kOthersLayerCode;
}

long long HiddenLinetypeValue(std::wstring_view hideAttributes)
{
    // Unlike layer names, this text is compared with regard to case: "hide-dotx1" gives -1.
    return hideAttributes == kHideDotX1 ? kHiddenAutoLinetype : kHiddenDotX2Linetype;
}

HideMode HideModeFor(int routeKind, bool sameLevel)
{
    const PlugInSettings& s = Settings();
    if (routeKind == 3)
        return ModeOf(s.hideConditions[2], true);
    if (routeKind != 1 && routeKind != 2)
        return HideMode::Height;
    // Pipe (1) and duct (2) read entries 0 and 1; wiring has already left with entry 2.
    const HideMode mode = ModeOf(s.hideConditions[routeKind - 1], false);
    if (mode != HideMode::Height || !sameLevel || !s.hideAction)
        return mode;
    // Pipe (1) reads entry 3 and duct (2) entry 4. These entries count from 0 without a height
    // choice, hence the plus one: 0 becomes HideVertical, 1 HideHorizontal, and 2 becomes 3, which
    // without wiring falls back to Height.
    return ModeOf(s.hideConditions[routeKind + 2] + 1, false);
}

HideMode WiringFallbackMode()
{
    return Settings().hideWiringFallback == 0 ? HideMode::HideVertical : HideMode::HideHorizontal;
}

int LayingPlaceRank(std::wstring_view layingPlace)
{
    const host::StringList& table = Settings().wiringHideTable;
    // The first match wins, so a laying place listed twice ranks by its upper entry.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == layingPlace)
            return static_cast<int>(i);
    return -1;
}

int HideLevel(std::wstring_view s401)
{
    return host::WtoI(s401);
}

double HideGap(bool doubleLine)
{
    const PlugInSettings& s = Settings();
    // A width of 1.5 at a global scale of 100 gives a gap of 150 drawing units.
    return (doubleLine ? s.hideWidth2 : s.hideWidth1) * KxComn_GetGlobalScale();
}

bool IsHideSwitchOn()
{
    return Settings().autoHide;
}

void SetHideSwitch(bool on)
{
    Settings().autoHide = on;
}

bool WriteHideAttributes(host::ObjectId entity, std::wstring_view text)
{
    // Data already there is kept even when its text differs from the one passed in; the result
    // then says whether the entity has such data, not whether text was stored.
    if (hostutil::ProbeXData(entity, kHideAttributesApp) != hostutil::XDataRead::None)
        return hostutil::HasXData(entity, kHideAttributesApp);
    return hostutil::WriteXDataStrings(entity, kHideAttributesApp, {std::wstring(text)}) ==
           hostutil::XDataWrite::Written;
}

HideScaleChange& ScaleChangeHide()
{
    // One record lives as long as the plug-in, and callers change it through the returned
    // reference, so whoever sets it must also clear it or later cuts still see it.
    static HideScaleChange state;
    return state;
}

double& CarriedGapWidth()
{
    static double width = 0.0;
    return width;
}

void ResetHideState()
{
    ScaleChangeHide() = {};
    CarriedGapWidth() = 0.0;
}

}  // namespace tarvo
