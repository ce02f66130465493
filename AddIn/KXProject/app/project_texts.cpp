/*
 * Holds the add-in's built-in texts and looks a text up by its id. The table goes to the add-in
 * frame at load through ProjectTexts, while other code asks ProjectText, which goes through the
 * current resource module, so a language module can put its own wording behind the same id.
 * Several texts are more than captions: they name settings keys, list headers and files that the
 * definition readers look for.
 */
#include "AddIn/KXProject/app/project_texts.h"

#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/language_module.h"

namespace kxproject {

namespace {

// An entry's wording is part of the data format wherever it is used as a key, header word or path.
// Format texts must keep the number, order and type of their placeholders, in a language module
// too: kUseHeightFile is filled with the folder and then the use, so "D:\defs" and "照明" give
// "D:\defs\照明高さデータ.dat". The path texts that begin with a backslash are appended directly to a
// folder, so that backslash is the only separator.
constexpr host::StringEntry kTexts[] = {
    {text::kMenuCaption, L"ﾌﾟﾛｼﾞｪｸﾄ管理"},
    {text::kMenuGroup, L"管理"},
    {text::kOwnFloor, L"自階"},
    {text::kEnvironment, L"環境設定"},
    {text::kSystemKey, L"ｼｽﾃﾑ"},
    {text::kWriteError, L"ファイル書込みエラー(%d)"},
    {text::kFloorMissing,
     L"現在の図面に設定されている階床名がプロジェクトに存在しません。\n"
     L"図面の階床名とプロジェクトの設定を確認して下さい。"},
    {text::kNoFrame, L"エラーが発生しました。ﾌﾟﾛｼﾞｪｸﾄ名は設定されません。\n。"},
    {text::kFrameCount, L"図面枠が%d個あります。ﾌﾟﾛｼﾞｪｸﾄ名は設定されません。\n"},
    {text::kSystemColumn, L"系統"},
    {text::kFrameNotTaken, L"図面枠が取得出来ません。\n"},
    {text::kNoObjectId, L"ｵﾌﾞｼﾞｪｸﾄIDが取得出来ません。\n"},
    {text::kNotSet, L"ﾌﾟﾛｼﾞｪｸﾄ情報を設定出来ません。\n"},
    {text::kSet, L"ﾌﾟﾛｼﾞｪｸﾄ情報を設定しました。\n"},
    {text::kReleased, L"ﾌﾟﾛｼﾞｪｸﾄ情報を解除しました。\n"},
    {text::kNoProjects, L"プロジェクトはありません"},
    {text::kDuctFolder, L"\\経路\\ダクト"},
    {text::kUseColumn, L"用途"},
    {text::kDuctKindColumn, L"ダクト種別"},
    {text::kTypeColumn, L"タイプ"},
    {text::kMaterialColumn, L"材質"},
    {text::kFittingColumn, L"取付高さ"},
    {text::kFromCeilingColumn, L"天井から"},
    {text::kFromUpperColumn, L"上階から"},
    {text::kBaseColumn, L"基準設定"},
    {text::kStoreMissing, L"プロジェクトの保管場所が不明です。"},
    {text::kDefinitionKey, L"定義ﾃﾞｰﾀ"},
    {text::kDefinitionFolder, L"\\プロジェクト定義データ"},
    {text::kNoDuctKinds, L"ダクト種別が取得出来ません。"},
    {text::kNoUses, L"用途が取得出来ません。"},
    {text::kNoTypes, L"タイプが取得出来ません。"},
    {text::kPartsKey, L"標準部品"},
    {text::kNoUse, L"用途が入力されていません。"},
    {text::kNoKind, L"管種が入力されていません。"},
    {text::kNoType, L"タイプが入力されていません。"},
    {text::kNoMaterial, L"材質が入力されていません。"},
    {text::kSameRow, L"同一情報が存在します。"},
    {text::kUpperFloor, L"上階"},
    {text::kSaveFailed, L"データの保存に失敗しました。"},
    {text::kSaved, L"データを保存しました。"},
    {text::kAskSave, L"データが変更されています。保存しますか？"},
    {text::kFittingHeights, L"取付け高さ"},
    {text::kCeilingHeights, L"天井基準高さ"},
    {text::kUpperHeights, L"上階基準高さ"},
    {text::kCeiling, L"天井"},
    {text::kAskAllBases, L"全ての高さ基準を[%s]に変更します。"},
    {text::kAskSelectedBases, L"選択された行の高さ基準を[%s]に変更します。"},
    {text::kNoSystemFolder, L"システムパスが取得出来ません。\n処理を継続出来ません。"},
    {text::kFloorColumn, L"階"},
    {text::kLevelColumn, L"階高"},
    {text::kCeilingColumn, L"天井高さ"},
    {text::kNoFloor, L"階が入力されていません。"},
    {text::kNoLevel, L"階高が入力されていません。"},
    {text::kNoCeiling, L"取付け高さが入力されていません。"},
    {text::kFloorNames, L"階名称"},
    {text::kFloorLevels, L"階高さ"},
    {text::kCeilingLevels, L"天井高さ"},
    {text::kNameColumn, L"プロジェクト名"},
    {text::kStoreKey, L"保管場所"},
    {text::kFolderLabel, L"ﾌﾟﾛｼﾞｪｸﾄﾌｫﾙﾀﾞ："},
    {text::kCaption, L"%s - プロジェクト設定"},
    {text::kChooseStore, L"ﾌﾟﾛｼﾞｪｸﾄを保管するﾌｫﾙﾀﾞを選択して下さい。"},
    {text::kExists, L"%s は既に存在します。"},
    {text::kNoCaption, L"未設定 - プロジェクト設定"},
    {text::kChooseCopy, L"ｺﾋﾟｰするﾌﾟﾛｼﾞｪｸﾄを選択して下さい。"},
    {text::kAskDelete, L"選択されているプロジェクトを削除してよろしいですか？"},
    {text::kDeleteFailed, L"ファイルの削除に失敗しました。(%d) 処理を続けますか？"},
    {text::kPipeHeightFile, L"%s\\配管高さデータ.dat"},
    {text::kRenameFailed, L"プロジェクト名の変更に失敗しました。(%d)"},
    {text::kNoName, L"ﾌﾟﾛｼﾞｪｸﾄ名が入力されていません。"},
    {text::kNewCaption, L"新規ﾌﾟﾛｼﾞｪｸﾄ"},
    {text::kCopyCaption, L"ﾌﾟﾛｼﾞｪｸﾄのｺﾋﾟｰ"},
    {text::kSystemNameColumn, L"系統名"},
    {text::kPipeKindColumn, L"管種"},
    {text::kPipeUseFolder, L"\\経路\\配管\\"},
    {text::kPipeFolder, L"\\経路\\配管"},
    {text::kNoSystem, L"系統が入力されていません。"},
    {text::kColourColumn, L"色"},
    {text::kMaterialFile, L"%s\\経路\\配管\\%s\\%s\\材質定義.mtl"},
    {text::kWireHeightFile, L"%s\\配線高さデータ.dat"},
    {text::kDuctHeightFile, L"%s\\ダクト高さデータ.dat"},
    {text::kNoMounting, L"取付け高さを設定して下さい。"},
    {text::kNoBase, L"レベル基準が選択されていません。"},
    {text::kUseHeightFile, L"%s\\%s高さデータ.dat"},
    {text::kFloorFile, L"%s\\階・階高データ.dat"},
    {text::kLayerColumn, L"レイヤ"},
    {text::kNoSystemNames, L"系統名が取得出来ません。"},
    {text::kNoLayers, L"レイヤが取得出来ません。"},
    {text::kNoSystemName, L"系統名が入力されていません。"},
    {text::kNoLayer, L"レイヤが入力されていません。"},
    {text::kBadName, L"ﾌﾟﾛｼﾞｪｸﾄ名に \\ / : は使えません。\".\" と \"..\" も使えません。"},
};

}  // namespace

// The span only points at the table, which has static storage, so it stays valid in the frame's
// policy object for as long as the module is loaded.
std::span<const host::StringEntry> ProjectTexts()
{
    return kTexts;
}

// Looks the text up anew at each call and returns a string of its own. A pointer from c_str() on
// the result therefore lasts only to the end of the calling expression. Callers that search for
// the text must allow for an empty one, as Contains in project_definitions.cpp does.
std::wstring ProjectText(unsigned id)
{
    return kxaddin::LoadBufferedText(kxaddin::ResourceModule(), id);
}

}  // namespace kxproject
