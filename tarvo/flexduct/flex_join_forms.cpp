// The route core's join-side services.
#include "tarvo/flexduct/flex_route_forms.h"

void KDuctCore_LinkToLastPart(host::ObjectId /*lastPart*/, host::ObjectId /*target*/) {}

int KDuctCore_PlaceRiserMode2(dragdata* /*drag*/, CKDuctView& /*palette*/,
                              host::ObjectIdList& /*routeParts*/, host::ObjectId /*lastPart*/,
                              host::ObjectId /*equipment*/, const host::Point3d& /*start*/,
                              const host::Point3d& /*end*/)
{
    return 0;
}

void KDuctCore_ErasePartnerInPlan(host::ObjectId /*partner*/) {}

int KDuctCore_LinkPartner(host::ObjectId /*piece*/, host::ObjectId /*partner*/,
                          const std::wstring& /*texts*/)
{
    return -1;
}

int KDuctCore_ComputeRouteJoint(dragdata* /*drag*/, const host::ObjectIdList& /*routeParts*/,
                                CKDuctView& /*palette*/, int /*flag*/, int& jointKind,
                                const host::Point3d& /*point*/, host::Point3d (&/*points*/)[4])
{
    jointKind = 0;
    return -1;
}
