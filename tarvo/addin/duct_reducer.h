// The add-in interface's duct reducer: a reducer put on a straight duct route piece at a point,
// the piece split into the two route pieces on either side of it, the first given the first
// size and the second the second. The geometry, records and route rebuild are the duct engine's;
// its sizes and parameters and the duct note switches come back as they were. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

namespace tarvo::addin {

// Sizes in drawing units: a rectangular piece reads the width and height, a round one the
// diameter.
struct DuctReducerSizes {
    int width = 0;
    int height = 0;
    int diameter = 0;
};

struct DuctReducerOrder {
    host::ObjectId piece;
    host::Point3d point;
    bool project = false;     // move the point to its foot on the piece first (when it has one)
    DuctReducerSizes first;   // the side nearer the piece's insertion point
    DuctReducerSizes second;  // the other side
};

// What was made; nothing for a null id, a part that is no straight route piece ("RT") or one
// without a KX_DUCTPARA record. A piece in no route group gets the reducer and stays whole.
struct DuctReducerParts {
    std::optional<host::ObjectId> firstPiece;
    std::optional<host::ObjectId> reducer;
    std::optional<host::ObjectId> secondPiece;
};

DuctReducerParts InsertDuctReducer(const DuctReducerOrder& order);

}  // namespace tarvo::addin
