// The refresh of a section object's plan counterpart after its records changed: the counterpart,
// found in the plan of the linked pair by the object's KX_PLANE link, is reported to the 3D view
// so that it is rebuilt there. Registered as the linked-drawing code's counterpart refresh at
// load. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {

// Reports the plan counterpart of sectionObject to the 3D view with the change kind mode and
// the refresh flag, from the plan of the linked pair locked and made current for the call; the
// current document, the work database and the lock come back on every path. Nothing when there
// is no such plan or the object's link names nothing there.
void RefreshPlaneCounterpartInPlan(host::ObjectId sectionObject, int mode, int flag);

// Registers RefreshPlaneCounterpartInPlan with the linked-drawing code; run at load and after
// every process reset.
void InstallPlaneCounterpartRefresh();

}  // namespace tarvo::duct
