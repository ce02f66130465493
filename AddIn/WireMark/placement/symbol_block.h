// A wire-count symbol drawing made into a block of the working drawing, as the placement and the
// legend insert it: the common library's part reader maps the drawing's code layers (the outline
// that breaks the route line goes to the hidden-line layer). Main thread only.
#pragma once

#include <optional>
#include <string>

namespace wiremark {

// The drawing made into a new block named from "JOSU" (a free name, counter width 4); its name,
// or none when no name is free or the drawing gives no block (the name is then erased).
std::optional<std::wstring> ImportSymbolBlock(const std::wstring& drawingPath);

}  // namespace wiremark
