/*
 * Keeps the list view rows, model.sets and the set names inside each group's setList in step when
 * a set is renamed, deleted or moved. The button handlers read the selection from the list view
 * and pass names, not row numbers, to RenameLayerSet and DeleteLayerSets, which touch the model
 * alone. A new set goes into the model only, so it has no row until the dialog refreshes. A false
 * or -1 result leaves the model as it was.
 */
#include "AddIn/KxXrefCommands/layerdialog/set_operations.h"

#include "AddIn/KxXrefCommands/layerdialog/ask_name.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_dialog.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_lists.h"
#include "AddIn/KxXrefCommands/layerdialog/row_order.h"
#include "AddIn/KxXrefCommands/layersets/name_list.h"

#include "host/ui/list_view.h"

#include <algorithm>

namespace kxxref {

namespace {

bool Rename(host::Window* owner, host::ListView& sets, LayerSetModel& model)
{
    const std::vector<int> rows = SelectedRows(sets);
    // The caption may still read 名称変更 when nothing is selected: there is nothing to rename.
    if (rows.empty())
        return false;
    if (rows.size() > 1) {
        Inform(owner, kSeveralSetsRenameMessage);
        return false;
    }
    const int selected = rows.front();
    // The set's own row is taken out, so its present name is not handed to AskName as one of the
    // others: rows A, B, C with B selected give A, C.
    host::StringList others = RowTexts(sets);
    others.erase(others.begin() + selected);
    // Copied before the row text is overwritten, because RenameLayerSet finds the set in the model
    // by its old name.
    const std::wstring oldName = sets.ItemText(selected);
    const auto name = AskName(owner, L"画層セット名編集", oldName, others);
    if (!name || name->empty())
        return false;
    (void)sets.SetItemText(selected, 0, *name);
    RenameLayerSet(model, oldName, *name);
    return true;
}

bool AddNew(host::Window* owner, LayerSetModel& model)
{
    host::StringList taken;
    for (const XrefLayerSet& set : model.sets)
        taken.push_back(set.name);
    const auto name = AskName(owner, L"新規画層セット名入力", L"", taken);
    if (!name || name->empty())
        return false;
    model.sets.push_back({.name = *name});
    return true;
}

}  // namespace

void RenameLayerSet(LayerSetModel& model, std::wstring_view oldName, std::wstring_view newName)
{
    // Neither view may point into the model's own strings: they are reassigned here while both
    // views are still being read.
    bool renamed = false;
    for (XrefLayerSet& set : model.sets) {
        if (set.name != oldName)
            continue;
        set.name = newName;
        renamed = true;
    }
    // With no set of that name the groups stay untouched, even if a setList still mentions it.
    if (!renamed)
        return;
    // Lists without oldName are skipped, or every group would gain newName. Removing before adding
    // turns "A/B/C" into "A/C/X" for B to X, and into "A/C" for B to C, without a duplicate.
    for (XrefLayerGroup& group : model.groups) {
        if (!NameListContains(group.setList, oldName))
            continue;
        (void)NameListRemove(group.setList, oldName);
        (void)NameListAdd(group.setList, newName);
    }
}

void DeleteLayerSets(LayerSetModel& model, const host::StringList& names)
{
    const auto named = [&names](const XrefLayerSet& set) {
        return std::find(names.begin(), names.end(), set.name) != names.end();
    };
    model.sets.erase(std::remove_if(model.sets.begin(), model.sets.end(), named), model.sets.end());
    for (XrefLayerGroup& group : model.groups)
        for (const std::wstring& name : names)
            (void)NameListRemove(group.setList, name);
}

bool NewOrRenameLayerSet(host::Window* owner, host::ListView& sets, std::wstring_view caption,
                         LayerSetModel& model)
{
    // The caption alone decides, not the selection; any text other than kRenameSetCaption adds a
    // set.
    return caption == kRenameSetCaption ? Rename(owner, sets, model) : AddNew(owner, model);
}

bool DeleteSelectedLayerSets(host::ListView& sets, LayerSetModel& model)
{
    const host::StringList names = SelectedTexts(sets);
    if (names.empty())
        return false;
    // Runs from the bottom up, so a deletion does not shift the rows still to be visited.
    for (int row = sets.Count() - 1; row >= 0; --row)
        if (std::find(names.begin(), names.end(), sets.ItemText(row)) != names.end())
            (void)sets.DeleteItem(row);
    DeleteLayerSets(model, names);
    return true;
}

int MoveSelectedLayerSet(host::ListView& sets, int step, LayerSetModel& model)
{
    const int moved = MoveTopmostSelectedRow(sets, step);
    // The rows have already moved, so their texts now give the order for the model.
    if (moved >= 0)
        model.sets = InRowOrder(model.sets, RowTexts(sets));
    return moved;
}

}  // namespace kxxref
