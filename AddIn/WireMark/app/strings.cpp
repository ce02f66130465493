/*
 * Keeps the add-in's built-in texts in one constant table and serves them by id. LoadText passes
 * that table to the add-in frame's lookup and shortens what comes back, while OwnStrings exposes
 * the same table as a read-only view. Nothing here changes at run time, so callers share no state.
 */
#include "AddIn/WireMark/app/strings.h"

#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"

namespace wiremark {

namespace {

// Not all of these are messages: folder and file names, settings names and a layer name stand here
// too, so a changed text can change where data is looked for. MoveNote, for one, builds the path
// of a symbol's DXF file from kSymbolFolder. The line breaks and the "%d" belong to the texts and
// must survive an edit.
constexpr host::StringEntry kWireMarkStrings[] = {
    {res::kCaption, L"WireMark"},
    {res::kBlankRowsRemoved, L"空白行は削除されました。"},
    {res::kOverwriteProject, L"同名のプロジェクトが存在します。上書きしてよろしいですか？"},
    {res::kFileWriteError, L"ファイル書込みエラー(%d)"},
    {res::kOpenFailed, L"のオープンに失敗しました。"},
    {res::kSymbolFolder, L"配線条数"},
    {res::kSortOrderFile, L"ソート順定義.csv"},
    {res::kProjectFolder, L"配線特記プロジェクト"},
    {res::kProjectTempFile, L"PrjTemp.prj"},
    {res::kSettingsSection, L"配線条数"},
    {res::kEnvironmentSection, L"環境設定"},
    {res::kPreviewSizeKey, L"条数記号ﾌﾟﾚﾋﾞｭｰｻｲｽﾞ"},
    {res::kShown, L"表示"},
    {res::kHidden, L"非表示"},
    {res::kNoSymbolSelected, L"配線条数記号が選択されていません。"},
    {res::kRemoveSymbols, L"下記の配線条数記号を削除します。宜しいですか？"},
    {res::kDataSaved, L"データを保存しました。"},
    {res::kSaveChanges, L"データが変更されています。保存しますか？"},
    {res::kOverwriteSymbol, L"同名の条数記号が存在します。上書きしてよろしいですか？"},
    {res::kSymbolNameNotFileName,
     L"条数記号名には「\\」「/」を含まないファイル名を入力して下さい（「.」「..」は使えません）。"},
    {res::kNoSymbolFileName, L"DXF出力用ファイル名の取得に失敗しました。"},
    {res::kSortOrderSaveFailed, L"ソート順定義の保存に失敗しました。"},
    {res::kOrderColumn, L"表示順"},
    {res::kNameColumn, L"名称"},
    {res::kStateColumn, L"状態"},
    {res::kPickerColumn, L"条数記号一覧"},
    {res::kDragPrompt, L"条数記入"},
    {res::kAttributesUpdated, L"\n属性情報を更新しました。\n"},
    {res::kRacewayLinetypeOnWiring, L"\nERROR:選択した線種はレースウエイ用の線種です。"},
    {res::kWiringLinetypeOnRaceway, L"\nERROR:レースウエイにはレースウエイ用の線種のみ設定可能です。"},
    {res::kPickRoutePrompt, L"\n配線を選択:"},
    {res::kSymbolNotFound, L"条数が見つかりません。"},
    {res::kAutoUpdateProgress, L"配線サイズ情報設定中..."},
    {res::kAutoUpdateDone, L"自動記入が終了しました。\n"},
    {res::kPickNotePrompt, L"\n条数記号またはサイズ文字列を選択:"},
    {res::kLegendLayer, L"_KX_凡例記入"},
    {res::kPickLegendPrompt, L"\n凡例を選択:"},
    {res::kNotALegend, L"凡例要素ではありません。\n"},
    {res::kSelectOneRow, L"１つだけ選択をしてから、ボタンを押してください。"},
    {res::kAddCaption, L"追加"},
    {res::kEditCaption, L"編集"},
    {res::kEnterText, L"入力してから「OK」ボタンを押してください。"},
    {res::kTextColumn, L"文字"},
    {res::kStampListUnreadable, L"条数リストの読みこみに失敗しました。"},
    {res::kStampNameCount, L"読み込んだ条数リストのデータ数が不正です。"},
    {res::kStampScaleInvalid, L"条数スケールの指定が不正です。"},
    {res::kStampSaveFailed, L"保存に失敗しました。\n"},
    {res::kStampSaved, L"保存しました。\n"},
    {res::kStampNoText, L"コンボボックスに記入する文字を入力してください。"},
    {res::kPickTextPrompt, L"\n文字を選択:"},
    {res::kPickMarkPrompt, L"\n条数記号を選択:"},
    {res::kNoLargerCount, L"それ以上大きい条数はありません。"},
    {res::kNoSmallerCount, L"それ以上小さい条数はありません。"},
    {res::kStampCaption, L"配線情報設定"},
};

// Counts the terminating null as well, which leaves 259 characters for the text itself.
constexpr std::size_t kTextBuffer = 260;

}  // namespace

std::span<const host::StringEntry> OwnStrings()
{
    // The view stays valid as long as the module is loaded, because the table is a namespace-level
    // constant.
    return kWireMarkStrings;
}

std::wstring LoadText(unsigned id)
{
    std::wstring text = kxaddin::LoadText(kWireMarkStrings, id);
    // A text of 300 characters comes back with 259; one of 259 or fewer is returned whole.
    if (text.size() > kTextBuffer - 1)
        text.resize(kTextBuffer - 1);
    return text;
}

}  // namespace wiremark
