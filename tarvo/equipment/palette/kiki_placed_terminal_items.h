// The slope items and the customer variant's slope record of an air terminal the palette places.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

class CKikiDlg;

namespace tarvo::equipment {

// Where the terminal sits: 1 on a duct route piece ("RT"), 2 on a duct route symbol ("RB"), else
// 0 (also for null).
int TerminalLocationCode(host::ObjectId located);

// Whether the palette places air terminals that record how they sit (variable equipment in
// air-terminal mode).
bool PlacesSlopeItems(const CKikiDlg& palette);

// The slope items of the terminal placed on the located entity, from the slope data the drag
// update kept, the palette's height, grip and arrow setting and the part's height; off a route
// also the elevation items from the palette's height. False (nothing written) without S401.
bool WritePlacedTerminalSlopeItems(const CKikiDlg& palette, host::ObjectId located,
                                   host::StringList& list);

// The customer variant's KX_SEIKIKO_SLOPE on the placed part when the drag update kept a whole
// record; the kept record is emptied once written.
void WriteKeptSlopeRecord(CKikiDlg& palette, host::ObjectId placed);

}  // namespace tarvo::equipment
