// The extension of a straight duct piece along the segment just drawn: when the segment runs in
// the direction of one of the two pieces drawn before it, that piece is replaced by one longer
// piece instead of a new piece being added. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The caller's builder of the new piece (the route replacement's maker).
using DuctPieceBuilder = int (*)(host::ObjectId oldPiece, host::Line* line,
                                 host::Point3d startInsert, host::Point3d endInsert,
                                 host::ObjectId* newId, double* length);

// Directions are compared in whole degrees: the segment's (T to S) against each candidate's,
// either way round; first candidate first. The piece taken (chosen) is rebuilt through builder
// from its end farther from T (farEnd set; the first end on a tie) or from S, to T; an end
// touching a part of groupKind that is no straight piece is inserted at that part's insertion
// position. The new piece takes the old one's route group, its KX_LINK record and its KX_ATTR
// record with S304 the new length (whole units); the old piece is erased. Returns the new piece;
// the null id, chosen null and nothing changed when neither candidate runs that way, and the
// null id with nothing changed when the builder makes no piece.
host::ObjectId DuctCore_ExtendPieceAlongSegment(DuctPieceBuilder builder, host::ObjectId first,
                                                host::ObjectId second, host::ObjectId& chosen,
                                                const host::Point3d& segmentStart,
                                                const host::Point3d& segmentEnd, bool farEnd,
                                                int groupKind);
