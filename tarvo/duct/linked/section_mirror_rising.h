// The rising path of the section-to-plan mirroring: when the last section piece rises, drops or
// slopes, the bend before it gets its plan fitting at the end of the plan counterpart of the
// piece before the bend (that end moved to the bend first), that plan piece is rebuilt at the
// fitting, and the last piece becomes a stand symbol (a vertical run) or a sloped plan piece (a
// 45-degree or sloped bend). Runs inside the caller's plan-document frame. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

struct dragdata;

namespace host {
class Document;
struct ViewParams;
}  // namespace host

namespace tarvo::duct {

struct MirrorStart;

// What the rising path is given: the tail of the route (L, M, T as the last three entries), the
// drag record (its point is the point just picked), the side, where the route was started, and
// whether the twin of two elbows calls it (its heights and angles differ a little).
struct RisingMirrorCall {
    dragdata* record = nullptr;
    const host::ObjectIdList* route = nullptr;
    host::Document* plan = nullptr;
    std::wstring side;
    const MirrorStart* start = nullptr;
    bool elbowPair = false;
    host::ViewParams* view = nullptr;
    host::ObjectIdList* out = nullptr;
};

// The plan counterparts of the rising tail (see the file comment). While a section
// reconstruction replays the route, the plan counterpart the last piece already has is kept
// (a stand, or a sloped piece refitted at a stand tee) and a bend before a hopper is replayed
// (section_mirror_rising_steps.h). False when it stopped: the piece before the bend has no plan
// counterpart or the plan fitting cannot be made (nothing further changes), or the stand or
// sloped piece cannot be made (the plan fitting just made is erased again and the bend's earlier
// plan counterpart stays).
bool MirrorRisingTail(const RisingMirrorCall& call);

// The plan slope item of a sloped plan piece: "S402|<s>|6|1|99|1|" with s printed with digits
// significant digits, replacing an S402 item of attrs or appended after the last one.
void SetSlopeItem(host::StringList& attrs, double slope, int digits = 15);

}  // namespace tarvo::duct
