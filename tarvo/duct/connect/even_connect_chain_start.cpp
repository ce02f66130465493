// Starting the finishing command's chain.
#include "tarvo/duct/connect/even_connect_chain_start.h"

#include "hostutil/commands.h"
#include "tarvo/duct/connect/even_connect_flags.h"
#include "tarvo/duct/connect/even_connect_jobs.h"

#include "host/editor/command_loop.h"
#include "host/editor/sysvars.h"

#include <string>
#include <vector>

namespace tarvo::wiring {

// Prepares the shared run state and OSMODE, then queues an undo group start followed by the
// finishing command, in that order so that the command falls inside the group.
void StartEvenConnectChain()
{
    constexpr int kChainSnapBit = 0x4000;
    if (EvenConnectJobs() == nullptr)
        return;
    auto& run = EvenConnectRun();
    run.continuationSnapSet = false;
    const int osmode = host::GetVarInt(L"OSMODE");
    // The flag stays false when the bit was already set or the write fails, so it marks a change
    // made here.
    if ((osmode & kChainSnapBit) == 0)
        run.continuationSnapSet =
            host::SetVarInt(L"OSMODE", osmode | kChainSnapBit) == host::Status::Normal;
    OsmodeRaisedFlag() = run.continuationSnapSet;
    run.savedHideSwitch = -1;
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"});
    (void)ApiComn_sendCommand(L"KX_ROUTE_EVENVONNECT", false, true, false);
}

}  // namespace tarvo::wiring
