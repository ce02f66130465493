// The string table of KXRVMNFFILE.arx: its numbers and the one reader of its texts.
#pragma once

#include <string>

namespace kxrvmnf {

// String numbers of the add-in's table.
namespace text_id {
inline constexpr unsigned kSettingsSection = 101;  // "環境設定"
inline constexpr unsigned kFittingCodeKey = 103;   // "複線PG:"
inline constexpr unsigned kParameterStartKey = 106;  // "複線倍率:"
inline constexpr unsigned kVerticalDuctName = 109;  // "立ﾀﾞｸﾄ"
inline constexpr unsigned kPreviousSection = 112;  // "ＮＦファイル"
inline constexpr unsigned kFieldKeyWord = 113;     // "項目"
inline constexpr unsigned kSystemFolderKey = 115;  // "ｼｽﾃﾑ"
inline constexpr unsigned kTooManyLines = 131;     // "処理できる系統数の最大( %d )を超えました。"
inline constexpr unsigned kPreviousValuesFile = 134;  // "\Custom\NF前回値.ini"
inline constexpr unsigned kToleranceKey = 138;     // "トレランス"
inline constexpr unsigned kAirTerminalName = 139;  // "制気口"
inline constexpr unsigned kSystemTableFile = 144;  // "\系統テーブル.txt"
inline constexpr unsigned kSaved = 152;            // "画面情報を保存しました。"
inline constexpr unsigned kProjectSection = 153;   // "プロジェクト"
inline constexpr unsigned kCurrentProjectKey = 154;  // "カレント"
inline constexpr unsigned kSaveFailed = 157;       // "画面情報の保存に失敗しました。"
inline constexpr unsigned kExported = 107;         // "NFファイルを出力し、コンバートしました。"
inline constexpr unsigned kExportFailed = 108;     // "ｴﾗｰが発生したため、出力できませんでした。"
inline constexpr unsigned kNothingToExport = 110;  // "処理対象の要素が図面内にありません。"
inline constexpr unsigned kConvertFailed = 114;    // "NFファイルは出力しましたが、コンバートに失敗しました。"
inline constexpr unsigned kConvertProgress = 135;  // "NFﾌｧｲﾙｺﾝﾊﾞｰﾄ中...[%d/%d]"
inline constexpr unsigned kWriteFailed = 137;      // "出力ﾌﾟﾛｸﾞﾗﾑにてｴﾗｰが発生しました。"
inline constexpr unsigned kDuplicatedLineStart = 158;  // "ﾗｲﾝ番号 ["
inline constexpr unsigned kDuplicatedLineEnd = 159;    // "] が重複しているため、出力できませんでした。"
inline constexpr unsigned kWeldSection = 174;      // "貫通孔"
inline constexpr unsigned kSectionDrawingRefused = 193;  // "断面図での起動はできません。"
inline constexpr unsigned kFullWidthInput = 163;   // "全角で入力された箇所があります。..."
}  // namespace text_id

// The text of the add-in's table (an empty text for a number it lacks). The table is given to
// the host on first use, so the code reads the same texts linked into a test program.
std::wstring Text(unsigned id);

}  // namespace kxrvmnf
