// The connection pass of a 3D conversion: after the first pass has built every part, each piece
// the first pass flagged is fitted between its neighbours' 3D bodies and, when its record
// changed, built again. Also the two passes over a list of plan parts, as the model commands'
// rebuild runs them. Main thread only, the document locked by the caller.
#pragma once

#include "host/base/text.h"

#include <vector>

namespace kx3d {

class C3dPartContext;
class Ckx2dparts;

// Fits and rebuilds every flagged part of the list; the number rebuilt.
int connectionPass(C3dPartContext& context, std::vector<Ckx2dparts>& parts);

// Loads and dispatches each plan part by handle, builds its 3D block reference, then runs the
// connection pass. A part that does not load or dispatch is skipped (with a log line); the
// number of parts built.
int BuildPartsWithConnectionPass(C3dPartContext& context, const host::StringList& handles);

}  // namespace kx3d
