// Readers and writers of flexible-duct parts shared by the flexible-duct drag, makers and commit.
#include "tarvo/flexduct/flex_route_values.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/app/shared/display_routines.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/flex/kduct_state.h"
#include "tarvo/duct/flex/kduct_view.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr int kFlexRoutePieceKind = 1;

// The part name of a placed part: its block's recorded name (placed blocks are anonymous), else
// the block name; nullopt for anything that is no block reference.
std::optional<std::wstring> FlexBlockName(host::ObjectId id)
{
    if (!hostutil::BlockNameOf(id))
        return std::nullopt;
    return tarvo::duct::PartNameOf(id);
}

// The kind of an "RB" symbol by its third letter.
int FlexSymbolKind(wchar_t letter)
{
    switch (letter) {
        case L'4':
            return 10;
        case L'C':
            return 4;
        case L'E':
            return 9;
        case L'H':
            return 10;
        case L'L':
            return 2;
        case L'R':
            return 8;
        case L'S':
            return 5;
        case L'T':
            return 3;
        case L'9':
            return 11;
        default:
            return 12;
    }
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

void KDuctCore_GetPartParaValue(host::ObjectId id, const std::wstring& key, std::wstring& value)
{
    value.clear();
    (void)DuctCore_GetPartParaValue(id, key, value);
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

int KDuctCore_GetPartKind(host::ObjectId id)
{
    const std::optional<std::wstring> name = FlexBlockName(id);
    if (!name)
        return -1;
    if (name->starts_with(L"KK"))
        return 0;
    if (name->starts_with(L"RT"))
        return kFlexRoutePieceKind;
    if (name->starts_with(L"RB") && name->size() > 2)
        return FlexSymbolKind((*name)[2]);
    return -1;
}

int KDuctCore_GetPartKindDetail(host::ObjectId id)
{
    const int kind = KDuctCore_GetPartKind(id);
    if (kind != 5)
        return kind;
    const std::wstring name = FlexBlockName(id).value_or(L"");
    const wchar_t fourth = name.size() > 3 ? name[3] : L'\0';
    if (fourth == L'-' || (fourth >= L'0' && fourth <= L'9'))
        return 5;
    if (fourth == L'L')
        return 51;
    if (fourth == L'T')
        return 52;
    return 53;
}

int KDuctCore_IsNotRectangular(host::ObjectId id)
{
    return FlexShapeOf(id) == L"KAKU" ? 0 : 1;
}

int KDuctCore_IsRectangularRoutePiece(host::ObjectId id)
{
    if (KDuctCore_GetPartKind(id) != kFlexRoutePieceKind)
        return 0;
    CAttributeData attributes;
    return attributes.GetValueAttID(id, L"S016") == L"KAKU" ? 1 : 0;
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

void KDuctCore_SetAttrP0K(const std::wstring& value, host::StringList& record)
{
    tarvo::duct::SetOrAppendAttr(record, L"$P0K", value, L"$P0K|%s|1|0|99|0|");
}

void KDuctCore_SetAttrSTYP(const std::wstring& value, host::StringList& record)
{
    tarvo::duct::SetOrAppendAttr(record, L"STYP", value, L"STYP|%s|1|1|99|1|");
}

void KDuctCore_SetAttrSZAI(const std::wstring& value, host::StringList& record)
{
    tarvo::duct::SetOrAppendAttr(record, L"SZAI", value, L"SZAI|%s|1|1|99|1|");
}

void KDuctCore_SetAttrS402(const std::wstring& value, host::StringList& record)
{
    tarvo::duct::SetOrAppendAttr(record, L"S402", value, L"S402|%s|6|1|99|1|");
}

void KDuctCore_SetAttrS458(const std::wstring& text, host::StringList& record)
{
    std::wstring code;
    if (!DuctCore_LookupAttrParameter(L"S458", text, code))
        code = text;
    tarvo::duct::SetOrAppendAttr(record, L"S458", code, L"S458|%s|9|1|99|1|");
}

void KDuctCore_SetAttrP01(const std::wstring& text, host::StringList& record)
{
    tarvo::duct::SetOrAppendAttr(record, L"$P01", text, L"$P01|%s|6|0|99|0|");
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
