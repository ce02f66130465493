// The dialog templates of the duct palette (400) and the duct size dialog (625), declared in code.
#pragma once

#include <span>

namespace host {
struct DialogTemplate;
}

namespace tarvo::duct {

// Every control of the palette's resource; the lists 401, 402, 404 and 2600 are made when the
// window is created.
host::DialogTemplate DuctViewTemplate();
host::DialogTemplate DuctSizeTemplate();
// The controls of template 400 that are hidden until an option or variant shows them.
std::span<const int> DuctViewHiddenControls();

}  // namespace tarvo::duct
