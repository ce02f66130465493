// The straight insertion of the route continuation: a joint placed alone that starts a route of
// two pieces, dropped on a straight piece in line with it, goes into that piece's route. Main
// thread only.
#pragma once

#include "host/db/ids.h"

struct dragdata;

// 1 when piece's block rotation and the connection-line directions of second and third lie on
// one line (the same or the opposite direction, in whole degrees); 0 otherwise and when second
// or third has fewer than two connection points.
int DuctCore_IsStraightJoint(host::ObjectId piece, host::ObjectId second, host::ObjectId third);

// The joint that starts the two-piece route (its first piece) goes into the located piece's
// route: it takes the located piece's sizes (S120, S121) and route group, and the route's
// rebuild "KX_DUCT_RECONST" is sent. 1 when done; 0 (nothing changed) when the route has another
// count than two pieces, or the joint or the located piece is missing or erased.
int DuctCore_InsertJointOnRoute(dragdata* drag, const host::ObjectIdList& pieces,
                                host::ObjectId located);
