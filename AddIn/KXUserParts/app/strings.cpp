#include "AddIn/KXUserParts/app/strings.h"

#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"

namespace kxup {

namespace {

constexpr host::StringEntry kUpStrings[] = {
    {res::kCaption, L"KXUserParts"},
    {res::kPipeRouteFolder, L"\\経路\\配管"},
    {res::kConfigSection, L"環境設定"},
    {res::kStandardPartsKey, L"標準部品"},
    {res::kPipePurposeFolder, L"%s\\経路\\配管\\%s"},
    {res::kPipeMaterialFile, L"%s\\経路\\配管\\%s\\%s\\材質定義.mtl"},
    {res::kStepFolder, L"ﾌｫﾙﾀﾞｰ選択"},
    {res::kStepFolder + 1, L"部品名入力"},
    {res::kStepFolder + 2, L"視方向選択"},
    {res::kStepFolder + 3, L"ﾏｽﾀ属性選択"},
    {res::kStepFolder + 4, L"ﾚｲﾔｰ確認"},
    {res::kStepFolder + 5, L"点要素編集"},
    {res::kStepFolder + 6, L"属性確認"},
    {res::kStepSpecFile, L"仕様ﾌｧｲﾙ選択"},
    {res::kStepMaking, L"部品作成中"},
    {res::kStep3d, L"3D属性設定"},
    {res::kWizardTitle, L"ユーザ部品登録"},
    {res::kUserPartsKey, L"ﾕｰｻﾞ部品"},
    {res::kMakerPartsKey, L"ﾒｰｶ部品"},
    {res::kChooseFolder, L"部品を登録するフォルダを選択してください。"},
    {res::kLayerLocked, L"画層 %s がﾛｯｸされています、確認してください。"},
    {res::kKindPipe, L"配管"},
    {res::kRiserYes, L"有"},
    {res::kRiserNo, L"無"},
    {res::kKindDuct, L"ダクト"},
    {res::kSquareDuct, L"角ダクト"},
    {res::kOriginPrompt, L"\n原点の位置を指定:"},
    {res::kPointPrompt, L"\n接続点の位置を指定:"},
    {res::kDeletePrompt, L"\n削除する接続点をロケートする。:"},
    {res::kWaitAfterCheck, L"\n確認後はEnterを押してください。:"},
    {res::kPurposePrompt, L"\n接続点の用途文字列をロケートする。:%s"},
    {res::kNewPointRow, L"%s|%s|SPP%d|%s|1|1|%d|1|1|経路接続条件%d\n"},
    {res::kCannotSave, L"%s に保存できません。確認してください"},
    {res::kSystemKey, L"ｼｽﾃﾑ"},
    {res::kPurposeTable, L"%s\\ﾕｰｻﾞ部品\\接続口用途ID一覧.csv"},
    {res::kRoundDuct, L"丸ダクト"},
    {res::kNoPartName, L"部品名が入力されていません。"},
    {res::kChooseFile, L"ﾌｧｲﾙを選択"},
    {res::kOpen, L"開く"},
    {res::kClearDrawing, L"カレント図面のデータをすべて消去します。\r\nよろしいですか。"},
    {res::kPartSaved, L"DXFファイルをセーブしました。\r\n\r\n参照ファイルを閉じます。\r\n「変更を保存しますか」で「いいえ」を選択してください。 "},
    {res::kShapeBox, L"機器類"},
    {res::kShapeCylinder, L"円柱類"},
    {res::kBoxDrawing, L"機器類.Dxf"},
    {res::kCylinderDrawing, L"円柱類.Dxf"},
    {res::kEditAttributes, L"属性編集"},
    {res::kBatchDone, L"ユーザ部品一括登録が終了しました。"},
    {res::kIdxTablePath, L"%s\\ﾕｰｻﾞ部品\\IDXテーブル.csv"},
    {res::kNoCatalogueData, L"仕様ファイルにデータがありません。"},
    {res::kColumnsMissing, L"\nがテーブルに登録されていません。"},
    {res::kWorkFolder, L"%s\\ﾕｰｻﾞ部品\\作業"},
    {res::kViewPreview, L"%s\\ﾕｰｻﾞ部品\\視方向DXF\\UserPats.dxf"},
    {res::kFolderExists, L"同名のファイルかフォルダーがあります。"},
    {res::kPathNotFound, L"パス名が見つかりません。"},
    {res::kFolderFailed, L"フォルダーの作成に失敗しました。"},
    {res::kNotSpecified, L"00指定しない"},
    {res::kUserMasterKey, L"ﾕｰｻﾞﾏｽﾀCSV"},
    {res::kUserMasterFolder, L"%s\\ﾕｰｻﾞ部品\\ﾏｽﾀCSV"},
    {res::kUserPartsPathKey, L"ﾕｰｻﾞ部品Path"},
    {res::kUserPartsFolder, L"%s\\ﾕｰｻﾞ部品"},
    {res::kFirstViewName, L"平面図"},
    {res::kFirstViewName + 1, L"底面図"},
    {res::kFirstViewName + 2, L"右側面図"},
    {res::kFirstViewName + 3, L"左側面図"},
    {res::kFirstViewName + 4, L"正面図"},
    {res::kFirstViewName + 5, L"背面図"},
    {res::kPipeDiameterFile, L"%s\\材質\\%s-RT.csv"},
    {res::kDuctRouteFolder, L"\\経路\\ダクト"},
    {res::kEquipmentClassName, L"機器分類ｺｰﾄﾞﾏｽﾀ.csv"},
    {res::kEquipmentClassPath, L"%s\\機器分類ｺｰﾄﾞﾏｽﾀ.csv"},
    {res::kIdxConversionName, L"IDX属性KX属性変換.csv"},
    {res::kIdxConversionPath, L"%s\\IDX属性KX属性変換.csv"},
    {res::kMakerNamesName, L"ﾒｰｶｰ名ﾏｽﾀ.csv"},
    {res::kMakerNamesPath, L"%s\\ﾒｰｶｰ名ﾏｽﾀ.csv"},
    {res::kDuctTypeOrder, L"%s\\経路\\%s\\%s\\%s\\%s.odr"},
    {res::kDuctTypeFolders, L"%s\\経路\\%s\\%s\\%s\\*"},
    {res::kDuctMaterialOrder, L"%s\\経路\\ダクト\\%s\\%s\\%s\\%s.odr"},
    {res::kDuctMaterialFolders, L"%s\\経路\\ダクト\\%s\\%s\\%s\\*"},
    {res::kNoSystemPath, L"システムパスが取得出来ません。\n処理を継続出来ません。"},
    {res::kBadFolderName, L"フォルダー名、部品名に \"..\"、\"\\\"、\"/\" は使えません。"},
};

constexpr std::size_t kTextBuffer = 260;

}  // namespace

std::span<const host::StringEntry> OwnStrings()
{
    return kUpStrings;
}

std::wstring LoadText(unsigned id)
{
    std::wstring text = kxaddin::LoadText(kUpStrings, id);
    if (text.size() > kTextBuffer - 1)
        text.resize(kTextBuffer - 1);
    return text;
}

}  // namespace kxup
