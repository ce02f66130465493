// The records of a part placed from the duct palette's side.
#include "tarvo/equipment/palette/kiki_duct_side_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_record_items.h"

#include "host/base/format.h"
#include "host/base/text.h"

namespace tarvo::equipment {
namespace {

// Gathers the values for a duct-side part or a riser into plain structs first, then writes them
// into the attribute list, so the two writing functions touch nothing but that list. The reading
// functions take their values from the duct palette, the engine state, the settings and the
// located entity's records. The order of writes carries meaning, because a later write to an id
// replaces an earlier one. Both writing functions leave an empty list empty.
constexpr wchar_t kDuctSideRectangular[] = L"角ダクト";
constexpr wchar_t kDuctSideRound[] = L"丸ダクト";
constexpr wchar_t kDuctSideVariantItem[] = L"%s|%s|1|1|99|1|";

// The duct palette's sizes by its shape.
void WritePaletteSizes(const DuctPaletteTexts& duct, host::StringList& attributes)
{
    // A shape that is neither of the two names, such as the empty one left when there is no duct
    // palette, writes no size at all.
    if (duct.shape == kDuctSideRectangular) {
        SetItemWhenGiven(attributes, L"S121", duct.width);
        SetItemWhenGiven(attributes, L"S122", duct.height);
        // SSP1 needs both sides: "500" and "300" give "500x300". With one side missing the item
        // keeps its old text instead of becoming a half size such as "500x".
        if (!duct.width.empty() && !duct.height.empty())
            SetItemWhenGiven(attributes, L"SSP1", duct.width + L"x" + duct.height);
    } else if (duct.shape == kDuctSideRound) {
        SetItemWhenGiven(attributes, L"S120", duct.diameter);
        SetItemWhenGiven(attributes, L"SSP1", duct.diameter);
    }
}

}  // namespace

DuctPaletteTexts ReadDuctPaletteTexts()
{
    DuctPaletteTexts texts;
    texts.busDuct = duct::DuctPaletteGlobals().busDuctMode;
    texts.rvm = Settings().rvmCustomer;
    texts.s100 = duct::DuctEngine().advisedS100Text;
    texts.s117 = duct::DuctEngine().advisedS117Text;
    const CDuctView* palette = duct::DuctPalette();
    // The four values above do not come from the palette object, so they are filled even when this
    // returns early.
    if (palette == nullptr)
        return texts;
    texts.shape = duct::PaletteShapeName(*palette);
    texts.width = palette->m_strSizeW;
    texts.height = palette->m_strSizeH;
    texts.diameter = palette->m_strSizeD;
    texts.type = duct::PaletteChoice(*palette, duct::DuctPaletteField::Type, palette->m_strType);
    texts.material =
        duct::PaletteChoice(*palette, duct::DuctPaletteField::Material, palette->m_strMaterial);
    // The system text is read from the combo box itself and not from a member, so it needs an
    // existing window; otherwise it stays empty.
    if (palette->Handle().Exists())
        texts.system = DuctCore_GetComboSel(palette->Handle(), duct::duct_view::kSystemList);
    return texts;
}

void WriteDuctSideRecords(const DuctSideRecordSource& source, host::StringList& attributes)
{
    if (attributes.empty())
        return;
    if (source.located) {
        CopyDuctSectionSizes(source.part, source.partParameters, attributes);
        for (const wchar_t* id : {L"S501", L"S303", L"S041", L"STYP", L"SZAI", L"S458"})
            SetItemWhenGiven(attributes, id, RecordItem(source.part, id));
        // The two-digit format gives the ids SC01 to SC07.
        for (int i = 1; i <= 7; ++i) {
            const std::wstring id = host::Format(L"SC%02d", i);
            SetItemWhenGiven(attributes, id, RecordItem(source.part, id));
        }
    } else {
        WritePaletteSizes(source.duct, attributes);
    }
    // These two come last so that the placement palette's S501 and the chosen part's size win over
    // what was just copied. A located SSP1 of "500x300" with a size text of "200" ends as "200";
    // an empty text leaves the copied value.
    SetItemWhenGiven(attributes, L"S501", source.s501);
    SetItemWhenGiven(attributes, L"SSP1", source.sizeText);
}

void WriteDuctRiserRecords(const DuctPaletteTexts& duct, host::StringList& attributes)
{
    // Some setters below append missing items, so without this return an empty list would end up
    // holding a few items and nothing else.
    if (attributes.empty())
        return;
    WritePaletteSizes(duct, attributes);
    DuctCore_SetAttrS402(attributes, 0.0);
    if (!duct.type.empty())
        DuctCore_SetAttrSTYP(attributes, duct.type);
    if (!duct.material.empty()) {
        DuctCore_SetAttrSZAI(attributes, duct.material);
        DuctCore_SetAttrS458(attributes, duct.material);
    }
    DuctCore_SetAttrBD1(attributes, duct.busDuct);
    // Everything above is written for each customer; the three items below belong to the variant
    // alone.
    if (!duct.rvm)
        return;
    if (!duct.s100.empty())
        duct::SetOrAppendAttr(attributes, L"S100", duct.s100, kDuctSideVariantItem);
    if (!duct.s117.empty())
        duct::SetOrAppendAttr(attributes, L"S117", duct.s117, kDuctSideVariantItem);
    if (!duct.system.empty())
        duct::SetOrAppendAttr(attributes, L"S008", duct.system, kDuctSideVariantItem);
}

DuctSideRecordSource ReadDuctSideRecordSource(const CKikiDlg& palette, host::ObjectId located)
{
    DuctSideRecordSource source;
    source.located = !located.IsNull();
    if (source.located) {
        // An entity without the record gives an empty list while located stays true, so the duct
        // palette's sizes do not step in as a fallback.
        source.part = hostutil::XDataStrings(located, L"KX_ATTR").value_or(host::StringList{});
        source.partParameters =
            hostutil::XDataStrings(located, L"KX_DUCTPARA").value_or(host::StringList{});
    }
    source.s501 = palette.m_work.s501Text;
    source.sizeText = KikiPlacement().currentPart.sizeText;
    source.duct = ReadDuctPaletteTexts();
    return source;
}

}  // namespace tarvo::equipment
