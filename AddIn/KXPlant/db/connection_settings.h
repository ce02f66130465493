// The facility database's connection settings: section DATABASE of the main settings file, read
// through the common library's settings reader, and the check every caller makes before it opens.
#pragma once

#include <string>
#include <string_view>

class CAdoDatabase;

namespace kxplant::db {

struct ConnectionSettings {
    int kind = 0;           // 0 ";"-terminated dialect, 1 statements unchanged
    std::wstring server{};  // "sqlite:<file>" (relative to the system folder) or a server
    std::wstring dbName{};
    std::wstring user{};
    std::wstring password{};  // may be empty; goes to the connect call only
};

inline constexpr wchar_t kDatabaseSection[] = L"DATABASE";
inline constexpr wchar_t kInvalidSettingsText[] =
    L"データベースの接続情報が不正です。\nKorvexの構成設定ファイルを確認して下さい。";

// The settings as the main settings file holds them; a missing key reads as empty (KIND then 0).
ConnectionSettings ReadConnectionSettings();

// KIND 0 or 1 and SERVER, DBNAME and USER not empty.
bool AreValid(const ConnectionSettings& settings);

// True when valid; otherwise shows kInvalidSettingsText with the error icon (caption: the
// dialog's own, empty for a command's plain box) and returns false, so no connect is tried.
bool CheckConnectionSettings(const ConnectionSettings& settings, std::wstring_view caption);

// Checks the settings, then opens db with them: 0, or -1 when they are invalid (shown), or the
// code CAdoDatabase::Open returns.
int OpenWithSettings(CAdoDatabase& db, const ConnectionSettings& settings,
                     std::wstring_view caption, bool showErrors);

}  // namespace kxplant::db
