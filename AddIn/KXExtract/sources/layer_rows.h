// The layer list of the extraction dialog as rows: one per layer of each source, contiguous by
// source in the source list's order, and what the list's buttons do to their check states.
#pragma once

#include "AddIn/KXExtract/filter/extract_settings.h"
#include "AddIn/KXExtract/sources/xref_sources.h"

#include <map>
#include <string>
#include <vector>

namespace kxextract {

// The own drawing's listable layers under "自図面", then each reference's, read from its drawing
// (a reference that does not read gets no rows). All unchecked.
std::vector<LayerRow> BuildLayerRows(const host::Database& own,
                                     const std::vector<ExtractSource>& sources);

// What a pick in the drawing checks: a row of the own drawing whose layer is layerName, and any
// other row when layerName is "file|layer" (exactly two fields at "|") naming its file and layer.
// Rows are only ever checked. How many rows it checked anew.
int CheckRowsOfPickedLayer(std::vector<LayerRow>& rows, const std::wstring& layerName);

// 見たままｵﾝ: each row whose layer exists in the working drawing under its name (the layer for the
// own drawing, "file|layer" for a reference) takes that layer's on state; a frozen layer that is
// on counts as on. Other rows keep their state.
void ApplyLayersAsShown(std::vector<LayerRow>& rows, const std::map<std::wstring, bool>& layerOn);

// Every layer of db with its on state, under its own name (references' layers are "xref|layer").
std::map<std::wstring, bool> LayerOnStates(const host::Database& db);

}  // namespace kxextract
