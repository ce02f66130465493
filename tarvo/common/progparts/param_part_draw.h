// The entry through which the plug-in draws a view of a parametric part into a block definition:
// the parametric dispatcher the equipment engine registers when the plug-in loads, or a drawer a
// test installs in its place.
#pragma once

#include "host/db/ids.h"

extern "C" {
// Draws the parametric part of the code into the open block definition with the parameter
// values (read as 20 values), the drawing scale and the view number. 0 drawn; non-zero not drawn
// (the builder's or the parametric-part library's refusal), with nothing appended.
[[gnu::visibility("default")]] int ParamPart_DrawByCode(const wchar_t* partCode,
                                                        host::ObjectId blockDefinition,
                                                        const double* values, double scale,
                                                        int view) noexcept;
}

namespace partgeom::kit {
class ParamView;
}

namespace tarvo::progparts {

// The parametric dispatcher (paramparts::DrawParamPart): registered when the plug-in loads, and
// again after every reset of its process state. Without one nothing is drawn (-1).
using ParamPartDispatcher = int (*)(const wchar_t* partCode, host::ObjectId blockDefinition,
                                    const partgeom::kit::ParamView& params, double scale,
                                    int view);
void SetParamPartDispatcher(ParamPartDispatcher dispatcher);

// ParamPart_DrawByCode for a caller that knows how many values it has: an index at or past
// count reads as pad (the caller's own fill value for unset parameters).
int DrawParamPartCounted(const wchar_t* partCode, host::ObjectId blockDefinition,
                         const double* values, int count, double pad, double scale, int view);

// A drawer with ParamPart_DrawByCode's arguments and result, for tests that draw in its place.
using ParamPartDrawer = int (*)(const wchar_t* partCode, host::ObjectId blockDefinition,
                                const double* values, double scale, int view);
// Installs the drawer in place of the dispatcher (null: the dispatcher again). Main thread only.
void SetParamPartDrawer(ParamPartDrawer drawer);
// Back to the dispatcher.
void ResetParamPartDrawer();

}  // namespace tarvo::progparts
