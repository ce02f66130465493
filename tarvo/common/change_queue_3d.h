// The queue of changes reported to the 3D view: plan commands report the objects they changed, and
// the queue hands them to the 3D add-ins when refreshed. The add-ins are named, module and export,
// in the "KX3D" and "KX3DVIEW" rows of the Addin folder's add-in list; the record layout and the
// export's type are the shared ones of kxcomn/data/change_report_3d.h. Main thread only.
#pragma once

#include "kxcomn/data/change_report_3d.h"

#include "host/db/ids.h"

#include <cstdint>
#include <string>
#include <vector>

// The 3D part fields of one report, as KX3DParam carries them.
struct KX3DPartRecord {
    std::wstring partName3D;
    int vsNo = 0;
    int partType = 0;
};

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
