// KXIsoPipe.arx's record on the add-in frame: it refuses to load without Tarvo.arx and its
// KXAddinGetIniFile; its nineteen commands go into the main plug-in's group in table order, the
// optional ones only when key ISO of the main settings file names their word. The unload takes
// back these rows one by one and leaves the main plug-in's commands of the group alone.
#include "AddIn/KXIsoPipe/app/iso_options.h"
#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/commands/creation_commands.h"
#include "AddIn/KXIsoPipe/commands/view_check_command.h"
#include "AddIn/KXIsoPipe/dims/auto_dimension.h"
#include "AddIn/KXIsoPipe/dims/dim_text_position.h"
#include "AddIn/KXIsoPipe/dims/interactive_dimension.h"
#include "AddIn/KXIsoPipe/edit/region_edit.h"
#include "AddIn/KXIsoPipe/hide/hide_commands.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/sheet/balloon_command.h"
#include "AddIn/KXIsoPipe/sheet/parts_list_command.h"
#include "AddIn/KXIsoPipe/sheet/sign_45.h"
#include "AddIn/KXIsoPipe/sheet/symbol_reversal.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kModal = 0;
constexpr unsigned kPickSet = 2;
constexpr unsigned kTransparentPickSet = 3;
constexpr unsigned kSession = 0x200000;
// No command history: a bit the host has no flag for, dropped when registered.
constexpr unsigned kPickSetNoHistory = 0x800002;
constexpr char kFile[] = "AddIn/KXIsoPipe/app/command_table.cpp";

constexpr wchar_t kGroup[] = L"TESSAL";

constexpr FrameCommand kCommands[] = {
    {kGroup, L"KX_ISO_PIPE", kTransparentPickSet, &kxisopipe::OpenPaletteCommand, nullptr, 0},
    {kGroup, L"KX_ISO_PIPE_GO", kTransparentPickSet, &kxisopipe::PipeGoCommand, nullptr, 0},
    {kGroup, L"KX_ISO_PIPE_RUN", kSession, &kxisopipe::PipeRunCommand, nullptr, 0},
    {kGroup, L"KX_ISO_PIPE_CONT", kModal, &kxisopipe::PipeContCommand, nullptr, 0},
    {kGroup, L"KX_ISO_DIM", kTransparentPickSet, &kxisopipe::InteractiveDimensionCommand, nullptr,
     0},
    {kGroup, L"KX_ISO_PARTS_REVERSE", kTransparentPickSet, &kxisopipe::PartsReverseCommand, nullptr,
     0},
    {kGroup, L"KX_ISO_AUTO_DIM", kTransparentPickSet, &kxisopipe::AutoDimensionCommand, nullptr, 0},
    {kGroup, L"KX_ISO_HIDE", kTransparentPickSet, &kxisopipe::HideCommand, nullptr, 0},
    {kGroup, L"KX_ISO_RECOVER", kTransparentPickSet, &kxisopipe::RecoverCommand, nullptr, 0},
    {kGroup, L"KX_ISO_45SIGN", kTransparentPickSet, &kxisopipe::Sign45Command, nullptr, 0},
    {kGroup, L"KX_ISO_ANNO", kTransparentPickSet, &kxisopipe::PipeNoteCommand, nullptr, 0},
    {kGroup, L"KX_ISO_PIPE_TEST_ATT", kTransparentPickSet, &kxisopipe::TestAttCommand, nullptr, 0},
    {kGroup, L"KX_ISO_BUHIN", kPickSet, &kxisopipe::PartsListCommand, nullptr, 0, nullptr,
     &kxisopipe::WantsPartsListCommand},
    {kGroup, L"KX_ISO_W", kPickSet, &kxisopipe::ViewCheckCommand, nullptr, 0, nullptr,
     &kxisopipe::WantsStretchCommands},
    {kGroup, L"KX_ISO_STRETCH", kPickSet, &kxisopipe::StretchCommand, nullptr, 0, nullptr,
     &kxisopipe::WantsStretchCommands},
    {kGroup, L"KX_ISO_EDIT", kPickSetNoHistory, &kxisopipe::EditCommand, nullptr, 0, nullptr,
     &kxisopipe::WantsStretchCommands},
    {kGroup, L"KX_ISO_EDIT_DONE", kPickSetNoHistory, &kxisopipe::EditDoneCommand, nullptr, 0,
     nullptr, &kxisopipe::WantsStretchCommands},
    {kGroup, L"KX_ISO_BALLOON", kPickSet, &kxisopipe::BalloonCommand, nullptr, 0, nullptr,
     &kxisopipe::WantsBalloonCommand},
    {kGroup, L"KX_ISO_DIMTAD", kPickSet, &kxisopipe::DimTextPositionCommand, nullptr, 0},
};

// The palette goes with the add-in.
constexpr AddInHooks kHooks = {.unload = &kxisopipe::ResetIsoState};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KXIsoPipe.arx",
        .binding = MainBinding::Required,
        .lookUp = MainLookUp::AttachHandle,
        .keepsSettingsPath = true,
        .languageModule = true,
        .commands = kCommands,
        .menu = nullptr,
        .commandFile = kFile,
        .texts = kxisopipe::IsoTexts(),
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
