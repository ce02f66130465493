// Passing changed flexible-duct objects to the plug-in's 3D change queue. Plan drawings feed it;
// a linked section drawing never does, and its suspension of 3D updates acts on its plan.
// Main thread only.
#pragma once

#include "host/db/ids.h"

// Records the object for the 3D model (KxceComn_Draw3D with mode and flag as its change kind and
// refresh) unless the current document is a linked section drawing or the id is null.
void KDuctCore_Make3DModel(host::ObjectId part, int mode, int flag);
// Records every object of the list as one batch (KxceComn_Draw3DList of a copy) unless the
// current document is a linked section drawing; the list comes back empty either way.
void KDuctCore_Draw3DListInPlan(host::ObjectIdList& parts, int mode, int flag);
// KDuctCore_Draw3DListInPlan of a copy of the list, for callers that keep theirs.
void KDuctCore_Make3DModels(const host::ObjectIdList& parts, int mode, int flag);
// Suspends (non-zero) or resumes (0) 3D updates; in a linked section drawing inside its plan
// document (locked and current for the call, the section current again afterwards), and not at
// all when that plan cannot be had.
void KDuctCore_Suspend3DLinked(int suspend);
