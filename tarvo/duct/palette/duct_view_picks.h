// Picks the duct palette, its drag handlers and the duct commands share, and measurements of
// route parts: the pick loop for program objects, the direction of a picked piece or of two
// points, the nearest connection point among route pieces, the base angle of an arbitrary corner
// section and the cross-line positions of a part's block. Main thread only; a cancel ends the
// interaction silently.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CDuctView;

// The acceptance check of the pick loop: 0 accepts the object picked at point.
using DuctViewPickCheck = int (*)(host::ObjectId id, const host::Point3d& point, void* argument);

// Picks program objects into ids (and their pick points into points) until the loop ends. An
// object is accepted when its KX_LINK kind is in kinds (when given) or is 2, and check (when
// given) answers 0. A new object while ids holds wanted ones starts the list afresh; mode not 0
// ends at wanted objects; Enter ends in modes 0 and 1 once wanted are held (mode 2: -5001). With
// view3d a "_KX_3D" view block stands for the object its handle names. 5100, -5001 or -5002.
int DuctView_PickLinkedEntities(const std::wstring& prompt, host::ObjectIdList& ids, int mode,
                                bool clearHighlight, int wanted, DuctViewPickCheck check,
                                void* argument, std::vector<host::Point3d>* points,
                                const std::vector<int>* kinds, bool view3d);

// The direction (0 to 180 degrees) of a picked duct part or line, or of two points given after
// Enter; -1 when cancelled or the object cannot be read. first is reset to the origin; second
// gets the pick point (the two points' midpoint at level 0).
double DuctView_PickRouteAngle(host::Point3d& first, host::Point3d& second);

// The route piece of ids whose first or second connection point is nearest to point (the later
// one on equal distances): its index, found set to it; -1 when no piece has two points.
int DuctView_FindNearestConnectPoint(const host::Point3d& point, const host::ObjectIdList& ids,
                                     host::ObjectId& found);

// The engine's reference angle from its base angle and the axis check 277 (offset 0 checked, 90
// not), below 180, printed into text. The state of 277; 1 without the box.
int DuctView_ApplyAxisToBaseAngle(CDuctView* palette, std::wstring& text);

// Appends to texts ("%f", unique, caseless) the distances from the block's origin of the
// midpoints of its lines (off the hide, shelter and fine-line layers) that run at angleDeg or
// opposite. The number added; -1 when the object or its block cannot be read.
int DuctView_CollectLineOffsets(host::ObjectId reference, double unused, double angleDeg,
                                host::StringList& texts);

// The length of a route piece's end segment at point, from its joint lines across the route.
// The number of joint-line positions; 0 (length 0) for parts that are not route pieces.
int DuctView_GetEndSegmentLength(host::ObjectId part, const host::Point3d& point, double& length);

// Picks a rectangular duct part, a round route block (name beginning with the first
// prefixLength characters of "RTM") or a line. 5100 with part and point (z 0), -5001 after Enter,
// -5002 cancelled.
int DuctView_PickDuct(host::ObjectId& part, int prefixLength, host::Point3d& point);
