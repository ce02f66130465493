// The trim of a section band at the section piece of a fitting it meets: the parts of its line
// that lie outside the fitting piece are drawn again as route-mark pieces, which take the band's
// records and groups, and the band goes. The route replacement of section drawings uses it too.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::section::duct {

// One route-mark piece along start->end with the piece's shape, material and look, drawn only
// for pieces whose block name begins "RTM" (id null otherwise); length gets |start - end|
// rounded. Always 0.
int DrawRouteMarkPiece(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                       double size, host::ObjectId& id, double& length, bool oblique);

// 0 when new pieces (the one at the piece's start first) replaced the piece, which is erased;
// -1 when nothing was made (the piece stays). groups (may be null) gets the piece's route group.
// mode 1 keeps the line on both sides of the fitting piece.
int RebuildRouteLineAtFitting(host::ObjectId piece, host::ObjectId fittingPiece,
                              host::ObjectIdList& made, host::ObjectIdList* groups, int routeKind,
                              int mode, double size, bool oblique);

// The form the section drawing's route replacement takes: made pieces first first, true when
// the piece was replaced. A section band (a route-mark piece) is trimmed at the fitting with its
// own width (S122 rectangular, S120 round); any other piece is rebuilt along its line.
bool ReplaceSectionPieceAtFitting(host::ObjectId sectionPiece, host::ObjectId against,
                                  host::ObjectIdList& made);

}  // namespace tarvo::section::duct
