// The automatic annotation settings the plug-in takes at load.
#pragma once

// With [環境設定] ｼｽﾃﾑ in the settings file: CAutoAnno::LoadSettings with the system folder's
// KxConfig.ini (and KXDefault.dat beside it), and the current project name emptied. Without it:
// the built-in values (every note flag of pipes, ducts and cable racks on, size affix "A" for
// pipes, height affixes "FL", gaps 0.5, text heights 3.0 to 2.0 over the scales, COP off) and
// the readout defaults (display mode 1, distances 50, angles 45, 15, 45 appended). Either way the
// current pipe and duct text heights start at 2.0.
void InitAutoAnnoSettings();

// The name the shell set-up and its tests know the load by.
inline void LoadAnnotationDefaults()
{
    InitAutoAnnoSettings();
}
