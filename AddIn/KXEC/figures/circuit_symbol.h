// The circuit-number symbol of the information setting: the chosen circuit figure with the
// circuit number written on its middle, as a new anonymous block based at the figure's origin.
#pragma once

#include "host/db/ids.h"

#include <string_view>

namespace kxec {

// Inserts the figure file at the drawing scale and moves it onto the frame layer of a new block,
// with the number centred on the origin on the text layer, textHeight × scale high. A file that
// cannot be read gives the number alone. Null, and the inserted figure erased, when the block
// table cannot be opened.
host::ObjectId BuildCircuitSymbol(std::wstring_view figurePath, double scale,
                                  std::wstring_view number, double textHeight);

}  // namespace kxec
