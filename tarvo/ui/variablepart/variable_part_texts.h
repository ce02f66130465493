// The string-table ids of the variable-part dialog, the fitting re-edit and the user-part export,
// with the texts the plug-in's table holds for them (the fallbacks of tarvo::ui::UiText).
#pragma once

namespace tarvo::ui::variablepart::text {

inline constexpr unsigned kCaption = 100;                  // Tarvo
inline constexpr unsigned kAttributeParameterFile = 168;   // 属性IDパラメータ.csv
inline constexpr unsigned kAttributeFileUnread = 552;      // 属性ﾌｧｲﾙ読込みｴﾗｰ
inline constexpr unsigned kWorkingFolder = 553;            // %s\パラメトリック部品
inline constexpr unsigned kFolderNotMade = 554;            // フォルダの作成に失敗しました(%s).
inline constexpr unsigned kPatternNotCopied = 555;         // パターンファイルのコピーに失敗しました(%d).
inline constexpr unsigned kNoPattern = 556;                // パターンが見つかりません。
inline constexpr unsigned kTooManyPatterns = 557;          // パターン数は%d個までです。
inline constexpr unsigned kPipeSleeve = 945;               // 配管用貫通孔
inline constexpr unsigned kDuctSleeve = 946;               // ダクト用貫通孔
inline constexpr unsigned kInstrumentSleeve = 947;         // 計装用貫通孔
inline constexpr unsigned kEmbeddedHardware = 948;         // 埋込金物
inline constexpr unsigned kSleeveIncomplete = 949;         // 貫通孔情報を設定してください。
inline constexpr unsigned kSleeveSizeTable = 950;          // Custom\貫通孔_配管サイズテーブル.txt
inline constexpr unsigned kSleeveDiameterMissing = 951;    // 貫通孔サイズテーブル.txtより、径の取得に失敗しました。
inline constexpr unsigned kDiameterTitle = 1734;           // 径
inline constexpr unsigned kDuplicateModel = 1733;          // 型番が重複しています。
inline constexpr unsigned kModelEditingFolder = 1735;      // %s\パラメトリック部品\Temp

}  // namespace tarvo::ui::variablepart::text
