// A probe loaded into hostcad beside Tarvo.arx for the equal-spacing jobs: KXTEST_CHAIN_STATE
// prints "KXTEST_CHAIN_STATE <watchers> <undo group depth>", the command watchers attached to the
// editor and the drawing's open undo groups, so that a job can tell that a chain left none behind.
// It reads state only; every command the jobs run is the plug-in's own.
#include "hostutil/command_state.h"
#include "tarvo/app/tests/modules/test_module_entry.h"

#include "host/base/format.h"
#include "host/db/undo_history.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/plugin.h"

namespace {

constexpr wchar_t kProbeGroup[] = L"KXTEST_CHAIN";

void PrintChainState()
{
    int watchers = 0;
    host::detail::ForEachEditorReactor([&](host::EditorReactor& reactor) {
        if (dynamic_cast<CCommState*>(&reactor) != nullptr)
            ++watchers;
    });
    host::Document* document = host::DocumentManager::Get().Current();
    const int depth = document != nullptr ? host::UndoGroupDepth(document->GetDatabase()) : -1;
    host::Print(host::Format(L"KXTEST_CHAIN_STATE %d %d", watchers, depth));
}

class ChainStateProbe : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* /*appId*/) override
    {
        return host::CommandStack::Get().Add(kProbeGroup, L"KXTEST_CHAIN_STATE",
                                             L"KXTEST_CHAIN_STATE", host::CommandFlags::Modal,
                                             &PrintChainState) == host::Status::Ok
                   ? host::EntryResult::Ok
                   : host::EntryResult::Error;
    }
    host::EntryResult OnUnload(void* /*appId*/) override
    {
        (void)host::CommandStack::Get().RemoveGroup(kProbeGroup);
        return host::EntryResult::Ok;
    }
};

ChainStateProbe& App()
{
    static ChainStateProbe app;
    return app;
}

}  // namespace

KX_TEST_MODULE_ENTRY(App)
