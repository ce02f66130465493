// The project file's sections shown in and saved from the dialogs' lists: the pipe and duct
// lists (the RVM duct colour column as "ByBlock", "ByLayer" or a coloured cell), the floor list,
// and the saves that write a list's rows through the project file's save.
#pragma once

#include "AddIn/KXProject/project/project_file.h"

#include <string>

class CComboListCtrl;
class CListCtrlEx;

namespace kxproject {

inline constexpr wchar_t kByBlock[] = L"ByBlock";
inline constexpr wchar_t kByLayer[] = L"ByLayer";
// The RVM duct list's colour column.
inline constexpr int kDuctColourColumn = 5;

// The list's rows, its columns' texts (the RVM duct colour as its index text).
ProjectRows RowsOf(const CListCtrlEx& list, int columns, bool rvmColours = false);

// Empties the list and fills it with the pipe (kind 2) or duct (kind 4) sections of the file;
// the number of rows (0 for another kind).
int PrjFile_LoadList(const std::wstring& file, CComboListCtrl& list, int kind);
// The same for floors (FLOOR, ELEV, HEIGHT), no defaults.
int PrjFile_LoadFloors(const std::wstring& file, CListCtrlEx& list);

// Each saves the list's rows as its kind's sections; true when the new file is in place.
bool PrjFile_SaveFloors(const std::wstring& file, CListCtrlEx& list);
bool PrjFile_SavePipes(const std::wstring& file, CComboListCtrl& list);
bool PrjFile_SaveDucts(const std::wstring& file, CComboListCtrl& list);
// Pipes for kind 2, ducts for kind 4; false for another kind.
bool PrjFile_Save(const std::wstring& file, int kind, CComboListCtrl& list);
// Floors for kind 1, then the drawing's floor refreshed whatever the save answered; false for
// another kind.
bool PrjFile_SaveFloorsAndStamp(const std::wstring& file, int kind, CListCtrlEx& list);

}  // namespace kxproject
