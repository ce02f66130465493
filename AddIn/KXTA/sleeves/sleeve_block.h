// The sleeve a route piece needs where it passes through a beam: its outline (with a cross for
// rectangular pieces) and hatches made into an anonymous block on layer "_KX_Sleeve", inserted at
// the sleeve point and given the sleeve's KX_ATTR from the attribute template.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

#include <array>

namespace kxta {

inline constexpr wchar_t kSleeveLayerName[] = L"_KX_Sleeve";

// The four corners in drawing coordinates: P1 and P2 on the edge-1 side, P3 and P4 on the
// edge-2 side. A beam with both edges lengthens an oblique sleeve along the beam; one with only
// edge 1 gets a rectangle 2h along the beam angle and the beam width across, centred on the point.
std::array<host::Point3d, 4> SleeveCorners(const RoutePieceInfo& piece, const BeamInfo& beam,
                                           const host::Point3d& point, double beamAngle,
                                           double sizeX);

// Draws the sleeve and returns its reference in sleeveId (null when none could be inserted);
// true when its KX_ATTR was written too. The record's angle becomes the route angle for the
// attributes only: the caller's record is not changed.
bool CreateSleeve(const RoutePieceInfo& piece, const BeamInfo& beam, bool filled,
                  const host::Point3d& point, double beamAngle, double sizeX, double routeAngle,
                  SleeveRecord sleeve, host::ObjectId& sleeveId);

}  // namespace kxta
