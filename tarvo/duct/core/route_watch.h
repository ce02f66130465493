// Shared routines the reactors run on route pieces: the height of a neighbouring piece where it
// meets a piece, the derived attributes S225 and S390 worked out from the piece's route-group
// roots and the S390 watch callback. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// The S390 watch of wiring pieces and the parts they join (WiringRiseCallback, defined with the
// wiring links): a change of a piece's extended data notes its new S390 in the slot when its
// whole number differs from the stored one (not for a piece that ends at live equipment); a
// change or erasure of equipment notes the S390 of the pieces joined to it; the object's close
// hands the noted writes to the deferred run, which writes them and clears the slot.
void KxceComn_S390Callback(int event, const host::DbObject* object, int flag, host::ObjectId id,
                           std::wstring& text);

namespace tarvo {

// The piece's route-group roots (modes 5 and 0).
host::ObjectIdList GroupRootsOf(host::ObjectId piece);
// S225 over the roots: the sum of their S225 values.
double SumOfRootValues(const host::ObjectIdList& roots, const std::wstring& attributeId);
// S390 over the roots: the sum of |height - the root's height where it meets the piece|.
double SumOfRootRises(host::ObjectId piece, double height, const host::ObjectIdList& roots);

}  // namespace tarvo
