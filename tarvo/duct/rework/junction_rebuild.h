// The rebuilds of a route point where three legs meet, after a height change: a corner with a
// riser tee whose legs now lie at one height becomes one junction (tee) symbol. Main thread only,
// inside a command with the drawing open for writing.
#pragma once

#include "host/db/ids.h"

#include <string>

// newHeight stands for every joined part that is no route piece; joint is the corner symbol with
// its riser tee; sideA and sideB the pieces joined to the joint as the caller found them in the
// work list and in the other list (taken by value and released here); work and other are passed
// on to the searches. The junction is rebuilt when the three legs' heights agree, and the joint
// is left otherwise, as it is when the joint offers fewer than three leg points, the reference
// piece fewer than two connection points or the symbol maker makes nothing. 0 in every case.
int DuctCore_RebuildFlatJunction(const std::wstring& newHeight, host::ObjectId joint,
                                 host::ObjectIdList ignored, host::ObjectIdList sideA,
                                 host::ObjectIdList sideB, host::ObjectIdList& work,
                                 host::ObjectIdList& other);

// The same for the continued height change: the joint may be a riser tee itself; force skips the
// height test; the junction's shape parameters come from the kept fitting parameters and the
// junction code. 1 when the junction was rebuilt, 0 when the joint was left.
int DuctCore_RebuildFlatJunctionContinued(const std::wstring& newHeight, host::ObjectId joint,
                                          host::ObjectIdList ignored, host::ObjectIdList sideA,
                                          host::ObjectIdList sideB, host::ObjectIdList& work,
                                          host::ObjectIdList& other, int force);
