// The 3D placement records a follower of the pipe drag (the 3D editing add-in) writes onto a
// preview line before its commit: the route piece the line becomes carries them, so that the 3D
// view builds the piece as the rise turned it. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace host {
class Entity;
}

// Copies each 3D record of the preview line onto the piece (those it has, unchanged); the number
// of records copied.
int PipeComn_Carry3DRecords(const host::Entity& previewLine, host::ObjectId piece);
