// The line numbers (S037) around a tee put into a drawn run. The NF export traces a duct line
// from an open end; a level tee joins the line that meets its first port and ends it there, so
// the run on the tee's other side is a line of its own and must not carry the number of the run
// it was split from. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo::duct {

// The run's piece split in two around the tee (teePara: its KX_DUCTPARA list; split: the two
// new pieces). Every part of the run beyond the tee (the split piece off the tee's first arm,
// and what follows it through pieces and two-port fittings up to the next junction or an open
// end) takes the next line number free for the run's system. The tee's own number comes back:
// the run's where a split piece lies along its first arm; empty where the branch leaves by it,
// the tee then being the branch's.
std::wstring NumberRunBeyondTee(host::ObjectId tee, const host::StringList& teePara,
                               const host::ObjectIdList& split);

}  // namespace tarvo::duct
