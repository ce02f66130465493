// The rebuilds of a route point where three legs meet and the legs no longer lie at one height:
// the joint becomes two leg pieces (the main run and the other leg) with a stand symbol between
// them. Main thread only, inside a command with the drawing open for writing.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// newHeight stands for every joined part that is no route piece; joint is the corner symbol with
// its riser tee; sideA and sideB the pieces joined to the joint as the caller found them in the
// work list and in the other list (taken by value and released here); work and other are passed
// on to the searches. The joint is rebuilt when the three legs' heights differ and left when they
// agree, when it offers fewer than three leg points, the reference piece fewer than two
// connection points or the piece maker makes nothing. 0 in every case.
int DuctCore_RebuildRiserJunction(const std::wstring& newHeight, host::ObjectId joint,
                                  host::ObjectIdList ignored, host::ObjectIdList sideA,
                                  host::ObjectIdList sideB, host::ObjectIdList& work,
                                  host::ObjectIdList& other);

// The same for the continued height change: the joint may be a riser tee itself, and an LJD461
// joint raises the other legs by half its W1. 1 when the joint was rebuilt, 0 when it was left.
int DuctCore_RebuildRiserJunctionContinued(const std::wstring& newHeight, host::ObjectId joint,
                                           host::ObjectIdList ignored, host::ObjectIdList sideA,
                                           host::ObjectIdList sideB, host::ObjectIdList& work,
                                           host::ObjectIdList& other);

// tee is a tee symbol with three connection points; sides, points and pieces run in the order of
// those points: side 1 when the joined piece belongs to the changed parts, 2 when it belongs to
// the other parts, anything else when nothing is joined there. newHeight is not read. The tee is
// rebuilt when its run and branch pieces differ in height. 0 when rebuilt, -1 when left (the
// caller then changes the tee's height as a plain part).
int DuctCore_RebuildRiserTee(const std::wstring& newHeight, host::ObjectId tee,
                             host::ObjectIdList ignored, std::vector<int> sides,
                             std::vector<host::Point3d> points, host::ObjectIdList pieces,
                             host::ObjectIdList& work, host::ObjectIdList& other);

// The same for the continued height change (the tee may also be an RBTH or RBTD symbol): the
// run neighbours are rebuilt against the new run piece afterwards. 1 when rebuilt, -1 when left.
int DuctCore_RebuildRiserTeeContinued(const std::wstring& newHeight, host::ObjectId tee,
                                      host::ObjectIdList ignored, std::vector<int> sides,
                                      std::vector<host::Point3d> points,
                                      host::ObjectIdList pieces, host::ObjectIdList& work,
                                      host::ObjectIdList& other);
