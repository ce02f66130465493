// Everyday entity work on the working drawing: making lines, circles, arcs, construction lines
// and block references in memory; adding an entity to model space and showing it; copying,
// moving, mirroring and redrawing; layer, colour and linetype; layers on and off; degrees and
// radians as the dialogs show angles. C exports; none throws.
//
// "Create" functions make the entity outside any drawing and hand it to the caller through the
// pointer-to-pointer argument; the caller adds it (ApiComn_AddEntity) or deletes it.
//
// These exports are the firewall for other modules; code inside the suite calls the C++
// functions of hostutil/entities_core.h.
#pragma once

#include "hostutil/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

namespace host {
class Arc;
class Xline;
class BlockReference;
}  // namespace host

extern "C" {

// Creation. Each returns 0, the entity in *out (null when the host could not make it); a null
// out is bad input (-1).

// Properties from the working drawing's current ones, normal (0, 0, 1), thickness 0.
HOSTUTIL_API int ApiComn_CreateLine(host::Line** out, const host::Point3d& start,
                                    const host::Point3d& end);
// Properties from the working drawing's current ones; the direction is made unit length (a zero
// direction gives the X axis).
HOSTUTIL_API int ApiComn_CreateXLine(host::Xline** out, const host::Point3d& basePoint,
                                     const host::Vector3d& direction);
// Normal (0, 0, 1), thickness 0.
HOSTUTIL_API int ApiComn_CreateCircle(host::Circle** out, const host::Point3d& center,
                                      double radius);
// Angles in radians, counter-clockwise from start to end; normal (0, 0, 1), thickness 0.
HOSTUTIL_API int ApiComn_CreateArc(host::Arc** out, const host::Point3d& center, double radius,
                                   double startAngleRad, double endAngleRad);
// Makes nothing: sets *out to null (when out is given) and returns 0.
HOSTUTIL_API int ApiComn_CreateEllipse(host::Entity** out);
// A reference to the named block of the working drawing (name ignoring case), normal (0, 0, 1).
// 0; 1 the block table cannot be opened (no working drawing included); 2 no block of that name;
// 3 its id cannot be read. *out is null on every failure.
HOSTUTIL_API int ApiComn_CreateInsert(host::BlockReference** out, const wchar_t* blockName,
                                      const host::Point3d& position, double rotationRad,
                                      double scaleX, double scaleY, double scaleZ);

// Adding, copying, redrawing.

// Appends the entity (outside any drawing) to model space of the working drawing, which takes
// it: the caller must not use the pointer again. Stores the new id in *id (id may be null), then
// redraws the entity. 0; 1 no block table (the entity stays the caller's); 2 model space cannot
// be opened (stays the caller's); 3 the append failed (the entity is freed); 1 also when the new
// entity cannot be opened again to redraw it. A null entity or one already in a drawing: -1.
HOSTUTIL_API int ApiComn_AddEntity(host::Entity* entity, host::ObjectId* id);
// *copy = a copy of the object outside any drawing when the object is an entity, else null;
// the caller owns it. 0; -1 for a null argument.
HOSTUTIL_API int ApiComn_CopyEntity(host::DbObject* object, host::Entity** copy);
// Adds a copy of the entity carried by transform to model space of the working drawing. 3D and
// 2D polylines are rebuilt vertex by vertex (with their vertex kinds, closed flag, polyline type,
// layer, colour and linetype, nothing else); any other entity is copied whole. 0; -1 no block
// table or model space, a null entity, or a copy the host could not make or add.
HOSTUTIL_API int ApiComn_Clone(host::Entity* entity, const host::Matrix3d& transform);
// The entity must be open for write (or outside a drawing). type 0: moves by the vector in
// points[0]; type 1: nothing; type 2: mirrors about the line through points[0] and points[1],
// or, with null points, about an edge of the entity's extents chosen by kind: 1 top, 2 bottom,
// 3 right, 4 left. 0; -1 for another type, another kind, missing points for type 0, or a move
// the entity refuses.
HOSTUTIL_API int ApiComn_MoveEntity(host::Entity* entity, const host::Point3d* points, int type,
                                    int kind);
// Redraws the object (show) or blanks it out on screen. 0; -1 when it is null or not in a
// drawing, or the host refuses the redraw.
HOSTUTIL_API int ApiComn_DrawEntity(host::DbObject* object, bool show);
// Opens the object for write and marks it modified, so its graphics are made again. 0; 1 when
// it cannot be opened for write.
HOSTUTIL_API int ApiComn_BlockRefresh(host::ObjectId id);

// Properties. The setters report nothing: an entity that cannot be opened for write, or a name
// the drawing cannot give it, is left unchanged. Block references pass the property on to their
// attributes.

// Creates the layer (default properties) when the entity's drawing (the working one for an entity
// outside any drawing) lacks it.
HOSTUTIL_API int ApiComn_SetLayer(host::Entity* entity, const wchar_t* layerName);
// 0-256.
HOSTUTIL_API int ApiComn_SetColor(host::Entity* entity, int colorIndex);
// Loads the linetype into the working drawing when missing, from "Support\acad.lin" beside the
// first folder of the system variable ACADPREFIX (semicolon-separated; an entry "C:\A\B" gives
// "C:\A\Support\acad.lin", one ending in "\" is taken whole).
HOSTUTIL_API int ApiComn_SetLineType(host::Entity* entity, const wchar_t* linetypeName);
// Turns the working drawing's layer off (off true) or on. The previous state: 1 off, 0 on; 0
// also when there is no such layer (nothing is created); -1 when the layer table cannot be
// opened.
HOSTUTIL_API int ApiComn_SetLayerOnOff(const wchar_t* layerName, bool off);
// Finds the layer of db by name ignoring case, or adds it: as a copy of the working drawing's
// layer of that name when there is one, else with default properties. 0 with *id set; 1 the
// layer table cannot be opened (bad arguments included); 2 the layer cannot be added.
HOSTUTIL_API int ApiComn_GetLayerID(host::Database* db, const wchar_t* layerName,
                                    host::ObjectId* id);

// Angles as the dialogs show them: whole degrees.

// The degrees rounded (truncating degrees + 0.5 toward zero), less 360 once when 360 or more,
// in radians: 359.6 gives 0, 720 gives 2 pi.
HOSTUTIL_API double ApiComn_ConvToRadian(double degrees);
// 0 for exactly 0; else radians in degrees plus 0.5 truncated toward zero, less 360 once when
// 360 or more: pi gives 180, -pi/2 gives -89.
HOSTUTIL_API double ApiComn_ConvToAngle(double radians);

}  // extern "C"
