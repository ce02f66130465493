/*
 * Ties the three commands and the load step to the project dialog and the main plug-in; the
 * results of the calls to the main plug-in are dropped, so neither a command nor the load reports
 * a failure there.
 */
#include "AddIn/KXProject/app/project_commands.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/KXProject/ui/main_dialog.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/commands.h"

#include "host/base/resources.h"

#include <vector>

namespace kxproject {

namespace {
constexpr int kMenuId = 7779;
}  // namespace

void SetProject_Command()
{
    // The switch ends with this object, at the end of the body.
    const host::ScopedResourceModule resources(kxaddin::ResourceModule());
}

void SetProjectAtt_Command()
{
    RunMainDialog();
}

void SetProjectMwaku_Command()
{
    RunMainDialog();
    SendFrameDialog();
}

void SendFrameDialog()
{
    (void)ApiComn_sendCommand(L"KX_MAIN_MWAKU", /*cancelFirst=*/true, /*activate=*/false,
                              /*wrapUp=*/true);
}

bool AddMenuAtLoad(void* /*appId*/)
{
    const std::vector<KXMenuParam> records = {
        {ProjectText(text::kMenuCaption), L"KX_SETPROJECT", kMenuId, host::kNoIcon}};
    (void)kxaddin::MainAddMenu(records, ProjectText(text::kMenuGroup).c_str());
    return true;
}

}  // namespace kxproject
