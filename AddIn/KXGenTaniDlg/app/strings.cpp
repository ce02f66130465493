#include "AddIn/KXGenTaniDlg/app/strings.h"

#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"

namespace gentani {

namespace {

// Record labels (155-173) and settings names are data: every language module keeps them as
// they are here, so records written in one language read in another.
constexpr host::StringEntry kJapaneseStrings[] = {
    {res::kCustomerName, L"オルムンド"},
    {res::kCustomObjectMenu, L"ｶｽﾀﾑｵﾌﾞｼﾞｪｸﾄ"},
    {res::kSingleSectionMenu, L"単独区画作成"},
    {res::kSettingsSection, L"環境設定"},
    {res::kPartsFolderKey, L"標準部品"},
    {res::kPaneTitle, L"原単位配置"},
    {res::kFrameTitle, L"機器配置"},
    {res::kTransparencyItem, L"透明化"},
    {res::kChooseFolderItem, L"ﾌｫﾙﾀﾞ選択"},
    {res::kHomeFolderItem, L"ﾎｰﾑﾌｫﾙﾀﾞ"},
    {res::kSwitchLinesItem, L"単複切替"},
    {res::kSwitchViewItem, L"表示切替"},
    {res::kPreviewCaption, L"   単線 部品一覧"},
    {res::kPartNameColumn, L"部品名"},
    {res::kPickTextPrompt, L"\nﾃｷｽﾄを選択"},
    {res::kSystemFolderKey, L"ｼｽﾃﾑ"},
    {res::kNoSection, L"区画設定がされていません。"},
    {res::kSectionLost, L"区画が取得出来ません。"},
    {155, L"区画名:"},
    {156, L"ｴﾘｱｺｰﾄﾞ:"},
    {157, L"用途:"},
    {158, L"部屋名称:"},
    {159, L"室名:"},
    {160, L"部屋用途:"},
    {161, L"間口:"},
    {162, L"奥行:"},
    {163, L"面積:"},
    {164, L"原単位:"},
    {165, L"区画名:%s"},
    {166, L"ｴﾘｱｺｰﾄﾞ:%s"},
    {167, L"用途:%s"},
    {168, L"部屋名称:%s"},
    {169, L"間口:%s"},
    {170, L"奥行:%s"},
    {171, L"面積:%s"},
    {172, L"室名:%s"},
    {173, L"原単位:%s|%s|%s|%s|%s|%s"},
    {res::kEquipmentLayersKey, L"機器画層"},
    {res::kRouteLayersKey, L"経路画層"},
    {res::kListButton, L"計算書／リスト"},
    {res::kNoRoomObjects, L"対象となるカスタムオブジェクトがありません。"},
    {res::kUseTableName, L"用途項目テーブル.csv"},
    {res::kRoomNameColumn, L"部屋名称"},
    {res::kSectionColumn, L"区画"},
    {res::kSectionsProgress, L"区画自動作成中..."},
    {res::kRoomLayer, L"R部屋領域"},
    {res::kPlacingAllProgress, L"一括自動配置中..."},
    {res::kDirectionPrompt, L"\n線分を選択 または[角度(A)]"},
    {res::kBasePointPrompt, L"\n基点:"},
    {res::kEndPointPrompt, L"終点"},
    {res::kAutoCreating, L"\n区画を自動生成します ... "},
    {res::kAutoCreated, L"自動生成されました。\n"},
    {res::kNotAutoCreated, L"自動生成されませんでした。\n"},
    {res::kTypeAnglePrompt, L"角度を入力:"},
    {res::kPickSectionPrompt, L"\r\n照明区画をﾛｹｰﾄ:"},
    {res::kOptionSection, L"ｵﾌﾟｼｮﾝ"},
};

}  // namespace

void SelectLanguage(const std::wstring& settingsFile)
{
    kxaddin::SelectLanguage(kJapaneseStrings, settingsFile);
}

std::wstring LoadText(unsigned id)
{
    return kxaddin::LoadText(kJapaneseStrings, id);
}

}  // namespace gentani
