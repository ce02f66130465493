// The join of a flexible-duct route to its located target.
#include "tarvo/duct/flex/kduct_route_join.h"

void KDuctCore_JoinLocatedTarget(dragdata* /*drag*/, host::ObjectIdList& /*routeParts*/,
                                 CKDuctView& /*palette*/, const host::Point3d& /*accepted*/,
                                 const host::Point3d& /*bandStart*/,
                                 const host::Point3d& /*bandEnd*/)
{
}
