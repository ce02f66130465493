// Joining two adjoining straight flexible-duct pieces of one shape, size, material and (unless
// forced) level into one. Main thread only.
#pragma once

#include "host/db/ids.h"

// When first and second match (shape S016, else S041, caseless; material; S120 of a round piece,
// S121 and S122 of a rectangular one; S401 unless force points to a non-zero flag), second is
// erased and null afterwards and first is rebuilt from its connection point farther from second's
// first one to second's connection point farther from first's first one, its S304 the distance of
// its new length points, recorded for the 3D model. out and the result: the first piece (its
// rebuilt form after a join); first as it was when they do not match or the rebuild made nothing.
host::ObjectId KDuctCore_ChooseMainRoute(host::ObjectId& out, host::ObjectId first,
                                         host::ObjectId& second, const int* force = nullptr);
