/*
 * Holds the add-in's texts in one table keyed by id, and shows them in message boxes. The same
 * table also supplies the section, key and folder names used when the settings are read, so
 * changing one of those entries changes where values are looked up, not just what the user sees.
 * Callers take either the whole table or a single text found by its id.
 */
#include "AddIn/KXSetCableInfo/app/cable_texts.h"

#include "host/ui/dialogs.h"

namespace cableinfo {

namespace {

// The order of entries is free, but an id may stand here only once: the search stops at the first
// match, and a second entry would not be reached. Line breaks belong to the texts, and adjacent
// literals are joined with nothing between them.
constexpr host::StringEntry kTexts[] = {
    {text::kEnvSection, L"環境設定"},
    {text::kSystemKey, L"ｼｽﾃﾑ"},
    {text::kProjectFolder, L"プロジェクト"},
    {text::kSection, L"SetCableInfo"},
    {text::kLoadCaption, L"プロジェクト読込み"},
    {text::kNewCaption, L"プロジェクト新規作成"},
    {text::kDeleteCaption, L"プロジェクト削除"},
    {text::kChooseProject, L"PLANT、設備、設備名称を選択してください。"},
    {text::kNoDefinitionFile, L"CablelistDefine.iniが見つかりません。"},
    {text::kBadDefinition, L"CablelistDefine.iniの内容が不正です。"},
    {text::kNoCables, L"選択したファイルからケーブル情報を読み込めませんでした。"},
    {text::kCablesRead, L"ケーブル情報を読み込みました。"},
    {text::kCreateFailed,
     L"プロジェクトの新規作成に失敗しました。\n既に存在している可能性があります。"},
    {text::kCreated, L"プロジェクトの新規作成に成功しました。"},
    {text::kAskDelete, L"本当に削除してよろしいですか？\n（元に戻すことはできません。）"},
    {text::kBack, L"戻る"},
    {text::kDeleteFailed, L"プロジェクトの削除に失敗しました。"},
    {text::kDeleted, L"プロジェクトの削除に成功しました。"},
    {text::kNewButton, L"新規作成"},
    {text::kDeleteButton, L"削除"},
    {text::kMainCaption, L"ケーブル情報設定"},
    {text::kNoSelection, L"記号・名称を選択してから、記号設定ボタンを押してください。"},
    {text::kReadFile, L"ファイル読込"},
    {text::kPickEquipment, L"\n機器を選択："},
    {text::kNoEquipment,
     L"図面内に機器がありません。\n機器を配置してから、記号設定ボタンを押してください。"},
    {text::kAlreadyMarked, L"既に図面内に選択した記号・副番・名称の機器が存在しています。"},
    {text::kOpenFailed, L"要素のオープンに失敗しました。"},
    {text::kAskSet,
     L"図面内のケーブルに情報を設定します。\n時間がかかることがありますが、処理を続行してよろしい"
     L"ですか？"},
    {text::kSetDone, L"ケーブル情報設定が完了しました。"},
    {text::kNoProjectLoaded, L"プロジェクトを読み込んでから、ボタンを押してください。"},
    {text::kPickMark, L"記号を選択：\n"},
    {text::kSourceUnreadable,
     L"もとのケーブルリストファイルの読み込みに失敗しました。\nもとのケーブルリストが存在して"
     L"いるか確認してください。"},
    {text::kNoProjectFolder,
     L"プロジェクトの読み込みに失敗しました。\nプロジェクトフォルダが存在しているか確認してく"
     L"ださい。"},
    {text::kOutputFailed,
     L"ケーブルリストファイルの作成に失敗しました。\n既にファイルを開いていないか確認してくだ"
     L"さい。"},
    {text::kSetting, L"ケーブル情報設定中・・・"},
    {text::kOutputWritten, L"プロジェクトフォルダに、ケーブルリストを出力しました。"},
    {text::kNoRowChosen, L"リストからケーブル情報を確認する行を選択してください。"},
    {text::kRowOutOfRange, L"メモリの範囲外にアクセスしたためエラーが発生しました。"},
    {text::kNoElements, L"図面内に対象の要素がありません。"},
    {text::kDuplicateEquipment,
     L"図面内に同一の記号・名称の機器が存在します。\n記号・名称は図面内でただ一つである必要が"
     L"あります。"},
    {text::kCheckPrompt, L"ケーブル情報確認中（終了:Enterキー)\n"},
    {text::kNoFromEquipment,
     L"from機器が図面内に存在していないか、\n現在の設備と一致する機器が見つかりません。"},
    {text::kNoToEquipment,
     L"to機器が図面内に存在していません。\n現在の設備と一致する機器が見つかりません。"},
    {text::kFillEverything, L"全ての値を設定してから、保存ボタンを押してください。"},
    {text::kSettingsSaved, L"設定を保存しました。"},
    {text::kBadValue, L"不正な値が入力された箇所があります。"},
    {text::kNotePrompt, L"ケーブル情報記入"},
    {text::kPickPiece, L"\n配線を選択:"},
    {text::kInconsistentItems, L"\n属性情報に不整合があるため、ケーブル情報を記入できません。"},
    {text::kCableDataRemoved, L"\n選択した要素のケーブル情報属性を削除しました。\n"},
    {text::kStartRowRefused, L"１以上の整数を入力してください。"},
    {text::kOrderSaved, L"列の並び順を保存しました。"},
};

}  // namespace

// Gives a view of the static table, not a copy, so the caller has nothing to free.
std::span<const host::StringEntry> CableTexts()
{
    return kTexts;
}

// Searches from the top and returns a copy. An id without an entry gives an empty text and no
// error, so a forgotten entry shows up only as a blank message or name.
std::wstring CableText(unsigned id)
{
    for (const host::StringEntry& entry : kTexts)
        if (entry.id == id)
            return entry.text;
    return {};
}

}  // namespace cableinfo

namespace cableinfo {

// The flag chooses only between the information icon and none. The answer is dropped, since OK is
// the only button.
void ShowCableMessage(unsigned id, bool information)
{
    (void)host::ShowMessageBox(
        {}, CableText(id), L"KXSetCableInfo", host::MessageBoxButtons::Ok,
        information ? host::MessageBoxIcon::Information : host::MessageBoxIcon::None);
}

}  // namespace cableinfo
