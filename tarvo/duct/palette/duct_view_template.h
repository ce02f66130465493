// The dialog templates of the duct palette (400) and the duct size dialog (625), declared in code.
#pragma once

#include "host/ui/geometry_px.h"

#include <span>

namespace host {
struct DialogTemplate;
}

namespace tarvo::duct {

// Every control of the palette's resource; the lists 401, 402, 404 and 2600 are made when the
// window is created.
host::DialogTemplate DuctViewTemplate();
host::DialogTemplate DuctSizeTemplate();

// A list the palette makes when its window is created, placed in dialog units as the template's
// controls are.
struct DuctViewRunTimeList {
    int id;
    bool extended;  // a ComboBoxEx, which shows pictures
    host::RectPx rectDlu;
};
std::span<const DuctViewRunTimeList> DuctViewRunTimeLists();
// The controls of template 400 that are hidden until an option or variant shows them.
std::span<const int> DuctViewHiddenControls();

}  // namespace tarvo::duct
