// The add-in's string table. Texts are read from the resource module (the language module when
// one was loaded, else the add-in itself).
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace kxta {

namespace res {
inline constexpr unsigned kModuleName = 100;          // KXTA
inline constexpr unsigned kAskBeamThrough = 110;  // 梁の貫通範囲作成します。宜しいですか？
inline constexpr unsigned kRangeBlockOpenFailed = 112;  // BlockTableRecordのｵｰﾌﾟﾝに失敗しました。
inline constexpr unsigned kAskClearInterference = 113;  // 干渉結果をクリアします。宜しいですか？
inline constexpr unsigned kAskClearSleeves = 115;  // スリーブとタグをクリアします。宜しいですか？
inline constexpr unsigned kAskClearBeamThrough =
    117;  // 梁有効範囲と文字列をクリアします。宜しいですか？
inline constexpr unsigned kAskClearArrows = 119;  // 矢印記号をクリアします。宜しいですか？
inline constexpr unsigned kMenuCheckTool = 121;       // 設備配管等ルート干渉検討ツール
inline constexpr unsigned kMenuMakeSleeve = 122;      // スリーブ作成コマンド
inline constexpr unsigned kXrefOpen = 123;            // 外部参照図面が開いています。…
inline constexpr unsigned kFirstBeamLine = 125;       // 1本目の梁線分を指示：
inline constexpr unsigned kSecondBeamLine = 126;      // 2本目の梁線分を指示(ﾘﾀｰﾝ=指示無し)：
inline constexpr unsigned kPickLinePlease = 127;      // 線分図形を選択してください
inline constexpr unsigned kNotParallel = 128;         // 選択された線分は並行ではありません
inline constexpr unsigned kBlockOpenFailed = 132;     // BlockTableRecordのｵｰﾌﾟﾝに失敗しました。
inline constexpr unsigned kFullWidthX = 134;          // ｘ
inline constexpr unsigned kWildcardDash = 135;        // ‐
inline constexpr unsigned kWildcardBar = 136;         // ―
inline constexpr unsigned kDoubleSpace = 137;         // two spaces
inline constexpr unsigned kSymbolTableFailed = 148;   // ｼﾝﾎﾞﾙﾃ-ﾌﾞﾙの取得失敗
inline constexpr unsigned kTemplatePathFailed = 149;  // スリーブ書式パス取得失敗
inline constexpr unsigned kTemplateOpenFailed = 150;  // スリーブ書式ファイルOPEN失敗
inline constexpr unsigned kPlacePointPrompt = 152;    // 配置点を指示
inline constexpr unsigned kErrorEnd = 153;            // 　エラー終了
inline constexpr unsigned kRouteSymbolOpenFailed = 154;  // 経路記号テーブルファイルOPEN失敗
inline constexpr unsigned kSleeveSizeOpenFailed = 155;   // スリーブサイズテーブルファイルOPEN失敗
inline constexpr unsigned kMountHeightOpenFailed = 156;  // 取付高さテーブルファイルOPEN失敗
inline constexpr unsigned kMenuGroup = 158;           // 編集
inline constexpr unsigned kFolderName = 160;          // 干渉チェック
inline constexpr unsigned kSettingsFile = 161;        // 干渉チェック.ini
inline constexpr unsigned kConfigSection = 172;       // 環境設定
inline constexpr unsigned kSystemKey = 173;           // ｼｽﾃﾑ
inline constexpr unsigned kPartsKey = 174;            // 標準部品
inline constexpr unsigned kTagHeightKey = 178;        // スリーブタグ文字サイズ
inline constexpr unsigned kTagElevationKey = 179;     // スリーブタグ取付け高さ
inline constexpr unsigned kCheckSection = 176;        // チェック
inline constexpr unsigned kCustomSection = 177;       // Custom
inline constexpr unsigned kEquipmentPointLayer = 184; // _KX_干渉チェック
inline constexpr unsigned kBeamRangeLayer = 185;      // _KX_梁有効範囲
inline constexpr unsigned kFirstBeamOrObject = 199;   // 1本目の梁線分を指示 または 梁ｵﾌﾞｼﾞｪｸﾄを指示：
inline constexpr unsigned kAecSettingsName = 200;     // ADT
inline constexpr unsigned kSlabSleeveQuestion = 107;  // スラブ貫通スリーブ自動生成します。…
inline constexpr unsigned kSinglePlacement = 109;    // 単独配置:
inline constexpr unsigned kRunning = 129;            // 実行中...
inline constexpr unsigned kSlabThicknessKey = 180;   // スラブ厚
inline constexpr unsigned kRcClearanceKey = 181;     // RC梁貫通許容寸法
inline constexpr unsigned kSteelClearanceKey = 182;  // S梁貫通許容寸法
inline constexpr unsigned kStructureQuestion = 195;  // 干渉チェックを行います。宜しいですか？
inline constexpr unsigned kAskAutoCorrect = 101;  // スリーブ位置自動補正をします。宜しいですか？
inline constexpr unsigned kPickSleeve = 103;  // スリーブを指示：
inline constexpr unsigned kNotASleeve = 104;  // 指示図形はスリーブ図形ではありません
inline constexpr unsigned kSleeveNotOnBeam = 105;  // 指示図形は対象梁上に存在しません
inline constexpr unsigned kPickBeamShape = 106;    // 梁図形を指示：
inline constexpr unsigned kSecondBeamLineOnly = 138;   // 2本目の梁線分を指示：
inline constexpr unsigned kReturnIfUnchanged = 139;    // 変更がなければﾘﾀｰﾝ指示：
inline constexpr unsigned kReferenceMissesBeam = 140;  // 梁と基準線が交差していません
inline constexpr unsigned kNoShapeInfo = 141;  // 図形情報が取得できませんでした
inline constexpr unsigned kPickReferenceOrRoute = 142;  // 基準線又は経路を指示：
inline constexpr unsigned kPickDrawingSide = 143;       // 作図方向を指示：
inline constexpr unsigned kAskSpacingCheck = 145;  // スリーブ間隔チェックをします。宜しいですか？
inline constexpr unsigned kNoTightSleeves = 147;  // 最小スリーブ間隔より狭いスリーブは存在しません
inline constexpr unsigned kCustomerOrmund = 157;    // オルムンド
inline constexpr unsigned kRouteSymbolTable = 168;  // 経路記号テーブル.csv
inline constexpr unsigned kSleeveSizeTable = 169;   // スリーブサイズテーブル.csv
inline constexpr unsigned kMountHeightTable = 170;  // スリーブ取付け高さテーブル.csv
inline constexpr unsigned kNoSleeveDialog = 201;    // KX_TA_MAKESLEEVECOM without the dialog
inline constexpr unsigned kMarksPlaced = 202;    // 干渉マークを%d個配置しました。
inline constexpr unsigned kSleevesPlaced = 203;  // スリーブを%d個配置しました。
}  // namespace res

// The add-in's own (Japanese) table, registered with the module when first asked for.
std::span<const host::StringEntry> OwnStrings();
// The text with this id from the language module, else the own table (259 characters at most,
// as the common library's string buffer holds them); empty when none.
std::wstring LoadText(unsigned id);

}  // namespace kxta
