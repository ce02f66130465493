/*
 * Builds the single chain on first use; resetting assigns over it, so references to the chain
 * itself stay valid.
 */
#include "AddIn/kx3dview/fused/fused_chain.h"

namespace kx3d {

FusedModelChain& FusedChain()
{
    static FusedModelChain chain;
    return chain;
}

void ResetFusedChain()
{
    FusedChain() = FusedModelChain{};
}

}  // namespace kx3d
