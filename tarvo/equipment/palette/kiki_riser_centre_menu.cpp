// The riser-centre entry of the command menu.
#include "tarvo/equipment/palette/kiki_riser_centre_menu.h"

#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_ids.h"

#include "kxcomn/data/settings.h"

#include "host/ui/menu.h"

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
    if (id != kRiserCentreItem || palette == nullptr || palette->m_work.riserCentreState < 0)
        return;
    const bool on = palette->m_work.riserCentreState == 0;
    palette->m_work.riserCentreState = on ? 1 : 0;
    (void)KxComn_writeConfig(L"ROUTE", L"PVERT", on ? L"ON" : L"OFF", nullptr);
    if (on)
        tarvo::duct::controls::SetCheck(palette->Item(tarvo::equipment::kiki::kPartContactCheck),
                                        false);
}
