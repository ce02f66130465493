// The positional parameter list (KX_DUCTPARA) of a duct riser placed from the duct palette.
// Main thread only.
#pragma once

#include "host/base/text.h"

class CKikiDlg;

namespace tarvo::equipment {

// What the list is made of besides the placement palette: the duct palette's choices.
struct DuctRiserOwnerValues {
    int connectionSelection = -1;  // the connection list (404): 0 "二又", others "直付"
    double width = 0, height = 0, diameter = 0;
    int typeNumber = 0;  // the route's type from its type file
    double symbolFactor = 1.0;  // the duct palette's single-line symbol factor
};

// The duct palette as it stands now; the defaults without one.
DuctRiserOwnerValues ReadDuctRiserOwner(const CKikiDlg& palette);

// The fifteen items, "角立ﾀﾞｸﾄ" or "丸立ﾀﾞｸﾄ" first by the route's shape, then the single- and
// double-line scales of the palette's line mode.
host::StringList DuctRiserParameters(const CKikiDlg& palette, const DuctRiserOwnerValues& owner);

}  // namespace tarvo::equipment
