// The layer-set buttons of the layer-set dialog: a new set, a rename that the groups' set lists
// follow, deleting the selected sets (taken out of every group, the groups kept) and moving the
// topmost selected set one row. They change the dialog's model and set list only; the dialog
// refreshes its lists after them. Names compare exactly. Main thread only.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include "host/base/text.h"

#include <string_view>

namespace host {
class ListView;
class Window;
}  // namespace host

namespace kxxref {

inline constexpr wchar_t kSeveralSetsRenameMessage[] =
    L"複数画層セット選択時に名称変更はできません";

// Every set named oldName takes newName; in each group's set list oldName gives way to newName
// at the end (once).
void RenameLayerSet(LayerSetModel& model, std::wstring_view oldName, std::wstring_view newName);
// The sets of these names go; each group's set list loses them.
void DeleteLayerSets(LayerSetModel& model, const host::StringList& names);

// The button under the set list as its caption says: rename (the one selected set) or new.
// True when the model changed.
bool NewOrRenameLayerSet(host::Window* owner, host::ListView& sets, std::wstring_view caption,
                         LayerSetModel& model);
// 削除: true when sets were selected (and deleted), without asking.
bool DeleteSelectedLayerSets(host::ListView& sets, LayerSetModel& model);
// ↑ (step -1) and ↓ (step 1): the topmost selected row one place; its new row, or -1 when it
// stays (none selected, the first row up, the last row down).
int MoveSelectedLayerSet(host::ListView& sets, int step, LayerSetModel& model);

}  // namespace kxxref
