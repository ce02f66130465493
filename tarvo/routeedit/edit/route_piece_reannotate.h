// The size and height note of a route piece rebuilt along its present length, with chosen note
// items switched off for the call. Main thread only.
#pragma once

#include "host/db/ids.h"

// Which note items one rebuild leaves out: a given non-zero flag switches its item off for the
// call, a null or zero one leaves the item as the annotation settings have it.
struct RouteNoteSuppression {
    const int* pipeSize = nullptr;
    const int* pipeHeight = nullptr;
    const int* pipeCentreHeight = nullptr;
    const int* ductSize = nullptr;
    const int* ductHeight = nullptr;
    const int* ductUse = nullptr;
};

// Rebuilds the note of a pipe or duct piece between its first two length points (its first two
// connection points without them); other route families get none. The six annotation switches
// are what they were afterwards.
void ReAnnotateRoutePiece(host::ObjectId part, const RouteNoteSuppression& suppress = {});
