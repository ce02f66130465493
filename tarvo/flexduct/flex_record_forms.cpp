// The route core's record-side services.
#include "tarvo/flexduct/flex_route_forms.h"

int KDuctCore_GetReveValue(host::ObjectId /*part*/, int /*listKind*/)
{
    return 0;
}

bool KDuctCore_IsRiserTee(host::ObjectId /*part*/)
{
    return false;
}

int KDuctCore_SetCurrentDiameterAttr(const CKDuctView& /*palette*/, host::StringList& /*record*/)
{
    return 0;
}

int KDuctCore_ReadRoutePartsTable(const std::wstring& /*division*/, const std::wstring& /*useName*/,
                                  const std::wstring& /*attrId*/, std::wstring& value)
{
    value.clear();
    return -1;
}

int KDuctCore_GetNextPieceTemplateValue(std::wstring& text, const dragdata* /*drag*/, int /*index*/,
                                        const std::wstring& /*attrId*/)
{
    text.clear();
    return -1;
}

int KDuctCore_MakeRiserConnection(host::ObjectId& out, host::ObjectId /*routeGroup*/,
                                  host::ObjectId /*startPart*/, host::ObjectId /*endPart*/)
{
    out = {};
    return -1;
}
