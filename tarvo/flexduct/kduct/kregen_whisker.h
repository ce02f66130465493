// What the in-place updaters of the flexible-duct fitting blocks share: the whisker tick (髭)
// across an arm end, 120 long on KXSLENDER_LAYER with colour 0, line type "ByBlock" and line
// weight 0.15 mm, as a role and as a setter, and the role-table refit that gives every tick it
// placed that style. Main thread only.
#pragma once

#include "tarvo/duct/plan/role_slot_refit.h"

#include "host/geom/point_vector.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// Makes line (a line entity, open for write) the whisker tick across an arm end: 60 either side
// of armEnd at right angles to directionDeg (z 0), in the whisker style. 0; -1 when the entity is
// no line.
int KDuctCore_SetWhiskerLine(host::Entity& line, double directionDeg, const host::Point3d& armEnd);

namespace tarvo::duct::flex {

// An arm end that gets a whisker tick: the arm's direction in degrees and the end.
struct WhiskerAt {
    double directionDeg = 0.0;
    host::Point3d armEnd;
};

// Tick roles at the ends, in order; none when whisker is 0. A reused line keeps its geometry
// only through the refit's reshaping; the style comes from RefitWithWhiskers.
std::vector<Role> WhiskerRoles(int whisker, std::initializer_list<WhiskerAt> ends);

// Refits the record to the table, then gives every entity of tickSlot the whisker style.
RefitResult RefitWithWhiskers(host::BlockRecord& record, const RoleTable& table,
                              std::size_t tickSlot);

// The whisker style on an entity, without touching its shape.
void StyleAsWhisker(host::Entity& entity);

// The name of the current layer of the record's drawing; empty when it has none.
std::wstring CurrentLayerOf(const host::BlockRecord& record);

}  // namespace tarvo::duct::flex
