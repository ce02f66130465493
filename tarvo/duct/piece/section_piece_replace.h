// The route replacement of a section drawing: a straight section piece rebuilt against the
// section part it meets, through the piece rebuild along its line, as the route replacement
// rebuilds plan pieces at a fitting.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {

// Rebuilds sectionPiece (in the working drawing) so that it ends at against's connection
// points; made gets the resulting pieces, the one at the piece's start first. False, made empty
// and the piece left as it was, when nothing was rebuilt.
bool ReplacePieceAgainstSectionPart(host::ObjectId sectionPiece, host::ObjectId against,
                                    host::ObjectIdList& made);

}  // namespace tarvo::duct
