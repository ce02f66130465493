// The riser-centre entry of the command menu.
#include "tarvo/equipment/palette/kiki_riser_centre_menu.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_ids.h"

#include "host/ui/menu.h"

// Builds the context menus shown while a palette's part is dragged and carries out the
// riser-centre choice. Both builders and the handler get the palette through the untyped word
// argument, and the item ids tie them together: ids from kShapeSizeBase up go on to the palette as
// offsets, while the riser-centre id toggles the state here. The size builder also leaves the
// offered texts in the palette, in the order of their ids.
host::Menu* BuildRiserCentreMenu(const host::ClassInfo*, const host::ObjectIdList*,
                                 host::Menu* menu, CCmdsContextMenu*, void* word)
{
    auto* palette = static_cast<CKikiDlg*>(word);
    if (menu == nullptr || palette == nullptr || palette->m_work.riserCentreState < 0)
        return nullptr;
    (void)menu->AddItem(static_cast<int>(kRiserCentreItem), L"立管中心",
                        palette->m_work.riserCentreState == 1 ? host::kMenuChecked : 0u);
    return menu;
}

void OnRiserCentreMenu(unsigned id, CCmdsContextMenu*, void* word)
{
    auto* palette = static_cast<CKikiDlg*>(word);
    // Tested before the riser state, so shape and size choices work even while that state is
    // negative. Id 20302 arrives as 302, the third size row.
    if (palette != nullptr && id >= kShapeSizeBase) {
        palette->OnShapeSizeMenu(static_cast<int>(id - kShapeSizeBase));
        return;
    }
    if (id != kRiserCentreItem || palette == nullptr || palette->m_work.riserCentreState < 0)
        return;
    const bool on = palette->m_work.riserCentreState == 0;
    palette->m_work.riserCentreState = on ? 1 : 0;
    (void)KxComn_writeConfig(L"ROUTE", L"PVERT", on ? L"ON" : L"OFF", nullptr);
    // Switching off leaves the contact check as it is.
    if (on)
        tarvo::duct::controls::SetCheck(palette->Item(tarvo::equipment::kiki::kPartContactCheck),
                                        false);
}

std::wstring ShapeSizeTablePath(const std::wstring& selectDrawing)
{
    const std::size_t dot = selectDrawing.find_last_of(L'.');
    // "ELBOWS-01.dxf" has its last dot at 9, so the first five characters stay and give
    // "ELBOW.siz".
    if (dot == std::wstring::npos || dot < 4)
        return {};
    return selectDrawing.substr(0, dot - 4) + L".siz";
}

host::Menu* BuildShapeSizeMenu(const host::ClassInfo*, const host::ObjectIdList*,
                               host::Menu* menu, CCmdsContextMenu*, void* word)
{
    auto* palette = static_cast<CKikiDlg*>(word);
    if (menu == nullptr || palette == nullptr)
        return nullptr;
    (void)menu->AddItem(static_cast<int>(kShapeSizeBase + kShapeChangeItem), L"形状変更");
    if (palette->m_contactKind != 0)
        return menu;
    // Emptied before the table is read, so a missing or unreadable table leaves no sizes from an
    // earlier menu.
    palette->m_sizeTexts.clear();
    const std::wstring table = ShapeSizeTablePath(tarvo::ChosenPart().PartsSelectDrawing);
    kxcomn::StringListArray rows;
    if (table.empty() || KxComn_ReadConfigFile(table.c_str(), rows, 0, nullptr, L"|", 0) != 0)
        return menu;
    host::Menu& sizes = menu->AddSubMenu(L"口径変更");
    int row = 0;
    for (const host::StringList* fields : rows) {
        // Skipped rows use up no number, which keeps each item's row equal to its index in
        // m_sizeTexts.
        if (fields == nullptr || fields->empty())
            continue;
        (void)sizes.AddItem(static_cast<int>(kShapeSizeBase + kSizeItemBase) + row++,
                            fields->front());
        palette->m_sizeTexts.push_back(fields->front());
    }
    // The rows are held by pointer and are freed once their texts have been handed on.
    KxComn_RemoveAllFree(rows);
    return menu;
}
