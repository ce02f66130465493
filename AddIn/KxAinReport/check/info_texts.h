// The information texts of one entity written into the drawing: its lines placed beside a route
// piece, a symbol (with a leader) or an equipment part, the switch line by its position setting,
// and one text per wire of a wiring route, all on the check layers.
#pragma once

#include "AddIn/KxAinReport/check/info_lines.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

namespace kxreport {

inline constexpr wchar_t kSwitchLayer[] = L"_kx_sw";

// Where the lines of one entity go: line 1 at p1, line 2 at p2, both turned by angleDeg; the
// switch line at p3.
struct InfoPlacement {
    host::Point3d p1, p2, p3;
    double angleDeg = 0.0;
};

// The lines beside a route piece: turned by the text angle of the direction from its first end
// to its second (RouteTextAngle), line 1 and line 2 at the offset of its kind and line kind on
// either side of its middle. gs is the global drawing scale. nullopt for an equipment part, an
// entity that is no route piece, or a kind, shape or material row the offset cannot be found
// for.
std::optional<InfoPlacement> PlaceBesideRoute(host::ObjectId entity, const AttributeLookUp& value,
                                              const InfoRun& run, double gs);

// 0; -1 when the entity got no texts (no shape, kind, material row or circle for its
// placement, or no text maker in the main plug-in).
int WriteInfoTexts(host::ObjectId entity, int mode, const InfoRun& run);

// The ETAT value of the entity: its ETAT attribute as an integer, 3 counting as 0.
int EtatValueOf(host::ObjectId entity);

}  // namespace kxreport
