// The loader of the duct palette's option switches and the plan-symbol sizes.
#include "tarvo/duct/palette/duct_view_options.h"

#include "tarvo/common/route_sign_switches.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <utility>
#include <string>

namespace tarvo::duct {
namespace {

constexpr const wchar_t* kTrapezoidElbowCode = L"LJD120T";
constexpr const wchar_t* kDefaultBusDuctElbowCode = L"LJD121K";

bool IsOn(const wchar_t* key)
{
    // The compare is exact, so "on" counts as off here, unlike in IsUpperOn.
    return ReadOption(key) == L"ON";
}

// The switches that are on only for exactly "ON".
constexpr std::pair<const wchar_t*, bool DuctOptionSwitches::*> kOnSwitches[] = {
    {L"ATTRINTERRUPTEDIT", &DuctOptionSwitches::attributeInterruptEdit},
    {L"KATABUNNKIFROMHOPPER", &DuctOptionSwitches::branchFromHopper},
    {L"QUANTITYWIND", &DuctOptionSwitches::quantityWind},
    {L"ARBITRARYCORNERSECTION", &DuctOptionSwitches::arbitraryCornerSection},
    {L"ELHEIGHTANNOTATION", &DuctOptionSwitches::elHeightAnnotation},
    {L"EL_ROUTE", &DuctOptionSwitches::elRoute},
    {L"KELBOWSAMEORDIFFERENT", &DuctOptionSwitches::elbowSameOrDifferent},
    {L"DUCTSTRAIGHTELBOW", &DuctOptionSwitches::ductStraightElbow},
    {L"RSIZE_MODIFY", &DuctOptionSwitches::routeSizeModify},
    {L"ROOTEDIT_KIKINOMOVE", &DuctOptionSwitches::routeEditKeepEquipment},
    {L"NON_BREAK_SYMBOL_NON_MANUAL_HIDE", &DuctOptionSwitches::nonBreakSymbolNoManualHide},
    {L"DUCT_SEIKIKOPARTS", &DuctOptionSwitches::outletFittings},
    {L"DUCT_TCHEESE_INTERRUPT", &DuctOptionSwitches::teeInterrupt},
    {L"DUCT_KAKU_MARU", &DuctOptionSwitches::roundRectangularChange},
    {L"HIGHT_ROOT_EDIT_ROOP", &DuctOptionSwitches::heightEditLoop},
    {L"HIGHT45_ROOT_EDIT_ROOP", &DuctOptionSwitches::height45EditLoop},
    {L"SIZE_ROOT_EDIT_ROOP", &DuctOptionSwitches::sizeEditLoop},
    {L"RSIZE_ROOT_EDIT_ROOP", &DuctOptionSwitches::reducerSizeEditLoop},
    {L"MOVE_WIRE_CHEESE", &DuctOptionSwitches::moveWireTee},
    {L"SDUCT_SYMBOL", &DuctOptionSwitches::ductSymbol},
};

// The switches that are on for any value that is not empty.
constexpr std::pair<const wchar_t*, bool DuctOptionSwitches::*> kAnyValueSwitches[] = {
    {L"QM_PICKUP", &DuctOptionSwitches::quantityPickUp},
    {L"DUCT_KAKU_HT_CONTINUE", &DuctOptionSwitches::rectangularHeightContinue},
    {L"DUCT_ELHEIGHT_ANNODISP", &DuctOptionSwitches::elevationAnnotationDisplay},
    {L"3DSPECIAL_2DADJUST", &DuctOptionSwitches::special3dAdjust2d},
};

bool IsUpperOn(const std::wstring& value)
{
    return host::ToUpperAscii(value) == L"ON";
}

bool IsSet(const wchar_t* key)
{
    // Any text turns such a switch on, "OFF" included.
    return !ReadOption(key).empty();
}

// A KxConfig.ini key of 環境設定 with its fallback to the main settings file; empty when missing.
std::wstring EnvConfig(const wchar_t* key)
{
    std::wstring value;
    (void)KxComn_readEnvConfig(value, key);
    return value;
}

// 3DRAISESPECIALLY: "ON" 1, "OFF" or empty 0, else its number, where a 0 counts as 1.
int RaiseSpecially(const std::wstring& value)
{
    if (value.empty() || value == L"OFF")
        return 0;
    if (value == L"ON")
        return 1;
    const int number = host::WtoI(value);
    return number == 0 ? 1 : number;
}

void ReadRouteSwitches(DuctOptionSwitches& o)
{
    // Each row pairs a key with the member it fills. The member is assigned for off as well as on,
    // so a value from an earlier load is overwritten; a new plain switch needs just a row.
    for (const auto& [key, member] : kOnSwitches)
        o.*member = IsOn(key);
    for (const auto& [key, member] : kAnyValueSwitches)
        o.*member = IsSet(key);
    o.ductRouteAttributes = o.sharedRouteAttributes = IsOn(L"ATTRTRANSFER");
    o.raise3dSpecially = RaiseSpecially(ReadOption(L"3DRAISESPECIALLY"));
    const std::wstring decimals = EnvConfig(L"実数精度桁数");
    // A missing key means 8 decimals here, but 0 for the annotation decimals below; the text is
    // tested for empty first, because the converted number alone could not tell a missing key from
    // a written 0.
    o.realDecimals = decimals.empty() ? 8 : host::WtoI(decimals);
    const std::wstring annotationDecimals = EnvConfig(L"取付高注記精度桁数");
    o.annotationDecimals = annotationDecimals.empty() ? 0 : host::WtoI(annotationDecimals);
    const std::wstring fromEntity = ReadOption(L"KIKIREPFROMENT");
    // Exact texts decide: "ON" gives 1, "2" gives 2, and anything else, "1" included, gives 0.
    o.equipmentFromEntity = fromEntity == L"ON" ? 1 : fromEntity == L"2" ? 2 : 0;
    o.keepRouteSymbols = IsUpperOn(EnvConfig(L"経路記号強制保持"));
    o.routeSuccession = IsUpperOn(ReadOption(L"ROUTE_SUCCESSION"));
    // One setting drives the three single-line members, and unlike 経路記号強制保持 above it must be "ON"
    // in capitals.
    o.singleLineRouteSymbol = o.singleLineSymbolPlan = o.singleLineSymbolSection =
        EnvConfig(L"単線経路記号") == L"ON";
    // Single-line symbols force the route symbols to be kept, whatever 経路記号強制保持 says. This has to
    // come before the two RouteSigns assignments, which would otherwise pass on the unforced
    // value.
    if (o.singleLineRouteSymbol)
        o.keepRouteSymbols = true;
    tarvo::annotation::RouteSigns().keepRouteSigns = o.keepRouteSymbols;
    tarvo::annotation::RouteSigns().automaticSign = o.singleLineRouteSymbol;
    // ON may stand anywhere in the value, so a list such as "ON,2" switches it on as well.
    o.pipeSlideModify = Contains(ReadOption(L"PIPE_RSLIDE_MODIFY"), L"ON");
    const std::wstring equal = host::ToUpperAscii(ReadOption(L"DUCT_EQUAL_CONNECT"));
    // The value is in capitals by now: "on" gives 1 and "on,duct" gives 2, while "DUCT" alone or
    // "ON, DUCT" with a space gives 0.
    o.equalConnect = equal == L"ON" ? 1 : equal == L"ON,DUCT" ? 2 : 0;
    o.routeEditMoveState = 0;
    o.parametricEquipmentEditing = IsOn(L"KIKI_PARAMETRIC_EDITING") ? 1 : 0;
}

// The elbow codes start empty; the RVM variant, TRAPEZOID_ELBOW, LJD120 and BUSDUCTLJD120
// decide them in this order.
void ReadElbowCodes(DuctOptionSwitches& o)
{
    o.elbowCode.clear();
    o.elbowCodeSecond.clear();
    o.busDuctElbowCode.clear();
    o.trapezoidElbow = false;
    o.trapezoidInUse = false;
    if (o.rvmVariant) {
        o.elbowCode = o.elbowCodeSecond = kTrapezoidElbowCode;
        o.trapezoidElbow = true;
    }
    if (IsOn(L"TRAPEZOID_ELBOW")) {
        o.trapezoidElbow = true;
        o.elbowCode = o.elbowCodeSecond = kTrapezoidElbowCode;
    }
    // A code given here replaces the trapezoid code in both members but leaves trapezoidElbow as
    // it is: with TRAPEZOID_ELBOW on and LJD120 set to X, both codes are X and the flag stays
    // true. An empty value keeps the codes from above.
    if (const std::wstring code = ReadOption(L"LJD120"); !code.empty())
        o.elbowCode = o.elbowCodeSecond = code;
    const std::wstring busCode = ReadOption(L"BUSDUCTLJD120");
    // The bus duct code has its own key and default and takes nothing from the steps above.
    o.busDuctElbowCode = busCode.empty() ? kDefaultBusDuctElbowCode : busCode;
}

void ReadFittingSwitches(DuctOptionSwitches& o)
{
    const std::wstring adjust = ReadOption(L"DUCTPOSADJUST");
    // Empty gives 0, "ON" gives 1 and a number stands for itself, so "0" is off here, whereas
    // RaiseSpecially turns it into 1.
    o.ductPositionAdjust = adjust.empty() ? 0 : adjust == L"ON" ? 1 : host::WtoI(adjust);
    o.shapeChangeState = 0;
    if (Contains(ReadOption(L"REIBAI_SIZE"), L"ON"))
        o.refrigerantSizes = true;
    // BUSDUCT, PARAMKIKIEDIT and 3DOBJCOMSTART stay on whatever their keys hold.
    o.busDuct = true;
    o.parametricEquipmentEdit = true;
    o.objectCommandStart3d = true;
}

}  // namespace

}  // namespace tarvo::duct

void DuctView_LoadOptions()
{
    using namespace tarvo::duct;
    DuctOptionSwitches& o = DuctOptions();
    ReadRouteSwitches(o);
    // Must come before ReadElbowCodes, which starts from rvmVariant; the name has to be exactly
    // "RVM".
    o.rvmVariant = o.rvmEngineVariant = tarvo::ReadSetting(L"CUSTOM", L"CUSTOMNAME") == L"RVM";
    SetRVMFlag(o.rvmVariant ? 1 : 0);
    ReadElbowCodes(o);
    ReadFittingSwitches(o);
    o.routeEditValue = 1;
    LoadReducerOffSwitch();
}

void DuctView_SetSymbolSizes()
{
    using namespace tarvo::duct;
    DuctSymbolSizes& sizes = DuctSymbols();
    // The whole struct is assigned, four sizes and then three, so a call after a change of variant
    // leaves no size of the other set. 80 * sqrt(3) is about 138.56.
    if (DuctPaletteGlobals().ormundVariant)
        sizes = {{12.0, 14.0, 15.0, 12.0}, {12.0, 6.0, 12.0}};
    else
        sizes = {{160.0, 80.0 * std::sqrt(3.0), 150.0, 120.0}, {200.0, 100.0, 200.0}};
}
