/*
 * Builds the add-in's menu entries from a fixed table and hands them to the main plug-in. Every
 * build loads its own icons, which belong to the caller of MenuEntries, so OfferMenu destroys them
 * after the call.
 */
#include "AddIn/kx3dview/app/addin_menu.h"

#include "AddIn/kx3dview/app/strings.h"

#include "host/ui/icon.h"

namespace kx3d {

namespace {

struct MenuRow {
    unsigned caption;
    const wchar_t* command;
    unsigned icon;
};
// The command texts must match names in the command table. Ids follow the row order from 0, so
// toggleRealTime gets 2 and a row inserted above it shifts that.
constexpr MenuRow kMenuRows[] = {
    {res::kMenuConvert, L"insert3dParts", 202},
    {res::kMenuDelete, L"delete3dlayer", 203},
    {res::kMenuRealTime, L"toggleRealTime", 204},
    {res::kMenuShow, L"showDisp", 205},
};

}  // namespace

std::vector<KXMenuParam> MenuEntries(const host::ModuleHandle& iconModule)
{
    std::vector<KXMenuParam> entries;
    std::int32_t id = 0;
    for (const MenuRow& row : kMenuRows)
        entries.push_back({LoadText(row.caption), row.command, id++,
                           host::LoadIconResource(iconModule, row.icon)});
    return entries;
}

bool OfferMenu(const host::ModuleHandle& iconModule)
{
    // The icons are destroyed even when the menu export is missing and AddMenu returns false.
    const std::vector<KXMenuParam> entries = MenuEntries(iconModule);
    (void)AddMenu(entries, LoadText(res::kMenuGroup));
    // The main plug-in keeps nothing of the array: its icons go with it.
    for (const KXMenuParam& entry : entries)
        (void)host::DestroyIcon(entry.icon);
    return true;
}

}  // namespace kx3d
