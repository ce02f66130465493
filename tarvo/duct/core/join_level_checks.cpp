// Height checks of a duct drag against the route part it reaches.
#include "tarvo/duct/core/join_level_checks.h"

#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// Answers whether two route parts lie at different heights, by two separate paths. One picks a
// pair of comparable levels from the target's measures and the drag's engine and palette state,
// and compares them exactly. The other works only from a section document: it opens the partner
// plan, reads the plan points of both parts and compares one coordinate cut to whole numbers. That
// second path can also change the plan, because it may erase the first part's counterpart, so
// calling it is more than a query.
constexpr int kRectangular = 1;
// Plan counterparts that stay: equipment, straight pieces and stand symbols.
using kxcomn::route::kEquipmentKind;
constexpr int kPieceKind = 1;
constexpr int kStandKind = 5;

// The two heights a target and the drag are compared at.
struct ComparedLevels {
    double target = 0.0;
    double drag = 0.0;
};

ComparedLevels LevelsToCompare(const tarvo::duct::JoinRouteLevel& route, int shape, double height,
                               double level)
{
    using namespace tarvo::duct;
    const bool rectangularTarget = shape == kRectangular;
    if (route.rectangular && rectangularTarget) {
        // A target 200 high at level 1000 and a route 300 high at 900 both have their top at 1200
        // and so count as level here, while their centres, 1100 and 1050, differ.
        if (route.heightReference == kReferenceTop)
            return {level + height, route.level + route.height};
        if (route.heightReference == kReferenceCentre)
            return {level + height / 2.0, route.level + route.height / 2.0};
        return {level, route.level};
    }
    if (rectangularTarget)
        return {level + height / 2.0, route.level};
    // On a route 300 high at level 1000, a round target matches at level 1150, since 1150 - 150 =
    // 1000.
    if (route.rectangular)
        return {level - route.height / 2.0, route.level};
    return {level, route.level};
}

std::optional<host::Point3d> PlanPointOf(host::ObjectId id, host::Document& plan,
                                         host::ObjectId& linked)
{
    host::Point3d point;
    if (KxceComn_GetPlaneLink(id, plan, &point, &linked) != 0)
        return std::nullopt;
    return point;
}

std::wstring PaletteViewDirection()
{
    const tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    return tarvo::DirectionCodeOf(
        palette != nullptr ? palette->FieldText(tarvo::duct::DuctPaletteField::ViewDirection)
                           : std::wstring());
}

}  // namespace

namespace tarvo::duct {

bool TargetLevelDiffers(const JoinRouteLevel& route, int shape, double height, double level)
{
    const ComparedLevels levels = LevelsToCompare(route, shape, height, level);
    // Compared without a tolerance, so a difference of any size counts.
    return levels.target != levels.drag;
}

int SectionLevelsDiffer(host::ObjectId first, host::ObjectId second, const std::wstring& code,
                        int& side)
{
    if (!CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        return 0;
    tarvo::PartnerDocumentScope plan;
    if (!plan.IsOpen())
        return 0;
    host::ObjectId firstPlan, secondPlan;
    const std::optional<host::Point3d> a = PlanPointOf(first, *plan.Partner(), firstPlan);
    const std::optional<host::Point3d> b = PlanPointOf(second, *plan.Partner(), secondPlan);
    // Both points are required before anything is erased; a missing link leaves the plan and side
    // as they were.
    if (!a || !b)
        return 0;
    const bool acrossY = code == L"A" || code == L"C";
    // Cutting goes toward zero: 1200.2 and 1200.9 count as equal, but 1199.9 and 1200.0 differ.
    const double c = std::trunc(acrossY ? a->y : a->x);
    const double d = std::trunc(acrossY ? b->y : b->x);
    const bool differ = c != d;
    // With 100 for the first part and 200 for the second, codes A and B set side to 1, and other
    // codes set it to 0.
    if (differ)
        side = (code == L"A" || code == L"B") ? (c < d) : !(c < d);
    // Done whether or not the positions differ, and only for the first part; the points are
    // already copied, so the erase cannot affect the result.
    const int kind = DuctCore_GetPartKind(firstPlan);
    if (kind != kEquipmentKind && kind != kPieceKind && kind != kStandKind)
        (void)RuleComn_eraseAll(firstPlan);
    return differ ? 1 : 0;
}

}  // namespace tarvo::duct

int DuctCore_IsTargetLevelDifferent(host::ObjectId /*target*/, int shape, double height,
                                    double level)
{
    using namespace tarvo::duct;
    const DuctEngineState& engine = DuctEngine();
    const DuctPaletteModel* palette = CurrentDuctPalette();
    // Filled by position, so the order must follow the members of JoinRouteLevel: shape,
    // reference, level, height.
    const JoinRouteLevel route{engine.route.RectangularShape != 0,
                               palette != nullptr ? palette->GetHeightReference() : 0,
                               engine.route.StartHeight, engine.fittingSizeSet.heightB};
    return TargetLevelDiffers(route, shape, height, level) ? 1 : 0;
}

int DuctCore_GetSectionDirection(host::ObjectId first, host::ObjectId second, int& side)
{
    return tarvo::duct::SectionLevelsDiffer(first, second, PaletteViewDirection(), side);
}
