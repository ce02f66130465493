// Pairing, thinning out and linking the accompanying parts of both drawings of a section placement.
#include "tarvo/equipment/engine/section_accompanying_parts.h"

#include "tarvo/app/hide/auto_hide.h"
#include "tarvo/app/section/partner_document.h"
#include "tarvo/app/section/plan_links.h"
#include "tarvo/app/shared/number_texts.h"
#include "tarvo/equipment/engine/section_placement_rules.h"
#include "tarvo/equipment/palette/kiki_route_flanges.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cstddef>
#include <numbers>
#include <optional>

namespace tarvo::equipment {
namespace {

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
    if (pairing.planeLetter == L"F")
        extras.push_back(KxceComn_FormatReal(pairing.planeAngleDeg, 2));
    return extras;
}

}  // namespace

AccompanyingPartsPaired PairAccompanyingParts(const AccompanyingPartsPairing& pairing)
{
    AccompanyingPartsPaired paired;
    const std::size_t count = pairing.sectionItems.size();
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
        paired.crosswise = firstSection && firstPlan &&
                           section::AccompanyingPartsCrosswise(
                               static_cast<int>(count), firstSection->rotationDeg,
                               firstPlan->rotationDeg, pairing.planeLetter,
                               pairing.planeAngleDeg);
        for (std::size_t i = 0; i < count; ++i) {
            const host::ObjectId sectionItem =
                pairing.sectionItems[paired.crosswise ? count - 1 - i : i];
            const host::ObjectId planItem = pairing.planItems[i];
            // A section item marked for erasing takes its plan partner with it.
            if (hostutil::HasXData(sectionItem, kEraseMarkApp)) {
                erased.emplace_back(sectionItem, planItem);
                continue;
            }
            (void)KxceComn_SetPlane(sectionItem, planItem, &extras, kPlaneLinkApp);
            if (const auto placement = AccompanyingPlacementOf(planItem))
                planPlacements[paired.pairs.size()] = *placement;
            paired.pairs.emplace_back(sectionItem, planItem);
        }
        for (const auto& pair : erased)
            (void)RuleComn_eraseAll(pair.second);
        for (const auto& pair : paired.pairs)
            (void)KxceComn_AutoHideEntity(pair.second);
    }
    // The section items go once the section drawing is current again.
    for (const auto& pair : erased)
        (void)RuleComn_eraseAll(pair.first);
    paired.erasedPairs = static_cast<int>(erased.size());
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

}  // namespace tarvo::equipment
