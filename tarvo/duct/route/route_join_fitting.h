// The route continuation's join to a fitting in a section drawing: the fitting is turned to the
// route when it does not stand on the section's axes. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

// In a section drawing: when the fitting's connection line (its first two connection points)
// is not at a multiple of 90 whole degrees, the fitting is turned about its connection point
// nearest to one of the piece's by the smallest turn that lays that line along the piece's
// connection line (either way round). The piece is the given one, or without it the last straight
// piece of pieces. 1 when turned; 0 when nothing changed (not a section drawing, the fitting
// already on the axes, fewer than two connection points on either, or a fitting that is no block
// reference).
int DuctCore_AlignSectionFitting(host::ObjectId piece, host::ObjectId fitting,
                                 const host::ObjectIdList& pieces);
