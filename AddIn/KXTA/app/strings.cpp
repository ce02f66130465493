/*
 * Holds the add-in's built-in texts and serves them by id. LoadText hands the table to the shared
 * language lookup and cuts the result to a fixed length, while OwnStrings exposes the same table
 * for registration. Besides prompts, the table carries layer names, file names and settings keys,
 * so some entries decide what other code reads and writes.
 */
#include "AddIn/KXTA/app/strings.h"

#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"

namespace kxta {

namespace {

// The characters the common library's string buffer holds.
constexpr std::size_t kTextBufferChars = 259;

// The entries are not in id order, so a lookup must not assume sorting. Some texts are more than
// display text: ReadTagParam and StoreTagSettings use kCustomSection, kTagHeightKey and
// kTagElevationKey as section and key names, and changing one stops values already stored under
// the old name from being found. PickBeam compares kAecSettingsName with the main plug-in's
// settings name. The two closing lines, kMarksPlaced and kSleevesPlaced, are format strings and
// must keep exactly one %d for the count.
constexpr host::StringEntry kTaStrings[] = {
    {res::kModuleName, L"KXTA"},
    {res::kAskBeamThrough, L"梁の貫通範囲作成します。宜しいですか？"},
    {res::kRangeBlockOpenFailed, L"\nBlockTableRecordのｵｰﾌﾟﾝに失敗しました。"},
    {res::kAskClearInterference, L"干渉結果をクリアします。宜しいですか？"},
    {res::kAskClearSleeves, L"スリーブとタグをクリアします。宜しいですか？"},
    {res::kAskClearBeamThrough, L"梁有効範囲と文字列をクリアします。宜しいですか？"},
    {res::kAskClearArrows, L"矢印記号をクリアします。宜しいですか？"},
    {res::kMenuCheckTool, L"設備配管等ルート干渉検討ツール"},
    {res::kMenuMakeSleeve, L"スリーブ作成コマンド"},
    {res::kXrefOpen, L"外部参照図面が開いています。\n図面を閉じてからコマンドを実行して下さい。"},
    {res::kFirstBeamLine, L"\n1本目の梁線分を指示："},
    {res::kSecondBeamLine, L"\n2本目の梁線分を指示(ﾘﾀｰﾝ=指示無し)："},
    {res::kPickLinePlease, L"\n線分図形を選択してください"},
    {res::kNotParallel, L"\n選択された線分は並行ではありません"},
    {res::kBlockOpenFailed, L"\nBlockTableRecordのｵｰﾌﾟﾝに失敗しました。"},
    {res::kFullWidthX, L"ｘ"},
    {res::kWildcardDash, L"‐"},
    {res::kWildcardBar, L"―"},
    {res::kDoubleSpace, L"  "},
    {res::kSymbolTableFailed, L"\nｼﾝﾎﾞﾙﾃ-ﾌﾞﾙの取得失敗"},
    {res::kTemplatePathFailed, L"\nスリーブ書式パス取得失敗"},
    {res::kTemplateOpenFailed, L"\nスリーブ書式ファイルOPEN失敗"},
    {res::kPlacePointPrompt, L"\n配置点を指示"},
    {res::kErrorEnd, L"\n　エラー終了"},
    {res::kRouteSymbolOpenFailed, L"\n経路記号テーブルファイルOPEN失敗"},
    {res::kSleeveSizeOpenFailed, L"\nスリーブサイズテーブルファイルOPEN失敗"},
    {res::kMountHeightOpenFailed, L"\n取付高さテーブルファイルOPEN失敗"},
    {res::kMenuGroup, L"編集"},
    {res::kFolderName, L"干渉チェック"},
    {res::kSettingsFile, L"干渉チェック.ini"},
    {res::kConfigSection, L"環境設定"},
    {res::kSystemKey, L"ｼｽﾃﾑ"},
    {res::kPartsKey, L"標準部品"},
    {res::kTagHeightKey, L"スリーブタグ文字サイズ"},
    {res::kTagElevationKey, L"スリーブタグ取付け高さ"},
    {res::kCheckSection, L"チェック"},
    {res::kCustomSection, L"Custom"},
    {res::kEquipmentPointLayer, L"_KX_干渉チェック"},
    {res::kBeamRangeLayer, L"_KX_梁有効範囲"},
    {res::kFirstBeamOrObject, L"\n1本目の梁線分を指示 または 梁ｵﾌﾞｼﾞｪｸﾄを指示："},
    {res::kAecSettingsName, L"ADT"},
    {res::kSlabSleeveQuestion, L"スラブ貫通スリーブ自動生成します。宜しいですか？"},
    {res::kSinglePlacement, L"単独配置:"},
    {res::kRunning, L"\n実行中..."},
    {res::kSlabThicknessKey, L"スラブ厚"},
    {res::kRcClearanceKey, L"RC梁貫通許容寸法"},
    {res::kSteelClearanceKey, L"S梁貫通許容寸法"},
    {res::kStructureQuestion, L"干渉チェックを行います。宜しいですか？"},
    {res::kAskAutoCorrect, L"スリーブ位置自動補正をします。宜しいですか？"},
    {res::kPickSleeve, L"\nスリーブを指示："},
    {res::kNotASleeve, L"\n指示図形はスリーブ図形ではありません"},
    {res::kSleeveNotOnBeam, L"\n指示図形は対象梁上に存在しません"},
    {res::kPickBeamShape, L"\n梁図形を指示："},
    {res::kSecondBeamLineOnly, L"\n2本目の梁線分を指示："},
    {res::kReturnIfUnchanged, L"\n変更がなければﾘﾀｰﾝ指示："},
    {res::kReferenceMissesBeam, L"\n梁と基準線が交差していません"},
    {res::kNoShapeInfo, L"\n図形情報が取得できませんでした"},
    {res::kPickReferenceOrRoute, L"\n基準線又は経路を指示："},
    {res::kPickDrawingSide, L"\n作図方向を指示："},
    {res::kAskSpacingCheck, L"スリーブ間隔チェックをします。宜しいですか？"},
    {res::kNoTightSleeves, L"最小スリーブ間隔より狭いスリーブは存在しません"},
    {res::kCustomerOrmund, L"オルムンド"},
    {res::kRouteSymbolTable, L"経路記号テーブル.csv"},
    {res::kSleeveSizeTable, L"スリーブサイズテーブル.csv"},
    {res::kMountHeightTable, L"スリーブ取付け高さテーブル.csv"},
    {res::kNoSleeveDialog,
     L"\nスリーブ作成ダイアログがありません：KX_TA_SLEEVEIN で開いてください"},
    {res::kMarksPlaced, L"\n干渉マークを%d個配置しました。"},
    {res::kSleevesPlaced, L"\nスリーブを%d個配置しました。"},
};

}  // namespace

std::span<const host::StringEntry> OwnStrings()
{
    // The span refers to a constant array with static storage, so it stays valid while the module
    // is loaded and the caller frees nothing.
    return kTaStrings;
}

std::wstring LoadText(unsigned id)
{
    std::wstring text = kxaddin::LoadText(kTaStrings, id);
    // Longer texts lose their tail without notice: one of 300 characters keeps the first 259, and
    // one of exactly 259 is unchanged.
    if (text.size() > kTextBufferChars)
        text.resize(kTextBufferChars);
    return text;
}

}  // namespace kxta
