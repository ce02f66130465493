#include "AddIn/3DBlockMake/app/block_state.h"

#include "AddIn/shared/frame_state.h"

namespace block3d {

BlockMakeState& State()
{
    static BlockMakeState state;  // main thread only
    return state;
}

void ResetState()
{
    State() = BlockMakeState{};
}

const std::wstring& MainSettingsFile()
{
    return kxaddin::State().settingsFile;
}

}  // namespace block3d
