// The calculation add-in's string table. Texts are read from the resource module (the language
// module when one was loaded, else the add-in itself), cut to the 259 characters of the common
// library's string buffer.
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace kxcal {

namespace res {
inline constexpr unsigned kPlaceSymbolPrompt = 101;   // \n記号の配置位置を指示：
inline constexpr unsigned kPickRoutePrompt = 102;     // \n経路を選択：
inline constexpr unsigned kNoPipeSize = 103;          // \n配管サイズが取得できませんでした。
inline constexpr unsigned kNoTextSize = 104;          // \n文字サイズの取得が失敗しました。
inline constexpr unsigned kNoTextAngle = 105;         // \n文字角度の取得が失敗しました。
inline constexpr unsigned kNoNumber = 106;            // \n番号が設定されていません。
inline constexpr unsigned kSymbolFailed = 107;        // \n記号図形の作成が失敗しました。
inline constexpr unsigned kNoListRows = 108;          // \n数量表情報が検索できませんでした。
inline constexpr unsigned kPipeListTitle = 109;       // 冷媒管リスト
inline constexpr unsigned kCapacityMissing = 144;     // 容量が未設定です。
inline constexpr unsigned kCapacityBad = 145;         // 容量が不正です。
inline constexpr unsigned kNoSizeTable = 146;         // 配管サイズテーブルが未設定です
inline constexpr unsigned kPickUnitsPrompt = 165;     // 機器を選択 または [Enterで図面全体]:
inline constexpr unsigned kIndoorCapacityTable = 224;   // 室内機容量.csv
inline constexpr unsigned kOutdoorCapacityTable = 225;  // 室外機容量.csv
inline constexpr unsigned kSymbolHeader = 236;        // 記号
inline constexpr unsigned kLiquidHeader = 237;        // 液管
inline constexpr unsigned kGasHeader = 238;           // ガス管
inline constexpr unsigned kDischargeHeader = 239;     // 吐出ガス管
inline constexpr unsigned kSuctionHeader = 240;       // 吸込ガス管
inline constexpr unsigned kNoNumberMark = 244;        // －
inline constexpr unsigned kNoUnitsToCheck = 245;      // チェックする機器がありません。\n
inline constexpr unsigned kErrorCaption = 246;        // エラー
inline constexpr unsigned kBadTextSize = 247;         // 文字サイズが正しくありません。
inline constexpr unsigned kCapacityCheckCaption = 248;  // 容量確認
inline constexpr unsigned kEraseCapacityQuestion = 249;  // 容量確認情報を削除しますか？
inline constexpr unsigned kPickSizeNotes = 110;  // \nｻｲｽﾞ注記を選択して下さい。\n
inline constexpr unsigned kNoNoteEntity = 111;   // \n注記要素を取得出来ません。
inline constexpr unsigned kNoRouteFromNote = 112;  // \n注記から経路情報を取得出来ません。
inline constexpr unsigned kNoRoute = 113;          // \n経路を取得出来ません。
inline constexpr unsigned kNoteOpenFailed = 114;  // \n注記要素をオープン出来ません。
inline constexpr unsigned kSingleLineOnly = 116;  // \n本機能は単線経路に対してのみ行えます。
inline constexpr unsigned kPlaceTablePrompt = 122;  // \n文字の配置位置を指示：　
inline constexpr unsigned kFirstVertexPrompt = 123;  // \n作成する区画頂点を指示：
inline constexpr unsigned kSecondVertexPrompt = 124;  // \n作成する区画頂点を指示(U=戻る)：
inline constexpr unsigned kNextVertexPrompt = 125;    // ...(U=戻る/ﾘﾀ-ﾝ=閉じる)：
inline constexpr unsigned kDivisionDrawFailed = 126;  // \n区画図形の作成が失敗しました。
inline constexpr unsigned kPickDivisionPrompt = 127;  // \n参照を行う区画図形を指示：
inline constexpr unsigned kDivisionOpenFailed = 128;  // \n区画図形のOpenが失敗しました。
inline constexpr unsigned kNotNValueDivision = 129;   // \n指示図形はN値の区画図形ではありません。
inline constexpr unsigned kNotGasDivision = 130;  // \n指示図形はガス使用量の区画図形ではありません。
inline constexpr unsigned kDivisionReadFailed = 131;  // \n区画情報の取得が失敗しました。
inline constexpr unsigned kNValueTableTitle = 133;  // N値計算表（建築基準法告示に基づく）
inline constexpr unsigned kGasTableTitle = 134;  // 火を使用する室における換気計算表　燃料名：
inline constexpr unsigned kRoomOutlineFailed = 135;  // \n領域の作成に失敗しました。ｴﾗ-ｺ-ﾄﾞ(%d)
inline constexpr unsigned kPickRoomTag = 136;        // \n部屋タグを選択[区画作成(CR)]：
inline constexpr unsigned kMenuDuctSize = 137;    // ダクトサイズ計算
inline constexpr unsigned kMenuWaterSupply = 138;     // 給水自動サイジング
inline constexpr unsigned kMenuDrainage = 139;        // 排水自動サイジング
inline constexpr unsigned kMenuBuildingMulti = 140;   // ﾋﾞﾙﾏﾙ自動サイジング
inline constexpr unsigned kMenuPipeCalculator = 141;  // 配管計算機
inline constexpr unsigned kMenuVentilation = 142;     // 換気計算表
inline constexpr unsigned kBlockOpenFailed = 143;  // \nBlockTableRecordのｵｰﾌﾟﾝに失敗しました。
inline constexpr unsigned kPickTerminal = 166;    // \n末端経路を選択
inline constexpr unsigned kConfirmRun = 173;  // \n処理を実行してよろしいですか[Yes(Y)/No(N)]<Y>：
inline constexpr unsigned kPickAirVolume = 174;     // \n風量確認を行う図形を指示[終了(E)]:
inline constexpr unsigned kPickDuctForCheck = 175;  // \n確認を行うダクト図形を指示[終了(E)]：
inline constexpr unsigned kNoCalculationValues = 176;  // \n指示図形の計算情報が存在しません。
inline constexpr unsigned kPickCapacity = 180;      // \n容量確認を行う図形を指示[終了(E)]:
inline constexpr unsigned kRoomNameMissing = 184;  // 室名が未設定です
inline constexpr unsigned kNValueMissing = 185;    // N値が未設定です
inline constexpr unsigned kNValueBad = 186;        // N値が不正です
inline constexpr unsigned kGasMissing = 187;       // 使用ガスが未設定です
inline constexpr unsigned kQValueMissing = 188;    // Q値が未設定です
inline constexpr unsigned kTextHeightMissing = 189;  // 文字高さが未設定です
inline constexpr unsigned kTextHeightBad = 190;      // 文字高さが不正です
inline constexpr unsigned kTextWidthMissing = 191;   // 文字幅が未設定です
inline constexpr unsigned kTextWidthBad = 192;       // 文字幅が不正です
inline constexpr unsigned kLineSpaceMissing = 193;   // 行間隔が未設定です
inline constexpr unsigned kLineSpaceBad = 194;       // 行間隔が不正です
inline constexpr unsigned kFloorAreaMissing = 195;  // 床面積が未設定です
inline constexpr unsigned kFloorAreaBad = 196;      // 床面積が不正です
inline constexpr unsigned kFittingProgramKey = 197;  // 複線PG
inline constexpr unsigned kMenuGroup = 198;      // 計算
inline constexpr unsigned kSizeNoteLayer = 199;  // _KX_経路サイズ
inline constexpr unsigned kSettingsSection = 200;   // 環境設定
inline constexpr unsigned kSystemFolderKey = 201;   // ｼｽﾃﾑ
inline constexpr unsigned kSeparatorKey = 203;      // 区切り記号
inline constexpr unsigned kTableTextLayer = 204;    // _KX_作表文字
inline constexpr unsigned kMaterialFolder = 205;    // 材質
inline constexpr unsigned kGeneralRateTable = 206;  // 同時使用率テーブル（一般）.csv
inline constexpr unsigned kClosetRateTable = 207;   // 同時使用率テーブル（大便器）.csv
inline constexpr unsigned kDrainUnitTable = 208;    // 排水単位テーブル.csv
inline constexpr unsigned kIndoorPipeSizeTable = 209;   // 室内機冷媒管サイズテーブル.csv
inline constexpr unsigned kOutdoorPipeSizeTable = 210;  // 室外機冷媒管サイズテーブル.csv
inline constexpr unsigned kPipeKindTable = 215;         // 配管管種.csv
inline constexpr unsigned kNValueTable = 219;           // 換気計算Ｎ値.csv
inline constexpr unsigned kGasNValueTable = 220;        // 換気計算ガスＮ値.csv
inline constexpr unsigned kGasTable = 221;              // 換気計算使用ガス.csv
inline constexpr unsigned kRoomNameTable = 222;         // 換気計算室名.csv
inline constexpr unsigned kSymbolTextSizeTable = 223;   // 記号文字サイズ.csv
inline constexpr unsigned kTableFrameLayer = 226;       // _KX_作表枠
inline constexpr unsigned kRoomNameHeader = 227;        // 室　　名
inline constexpr unsigned kFloorAreaHeader = 228;       // 床 面 積
inline constexpr unsigned kNValueHeader = 229;          // Ｎ値
inline constexpr unsigned kCalcVolumeHeader = 230;      // 計算風量
inline constexpr unsigned kFixedVolumeHeader = 231;     // 決定風量
inline constexpr unsigned kFuelHeader = 232;            // 燃料消費量
inline constexpr unsigned kLegalVolumeHeader = 233;     // 法定換気量
inline constexpr unsigned kCalcFolder = 234;            // Addin\計算機能
inline constexpr unsigned kHoodHeader = 235;            // フード等
inline constexpr unsigned kThreePipeHeader = 241;       // 3管式
inline constexpr unsigned kNValueDivisionLayer = 250;   // _KX_N値計算区画
inline constexpr unsigned kGasDivisionLayer = 251;      // _KX_ガス使用量計算区画
}  // namespace res

// The add-in's own (Japanese) table, registered with the module when first asked for.
std::span<const host::StringEntry> OwnStrings();
// The text of the id from the language module, else the own table; empty when neither has it.
std::wstring LoadText(unsigned id);

}  // namespace kxcal
