// The add-in's string table. Texts are read from the resource module (the language module when
// one was loaded, else the add-in itself), cut as a buffer of 260 characters cuts them.
#pragma once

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
}  // namespace res

// Registers the Japanese texts with the add-in's module.
void RegisterStrings();

std::wstring LoadText(unsigned id);

}  // namespace wiremark
