// What a symbol button of the pattern palette hands to the placement: the checks of its row and of
// the palette's fields, and the hand-over fields written when they pass.
#pragma once

#include "AddIn/WireMark/commands/wire_count_handover.h"

#include "host/base/text.h"

#include <string>

namespace wiremark {

// One row of the palette's page as its controls hold it.
struct RowControls {
    std::wstring sizeText;
    int linetype = -1;  // the line-type list's selection; -1 none
    std::wstring symbolFile;
};

// The reason a placement is refused (shown with the error icon, and the button released); empty
// when the hand-over was written.
// Mark: a linetype chosen, the scale field above 0; the symbol path is "<folder>\<file>", empty
// for a row without a symbol.
std::wstring PrepareMarkPlacement(const RowControls& row, const std::wstring& scaleText,
                                  const std::wstring& symbolFolder,
                                  const host::StringList& linetypeNames,
                                  WireCountHandover& handover);
// Size text: a size text, a linetype chosen, the height field above 0; the symbol path is kept.
std::wstring PrepareSizePlacement(const RowControls& row, const std::wstring& heightText,
                                  const host::StringList& linetypeNames,
                                  WireCountHandover& handover);

}  // namespace wiremark
