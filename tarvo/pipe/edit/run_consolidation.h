// The clean-up of a pipe run before its size changes: reducers left between route pieces are
// erased, each stretch of consecutive route pieces, risers and reducers becomes one route piece
// (rebuilt at the new size with its notes) or one riser, and a reducer is put at the port of the
// run's first fitting when that port no longer matches the first route piece. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

class CPipeRoot;

namespace tarvo::pipe {

// What the consolidation leaves: the kept parts in run order and, beside each, the size reached
// at the far end of its merged stretch ("0" for a part that is neither a route piece nor a riser).
struct ConsolidatedRun {
    host::ObjectIdList parts;
    host::StringList sizes;
};

// The run (route order) cleaned up into kept. branches: the neighbours that keep their size;
// created, when given, gets the parts made here. 0 done; 1 the first fitting is a tee whose port
// sizes cannot be read, or one smaller than the new size with fewer than two branch parts joined
// to it; -1 the first piece joins a tee on its second side, the fitting's connection points
// cannot be read, a reducer of the run has fewer than two sizes or a filler drawing is missing.
// Parts erased or rebuilt before a failure stay so.
int ConsolidateRun(const CPipeRoot& root, ConsolidatedRun& kept, const std::wstring& newSize,
                   host::ObjectIdList run, host::ObjectIdList& branches,
                   host::ObjectIdList* created);

}  // namespace tarvo::pipe
