// Opening a standard drawing's size workbook for one analysis or one registration: the engine
// started, the book opened and its first worksheet selected. A legacy .xls book is converted once
// to a temporary .xlsx by LibreOffice headless, since the .xls reader gives values only and the
// registration needs the block's formulas. The book on disk is never changed. Main thread only.
#pragma once

#include <optional>
#include <string>

class CSheetLink;

namespace kxostd {

// The .xlsx the book is worked on through: the book itself, or for an .xls (any case) its
// conversion in the host's temporary folder, made again when the book is newer. nullopt when the
// conversion fails (LibreOffice missing, refused or timed out; the log says why).
std::optional<std::wstring> WorkableBook(const std::wstring& bookPath);

// Starts the link's engine, opens the book and selects its first worksheet; the failure's
// message for an error box ("Excelの初期化に失敗しました。", "Excelﾌｧｲﾙがｵｰﾌﾟﾝ出来ません。").
std::optional<std::wstring> OpenSizeWorkbook(CSheetLink& link, const std::wstring& bookPath);

}  // namespace kxostd
