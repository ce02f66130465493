// What the tests' stand-in for the custom-object module records of the last call made to it.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

struct CustomObjectCall {
    std::string function;               // the export that was called
    host::ObjectId id;                  // the id, or the id behind the address the export was given
    const host::ObjectId* idAddress{};  // that address, where the export takes one
    host::ObjectIdList ids;
    std::vector<host::Point3d> points;  // in argument order
    host::Matrix3d matrix;
    std::vector<const void*> pointers;  // the further arguments, in order
};

// customObjTest_LastCall: the record, owned by the module; empty until the first call.
using LastCustomObjectCall = const CustomObjectCall* (*)();
