// The hidden-line settings: one record for the whole plug-in, filled at load from KxConfig.ini
// [環境設定] (falling back to the main settings file) and 配線隠線.csv, changed by the detail
// dialogs, read by every hidden-line routine. It is the hidden-line part of the plug-in's settings
// record (plugin_settings.h), so the load, the dialogs and the commands all see the same values.
// Main thread only.
#pragma once

#include "host/base/text.h"

#include <array>
#include <string>

namespace tarvo {

struct HideSettings {
    bool autoHide = false;                // 自動隠線 is "ON" in any case: the hidden-line switch
    bool hideEquipment = false;           // 機器 is "ON" in any case: equipment always covers
    int autoHideErase = 1;                // 自動隠線消去: non-zero erases covered stretches,
                                          // 0 draws them in autoHideLinetype
    std::wstring autoHideLinetype;        // 自動隠線線種: linetype of covered stretches
    double hideWidth1 = 0.0;              // 隠線幅 before the comma: single-line gap (mm)
    double hideWidth2 = 0.0;              // 隠線幅 after the comma: double-line ("RTM") gap (mm)
    // 隠線条件: rules for pipe, duct, wiring, then the equal-height rules for pipe and duct.
    std::array<int, 5> hideConditions{0, 0, 1, 0, 0};
    int hideWiringFallback = 0;           // 隠線条件, sixth value: wiring in one laying place
    host::StringList wiringHideTable;     // 配線隠線.csv: laying places, the first on top
    // The extended conditions (equal-height rules), on for the オルムンド variant, [ｵﾌﾟｼｮﾝ]
    // HIDE_ACTION "ON" or QMTOOL holding "ON"; decided when the commands are registered.
    bool hideAction = false;

    // Command state, zero at load.
    int currentMarkType = 0;   // mark type in use, 0 (none) to 4
    int revivalScope = 0;      // 1: the revival command lets the user select; 0: whole drawing
    int rectangleSelect = 0;   // 1: rectangle commands let the user pick; 0: everything inside
};

// The plug-in's one hidden-line record (the hidden-line part of Settings()).
HideSettings& HideConfig();

}  // namespace tarvo
