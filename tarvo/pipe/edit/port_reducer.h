// A reducer placed between a fitting's port and a route piece of another size, with a short
// filler pipe of the port's size between them where the material joins through a nipple, and the
// piece shortened to start at the reducer. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CPipeRoot;

namespace tarvo::pipe {

// The reducer at the fitting's port the piece meets (the port at one of its ends, else the last),
// at position when given; newIds (may be null) gets every part made. 0, also when the sizes
// already agree or the reducer drawing cannot be had (nothing made then); -1 when the fitting has
// no readable connection points, or when the filler's material drawing cannot be had (the
// reducer is then taken away again).
int InsertPortReducer(const CPipeRoot& root, std::wstring portSize, host::ObjectId routePiece,
                      host::ObjectId fitting, host::ObjectIdList* newIds, bool withFiller,
                      const host::Point3d* position, bool checkNipple);

// In a linked section drawing, a vertical route piece takes the concentric reducer drawing: the
// aligned stem ("\SE-") and SDNM value ("SE-") become the plain ones.
void PlainReducerForVertical(const CPipeRoot& root, host::ObjectId routePiece, std::wstring& stem,
                             host::StringList& rows);

}  // namespace tarvo::pipe
