// The flexible-duct palette's level and size fields as the route engine reads and writes them.
#include "tarvo/flexduct/flex_palette_fields.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/parts/fitting_redraw.h"
#include "tarvo/duct/parts/fitting_para_parse.h"
#include "tarvo/flexduct/core/flex_engine_state.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"

#include <algorithm>

namespace {

// The one slot that the setter fills and KDuctCore_SetLevelCombo reads. It is returned by
// reference so that both work on the same variable, and it stays null until a handler is set.
KDuctPaletteCommandHandler& FieldsCommandHandler()
{
    static KDuctPaletteCommandHandler handler = nullptr;
    return handler;
}

// S041 is asked only when S016 gives an empty text, so S016 wins when a part carries both.
std::wstring FieldsShapeOf(host::ObjectId id)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(id, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(id, L"S041");
    return shape;
}

// The fraction is cut toward zero, not rounded: "2500.7" gives 2500.
int FieldsWholeAttr(host::ObjectId id, const wchar_t* item)
{
    CAttributeData attributes;
    return static_cast<int>(host::WtoF(attributes.GetValueAttID(id, item).c_str()));
}

}  // namespace

// A later handler replaces the earlier one, and null switches the notification off.
void KDuctCore_SetPaletteCommandHandler(KDuctPaletteCommandHandler handler)
{
    FieldsCommandHandler() = handler;
}

// The first match in list order wins. An empty text matches any entry, so it selects the first
// one, or is appended when the list is empty.
void KDuctCore_SetHeightCombo(const std::wstring& text, CKDuctView& palette)
{
    host::StringList& items = palette.m_flList.items;
    const auto found = std::find_if(items.begin(), items.end(), [&](const std::wstring& item) {
        return item.size() >= text.size() && host::EqualCaseless(item.substr(0, text.size()), text);
    });
    if (found != items.end()) {
        palette.m_flList.selection = static_cast<int>(found - items.begin());
    } else {
        items.push_back(text);
        palette.m_flList.selection = static_cast<int>(items.size()) - 1;
    }
    // The field takes the text as given, not the longer entry that may have matched it.
    palette.m_strFL = text;
}

void KDuctCore_SetLevelCombo(double level, CKDuctView& palette)
{
    const int whole = static_cast<int>(level);
    // Set ahead of the early return, so the engine follows the level even when the palette already
    // shows it.
    tarvo::duct::flex::KDuctEngine().currentLevel = whole;
    // The text is compared as a decimal number: with level 2750.9, "2750" stops here, while
    // "2750.5" is replaced by 2750. Stopping also keeps the handler from being called for an
    // unchanged level.
    if (host::WtoF(palette.m_strFL.c_str()) == whole)
        return;
    KDuctCore_SetCenterHeight(palette, whole);  // the FL text, selected (appended when missing)
    // Called last, so that the handler finds the new level already in the palette and the engine.
    if (KDuctPaletteCommandHandler handler = FieldsCommandHandler())
        handler(palette, kKDuctSelectionChange, kKDuctFLList);
}

std::wstring KDuctCore_GetComboSel(const KDuctChoiceBox& box)
{
    return box.SelectedText();
}

// The height comes from the palette's depth value and the type number from its material number.
// The level is read separately, from the centre height text.
int KDuctCore_GetPaletteSizes(const CKDuctView& palette, int& flag, int& width, int& height,
                              int& diameter, int& level, int& typeNo, int& radius)
{
    const KDuctPaletteValues values = KDuctCore_ReadPaletteValues(palette);
    flag = 0;
    width = values.width;
    height = values.depth;
    diameter = values.diameter;
    level = host::WtoI(KDuctCore_GetCenterHeightText(palette).c_str());
    typeNo = values.materialNumber;
    radius = values.radius;
    return 0;
}

// Writes only the FL text; the list's selection and the engine's current level stay as they are.
// For "KAKU" with S401 "2500.7" and S122 "355", both are cut first and the halving is
// whole-number: 2500 + 177 = 2677.
void KDuctCore_UpdateLevelFromLastPiece(const host::ObjectIdList& routeParts,
                                        CKDuctView& palette)
{
    if (tarvo::duct::flex::KDuctDragSetupState().drag.shapeKind != 1 || routeParts.empty())
        return;
    const host::ObjectId last = routeParts.back();
    const std::wstring shape = FieldsShapeOf(last);
    const int base = FieldsWholeAttr(last, L"S401");
    int level = 0;
    if (shape == L"KAKU") {
        level = base + FieldsWholeAttr(last, L"S122") / 2;
    } else if (shape == L"MARU") {
        // Half of the palette's H, not of the part's size. With H "355" the half is 177, so a base
        // of 2500 gives 2677 for kind 1, 2500 for kind 2 and 2323 otherwise.
        const int half = static_cast<int>(host::WtoF(palette.m_strSizeH.c_str()) * 0.5);
        const int kind = CKDuctView_GetKindNumber(palette);
        level = kind == 1 ? base + half : kind == 2 ? base : base - half;
    } else {
        return;
    }
    palette.m_strFL = host::Format(L"%d", level);
}

int KDuctCore_SetCurrentLineStyle(host::ObjectId part, const CKDuctView& palette)
{
    const auto link = hostutil::XDataStrings(part, L"KX_LINK");
    if (!link || link->empty())
        return -1;
    const host::StringList fields = host::Split(link->front(), L"|");
    // Index 9 is the highest one read below. The test applies to the single-line choice too, so a
    // shorter record is refused even when it has fields 6 and 7.
    if (fields.size() < 10)
        return -1;
    const bool doubleLine = CKDuctView_IsToggleChecked(palette);
    const std::wstring& linetype = fields[doubleLine ? 8 : 6];
    const std::wstring& lineweight = fields[doubleLine ? 9 : 7];
    KxComn_SetCurLineWeight(lineweight.c_str(), 1);
    KxComn_SetCurCeltype(linetype.c_str(), 1);
    return 0;
}

void KDuctCore_TakeFittingSizes(host::ObjectId fitting, CKDuctView& palette,
                                const host::Point3d& point)
{
    const auto para = hostutil::XDataStrings(fitting, L"KX_DUCTPARA");
    host::ObjectId part = fitting;
    host::Point3d at = point;
    host::Point3d nearest = point;
    int number = 0;
    (void)KxComn_GetNearConnectPoint(part, at, nearest, &number);
    tarvo::duct::FittingParaFields fields;
    // -1 marks a value as absent, which lets a real 0 count as present in the tests below. The
    // marks must be set before parsing.
    fields.w.fill(-1);
    fields.h.fill(-1);
    fields.d.fill(-1);
    auto& engine = tarvo::duct::flex::KDuctEngine();
    // Without the record the engine keeps its previous fitting type and the sizes stay at -1.
    if (para && !para->empty()) {
        KDuctParts_ParseFittingPara(para->size(), *para, fields);
        engine.fittingType = KDuctCore_GetVsNo(fitting);
    }
    double w1 = fields.w[0];
    double h1 = fields.h[0];
    double w2 = fields.w[1];
    double h2 = fields.h[1];
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole) {
        // Both pairs are swapped before the sizes are handed on, so the entry number picks from
        // values already in the section's order.
        std::swap(w1, h1);
        std::swap(w2, h2);
    }
    KDuctCore_SetSizesFromEntry(palette.m_strSizeW, palette.m_strSizeH, number, w1, h1, w2, h2);
    if (fields.d[0] >= 0) {
        const int d1 = static_cast<int>(fields.d[0]);
        engine.shown.diameter = engine.current.diameter = engine.runA.diameter = d1;
        palette.m_strSizeD = host::Format(L"%d", d1);
    }
    // The second diameter reaches the engine only; the D text keeps showing the first.
    if (fields.d[1] >= 0)
        engine.runB.diameter = static_cast<int>(fields.d[1]);
}

// Unlike KDuctCore_TakeFittingSizes, this writes W and H straight into the palette texts and takes
// the arm from the caller instead of finding the nearest connection point.
void KDuctCore_TakeFittingSizesByCode(host::ObjectId fitting, CKDuctView& palette, int arm)
{
    const auto para = hostutil::XDataStrings(fitting, L"KX_DUCTPARA");
    tarvo::duct::FittingParaFields fields;
    fields.w.fill(-1);
    fields.h.fill(-1);
    fields.d.fill(-1);
    auto& engine = tarvo::duct::flex::KDuctEngine();
    if (para && !para->empty()) {
        KDuctParts_ParseFittingPara(para->size(), *para, fields);
        engine.fittingType = KDuctCore_GetVsNo(fitting);
    }
    if (fields.w[0] >= 0)
        palette.m_strSizeW = host::Format(L"%d", static_cast<int>(fields.w[0]));
    if (fields.h[0] >= 0)
        palette.m_strSizeH = host::Format(L"%d", static_cast<int>(fields.h[0]));
    std::wstring code;
    (void)KDuctCore_GetPartParaValue(fitting, L"複線PG:", code);
    double diameter = fields.d[0];
    double fourth = fields.d[1];
    // With diameters 200, 150 and 100, "LJD440" gives 200 and fourth 150 for arm 0, 150 and fourth
    // 200 for arm 1, and 100 and fourth 150 for arm 2. Any other code, or none, gives the arm 0
    // result.
    if (host::EqualCaseless(code, L"LJD440") && arm != 0) {
        diameter = arm == 1 ? fields.d[1] : fields.d[2];
        if (arm == 1)
            fourth = fields.d[0];
    }
    // The two diameters are tested separately, so an absent one leaves its own targets unchanged
    // while the other is still taken.
    if (diameter >= 0) {
        const int d = static_cast<int>(diameter);
        engine.shown.diameter = engine.current.diameter = engine.runA.diameter = d;
        palette.m_strSizeD = host::Format(L"%d", d);
    }
    if (fourth >= 0)
        engine.runB.diameter = static_cast<int>(fourth);
}
