// The route core's commit-side services.
#include "tarvo/flexduct/flex_route_forms.h"

int KDuctCore_DragPart(const host::ObjectIdList& /*parts*/, CKDuctView& /*palette*/,
                       const std::wstring& /*planeText*/)
{
    return 0;
}

int KDuctCore_CollectPlanParts(host::ObjectId /*routeGroup*/, const host::ObjectIdList& /*routeParts*/,
                               host::ObjectIdList& /*parts*/, std::vector<host::Point3d>& /*points*/)
{
    return 0;
}

void KDuctCore_HideAtRiserSymbols(int /*riserPreviewFlag*/, int /*count*/,
                                  const host::ObjectIdList& /*routeParts*/)
{
}

host::ObjectId KDuctCore_MergeThroughSymbol(KDuctLineMaker /*maker*/, host::ObjectId /*pieceA*/,
                                            host::ObjectId /*pieceB*/, host::ObjectId& /*replaced*/,
                                            const host::Point3d& /*start*/,
                                            const host::Point3d& /*end*/, int /*flag*/, int /*kind*/)
{
    return {};
}

void KDuctCore_Resume3D() {}

double KDuctCore_GetEquipmentConnectHeight(host::ObjectId /*part*/)
{
    return 0.0;
}

int KDuctCore_SetPartAttr(host::ObjectId /*part*/, const std::wstring& /*attrId*/,
                          const std::wstring& /*value*/)
{
    return -1;
}
