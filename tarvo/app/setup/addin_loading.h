// The add-in lists: ARX add-ins collected for loading after the menu palette exists, DBX modules
// loaded at once, LSP files queued as load expressions.
#pragma once

namespace tarvo {

// Reads one list file (full path) and acts on its rows.
void ReadAddinList(const wchar_t* path);
// Loads the collected ARX add-ins and empties the list.
void LoadAddinModules();

}  // namespace tarvo
