// The selection the equipment commands share: the user picks objects, and an answer of Enter
// alone takes every object of the drawing (those carrying the application's data, when one is
// named) through the utility layer's scanner.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string_view>

namespace kxplant {

// The picked ids in selection order, or all ids the scanner finds for an empty answer (app
// empty: every model-space entity). nullopt on cancel or when the scan fails; the list may be
// empty.
std::optional<host::ObjectIdList> SelectOrTakeAll(std::wstring_view app = {});

}  // namespace kxplant
