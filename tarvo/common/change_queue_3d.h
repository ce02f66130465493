// The queue of changes reported to the 3D view: plan commands report the objects they changed, and
// the queue hands them to the 3D add-ins when refreshed. The add-ins are named, module and export,
// in the "KX3D" and "KX3DVIEW" rows of the Addin folder's add-in list. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <cstdint>
#include <string>
#include <vector>

// One queued change, in the layout the 3D add-ins read.
struct KX3DParam {
    host::ObjectId id;
    // The block the object referenced when it was reported; empty for an object that could not be
    // opened or is no block reference.
    std::wstring blockName;
    // 0 a new object, 2 a changed one whose old model is replaced; handed on unchanged.
    std::int32_t mode = 0;
    // What a plug-in reporting a route part knows of its 3D model: the 3D part name (the rack's
    // fitting or piece code), the view number ("VsNo:") and the part type of its engine. Empty
    // and 0 for every other report.
    std::wstring partName3D;
    std::int32_t vsNo = 0;
    std::int32_t partType = 0;
};

// The 3D part fields of one report, as KX3DParam carries them.
struct KX3DPartRecord {
    std::wstring partName3D;
    int vsNo = 0;
    int partType = 0;
};

using KX3DParamList = std::vector<KX3DParam>;

// The refresh export of a 3D add-in: takes the address of the queue and reads it during the call
// only; the queue is emptied right after.
using KX3DRefreshFunction = void (*)(KX3DParamList* queue);

// Reports one changed object with its change kind; refresh set hands the queue over at once
// unless refreshes are suspended.
void KxceComn_Draw3D(host::ObjectId id, int kind, int refresh);
// KxceComn_Draw3D for a route part whose 3D name, view number and part type go with the report.
void KxceComn_Draw3DPart(host::ObjectId id, int kind, int refresh, const KX3DPartRecord& part);
// Reports every object of the list with the same kind, then refreshes once when asked. The list
// is consumed: it comes back empty.
void KxceComn_Draw3DList(host::ObjectIdList& ids, int kind, int refresh);
// A non-zero value suspends refreshes; 0 resumes them and flushes the queue. A flag, not a
// counter: one resume ends any number of suspends. updateSections makes the linked sections of the
// queued objects follow before the flush.
void KxceComn_Suspend3D(int suspend, bool updateSections);
// Hands the queue to the 3D add-ins and empties it, also when no add-in was called.
void KxceComn_Refresh3DView();

extern "C" {
// KxceComn_Draw3D for the add-ins; only the low byte of refresh counts.
[[gnu::visibility("default")]] void KxAddInDraw3D(host::ObjectId id, int kind,
                                                  int refresh) noexcept;
// Reports a copy of the caller's list as KxceComn_Draw3DList does and gives the caller's list back
// empty, its storage released. A null list does nothing.
[[gnu::visibility("default")]] void KxAddInDraw3Ds(host::ObjectIdList* ids, int kind,
                                                   int refresh) noexcept;
}

namespace tarvo {

// The queue and the suspension flag, for the tests and the reset.
struct ChangeQueue3D {
    KX3DParamList gbl3DParamList;
    int gbl3DSuspend = 0;
};
ChangeQueue3D& Queue3D();
void ResetQueue3D();

}  // namespace tarvo
