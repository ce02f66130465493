// The add-in's string table. Texts are read from the resource module (the language module when
// one was loaded, else the add-in itself), 260 characters at most.
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace kxup {

namespace res {
inline constexpr unsigned kCaption = 100;            // KXUserParts
inline constexpr unsigned kPipeRouteFolder = 103;    // \経路\配管
inline constexpr unsigned kConfigSection = 104;      // 環境設定
inline constexpr unsigned kStandardPartsKey = 105;   // 標準部品
inline constexpr unsigned kPipePurposeFolder = 106;  // %s\経路\配管\%s
inline constexpr unsigned kPipeMaterialFile = 108;   // %s\経路\配管\%s\%s\材質定義.mtl
inline constexpr unsigned kWizardTitle = 123;     // ユーザ部品登録
inline constexpr unsigned kUserPartsKey = 125;    // ﾕｰｻﾞ部品
inline constexpr unsigned kMakerPartsKey = 126;   // ﾒｰｶ部品
inline constexpr unsigned kChooseFolder = 127;    // 部品を登録するフォルダを選択してください。
inline constexpr unsigned kStepFolder = 113;      // ﾌｫﾙﾀﾞｰ選択 (114 to 119: rows 2 to 7, 個別)
inline constexpr unsigned kStepSpecFile = 120;    // 仕様ﾌｧｲﾙ選択
inline constexpr unsigned kStepMaking = 121;      // 部品作成中
inline constexpr unsigned kStep3d = 122;          // 3D属性設定
inline constexpr unsigned kChooseFile = 144;      // ﾌｧｲﾙを選択
inline constexpr unsigned kOpen = 145;            // 開く
inline constexpr unsigned kClearDrawing = 146;    // カレント図面のデータをすべて消去します。…
inline constexpr unsigned kPartSaved = 147;       // DXFファイルをセーブしました。…
inline constexpr unsigned kShapeBox = 148;        // 機器類
inline constexpr unsigned kShapeCylinder = 149;   // 円柱類
inline constexpr unsigned kBoxDrawing = 150;      // 機器類.Dxf
inline constexpr unsigned kCylinderDrawing = 151; // 円柱類.Dxf
inline constexpr unsigned kEditAttributes = 176;  // 属性編集
inline constexpr unsigned kBatchDone = 177;        // ユーザ部品一括登録が終了しました。
inline constexpr unsigned kIdxTablePath = 184;     // %s\ﾕｰｻﾞ部品\IDXテーブル.csv
inline constexpr unsigned kNoCatalogueData = 185;  // 仕様ファイルにデータがありません。
inline constexpr unsigned kColumnsMissing = 186;   // \nがテーブルに登録されていません。
inline constexpr unsigned kWorkFolder = 187;       // %s\ﾕｰｻﾞ部品\作業
inline constexpr unsigned kLayerLocked = 124;  // 画層 %s がﾛｯｸされています、確認してください。
inline constexpr unsigned kKindPipe = 128;      // 配管
inline constexpr unsigned kRiserYes = 129;      // 有
inline constexpr unsigned kRiserNo = 130;       // 無
inline constexpr unsigned kKindDuct = 131;      // ダクト
inline constexpr unsigned kSquareDuct = 132;    // 角ダクト
inline constexpr unsigned kOriginPrompt = 133;  // \n原点の位置を指定:
inline constexpr unsigned kPointPrompt = 134;   // \n接続点の位置を指定:
inline constexpr unsigned kDeletePrompt = 135;  // \n削除する接続点をロケートする。:
inline constexpr unsigned kWaitAfterCheck = 136;  // \n確認後はEnterを押してください。:
inline constexpr unsigned kPurposePrompt = 137;  // \n接続点の用途文字列をロケートする。:%s
inline constexpr unsigned kNewPointRow = 138;  // %s|%s|SPP%d|%s|1|1|%d|1|1|経路接続条件%d\n
inline constexpr unsigned kCannotSave = 139;  // %s に保存できません。確認してください
inline constexpr unsigned kSystemKey = 140;     // ｼｽﾃﾑ
inline constexpr unsigned kPurposeTable = 141;  // %s\ﾕｰｻﾞ部品\接続口用途ID一覧.csv
inline constexpr unsigned kRoundDuct = 142;     // 丸ダクト
inline constexpr unsigned kNoPartName = 143;    // 部品名が入力されていません。
inline constexpr unsigned kViewPreview = 152;   // %s\ﾕｰｻﾞ部品\視方向DXF\UserPats.dxf
inline constexpr unsigned kFolderExists = 153;  // 同名のファイルかフォルダーがあります。
inline constexpr unsigned kPathNotFound = 154;   // パス名が見つかりません。
inline constexpr unsigned kFolderFailed = 155;   // フォルダーの作成に失敗しました。
inline constexpr unsigned kNotSpecified = 156;   // 00指定しない
inline constexpr unsigned kUserMasterKey = 157;  // ﾕｰｻﾞﾏｽﾀCSV
inline constexpr unsigned kUserMasterFolder = 158;     // %s\ﾕｰｻﾞ部品\ﾏｽﾀCSV
inline constexpr unsigned kUserPartsPathKey = 159;     // ﾕｰｻﾞ部品Path
inline constexpr unsigned kUserPartsFolder = 160;      // %s\ﾕｰｻﾞ部品
inline constexpr unsigned kFirstViewName = 161;        // 平面図 (161 to 166: views 1 to 6)
inline constexpr unsigned kPipeDiameterFile = 167;     // %s\材質\%s-RT.csv
inline constexpr unsigned kDuctRouteFolder = 173;      // \経路\ダクト
inline constexpr unsigned kEquipmentClassName = 178;   // 機器分類ｺｰﾄﾞﾏｽﾀ.csv
inline constexpr unsigned kEquipmentClassPath = 179;   // %s\機器分類ｺｰﾄﾞﾏｽﾀ.csv
inline constexpr unsigned kIdxConversionName = 180;    // IDX属性KX属性変換.csv
inline constexpr unsigned kIdxConversionPath = 181;    // %s\IDX属性KX属性変換.csv
inline constexpr unsigned kMakerNamesName = 182;       // ﾒｰｶｰ名ﾏｽﾀ.csv
inline constexpr unsigned kMakerNamesPath = 183;       // %s\ﾒｰｶｰ名ﾏｽﾀ.csv
inline constexpr unsigned kDuctTypeOrder = 188;        // %s\経路\%s\%s\%s\%s.odr
inline constexpr unsigned kDuctTypeFolders = 189;      // %s\経路\%s\%s\%s\*
inline constexpr unsigned kDuctMaterialOrder = 190;    // %s\経路\ダクト\%s\%s\%s\%s.odr
inline constexpr unsigned kDuctMaterialFolders = 191;  // %s\経路\ダクト\%s\%s\%s\*
inline constexpr unsigned kNoSystemPath = 192;  // システムパスが取得出来ません。…
inline constexpr unsigned kBadFolderName = 193;  // フォルダー名、部品名に ".." … は使えません。
}  // namespace res

// The add-in's own (Japanese) table, registered with the module when first asked for.
std::span<const host::StringEntry> OwnStrings();
// The text with this id from the language module, else the own table (260 characters at most);
// empty when none.
std::wstring LoadText(unsigned id);

}  // namespace kxup
