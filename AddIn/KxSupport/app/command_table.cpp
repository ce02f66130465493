// KxSupport.arx's record on the add-in frame: one transparent command, KX_SUPPORT, in its own
// group; the module loads without Tarvo.arx (each call to it is skipped when it is missing) and
// starts in duct mode and lets its last support dialog go when it unloads.
#include "AddIn/KxSupport/app/support_command.h"
#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/ui/support_dialog.h"
#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

namespace {

constexpr unsigned kTransparent = 1;
constexpr char kFile[] = "AddIn/KxSupport/app/command_table.cpp";

constexpr FrameCommand kCommands[] = {
    {L"KXSupport", L"KX_SUPPORT", kTransparent, &kxsupport::Support_Command, "", 0},
};

bool StartInDuctMode(void* /*appId*/)
{
    kxsupport::SetSupportMode(kxsupport::kDuctMode);
    kxsupport::RefreshModeTexts();
    return true;
}

// The last support dialog outlives its command; it goes with the module.
void ReleaseDialog()
{
    kxsupport::ReleaseSupportDialog();
}

const AddInHooks kHooks = {.load = &StartInDuctMode, .unload = &ReleaseDialog};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KxSupport.arx",
        .binding = MainBinding::None,
        .lookUp = MainLookUp::ByName,
        .commands = kCommands,
        .commandFile = kFile,
        .hooks = &kHooks,
    };
    return policy;
}

}  // namespace kxaddin
