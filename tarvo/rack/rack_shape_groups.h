// Turning a cable-rack generator's group list into entities of a block definition being built,
// collecting the fitting's connection points on the way. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

struct KXGroup;

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

namespace tarvo::rack {

// The layer of a node by its meaning: 1 with the current layer's id (meaning 1), 0 with the
// hidden-line or connection layer's name (meanings 2 and 4), -1 with "不明" otherwise.
int GetShapeGroupLayer(const KXGroup& node, std::wstring& layerName, host::ObjectId& layerId);

// Applies GetShapeGroupLayer's answer: 0 by name, 1 by id, anything else leaves the layer.
void SetShapeEntityLayer(int how, host::Entity& entity, const std::wstring& layerName,
                         host::ObjectId layerId);

// Appends one entity per node (points, lines, circles, arcs; ByBlock weight, colour and line
// type) to the block and fills points with the connection points in list order. -1 for an empty
// list (points untouched), else 0. The list stays the caller's to free.
int AddShapeGroupsToBlock(host::BlockRecord& block, const KXGroup* list,
                          std::vector<host::Point3d>& points);

}  // namespace tarvo::rack
