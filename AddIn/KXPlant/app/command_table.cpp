// KXPlant.arx's record on the add-in frame: it refuses to load without Tarvo.arx's settings path,
// keeps that path, and registers its eight commands in group KXKXPlant; each command has its body.
#include "AddIn/KXPlant/app/disp_plant.h"
#include "AddIn/KXPlant/app/plant_app.h"
#include "AddIn/KXPlant/app/strings.h"
#include "AddIn/KXPlant/commands/add_drawing_files.h"
#include "AddIn/KXPlant/commands/add_setubi.h"
#include "AddIn/KXPlant/commands/delete_dlg.h"
#include "AddIn/KXPlant/commands/import_att_data.h"
#include "AddIn/KXPlant/link/equipment_search.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr unsigned kTransparent = 1;
constexpr unsigned kSession = 0x200000;
constexpr wchar_t kGroup[] = L"KXKXPlant";
constexpr char kFile[] = "AddIn/KXPlant/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {kGroup, L"KXDispPlant", kSession, kxplant::DispPlant, "", 0, L"KXDP"},
    {kGroup, L"KXDispPlant_Search", kModal, kxplant::SearchEquipment, "", 0, L"KXDPSRCH"},
    {kGroup, L"KX_ADD_SETUBI", kTransparent, kxplant::AddSetubi, "", 0, nullptr},
    {kGroup, L"KX_UPDATE_SETUBI", kTransparent, kxplant::UpdateSetubi, "", 0, nullptr},
    {kGroup, L"KX_DELETE_SETUBI", kTransparent, kxplant::DeleteSetubi, "", 0, nullptr},
    {kGroup, L"KX_STBBLINK_ON", kModal, kxplant::BlinkOn, "", 0, nullptr},
    {kGroup, L"KX_STBBLINK_OFF", kModal, kxplant::BlinkOff, "", 0, nullptr},
    {kGroup, L"KX_STB_IMPORTDB", kTransparent, kxplant::ImportSetubiAttributes, "", 0,
     L"KX_STB_ATTFROMDB"},
};

constexpr AddInPolicy kPolicy = {
    .moduleName = L"KXPlant.arx",
    .binding = MainBinding::Required,
    .lookUp = MainLookUp::ByName,
    .keepsSettingsPath = true,
    .languageModule = false,
    .commands = kCommands,
    .menu = nullptr,
    .commandFile = kFile,
    .texts = {},
    .refusalText = kxplant::kNoSettingsFile,
    .hooks = &kxplant::kPlantHooks,
};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    return kPolicy;
}

}  // namespace kxaddin
