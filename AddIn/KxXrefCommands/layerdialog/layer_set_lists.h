// What the layer-set dialog's two lists show of the layer-set model: the set list (one row per
// distinct, non-empty set name), the group list (a row per group, ticked when the group belongs
// to the selected set, with its row data text), the group a group row stands for, a tick turned
// into the group's membership, and the stored list of layers to extract. Main thread only.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include "host/base/text.h"
#include "host/ui/geometry_px.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {
class ListView;
}

namespace kxxref {

// The columns of the group list.
inline constexpr int kGroupNameColumn = 0;
inline constexpr int kGroupSwatchColumn = 1;
inline constexpr int kGroupColorColumn = 2;
inline constexpr int kGroupPlotStyleColumn = 3;

// "%d,%s": the group's true colour as red + green * 256 + blue * 65536 (the low eight bits of
// each), a comma and its set list.
std::wstring GroupRowData(const XrefLayerGroup& group);
// The colour the number before the first comma of a row data text stands for (0: black).
host::Rgb RowDataColor(std::wstring_view rowData);

// Inserts each non-empty set name the list does not show yet, at the set's index in the model
// (past the end: appended).
void FillSetList(host::ListView& sets, const LayerSetModel& model);
// Appends a row per group: name, colour name and plot style in columns 0, 2 and 3, ticked when
// the group's set list holds the set (an empty set ticks none). rowData gets each row's text.
void FillGroupList(host::ListView& groups, const LayerSetModel& model, std::wstring_view set,
                   std::vector<std::wstring>& rowData);

// The texts of the list's selected rows, top first.
host::StringList SelectedTexts(const host::ListView& list);

// The model index of the group the group list's row shows, with the one selected set in set;
// -1 unless exactly one set is selected and a group has the row's name.
int FindGroupOfRow(const host::ListView& sets, const host::ListView& groups, int row,
                   const LayerSetModel& model, std::wstring& set);
// A group row ticked (or unticked): the selected set is added to (removed from) that group's
// set list. False, model unchanged, when FindGroupOfRow finds no group.
bool ApplyGroupTick(const host::ListView& sets, const host::ListView& groups, int row, bool ticked,
                    LayerSetModel& model);

// Writes the layers to extract ("|"-joined) into the add-in's settings file: 1 when written,
// 0 when not (no settings file, a failed write).
int StoreExtractionLayers(std::wstring_view layers);

}  // namespace kxxref
