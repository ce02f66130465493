/*
 * Translates between the layer-set model and the dialog's two lists. The fill functions turn
 * records into rows, and the tick path goes the other way: ApplyGroupTick uses FindGroupOfRow to
 * get from a row to its group by name, then edits that group's set list. The row data text carries
 * a group's colour to the painting code, so GroupRowData and RowDataColor must agree on its
 * format.
 */
#include "AddIn/KxXrefCommands/layerdialog/layer_set_lists.h"

#include "AddIn/KxXrefCommands/app/xref_settings.h"
#include "AddIn/KxXrefCommands/layersets/name_list.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/list_view.h"

#include <algorithm>

namespace kxxref {

namespace {

int PackedColor(const XrefLayerGroup& group)
{
    // Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. The masks keep an oversized
    // component out of its neighbours: 300 counts as 44.
    return (group.red & 0xFF) | ((group.green & 0xFF) << 8) | ((group.blue & 0xFF) << 16);
}

bool ListShows(const host::ListView& list, std::wstring_view text)
{
    for (int row = 0; row < list.Count(); ++row)
        if (list.ItemText(row) == text)
            return true;
    return false;
}

}  // namespace

std::wstring GroupRowData(const XrefLayerGroup& group)
{
    return host::Format(L"%d,%s", PackedColor(group), group.setList);
}

host::Rgb RowDataColor(std::wstring_view rowData)
{
    // Only the part before the first comma is read, so commas in the set list do no harm; without
    // a comma the whole text is taken. 33023 splits back into 255, 128 and 0.
    const int packed = host::WtoI(rowData.substr(0, rowData.find(L',')));
    return {static_cast<std::uint8_t>(packed & 0xFF),
            static_cast<std::uint8_t>((packed >> 8) & 0xFF),
            static_cast<std::uint8_t>((packed >> 16) & 0xFF)};
}

// Expects an emptied list, since names already shown are skipped.
void FillSetList(host::ListView& sets, const LayerSetModel& model)
{
    for (std::size_t i = 0; i < model.sets.size(); ++i) {
        const std::wstring& name = model.sets[i].name;
        if (name.empty() || ListShows(sets, name))
            continue;
        (void)sets.InsertItem(std::min(static_cast<int>(i), sets.Count()), name);
    }
}

void FillGroupList(host::ListView& groups, const LayerSetModel& model, std::wstring_view set,
                   std::vector<std::wstring>& rowData)
{
    rowData.clear();
    for (std::size_t i = 0; i < model.groups.size(); ++i) {
        // The group is read again each time: a tick set here reaches the dialog, which may
        // change the model (it changes nothing, the tick agreeing with the data).
        rowData.push_back(GroupRowData(model.groups[i]));
        // The row's data text is already in rowData here, so a paint of the new row finds its
        // colour.
        const int row = groups.InsertItem(groups.Count(), model.groups[i].name);
        const bool member = !set.empty() && !model.groups[i].setList.empty() &&
                            NameListContains(model.groups[i].setList, set);
        (void)groups.SetCheck(row, member);
        (void)groups.SetItemText(row, kGroupColorColumn, model.groups[i].colorName);
        (void)groups.SetItemText(row, kGroupPlotStyleColumn, model.groups[i].plotStyleName);
    }
}

host::StringList SelectedTexts(const host::ListView& list)
{
    host::StringList texts;
    for (int row = list.GetNextItem(-1, host::kListNextSelected); row >= 0;
         row = list.GetNextItem(row, host::kListNextSelected))
        texts.push_back(list.ItemText(row));
    return texts;
}

int FindGroupOfRow(const host::ListView& sets, const host::ListView& groups, int row,
                   const LayerSetModel& model, std::wstring& set)
{
    const host::StringList selected = SelectedTexts(sets);
    if (selected.size() != 1)
        return -1;
    // Written before the search, so set may be filled even when the answer is -1.
    set = selected.front();
    const std::wstring name = groups.ItemText(row, kGroupNameColumn);
    for (std::size_t i = 0; i < model.groups.size(); ++i)
        if (model.groups[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool ApplyGroupTick(const host::ListView& sets, const host::ListView& groups, int row, bool ticked,
                    LayerSetModel& model)
{
    std::wstring set;
    const int group = FindGroupOfRow(sets, groups, row, model, set);
    if (group < 0)
        return false;
    std::wstring& list = model.groups[static_cast<std::size_t>(group)].setList;
    (void)(ticked ? NameListAdd(list, set) : NameListRemove(list, set));
    return true;
}

int StoreExtractionLayers(std::wstring_view layers)
{
    return WriteXrefSetting(kExtractSection, kExtractLayersKey, layers) ? 1 : 0;
}

}  // namespace kxxref
