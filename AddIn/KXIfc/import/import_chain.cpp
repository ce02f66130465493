#include "AddIn/KXIfc/import/import_chain.h"

#include "AddIn/KXIfc/import/import_command.h"
#include "AddIn/KXIfc/import/import_options.h"
#include "AddIn/KXIfc/import/import_watch.h"

#include "hostutil/command_state_core.h"
#include "hostutil/commands_core.h"

#include "host/base/paths.h"

#include <filesystem>

namespace kxifc {

namespace import_chain_detail {

constexpr wchar_t kHostImport[] = L"-AecifcImport";
constexpr wchar_t kHostView[] = L"-view";

void DeleteWorkingCopy()
{
    const std::wstring& copy = ImportChain().workingCopy;
    if (copy.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(host::NormalizePath(copy), ignored);
}

void OnViewEnded()
{
    hostutil::EndCommandWatch();
    // the watchdog's follow-up once -view has ended: nothing to end, the watch goes
    RemoveViewWatch();
    ImportChain().syncSent = true;
    (void)hostutil::SendCommandLine(L"kx_ifc_sync", false, false, true);
}

}  // namespace import_chain_detail

ImportChainState& ImportChain()
{
    static ImportChainState state;
    return state;
}

void WatchHostImport()
{
    hostutil::CommandContinuations continuations;
    continuations.normalEnd = OnHostImportEnded;
    continuations.cancel = OnHostImportCancelled;
    hostutil::BeginCommandWatch(import_chain_detail::kHostImport, continuations);
}

void OnHostImportCancelled()
{
    hostutil::EndCommandWatch();
    import_chain_detail::DeleteWorkingCopy();
    RemoveViewWatch();
}

void OnHostImportEnded()
{
    using namespace import_chain_detail;
    hostutil::EndCommandWatch();
    std::error_code error;
    if (std::filesystem::exists(host::NormalizePath(ImportChain().targetDrawing), error)) {
        // The watchdog's timed wait on a worker (WatchdogWaitMs, then WatchdogExpired on the
        // main thread) is left to the continuation's rebuild driver work ("IFC import
        // continuation and rebuild driver"); until then the view watch goes at -view's end.
        hostutil::CommandContinuations continuations;
        continuations.normalEnd = OnViewEnded;
        hostutil::BeginCommandWatch(kHostView, continuations);
    } else {
        // a stale "view" state would fire the next import's continuation early
        RemoveViewWatch();
    }
    DeleteWorkingCopy();
}

void WatchdogExpired()
{
    if (ViewWatchState() <= 0)
        hostutil::EndCommandWatch();
    RemoveViewWatch();
}

}  // namespace kxifc
