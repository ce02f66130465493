// The lines of a part's block drawn on layer "0": the hidden-line cut takes only the part's own
// layer, so a redraw puts them on it for the cut and back afterwards. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// 0 when the part's block holds a line on the reference's own layer; -1 otherwise (also for a
// part that is no readable block reference).
int HasLineOnPartLayer(host::ObjectId part);

// Puts every line of the part's block on layer "0" (in any case) onto the reference's layer; that
// layer's name when a line was moved, else empty text.
std::wstring MoveLayer0LinesToPartLayer(host::ObjectId part);
