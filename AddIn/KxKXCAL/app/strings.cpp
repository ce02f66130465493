/*
 * Supplies the add-in's texts by numeric id from a built-in Japanese table. LoadText passes that
 * table to the shared loader, which may take the text from elsewhere, and then limits the length
 * of what comes back. OwnStrings exposes the same table unchanged, so both routes rest on one
 * list. The rest of the add-in asks for texts by the res constants and should not hold copies of
 * the wording.
 */
#include "AddIn/KxKXCAL/app/strings.h"

#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"

namespace kxcal {

namespace {

// Rows are grouped loosely and do not run in id order: 249 (kEraseCapacityQuestion) is followed by
// 110 (kPickSizeNotes). Not every row is wording for the user. Some are layer names, CSV names or
// setting keys, and rewording one changes what is looked up or drawn on; kTableFrameLayer, for
// instance, is passed as the layer when the refrigerant list table is placed. The leading line
// breaks belong to the command line prompts, and the %d in kRoomOutlineFailed is a placeholder
// that a new wording has to keep.
constexpr host::StringEntry kCalStrings[] = {
    {res::kPlaceSymbolPrompt, L"\n記号の配置位置を指示："},
    {res::kPickRoutePrompt, L"\n経路を選択："},
    {res::kNoPipeSize, L"\n配管サイズが取得できませんでした。"},
    {res::kNoTextSize, L"\n文字サイズの取得が失敗しました。"},
    {res::kNoTextAngle, L"\n文字角度の取得が失敗しました。"},
    {res::kNoNumber, L"\n番号が設定されていません。"},
    {res::kSymbolFailed, L"\n記号図形の作成が失敗しました。"},
    {res::kNoListRows, L"\n数量表情報が検索できませんでした。"},
    {res::kPipeListTitle, L"冷媒管リスト"},
    {res::kCapacityMissing, L"容量が未設定です。"},
    {res::kCapacityBad, L"容量が不正です。"},
    {res::kNoSizeTable, L"配管サイズテーブルが未設定です"},
    {res::kPickUnitsPrompt, L"機器を選択 または [Enterで図面全体]:"},
    {res::kIndoorCapacityTable, L"室内機容量.csv"},
    {res::kOutdoorCapacityTable, L"室外機容量.csv"},
    {res::kSymbolHeader, L"記号"},
    {res::kLiquidHeader, L"液管"},
    {res::kGasHeader, L"ガス管"},
    {res::kDischargeHeader, L"吐出ガス管"},
    {res::kSuctionHeader, L"吸込ガス管"},
    {res::kNoNumberMark, L"－"},
    {res::kNoUnitsToCheck, L"チェックする機器がありません。\n"},
    {res::kErrorCaption, L"エラー"},
    {res::kBadTextSize, L"文字サイズが正しくありません。"},
    {res::kCapacityCheckCaption, L"容量確認"},
    {res::kEraseCapacityQuestion, L"容量確認情報を削除しますか？"},
    {res::kPickSizeNotes, L"\nｻｲｽﾞ注記を選択して下さい。\n"},
    {res::kNoNoteEntity, L"\n注記要素を取得出来ません。"},
    {res::kNoRouteFromNote, L"\n注記から経路情報を取得出来ません。"},
    {res::kNoRoute, L"\n経路を取得出来ません。"},
    {res::kNoteOpenFailed, L"\n注記要素をオープン出来ません。"},
    {res::kSingleLineOnly, L"\n本機能は単線経路に対してのみ行えます。"},
    {res::kFirstVertexPrompt, L"\n作成する区画頂点を指示："},
    {res::kSecondVertexPrompt, L"\n作成する区画頂点を指示(U=戻る)："},
    {res::kNextVertexPrompt, L"\n作成する区画頂点を指示(U=戻る/ﾘﾀ-ﾝ=閉じる)："},
    {res::kDivisionDrawFailed, L"\n区画図形の作成が失敗しました。"},
    {res::kPickDivisionPrompt, L"\n参照を行う区画図形を指示："},
    {res::kDivisionOpenFailed, L"\n区画図形のOpenが失敗しました。"},
    {res::kNotNValueDivision, L"\n指示図形はN値の区画図形ではありません。"},
    {res::kNotGasDivision, L"\n指示図形はガス使用量の区画図形ではありません。"},
    {res::kDivisionReadFailed, L"\n区画情報の取得が失敗しました。"},
    {res::kPlaceTablePrompt, L"\n文字の配置位置を指示：　"},
    {res::kNValueTableTitle, L"N値計算表（建築基準法告示に基づく）"},
    {res::kGasTableTitle, L"火を使用する室における換気計算表　燃料名："},
    {res::kTextHeightMissing, L"文字高さが未設定です"},
    {res::kTextHeightBad, L"文字高さが不正です"},
    {res::kTextWidthMissing, L"文字幅が未設定です"},
    {res::kTextWidthBad, L"文字幅が不正です"},
    {res::kLineSpaceMissing, L"行間隔が未設定です"},
    {res::kLineSpaceBad, L"行間隔が不正です"},
    {res::kTableTextLayer, L"_KX_作表文字"},
    {res::kTableFrameLayer, L"_KX_作表枠"},
    {res::kRoomNameHeader, L"室　　名"},
    {res::kFloorAreaHeader, L"床 面 積"},
    {res::kNValueHeader, L"Ｎ値"},
    {res::kCalcVolumeHeader, L"計算風量"},
    {res::kFixedVolumeHeader, L"決定風量"},
    {res::kFuelHeader, L"燃料消費量"},
    {res::kLegalVolumeHeader, L"法定換気量"},
    {res::kHoodHeader, L"フード等"},
    {res::kRoomOutlineFailed, L"\n領域の作成に失敗しました。ｴﾗ-ｺ-ﾄﾞ(%d)"},
    {res::kPickRoomTag, L"\n部屋タグを選択[区画作成(CR)]："},
    {res::kMenuDuctSize, L"ダクトサイズ計算"},
    {res::kMenuWaterSupply, L"給水自動サイジング"},
    {res::kMenuDrainage, L"排水自動サイジング"},
    {res::kMenuBuildingMulti, L"ﾋﾞﾙﾏﾙ自動サイジング"},
    {res::kMenuPipeCalculator, L"配管計算機"},
    {res::kMenuVentilation, L"換気計算表"},
    {res::kBlockOpenFailed, L"\nBlockTableRecordのｵｰﾌﾟﾝに失敗しました。"},
    {res::kPickTerminal, L"\n末端経路を選択"},
    {res::kConfirmRun, L"\n処理を実行してよろしいですか[Yes(Y)/No(N)]<Y>："},
    {res::kPickAirVolume, L"\n風量確認を行う図形を指示[終了(E)]:"},
    {res::kPickDuctForCheck, L"\n確認を行うダクト図形を指示[終了(E)]："},
    {res::kNoCalculationValues, L"\n指示図形の計算情報が存在しません。"},
    {res::kPickCapacity, L"\n容量確認を行う図形を指示[終了(E)]:"},
    {res::kRoomNameMissing, L"室名が未設定です"},
    {res::kNValueMissing, L"N値が未設定です"},
    {res::kNValueBad, L"N値が不正です"},
    {res::kGasMissing, L"使用ガスが未設定です"},
    {res::kQValueMissing, L"Q値が未設定です"},
    {res::kFloorAreaMissing, L"床面積が未設定です"},
    {res::kFloorAreaBad, L"床面積が不正です"},
    {res::kFittingProgramKey, L"複線PG"},
    {res::kMenuGroup, L"計算"},
    {res::kSizeNoteLayer, L"_KX_経路サイズ"},
    {res::kSettingsSection, L"環境設定"},
    {res::kSystemFolderKey, L"ｼｽﾃﾑ"},
    {res::kSeparatorKey, L"区切り記号"},
    {res::kMaterialFolder, L"材質"},
    {res::kGeneralRateTable, L"同時使用率テーブル（一般）.csv"},
    {res::kClosetRateTable, L"同時使用率テーブル（大便器）.csv"},
    {res::kDrainUnitTable, L"排水単位テーブル.csv"},
    {res::kIndoorPipeSizeTable, L"室内機冷媒管サイズテーブル.csv"},
    {res::kOutdoorPipeSizeTable, L"室外機冷媒管サイズテーブル.csv"},
    {res::kPipeKindTable, L"配管管種.csv"},
    {res::kNValueTable, L"換気計算Ｎ値.csv"},
    {res::kGasNValueTable, L"換気計算ガスＮ値.csv"},
    {res::kGasTable, L"換気計算使用ガス.csv"},
    {res::kRoomNameTable, L"換気計算室名.csv"},
    {res::kSymbolTextSizeTable, L"記号文字サイズ.csv"},
    {res::kCalcFolder, L"Addin\\計算機能"},
    {res::kThreePipeHeader, L"3管式"},
    {res::kNValueDivisionLayer, L"_KX_N値計算区画"},
    {res::kGasDivisionLayer, L"_KX_ガス使用量計算区画"},
};

}  // namespace

// The span is a view of the constant array, not a copy. It stays valid as long as this module is
// loaded, and the caller has nothing to free.
std::span<const host::StringEntry> OwnStrings()
{
    return kCalStrings;
}

// Returns a fresh string on each call, so the caller may keep or change it. A pointer taken from
// the result lasts only as long as that string does.
std::wstring LoadText(unsigned id)
{
    // Cut as the common library's string buffer cuts a text.
    std::wstring text = kxaddin::LoadText(kCalStrings, id);
    // The limit applies to a text from either source. One of 259 characters passes whole, while
    // one of 300 loses its last 41 without any sign to the caller.
    if (text.size() > 259)
        text.resize(259);
    return text;
}

}  // namespace kxcal
