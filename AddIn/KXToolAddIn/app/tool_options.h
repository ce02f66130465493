// The options KXToolAddIn reads once at load from the main settings file: whether the part
// drawing gallery's commands exist (DXFDRAW), the gallery's route-layer table and single-line
// equipment folders, and whether dynamic tooltips are on (DYNAMIC_TOOLTIP). A change needs the
// add-in to be reloaded.
#pragma once

#include <string>

namespace kxtool {

struct ToolOptions {
    bool dxfDraw = false;    // [環境設定] DXFDRAW is "ON"
    int dynamicTooltip = 0;  // 0 off, 2 on
    std::wstring routeLayerFile;  // [環境設定] 経路画層: the gallery's route-layer table
    std::wstring singleLineEquipment;  // [環境設定] 単線機器: folder-name fragments split at ";"
    bool exAttribute = false;  // [ｵﾌﾟｼｮﾝ] EXATTRIBUTE begins with "ON": the display-order column
};

// Reads the options from the settings file (a missing key: DXFDRAW off, tooltips on, no table).
ToolOptions ReadToolOptions(const std::wstring& settingsFile);

// The options of the loaded add-in; back to their defaults at unload.
ToolOptions& LoadedOptions();

}  // namespace kxtool
