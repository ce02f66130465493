// The exports every add-in module carries, written once: the host's entry and API version, the
// suite's add-in marker and the stand-in listing (kx_addin_exports in this folder's build file
// picks which of them a module carries). Each add-in names what they run on by defining the
// functions below in its own folder.
#pragma once

#include "host/editor/plugin.h"

#include <string>
#include <vector>

namespace kxaddin {

// The application object of the add-in this module is: the host's entry runs it.
host::PlugInApp& ThisAddInApp();

// The lines of the stand-in listing, one per command that still stands in for its later body
// (only for the modules that carry the listing).
std::vector<std::string> ThisAddInStandInLines();

}  // namespace kxaddin
