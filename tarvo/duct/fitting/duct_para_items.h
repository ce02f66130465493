// The material, hatch and double-line angle items of a duct piece's parameter record
// (KX_DUCTPARA), written after a piece is made anew. Main thread only.
#pragma once

#include "host/db/ids.h"

// Writes "材質:<number>" over the record's material item or appends it. When the duct hatch switch
// is on or the number is 3, and the duct palette exists, a missing "Hatch:" item is appended with
// the palette's current pattern; an existing one stays. An object that cannot be opened is left
// unchanged; one without a record gets a record of the items written.
void DuctCore_SetMaterialNo(host::ObjectId id, int materialNo);
// Writes "複線角度:<angle>" (degrees, trailing zeros trimmed down to one digit after the point)
// over the record's double-line angle item or appends it.
void DuctCore_SetDoubleLineAngle(host::ObjectId id, double angleDeg);
