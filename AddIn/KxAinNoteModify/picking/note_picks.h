// The picks of the side-note operations: a note text inside an equipment block, or an equipment.
// A pick on a locked layer (or with the current layer locked) shows message 118 with the layer's
// name and asks again; an accepted pick has the program's layers unlocked.
#pragma once
#include "host/base/status.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kxnotemodify {

struct PickedNote {
    host::ObjectId note;
    host::ObjectId equipment;  // the outermost block reference holding the note
    host::Point3d point;
};

// Normal with the pick; Cancel after Esc; Error when ended with Enter on nothing.
host::Status PickNoteText(PickedNote& picked);
host::Status PickEquipment(host::ObjectId& equipment);

// 0 usable (the program layers released), 1 locked (message 118 shown), -1 not opened.
int CheckEntityLayer(host::ObjectId entity);

}  // namespace kxnotemodify
