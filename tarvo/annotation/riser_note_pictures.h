// The riser-note dialogs' pictures: the style drawings on the style dialog's three buttons and
// the style bitmaps the detail dialog shows. Pictures are kept as host images (icon.h); whoever
// makes one destroys it.
#pragma once

#include "host/ui/geometry_px.h"
#include "host/ui/icon.h"

#include <string>

// The drawing the main settings file names under [環境設定] 立管注記図形<button> (1-3), drawn into
// a picture of size on the button face colour; kNoIcon when the key is missing or empty.
host::IconHandle RiserNote_MakeStyleButtonPicture(int button, host::SizePx size);

// "<system folder>\立管注記\Style<n>.bmp" of the style list's index 0-2; empty without a system
// folder or for another index.
std::wstring RiserNote_StyleBitmapPath(int styleIndex);

// The style bitmap of the index as a picture; kNoIcon when it cannot be read.
host::IconHandle RiserNote_LoadStylePicture(int styleIndex);
