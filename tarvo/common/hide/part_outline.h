// The drawing entities of a part block as an entity group of the shape library (the part's
// outline), which owns the clipping used by the hidden-line cutting, and groups back to host
// entities with the right layer, line type and weight. Main thread only.
#pragma once

#include "host/db/color.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

struct KXEntity;
struct KXGroup;
namespace host {
class Ellipse;
class Polyline;
}  // namespace host

// A new item of kind 4 (arc) or 5 (ellipse) from the entity, angles in degrees; null when the
// entity is of another class or memory is short. The caller frees it with KXFreeEntity. An arc or
// ellipse whose plane's Z axis points down is mirrored: start and end become 180 - end and
// 180 - start. Lines and circles: kxcomn::LineToShapeItem and CircleToShapeItem.
KXEntity* KxceComn_ArcToShape(const host::Entity& entity);
KXEntity* KxceComn_EllipseToShape(const host::Entity& entity);
// The entity when it is an ellipse, else null.
const host::Ellipse* AsDbEllipse(const host::Entity& entity);

// Appends the segments of a lightweight polyline, both ends moved by transform, as lines to
// *group (started when null). style 1 fine-line layer (code 16), 2 others layer (code 9), else
// no code. A closed polyline of more than two vertices gets its closing segment unless the last
// vertex repeats the first within 0.1. Nothing for fewer than two vertices. False, with the whole
// group freed, when memory runs short.
bool KxceComn_PolylineToShape(const host::Polyline& polyline, KXGroup** group, int style,
                              const host::Matrix3d& transform);

// The outline of a part: the members of the reference's definition, in drawing coordinates, on
// the accepted layers (layerName alone when given; else the reference's own layer, the fine-line,
// others and scale layers). Members not taken (foreign layer, hide marks, other classes) are
// appended to notTaken when given. Null when the id is no block reference or nothing was taken.
// The caller frees the group with KXFreeGroupAll.
KXGroup* KxceComn_GetBlockOutline(host::ObjectId reference, const wchar_t* layerName,
                                  host::ObjectIdList* notTaken);

// The layer of a node: 0 with the name (by layer code, or "_KX_HIDE"/"_KX_CONNECT" by the
// meaning code), 1 with the working drawing's current layer id (meaning 1), -1 with "不明".
int KxceComn_GetNodeLayer(const KXGroup& node, std::wstring& name, host::ObjectId& id);
// Puts the entity on the layer KxceComn_GetNodeLayer found: 0 by name (created in the working
// drawing when missing), 1 by id, -1 leaves it.
void KxceComn_ApplyNodeLayer(int result, host::Entity& entity, const std::wstring& name,
                             host::ObjectId id);
// Styles an entity by a node's line type value: 1 the automatic hidden line type, -1
// "HIDE-DOTX2" (both weight 0.00 mm), else the line type with that id (CONTINUOUS when that
// fails) and weight, then ByBlock for both unless keepWeight. Hidden pieces get their
// KX_HIDE_ATTRIBUTES text through KxceComn_PendingHideText.
void KxceComn_ApplyHideStyle(host::Entity& entity, long long linetypeValue, int weightValue,
                             bool keepWeight);
// The KX_HIDE_ATTRIBUTES text a styled entity is to carry once it is in the drawing ("" for
// none): set by KxceComn_ApplyHideStyle, since extended data needs a resident entity.
std::wstring KxceComn_PendingHideText(long long linetypeValue);
// Writes KX_HIDE_ATTRIBUTES unless the entity already has data of that application.
void KxceComn_SetHideAttributes(host::ObjectId entity, const wchar_t* text);

// One new host entity per node (not in a drawing; the caller adds or deletes them), with its
// layer, style and line type. For a line cut at its end ("ls") the end then the start go to
// cutPoints, for one cut at its start ("le") the start then the end. Nodes of unknown kinds are
// reported on the command line and skipped. -1 for a null group.
int KxceComn_GroupToEntities(const KXGroup* group,
                             std::vector<std::unique_ptr<host::Entity>>& entities,
                             std::vector<host::Point3d>* cutPoints, host::ObjectId lowerPart);

// Appends one entity per node to the block definition (which must not be open elsewhere), in the
// node's layer and style but without line type names or cut points; the points that land on
// "_KX_CONNECT" go to connectionPoints when given (emptied first). -1 for a null group.
int KxceComn_GroupToBlock(host::ObjectId blockDefinition, const KXGroup* group,
                          std::vector<host::Point3d>* connectionPoints);

// A block reference whose definition's KX_ELEMENT begins "RT-" and holds an entity on "_KX_HIDE".
bool KxceComn_IsHiddenRoutePiece(host::ObjectId id);
