// WireBundle.arx's record on the add-in frame, the general build of the multiple-wiring add-in:
// it refuses to load without Tarvo.arx and its KXAddinGetIniFile, registers its five commands in
// table order, chooses its language module and hands its menu record to Tarvo.arx.
#include "AddIn/WireBundle/common/check_dialog.h"
#include "AddIn/WireBundle/common/wire_texts.h"
#include "AddIn/WireBundle/general/main_dialog.h"
#include "AddIn/WireBundle/general/route_wire_commands.h"
#include "AddIn/WireBundle/general/shared_state.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparentPickSet = 3;
constexpr char kFile[] = "AddIn/WireBundle/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"WIREBUNDLE", L"KX_WIREBUNDLE", kTransparentPickSet, &wirebundle::general::OpenMainDialog,
     nullptr, 0},
    {L"WIREBUNDLE", L"KXMW_SETATT", kTransparentPickSet, &wirebundle::general::KxmwSetAtt, nullptr,
     0},
    {L"WIREBUNDLE", L"KXMW_GETATT", kTransparentPickSet, &wirebundle::general::KxmwGetAtt, nullptr,
     0},
    {L"WIREBUNDLE", L"KXMW_NOTE", kTransparentPickSet, &wirebundle::general::KxmwNote, nullptr, 0},
    {L"WIREBUNDLE", L"KXMW_WIRELOCATE", kTransparentPickSet, &wirebundle::general::KxmwWireLocate,
     nullptr, 0},
};

constexpr FrameMenu kMenu = {L"複数配線", L"KX_WIREBUNDLE", 7778, L"注記"};

void Unload()
{
    wirebundle::ReleaseCheckDialog();
    wirebundle::general::ResetShared();
}

const AddInHooks kHooks = {.unload = &Unload};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"WireBundle.arx",
        .binding = MainBinding::Required,
        .lookUp = MainLookUp::ByName,
        .keepsSettingsPath = true,
        .languageModule = wirebundle::BuildTraitsOf(wirebundle::BuildKind::General).choosesLanguage,
        .commands = kCommands,
        .menu = &kMenu,
        .commandFile = kFile,
        .texts = wirebundle::GeneralTexts(),
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
