// The cut of a wiring piece at a placed cast-in conduit part: the piece is rebuilt against the
// part into up to two new pieces, the part joins their route group, and each new piece gets its
// wire length, vertical length and summed value (S304, S390, S225) worked out afresh from the
// equipment and parts it now joins and its link to equipment. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::wiring {

// Cuts the piece at the part. The new pieces in the rebuild's order (none when nothing was made;
// the piece is then left as it was). In candidates the piece is replaced by the first new piece
// (appended when it was not there) and the second is appended.
host::ObjectIdList CutWireAtCastInPart(host::ObjectId piece, host::ObjectId part,
                                       host::ObjectIdList& candidates);

}  // namespace tarvo::wiring
