// The hand-over of the settings to their receivers, bound by name: Tarvo.arx's KxSetConfig,
// KxSetPlusMinus and KxConfigKeitou, and KXTA.arx's KxSetRealAccuracy. A missing module or export
// skips that one call. The receivers own the values from then on. Main thread only.
#pragma once

#include "AddIn/KXConfig/app/config_settings.h"

#include <string>

namespace kxconfig {

// The main settings file's name as kept at load; empty when Tarvo.arx or its KXAddinGetIniFile
// was missing then.
const std::wstring& MainSettingsFile();
// Whether Tarvo.arx was loaded when the add-in started (and still is).
bool MainPlugInAtStart();

// The load's work: with CONFIGURATION_TOOL "ON" the whole list (and KXTA.arx's decimals), else
// with PLUSMINUS "ON" the plus/minus mode alone. Nothing without the settings file's name.
void HandOverAtLoad();

// KxSetRealAccuracy of KXTA.arx (when it was loaded as the add-in started, and exports it) with
// the decimals, then KxSetConfig of Tarvo.arx with the list.
void HandOverList(const HandOver& list);
// KxSetPlusMinus of Tarvo.arx; false when it is not exported.
bool HandOverPlusMinus(int mode);
bool PlusMinusExported();
// KxConfigKeitou of Tarvo.arx, when exported.
void RefreshSystemMode();

// Forgets what the load recorded (the unload and the tests).
void ResetHandOverState();

}  // namespace kxconfig
