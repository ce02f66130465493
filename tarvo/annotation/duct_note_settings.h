// The duct note settings: which of the use, size and height texts a duct piece carries, how they
// are spelled and how large they are written: the duct part of the automatic annotation settings
// (annotation_settings.h), which alone holds them. Main thread only.
#pragma once

#include "tarvo/common/annotation_settings.h"

// The duct notes of the process's annotation settings; ResetDuctNoteSettings puts the built-in
// values back.
DuctNoteSettings& DuctNote_Settings();
void ResetDuctNoteSettings();

// Text height in drawing units for the current drawing: the global drawing scale times the
// record's height of the scale's band.
double DuctNote_TextHeight();
// The gap between a piece and its texts in drawing units: global drawing scale times NoteSpacing.
double DuctNote_Gap();
