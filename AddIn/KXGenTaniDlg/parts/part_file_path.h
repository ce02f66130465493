// The paths of a part file of the parts library: its table, its view suffix and its folder.
#pragma once

#include <string>

namespace gentani {

// A ".csv" path is its own table. Any other but ".dxf" gives the ".csv" of its name in its
// folder. A ".dxf" drawing "<folder>\<name>-NN.dxf" (two digits) gives "<folder>\<name>.csv" and
// the view suffix "-NN", any other drawing the ".csv" of its whole name; for a drawing, folder is
// its folder with a closing "\" and relativeFolder that folder from the end of the standard-parts
// folder on (or from after the text "cskPath" when it holds it). Outputs not named stay as given.
void SplitPartFilePath(const std::wstring& path, std::wstring& table, std::wstring& viewSuffix,
                       std::wstring& folder, std::wstring& relativeFolder);

// Whether the narrow text begins with "\", "U" or "u", "+" and four hexadecimal digits.
bool IsUnicodeEscape(const char* text);
// The code of such an escape, first digit highest; false at the first character that does not
// fit (code then partly written).
bool ParseUnicodeEscape(const char* text, unsigned short& code);

}  // namespace gentani
