// The route core's undo-side services.
#include "tarvo/flexduct/flex_route_forms.h"

void KDuctCore_ProjectUndoPoint(int /*n*/, const CKDuctView& /*palette*/, host::Point3d& /*point*/) {}
