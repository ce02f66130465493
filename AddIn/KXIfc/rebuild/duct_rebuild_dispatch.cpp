// Pattern number to program fitting, and the rebuilds of chambers, branch fittings and round
// straight ducts, which the general fitting rebuild does not cover.
#include "AddIn/KXIfc/rebuild/duct_rebuild_dispatch.h"

#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/rebuild/duct_fitting_rebuild.h"
#include "AddIn/KXIfc/rebuild/fitting_parameters.h"
#include "AddIn/KXIfc/rebuild/fitting_placement.h"
#include "AddIn/KXIfc/rebuild/flexible_duct_rebuild.h"
#include "AddIn/KXIfc/rebuild/height_matching.h"
#include "AddIn/KXIfc/rebuild/main_plugin_bindings.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "AddIn/KXIfc/values/property_list_readers.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/settings.h"

#include <cmath>

namespace kxifc {

namespace {

// Turns the pattern number of an imported duct object into program objects. RebuildDuctObject
// reads the pattern, ChooseDuctRebuild finds its row in a constant table, FinalFittingCode
// completes damper codes, and a switch hands the property list on to a rebuild. The chamber,
// branch and round straight rebuilds here share one course: read the placement points, read the
// parameter values, stop with the null id when there are too few, then call a maker of the main
// plug-in. No state is kept between calls, so each step reads the list anew.
struct PatternChoice {
    int pattern;
    DuctRebuild rebuild;
    const wchar_t* code;       // the 90-degree code where an element chooses the angle
    const wchar_t* code45;     // the 45-degree code; null when the pattern has one angle
    int angleElement;          // the property-list element that reads "45"
};

// Each pattern has one row, so the order of the rows does not matter. Rows without a 45-degree
// code hold 0 as their angle element, which is then not read. The two straight-duct rows have an
// empty code because their rebuilds take none.
constexpr PatternChoice kPatternChoices[] = {
    {1001, DuctRebuild::Fitting, L"LJD120_90", L"LJD120_45", 7},
    {1002, DuctRebuild::Fitting, L"LJD120_90", L"LJD120_45", 7},
    {1003, DuctRebuild::Fitting, L"LJD121_90", L"LJD121_45", 7},
    {1007, DuctRebuild::Fitting, L"LMJD12A_90", L"LMJD12A_45", 5},
    {1009, DuctRebuild::Fitting, L"LJD126_90", nullptr, 0},
    {2001, DuctRebuild::TwoFittings, L"LJD112", nullptr, 0},
    {2002, DuctRebuild::Fitting, L"LJD113D", nullptr, 0},
    {2004, DuctRebuild::Fitting, L"LJD11E", nullptr, 0},
    {3001, DuctRebuild::StraightPiece, L"", nullptr, 0},
    {3002, DuctRebuild::Fitting, L"LJD110", nullptr, 0},
    {3003, DuctRebuild::Fitting, L"LJD110", nullptr, 0},
    {4001, DuctRebuild::Fitting, L"LJD170", nullptr, 0},
    {5001, DuctRebuild::Fitting, L"LJD140", nullptr, 0},
    {5002, DuctRebuild::Fitting, L"LJD150", nullptr, 0},
    {5004, DuctRebuild::Fitting, L"LJD151", nullptr, 0},
    {6001, DuctRebuild::Fitting, L"LMDP001", nullptr, 0},
    {7002, DuctRebuild::Chamber, L"LJD151", nullptr, 0},
    {7003, DuctRebuild::Chamber, L"LJD151", nullptr, 0},
    {7004, DuctRebuild::Fitting, L"LMDP011", nullptr, 0},
    {7005, DuctRebuild::Fitting, L"LJD11T", nullptr, 0},
    {7006, DuctRebuild::Fitting, L"LJD141", nullptr, 0},
    {8001, DuctRebuild::Fitting, L"LJD111", nullptr, 0},
    {11001, DuctRebuild::Branch, L"LJD420_90", L"LJD420_45", 6},
    {13001, DuctRebuild::RoundStraight, L"", nullptr, 0},
    {13002, DuctRebuild::Branch, L"LJD410", nullptr, 0},
    {15001, DuctRebuild::Branch, L"LJD440TT", nullptr, 0},
    {15004, DuctRebuild::Branch, L"LJD440YY", nullptr, 0},
    {16001, DuctRebuild::Branch, L"LMDP001SS", nullptr, 0},
    {17001, DuctRebuild::Flexible, L"LJD421", nullptr, 0},
};

// The pattern whose reader gives the beam pass's values.
constexpr int kBeamPassPattern = 2002;

// Indexed by the kind value minus 1, so the order is part of the data: kind 1 gives _VD, kind 4
// _MD and kind 10 _SFMD. A suffix added here also needs the upper bound in DamperCode raised.
constexpr const wchar_t* kDamperSuffixes[] = {L"_VD", L"_FD",  L"_FVD", L"_MD",  L"_CD",
                                              L"_PD", L"_SFD", L"_HFD", L"_PFD", L"_SFMD"};

// Works in two steps: the texts belonging to the pattern are picked from the property list, then
// turned into numbers. What a position means depends on the pattern, so callers test the size
// before they index. Only the branch rebuild passes a length.
std::vector<double> ParameterValues(int pattern, int use, const host::StringList& list,
                                    std::optional<double> length = std::nullopt)
{
    host::StringList texts;
    ExtractFittingParameterList(pattern, use, list, texts);
    std::vector<double> values;
    ReadFittingParameters(pattern, texts, values, length);
    return values;
}

// A damper's code with the suffix of its kind value; false when the list has no kind value.
bool DamperCode(const std::wstring& base, const std::vector<double>& values, std::size_t kindAt,
                std::wstring& code)
{
    // The list must reach past the kind's position: for position 7, seven values fail and eight
    // are enough.
    if (values.size() <= kindAt)
        return false;
    const int kind = static_cast<int>(values[kindAt]);
    code = base;
    // A kind outside 1 to 10 keeps the plain code and still counts as found. Kind 3 turns LMDP001
    // into LMDP001_FVD; kind 0 leaves LMDP001.
    if (kind >= 1 && kind <= 10)
        code += kDamperSuffixes[kind - 1];
    return true;
}

}  // namespace

DuctRebuildChoice ChooseDuctRebuild(int pattern, const host::StringList& list)
{
    for (const PatternChoice& choice : kPatternChoices) {
        if (choice.pattern != pattern)
            continue;
        DuctRebuildChoice chosen{choice.rebuild, choice.code};
        // The text must match exactly. Pattern 11001 gives LJD420_45 when element 6 reads "45";
        // any other text there, "45.0" included, keeps LJD420_90.
        if (choice.code45 && ListText(list, static_cast<std::size_t>(choice.angleElement)) == L"45")
            chosen.code = choice.code45;
        return chosen;
    }
    // An unknown pattern gets the default choice, None with an empty code, which RebuildDuctObject
    // answers with the null id.
    return {};
}

BranchVariant BranchFittingVariant(const std::wstring& code, int view)
{
    struct Variant {
        int view;
        const wchar_t* code;
        int variantView;
    };
    // View 8 of LJD420_90 becomes view 2 of LJD420X, and view 15 becomes view 3 of LJD420Y. Views
    // 9 and 10 have no row, so they keep their code and number.
    static const Variant kRoundElbow[] = {{7, L"LJD420X", 1},  {8, L"LJD420X", 2},
                                          {11, L"LJD420X", 5}, {12, L"LJD420X", 6},
                                          {13, L"LJD420Y", 1}, {14, L"LJD420Y", 2},
                                          {15, L"LJD420Y", 3}, {16, L"LJD420Y", 4}};
    // Two views share each result here: 7 and 11 give view 1, 8 and 12 give view 6.
    static const Variant kRoundTee[] = {{7, L"LJD440X", 1}, {8, L"LJD440X", 6},
                                        {11, L"LJD440X", 1}, {12, L"LJD440X", 6}};
    // The table arrives by reference as an array, so the loop knows its length for eight rows as
    // well as for four.
    const auto pick = [&](const auto& table) -> BranchVariant {
        for (const Variant& v : table)
            if (v.view == view)
                return {v.code, v.variantView};
        return {code, view};
    };
    if (code == L"LJD420" || code == L"LJD420_90")
        return pick(kRoundElbow);
    if (code == L"LJD440" || code == L"LJD440TT")
        return pick(kRoundTee);
    // Codes not tested above, LJD420_45 among them, pass through with the view they came with.
    return {code, view};
}

std::wstring ChamberPartList(const std::vector<double>& values)
{
    if (values.size() < 4)
        return {};
    const std::wstring folder = IfcSetting(res::kStandardPartsKey);
    const unsigned table =
        values[3] != 0.0 ? res::kSilencerChamberTable : res::kBranchChamberTable;
    // The two texts are joined as they are, so any separator between them has to come from one of
    // them.
    return folder + LoadIfcString(table);
}

host::ObjectId RebuildChamber(int pattern, int use, const host::StringList& list)
{
    // 0 stands for a pattern the caller does not know. It has to be settled before the values are
    // read, since the pattern decides how they are read.
    if (pattern == 0)
        pattern = ReadPatternCode(list, use);
    CommonPlacementPoints points;
    (void)ReadCommonPlacementPoints(list, points);
    const std::vector<double> values = ParameterValues(pattern, use, list);
    if (values.size() < 3)
        return {};
    host::Point3d main = points.mainVector, sub = points.subVector;
    const double angle = GetFittingPlacement(kPlaceEquipment, {}, main, sub).angle;
    std::vector<double> sizes;
    // Going through the text gives the maker the number NumberText would write, not the raw
    // double.
    for (std::size_t i = 0; i < 3; ++i)
        sizes.push_back(std::wcstod(NumberText(values[i]).c_str(), nullptr));
    const host::ObjectId made =
        MakeEquipmentPart(ChamberPartList(values), L"01", points.basePoint, angle, sizes);
    // With S401 at 2700 after the maker and a third value of 600, S401 becomes 2400. The attribute
    // is read from the made object, so this step can only follow the maker.
    if (!made.IsNull()) {
        // The maker stands the chamber on its height; the import gives its middle.
        const double start = AttrNumber(made, L"S401");
        (void)SetAttributeValue(made, L"S401", NumberText(start - values[2] / 2.0));
    }
    return made;
}

host::ObjectId RebuildBranchFitting(int pattern, int use, const std::wstring& code,
                                    const host::StringList& list)
{
    if (pattern == 0)
        pattern = ReadPatternCode(list, use);
    CommonPlacementPoints points;
    (void)ReadCommonPlacementPoints(list, points);
    // The distance between the first two connection points goes to the parameter reader as the
    // length, so the points have to be read before the values.
    const double leg = points.connect[0].DistanceTo(points.connect[1]);
    std::vector<double> values = ParameterValues(pattern, use, list, leg);
    if (values.empty())
        return {};
    // The LJD420 codes take their angle from the seventh value when it is present, not from the
    // ending of the code. LJD440YY is fixed at 45, and the other codes stay at 90.
    double fittingAngle = 90.0;
    if ((code == L"LJD420" || code == L"LJD420_90" || code == L"LJD420_45") && values.size() >= 7)
        fittingAngle = values[6];
    else if (code == L"LJD440YY")
        fittingAngle = 45.0;
    bool mirrored = false;
    // LJD410 is ordered with the larger of its first two values in front. 300 and 500 become 500
    // and 300, the values at positions 2 and 3 change places with them, and the half turn added to
    // the angle below makes up for the exchange. Equal values are left alone.
    if (code == L"LJD410" && values.size() > 7 && values[0] < values[1]) {
        std::swap(values[0], values[1]);
        std::swap(values[2], values[3]);
        values[4] = values[5];
        mirrored = true;
    }
    // Taken after the exchange, so in the example above the size is 500, not 300.
    const std::wstring size = NumberText(values[0]);
    const std::vector<host::Point3d> pointList = {points.basePoint, points.connect[0],
                                                  points.connect[1], points.connect[2],
                                                  points.connect[3]};
    host::Point3d main = points.mainVector, sub = points.subVector;
    const FittingPlacement placed =
        GetFittingPlacement(kPlaceElbowOrBranch, pointList, main, sub, fittingAngle);
    // View 0 means that no view fits the points, so this ends before an order is filled.
    if (placed.view == 0)
        return {};
    const BranchVariant variant = BranchFittingVariant(code, placed.view);
    DuctFittingOrder order;
    order.code = variant.code;
    order.use = std::to_wstring(use);
    order.view = std::to_wstring(variant.view);
    order.size = size;
    // The height comes from its own field of the placement, not from the z of the insertion point.
    order.insertion = {placed.insertion.x, placed.insertion.y, placed.height};
    // A mirrored fitting placed at 30 degrees passes 210 to KXComn_AngleAptitude.
    order.angle = KXComn_AngleAptitude(placed.angle + (mirrored ? 180.0 : 0.0));
    order.values = values;
    return MakeDuctFitting(order);
}

host::ObjectId RebuildRoundStraightDuct(int pattern, int use, const host::StringList& list)
{
    if (pattern == 0)
        pattern = ReadPatternCode(list, use);
    CommonPlacementPoints points;
    (void)ReadCommonPlacementPoints(list, points);
    const std::vector<double> values = ParameterValues(pattern, use, list);
    if (values.empty())
        return {};
    // A vertical main vector has no direction in plan, so the sub vector gives the angle instead;
    // in other positions the angle is 0. The comparison is exact, and the slightest x or y makes
    // the duct count as not vertical.
    const bool mainVertical = points.mainVector.x == 0.0 && points.mainVector.y == 0.0 &&
                              points.mainVector.z != 0.0;
    StraightDuctOrder order;
    order.use = std::to_wstring(use);
    order.rectangular = 0;
    order.drawingMode = 1;
    order.start = points.connect[0];
    order.end = points.connect[1];
    order.angle = mainVertical ? PlanDirection(points.subVector) : 0.0;
    order.diameter = NumberText(values[0]);
    order.startHeight = NumberText(points.connect[0].z);
    return MakeStraightDuct(order);
}

bool FinalFittingCode(int pattern, int use, const DuctRebuildChoice& choice,
                      const host::StringList& list, std::wstring& code)
{
    // Set before the damper tests, so other patterns are finished with the code from the table.
    code = choice.code;
    // Pattern 6001 has its kind in the eighth value, 16001 in the third. The values are read here
    // for the kind alone; the rebuild reads them again for itself.
    if (pattern == 6001)
        return DamperCode(choice.code, ParameterValues(pattern, use, list), 7, code);
    if (pattern == 16001)
        return DamperCode(choice.code, ParameterValues(pattern, use, list), 2, code);
    return true;
}

host::ObjectId RebuildDuctObject(const host::StringList& list)
{
    int use = -1;
    const int pattern = ReadPatternCode(list, use);
    const DuctRebuildChoice choice = ChooseDuctRebuild(pattern, list);
    switch (choice.rebuild) {
    case DuctRebuild::Fitting: {
        std::wstring code;
        // A damper without a kind value stops here, before anything is drawn.
        if (!FinalFittingCode(pattern, use, choice, list, code))
            return {};
        return RebuildDuctFitting(pattern, use, code, list);
    }
    case DuctRebuild::TwoFittings: {
        // The beam pass reads its values in its own order (middle section, three collars,
        // radii): the offset's order gives it collar lengths as sizes, which it cannot draw.
        const host::ObjectId offset = RebuildDuctFitting(pattern, use, choice.code, list);
        // Both fittings may exist after this, but a single id goes back: the beam pass's when it
        // was made, otherwise the offset's.
        const host::ObjectId pass = RebuildDuctFitting(kBeamPassPattern, use, L"LJD113D", list);
        // An offset without a middle section makes no beam pass; the offset made still counts.
        return pass.IsNull() ? offset : pass;
    }
    case DuctRebuild::StraightPiece:
        return RebuildStraightDuct(pattern, use, list);
    case DuctRebuild::Chamber:
        return RebuildChamber(pattern, use, list);
    case DuctRebuild::Branch: {
        std::wstring code;
        if (!FinalFittingCode(pattern, use, choice, list, code))
            return {};
        return RebuildBranchFitting(pattern, use, code, list);
    }
    case DuctRebuild::RoundStraight:
        return RebuildRoundStraightDuct(pattern, use, list);
    case DuctRebuild::Flexible:
        return RebuildFlexibleDuct(pattern, use, list);
    case DuctRebuild::None:
        break;
    }
    return {};
}

}  // namespace kxifc
