// The parametric-part dispatcher program parts draw through. Until the parametric-part library is
// part of the plug-in no drawer is installed: nothing is drawn and callers take their drawing-file
// fall-back.
#pragma once

#include "host/db/ids.h"

// Draws the parametric part of the code into the block definition with the parameter values
// (20), the drawing scale and the view number, through the installed drawer. 0 drawn; -1 not
// drawn (always while no drawer is installed).
int ParamPart_DrawByCode(const wchar_t* partCode, host::ObjectId blockDefinition,
                         const double* values, double scale, int view);

namespace tarvo::progparts {

// A drawer of parametric parts, with ParamPart_DrawByCode's arguments and result.
using ParamPartDrawer = int (*)(const wchar_t* partCode, host::ObjectId blockDefinition,
                                const double* values, double scale, int view);
// Installs the drawer (null: none). Main thread only.
void SetParamPartDrawer(ParamPartDrawer drawer);
// Back to no drawer.
void ResetParamPartDrawer();

}  // namespace tarvo::progparts
