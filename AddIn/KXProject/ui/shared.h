// Routines the project dialogs share: listing a store's projects, removing a folder's contents,
// deleting and finding rows of the dialogs' lists, the up/down choice for new rows, keeping a
// drop-down list of numbers sorted, and colour indices to colours and back.
#pragma once

#include "host/base/text.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

#include <string>

class CComboListCtrl;
class CListCtrlEx;

namespace host {
class ComboBox;
class Dialog;
class ListView;
}  // namespace host

namespace kxproject {

// The name of a save's temporary file, never listed as a project.
inline constexpr wchar_t kTemporaryProject[] = L"_$temp$_";

// Fills the list with one row per "*.prj" file of folder (its name up to the last "."), in the
// folder's order; a file with an empty name or the temporary file is left out. No file or no
// folder: text 116 with the error icon, the list empty. The number of rows.
int PrjDlg_ListProjects(const std::wstring& folder, CListCtrlEx& list);

// The RVM listing: from firstRow (-1: the list emptied first, from row 0), one row with the
// folder's own name for each entry of folder whose name contains ".prj", and the same for every
// subfolder at any depth (entries whose names begin with "." skipped). A folder that cannot be
// read: text 116 with the error icon and 0. Otherwise the number of rows in the list.
int PrjDlg_ListProjectFolders(const std::wstring& folder, CListCtrlEx& list, int firstRow);

// Deletes everything inside folder (the folder itself stays): subfolders emptied and removed,
// files deleted. 0 when all went; at the first failure the system's error code. An empty path,
// a folder not below the host root, and one that is or holds the project store, the Custom
// folder or the system folder are refused (access denied), untouched.
int PrjDlg_DeleteTree(const std::wstring& folder);

// Deletes the selected rows, last first (under RVM also their colour cells of column 5, the
// cells below moving up), then selects the row now where the first selected one stood, or the
// last row. False when no row is selected.
bool PrjDlg_DeleteSelectedRows(CComboListCtrl& list);
// The same without the colour step, for the floor list.
bool PrjDlg_DeleteSelectedRowsPlain(CListCtrlEx& list);

// The first row other than skipRow (-1: none skipped) whose first count columns equal values
// exactly; -1 when none. Under RVM column j is compared with value RvmValueIndex(j).
int PrjDlg_FindRow(const host::ListView& list, const host::StringList& values, int count,
                   int skipRow);
// The same with column j always compared with value j.
int PrjDlg_FindRowPlain(const host::ListView& list, const host::StringList& values, int count,
                        int skipRow);
// The value an RVM duct row's column j is compared with: 0-3 for 0-3, 8 for 4, none (-1) for the
// colour column 5, 10 for 6, 4 for 7, j + 4 from 8 on.
int RvmValueIndex(int column);

// 1 when the dialog's radio 206 (上へ) is on, 2 when 207 (下へ) is, else 0.
int PrjDlg_GetInsertDirection(const host::Dialog& dialog);

// Adds text to the combo box's numbers unless an item equals it, keeping the items sorted as
// whole numbers ("%d"; a text that is no number counts 0). The index of text afterwards, or -1
// when text is not its own "%d" form.
int PrjDlg_InsertNumberSorted(host::ComboBox& combo, const std::wstring& text, bool ascending);
// Sorts the combo box's items as whole numbers, written back as "%d".
void PrjDlg_SortNumbers(host::ComboBox& combo, bool ascending);

// Moves the dialog, its size kept, so that its top-left corner lies on owner's (nothing for a null
// owner), or on the host's active drawing view's.
void PlaceAtTopLeftOf(host::WindowHandle dialog, host::WindowHandle owner);
void PlaceOnActiveView(host::WindowHandle dialog);

// The colour of a colour index given as text (0 ByBlock and 256 ByLayer give white).
host::Rgb PrjDlg_ColourFromIndex(const std::wstring& index);
// The index nearest to the colour, also written as "%d" into text.
int PrjDlg_IndexFromColour(host::Rgb colour, std::wstring& text);

}  // namespace kxproject
