// The body of KX_SUPPORT once the mode texts are set: whether supports are offered at all, the
// support models, the support dialog, then one route after another with a support placed on each
// (at once on a riser, by a drag along any other route) until the user ends the pick.
#pragma once

#include "host/db/ids.h"

class cKXRVM_DuctSupportDlg;

namespace kxsupport {

// PIPE_SUPPORT exactly "ON", or the customer name, trimmed, exactly "RVM".
bool SupportCommandEnabled();

// The whole loop; false when supports are not offered (nothing is shown then).
bool RunSupportCommand();

// Asks for a route until one suits the current model: 1 with it, -1 when the user ends the pick
// (Enter, Esc, a pick into empty space).
int PickRoute(cKXRVM_DuctSupportDlg& dialog, host::ObjectId& route);

// Whether the route's orientation suits the current model; prints why not, except for a model
// without a direction or a route that is neither a plain piece nor a riser.
bool CheckRoute(const cKXRVM_DuctSupportDlg& dialog, host::ObjectId route);

// A vertical-duct support is drawn at once; any other is placed by the drag.
void PlaceOnRoute(cKXRVM_DuctSupportDlg& dialog, host::ObjectId route);

// The placement drag along the route with the dialog receiving its notifications; false when it
// does not start (no definition, no preview). The preview block is removed after the drag.
bool RunPlacementDrag(cKXRVM_DuctSupportDlg& dialog, host::ObjectId route);

}  // namespace kxsupport
