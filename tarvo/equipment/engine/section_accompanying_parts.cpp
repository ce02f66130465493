// Pairing, thinning out and linking the accompanying parts of both drawings of a section placement.
#include "tarvo/equipment/engine/section_accompanying_parts.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/equipment/engine/plan_riser_cut.h"
#include "tarvo/equipment/engine/section_placement_rules.h"
#include "tarvo/equipment/palette/kiki_route_flanges.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cstddef>
#include <numbers>
#include <optional>

namespace tarvo::equipment {
namespace {

// Keeps the accompanying parts of a section drawing and its plan in step. Pairing matches the two
// item lists by index, forwards or reversed, drops the pairs marked for erasing and links the rest
// in both directions. Fitting measures the height range of the section items and turns it into new
// spans for the plan riser and the section part. Both work on the plan inside a
// PartnerDocumentScope and write the section side after it closes, so values needed on the other
// side are carried over in local variables.
constexpr int kDuctRouteKindOfSection = 2;
constexpr int kDuctFlangeSymbolKind = 8;  // "RB4"
constexpr int kDuctJointSymbolKind = 12;  // "RBM"

// Position in the item's own drawing, with the rotation in degrees; the block reference gives
// radians, so pi/2 becomes 90.
struct AccompanyingPlacement {
    host::Point3d position;
    double rotationDeg = 0;
};

std::optional<AccompanyingPlacement> AccompanyingPlacementOf(host::ObjectId item)
{
    auto reference = host::OpenForRead<host::BlockReference>(item);
    if (!reference)
        return std::nullopt;
    return AccompanyingPlacement{reference->Position(),
                                 reference->RotationRad() * 180.0 / std::numbers::pi};
}

// The plane letter, and on plane "F" the plane's angle, after the partner's handle.
host::StringList AccompanyingPlaneExtras(const AccompanyingPartsPairing& pairing)
{
    host::StringList extras{pairing.planeLetter};
    // Only plane "F" adds a second text, so the length of the list depends on the letter.
    if (pairing.planeLetter == L"F")
        extras.push_back(KxceComn_FormatReal(pairing.planeAngleDeg, 2));
    return extras;
}

std::wstring AccompanyingItemText(host::ObjectId id, const wchar_t* item)
{
    // Stays empty when the read fills in nothing; SetOnSlope relies on that to pass over ends
    // without a level.
    std::wstring value;
    DuctCore_GetAttrValue(id, item, value);
    return value;
}

// 1 rising, 2 dropping, 0 none, from a length text ("+" and "-" marks included).
int LengthDirection(const std::wstring& text)
{
    // A lone "-" means dropping although it holds no number. "-250" also gives 2, but "-0" gives
    // 0.
    if (!text.empty() && text.front() == L'-')
        return text.size() == 1 || host::WtoF(text) < 0 ? 2 : 0;
    if (text == L"+")
        return 1;
    const double value = host::WtoF(text);
    return value > 0 ? 1 : (value < 0 ? 2 : 0);
}

// Level, length and elevation are written together so that they describe one span; the fitting
// below reads S401 and S304 back as the bottom and length of a piece.
void WriteSpan(host::ObjectId id, const section::Span& span)
{
    (void)DuctCore_SetEntityAttr(id, L"S401", KxceComn_FormatReal(span.level, 2));
    (void)DuctCore_SetEntityAttr(id, L"S304", KxceComn_FormatReal(span.length, 2));
    (void)DuctCore_SetEntityAttr(id, L"SELV", KxceComn_FormatReal(span.elevation, 2));
}

constexpr int kAccompanyingPieceClass = 1;

// A plan item on a sloped route: marked as on the slope, and the route piece at its end levelled
// to the mean of the item's level and that of the piece's other end.
void SetOnSlope(host::ObjectId planItem)
{
    host::StringList records;
    // The mark is added to the records just read and the whole list is written back; if the read
    // fails, nothing is written.
    if (ApiComn_extractAttributesArrayID(planItem, L"KX_ATTR", &records, false) == 0) {
        records.push_back(L"$SSP|0|6|0|99|0|");
        (void)ApiComn_appendAttributesArray(planItem, L"KX_ATTR", &records, true);
    }
    int kind = 0;
    (void)RootComn_GetBlockRootKind(planItem, kind);
    host::ObjectIdList pieces;
    (void)RuleComn_getGroupRootIDs(planItem, pieces, kAccompanyingPieceClass, kind);
    if (pieces.empty())
        return;
    const host::ObjectId piece = pieces.front();
    host::ObjectIdList ends;
    (void)RuleComn_getGroupRootIDs(piece, ends, 0, kind);
    // The group can also list the item and the piece themselves, which are skipped. The first
    // other end with a level decides: an item at 2500 and an end at 2700 put the piece at 2600.
    for (const host::ObjectId other : ends) {
        const std::wstring level = AccompanyingItemText(other, L"S401");
        if (other == planItem || other == piece || level.empty())
            continue;
        const double mean =
            (host::WtoF(AccompanyingItemText(planItem, L"S401")) + host::WtoF(level)) / 2;
        (void)DuctCore_SetEntityAttr(piece, L"S401", KxceComn_FormatReal(mean, 2));
        return;
    }
}

}  // namespace

AccompanyingPartsPaired PairAccompanyingParts(const AccompanyingPartsPairing& pairing)
{
    AccompanyingPartsPaired paired;
    const std::size_t count = pairing.sectionItems.size();
    // Index pairing needs lists of equal length; empty or unequal ones return the default result
    // with nothing changed.
    if (count == 0 || count != pairing.planItems.size())
        return paired;
    const host::StringList extras = AccompanyingPlaneExtras(pairing);
    std::vector<AccompanyingPlacement> planPlacements(count);
    std::vector<std::pair<host::ObjectId, host::ObjectId>> erased;
    {
        const PartnerDocumentScope plan;
        if (!plan.IsOpen())
            return paired;
        const auto firstSection = AccompanyingPlacementOf(pairing.sectionItems.front());
        const auto firstPlan = AccompanyingPlacementOf(pairing.planItems.front());
        // The first item of each list decides the direction for all pairs; if either cannot be
        // read, the order stays as given.
        paired.crosswise = firstSection && firstPlan &&
                           section::AccompanyingPartsCrosswise(
                               static_cast<int>(count), firstSection->rotationDeg,
                               firstPlan->rotationDeg, pairing.planeLetter,
                               pairing.planeAngleDeg);
        for (std::size_t i = 0; i < count; ++i) {
            // Crosswise runs the section list backwards: with four items, plan item 0 is paired
            // with section item 3.
            const host::ObjectId sectionItem =
                pairing.sectionItems[paired.crosswise ? count - 1 - i : i];
            const host::ObjectId planItem = pairing.planItems[i];
            // A section item marked for erasing takes its plan partner with it.
            if (hostutil::HasXData(sectionItem, kEraseMarkApp)) {
                // Both ids are kept because the two halves are erased at different times: the plan
                // item inside this scope, the section item after it.
                erased.emplace_back(sectionItem, planItem);
                continue;
            }
            if (pairing.onSlope)
                SetOnSlope(planItem);
            (void)KxceComn_SetPlane(sectionItem, planItem, &extras, kPlaneLinkApp);
            // The slot is the number of pairs kept so far, so this must come before emplace_back.
            // If the second of three pairs is erased, the third one's placement goes into slot 1,
            // matching its index in pairs.
            if (const auto placement = AccompanyingPlacementOf(planItem))
                planPlacements[paired.pairs.size()] = *placement;
            paired.pairs.emplace_back(sectionItem, planItem);
        }
        for (const auto& pair : erased)
            (void)RuleComn_eraseAll(pair.second);
        host::ObjectIdList planKept;
        for (const auto& pair : paired.pairs) {
            (void)KxceComn_AutoHideEntity(pair.second);
            planKept.push_back(pair.second);
        }
        // The plan's 3D model follows the changed parts.
        KxceComn_Draw3DList(planKept, 2, 1);
    }
    // The section items go once the section drawing is current again.
    for (const auto& pair : erased)
        (void)RuleComn_eraseAll(pair.first);
    paired.erasedPairs = static_cast<int>(erased.size());
    // Writes the section side: the link in the reverse direction, and the plan item's x and y as
    // text. These come from the placements saved while the plan was open.
    for (std::size_t i = 0; i < paired.pairs.size(); ++i) {
        const auto& [sectionItem, planItem] = paired.pairs[i];
        (void)KxceComn_SetPlane(planItem, sectionItem, &extras, kPlaneLinkApp);
        (void)hostutil::WriteXDataStrings(
            sectionItem, L"KX_PORIGIN",
            {host::Format(L"%lf", planPlacements[i].position.x),
             host::Format(L"%lf", planPlacements[i].position.y)});
    }
    return paired;
}

void FitPlanRiserToAccompanyingParts(const AccompanyingRiserFit& fit)
{
    if (fit.sectionItems.empty() || fit.sectionPiece.IsNull())
        return;
    section::RiserRangeInput input;
    // On a duct only the accompanying "RB4" and "RBM" symbols mark the span.
    int routeKind = 0;
    (void)RootComn_GetBlockRootKind(fit.sectionPiece, routeKind);
    const bool duct = routeKind == kDuctRouteKindOfSection;
    // Seeds the range with the first usable item and, if still true after the loop, shows that
    // none was found.
    bool first = true;
    for (const host::ObjectId item : fit.sectionItems) {
        if (duct) {
            const int kind = DuctCore_GetPartKind(item);
            if (kind != kDuctFlangeSymbolKind && kind != kDuctJointSymbolKind)
                continue;
        }
        const auto placement = AccompanyingPlacementOf(item);
        if (!placement)
            continue;
        // Height in the section drawing is y: items at 1200, 3000 and 1800 give a lowest of 1200
        // and a highest of 3000.
        const double y = placement->position.y;
        input.lowest = first ? y : std::min(input.lowest, y);
        input.highest = first ? y : std::max(input.highest, y);
        first = false;
    }
    if (first)
        return;
    const std::wstring pieceLength = AccompanyingItemText(fit.sectionPiece, L"S304");
    input.bottom = host::WtoF(AccompanyingItemText(fit.sectionPiece, L"S401"));
    // The length is signed: a bottom of 500 with "2000" gives a top of 2500, while "-300" gives
    // 200, below the bottom, with direction 2.
    input.top = input.bottom + host::WtoF(pieceLength);
    input.pieceDirection = LengthDirection(pieceLength);
    // A split part is passed on as having no direction, whatever its length text says.
    input.partDirection =
        fit.partSplit ? 0 : LengthDirection(AccompanyingItemText(fit.sectionPart, L"S304"));
    // Read from the section piece before the plan is opened; the handle is then looked up in the
    // plan's database.
    const std::wstring riserHandle = PlaneHandleOf(fit.sectionPiece);
    section::RiserRange range;
    {
        const PartnerDocumentScope plan;
        if (!plan.IsOpen() || riserHandle.empty())
            return;
        // The riser must exist, be a riser symbol and have an S402 of zero. Otherwise the function
        // returns before either span is written, so the section part keeps its values too.
        const host::ObjectId riser = IdOfHandleText(plan.Partner()->GetDatabase(), riserHandle);
        if (riser.IsNull() || !IsPlanRiserSymbol(riser) ||
            host::WtoF(AccompanyingItemText(riser, L"S402")) != 0)
            return;
        input.riserElevationOffset = host::WtoF(AccompanyingItemText(riser, L"SELD"));
        input.riserDirection = LengthDirection(AccompanyingItemText(riser, L"S304"));
        range = section::AccompanyingRiserRange(input);
        // Either span may be absent from the result, and its entity is then left as it is. The
        // riser is written while the plan is open, the part after the scope has ended.
        if (range.riser)
            WriteSpan(riser, *range.riser);
    }
    if (range.part)
        WriteSpan(fit.sectionPart, *range.part);
}

}  // namespace tarvo::equipment
