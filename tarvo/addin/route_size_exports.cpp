// The add-in interface's size change of a route of any kind.
#include "tarvo/addin/route_size_exports.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/edit/pipe_size_change.h"

#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "kxcomn/data/attribute_data.h"
#include "hostutil/xdata_core.h"

#include "host/base/result.h"
#include "host/base/text.h"

#include <algorithm>

namespace {

// The duct and flexible-duct size changes change nothing until "Add-in interface of the main
// plug-in and automatic routing" hands them to their engines.
const tarvo::StandInDeclaration kDuctSizeChangeStandIn{
    tarvo::StandInKind::Refusal, "KXAddinSizeChange of duct and flexible-duct routes",
    tarvo::owner::kAddInInterface};

// Whether the part's link record names a refrigerant pipe (its use or its kind).
bool NamesRefrigerantPipe(host::ObjectId part)
{
    const auto link = hostutil::XDataStrings(part, kxcomn::kLinkApp);
    if (!link || link->empty())
        return false;
    const host::StringList fields = host::Split(link->front(), L"|");
    return (fields.size() > 1 && fields[1] == L"冷媒・ドレン") ||
           (fields.size() > 2 && fields[2] == L"冷媒管");
}

void ChangePipeRouteSize(const wchar_t* size, const host::ObjectIdList& parts,
                         std::vector<host::Point3d> points, host::ObjectIdList& members,
                         host::ObjectIdList& further, int flag)
{
    std::wstring text = size;
    if (!parts.empty() && KxceComn_IsReibaiSize() &&
        std::any_of(parts.begin(), parts.end(), NamesRefrigerantPipe))
        text = tarvo::pipe::PartAttribute(parts.front(), L"S120") + L"," + text;
    PipeComn_PipeSizeChange(text, parts, std::move(points), members, further, flag);
}

}  // namespace

void KXAddinSizeChange(int routeType, const wchar_t* size, const wchar_t* second,
                       host::ObjectIdList* parts, std::vector<host::Point3d>* points,
                       host::ObjectIdList* members, host::ObjectIdList* further, int flag) noexcept
{
    (void)second;
    if (size == nullptr || parts == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        if (routeType != 0 && routeType != 4)
            return 0;  // the duct and flexible-duct stand-in (its owner above)
        host::ObjectIdList memberSet = members != nullptr ? *members : host::ObjectIdList{};
        host::ObjectIdList furtherSet = further != nullptr ? *further : host::ObjectIdList{};
        ChangePipeRouteSize(size, *parts,
                            points != nullptr ? *points : std::vector<host::Point3d>{},
                            memberSet, furtherSet, flag);
        if (members != nullptr)
            *members = memberSet;
        if (further != nullptr)
            *further = furtherSet;
        return 0;
    });
}
