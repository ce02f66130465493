// The duct palette set from the duct port record of an equipment or library part, so that a
// route started or ended on the port fits it: division, kind, type, material, size, height
// reference, FL and the equipment riser. Main thread only; every failure is silent.
#pragma once

#include "host/db/ids.h"
#include "tarvo/duct/state/duct_palette_take_overs.h"

class CDuctView;
namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

// Sets palette from the record of the part's port nearest to the drag record's current point
// ("SPP<n>", else "SPPX"). 1 when the palette's division (shape) changed, 0 when the palette was
// set without a shape change; 255, the palette untouched, when the part has no KX_ATTR data, the
// record is empty, does not begin with "D" or has neither 6 nor 7 fields after the letter, when
// there is no palette or drag record, or when a division, kind, type or material of the record
// holds "\", "/", ":" or ".." (a drawing must not make the plug-in read outside the library).
int DuctView_SetPaletteFromPort(host::ObjectId part, tarvo::duct::DuctPaletteModel* palette,
                                const dragdata* drag);
