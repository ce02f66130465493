// The palette's use list 402 refilled from a list of uses: a row (use code, use name) each, the
// code being the field after "S303" in the use's own table.
#pragma once

#include "host/base/text.h"

#include <string>

class CDuctView;

// Refills list 402 of palette with a row per use of divisionFolder and selects the row of use
// (caseless; m_strUseCode and m_strUse then follow it), else the first row, the two members
// keeping their values. Nothing without the list.
void DuctView_FillUseList(CDuctView* palette, const std::wstring& divisionFolder,
                          const std::wstring& use, const host::StringList& uses);

namespace tarvo::duct {

// The use code of use: the field after the first "S303" (caseless) of the use's table
// "<divisionFolder>\<use>\<use>.csv"; two blanks when the table or the field is missing.
std::wstring UseCodeOf(const std::wstring& divisionFolder, const std::wstring& use);

// Every field of every row of the use table at path, in file order; empty when it is missing or
// holds no row. A table that gives no use code (missing, no row, no S303) is said, naming it,
// once: the palette goes on with the use, and the parts drawn with it get no use code.
host::StringList ReadUseTable(const std::wstring& path);

}  // namespace tarvo::duct
