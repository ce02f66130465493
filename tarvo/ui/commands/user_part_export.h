// KX_USER_PARTS: drawn lines, arcs, circles, ellipses, polylines, texts and points become a user
// part of the parts library. One point on layer "6" is the part's origin and points on layer "11"
// its connection points; the selection, moved so that the origin lies at (0, 0, 0), is written as
// <name>-NN.dxf for the chosen view NN, and the attribute template's rows, with the part name
// filled in, as <name>.csv beside it. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

namespace tarvo::ui {

void RunUserPartsCommand();

// The two output files for the chosen drawing path and view (1 to 6): "<path less its
// extension>-NN.dxf" and "<path less its extension>.csv".
struct UserPartFiles {
    std::wstring drawing;
    std::wstring attributes;
    std::wstring partName;  // the chosen file's name without its extension
};
UserPartFiles UserPartFilesFor(const std::wstring& chosenPath, int view);

// The template's rows with the part name in the fourth column of every row whose third column is
// SSNM or SDNM (case ignored), one line each, ended by a line feed; when a fifth column follows,
// the line is padded with blanks to 60 characters after the fourth.
std::wstring UserPartAttributeText(const std::vector<host::StringList>& rows,
                                   const std::wstring& partName);

}  // namespace tarvo::ui
