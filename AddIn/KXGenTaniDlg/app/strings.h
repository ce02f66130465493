// The add-in's string table and the language it is shown in. The Japanese texts are compiled in;
// for another language the texts come from the language module "<id>/KXGenTaniDlg.dll" beside the
// add-in, chosen once at registration (SelectLanguage).
#pragma once

#include "AddIn/shared/language_texts.h"

#include <string>

namespace gentani {

namespace res {
inline constexpr unsigned kCustomerName = 101;     // オルムンド
inline constexpr unsigned kCustomObjectMenu = 104;  // ｶｽﾀﾑｵﾌﾞｼﾞｪｸﾄ
inline constexpr unsigned kSingleSectionMenu = 105; // 単独区画作成
inline constexpr unsigned kSettingsSection = 107;  // 環境設定
inline constexpr unsigned kPartsFolderKey = 108;   // 標準部品
inline constexpr unsigned kPaneTitle = 109;        // 原単位配置
inline constexpr unsigned kFrameTitle = 110;       // 機器配置
inline constexpr unsigned kTransparencyItem = 111; // 透明化
inline constexpr unsigned kChooseFolderItem = 112; // ﾌｫﾙﾀﾞ選択
inline constexpr unsigned kHomeFolderItem = 113;   // ﾎｰﾑﾌｫﾙﾀﾞ
inline constexpr unsigned kSwitchLinesItem = 114;  // 単複切替
inline constexpr unsigned kSwitchViewItem = 115;   // 表示切替
inline constexpr unsigned kSystemFolderKey = 117;  // ｼｽﾃﾑ
inline constexpr unsigned kPreviewCaption = 143;  // "   単線 部品一覧"
inline constexpr unsigned kPartNameColumn = 144;  // 部品名
inline constexpr unsigned kPickTextPrompt = 148;  // \nﾃｷｽﾄを選択
inline constexpr unsigned kNoSection = 153;        // 区画設定がされていません。
inline constexpr unsigned kSectionLost = 154;      // 区画が取得出来ません。
// Labels read from section records: 155 区画名: ... 164 原単位: (RecordLabel in records/).
inline constexpr unsigned kFirstReadLabel = 155;
// Labels written into KX_GENTANIPARA: 165 区画名:%s ... 173 原単位:%s|%s|%s|%s|%s|%s.
inline constexpr unsigned kFirstWriteLabel = 165;
inline constexpr unsigned kEquipmentLayersKey = 183;  // 機器画層
inline constexpr unsigned kRouteLayersKey = 184;      // 経路画層
inline constexpr unsigned kListButton = 185;          // 計算書／リスト
inline constexpr unsigned kNoRoomObjects = 126;  // 対象となるカスタムオブジェクトがありません。
inline constexpr unsigned kUseTableName = 118;   // 用途項目テーブル.csv
inline constexpr unsigned kRoomNameColumn = 128;  // 部屋名称
inline constexpr unsigned kSectionColumn = 129;   // 区画
inline constexpr unsigned kSectionsProgress = 186;  // 区画自動作成中...
inline constexpr unsigned kRoomLayer = 188;         // R部屋領域
inline constexpr unsigned kPlacingAllProgress = 149;  // 一括自動配置中...
inline constexpr unsigned kDirectionPrompt = 175;     // \n線分を選択 または[角度(A)]
inline constexpr unsigned kBasePointPrompt = 176;     // \n基点:
inline constexpr unsigned kEndPointPrompt = 177;      // 終点
inline constexpr unsigned kAutoCreating = 178;        // \n区画を自動生成します ...
inline constexpr unsigned kAutoCreated = 179;         // 自動生成されました。\n
inline constexpr unsigned kNotAutoCreated = 180;      // 自動生成されませんでした。\n
inline constexpr unsigned kTypeAnglePrompt = 181;     // 角度を入力:
inline constexpr unsigned kPickSectionPrompt = 182;   // \r\n照明区画をﾛｹｰﾄ:
inline constexpr unsigned kOptionSection = 189;       // ｵﾌﾟｼｮﾝ
}  // namespace res

// Registers the Japanese table (once) and chooses the language: key "LCID" of section "LANGUAGE"
// of the main settings file when it is set, else the host's user-interface language. 0 and 1041
// use the add-in's own texts; any other loads the language module, and when that fails prints
// "\nERROR:Resource dll load failed.\n path = <path>\n" and the own texts serve.
void SelectLanguage(const std::wstring& settingsFile);
// The text with this id: the language module's, else the add-in's own; empty when neither has it.
std::wstring LoadText(unsigned id);
// Freeing the language module, whether one is loaded and the language chosen (1041 before
// SelectLanguage) are the add-ins' shared ones.
using kxaddin::FreeLanguage;
using kxaddin::HasLanguageModule;
using kxaddin::LanguageId;

}  // namespace gentani
