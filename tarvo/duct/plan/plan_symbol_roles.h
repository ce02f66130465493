// The steps the riser plan drawers share around the role-slot refit: roles made from a shape's
// segments and points, the end tick across an arm end, and the touch-ups a drawer gives the
// entities no role took (circles shrunk and parked, lines put on a layer) or the ones it has
// just created. Main thread only.
#pragma once

#include "tarvo/duct/plan/plan_symbol_shapes.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include <functional>
#include <string_view>
#include <vector>

namespace host {
class Entity;
}  // namespace host

namespace tarvo::duct::plan {

// Every layer but the hide and recover layers, which only hidden outlines use.
inline constexpr unsigned kOffHideLayers =
    layer_class::kDrawing | layer_class::kShelter | layer_class::kConnection;

// The surplus treatments the drawers use.
inline constexpr Surplus kLeaveSurplus{SurplusAction::Leave, false, false};
inline constexpr Surplus kEraseSurplus{SurplusAction::Erase, false, false};
inline constexpr Surplus kParkCollapsed{SurplusAction::Park, true, false};
inline constexpr Surplus kParkCollapsedWeightless{SurplusAction::Park, true, true};
inline constexpr Surplus kParkAsItIs{SurplusAction::Park, false, false};
inline constexpr Surplus kParkWeightless{SurplusAction::Park, false, true};

std::vector<Role> LineRoles(const std::vector<PlanSegment>& segments, Appearance appearance,
                            std::wstring_view layer = {});
std::vector<Role> CircleRoles(const std::vector<double>& radii, Appearance appearance,
                              std::wstring_view layer = {});
std::vector<Role> PointRoles(const std::vector<host::Point3d>& points, Appearance appearance);

// The end tick across angleDeg at point: 120 long, centred on point, z 0.
PlanSegment EndTickSegment(double angleDeg, const host::Point3d& point);

// Calls touch for every entity of kind on a layer of the classes that the refit left without a
// role, in the record's order.
void ForEachLooseEntity(host::BlockRecord& record, const RefitResult& refit, RoleKind kind,
                        unsigned layers, const std::function<void(host::Entity&)>& touch);

// The circles no role took: centre, radius and KXSHELTER_LAYER.
void ParkLooseCircles(host::BlockRecord& record, const RefitResult& refit, double radius);

// Calls touch for every entity of the record that is not among before (the ids it held before
// the refit).
void ForEachNewEntity(host::BlockRecord& record, const host::ObjectIdList& before,
                      const std::function<void(host::Entity&)>& touch);

// Puts the entity on layer, adding the layer to the entity's drawing when it lacks it.
void PutOnLayer(host::Entity& entity, std::wstring_view layer);

// The id the refit gave role index of slot, null when it is missing.
host::ObjectId SlotEntity(const RefitResult& refit, std::size_t slot, std::size_t index);

// Surplus treatments: parked where it stands, parked with line weight 0.00 mm, collapsed to the
// park point (or the degenerate arc) and parked, collapsed with weight 0.00 mm.
Surplus ParkedInPlace(bool zeroWeight);
Surplus ParkedCollapsed(bool zeroWeight);
inline Surplus LeftAlone()
{
    return {SurplusAction::Leave, false, false};
}

}  // namespace tarvo::duct::plan
