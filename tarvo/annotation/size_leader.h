// Size leaders: the size texts of the selected route pieces written at the end of a leader drawn
// across them, with arrow marks on the further pieces, stacked leaders for one size each, and
// with QMTOOL_SIZE_LEADER the records that let the leader be re-made after a scale change.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

struct dimdata;

namespace host {
class BlockReference;
class Entity;
}  // namespace host

namespace tarvo::annotation {
struct AnnoModifyContext;
}

// One leader through the vertices and its text, made outside the drawing and appended to out
// (the leader, then the text). The text sits at the end (two vertices) or the bend, reading left
// to right; useWidest right-aligns it at the last vertex (not with QMTOOL_SIZE_LEADER),
// anchorAtPoint keeps it at the anchor without the shift along the shelf. 0; -1 when the
// dimension style of the arrow cannot be had (nothing made).
int CreateLeaderEntities(std::vector<std::unique_ptr<host::Entity>>& out,
                         const std::vector<host::Point3d>& vertices, const dimdata& description,
                         double drawingScale, int useWidest, int anchorAtPoint);
// A reference of the named block (normal Z), not added. 0; 1 no block table; 2 no such block.
int InsertArrowMark(std::unique_ptr<host::BlockReference>& out, const std::wstring& blockName,
                    const host::Point3d& point, double rotationRad, double scaleX, double scaleY,
                    double scaleZ);
// Gives the entity the layer, making the layer in the working drawing when it is missing.
void SetEntityLayerCreating(host::Entity& entity, const std::wstring& layerName);
// The paper height and width factor of the context's route kind 1, 2 or 4: 0; 1 for another
// kind (nothing written).
int GetKindTextSize(const tarvo::annotation::AnnoModifyContext& context, double& height,
                    double& widthFactor);

// Draws the size leader of the context's targets and leader points; fromAddin 1 for the add-in
// export. 0 drawn; 1 nothing drawn (no piece, fewer than two points, or a piece parallel to the
// leader's first segment, which is reported on the command line).
int DrawSizeLeader(tarvo::annotation::AnnoModifyContext& context, int fromAddin, int unused);
