// The records of a flexible-duct part placed by the palette.
#include "tarvo/flexduct/palette/kduct_piece_records.h"

#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/core/flex_part_classes.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <vector>

namespace tarvo::flexduct {
namespace {

constexpr int kFlexLongLinkKind = 2;
constexpr wchar_t kFlexScaleItem[] = L"単線倍率:";

}  // namespace

std::wstring FlexLinkText(const CKDuctView& palette, int routeKind, bool rectangular, bool second,
                          bool doubleLine, const std::wstring& continuationLink,
                          const std::wstring& currentLinetype, const std::wstring& currentWeight)
{
    if ((rectangular || second) && !continuationLink.empty())
        return continuationLink;
    const std::wstring kind = palette.m_category.SelectedText();
    const std::wstring name = palette.UseFolder();
    const int flag = doubleLine ? 1 : 0;
    if (routeKind != kFlexLongLinkKind)
        return host::Format(L"2|%s|%s|%s|%d|", kind, name, palette.m_strUseCode, flag);
    const int mark = rectangular || second || kind == L"角ダクト" ? 1 : 0;
    const std::wstring& singleType = doubleLine ? palette.m_strSingleLinetype : currentLinetype;
    const std::wstring& singleWeight = doubleLine ? palette.m_strSingleLineweight : currentWeight;
    const std::wstring& doubleType = doubleLine ? currentLinetype : palette.m_strDoubleLinetype;
    const std::wstring& doubleWeight = doubleLine ? currentWeight : palette.m_strDoubleLineweight;
    return host::Format(L"2|%s|%s|%s||%d|%s|%s|%s|%s|%d|", kind, name, palette.m_strUseCode, mark,
                        singleType, singleWeight, doubleType, doubleWeight, flag);
}

int WriteFlexLink(host::ObjectId part, const CKDuctView& palette, int routeKind, bool rectangular,
                  bool second, bool doubleLine)
{
    const std::wstring text = FlexLinkText(
        palette, routeKind, rectangular, second, doubleLine,
        tarvo::duct::flex::KDuctEngine().rememberedLink, KxComn_GetCurCeltype(),
        KxComn_GetCurLineWeight());
    return hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {text}, true) ==
                   hostutil::XDataWrite::Written
               ? 0
               : -1;
}

int SetFlexSingleLineScale(double scale, host::ObjectId part)
{
    host::StringList items;
    if (hostutil::ReadXDataStrings(part, L"KX_DUCTPARA", items) != hostutil::XDataRead::Found)
        return -1;
    std::wstring value = host::Format(L"%f", scale == 0.0 ? 1.0 : scale);
    while (!value.empty() && value.back() == L'0')
        value.pop_back();
    if (!value.empty() && value.back() == L'.')
        value.pop_back();
    for (std::wstring& item : items) {
        if (item.rfind(kFlexScaleItem, 0) != 0)
            continue;
        item = kFlexScaleItem + value;
        return hostutil::WriteXDataStrings(part, L"KX_DUCTPARA", items, true) ==
                       hostutil::XDataWrite::Written
                   ? 0
                   : -1;
    }
    return -1;
}

namespace {

constexpr int kWalkStraightKind = 1;

bool WalkHolds(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The route kind of the part's KX_LINK; 5 and more count as 1, none as 0.
int WalkRouteKind(host::ObjectId part)
{
    host::StringList link;
    (void)hostutil::ReadXDataStrings(part, L"KX_LINK", link);
    if (link.empty())
        return 0;
    const int kind = host::WtoI(link.front().substr(0, link.front().find(L'|')).c_str());
    return kind >= 5 ? 1 : kind;
}

void WalkConnected(host::ObjectId part, const host::ObjectIdList& candidates,
                   host::ObjectIdList& path, host::ObjectIdList& result)
{
    const int routeKind = WalkRouteKind(part);
    if (routeKind == 0 || WalkHolds(result, part) || WalkHolds(path, part))
        return;
    path.push_back(part);
    host::ObjectIdList met;
    host::ObjectId reference = part;
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(reference, points, KXCONECT_LAYER.c_str(), nullptr);
    for (const host::Point3d& point : points) {
        host::ObjectIdList here;
        (void)RootComn_GetConnectBlock7(candidates, part, point, here, nullptr, 0, routeKind);
        for (const host::ObjectId id : here)
            if (!id.IsNull() && id != part && !WalkHolds(met, id))
                met.push_back(id);
    }
    if (routeKind == 2) {
        host::ObjectIdList sitting;
        int count = 0;
        int extended = 0;
        (void)RootComn_GetConnectBlock4EX(1, candidates, part, sitting, &count, &extended);
        for (const host::ObjectId id : sitting)
            if (!id.IsNull() && id != part && !WalkHolds(met, id))
                met.push_back(id);
    }
    const bool straight = KDuctCore_GetPartKind(part) == kWalkStraightKind;
    for (const host::ObjectId id : met) {
        if (straight && KDuctCore_GetPartKind(id) == kWalkStraightKind)
            continue;
        WalkConnected(id, candidates, path, result);
    }
    path.pop_back();
    result.push_back(part);
}

}  // namespace

void CollectFlexConnectedParts(host::ObjectId start, host::ObjectIdList& candidates)
{
    host::ObjectIdList path;
    host::ObjectIdList result;
    WalkConnected(start, candidates, path, result);
    candidates = std::move(result);
}

}  // namespace tarvo::flexduct
