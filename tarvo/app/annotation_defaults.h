// The annotation defaults the plug-in sets at load, with the annotation settings of KxConfig.ini.
#pragma once

// With [環境設定] ｼｽﾃﾑ in the settings file: reads the annotation settings from the system
// folder's KxConfig.ini (and KXDefault.dat beside it), takes from them how pipe notes write
// heights (level text, elevations as "EL") and empties the current project name.
// Without it: sets the plug-in's default notes of pipes (size suffix "A"), ducts (with the use
// entry) and cable racks (size and height entries on, height prefix "FL", text heights 3.0 to
// 2.0 over the scales, 0.5 from the route) and the readout defaults (display mode 1, distances
// 50, values 45, 15, 45 appended).
void LoadAnnotationDefaults();
