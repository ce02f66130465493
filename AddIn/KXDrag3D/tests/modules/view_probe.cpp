// Kx3dView.arx for the add-in's tests, loaded as a plain module: KX3D_AddModDel keeps the
// records of its last call for the test to read.
#include "kxcomn/data/change_report_3d.h"

#include "host/db/ids.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct ProbeState {
    std::vector<KX3DParam> last;
    int calls = 0;
    int realTime = -1;  // the last setkx3DRealTime, -1 before any
};
ProbeState& State()
{
    static ProbeState state;
    return state;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void KX3D_AddModDel(std::vector<KX3DParam>* changes)
{
    ++State().calls;
    State().last = changes != nullptr ? *changes : std::vector<KX3DParam>{};
}

[[gnu::visibility("default")]] void setkx3DRealTime(bool on)
{
    State().realTime = on ? 1 : 0;
}

[[gnu::visibility("default")]] int ViewProbeRealTime()
{
    return State().realTime;
}

// The number of calls; the records of the last call go to out (block name and mode each).
[[gnu::visibility("default")]] int ViewProbeCalls(std::vector<std::wstring>* out)
{
    out->clear();
    for (const KX3DParam& change : State().last)
        out->push_back(change.blockName + L"|" + std::to_wstring(change.mode));
    return State().calls;
}

[[gnu::visibility("default")]] void ViewProbeReset()
{
    State() = ProbeState{};
}
}
