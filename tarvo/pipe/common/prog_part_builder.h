// Building the block of a program part for a view: the generator chosen by view number (the X
// and Y variants of the round elbow for views 7 to 18), the view drawn, and the turn the X
// variant needs for the Y views.
#pragma once

#include "ductform/gen/generators.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <vector>

namespace host {
class BlockRecord;
}

namespace tarvo::progparts {

// How many KX_PROG_PARTS elements are the round elbow's numbers (D1 to A2).
inline constexpr int kElbowParameterCount = 7;

// The round elbow (LJD420 on the record's first kElbowParameterCount elements) drawn for the view
// into the definition, opened here for write, its members erased first; false when it cannot be
// opened or the generator fails.
bool DrawRoundElbow(host::ObjectId definition, host::StringList& record, int view,
                    bool doubleLine);

}  // namespace tarvo::progparts

// Draws the view into the definition (open) with the generator that view asks for: views 7 to
// 12 with LJD420x, 13 to 18 as the Y elbow (record code "複線PG:LJD420Y"; 13 to 16 drawn as X
// views turned about the origin), any other view with the given generator. The elements that
// begin "複線PG:" are rewritten for views 7 to 18. 0 drawn; -1 not drawn.
int KxceComn_BuildProgPartBtr(host::BlockRecord& record, KXFittingGenerator generator,
                              host::StringList& strings, int count, int view, bool doubleLine,
                              bool eraseFirst);
// The same, handing back the generated connection points.
int KxceComn_BuildProgPartBtrEx(host::BlockRecord& record, KXFittingGenerator generator,
                                host::StringList& strings, int count, int view, bool doubleLine,
                                bool eraseFirst, std::vector<host::Point3d>& connectPoints);

// The builder on the definition of a placed part; -1 when the object is no block reference or
// its definition cannot be opened for write.
int KxceComn_RebuildProgPartBlock(host::ObjectId reference, KXFittingGenerator generator,
                                  host::StringList& strings, int count, int view, bool doubleLine,
                                  bool eraseFirst);
int KxceComn_RebuildProgPartBlockEx(host::ObjectId reference, KXFittingGenerator generator,
                                    host::StringList& strings, int count, int view,
                                    bool doubleLine, bool eraseFirst,
                                    std::vector<host::Point3d>& connectPoints);
