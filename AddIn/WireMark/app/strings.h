// The add-in's string table. Texts are read from the language module when one was loaded, else
// from the add-in's own table, cut as a buffer of 260 characters cuts them.
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace wiremark {

namespace res {
inline constexpr unsigned kCaption = 100;           // WireMark
inline constexpr unsigned kBlankRowsRemoved = 101;  // 空白行は削除されました。
inline constexpr unsigned kOverwriteProject = 102;  // 同名のプロジェクトが存在します。…
inline constexpr unsigned kFileWriteError = 103;      // ファイル書込みエラー(%d)
inline constexpr unsigned kOpenFailed = 104;          // のオープンに失敗しました。
inline constexpr unsigned kSymbolFolder = 105;        // 配線条数
inline constexpr unsigned kSortOrderFile = 106;       // ソート順定義.csv
inline constexpr unsigned kProjectFolder = 107;       // 配線特記プロジェクト
inline constexpr unsigned kProjectTempFile = 108;     // PrjTemp.prj
inline constexpr unsigned kSettingsSection = 109;     // 配線条数
inline constexpr unsigned kEnvironmentSection = 110;  // 環境設定
inline constexpr unsigned kPreviewSizeKey = 111;  // 条数記号ﾌﾟﾚﾋﾞｭｰｻｲｽﾞ
// The symbol dialogs.
inline constexpr unsigned kShown = 220;             // 表示
inline constexpr unsigned kHidden = 221;            // 非表示
inline constexpr unsigned kNoSymbolSelected = 240;  // 配線条数記号が選択されていません。
inline constexpr unsigned kRemoveSymbols = 241;  // 下記の配線条数記号を削除します。…
inline constexpr unsigned kDataSaved = 242;      // データを保存しました。
inline constexpr unsigned kSaveChanges = 243;  // データが変更されています。保存しますか？
inline constexpr unsigned kOverwriteSymbol = 244;  // 同名の条数記号が存在します。…
inline constexpr unsigned kSymbolNameNotFileName = 245;  // 条数記号名に…
inline constexpr unsigned kNoSymbolFileName = 246;  // DXF出力用ファイル名の取得に失敗しました。
inline constexpr unsigned kSortOrderSaveFailed = 247;  // ソート順定義の保存に失敗しました。
inline constexpr unsigned kOrderColumn = 248;   // 表示順
inline constexpr unsigned kNameColumn = 249;    // 名称
inline constexpr unsigned kStateColumn = 250;   // 状態
inline constexpr unsigned kPickerColumn = 251;  // 条数記号一覧
inline constexpr unsigned kDragPrompt = 116;                // 条数記入
inline constexpr unsigned kAttributesUpdated = 128;         // \n属性情報を更新しました。\n
inline constexpr unsigned kRacewayLinetypeOnWiring = 129;   // \nERROR:選択した線種は…
inline constexpr unsigned kWiringLinetypeOnRaceway = 130;   // \nERROR:レースウエイには…
inline constexpr unsigned kPickRoutePrompt = 131;           // \n配線を選択:
inline constexpr unsigned kSymbolNotFound = 132;            // 条数が見つかりません。
inline constexpr unsigned kAutoUpdateProgress = 135;        // 配線サイズ情報設定中...
inline constexpr unsigned kAutoUpdateDone = 136;            // 自動記入が終了しました。\n
inline constexpr unsigned kPickNotePrompt = 137;            // \n条数記号またはサイズ文字列を選択:
inline constexpr unsigned kLegendLayer = 206;               // _KX_凡例記入
inline constexpr unsigned kPickLegendPrompt = 133;          // \n凡例を選択:
inline constexpr unsigned kNotALegend = 134;                // 凡例要素ではありません。\n
// The text registration dialogs.
inline constexpr unsigned kSelectOneRow = 275;   // １つだけ選択をしてから、…
inline constexpr unsigned kAddCaption = 276;     // 追加
inline constexpr unsigned kEditCaption = 277;    // 編集
inline constexpr unsigned kEnterText = 278;      // 入力してから「OK」ボタンを押してください。
inline constexpr unsigned kTextColumn = 279;     // 文字
// The stamp palette and its commands.
inline constexpr unsigned kStampListUnreadable = 282;  // 条数リストの読みこみに失敗しました。
inline constexpr unsigned kStampNameCount = 283;       // 読み込んだ条数リストのデータ数が不正です。
inline constexpr unsigned kStampScaleInvalid = 284;    // 条数スケールの指定が不正です。
inline constexpr unsigned kStampSaveFailed = 285;      // 保存に失敗しました。\n
inline constexpr unsigned kStampSaved = 286;           // 保存しました。\n
inline constexpr unsigned kStampNoText = 287;          // コンボボックスに記入する文字を…
inline constexpr unsigned kPickTextPrompt = 288;       // \n文字を選択:
inline constexpr unsigned kPickMarkPrompt = 289;       // \n条数記号を選択:
inline constexpr unsigned kNoLargerCount = 290;        // それ以上大きい条数はありません。
inline constexpr unsigned kNoSmallerCount = 291;       // それ以上小さい条数はありません。
inline constexpr unsigned kStampCaption = 292;         // 配線情報設定
}  // namespace res

// The add-in's own (Japanese) texts, registered with the module when first asked for.
std::span<const host::StringEntry> OwnStrings();

std::wstring LoadText(unsigned id);

}  // namespace wiremark
