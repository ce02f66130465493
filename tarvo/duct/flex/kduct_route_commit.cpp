// The flexible-duct route commit.
#include "tarvo/duct/flex/kduct_route_commit.h"

int KDuctCore_CommitRoute(dragdata* /*drag*/, host::ObjectIdList& /*routeParts*/,
                          CKDuctView* /*palette*/, int /*mode*/, host::Point3d* /*endPoint*/,
                          int /*flag*/)
{
    return 0;
}
