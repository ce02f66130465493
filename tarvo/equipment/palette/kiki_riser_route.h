// The route a riser belongs to: the five settings of the duct or flexible-duct palette the riser
// was opened from (their kind, use, type and material selections), copied into the placement
// palette so that the riser's symbol and records follow that route.
#pragma once

#include "host/ui/fwd.h"

class CKikiDlg;

namespace tarvo::equipment {

// The owner palette's controls that hold the route settings and the height.
struct RiserRouteControls {
    int category1 = 0, category2 = 0, category3 = 0, subCategory1 = 0, subCategory2 = 0;
    int height = 0;
    int diameter = 0;
};

// The duct palette's and the flexible-duct palette's controls.
const RiserRouteControls& DuctRiserControls();
const RiserRouteControls& FlexRiserControls();

// Copies the owner's five route settings into m_category1 to m_category3, m_subCategory1 and
// m_subCategory2; without an owner window the palette's settings stay as they are.
void TakeRiserRouteSettings(CKikiDlg& palette, host::WindowHandle owner,
                            const RiserRouteControls& controls);

}  // namespace tarvo::equipment
