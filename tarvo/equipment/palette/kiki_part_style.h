// Block-level operations on a placed part: normalising the entities of a new part definition,
// erasing its construction entities, keeping its texts readable and outside its outline, moving
// a connection point onto the route it joins, and the kinds of entities the handlers tell apart.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class Entity;
}

class CKikiDlg;

// By the entity's layer: the hidden-line layer colour ByLayer, "CONTINUOUS" and ByLayer weight;
// connection, snap and basis layers ByLayer colour, linetype and weight; any other moves to the
// target layer with ByBlock colour and weight, and "ByBlock" for a "CONTINUOUS" linetype.
void NormaliseDefinitionEntity(const std::wstring& targetLayer, const std::wstring& layer,
                               host::Entity& entity);
// Erases every entity on the basis layer from the reference's definition.
void EraseBasisLayerEntities(host::ObjectId reference);
// For a part with a "$3SA" value not yet touching the target (no connection points within 1.0),
// moves its connection point nearest a connection point of the target onto it. 0, or -1 when
// the part or its point cannot be opened for the move.
int SnapPartConnectionPoint(CKikiDlg& palette, host::ObjectId part, host::ObjectId target);
// The points of the definition on the layer (any case), moved by the block transform, z 0; 0,
// or -1 when the reference or its definition cannot be read.
int CollectBlockLayerPoints(host::ObjectId reference, std::vector<host::Point3d>& points,
                            host::ObjectIdList& ids, const std::wstring& layer);
// 5 ellipse, 4 circle, 3 arc, 2 line, 1 block reference, 0 anything else or unreadable.
int ClassifyEntityKind(host::ObjectId id);
