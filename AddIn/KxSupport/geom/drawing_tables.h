// The supports' look-ups and edits in the working drawing's tables: layers and text styles found
// without regard to case, layers made or switched, new entities put in model space.
#pragma once

#include "host/db/entity.h"
#include "host/db/ids.h"

#include <memory>
#include <string_view>

namespace kxsupport {

// The working drawing's layer of that name, compared without regard to case; false when there is
// none or no drawing.
bool FindLayer(std::wstring_view name, host::ObjectId& id);
// The layer FindLayer finds, or a new one of that name with default properties; false (id null)
// when the layer table cannot be opened or the layer cannot be added.
bool EnsureLayer(std::wstring_view name, host::ObjectId& id);
// Switch the found layer off or on; false when there is no such layer or it cannot be opened.
bool LayerOff(std::wstring_view name);
bool LayerOn(std::wstring_view name);

// The working drawing's text style of that name, compared without regard to case.
bool FindTextStyle(std::wstring_view name, host::ObjectId& id);

// Appends a new entity (outside any drawing) to the working drawing's model space, which takes
// it. Without a model space to open the command line says so, the entity is freed and the answer
// is false (id null).
bool AppendToModelSpace(std::unique_ptr<host::Entity> entity, host::ObjectId& id);

}  // namespace kxsupport
