// Kx3dView.arx for the rebuild tests, loaded as a plain module: KX3D_AddModDel keeps every
// record of every call, so a test reads what the rebuild told the 3D view and in how many calls.
#include "kxcomn/data/change_report_3d.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace {

struct ModelViewProbeState {
    std::vector<std::vector<KX3DParam>> calls;
};
ModelViewProbeState& ProbeState()
{
    static ModelViewProbeState state;
    return state;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void KX3D_AddModDel(std::vector<KX3DParam>* changes)
{
    ProbeState().calls.push_back(changes != nullptr ? *changes : std::vector<KX3DParam>{});
}

// The number of calls; out gets one line per record, "<call>|<id bits>|<block name>|<mode>".
[[gnu::visibility("default")]] int ModelViewProbeCalls(std::vector<std::wstring>* out)
{
    out->clear();
    const auto& calls = ProbeState().calls;
    for (std::size_t call = 0; call < calls.size(); ++call)
        for (const KX3DParam& change : calls[call])
            out->push_back(std::to_wstring(call) + L"|" + std::to_wstring(change.id.Bits()) + L"|" +
                           change.blockName + L"|" + std::to_wstring(change.mode));
    return static_cast<int>(calls.size());
}

[[gnu::visibility("default")]] void ModelViewProbeReset()
{
    ProbeState() = ModelViewProbeState{};
}
}
