// The add-in interface's size change of a route of any kind.
#include "tarvo/addin/route_size_exports.h"

#include "tarvo/addin/duct_size_rework.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/rework/round_size_change.h"
#include "tarvo/flexduct/rework/flex_size_change.h"
#include "tarvo/pipe/edit/pipe_size_change.h"

#include "kxcomn/data/attribute_data.h"
#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <algorithm>
#include <optional>

namespace {

using tarvo::addin::SizeChangeLists;

// The route types an add-in names; 4 is a pipe as 0, and any type not listed a rectangular duct.
constexpr int kPipeRoute = 0;
constexpr int kRoundDuctRoute = 1;
constexpr int kFlexibleDuctRoute = 3;
constexpr int kOtherPipeRoute = 4;

// A duct size as the number the engines take; none for a missing, unreadable or non-positive
// text, which would draw a duct without a cross-section.
std::optional<double> DuctSize(const wchar_t* text)
{
    if (text == nullptr)
        return std::nullopt;
    const double size = host::WtoF(text);
    return size > 0 ? std::optional<double>(size) : std::nullopt;
}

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

void ChangePipeRouteSize(const wchar_t* size, SizeChangeLists& lists, int flag)
{
    std::wstring text = size;
    if (!lists.parts.empty() && KxceComn_IsReibaiSize() &&
        std::any_of(lists.parts.begin(), lists.parts.end(), NamesRefrigerantPipe))
        text = tarvo::pipe::PartAttribute(lists.parts.front(), L"S120") + L"," + text;
    PipeComn_PipeSizeChange(text, lists.parts, lists.points, lists.members, lists.further, flag);
}

void ChangeRouteSize(int routeType, const wchar_t* size, const wchar_t* second,
                     SizeChangeLists& lists, int flag)
{
    if (routeType == kPipeRoute || routeType == kOtherPipeRoute) {
        ChangePipeRouteSize(size, lists, flag);
        return;
    }
    const std::optional<double> first = DuctSize(size);
    if (!first)
        return;
    if (routeType == kRoundDuctRoute) {
        (void)DuctCore_ChangeRoundSize(0, *first, lists.parts, lists.points, lists.members,
                                       lists.further, flag);
    } else if (routeType == kFlexibleDuctRoute) {
        (void)KDuctCore_ChangeSize(0, *first, lists.parts, lists.points, lists.members,
                                   lists.further, flag);
    } else if (const std::optional<double> height = DuctSize(second)) {
        tarvo::addin::ChangeRectangularDuctSize(*first, *height, lists);
    }
}

}  // namespace

void KXAddinSizeChange(int routeType, const wchar_t* size, const wchar_t* second,
                       host::ObjectIdList* parts, std::vector<host::Point3d>* points,
                       host::ObjectIdList* members, host::ObjectIdList* further, int flag) noexcept
{
    if (size == nullptr || parts == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        SizeChangeLists lists = tarvo::addin::CopiedLists(parts, points, members, further);
        ChangeRouteSize(routeType, size, second, lists, flag);
        tarvo::addin::HandBack(lists, members, further);
        return 0;
    });
}
