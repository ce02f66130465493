// Cutting a list of new lines (made in memory, not yet in a drawing) at the outline of a fitting
// or an area given as a shape group: each line is replaced by its pieces outside the outline.
// Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <memory>
#include <string>
#include <vector>

struct KXGroup;
namespace host {
class Entity;
}

namespace tarvo::duct {
// The layer new duct lines go to: layerName for layerFlag 1 (when given), else the working
// drawing's current layer (empty without one).
std::wstring PieceLayer(int layerFlag, const wchar_t* layerName);
}  // namespace tarvo::duct

// A new group holding the polyline through the points (one line per pair of neighbours, z 0);
// null for fewer than two points or when memory is short. The caller frees it with
// KXFreeGroupAll.
KXGroup* DuctCore_PointsToShapeGroup(const std::vector<host::Point2d>& points);

// Replaces every line of entities by its pieces outside the closed outline, each a new line with
// line weight, colour and linetype ByBlock on layerName (layerFlag 1) or on the working drawing's
// current layer (0); entities that are not lines, and lines wholly inside or whose clipping
// fails, are deleted. A null outline leaves the list as it is. The list's length afterwards.
int DuctCore_ClipLinesByOutline(int layerFlag, const wchar_t* layerName, const KXGroup* outline,
                                std::vector<std::unique_ptr<host::Entity>>& entities);
