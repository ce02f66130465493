// The building blocks every plan symbol drawer makes its role table from: roles made from a
// shape's segments, circles and points, the end tick across an arm end, the round riser section
// arc, the surplus treatments and the rules the drawers share; and the touch-ups a drawer gives
// the entities no role took (circles shrunk and parked, lines put on a layer) or the ones it has
// just created. Main thread only.
#pragma once

#include "tarvo/duct/plan/plan_symbol_shapes.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class Entity;
}  // namespace host

namespace tarvo::duct {

// The layer's name; empty for a null id or a layer that cannot be read.
std::wstring LayerNameOf(host::ObjectId layer);

}  // namespace tarvo::duct

namespace tarvo::duct::plan {

struct SectionArcAngles;

// Every layer but the hide and recover layers, which only hidden outlines use.
inline constexpr unsigned kOffHideLayers =
    layer_class::kDrawing | layer_class::kShelter | layer_class::kConnection;

// The surplus treatments the drawers use: left, erased, or parked (collapsed to the park point
// or the degenerate arc, or as it is) with or without line weight 0.00 mm.
inline constexpr Surplus kLeaveSurplus{SurplusAction::Leave, false, false};
inline constexpr Surplus kEraseSurplus{SurplusAction::Erase, false, false};
inline constexpr Surplus kParkCollapsed{SurplusAction::Park, true, false};
inline constexpr Surplus kParkCollapsedWeightless{SurplusAction::Park, true, true};
inline constexpr Surplus kParkAsItIs{SurplusAction::Park, false, false};
inline constexpr Surplus kParkWeightless{SurplusAction::Park, false, true};

// The slots of a drawer whose table is one slot of lines and one of connection points.
inline constexpr std::size_t kLineSlot = 0;
inline constexpr std::size_t kPointSlot = 1;

// A role of that geometry, appearance and layer (empty: the entity's own), the rest default.
Role RoleOf(const RoleGeometry& geometry, Appearance appearance, std::wstring_view layer = {});
// A line role from start to end, ByBlock, on layer when one is named.
Role ByBlockLineRole(const host::Point3d& start, const host::Point3d& end,
                     std::wstring_view layer = {});
// A point role on KXCONECT_LAYER.
Role ConnectionPointRole(const host::Point3d& at);

std::vector<Role> LineRoles(const std::vector<PlanSegment>& segments, Appearance appearance,
                            std::wstring_view layer = {});
// One line role per segment of any other range of segments.
template <typename Segments>
std::vector<Role> LineRoles(const Segments& segments, Appearance appearance)
{
    return LineRoles(std::vector<PlanSegment>(segments.begin(), segments.end()), appearance,
                     std::wstring_view{});
}
// Circles about the origin, one per radius.
std::vector<Role> CircleRoles(const std::vector<double>& radii, Appearance appearance,
                              std::wstring_view layer = {});
// Connection point roles at the points, in order.
std::vector<Role> ConnectionRoles(const std::vector<host::Point3d>& points);
// A slot of those roles.
RoleSlot ConnectionSlot(const std::vector<host::Point3d>& points, Missing missing);

// The end tick across angleDeg at point: 120 long, centred on point, z 0.
PlanSegment EndTickSegment(double angleDeg, const host::Point3d& point);
// The end tick as a role; a reused line keeps its layer and properties. No role when wanted is
// false.
std::vector<Role> EndTickRoles(bool wanted, double armDeg, const host::Point3d& point);

// The round riser section: the arc of radius 80 about O, ByBlock, its angles rounded to whole
// degrees on their way to the host.
Role SectionArcRole(const SectionArcAngles& angles);

// A rule for entities of kind on the layer classes, filling the one slot (none when slot is
// kNoSlot, so that every such entity is surplus).
inline constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
ReuseRule RuleFor(RoleKind kind, unsigned layers, std::size_t slot, Surplus surplus);

// The rules of connection points: on the connection layer they take the slot's roles in order
// and further ones stay where they are; on the hide layer they go to the park point on the
// temporary layer.
void AddConnectionPointRules(RoleTable& table, std::size_t portSlot);

// The drawer result for a refit: 0, or -1 when the record could not be walked.
int DrawerStatus(const RefitResult& result);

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

// The id the refit gave role index of slot, null when it is missing.
host::ObjectId SlotEntity(const RefitResult& refit, std::size_t slot, std::size_t index);

}  // namespace tarvo::duct::plan
