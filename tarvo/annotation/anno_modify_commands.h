// The annotation editing commands: one pick-and-edit step in the dialog's mode (moving, placing or
// deleting the size, elevation and use texts of route parts), rotating a text, moving any
// annotation by its layer, the one-shot edits, and the entries through which other code asks for
// an automatic edit. Each works on the one dialog and its editing context and, where it loops,
// queues itself again until the user ends the pick. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// An automatic edit asked for by other code, taken by the next KX_ANNO_ANROCATE step.
struct AnnoPendingRequest {
    bool set = false;
    host::ObjectId part;
    host::ObjectId text;
    host::Point3d point;
    int mode = 0;
};
AnnoPendingRequest& AnnoModify_PendingRequest();
// Set by the KX_EDIT_ commands: the next step does not queue itself again.
bool& AnnoModify_OneShot();

// KX_ANNO_ANROCATE.
void AnnoModify_StepCommand();
// KX_ANNO_ANMODROT.
void AnnoModify_RotateCommand();
// KX_ANNO_AUTOMOVE.
void AnnoModify_AutoMoveCommand();
// KX_EDIT_ANNOFL, KX_EDIT_ANNOSIZE, KX_EDIT_ANNOVAR: one edit as if the dialog's elevation, size
// or use button were pressed.
void AnnoModify_EditElevationCommand();
void AnnoModify_EditSizeCommand();
void AnnoModify_EditUseCommand();

// Stores the request (mode 1 size, 2 elevation, other use) and queues a step that takes it.
void AutoModifyAnnotation(host::ObjectId part, host::ObjectId text, const host::Point3d& point,
                          int mode);
// Places size annotations, at the given points, on those parts that have none (with single pick
// only on the first of them). The parts are paired with the points by index.
void DrawSizeAnnotations(const host::ObjectIdList& parts, const std::vector<host::Point3d>& points);

extern "C" {
// The add-in's size annotations: DrawSizeAnnotations of the parts at the points.
[[gnu::visibility("default")]] void KXAddinDrawAnnoSize(
    const host::ObjectIdList& parts, const std::vector<host::Point3d>& points) noexcept;
}
