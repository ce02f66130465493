// The editor dialog 147 ("属性編集"): its control ids and its template of fifteen item rows, the
// add row and the buttons.
#pragma once

#include "host/ui/dialog_template.h"

namespace kxattredit::edit_ids {

inline constexpr int kResource = 147;
inline constexpr int kRowCount = 15;

inline constexpr int kPatternList = 146;
inline constexpr int kScrollBar = 148;
inline constexpr int kDeleteOrAdd = 151;
inline constexpr int kMove = 152;
inline constexpr int kRestore = 153;
inline constexpr int kReadPattern = 158;

// Row r's controls are the first id plus r.
inline constexpr int kRowCheck = 101;
inline constexpr int kRowTitle = 116;
inline constexpr int kRowId = 131;
inline constexpr int kRowOrdinal = 161;
inline constexpr int kRowValueEdit = 176;
inline constexpr int kRowValueList = 191;
inline constexpr int kRowType = 206;
inline constexpr int kRowInput = 221;
inline constexpr int kRowNumber = 236;
inline constexpr int kRowDisplay = 251;
inline constexpr int kRowUnused = 266;

inline constexpr int kAddMode = 281;
inline constexpr int kAddItem = 282;
inline constexpr int kAddValueList = 283;
inline constexpr int kAddValueEdit = 284;
inline constexpr int kAddType = 285;
inline constexpr int kAddInput = 286;
inline constexpr int kAddNumber = 287;
inline constexpr int kAddDisplay = 288;
inline constexpr int kAddUnused = 289;
inline constexpr int kAddBefore = 290;

}  // namespace kxattredit::edit_ids

namespace kxattredit {

host::DialogTemplate AttrEditTemplate();

}  // namespace kxattredit
