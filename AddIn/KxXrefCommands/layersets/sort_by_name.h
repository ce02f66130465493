// Sorting the model's sequences in place by their name field (sets and groups by name, layer
// entries by layer name), comparing UTF-16 code units: no locale, no case folding, so "A10"
// comes before "A2" and upper case before lower case. Equal names end in no particular order.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include <vector>

namespace kxxref {

// descending 1 sorts largest first; any other value ascending.
void SortByName(std::vector<XrefLayerSet>& sets, int descending);
void SortByName(std::vector<XrefLayerGroup>& groups, int descending);
void SortByName(std::vector<XrefLayerEntry>& entries, int descending);

// True when a comes before b in UTF-16 code-unit order.
bool Utf16Less(std::wstring_view a, std::wstring_view b);

}  // namespace kxxref
