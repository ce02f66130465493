// Where the isometric add-in's settings files are: KXISO.ini in the system folder, the folder
// being key ｼｽﾃﾑ of section 環境設定 of the main settings file kept at load.
#pragma once

#include <string>

namespace kxisopipe {

// The system folder; empty when the settings file or the key is missing.
std::wstring IsoSystemFolder();
// "<system folder>\KXISO.ini"; empty without a system folder.
std::wstring IsoSettingsFile();
// Key 経路部品索引 of section 環境設定 followed by "\": the folder of the route parts' drawings;
// empty when the key is.
std::wstring RoutePartsFolder();

}  // namespace kxisopipe
