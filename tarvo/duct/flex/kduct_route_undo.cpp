// The undo of the last flexible-duct segment.
#include "tarvo/duct/flex/kduct_route_undo.h"

void KDuctCore_UndoLastSegment(dragdata* /*drag*/, CKDuctView* /*palette*/) {}

void KDuctCore_UndoSegmentStep(dragdata* /*drag*/, CKDuctView* /*palette*/,
                               host::ObjectIdList& /*linkedIds*/, host::Document* /*linked*/)
{
}
