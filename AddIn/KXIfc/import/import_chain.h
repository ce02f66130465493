// The continuations of the host's IFC import: on its cancel or failure the working copy is
// deleted and the editor watch removed; on its end the target drawing is looked for: there, the
// watchdog is started and -view watched, whose end sends kx_ifc_sync; missing, the chain ends
// and the watch is removed too. Every way out deletes the working copy. Main thread only.
#pragma once

#include <string>

namespace kxifc {

struct ImportChainState {
    std::wstring targetDrawing;  // the file the host import writes
    std::wstring workingCopy;
    bool syncSent = false;       // set when the chain sends kx_ifc_sync; the command clears it
};

ImportChainState& ImportChain();

// Begins the command-state watch of -AecifcImport with the two continuations below.
void WatchHostImport();
void OnHostImportEnded();
void OnHostImportCancelled();
// What the watchdog does after its wait: ends the command watch when -view has not started.
void WatchdogExpired();

}  // namespace kxifc
