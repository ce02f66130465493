// Everyday entity work on the working drawing: the C++ side of the entity exports (entities.h),
// which code inside the suite calls. Entities made here are outside any drawing and owned by the
// caller. Main thread only.
#pragma once

#include "hostutil/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <memory>
#include <optional>
#include <string_view>

namespace host {
class Arc;
class Xline;
class BlockReference;
}  // namespace host

namespace hostutil {

// Creation.

// Properties from the working drawing's current ones, normal (0, 0, 1), thickness 0.
HOSTUTIL_API std::unique_ptr<host::Line> MakeLine(const host::Point3d& start,
                                                  const host::Point3d& end);
// Properties from the working drawing's current ones; the direction is made unit length.
HOSTUTIL_API std::unique_ptr<host::Xline> MakeXline(const host::Point3d& basePoint,
                                                    const host::Vector3d& direction);
// Normal (0, 0, 1), thickness 0.
HOSTUTIL_API std::unique_ptr<host::Circle> MakeCircle(const host::Point3d& center, double radius);
// Angles in radians, counter-clockwise from start to end; normal (0, 0, 1), thickness 0.
HOSTUTIL_API std::unique_ptr<host::Arc> MakeArc(const host::Point3d& center, double radius,
                                                double startAngleRad, double endAngleRad);

// What making a block reference came to; the values are ApiComn_CreateInsert's codes.
enum class InsertMaking : int {
    Made = 0,
    NoBlockTable = 1,  // no working drawing, or its block table cannot be opened
    NoBlock = 2,       // no block of that name
    NoBlockId = 3,     // its id cannot be read
};
// A reference to the named block of the working drawing (name ignoring case), normal (0, 0, 1),
// into reference (null on every failure).
[[nodiscard]] HOSTUTIL_API InsertMaking MakeInsert(std::unique_ptr<host::BlockReference>& reference,
                                                   std::wstring_view blockName,
                                                   const host::Point3d& position,
                                                   double rotationRad, const host::Scale3d& scale);

// Adding, copying, redrawing.

// What adding an entity to model space came to.
enum class EntityAdding : int {
    Added = 0,
    NoBlockTable = 1,  // the entity stays the caller's
    NoModelSpace = 2,  // the entity stays the caller's
    AppendFailed = 3,  // the entity is freed
    NotRedrawn = 4,    // added (id set), but it cannot be opened again to redraw it
};
// Appends the entity (outside any drawing) to model space of the working drawing, stores its id
// and redraws it. The drawing takes the entity unless the result says it stays the caller's.
[[nodiscard]] HOSTUTIL_API EntityAdding AddToModelSpace(std::unique_ptr<host::Entity>& entity,
                                                        host::ObjectId& id);
// A copy of the object outside any drawing when it is an entity, else null.
HOSTUTIL_API std::unique_ptr<host::Entity> CopyOfEntity(const host::DbObject& object);
// Adds a copy of the entity carried by transform to model space of the working drawing (3D and
// 2D polylines rebuilt vertex by vertex, see ApiComn_Clone). False, with the reason logged, when
// there is no model space or the copy cannot be made or added.
[[nodiscard]] HOSTUTIL_API bool AddTransformedCopy(const host::Entity& entity,
                                                   const host::Matrix3d& transform);
// The entity must be open for write (or outside a drawing). Each is false when the entity
// refuses the transformation.
[[nodiscard]] HOSTUTIL_API bool MoveEntityBy(host::Entity& entity, const host::Vector3d& offset);
// Mirrors about the line through a and b.
[[nodiscard]] HOSTUTIL_API bool MirrorEntity(host::Entity& entity, const host::Point3d& a,
                                             const host::Point3d& b);
// Mirrors about one edge of the entity's extents (at the height of the lower corner); false also
// for another edge number or an entity without extents.
enum class ExtentsEdge : int { Top = 1, Bottom = 2, Right = 3, Left = 4 };
[[nodiscard]] HOSTUTIL_API bool MirrorAboutExtentsEdge(host::Entity& entity, ExtentsEdge edge);
// Redraws the object (show) or blanks it out; false when the host refuses.
[[nodiscard]] HOSTUTIL_API bool RedrawObject(host::ObjectId id, bool show);
// Marks the object modified, so its graphics are made again; false when it cannot be opened for
// write.
[[nodiscard]] HOSTUTIL_API bool RefreshGraphics(host::ObjectId id);

// Properties: an entity that cannot be made writable, or a name its drawing cannot give it, is
// left as it is. Block references pass the property on to their attributes.

// Creates the layer when the entity's drawing (the working one for an entity outside any) lacks
// it.
HOSTUTIL_API void SetEntityLayer(host::Entity& entity, std::wstring_view layerName);
HOSTUTIL_API void SetEntityColor(host::Entity& entity, int colorIndex);
// Loads the linetype from the standard linetype file when the drawing lacks it
// (LoadStandardLinetype: a file that could not give it is not searched again).
HOSTUTIL_API void SetEntityLinetype(host::Entity& entity, std::wstring_view linetypeName);
// Turns the working drawing's layer off (off true) or on. Whether it was off before (false also
// when there is no such layer); nullopt when the layer table cannot be opened.
HOSTUTIL_API std::optional<bool> SwitchLayerOff(std::wstring_view layerName, bool off);

// What finding or adding a layer came to; the values are ApiComn_GetLayerID's codes.
enum class LayerFinding : int { Found = 0, NoLayerTable = 1, NotAdded = 2 };
// Finds the layer of db by name ignoring case, or adds it: as a copy of the working drawing's
// layer of that name when there is one, else with default properties.
[[nodiscard]] HOSTUTIL_API LayerFinding FindOrCopyLayer(host::Database& db,
                                                        std::wstring_view layerName,
                                                        host::ObjectId& id);

// Angles as the dialogs show them: whole degrees (see ApiComn_ConvToRadian, ApiComn_ConvToAngle).
HOSTUTIL_API double DialogDegreesToRadians(double degrees);
HOSTUTIL_API double RadiansToDialogDegrees(double radians);

}  // namespace hostutil
