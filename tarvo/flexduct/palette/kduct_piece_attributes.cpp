#include "tarvo/flexduct/palette/kduct_piece_attributes.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/flexduct/core/flex_attr_setters.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_view.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace tarvo::flexduct {
namespace {

constexpr int kTopReference = 1;
constexpr int kCentreReference = 2;
// The rectangular riser tees fitted straight on and forked, whose top lies a step off the route.
constexpr int kStraightRiserTeeCode = 25;
constexpr int kForkedRiserTeeCode = 27;

// An item the record has takes the value; one it lacks stays missing.
void PieceAttrReplace(host::StringList& record, const wchar_t* id, const std::wstring& value)
{
    const CAttributeData attributes;
    (void)attributes.SetAtAtt(&record, id, value);
}

bool PieceAttrRectangular(const host::StringList& record)
{
    std::wstring shape = duct::AttrItemValue(record, L"S016");
    if (shape.empty())
        shape = duct::AttrItemValue(record, L"S041");
    return shape.find(L"KAKU") != std::wstring::npos;
}

int PieceAttrParaWhole(const host::StringList& list, const wchar_t* key)
{
    std::wstring value;
    (void)KDuctCore_GetParaValue(list, key, value);
    return host::WtoI(value.c_str());
}

}  // namespace

int FlexStartHeight(int centre, int depth, int reference, int symbolCode, int w2, bool fitting,
                    bool rectangular)
{
    if (!fitting || !rectangular ||
        (symbolCode != kStraightRiserTeeCode && symbolCode != kForkedRiserTeeCode))
        return centre;
    if (reference == kTopReference)
        return centre + depth - w2;
    if (reference == kCentreReference)
        return centre - (w2 - depth) / 2;
    return centre;
}

std::optional<int> WriteFlexAttributes(host::ObjectId part, const std::wstring& attributeFile,
                                       const CKDuctView& palette, double detailMultiplier)
{
    if (attributeFile.empty())
        return std::nullopt;
    host::StringList record = duct::FirstAttrTableRecord(attributeFile, 1.0);
    if (record.empty())
        return std::nullopt;
    const host::StringList& list = duct::flex::CurrentParaList();
    const int start =
        FlexStartHeight(host::WtoI(KDuctCore_GetCenterHeightText(palette).c_str()),
                        host::WtoI(palette.m_strSizeH.c_str()), CKDuctView_GetKindNumber(palette),
                        GetPartSymbolCode(part), PieceAttrParaWhole(list, L"W2:"),
                        KDuctCore_GetFittingFlag() != 0, PieceAttrRectangular(record));
    PieceAttrReplace(record, L"S401", host::Format(L"%d", start));
    const std::wstring kind = palette.m_category.SelectedText();
    if (kind == L"角ダクト") {
        PieceAttrReplace(record, L"S121", palette.m_strSizeW);
        PieceAttrReplace(record, L"S122", palette.m_strSizeH);
    } else if (kind == L"丸ダクト") {
        PieceAttrReplace(record, L"S120", palette.m_strSizeD);
    }
    // The part is drawn in the drawing's current line style: a table without the items gets them.
    duct::SetOrAppendAttr(record, L"S014", KxComn_GetCurLineWeight(), L"%s|%s|1|0|99|0|");
    duct::SetOrAppendAttr(record, L"S013", KxComn_GetCurCeltype(), L"%s|%s|1|0|99|0|");
    std::wstring value;
    (void)DuctCore_ReadRoutePartsTable(kind, palette.UseFolder(), L"S501", value);
    PieceAttrReplace(record, L"S501", value);
    PieceAttrReplace(record, L"S303", palette.m_strUseCode);
    std::wstring size;
    (void)KDuctCore_GetFittingSizeText(list, size);
    PieceAttrReplace(record, L"SSP1", size);
    KDuctCore_SetAttrSTYP(palette.m_type.SelectedText(), record);
    std::wstring material = palette.m_material.SelectedText();
    KDuctCore_SetAttrSZAI(material, record);
    KDuctCore_SetAttrS458(material, record);
    KDuctCore_SetAttrP01(host::Format(L"%.*g", 4, detailMultiplier), record);
    KDuctCore_SetAttrP0K(L"1", record);
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record, true);
    return start;
}

}  // namespace tarvo::flexduct
