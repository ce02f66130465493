// The records of the edit model that the main edit and the riser run edit add while they walk a
// route: a route piece whose one end follows a moved part (it stretches), and a fitting, symbol
// or piece of equipment that moves. Each record is owned by the model from the moment it is
// appended, its object joins the model's members and its preview copy joins the drag. Main
// thread only, before the drag starts.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;

// Appends the part's preview copy to the drag and advances previewCounter; false when no copy
// could be made or appended.
bool AppendPartPreview(CDrag& drag, int& previewCounter, host::ObjectId part);

// A route-piece record of type 2 for piece: attached at the end nearer referencePoint (the first
// end on a tie and for a piece with one connection point) to the moved-part record partIndex and
// that part's connection point partPoint; the other end's links are kNoRecordIndex (all six
// without connection points). previewCounter is the index the next preview will have in the drag;
// it advances when the preview copy was made.
void AppendStretchedPieceRecord(CDrag& drag, int& previewCounter, RouteEditModel& model, int group,
                                host::ObjectId piece, unsigned partIndex, unsigned partPoint,
                                const host::Point3d& referencePoint);

// A moved-part record (point source 5) for part, connected to piece: its connection points (the
// first three into o1..o3, the origin for each that is missing), its reference point (point; for
// equipment shifted by the equipment's offset from the piece's axis, z 0) and, when its preview
// copy was made, its scale and route data. recordIndex gets the record's index in the model.
void AppendMovedPartRecord(CDrag& drag, int& previewCounter, RouteEditModel& model,
                           host::ObjectId piece, host::ObjectId part, int group,
                           const host::Point3d& point, host::Point3d& o1, host::Point3d& o2,
                           host::Point3d& o3, unsigned& recordIndex);

// AppendMovedPartRecord, the record also taking the riser run edit's pair and kind values.
void AddLinkedPartRecord(CDrag& drag, int& previewCounter, RouteEditModel& model,
                         host::ObjectId piece, host::ObjectId part, int group,
                         const host::Point3d& point, host::Point3d& o1, host::Point3d& o2,
                         host::Point3d& o3, unsigned& recordIndex);

// AppendStretchedPieceRecord, the record also marked as following both its links, anchored at
// the end that took the link, with the riser run edit's side and kind values.
void AddPieceRecord(CDrag& drag, int& previewCounter, RouteEditModel& model, int group,
                    host::ObjectId piece, unsigned partIndex, unsigned partPoint,
                    const host::Point3d& referencePoint);

// The route data of a moved part's record: route kind, symbol kind (the short class for wiring),
// duct link kind and the bend (a duct elbow's arm-angle gap, a wiring or rack elbow's bend).
struct RouteEditPart;
void FillMovedPartRouteData(RouteEditPart& record);

}  // namespace tarvo::routeedit
