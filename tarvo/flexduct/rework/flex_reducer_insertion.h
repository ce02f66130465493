// The reducer a resized flexible-duct route gets where a kept fitting meets a piece of another
// diameter: the reducer symbol from the flexible hopper builder, placed reducer length / 2 + 100
// from the piece's end at the fitting, a short piece of the kept size between the fitting and
// the reducer, and the resized piece shortened to start at the reducer. The placement, the size
// text and the reducer switch are the duct rework's. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
}  // namespace host

// pair [F, P]: F the kept fitting, P the resized straight piece; sizes[1] the size kept at F;
// sizeText the size on P's side. 0 when the reducer went in, P's S120 equals the kept size as
// text, or P is shorter than the reducer length + 100 (nothing changes then); -1 when reducers
// are switched off ([ｵﾌﾟｼｮﾝ] REDUCER "OFF...") and P's link flag is 0, when F has no connection
// points, or for a list shorter than two (nothing changes). The short piece goes into newParts
// unless listed.
int KDuctCore_InsertReducer(const host::ObjectIdList& pair, const host::StringList& sizes,
                            const std::wstring& sizeText, host::ObjectIdList& newParts);

// A reducer symbol entity, not yet in a drawing, at position turned by angleDeg, after selecting
// attribute list 1 (shape 1 rectangular, reducing 1 when the second leg is the smaller); the
// table name and the reducer length for the current leg sizes when asked for. sizeText and piece
// are not read. 0; -1 with entity null when the builder fails.
int KDuctCore_MakeReducerEntity(int shape, int directAttach, int whisker, int reducing,
                                int linkFlag, int material, double angleDeg,
                                const std::wstring& sizeText, host::ObjectId piece,
                                const host::Point3d& position,
                                std::unique_ptr<host::BlockReference>& entity,
                                std::wstring* tableName, double* length);
