// The add-in's string table and the language it is shown in. The Japanese texts are compiled in;
// for another language the texts come from the language module "<id>/kx3dview.dll" beside the
// add-in, chosen once at load (SelectLanguage).
#pragma once

#include "AddIn/shared/language_texts.h"

#include <string>

namespace kx3d {

namespace res {
inline constexpr unsigned kSettingsSection = 101;  // 環境設定
inline constexpr unsigned kSystemFolderKey = 102;  // ｼｽﾃﾑ
inline constexpr unsigned kPartsFolderKey = 103;   // 標準部品
inline constexpr unsigned kNoXmlComponent = 104;   // 3dビュー: msxml3がインストールされてません。…
inline constexpr unsigned kStartFailed = 105;      // 3dビュー: 初期化に失敗しました。…
inline constexpr unsigned kSectionDrawing = 126;   // 断面図 (a section drawing's revision text)
inline constexpr unsigned kRealTimeIs = 127;       // リアルタイム処理を
inline constexpr unsigned kSwitchedTo = 128;       // にしました
inline constexpr unsigned kFlushIs = 163;          // フラッシュ処理を
inline constexpr unsigned kMenuGroup = 164;        // 3D
inline constexpr unsigned kMenuConvert = 175;      // ３Ｄ変換
inline constexpr unsigned kMenuDelete = 176;       // ３Ｄ削除
inline constexpr unsigned kMenuRealTime = 177;     // リアルタイム３Ｄ
inline constexpr unsigned kMenuShow = 178;         // ３Ｄ表示
inline constexpr unsigned kLayerShownColumn = 167;  // 表示 (the 3D layer dialog's columns)
inline constexpr unsigned kLayerNameColumn = 168;   // 画層名称
inline constexpr unsigned kPartXmlPrompt = 161;       // 部品XML:
inline constexpr unsigned kParameterXmlPrompt = 162;  // パラメータXML:
inline constexpr unsigned kBlockRefused = 171;        // \n3dビュー: システムが発生しました。\n
inline constexpr unsigned kStandalonePlacement = 174;  // 単独配置 (a riser symbol's parameter)
inline constexpr unsigned kPartFileUnreadable = 179;   // 3D部品ファイルを読めません (file, handle)
inline constexpr unsigned kPartSheetUnreadable = 180;  // 3D部品の変換シートを使えません (sheet, file, handle)
inline constexpr unsigned kImageListFailed = 166;      // イメージの作成に失敗しました。
// The stacked-floor model: its dialog's messages, list columns, menu and file choice.
inline constexpr unsigned kNoFrame = 106;  // この図面には図枠がありません。
inline constexpr unsigned kNoFloorHeight = 107;  // この図面には階高が設定されていません。
inline constexpr unsigned kFloorPathColumn = 108;    // 積層図面
inline constexpr unsigned kFloorHeightColumn = 109;  // 階高
inline constexpr unsigned kFloorOriginColumn = 110;  // 原点
inline constexpr unsigned kFloorNameColumn = 111;    // 階
inline constexpr unsigned kFloorCopiesColumn = 112;  // 枚数
inline constexpr unsigned kOverlayCustomer = 113;    // オルムンド
inline constexpr unsigned kChooseFloorsTitle = 114;  // 積層図面を選択
inline constexpr unsigned kAddFloors = 115;          // 図面追加
inline constexpr unsigned kInsertFloors = 116;       // 図面挿入
inline constexpr unsigned kBadFloorFileName = 117;  // ﾌｧｲﾙ名の構造が違います。…
// makeElement's prompts: the shape key (129), then the dimensions' texts (130-160).
inline constexpr unsigned kElementKeyPrompt = 129;
inline constexpr unsigned kElementFirstValuePrompt = 130;
inline constexpr unsigned kElementLastValuePrompt = 160;
}  // namespace res

// Registers the Japanese table (once) and chooses the language: key "LCID" of section
// "LANGUAGE" of the main settings file when it is set, else the user-interface language. 0 and
// 1041 use the add-in's own texts; any other loads the language module, and when that fails
// prints "\nERROR:Resource dll load failed.\n path = <path>\n" and the own texts serve.
void SelectLanguage(const std::wstring& settingsFile);
// The text with this id: the language module's, else the add-in's own; empty when neither has it.
std::wstring LoadText(unsigned id);
// Freeing the language module, whether one is loaded and the language chosen (1041 before
// SelectLanguage) are the add-ins' shared ones.
using kxaddin::FreeLanguage;
using kxaddin::LanguageId;

}  // namespace kx3d
