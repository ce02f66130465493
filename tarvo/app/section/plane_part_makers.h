// The part maker that plane blocks are built with whose engine is not in this module yet: the
// pipe fittings' elbow-attribute update, which records its call (pending_calls.h, under its own
// name, with the object it was given). Main thread only.
#pragma once

#include "host/db/ids.h"

// The elbow attribute update of a placed part; only recorded.
void PipeComn_SetElbowP42(host::ObjectId id);
