// The parametric-part dispatcher program parts draw through. Until the parametric-part library is
// part of the plug-in it draws nothing and fails, so callers take their drawing-file fall-back.
#pragma once

#include "host/db/ids.h"

// Draws the parametric part of the code into the block definition with the parameter values
// (20), the drawing scale and the view number. 0 drawn; -1 not drawn (always, for now).
int ParamPart_DrawByCode(const wchar_t* partCode, host::ObjectId blockDefinition,
                         const double* values, double scale, int view);
