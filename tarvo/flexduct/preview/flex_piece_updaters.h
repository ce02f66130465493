// The preview piece updaters of the flexible-duct route drag: at every drag sample one of them
// re-forms, in place and by list index, the pieces of the fitting the new run will create where
// it leaves the start object (the last picked part), renames their size tables and switches them
// on or off. Every updater takes the drag record, the palette, the rubber band (S where the run
// leaves the start object, E the cursor) and the start object, and returns 0; none appends or
// removes a preview piece. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CKDuctView;
struct dragdata;
namespace host {
class Line;
}

// Junctions and elbows.
int KDuctCore_DragRouteTee(dragdata* drag, CKDuctView& palette, host::Line* band,
                           host::ObjectId start);
int KDuctCore_DragRouteElbow(dragdata* drag, CKDuctView& palette, host::Line* band,
                             host::ObjectId start);
int KDuctCore_DragTeeTurn(dragdata* drag, CKDuctView& palette, host::Line* band,
                          host::ObjectId start);
int KDuctCore_DragTeeToCross(dragdata* drag, CKDuctView& palette, host::Line* band,
                             host::ObjectId start);
int KDuctCore_DragElbowToTee(dragdata* drag, CKDuctView& palette, host::Line* band,
                             host::ObjectId start);
int KDuctCore_DragElbowReshape(dragdata* drag, CKDuctView& palette, host::Line* band,
                               host::ObjectId start);

// Reducers behind a junction or an elbow.
int KDuctCore_DragTeeCrossReducerHI(dragdata* drag, CKDuctView& palette, host::Line* band,
                                    host::ObjectId start);
int KDuctCore_DragTeeCrossReducer(dragdata* drag, CKDuctView& palette, host::Line* band,
                                  host::ObjectId start);
int KDuctCore_DragElbowTeeReducerHI(dragdata* drag, CKDuctView& palette, host::Line* band,
                                    host::ObjectId start);
int KDuctCore_DragElbowTeeReducer(dragdata* drag, CKDuctView& palette, host::Line* band,
                                  host::ObjectId start);
int KDuctCore_DragRouteTeeReducerHI(dragdata* drag, CKDuctView& palette, host::Line* band,
                                    host::ObjectId start);
int KDuctCore_DragRouteTeeReducer(dragdata* drag, CKDuctView& palette, host::Line* band,
                                  host::ObjectId start);
int KDuctCore_DragRouteElbowReducerHI(dragdata* drag, CKDuctView& palette, host::Line* band,
                                      host::ObjectId start);
int KDuctCore_DragRouteElbowReducer(dragdata* drag, CKDuctView& palette, host::Line* band,
                                    host::ObjectId start);

// Level changes out of a route piece: the incline pair, the 45-degree piece (endSelector 1 takes
// end A of the piece as the reference end; null or another value chooses by where S lies) and
// the 90-degree rise and drop pair.
int KDuctCore_DragRouteIncline(dragdata* drag, CKDuctView& palette, host::Line* band,
                               host::ObjectId start);
int KDuctCore_DragRoute45Elbow(dragdata* drag, CKDuctView& palette, host::Line* band,
                               host::ObjectId start, const int* endSelector);
int KDuctCore_DragRoute90Elbow(dragdata* drag, CKDuctView& palette, host::Line* band,
                               host::ObjectId start);
// The tee with an incline pair behind its edge piece, and the riser tee with its incline piece.
int KDuctCore_DragRouteTeeIncline(dragdata* drag, CKDuctView& palette, host::Line* band,
                                  host::ObjectId start);
int KDuctCore_DragRouteRiserTee(dragdata* drag, CKDuctView& palette, host::Line* band,
                                host::ObjectId start);

// The foot of the perpendicular from point onto the line a-b (unbounded), z of point; point
// itself when a and b coincide. 0.
int KDuctCore_PerpendicularFoot(const host::Point3d& point, const host::Point3d& a,
                                const host::Point3d& b, host::Point3d& foot);

// Size changes through an offset or a square-to-round transition: the offset behind an elbow, the
// rectangular collar on a route piece with its transition (from an elbow or a tee, which have no
// route axis, the preview stays as it is) and the rectangular elbow with its transition.
int KDuctCore_DragRouteElbowOffset(dragdata* drag, CKDuctView& palette, host::Line* band,
                                   host::ObjectId start);
int KDuctCore_DragTeeTransition(dragdata* drag, CKDuctView& palette, host::Line* band,
                                host::ObjectId start);
int KDuctCore_DragRouteElbowTransition(dragdata* drag, CKDuctView& palette, host::Line* band,
                                       host::ObjectId start);

// Runs out of a stand symbol (a riser tee or an incline elbow, each with an edge piece and a
// reducer that stay hidden when the sizes agree) and out of equipment (a riser elbow, hidden at
// the palette's level, or a short piece with an incline pair).
int KDuctCore_DragStandRiserTee(dragdata* drag, CKDuctView& palette, host::Line* band,
                                host::ObjectId start);
int KDuctCore_DragStandIncline(dragdata* drag, CKDuctView& palette, host::Line* band,
                               host::ObjectId start);
int KDuctCore_DragEquipmentRiser(dragdata* drag, CKDuctView& palette, host::Line* band,
                                 host::ObjectId start);
int KDuctCore_DragEquipmentIncline(dragdata* drag, CKDuctView& palette, host::Line* band,
                                   host::ObjectId start);
