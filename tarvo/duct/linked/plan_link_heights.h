// What a duct route started in a plan drawing takes from the section counterpart of the object it
// starts from: the height of the counterpart's free end and the riser connection mode of the duct
// palette (button 439) by the way the counterpart runs in its section. The section drawing is
// locked and current only while the counterpart is read. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}

// In a plan drawing with sections, for a route started from object: an object placed alone only
// makes the drag's current height its start height; otherwise the height of the counterpart's
// free end (the palette's centre height when both ends are connected; lowered by half the
// palette's H for a rectangular duct otherwise) becomes, with whole-number reals, the current
// height and the palette's FL, and a counterpart running up or down sets the riser connection
// mode and the caption of button 439. Nothing in a section drawing, without a palette, a link or
// a counterpart with two connection points. 0.
int DuctCore_TakeHeightFromPlanLink(host::ObjectId object, tarvo::duct::DuctPaletteModel* palette);

// The same start: the riser connection mode by the direction the counterpart runs in its
// section, seen along the object's own section direction (KX_PLANE); the caption is not changed.
// 1 when both ends of the counterpart are connected, else 0 (also when nothing could be read).
int DuctCore_SetRiserModeFromPlanLink(host::ObjectId object,
                                      tarvo::duct::DuctPaletteModel* palette);
