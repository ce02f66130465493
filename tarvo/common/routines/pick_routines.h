// The picks the route engines, palettes and edit commands share: program objects of given route
// kinds, one after another, a route part's height, a straight segment of a line or polyline, and
// an invisible copy of a picked edge. Answers come from the host's input queue. Main thread only.
#pragma once

#include "host/base/status.h"
#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <vector>

// Decides whether a pick counts: 0 accepts. object is null for an empty pick (Enter).
using KxcePickAcceptFn = int (*)(host::ObjectId object, const host::Point3d& pick, void* data);

// Picks program objects (KX_LINK, directly or through their "_KX_3D" view block) whose route
// kind is in kinds (all kinds when empty) and that callback (may be null) accepts, highlighting
// each. A pick beyond wanted starts the list again. Mode 0 ends only on Enter with wanted
// objects, mode 1 also when the list is full (then unhighlighted when unhighlight is set), mode
// 2 on any Enter. points (may be null) gets the pick points alongside ids. Normal, or Cancel on
// Escape (nothing left highlighted).
host::Status KxceComn_PickLinkedObjects(const wchar_t* prompt, host::ObjectIdList& ids,
                                        const std::vector<int>& kinds, int mode, bool unhighlight,
                                        int wanted, KxcePickAcceptFn callback = nullptr,
                                        void* data = nullptr,
                                        std::vector<host::Point3d>* points = nullptr);

// Asks "\n線分を選択: " until a line or a straight polyline segment is picked (its world end
// points) or the user cancels; picked (may be null) gets the entity. The status of the last pick.
host::Status KxceComn_PickLineSegment(host::Point3d& start, host::Point3d& end,
                                      host::ObjectId* picked);

// The straight segment of a lightweight or heavy polyline that the pick point lies on, in world
// coordinates through xform (the nesting transform of the pick). The last segment of a closed
// polyline runs from its last vertex to vertex 0. 0; -1 for no polyline, a pick off it, or a
// segment that is not straight (with a message).
int KxceComn_GetPickedSegment(host::ObjectId entity, const host::Point3d& pick,
                              const host::Matrix3d& xform, host::Point3d& start,
                              host::Point3d& end);

// Vertex vertexIndex of a 2D or 3D polyline and the vertex after it, spline control vertices
// skipped; a closed polyline's first vertex follows its last. -1 when the vertex is not there or
// the object is no 2D/3D polyline.
int KxceComn_GetVertexSegment(host::ObjectId polyline, int vertexIndex, host::Point3d& point,
                              host::Point3d& next);

// The user picks a route part (the route-edit engine's height pick) and height gets its height at
// the pick point, object (may be null) the part. False, both untouched, when cancelled or when the
// pick is not available.
bool KxceComn_PickHeight(double& height, host::ObjectId* object);
// As KxceComn_PickHeight, the height cut to a whole number (towards zero).
bool KxceComn_PickHeightInt(int& height, host::ObjectId* object);

// The edge picked at the point (nested, no prompt) as a new invisible entity on layer "0" in
// model space: a line along the picked straight segment of a polyline, or a copy of a line, arc
// or circle through the nesting transform. 0 with id set; -1 when nothing usable lies there.
int KxceComn_CopyPickedEdge(const host::Point3d& pick, host::ObjectId& id);
