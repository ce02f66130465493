// The add-in interface's size change of a route of any kind.
#include "tarvo/addin/route_size_exports.h"

#include "tarvo/common/route_sign_switches.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/rework/rect_size_change.h"
#include "tarvo/duct/rework/round_size_change.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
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

// The route types an add-in names; 4 is a pipe as 0, and any type not listed a rectangular duct.
constexpr int kPipeRoute = 0;
constexpr int kRoundDuctRoute = 1;
constexpr int kFlexibleDuctRoute = 3;
constexpr int kOtherPipeRoute = 4;

// The caller's lists, copied: the engines change their own lists, the caller sees only the route
// members and the further parts again.
struct SizeChangeLists {
    host::ObjectIdList parts;
    std::vector<host::Point3d> points;
    host::ObjectIdList members;
    host::ObjectIdList further;
};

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

// The rectangular change with the duct engine's size-change switch on for its time. With
// [ｵﾌﾟｼｮﾝ] QM_PICKUP every straight piece among the route members changes by itself, else the
// first part changes with the members around it.
void ChangeRectangularDuctSize(double width, double height, SizeChangeLists& lists)
{
    const tarvo::annotation::ScopedValue<int> sizeChange(
        tarvo::duct::DuctEngine().sizeChangeRework, 1);
    if (!tarvo::duct::DuctOptions().quantityPickUp) {
        (void)DuctCore_ChangeRectSize(width, height, lists.parts, lists.points, lists.members,
                                      lists.further, 0);
        return;
    }
    const host::ObjectIdList members = lists.members;
    for (const host::ObjectId part : members) {
        if (tarvo::PartNameOf(part).starts_with(L"RT"))
            (void)DuctCore_ChangeRectSize(width, height, {part}, {}, lists.members, lists.further,
                                          1);
    }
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
        ChangeRectangularDuctSize(*first, *height, lists);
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
        SizeChangeLists lists{*parts, points != nullptr ? *points : std::vector<host::Point3d>{},
                              members != nullptr ? *members : host::ObjectIdList{},
                              further != nullptr ? *further : host::ObjectIdList{}};
        ChangeRouteSize(routeType, size, second, lists, flag);
        if (members != nullptr)
            *members = lists.members;
        if (further != nullptr)
            *further = lists.further;
        return 0;
    });
}
