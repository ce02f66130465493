// KxAinSeikiList.arx's record on the add-in frame: it loads with or without Tarvo.arx (the steps
// that need the main plug-in then find nothing), takes Tarvo.arx's handle as it attaches and
// chooses its language module; its seven commands go into the group KXADDIN, which other add-ins
// share, so the unload removes them one by one after the palette is gone.
#include "AddIn/KxAinSeikiList/app/seiki_state.h"
#include "AddIn/KxAinSeikiList/attributes/outlet_attributes.h"
#include "AddIn/KxAinSeikiList/attributes/room_name_pick.h"
#include "AddIn/KxAinSeikiList/attributes/unset_marking.h"
#include "AddIn/KxAinSeikiList/palette/seiki_palette.h"
#include "AddIn/KxAinSeikiList/rows/outlet_collection.h"
#include "AddIn/shared/custom_object_api.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr wchar_t kGroup[] = L"KXADDIN";
constexpr unsigned kPickSet = 2;
constexpr char kFile[] = "AddIn/KxAinSeikiList/app/command_table.cpp";

void ShowPaletteCommand()
{
    (void)seikilist::SeikiList_ShowPalette();
}

void TableCommand()
{
    seikilist::SeikiList_CollectOutlets();
}

void Unload()
{
    seikilist::DestroySeikiPalette();
    kxaddin::ResetCustomObjectModule();
    seikilist::ResetState();
}

constexpr FrameCommand kCommands[] = {
    {kGroup, L"KX_AIN_SEIKILIST", kPickSet, &ShowPaletteCommand, "", 0},
    {kGroup, L"KX_AIN_SEIKILIST_GETNAME", kPickSet, &seikilist::SeikiList_GetRoomName, "", 0},
    {kGroup, L"KX_AIN_SEIKILIST_SETATT", kPickSet, &seikilist::SeikiList_SetAttributes, "", 0},
    {kGroup, L"KX_AIN_SEIKILIST_GETATT", kPickSet, &seikilist::SeikiList_GetAttributes, "", 0},
    {kGroup, L"KX_AIN_SEIKILIST_ATTCHECK", kPickSet, &seikilist::SeikiList_CheckAttributes, "", 0},
    {kGroup, L"KX_AIN_SEIKILIST_LISTENTRY", kPickSet, &TableCommand, "", 0},
    {kGroup, L"KX_AIN_SEIKILIST_ROOMENTRY", kPickSet, &TableCommand, "", 0},
};

const AddInHooks kHooks = {.unload = &Unload};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KxAinSeikiList.arx",
        .binding = MainBinding::None,
        .lookUp = MainLookUp::AttachHandle,
        .languageModule = true,
        .commands = kCommands,
        .commandFile = kFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
