// The add-in's two commands: KX_MSL_MASU opens the pit-list dialog on the pits the user selects;
// KX_MSL_CREATEMASULIST draws the table of the most recent dialog's pits and places it.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxmsl {

void MasuCommand();
void CreateMasuListCommand();

// Asks the sizes, builds the table block of the pits and drags it into place; true when a table
// block was built.
bool CreateMasuList(const std::vector<host::ObjectId>& pits, const std::wstring& note);

}  // namespace kxmsl
