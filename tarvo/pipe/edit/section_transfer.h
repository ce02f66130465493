// Pipe parts of a plan handed over to the section drawing linked to it: drawn there as sections
// by the pipe section engine, or, with [ｵﾌﾟｼｮﾝ] 断面連動 "MDI", passed to the hand-over between
// linked documents. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

// parts: the plan parts (released here); transform: applied to them as they are drawn. Nothing
// without a linked document. The section direction is the pipe palette's when it is open, else
// "A", and a route piece already drawn there names its own direction and the section group the
// new section parts join. The current document, its working database and the locks are as
// before at the end.
void PipeComn_TransferToSection(host::ObjectIdList parts, const host::Matrix3d& transform);
