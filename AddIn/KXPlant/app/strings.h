// The facility add-in's messages, as the user reads them.
#pragma once

namespace kxplant {

inline constexpr wchar_t kCaption[] = L"KXPlant";
inline constexpr wchar_t kNoSettingsFile[] = L"\nERROR:Korvexの構成設定ﾌｧｲﾙが取得出来ません。";
inline constexpr wchar_t kNoHandOverFile[] = L"図面情報ファイルが見つかりません。";
inline constexpr wchar_t kHandOverUnopenable[] = L"図面情報ファイルがオープン出来ません。";
inline constexpr wchar_t kNoDrawingFile[] = L"図面ファイルが見つかりません。\n図面名：<%s>";
inline constexpr wchar_t kSearchFailed[] = L"設備の検索に失敗しました。";
inline constexpr wchar_t kEquipmentMissing[] = L"指定された設備が見つかりません。\n設備番号：%d";
inline constexpr wchar_t kNoAssetManager[] = L"Korvex Asset Manager GUIが見つかりません。";
inline constexpr wchar_t kAssetManagerFailed[] =
    L"Korvex Asset Manager GUIとの通信に失敗しました。";

// Shows text in a box with the error icon, as every message of the add-in's commands is shown.
void ShowError(const wchar_t* text);

}  // namespace kxplant
