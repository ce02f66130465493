/*
 * Carries out the group commands on two things that must agree, the dialog's model and the visible
 * group list. Groups and layer entries are tied by the group's name alone, so copying, deleting
 * and renaming handle both collections together. The list-driven functions check the selection
 * first, then ask the user, and change the model only after a confirmed answer. Their result tells
 * the dialog whether to rebuild: false means that nothing changed or that the rows were already
 * updated here.
 */
#include "AddIn/KxXrefCommands/layerdialog/group_operations.h"

#include "AddIn/KxXrefCommands/groupedit/group_edit_dialog.h"
#include "AddIn/KxXrefCommands/layerdialog/ask_name.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_lists.h"
#include "AddIn/KxXrefCommands/layerdialog/row_order.h"
#include "AddIn/KxXrefCommands/layersets/colour_text.h"
#include "AddIn/KxXrefCommands/layersets/name_list.h"
#include "AddIn/KxXrefCommands/ui/print_style_dialog.h"

#include "host/base/resources.h"
#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace kxxref {

namespace {

constexpr wchar_t kGroupNameCaption[] = L"グループ名入力";

bool Named(const host::StringList& names, std::wstring_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The last selected row; -1 when none.
int LastSelectedRow(const host::ListView& list)
{
    // The row operations refuse a multiple selection right after this call, so past that check the
    // last selected row is the selected one.
    const std::vector<int> rows = SelectedRows(list);
    return rows.empty() ? -1 : rows.back();
}

host::StringList GroupNames(const LayerSetModel& model)
{
    host::StringList names;
    for (const XrefLayerGroup& group : model.groups)
        names.push_back(group.name);
    return names;
}

}  // namespace

// The name must not be a view into the model's entries, because appending to them can move their
// strings while the name is still being compared.
bool CopyGroup(LayerSetModel& model, std::wstring_view name)
{
    const auto found = std::find_if(model.groups.begin(), model.groups.end(),
                                    [name](const XrefLayerGroup& g) { return g.name == name; });
    if (found == model.groups.end())
        return false;
    XrefLayerGroup copy = *found;
    // The copy name is worked out against the groups before the copy joins them.
    copy.name = CopyName(model.groups, name);
    const std::size_t entries = model.entries.size();  // only those there before the copy
    // Runs by index because the appending may reallocate the vector and would invalidate
    // iterators. With entries G/a, H/b, G/c the count stays 3, and the copies of a and c land
    // behind them in that order.
    for (std::size_t i = 0; i < entries; ++i) {
        if (model.entries[i].groupName != name)
            continue;
        XrefLayerEntry entry = model.entries[i];
        entry.groupName = copy.name;
        model.entries.push_back(entry);
    }
    model.groups.push_back(std::move(copy));
    return true;
}

// Takes its own list of names, so erasing groups first does not disturb the matching of the
// entries.
void DeleteGroups(LayerSetModel& model, const host::StringList& names)
{
    std::erase_if(model.groups, [&names](const XrefLayerGroup& g) { return Named(names, g.name); });
    std::erase_if(model.entries,
                  [&names](const XrefLayerEntry& e) { return Named(names, e.groupName); });
}

// The old name must not be a view of a name inside the model: the first loop overwrites those
// strings while it is still comparing with them.
void RenameGroup(LayerSetModel& model, std::wstring_view oldName, std::wstring_view newName)
{
    for (XrefLayerGroup& group : model.groups)
        if (group.name == oldName)
            group.name = newName;
    for (XrefLayerEntry& entry : model.entries)
        if (entry.groupName == oldName)
            entry.groupName = newName;
}

bool AddGroup(host::Window* owner, const host::ListView& sets, host::ListView& groups,
              LayerSetModel& model, std::vector<std::wstring>& rowData)
{
    const host::StringList selected = SelectedTexts(sets);
    // No selection passes: the new group then gets an empty set list and an unticked row.
    if (selected.size() > 1) {
        Inform(owner, kSeveralSetsAddGroupMessage);
        return false;
    }
    const auto name = AskName(owner, kGroupNameCaption, L"", GroupNames(model));
    if (!name || name->empty())
        return false;
    XrefLayerGroup group{.setList = selected.empty() ? L"" : selected.front(),
                         .name = *name,
                         .colorName = L"white",
                         .red = 255,
                         .green = 255,
                         .blue = 255};
    // Appended along with the row, so that a row's number also finds its text here; the edit
    // function relies on that. It has to happen before the group is moved into the model.
    rowData.push_back(GroupRowData(group));
    const int row = groups.InsertItem(groups.Count(), group.name);
    // The group goes in before the tick, which then finds it with its set already there.
    model.groups.push_back(std::move(group));
    (void)groups.SetCheck(row, !selected.empty());
    (void)groups.SetItemText(row, kGroupColorColumn, L"white");
    // Model, row and row text are all in place by now, so no rebuild is asked for.
    return false;
}

bool CopySelectedGroup(host::Window* owner, const host::ListView& groups, LayerSetModel& model)
{
    const host::StringList selected = SelectedTexts(groups);
    if (selected.empty())
        return false;
    if (selected.size() > 1) {
        Inform(owner, kSeveralGroupsCopyMessage);
        return false;
    }
    (void)CopyGroup(model, selected.front());
    // The new group and its entries exist only in the model so far; the rebuild brings the row.
    return true;
}

bool DeleteSelectedGroups(host::ListView& groups, LayerSetModel& model)
{
    // Read before the rows go, since the selection disappears with them.
    const host::StringList names = SelectedTexts(groups);
    if (names.empty())
        return false;
    // From the bottom up, because deleting a row shifts those below it. Rows match by name, so an
    // unselected row with a selected name goes too, just as its group does in the model.
    for (int row = groups.Count() - 1; row >= 0; --row)
        if (Named(names, groups.ItemText(row)))
            (void)groups.DeleteItem(row);
    DeleteGroups(model, names);
    return true;
}

bool RenameSelectedGroup(host::Window* owner, host::ListView& groups, LayerSetModel& model)
{
    const int row = LastSelectedRow(groups);
    if (row < 0)
        return false;
    if (groups.SelectedCount() > 1) {
        Inform(owner, kSeveralRowsRenameMessage);
        return false;
    }
    host::StringList others = RowTexts(groups);
    // The row's own name is taken out, so confirming it unchanged is not refused. With rows A, B,
    // C and B selected, the taken names are A and C.
    others.erase(others.begin() + row);
    // A copy of the text, which stays intact while the model's names are overwritten.
    const std::wstring oldName = groups.ItemText(row);
    // An empty name would leave the group without one: refused like a cancel.
    const auto name = AskName(owner, kGroupNameCaption, oldName, others);
    if (!name || name->empty())
        return false;
    RenameGroup(model, oldName, *name);
    (void)groups.SetItemText(row, kGroupNameColumn, *name);
    return false;
}

bool EditSelectedGroup(host::Window* owner, const host::ListView& groups,
                       const std::vector<std::wstring>& rowData, bool byDoubleClick,
                       LayerSetModel& model)
{
    const int row = LastSelectedRow(groups);
    if (row < 0)
        return false;
    if (groups.SelectedCount() > 1) {
        Inform(owner, byDoubleClick ? kSeveralRowsEditMessage : kSeveralGroupsEditMessage);
        return false;
    }
    // A row without row data is edited with an empty set list instead of reading past the end.
    const std::wstring data = row < static_cast<int>(rowData.size())
                                  ? rowData[static_cast<std::size_t>(row)]
                                  : std::wstring();
    // The set list is whatever follows the first comma, later commas included: "G1,A,B" gives
    // "A,B". Without a comma it is empty.
    const std::size_t comma = data.find(L',');
    const host::ScopedResourceModule ours(host::ThisModule());
    // The dialog works on the model by reference, so what it saves is there when RunModal returns.
    CXrefGroupLayerEdit dialog(model, owner);
    dialog.SetGroup(groups.ItemText(row),
                    comma == std::wstring::npos ? std::wstring() : data.substr(comma + 1));
    (void)dialog.RunModal();
    // True after a cancel as well, as the dialog's answer is not looked at.
    return true;
}

bool ChooseGroupColour(host::Window* owner, const host::ListView& groups, LayerSetModel& model)
{
    const int row = LastSelectedRow(groups);
    if (row < 0)
        return false;
    if (groups.SelectedCount() > 1) {
        Inform(owner, kSeveralRowsColourMessage);
        return false;
    }
    const std::wstring name = groups.ItemText(row);
    // Stays empty when no group has the name; among several of that name the last one supplies the
    // colour.
    std::wstring current;
    for (const XrefLayerGroup& group : model.groups)
        if (group.name == name)
            current = group.colorName;
    const auto index = host::PickColorIndex(ColorIndexOfText(current), false);
    // A cancelled colour dialog still asks for a rebuild, though the model is unchanged.
    if (!index)
        return true;
    // The picked index becomes text, then a true colour, and the colour name is derived from that.
    // Name and RGB parts stored below therefore describe the same colour.
    const host::Rgb colour = TrueColorOfText(TextOfColorIndex(*index));
    std::wstring colourName;
    (void)TextOfTrueColor(colour, colourName);
    // No stop at the first match: each group of this name takes the colour.
    for (XrefLayerGroup& group : model.groups) {
        if (group.name != name)
            continue;
        group.colorName = colourName;
        group.red = colour.r;
        group.green = colour.g;
        group.blue = colour.b;
    }
    return true;
}

bool ChooseGroupPlotStyle(host::Window* owner, host::ListView& groups, LayerSetModel& model)
{
    const int row = LastSelectedRow(groups);
    if (row < 0)
        return false;
    if (groups.SelectedCount() > 1) {
        Inform(owner, kSeveralRowsPlotStyleMessage);
        return false;
    }
    std::wstring style;
    {
        // The block ends the resource scope and the dialog before the list is touched; the style
        // is copied out first.
        const host::ScopedResourceModule ours(host::ThisModule());
        XrefPrintStyle dialog(nullptr, owner);
        if (dialog.RunModal() != host::kIdOk)
            return false;
        style = dialog.Result();
    }
    const std::wstring name = groups.ItemText(row);
    for (XrefLayerGroup& group : model.groups)
        if (group.name == name)
            group.plotStyleName = style;
    const host::StringList selected = SelectedTexts(groups);
    // Works by name, so a further row with the selected name shows the style too, matching the
    // loop over the model above.
    for (int at = 0; at < groups.Count(); ++at)
        if (Named(selected, groups.ItemText(at)))
            (void)groups.SetItemText(at, kGroupPlotStyleColumn, style);
    return false;
}

int MoveSelectedGroup(host::ListView& groups, int step, LayerSetModel& model)
{
    const int moved = MoveTopmostSelectedRow(groups, step);
    // The rows move first and the model then follows their order, so list and model stay in step.
    // A negative result means no row moved, and the model is left alone.
    if (moved >= 0)
        model.groups = InRowOrder(model.groups, RowTexts(groups));
    return moved;
}

}  // namespace kxxref
