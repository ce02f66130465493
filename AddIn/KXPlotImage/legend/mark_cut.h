// The cut of a legend route sample under its wire-count mark: the route lines cut at the mark's
// outline (its lines, circles, arcs and ellipses on "_KX_HIDE") by the shape library's clip, so
// that the mark stands in a gap of the line.
#pragma once

#include <memory>
#include <vector>

namespace host {
class Entity;
}

namespace kxplot {

// The pieces of the route lines outside the mark's outline, as new entities on the lines' layer
// (line type CONTINUOUS, line weight and colour ByLayer). True when the cut gave a piece; false
// (nothing appended) without an outline, without lines, or when nothing was cut.
bool CutRouteUnderMark(const std::vector<std::unique_ptr<host::Entity>>& mark,
                       const std::vector<std::unique_ptr<host::Entity>>& route,
                       std::vector<std::unique_ptr<host::Entity>>& pieces);

}  // namespace kxplot
