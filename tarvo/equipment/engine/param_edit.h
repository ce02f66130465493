// The preparation of the parametric equipment editor for an equipment block: the pattern table,
// the part drawing and the pattern number the editor reads. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// The parametric-edit globals, read by the parametric equipment editor.
extern std::wstring paramPatternCsv;    // pattern folder "\" model name ".csv"
extern std::wstring paramPatternExtra;  // emptied by the preparation
extern std::wstring paramPartDrawing;   // pattern folder "\" part drawing "-" pattern number ".dxf"
extern host::ObjectId paramEditObject;  // the block being edited; null until a preparation succeeds
extern int paramPatternNumber;          // field 3 of the KX_LINK first element

// Fills the globals for the equipment block (or, when its KX_TOWER data names another object
// first, for that one). 0 ready; -1, the other globals untouched, when it is no parametric
// equipment block: its symbol name (SSNM for link kind 0, SDNM for kind 1) is empty or does not
// begin with "P", or its KX_LINK first element has three fields or fewer. A link without a
// pattern path (field 1 empty) leads to the table of the part's SPNM name in the part folder of
// field 4; -1 when either is missing.
int PrepareParamKikiEdit(host::ObjectId id);
