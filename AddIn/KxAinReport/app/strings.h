// The add-in's own (Japanese) string table, registered once per load for this module; a language
// module replaces its texts. Every text is looked up in the add-in's resource module.
#pragma once

#include <string>

namespace kxreport {

namespace res {
inline constexpr unsigned kTraceStarted = 101;       // "\n区画を自動生成します ... "
inline constexpr unsigned kTraceDone = 102;          // "自動生成されました。\n"
inline constexpr unsigned kTraceFailed = 103;        // "自動生成されませんでした。\n"
inline constexpr unsigned kNoParameterTable = 108;  // "\n属性IDパラメータ.csvを読み込めません"
inline constexpr unsigned kNoRoomCheck = 109;         // "\nERROR:カスタムオブジェクト判定関数…"
inline constexpr unsigned kNoRoomName = 110;          // "\nERROR:室名称取得関数がロードできません.\n"
inline constexpr unsigned kNoRoomOutline = 111;       // "\nERROR:壁芯取得関数をロードできません.\n"
inline constexpr unsigned kNoAutoAreaSettings = 112;  // "\nERROR:設定情報を取得できません.\n"
inline constexpr unsigned kAutoAreaDone = 113;        // "\n設定が終了しました.\n"
inline constexpr unsigned kCommandPrompt = 114;       // "\nコマンド:"
inline constexpr unsigned kNoPickRoomCheck = 115;     // "\nERROR:ｶｽﾀﾑｵbｼﾞｪｸﾄ判定関数…"
inline constexpr unsigned kNoPickRoomName = 116;      // "\nERROR:室名取得関数がﾛｰﾄﾞ出来ません.\n"
inline constexpr unsigned kNoPickedObject = 117;      // "\nERROR:ｵﾌﾞｼﾞｪｸﾄを取得出来ません.\n"
inline constexpr unsigned kNoPickedRoomName = 118;    // "\nERROR:室名が取得出来ません.\n"
inline constexpr unsigned kNotARoom = 119;            // "\nERROR:室ｵﾌﾞｼﾞｪｸﾄではありません.\n"
inline constexpr unsigned kNoRooms = 120;             // "部屋名が取得出来ません."
inline constexpr unsigned kPickRoom = 121;            // "\n室ｵﾌﾞｼﾞｪｸﾄを選択(ｷｬﾝｾﾙで選択終了):"
inline constexpr unsigned kRoomWithoutKind = 123;     // "\nERROR:区画が選択されていません.(%s)"
inline constexpr unsigned kRoomKindsSaved = 124;      // "設定情報を保存しました。"
inline constexpr unsigned kSeparatorKey = 126;        // "区切り記号"
inline constexpr unsigned kNoDatabase = 128;          // "データベースが見つかりません."
inline constexpr unsigned kCustomFolder = 131;        // "%s\区画設定\Custom"
inline constexpr unsigned kAutoAreaHeader = 132;      // "4%c区画設定%c0.00%c"
inline constexpr unsigned kCannotOpenFile = 122;     // "ファイルをオープンできません"
inline constexpr unsigned kSettingsSection = 125;    // "環境設定"
inline constexpr unsigned kSystemFolderKey = 127;    // "ｼｽﾃﾑ"
inline constexpr unsigned kLayerLocked = 133;        // "画層 %s がﾛｯｸされています、…"
inline constexpr unsigned kSaveAndOpenCopy = 137;    // "現在の図面を保存します。…"
inline constexpr unsigned kSaveUnderAName = 138;     // "図面に名前を付けて保存してから…"
inline constexpr unsigned kCannotCopyFile = 139;     // "ファイルをコピーできません"
inline constexpr unsigned kFirstVertex = 140;
inline constexpr unsigned kNextVertex = 141;
inline constexpr unsigned kNextVertexOrClose = 142;
inline constexpr unsigned kOutlineFailed = 143;
inline constexpr unsigned kCollectingAreas = 144;  // "エリアを取得中…"
inline constexpr unsigned kAngle = 145;
inline constexpr unsigned kFirstPrompt = 146;
inline constexpr unsigned kBasePoint = 147;
inline constexpr unsigned kNoAreas = 148;          // "区画がありません"
inline constexpr unsigned kStandardPartsKey = 150;    // "標準部品"
inline constexpr unsigned kParameterFile = 151;       // "\\属性IDパラメータ.csv"
inline constexpr unsigned kPartsCheckRemoving = 152;  // "部品確認取り消し中…"
inline constexpr unsigned kRemovePartsCheck = 153;    // "部品確認を取り消します\nよろしいですか？"
inline constexpr unsigned kPartsCheckRunning = 154;   // "部品確認実行中…"
inline constexpr unsigned kInfoCheckRemoving = 155;   // "情報確認削除中…"
inline constexpr unsigned kRemoveInfoCheck = 156;     // "情報確認を削除します\nよろしいですか？"
inline constexpr unsigned kInfoCheckRunning = 157;    // "情報確認実行中…"
inline constexpr unsigned kEndPoint = 232;
inline constexpr unsigned kTakeOffFolder = 198;       // "\拾い"
inline constexpr unsigned kCiNetOutputKey = 199;      // "CINET拾い出力"
inline constexpr unsigned kAttributeParameterFile = 200;  // "属性IDパラメータ.csv"
inline constexpr unsigned kAttributeTitleFile = 201;      // "属性IDタイトル.csv"
inline constexpr unsigned kMemberKindFile = 202;          // "中分類名称コードテーブル.csv"
inline constexpr unsigned kWireKindFile = 203;            // "電線種別.csv"
inline constexpr unsigned kConduitMaterialFile = 204;     // "管路材名称.csv"
inline constexpr unsigned kTableReadFailed = 205;     // "定義ファイル[%s]の読み込みに失敗しました"
inline constexpr unsigned kNoWireKindName = 209;      // "種別=[%s]から電線種別名称を…\n"
inline constexpr unsigned kNoParameterName = 210;     // "属性コード[%s]:パラメータコード[%s]…"
inline constexpr unsigned kDisciplineElectric = 211;  // "電気"
inline constexpr unsigned kDisciplineAir = 212;       // "空調"
inline constexpr unsigned kDisciplinePlumbing = 213;  // "衛生"
inline constexpr unsigned kPieceUnit = 219;           // "個"
inline constexpr unsigned kOther = 238;               // "その他"
inline constexpr unsigned kMarkVerticalRoute = 245;   // "○"
inline constexpr unsigned kMarkProtectiveConduit = 246;  // "▲"
inline constexpr unsigned kMarkPartAddition = 247;    // "＊"
inline constexpr unsigned kMarkExtraLength = 248;     // "◎"
inline constexpr unsigned kNoMemberKindName = 214;    // "種別コード=[%s]から部材種別名称を…\n"
inline constexpr unsigned kAttributeNotFound = 215;   // "属性コード:[%s]が見つかりませんでした。\n"
inline constexpr unsigned kNoTakeOffName = 216;       // "積算名称がセットされていません。\n"
inline constexpr unsigned kNoConduitMaterial = 217;   // "種別=[%s]から管種名称を…\n"
inline constexpr unsigned kNameNotInTable = 218;      // "[%s]に積算名称[%s]が定義されていません。\n"
inline constexpr unsigned kAttributeItemMissing = 220;  // "属性項目[%s]が見つかりません。\n"
inline constexpr unsigned kWireOrCable = 240;         // "電線又はケーブル"
inline constexpr unsigned kNormalBend = 242;          // "ノーマルベンド"
inline constexpr unsigned kMissingValue = 243;        // "－"
inline constexpr unsigned kCustomerOrmund = 130;        // "オルムンド"
inline constexpr unsigned kUndefinedFloor = 149;        // "未定義"
inline constexpr unsigned kCustomerMorvan = 258;        // "モルヴァン"
inline constexpr unsigned kNothingToTakeOff = 221;      // "集計対象の要素がありません"
inline constexpr unsigned kXrefDrawingOpen = 251;       // "外部参照図面が開いています。\n…"
inline constexpr unsigned kOptionSection = 253;         // "ｵﾌﾟｼｮﾝ"
inline constexpr unsigned kMorvanSettingsFile = 264;    // "\Custom\MV.INI"
inline constexpr unsigned kBSizeFile = 286;             // "Ｂサイズ.csv"
inline constexpr unsigned kCollecting = 206;            // "集計中…"
inline constexpr unsigned kCollectingXrefs = 229;       // "外部参照図面集計中…"
inline constexpr unsigned kConduitExclusionFile = 134;   // "拾い\保護管拾い対象外.csv"
inline constexpr unsigned kFlexibleConduitFile = 135;    // "拾い\プリカチューブ.csv"
inline constexpr unsigned kFlexibleExclusionFile = 136;  // "拾い\プリカ対象外配管.csv"
}  // namespace res

// Registers the table for the module (once per load).
void RegisterStrings();
// The text with this id from the resource module (the language module's, else the add-in's own);
// empty when neither has it.
std::wstring LoadText(unsigned id);

}  // namespace kxreport
