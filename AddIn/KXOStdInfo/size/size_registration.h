// The registration of a standard drawing's size rows through its size workbook: each size row
// that is not empty is written into the workbook's input cells, the data block is read back as the
// workbook then shows it (recalculated) and stored on the sheet-number text as one information
// group, numbered from KX_STDINF01 in row order. The workbook on disk is never saved. Main thread
// only.
#pragma once

#include "AddIn/KXOStdInfo/size/sheet_layout.h"

#include "host/db/ids.h"

#include <optional>
#include <string>
#include <vector>

class CSheetLink;

namespace kxostd {

inline constexpr wchar_t kSizeInfoFailedMessage[] = L"ｻｲｽﾞ情報が設定できません。";
inline constexpr wchar_t kRegisteredMessage[] = L"登録が完了しました。";

// Replaces the sheet-number text's groups 1, 2, ... (up to the first number it lacks) by one
// group per non-empty row of values (data-column order). The link holds the open book with its
// first worksheet selected. The first failure ends the registration with its message (an error
// box's text); groups stored before it stay. nullopt when every row was stored.
std::optional<std::wstring> RegisterSizeRows(CSheetLink& link, const ColumnDefinition& definition,
                                             const ExcelSettings& settings,
                                             const std::vector<std::vector<std::wstring>>& rows,
                                             host::ObjectId sheetNoText);

}  // namespace kxostd
