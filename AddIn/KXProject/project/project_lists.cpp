/*
 * Carries rows between the project file and the dialogs' list controls, in both directions. A load
 * takes LoadRows' result, puts it in the list with FillRows and, for RVM ducts, lets ShowColours
 * turn the colour index into a coloured cell; a save reads the cells back through RowsOf, which
 * reverses that display, and hands them to SaveRows. Between the two the list is the only holder
 * of the rows. The variant is asked for at every load and save, and it decides how many duct
 * columns count and whether one of them is a colour.
 */
#include "AddIn/KXProject/project/project_lists.h"

#include "AddIn/KXProject/project/project_stamp.h"
#include "AddIn/KXProject/ui/combo_list_ctrl.h"
#include "AddIn/KXProject/ui/shared.h"

#include "host/base/numbers.h"

namespace kxproject {

namespace {

constexpr host::Rgb kWindowText{0, 0, 0};
constexpr host::Rgb kWindowBack{255, 255, 255};

void FillRows(CListCtrlEx& list, const ProjectRows& rows)
{
    (void)list.DeleteAllItems();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            (void)list.AddItem(row, static_cast<int>(c), rows[r][c]);
    }
}

// The colour column of the RVM duct list: "0" ByBlock, "256" ByLayer, else the cell's colour.
void ShowColours(CComboListCtrl& list, const ProjectRows& rows)
{
    // The loop adds one entry for every row, so entries left from an earlier load would no longer
    // match the rows.
    list.ClearCellColors();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        const std::wstring& index = rows[r][kDuctColourColumn];
        const int number = host::WtoI(index);
        // Every row keeps one colour entry (the window colour for ByBlock and ByLayer), so that
        // the entries follow their rows when rows are inserted, moved or deleted.
        if (number == 0 || number == 256) {
            (void)list.SetItemText(row, kDuctColourColumn, number == 0 ? kByBlock : kByLayer);
            list.AddCellColor(row, kDuctColourColumn, kWindowText, kWindowBack);
            continue;
        }
        (void)list.SetItemText(row, kDuctColourColumn, L"");
        // The text was emptied just above, so RowsOf finds neither ByBlock nor ByLayer and takes
        // the index from this background.
        list.AddCellColor(row, kDuctColourColumn, kWindowText, PrjDlg_ColourFromIndex(index));
    }
}

}  // namespace

ProjectRows RowsOf(const CListCtrlEx& list, int columns, bool rvmColours)
{
    ProjectRows rows;
    // A list that is no CComboListCtrl gives null here, and its colour texts are then passed on as
    // they stand.
    const auto* coloured = rvmColours ? dynamic_cast<const CComboListCtrl*>(&list) : nullptr;
    for (int row = 0; row < list.Count(); ++row) {
        ProjectRow texts;
        for (int column = 0; column < columns; ++column)
            texts.push_back(list.ItemText(row, column));
        // The column count is tested because texts holds just that many entries; with 5 or fewer,
        // index 5 would lie outside it.
        if (coloured != nullptr && columns > kDuctColourColumn) {
            std::wstring& colour = texts[kDuctColourColumn];
            if (colour == kByBlock) {
                colour = L"0";
            } else if (colour == kByLayer) {
                colour = L"256";
            } else {
                // White is the starting value, so a cell for which GetCellBackColor sets nothing
                // is converted as white.
                host::Rgb back{255, 255, 255};
                coloured->GetCellBackColor(row, kDuctColourColumn, back);
                (void)PrjDlg_IndexFromColour(back, colour);
            }
        }
        rows.push_back(std::move(texts));
    }
    return rows;
}

int PrjFile_LoadList(const std::wstring& file, CComboListCtrl& list, int kind)
{
    // Another kind returns before the list is touched, so its present rows stay.
    if (kind != static_cast<int>(SectionKind::Pipes) &&
        kind != static_cast<int>(SectionKind::Ducts))
        return 0;
    const Variant variant = CurrentVariant();
    const ProjectRows rows = LoadRows(file, static_cast<SectionKind>(kind), variant);
    FillRows(list, rows);
    if (kind == static_cast<int>(SectionKind::Ducts) && variant == Variant::Rvm)
        ShowColours(list, rows);
    return list.Count();
}

int PrjFile_LoadFloors(const std::wstring& file, CListCtrlEx& list)
{
    FillRows(list, LoadRows(file, SectionKind::Floors, CurrentVariant()));
    return list.Count();
}

bool PrjFile_SaveFloors(const std::wstring& file, CListCtrlEx& list)
{
    const Variant variant = CurrentVariant();
    return SaveRows(file, SectionKind::Floors, RowsOf(list, 3), variant);
}

bool PrjFile_SavePipes(const std::wstring& file, CComboListCtrl& list)
{
    const Variant variant = CurrentVariant();
    return SaveRows(file, SectionKind::Pipes, RowsOf(list, 7), variant);
}

bool PrjFile_SaveDucts(const std::wstring& file, CComboListCtrl& list)
{
    const Variant variant = CurrentVariant();
    const bool rvm = variant == Variant::Rvm;
    // RVM ducts have 11 columns, with column 5 converted: a cell showing ByLayer is saved as
    // "256". The other variants have 8, and their column 5 is saved as plain text.
    return SaveRows(file, SectionKind::Ducts, RowsOf(list, rvm ? 11 : 8, rvm), variant);
}

bool PrjFile_Save(const std::wstring& file, int kind, CComboListCtrl& list)
{
    if (kind == static_cast<int>(SectionKind::Pipes))
        return PrjFile_SavePipes(file, list);
    if (kind == static_cast<int>(SectionKind::Ducts))
        return PrjFile_SaveDucts(file, list);
    return false;
}

bool PrjFile_SaveFloorsAndStamp(const std::wstring& file, int kind, CListCtrlEx& list)
{
    if (kind != static_cast<int>(SectionKind::Floors))
        return false;
    const bool saved = PrjFile_SaveFloors(file, list);
    // The rows come from the list, not from the file just written, so the drawing follows what the
    // dialog shows.
    PrjStamp_RefreshFloor(file, RowsOf(list, 3));
    return saved;
}

}  // namespace kxproject
