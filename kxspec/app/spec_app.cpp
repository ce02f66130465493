#include "kxspec/app/spec_app.h"

#include "kxspec/app/main_plugin.h"

#include "host/editor/command_stack.h"

CKxSpecApp::~CKxSpecApp() = default;

host::EntryResult CKxSpecApp::OnInit(void* appId)
{
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    // The global name is given without the "_" the host strips from a typed "_KX_SPEC".
    (void)host::CommandStack::Get().Add(kxspec::kCommandGroup, kxspec::kSpecCommand,
                                        kxspec::kSpecCommand, host::CommandFlags::Transparent,
                                        kxspec::RunSpecCommand);
    kxspec::BindMainPlugin();
    return host::EntryResult::Ok;  // a missing main plug-in leaves the settings name empty
}

host::EntryResult CKxSpecApp::OnUnload(void* /*appId*/)
{
    (void)host::CommandStack::Get().Remove(kxspec::kCommandGroup, kxspec::kSpecCommand);
    return host::EntryResult::Ok;
}

namespace kxspec {

void RunSpecCommand() {}

}  // namespace kxspec
