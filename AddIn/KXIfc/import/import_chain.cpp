/*
 * Carries an import past the end of the host command by registering continuations with the
 * command-state watch. The first watch follows the host import; its normal end replaces that watch
 * with one on the view command, whose end sends the sync command. The two paths and the sent flag
 * live in one state object, whose paths the import command fills before the first watch begins.
 */
#include "AddIn/KXIfc/import/import_chain.h"

#include "AddIn/KXIfc/import/import_command.h"
#include "AddIn/KXIfc/import/import_options.h"
#include "AddIn/KXIfc/import/import_watch.h"
#include "AddIn/KXIfc/import/import_watchdog.h"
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
    // A failed removal is dropped, so a locked copy does not stop the chain; the next import tries
    // to delete a leftover before it copies.
    std::error_code ignored;
    std::filesystem::remove(host::NormalizePath(copy), ignored);
}

void OnViewEnded()
{
    hostutil::EndCommandWatch();
    // the watchdog removes the editor watch after its wait; without one it goes now
    if (!ImportWatchdogRunning())
        RemoveViewWatch();
    ImportChain().syncSent = true;
    (void)hostutil::SendCommandLine(L"kx_ifc_sync", false, false, true);
}

}  // namespace import_chain_detail

ImportChainState& ImportChain()
{
    // Created at the first call and kept until the program ends, so the paths of one import stay
    // until the next overwrites them.
    static ImportChainState state;
    return state;
}

void WatchHostImport()
{
    hostutil::CommandContinuations continuations;
    continuations.normalEnd = OnHostImportEnded;
    continuations.cancel = OnHostImportCancelled;
    // a failed host import wrote no drawing: it ends the chain as a cancel does
    continuations.error = OnHostImportCancelled;
    hostutil::BeginCommandWatch(import_chain_detail::kHostImport, continuations);
}

void OnHostImportCancelled()
{
    hostutil::EndCommandWatch();
    import_chain_detail::DeleteWorkingCopy();
    StopImportWatchdog();
    RemoveViewWatch();
}

void OnHostImportEnded()
{
    using namespace import_chain_detail;
    // Ended first, as the branch below may begin a new watch on another command.
    hostutil::EndCommandWatch();
    std::error_code error;
    if (std::filesystem::exists(host::NormalizePath(ImportChain().targetDrawing), error)) {
        if (ViewWatchState() >= 0)
            (void)StartImportWatchdog(WatchdogWaitMs(ImportOption(L"IFCTIMEUP")));
        hostutil::CommandContinuations continuations;
        continuations.normalEnd = OnViewEnded;
        hostutil::BeginCommandWatch(kHostView, continuations);
    } else {
        // a stale "view" state would fire the next import's continuation early
        StopImportWatchdog();
        RemoveViewWatch();
    }
    DeleteWorkingCopy();
}

void WatchdogExpired()
{
    // A positive state keeps the command watch, so OnViewEnded can still fire.
    if (ViewWatchState() <= 0)
        hostutil::EndCommandWatch();
    RemoveViewWatch();
}

}  // namespace kxifc
