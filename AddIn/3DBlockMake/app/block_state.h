// The values 3DBlockMake.arx keeps from its load to its unload, shared by every open drawing: the
// master table chosen, the master dialog's five positions, the electrical flag, the drawing's
// project and floor as last read, the current 3D block and the shared settings file. Main thread
// only.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <string>

namespace block3d {

inline constexpr int kMasterLevels = 5;

struct BlockMakeState {
    std::wstring masterTablePath;             // full path of the master attribute CSV; may be empty
    std::wstring masterName;                  // shown in the palette
    std::array<int, kMasterLevels> levels{};  // the master dialog's positions, 0 at first
    bool electrical = false;                  // the chosen field is electrical equipment
    bool pointEditing = false;                // a connection-point cycle is running
    std::wstring projectName;                 // from the frame block's KX_PROJECT
    std::wstring floorName;                   // from the frame block's KX_FLOOR
    host::ObjectId currentBlock{};            // the block reference made last
    std::wstring sharedSettingsFile;          // KxConfig.ini of the system folder, once known
    bool pickMode = false;  // the height pick's mode, on after each palette set-up
};

BlockMakeState& State();

// Every value back to its state before load (the unload and the test fixtures).
void ResetState();

// The main settings file as the frame kept it at load (empty without Tarvo.arx).
const std::wstring& MainSettingsFile();

}  // namespace block3d
