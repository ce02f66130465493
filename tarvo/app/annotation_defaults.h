// The annotation defaults the plug-in sets at load, with the annotation settings of KxConfig.ini.
#pragma once

// Sets the annotation defaults and reads the annotation settings from KxConfig.ini.
void LoadAnnotationDefaults();
