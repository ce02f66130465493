// The two pick routines of the pipe edit commands: a prompted selection set, and route parts
// picked one by one with highlighting until the wanted number is reached. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Decides on a picked route part: 0 accepts it, any other value refuses it.
using RoutePartPickTest = int (*)(host::ObjectId part, const host::Point3d& point, void* data);

// Asks with the prompt (the same text for adding and for removing) and appends every selected
// entity in selection order. 0; -1 when the user cancelled or nothing was selected.
int PipeComn_SelectPartSet(const wchar_t* prompt, host::ObjectIdList& ids);

// Picks route parts one at a time until count are picked. A part is taken when its KX_LINK kind
// is "1" or, with kinds given, one of them; test, when given, decides on such a part instead.
// mode 0: a pick beyond count starts again with that part, Enter ends once count are picked;
// mode 1: the count-th pick ends at once, Enter is ignored before it; mode 2: as mode 1, but
// Enter before it ends with -5001. With unhighlight the picked parts are shown plain when it
// ends; otherwise the parts of a count reached in modes 1 and 2 stay highlighted. points, when
// given, gets each pick point. 5100 done, -5002 cancelled, -5001 Enter in mode 2.
int PipeComn_SelectRoutePart(const wchar_t* prompt, host::ObjectIdList& ids, int mode,
                             bool unhighlight, int count, RoutePartPickTest test = nullptr,
                             void* data = nullptr, std::vector<host::Point3d>* points = nullptr,
                             const std::vector<int>* kinds = nullptr);
