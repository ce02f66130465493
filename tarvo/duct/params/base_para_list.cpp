// The head items and size items of a variable duct fitting's parameter list.
#include "tarvo/duct/params/base_para_list.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/params/fitting_kind.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>
#include <iterator>
#include <span>

namespace tarvo::duct {
namespace {

// Turns a fitting's code, kind, angles and sizes into an ordered list of text items, mostly of the
// form KEY:value. DuctParts_MakeBaseParaList looks up the kind's table row once, and that row then
// picks the label, the program name and the arm items. A hopper takes either its saved texts or
// items computed from arms and sizes, so the number of items before ARML varies. Items are only
// appended, so the order of the calls is the order of the list.
struct KindRow {
    int kind;
    const wchar_t* name;  // the single-line program
    unsigned rectangularLabel;
    unsigned roundLabel;
};

// Kinds of no row are written as the hopper (the row of kind 3).
constexpr KindRow kBaseParaKinds[] = {
    {0, L"Elbow", res::kBaseRectElbow, res::kBaseRoundElbow},
    {1, L"Cheese", res::kBaseRectTee, res::kBaseRoundTee},
    {2, L"Cross", res::kBaseRectCross, res::kBaseRoundCross},
    {3, L"Hopper", res::kBaseRectHopper, res::kBaseRoundHopper},
    {4, L"SquareCircle", res::kBaseRectToRound, res::kBaseRoundToRect},
    {5, L"Beam", res::kPartRectBeamWrap, res::kBaseRoundBeamWrap},
    {6, L"Canvas", res::kPartRectCanvas, res::kBaseRoundCanvas},
    {7, L"Damper", res::kBaseRectDamper, res::kBaseRoundDamper},
    {8, L"Sleeve", res::kBaseRectSleeve, res::kBaseRoundSleeve},
    {9, L"Drum", res::kPartRectDrum, res::kBaseRoundDrum},
    {10, L"Heishi", res::kBaseRectEndPlate, res::kBaseRoundEndPlate},
    {12, L"SModel", res::kBaseRectOffset, res::kBaseRoundOffset},
};

// Searches by the kind field because kind and index part ways: 11 has no row, so 12 sits at index
// 11. The fallback does go by index, so the hopper must stay the fourth row.
const KindRow& RowOf(int kind)
{
    for (const KindRow& row : kBaseParaKinds) {
        if (row.kind == kind)
            return row;
    }
    return kBaseParaKinds[3];
}

std::wstring Label(const KindRow& row, const BaseParaPart& part)
{
    const bool rectangular = part.shape == 1;
    // A screen shares its kind with the end plate and is told apart by screenValue alone.
    // ProgramName tests the same condition, so the two must change together.
    if (row.kind == kHeishiKind && part.screenValue != 0)
        return LoadText(rectangular ? res::kBaseRectScreen : res::kBaseRoundScreen);
    return LoadText(rectangular ? row.rectangularLabel : row.roundLabel);
}

std::wstring ProgramName(const KindRow& row, const BaseParaPart& part)
{
    return row.kind == kHeishiKind && part.screenValue != 0 ? L"Boucyuu" : row.name;
}

std::wstring Arm(int index, double angleDeg)
{
    return host::Format(L"ARM%d:%f", index, angleDeg);
}

double SizeValue(const BaseParaPart& part, std::wstring_view name)
{
    // Stops at the shorter list, so a name without a value is skipped. The first exact match wins,
    // and a missing name gives 0.0, just like a size of zero.
    for (std::size_t i = 0; i < part.sizeNames.size() && i < part.sizeValues.size(); ++i) {
        if (part.sizeNames[i] == name)
            return host::WtoF(part.sizeValues[i]);
    }
    return 0.0;
}

// The slope of a hopper or offset piece from its sizes S2 (rise) and L2 (run).
void AppendSlopeItems(host::StringList& list, const BaseParaPart& part)
{
    // S2 300 and L2 400 give HFLG:1, HLE1:500.000000, HLE2:400.000000 and HLE3:300.000000. With S2
    // -300, HFLG becomes 2 and HLE3 keeps the minus sign, while HLE1 stays 500 because the rise is
    // squared.
    const double rise = SizeValue(part, L"S2");
    const double run = SizeValue(part, L"L2");
    list.push_back(rise > 0 ? L"HFLG:1" : rise < 0 ? L"HFLG:2" : L"HFLG:0");
    list.push_back(host::Format(L"HLE1:%f", std::sqrt(run * run + rise * rise)));
    list.push_back(host::Format(L"HLE2:%f", run));
    list.push_back(host::Format(L"HLE3:%f", rise));
}

void AppendArms(host::StringList& list, const KindRow& row, const std::wstring& code,
                const std::array<double, 4>& a)
{
    switch (row.kind) {
        case 0:
            list.push_back(Arm(1, a[0]));
            list.push_back(Arm(2, a[1]));
            return;
        case 1:
            // These codes number the arms differently from the caller. For a = {0, 90, 180},
            // LJD140 writes 0, 180, 90 as ARM1 to ARM3 and LJD150 writes 180, 90, 0; other tees
            // keep 0, 90, 180.
            if (code == L"LJD140" || code == L"LJD14A") {
                list.insert(list.end(), {Arm(1, a[0]), Arm(2, a[2]), Arm(3, a[1])});
            } else if (code == L"LJD150" || code == L"LJD151") {
                list.insert(list.end(), {Arm(1, a[2]), Arm(2, a[1]), Arm(3, a[0])});
            } else {
                list.insert(list.end(), {Arm(1, a[0]), Arm(2, a[1]), Arm(3, a[2])});
            }
            return;
        case 2:
            list.insert(list.end(), {Arm(1, a[0]), Arm(2, a[1]), Arm(3, a[2]), Arm(4, a[3])});
            return;
        case 3:
        case 12:
            list.insert(list.end(), {Arm(1, a[0]), L"REVE:0", L"PTCG:0"});
            return;
        case 4:
            list.push_back(Arm(1, a[0]));
            list.push_back(code == L"LJD111" ? L"CONV:1" : L"CONV:0");
            return;
        default:
            list.push_back(Arm(1, a[0]));
            return;
    }
}

void AppendSavedHopperItems(host::StringList& list, const host::StringList& values)
{
    constexpr const wchar_t* kKeys[] = {L"ARM1:", L"ARM2:", L"REVE:", L"PTCG:", L"HFLG:", L"HLE1:",
                                        L"HLE2:", L"HLE3:", L"ODIX:", L"ODIY:", L"ODIZ:"};
    // Values are matched to keys by position. All eleven keys are written: a missing text leaves
    // the bare key, and texts past the eleventh are ignored.
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        list.push_back(kKeys[i] + (i < values.size() ? values[i] : std::wstring()));
}

double ReducedOnce(double angleDeg)
{
    // 360 becomes 0 and 450 becomes 90, but 800 only comes down to 440. Angles between -360 and
    // 360 keep their sign.
    if (angleDeg >= 360.0)
        return angleDeg - 360.0;
    if (angleDeg <= -360.0)
        return angleDeg + 360.0;
    return angleDeg;
}

}  // namespace
}  // namespace tarvo::duct

int DuctParts_IsForkFitting(std::wstring code)
{
    for (const wchar_t* fork :
         {L"LJD140", L"LJD14A", L"LJD150", L"LJD151", L"LJD440", L"LJD450", L"LJD170", L"LJD470"}) {
        if (host::EqualCaseless(code, fork))
            return 1;
    }
    return 0;
}

void DuctParts_MakeBaseParaList(host::StringList& list, std::wstring code, double angleDeg,
                                const std::array<double, 4>& arms,
                                const tarvo::duct::BaseParaPart& part)
{
    namespace res = tarvo::res;
    using tarvo::LoadText;
    // The branches below test row.kind, not part.fittingKind, so a kind without a row takes the
    // hopper's path too, saved items included.
    const tarvo::duct::KindRow& row = tarvo::duct::RowOf(part.fittingKind);
    // A blank label still pushes an empty item, so the items after it keep their positions.
    list.push_back(part.blankLabel ? std::wstring() : tarvo::duct::Label(row, part));
    list.push_back(
        host::Format(LoadText(res::kBaseSingleProgramFormat), tarvo::duct::ProgramName(row, part)));
    list.push_back(LoadText(res::kBaseSingleAngle));
    list.push_back(host::Format(LoadText(res::kBaseSingleScaleFormat), 1.0));
    list.push_back(LoadText(DuctParts_IsForkFitting(code) != 0 ? res::kBaseBranchForked
                                                               : res::kBaseBranchDirect));
    list.push_back(LoadText(res::kBaseWhiskerOff));
    // Saved texts give eleven items where a computed hopper gives seven (ARM1, REVE, PTCG, HFLG,
    // HLE1 to HLE3), so ARML and what follows stand four places later.
    if (row.kind == 3 && !part.savedHopperItems.empty()) {
        tarvo::duct::AppendSavedHopperItems(list, part.savedHopperItems);
    } else {
        tarvo::duct::AppendArms(list, row, code, arms);
        if (row.kind == 3 || row.kind == 12)
            tarvo::duct::AppendSlopeItems(list, part);
    }
    list.push_back(host::Format(L"ARML:%f", DuctCore_GetSymbolLength()));
    list.push_back(host::Format(LoadText(res::kBaseDoubleProgramFormat), code));
    list.push_back(host::Format(L"VsNo:%d", part.vsNo));
    list.push_back(host::Format(LoadText(res::kBaseMaterialFormat),
                                code == L"LJD421" ? part.materialFlag : 0));
    list.push_back(
        host::Format(LoadText(res::kBaseDoubleAngleFormat), tarvo::duct::ReducedOnce(angleDeg)));
    list.push_back(LoadText(res::kBaseDoubleScale));
    for (std::size_t i = 0; i < part.sizeNames.size() && i < part.sizeValues.size(); ++i) {
        const double value = host::WtoF(part.sizeValues[i]);
        list.push_back(
            part.rvm ? host::Format(L"%s:%s", part.sizeNames[i], KxComn_RealFormat(value, 10, 1))
                     : host::Format(L"%s:%f", part.sizeNames[i], value));
    }
}
