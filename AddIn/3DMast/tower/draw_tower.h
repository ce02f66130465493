// One tower in the working drawing: a new block "AAAA-nnnn" holding the ladder, the ring stage,
// the safety cage, the ladder-top arms and the plates, referenced at the placed point with its
// steel record (KX_STEEL), for the customer variant its attribute record (KX_ATTR), and the
// settings saved afterwards.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

struct TowerParams;

namespace mast {

// What a tower takes from the placement window: the height it stands at, the height and EL
// texts of its steel record and the floor of its attribute record.
struct TowerPlacement {
    double height = 0;
    std::wstring heightText = L"0";
    std::wstring elText;
    std::wstring floorName;
};

// The placement window's values; the initial ones when there is no window.
TowerPlacement CurrentTowerPlacement();

// DrawTower with the placement window's values: position's x and y the tower origin, angleRad
// its plan rotation.
void DrawTower(const host::Point3d& position, double angleRad);
// The tower at position's x and y, raised to placement.height. The reference's id; null when
// nothing was placed (no free block name, no block table, no reference).
host::ObjectId DrawTowerWith(const host::Point3d& position, double angleRad,
                             const TowerPlacement& placement);

// The rails' height: b plus, for each support, m, but t for the last but one.
double TowerRailHeight(int supportCount, double bottom, double middle, double top);

// The copy of the tower settings the ring stage builder reads.
void GetTowerParams(TowerParams& params);

}  // namespace mast
