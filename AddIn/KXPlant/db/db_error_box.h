// The database error boxes every facility-database operation shows: a failure the database
// reported, and one of no database origin.
#pragma once

#include <string>

namespace kxplant::db {

inline constexpr wchar_t kDbErrorCaption[] = L"データベースエラー";

// "データベースエラーが発生しました。..." with code, meaning, source and description.
std::wstring DbErrorText(long code, const std::wstring& meaning, const std::wstring& source,
                         const std::wstring& description);
inline constexpr wchar_t kForeignErrorText[] =
    L"データベースエラーが発生しました。\n\nエラーコード: 不明\n意味: COM以外の例外\n説明: "
    L"不明なエラー";

// Shows text with the caption above and the error icon, no owner window.
void ShowDbErrorBox(const std::wstring& text);

}  // namespace kxplant::db
