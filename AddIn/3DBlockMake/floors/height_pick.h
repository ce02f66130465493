// The height pick of KX_3DGH_01: the height of a program object picked in the drawing, as the
// palette's height field shows it.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace block3d {

// The height of the object: its KX_ATTR item S401, less its $P04 when its $TCB is "BOP" or
// "TOP" (a pipe given by its bottom or top), as a number.
double HeightOf(host::ObjectId object);

// Asks for one object (":S") until one is accepted or the user presses Escape. With the pick mode
// off the selection takes only objects with KX_LINK or KX_ATTR data and accepts the first; with
// it on, an object with both records is accepted, a 3D block of a plan object stands for that
// object, and anything else is asked for again. The accepted object's height rounded to a whole
// number; "0" after Escape.
std::wstring PickHeightText(bool pickMode);

}  // namespace block3d
