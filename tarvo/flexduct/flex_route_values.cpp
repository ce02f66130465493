// Readers and writers of flexible-duct parts shared by the flexible-duct drag, makers and commit.
#include "tarvo/flexduct/flex_route_values.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// The part name of a placed part: its block's recorded name (placed blocks are anonymous), else
// the block name; nullopt for anything that is no block reference.
std::optional<std::wstring> FlexBlockName(host::ObjectId id)
{
    if (!hostutil::BlockNameOf(id))
        return std::nullopt;
    return tarvo::duct::PartNameOf(id);
}

std::wstring FlexShapeOf(host::ObjectId id)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(id, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(id, L"S041");
    return shape;
}

}  // namespace

int KDuctCore_GetParaValue(const host::StringList& list, const std::wstring& key,
                           std::wstring& value)
{
    const auto index = tarvo::duct::FindParaItem(list, key, tarvo::duct::KeyCase::Ignored);
    if (!index)
        return -1;
    value = list[*index].substr(key.size());
    return 0;
}

double KDuctCore_MidValue(double a, double b)
{
    return DuctCore_MidValue(a, b);
}

int KDuctCore_GetDoubleLineAngle(host::ObjectId id, double& angleDeg)
{
    return DuctCore_GetDoubleLineAngle(id, angleDeg);
}

namespace {

std::vector<host::Point3d> FlexPointsOnLayer(host::ObjectId id, const wchar_t* layer)
{
    std::vector<host::Point3d> points;
    host::ObjectId part = id;
    if (KxComn_GetConnectPoint(part, points, layer, nullptr) != 0)
        points.clear();
    return points;
}

}  // namespace

std::vector<host::Point3d> KDuctCore_ConnectPointsOf(host::ObjectId id)
{
    return FlexPointsOnLayer(id, KXCONECT_LAYER.c_str());
}

std::vector<host::Point3d> KDuctCore_LengthPointsOf(host::ObjectId id)
{
    return FlexPointsOnLayer(id, KXLENGTH_LAYER.c_str());
}

host::Point3d KDuctCore_NearestConnectPoint(host::ObjectId id, const host::Point3d& pick)
{
    host::ObjectId part = id;
    host::Point3d at = pick;
    host::Point3d result = pick;
    (void)KxComn_GetNearConnectPoint(part, at, result, nullptr);
    return result;
}

double KDuctCore_AttrNumber(host::ObjectId id, const wchar_t* item)
{
    std::wstring text;
    DuctCore_GetAttrValue(id, item, text);
    return host::WtoF(text.c_str());
}

int KDuctCore_SplitTemplateText(const std::wstring& text, std::wstring& first, std::wstring& rest)
{
    if (text.empty())
        return 0;
    for (std::size_t blank = text.find(L' '); blank != std::wstring::npos;
         blank = text.find(L' ', blank + 1)) {
        const std::wstring left = text.substr(0, blank);
        if (left.size() >= 4 && host::EqualCaseless(left.substr(left.size() - 4), L".csv")) {
            first = left;
            rest = text.substr(blank + 1);
            return 2;
        }
    }
    first = text;
    rest.clear();
    return 1;
}

std::wstring KDuctCore_GetCenterHeightText(const CKDuctView& palette)
{
    const double height = host::WtoF(palette.m_strFL);
    return host::Format(L"%d", static_cast<int>(std::round(height)));
}

void KDuctCore_TakeOverPiece(host::ObjectId piece, CKDuctView& palette)
{
    if (!FlexBlockName(piece))
        return;
    CAttributeData attributes;
    const std::wstring width = attributes.GetValueAttID(piece, L"S121");
    const std::wstring height = attributes.GetValueAttID(piece, L"S122");
    const std::wstring diameter = attributes.GetValueAttID(piece, L"S120");
    const std::wstring level = attributes.GetValueAttID(piece, L"S401");
    auto& engine = tarvo::duct::flex::KDuctEngine();
    engine.rectangularRoute = FlexShapeOf(piece) == L"KAKU" ? 1 : 0;
    engine.current = {host::WtoI(width), host::WtoI(height), host::WtoI(diameter)};
    engine.currentLevel = host::WtoF(level);
    palette.m_strSizeW = width;
    palette.m_strSizeH = height;
    palette.m_strSizeD = diameter;
    palette.m_strFL = level;
    KxceComn_SetCurrentFromRoute(piece);
}
