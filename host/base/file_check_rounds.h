// Rounds of file checks: while one command runs, a reader that looked at a file (its stamp, or
// whether it is there at all) may take what it saw for the rest of the command instead of
// looking again for every read. A run of a thousand parts reads the same settings, tables and
// part-drawing names thousands of times. Anything the host itself writes, moves or removes
// starts a new round, so a reader looks again after it; outside a command there is no round and
// every check looks. A change made behind the host's back while a command runs is seen from the
// next command on. The command loop begins and ends the rounds on the main thread; the round
// may be asked for on any thread.
#pragma once

#include "host/export.h"

#include <cstdint>

namespace host {

// The round under way: 0 while no command runs (nothing may be taken from an earlier check).
HOST_API std::uint64_t FileCheckRound();
// A command begins and ends a round; a command inside another runs in the outer one's.
HOST_API void BeginFileCheckRound();
HOST_API void EndFileCheckRound();
// Files were written, moved or removed: what was seen of any file before is looked at again.
HOST_API void NoteFilesChanged();

}  // namespace host
