// The attribute template and the 2D symbol settings of a definition folder, read again for every
// support drawn.
#pragma once

#include "host/base/paths.h"

#include <array>
#include <string>
#include <vector>

namespace kxsupport {

// The six texts of one attribute element: ID, value, type, input flag, number, display flag.
using AttributeRow = std::array<std::wstring, 6>;

// Fields three to eight of every line that is neither a "#" line nor empty, split at the table
// separator. A short line keeps the texts of the line before for the fields it lacks. False,
// after a message box naming the file, when it cannot be opened.
bool ReadAttributeTemplate(const std::wstring& path, std::vector<AttributeRow>& rows);

struct Symbol2DSettings {
    double lineWeight = 0.0;
    int colour = 0;
    std::wstring linetype;
    std::wstring font;
    double textHeight = 0.0;
    double radius = 0.0;
    double lineLength = 0.0;
};

// "2D.Inf" of the folder; missing keys give 0 or an empty text.
Symbol2DSettings Read2DSettings(const std::wstring& folder);

}  // namespace kxsupport
