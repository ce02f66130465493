// The route quick edit's change: the entered size or height handed to the main plug-in's route
// rework after its search of the route connected to the clicked piece, from the piece's first
// connection point (forward) or its second (reverse).
#pragma once

#include "AddIn/KXToolAddIn/quickedit/quick_edit_value.h"

#include "host/db/ids.h"

#include <string>

namespace kxtool {

struct PendingEdit {
    EditKind kind = EditKind::Size;
    int routeKind = kPipeRoute;
    host::ObjectId piece;
};

enum class EditDirection { Forward = 0, Reverse = 1 };

// False, nothing changed, when the text gives no value for the piece (a rectangular duct size
// without a separator, no number), the piece cannot be read or the main plug-in has no route
// search; the search runs without the rework when the rework is missing.
bool ApplyQuickEdit(const PendingEdit& edit, const std::wstring& text, EditDirection direction);

}  // namespace kxtool
