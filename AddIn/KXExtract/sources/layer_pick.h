// ﾚｲﾔ選択: picks in the drawing, also inside external references, that check the layer rows of
// each picked entity's layer until a pick gives no entity.
#pragma once

#include "AddIn/KXExtract/filter/extract_settings.h"

#include "host/editor/prompts.h"

#include <string>
#include <vector>

namespace kxextract {

// The name the drawing gives the picked entity's layer: its own name, or, for an entity of an
// external reference, the reference's name, "|" and the layer's own name (the innermost
// reference holding it). Empty when the entity cannot be opened.
std::wstring PickedLayerName(const host::NestedPick& pick);

// Repeats the nested pick, checking rows by CheckRowsOfPickedLayer after each entity. Enter or a
// miss prints "\n" and ends; a cancel or an entity that does not open ends silently.
void PickLayers(std::vector<LayerRow>& rows);

}  // namespace kxextract
