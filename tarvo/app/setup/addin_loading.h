// The add-in lists: ARX add-ins collected for loading after the menu palette exists, DBX modules
// loaded at once, LSP files queued as load expressions. Main thread only.
#pragma once

#include "host/base/modules.h"

#include <string>

namespace tarvo {

// Reads one list file (full path) and acts on its rows. A missing list, a row whose file is not
// there and a row of another kind are passed over without a message; an LSP path holding a quote
// or a line end is refused with one.
void ReadAddinList(const wchar_t* path);
// Loads the collected ARX add-ins under the status-bar meter and empties the list.
void LoadAddinModules();

// The three object modules recognised by the ends of their DBX rows, and the module handle of the
// custom-object module that the add-in interface forwards to (null until all three are listed
// and the custom-object module is loaded). Kept until the plug-in is unloaded.
struct ObjectModules {
    std::wstring objectDefine;  // "...ZLMXobjectDefine.dbx"
    std::wstring objectProps;   // "...ZLMXobjectProps.dbx"
    std::wstring customObject;  // "...KXCustomOBJ.dbx"
    host::ModuleHandle customObjectModule{};
};
const ObjectModules& ListedObjectModules();
// The same record, for the check of the loaded object modules that refreshes it.
ObjectModules& UpdatedObjectModules();
void ResetAddinLoading();

}  // namespace tarvo
