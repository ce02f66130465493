// What the 3D-attribute page reads from and writes into a maker part's attribute rows: the sizes
// it starts from, and the 3D drawing (a DWG below the standard-parts folder's Parts3dwg) or the
// solid's size that the user chose. Kept apart from the page so that the rules can be followed
// without a window.
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"

#include "host/base/text.h"

#include <string>

namespace kxup {

// Whether a row value gives a size: not empty and not a lone "-".
bool SizeCounts(const std::wstring& value);
// The width (SSL0, else SSD0), depth (SSW0) and height (SSH0) of the rows into the attributes;
// a value that does not count leaves its size empty.
void PrefillSolidSizes(const host::StringList& rows, SolidAttributes& solid);
// The DWG path as S3NM holds it: without the prefix "<標準部品>\Parts3dwg\" when it begins with
// it (case counts), else whole.
std::wstring RelativeDwgPath(const std::wstring& path, const std::wstring& standardParts);
// Writes the chosen 3D attributes into non-empty rows (new rows from the first one's fields):
// size input SPNM, SSL0, SSW0, SSH0; DWG name S3NM.
void WriteSolidRows(host::StringList& rows, const SolidAttributes& solid,
                    const std::wstring& standardParts);

}  // namespace kxup
