// The group buttons and double-clicks of the layer-set dialog: a new group in the selected set,
// a copy with its layer entries, deleting groups with their entries, a rename the entries
// follow, a colour from the host's colour dialog, a plot style, and moving the topmost selected
// group one row. They change the dialog's model and group list; each answers whether the dialog
// must rebuild its lists. Names compare exactly. Main thread only.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include "host/base/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {
class ListView;
class Window;
}  // namespace host

namespace kxxref {

inline constexpr wchar_t kSeveralSetsAddGroupMessage[] =
    L"複数画層セット選択時にグループ追加はできません";
inline constexpr wchar_t kSeveralGroupsCopyMessage[] =
    L"複数グループ選択時にグループコピーはできません";
inline constexpr wchar_t kSeveralRowsRenameMessage[] =
    L"複数行選択時にグループ名称変更はできません";
inline constexpr wchar_t kSeveralGroupsEditMessage[] =
    L"複数グループ選択時にグループ編集はできません";
inline constexpr wchar_t kSeveralRowsEditMessage[] = L"複数行選択時にグループ編集はできません";
inline constexpr wchar_t kSeveralRowsColourMessage[] = L"複数行選択時に色変更はできません";
inline constexpr wchar_t kSeveralRowsPlotStyleMessage[] =
    L"複数行選択時に印刷スタイル変更はできません";

// A copy of the first group of the name under the copy name, then a copy of each of its layer
// entries under that name; false when no group has the name.
bool CopyGroup(LayerSetModel& model, std::wstring_view name);
// The groups of these names and their layer entries go.
void DeleteGroups(LayerSetModel& model, const host::StringList& names);
// Groups and layer entries of oldName take newName; set lists stay.
void RenameGroup(LayerSetModel& model, std::wstring_view oldName, std::wstring_view newName);

// グループ新規: a white group in the selected set (none selected: no set), appended to the list
// and the model without a rebuild (rowData gets its row's text). Always false.
bool AddGroup(host::Window* owner, const host::ListView& sets, host::ListView& groups,
              LayerSetModel& model, std::vector<std::wstring>& rowData);
// グループコピー of the one selected group.
bool CopySelectedGroup(host::Window* owner, const host::ListView& groups, LayerSetModel& model);
// グループ削除 of the selected groups, without asking.
bool DeleteSelectedGroups(host::ListView& groups, LayerSetModel& model);
// 名称変更 of the one selected group; its row shows the new name. Always false.
bool RenameSelectedGroup(host::Window* owner, host::ListView& groups, LayerSetModel& model);
// グループ編集 (or a double-click on a group's name) of the one selected group: the group edit
// dialog on the model, given the row's name and the set list of its row data. True when it ran.
bool EditSelectedGroup(host::Window* owner, const host::ListView& groups,
                       const std::vector<std::wstring>& rowData, bool byDoubleClick,
                       LayerSetModel& model);
// The colour of the groups named like the list's last selected row, from the colour dialog.
bool ChooseGroupColour(host::Window* owner, const host::ListView& groups, LayerSetModel& model);
// The plot style of the groups named like the last selected row, shown at once in the rows of
// the selected names. Always false.
bool ChooseGroupPlotStyle(host::Window* owner, host::ListView& groups, LayerSetModel& model);
// ↑ (step -1) and ↓ (step 1): the topmost selected group one row; its new row, or -1.
int MoveSelectedGroup(host::ListView& groups, int step, LayerSetModel& model);

}  // namespace kxxref
