#include "AddIn/KXAECMember/app/member_app.h"

#include "AddIn/KXAECMember/app/command_table.h"
#include "AddIn/KXAECMember/palette/member_palette.h"
#include "AddIn/KXAECMember/state/member_state.h"
#include "AddIn/Steel3D/steel_state.h"

CKXAECMemberApp::~CKXAECMemberApp() = default;

// Loading is never refused and reads nothing from disk: the palette reads its settings when it
// is first made.
host::EntryResult CKXAECMemberApp::OnInit(void* appId)
{
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    (void)aecmember::RegisterMemberCommands();
    return host::EntryResult::Ok;
}

host::EntryResult CKXAECMemberApp::OnUnload(void* /*appId*/)
{
    aecmember::UnregisterMemberCommands();
    aecmember::DestroyMemberPalette();
    aecmember::ResetState();
    steel3d::Steel3D_ResetState();
    return host::EntryResult::Ok;
}
