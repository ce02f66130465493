// How insulation and skirt solids look: the transparency options of the main settings file
// (3DHOON_TRANS, 3DHOON_TRANS_RATE, 3DHOON_TRANS_COLOR of section "ｵﾌﾟｼｮﾝ"), read when a
// conversion or interference check starts and kept for its run, and the skirt settings (section
// "スカート透過" of KxConfig.ini), read anew for every skirt element. Main thread only.
#pragma once

#include <string>

namespace kx3d {

struct TransparencyOptions {
    bool on = false;
    int rate = 0;    // 0 to 99 percent
    int colour = 0;  // colour index 0 to 255
};

// The options the running conversion uses (one per process; the add-in's reset clears them).
TransparencyOptions& InsulationTransparency();
// Reads the three options through the main plug-in into InsulationTransparency().
void ReadInsulationTransparency();

// FLAG ("ON", any case), RATE (0 to 99, else 0) and COLOR (0 to 255, else 1; missing 0).
void readSkirtSettings(bool& flag, int& rate, int& colour);

// A whole number in [low, high] from the text, else the fallback.
int SettingInRange(const std::wstring& text, int low, int high, int fallback);

}  // namespace kx3d
