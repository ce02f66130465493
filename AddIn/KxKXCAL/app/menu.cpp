/*
 * Pairs each menu caption with a command name, an entry id and an icon number, then hands the
 * finished list to the main plug-in under one group caption. Captions go through LoadText and
 * icons come from the selected resource module, so both are read anew whenever the list is built.
 */
#include "AddIn/KxKXCAL/app/menu.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/shared/language_texts.h"

#include "host/ui/icon.h"

namespace kxcal {

namespace {

struct MenuRow {
    unsigned caption;
    const wchar_t* command;
    int id;
    unsigned icon;  // the add-in's icon group
};

constexpr MenuRow kMenu[] = {
    {res::kMenuDuctSize, L"KX_CAL_CADDAKUCHURETA", 5001, 217},
    {res::kMenuWaterSupply, L"KX_CAL_KYUUSUI", 5002, 215},
    {res::kMenuDrainage, L"KX_CAL_HAISUI", 5003, 216},
    {res::kMenuBuildingMulti, L"KX_CAL_BUILMULTI", 5004, 213},
    {res::kMenuPipeCalculator, L"KX_CAL_CADHAIKANCAL", 5005, 212},
    {res::kMenuVentilation, L"KX_CAL_KANKI", 5006, 214},
};

}  // namespace

std::vector<KXMenuParam> MenuEntries()
{
    // Without a selected resource module the entries are still built, with kNoIcon in place of an
    // icon.
    const host::ModuleHandle from = kxaddin::SelectedResourceModule();
    std::vector<KXMenuParam> entries;
    for (const MenuRow& row : kMenu)
        entries.push_back({LoadText(row.caption), row.command, row.id,
                           from ? host::LoadIconResource(from, row.icon) : host::kNoIcon});
    return entries;
}

void OfferMenu()
{
    // The icons stay: the main plug-in may keep them for its bar.
    (void)CalMain_AddMenu(LoadText(res::kMenuGroup), MenuEntries());
}

}  // namespace kxcal
