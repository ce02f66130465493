// The add-in's process-wide mode state: the conversion request, the joint check flag, the
// real-time, flush and view-select switches. One instance, owned here; every command, dialog and
// export of the add-in reads and writes it through ModeState(), never a copy. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace kx3d {

struct Mode {
    // The conversion request (what the conversion dialogs and commands ask for).
    std::int32_t conversionMode = 0;  // 0 plain insertion, 1 conversion, 2 interference check
    std::int32_t insulationRequested = 0;
    std::int32_t secondPass = 0;
    std::int32_t insulationPass = 0;
    // Whether the interference check tests joints; 1 until the first check reads its option.
    std::int32_t jointCheck = 1;
    bool realTime = false;  // changed objects get their 3D model rebuilt at once
    bool flush = true;      // flush the display after a rebuild
    bool viewSelect = false;
    // Told after the real-time switch flipped (the 3D frame windows refresh their titles).
    std::vector<std::function<void()>> realTimeListeners;
};

Mode& ModeState();

// Flips the real-time switch, tells the listeners and prints the new state
// ("\nリアルタイム処理をOnにしました\n").
void SwitchRealTime();

// The body of toggleRealTimeOn: SwitchRealTime when the switch is off, nothing when it is on.
void SwitchRealTimeOn();

}  // namespace kx3d
