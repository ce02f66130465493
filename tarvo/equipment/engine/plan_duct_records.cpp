// The records a plan duct part and the plan duct's new pieces take from a section placement.
#include "tarvo/equipment/engine/plan_duct_records.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/equipment/engine/section_placement_rules.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>

namespace tarvo::equipment {
namespace {

// Carries the data of a duct part placed on a section over to its counterpart in the plan. The
// link record is written first, then level and slope, then the duct parameters; after that the
// part enters the plan duct's route and the cut pieces get their levels. The slope of the plan
// duct steers most of this: without one the level text is copied and the section heights pass
// unchanged, with one they are worked out from the section part's position. The values computed
// for the slope are used again in the later steps, so the order matters.
constexpr int kPlanDuctKind = 2;

std::wstring DuctRecord(host::ObjectId id, const wchar_t* item)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, item, value);
    return value;
}

double DuctParameter(host::ObjectId id, const wchar_t* key)
{
    std::wstring value;
    (void)DuctParts_GetDuctParaValue(id, value, key);
    return host::WtoF(value);
}

// Fifteen significant digits drop the noise of binary fractions and trailing zeros: 0.1 + 0.2 is
// written as "0.3" and 2700.0 as "2700".
std::wstring Digits15(double value)
{
    return host::Format(L"%.*g", 15, value);
}

// The plan part's link: "2|c1|c2|c3|" with the plan duct's link fields 4 to 9 and the
// double-line flag, or "2||||||||||d|" without all three categories.
std::wstring PlanDuctLink(const PlanDuctRecordsRequest& request)
{
    const int doubleLine = request.doubleLine ? 1 : 0;
    // One empty category is enough to drop the other two and the plan duct's fields as well.
    for (const std::wstring& category : request.categories)
        if (category.empty())
            return host::Format(L"2||||||||||%d|", doubleLine);
    const host::StringList records =
        hostutil::XDataStrings(request.planDuct, L"KX_LINK").value_or(host::StringList{});
    host::StringList fields =
        records.empty() ? host::StringList{} : host::Split(records.front(), L"|", true);
    // Pads a short or absent link so that fields 4 to 9 can be read below; the missing ones come
    // out empty and the flag still lands in field 10.
    fields.resize(11);
    std::wstring link = L"2|";
    for (const std::wstring& category : request.categories)
        link += category + L"|";
    for (std::size_t i = 4; i <= 9; ++i)
        link += fields[i] + L"|";
    return link + host::Format(L"%d|", doubleLine);
}

// Replaces the first entry that starts with the key, or appends one. Keys carry their colon and
// are matched from the start of the entry, so "VsNo:" does not hit "SVsNo:1".
void SetDuctParameter(host::StringList& items, const std::wstring& key, const std::wstring& value)
{
    for (std::wstring& item : items)
        if (item.starts_with(key)) {
            item = key + value;
            return;
        }
    items.push_back(key + value);
}

// Degrees; 0 when the id is not a readable block reference.
double RotationOf(host::ObjectId id)
{
    if (auto reference = host::OpenForRead<host::BlockReference>(id))
        return reference->RotationRad() * 180.0 / std::numbers::pi;
    return 0;
}

}  // namespace

void WritePlanDuctRecords(const PlanDuctRecordsRequest& request)
{
    if (request.planDuct.IsNull() || request.planPart.IsNull())
        return;
    const host::StringList link{PlanDuctLink(request)};
    (void)ApiComn_appendAttributesArray(request.planPart, L"KX_LINK", &link, true);

    const std::wstring levelText = DuctRecord(request.planDuct, L"S401");
    const double level = host::WtoF(levelText);
    const double slope = host::WtoF(DuctRecord(request.planDuct, L"S402"));
    // Rounded to thousandths first, so that a drawn rotation of 89.99996 enters the folding as
    // exactly 90.
    const section::FoldedAngle folded = section::FoldSectionRotation(
        std::round(RotationOf(request.sectionPiece) * 1000) / 1000, request.planeLetter);
    // On a sloped duct the part sits at its section height less half its size across.
    double across = 0;
    std::wstring alongSlope;
    // A level duct leaves across at 0 and alongSlope empty. Its part gets the duct's S401 text as
    // it stands, or none when that is empty.
    if (slope != 0) {
        double y = 0;
        if (auto part = host::OpenForRead<host::BlockReference>(request.sectionPart))
            y = part->Position().y;
        // With the section part at y 3000, W1 400 and view type 1 the level becomes 2800; with H1
        // 300 and view type 5 it becomes 2850. Other view types keep y itself.
        if (request.viewType == 1 || request.viewType == 2)
            y -= DuctParameter(request.sectionPart, L"W1:") / 2;
        else if (request.viewType == 5 || request.viewType == 6)
            y -= DuctParameter(request.sectionPart, L"H1:") / 2;
        across = y;
        // The plan duct's distance between SELV and S401 is kept for the part: 12700 and 2700 with
        // a part level of 2800 give 12800.
        const double elevation = host::WtoF(DuctRecord(request.planDuct, L"SELV"));
        // The part's L2 projected by the folded angle, without sign: 500 at 60 degrees gives 250.
        alongSlope = Digits15(std::fabs(std::cos(folded.angleDeg * std::numbers::pi / 180.0) *
                                        DuctParameter(request.sectionPart, L"L2:")));
        (void)DuctCore_SetEntityAttr(request.planPart, L"S401", Digits15(across));
        (void)DuctCore_SetEntityAttr(request.planPart, L"S402",
                                     DuctRecord(request.planDuct, L"S402"));
        (void)DuctCore_SetEntityAttr(request.planPart, L"SELV",
                                     Digits15(elevation - level + across));
        (void)DuctCore_SetEntityAttr(request.planPart, L"L304", alongSlope);
    } else if (!levelText.empty()) {
        (void)DuctCore_SetEntityAttr(request.planPart, L"S401", levelText);
    }
    // The list starts as the section part's own parameters, and the plan's view and turn then
    // overwrite theirs. A section part without parameters leaves the plan part's list untouched.
    host::StringList parameters;
    if (ApiComn_extractAttributesArrayID(request.sectionPart, L"KX_DUCTPARA", &parameters,
                                         false) == 0 &&
        !parameters.empty()) {
        SetDuctParameter(parameters, L"VsNo:", request.viewCode);
        SetDuctParameter(parameters, L"複線角度:", host::Format(L"%lf", request.planAngleDeg));
        if (slope != 0) {
            SetDuctParameter(parameters, L"LS:", alongSlope);
            SetDuctParameter(parameters, L"AS:", host::Format(L"%f", folded.angleDeg));
            SetDuctParameter(parameters, L"RV:", host::Format(L"%d", folded.reversed ? 1 : 0));
            SetDuctParameter(parameters, L"SVsNo:", host::Format(L"%d", request.viewType));
        }
        (void)ApiComn_appendAttributesArray(request.planPart, L"KX_DUCTPARA", &parameters, true);
    }
    // The part is in the plan duct's route; a duct of no route starts one with it.
    const host::ObjectId group = RuleComn_getGroupID(request.planDuct, kPlanDuctKind);
    std::wstring name;
    if (!group.IsNull()) {
        // Membership is checked first, so a part already in the route is not added again.
        if (RuleComn_getGroupID(request.planPart, kPlanDuctKind) != group)
            (void)RootComn_AddGroupMember(group, request.planPart, name);
    } else {
        name = L"RTGR";
        (void)RootComn_GetNewGroupName(name);
        host::ObjectId made;
        (void)RootComn_CreateNewGroup(name, {request.planDuct, request.planPart}, made, false);
    }
    // The new plan pieces take the section's end heights (on a slope, the means with the part's).
    if (request.planPieces.size() >= 2) {
        // On a slope, an end height of 3000 and a part level of 2800 give 2900. On a level duct
        // across is 0, so 3000 stays 3000. Pieces after the second are not changed.
        const double first = slope != 0 ? (request.endHeight1 + across) / 2
                                         : request.endHeight1 + across;
        const double second = slope != 0 ? (request.endHeight2 + across) / 2
                                          : request.endHeight2 + across;
        (void)DuctCore_SetEntityAttr(request.planPieces[0], L"S401", Digits15(first));
        (void)DuctCore_SetEntityAttr(request.planPieces[1], L"S401", Digits15(second));
    }
}

}  // namespace tarvo::equipment
