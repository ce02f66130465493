// The duct riser's parameter list: shape, fixed programs, arm angle and length, type, angles,
// scales and the duct palette's sizes.
#include "tarvo/equipment/palette/kiki_duct_riser_params.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/equipment/kiki_dialog.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace tarvo::equipment {
namespace {

constexpr int kConnectionList = 404;
constexpr wchar_t kRectangularDuct[] = L"角ダクト";

// "%f" with the trailing zeros removed down to one decimal: 1.000000 gives "1.0".
std::wstring ScaleText(double value)
{
    std::wstring text = host::Format(L"%f", value);
    while (text.size() > 1 && text.back() == L'0' && text[text.size() - 2] != L'.')
        text.pop_back();
    return text;
}

}  // namespace

DuctRiserOwnerValues ReadDuctRiserOwner(const CKikiDlg& palette)
{
    DuctRiserOwnerValues values;
    values.typeNumber = DuctCore_ReadTypeFile(palette.m_category1, palette.m_category2,
                                              palette.m_subCategory1, palette.m_subCategory2);
    const double factor = duct::DuctEngine().route.DisplayFactor;
    values.symbolFactor = factor > 0.01 ? factor : 1.0;
    const CDuctView* duct = duct::DuctPalette();
    const host::WindowHandle window = PaletteWindow(PaletteKind::Duct);
    if (duct == nullptr || window.IsNull())
        return values;
    values.connectionSelection = duct::controls::Selection(window.Child(kConnectionList));
    values.width = host::WtoF(duct->m_strSizeW);
    values.height = host::WtoF(duct->m_strSizeH);
    values.diameter = host::WtoF(duct->m_strSizeD);
    return values;
}

host::StringList DuctRiserParameters(const CKikiDlg& palette, const DuctRiserOwnerValues& owner)
{
    const double angle = palette.m_pickedAngle + palette.m_angle + palette.m_turnAngle;
    host::StringList list{
        palette.m_category1 == kRectangularDuct ? L"角立ﾀﾞｸﾄ" : L"丸立ﾀﾞｸﾄ",
        L"単独配置:1",
        L"単線PG:StandDuct",
        host::Format(L"単線角度:%f", 0.0),
        host::Format(L"単線倍率:%f", palette.m_scale),
        owner.connectionSelection == 0 ? L"直付二又:二又" : L"直付二又:直付",
        host::Format(L"ARM1:%f", KXComn_AngleAptitude(angle + 180.0)),
        // No part of the system sets a riser arm length.
        host::Format(L"ARML:%f", 0.0),
        L"複線PG:立ﾀﾞｸﾄ",
        host::Format(L"材質:%d", owner.typeNumber),
        host::Format(L"複線角度:%f", angle),
        host::Format(L"複線倍率:%f", palette.m_scale),
        host::Format(L"W1:%f", owner.width),
        host::Format(L"H1:%f", owner.height),
        host::Format(L"D1:%f", owner.diameter),
    };
    // The scales of the line mode: a double-line riser keeps the palette's symbol factor for its
    // single-line form, a single-line one its own scale.
    if (palette.m_doubleLine != 0) {
        (void)DuctCore_SetParaValue(list, L"単線倍率:", ScaleText(owner.symbolFactor));
        (void)DuctCore_SetParaValue(list, L"複線倍率:", ScaleText(palette.m_scale));
    } else {
        (void)DuctCore_SetParaValue(list, L"単線倍率:", ScaleText(palette.m_scale));
        (void)DuctCore_SetParaValue(list, L"複線倍率:", L"1.0");
    }
    return list;
}

}  // namespace tarvo::equipment
