// The small list and combo routines the duct palette and the duct route engine share: searching
// text lists, filling and emptying combos, keeping number combos in value order, and sorting
// number texts. Main thread only; a missing control or dialog is passed over.
#pragma once

#include "host/base/text.h"
#include "host/ui/window_handle.h"

#include <string>

namespace host {
class Dialog;
}

// Index of the first entry equal to text ignoring case, that entry copied into matched; -1 when
// none matches (matched untouched), -2 for an empty list.
int DuctView_FindNoCase(const std::wstring& text, const host::StringList& list,
                        std::wstring& matched);
// Index of the first entry equal to text ignoring case; -1 when none.
int DuctView_IndexOfNoCase(const std::wstring& text, const host::StringList& list);
// Index of the first entry with which text begins (case-sensitive); -1 when none. An empty
// entry begins every text.
int DuctView_FindPrefixEntry(const host::StringList& list, const std::wstring& text);

// Empties combo controlId of dialog.
void DuctView_ClearCombo(const host::Dialog* dialog, int controlId);
// Appends the entries to combo controlId in order (folderFlag: each entry is a file path and the
// name of the folder holding the file is shown), then selects the entry equal to select (exact),
// else the first; select null or absent: the first.
void DuctView_FillCombo(const host::Dialog* dialog, int controlId, const host::StringList& list,
                        bool folderFlag, const wchar_t* select);

// Finds text in the number combo (exactly as its list search finds it), else its form by the
// decimals code, else inserts it (KxComn_ComboBoxAdd: 0 whole numbers, 1 to 98 that many
// decimals rounded, 99 one decimal without a trailing ".0", above 99 two decimals, below 0 the
// text as given). Returns the index of the entry found, after an insertion the index of text
// itself: -1 when its formatted form differs from it. -1 without the combo.
int DuctView_SelectOrInsertNumber(host::WindowHandle combo, const std::wstring& text,
                                  int decimals);
// Sorts numeric texts ascending by value (read as ApiComn_atof reads); equal values keep their order.
void DuctView_SortNumericTexts(host::StringList& list);
