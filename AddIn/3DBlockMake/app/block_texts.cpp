#include "AddIn/3DBlockMake/app/block_texts.h"

#include "AddIn/shared/frame_state.h"

#include <algorithm>

namespace block3d {

namespace {

// Several ids of the table hold a single blank; those used as prompts show a blank.
constexpr host::StringEntry kTexts[] = {
    {text::kPaletteTitle, L"3D形状ブロック化ツール"},
    {text::kSelectPrompt, L"\nブロック化する要素を選択:"},
    {text::kBasePrompt, L"\nブロック原点座標を指示:"},
    {text::kNotSpecified, L"00指定しない"},
    {text::kSystemKey, L"ｼｽﾃﾑ"},
    {text::kSettingsSection, L"環境設定"},
    {text::kUserMasterKey, L"ﾕｰｻﾞﾏｽﾀCSV"},
    {text::kMasterFolder, L"%s\\ブロック部品登録\\ﾏｽﾀCSV"},
    {text::kProjectSection, L"ﾌﾟﾛｼﾞｪｸﾄ管理"},
    {text::kStoreKey, L"保管場所"},
    {text::kLayerLocked, L"画層 %s がﾛｯｸされています、確認してください。"},
    {text::kCreatePrompt, L" "},
    {text::kDeletePrompt, L" "},
    {text::kCheckPrompt, L" "},
    {text::kPipeKind, L"配管"},
    {text::kRiserYes, L"有"},
    {text::kRiserNo, L"無"},
    {text::kDuctKind, L"ダクト"},
    {text::kSquareDuct, L"角ダクト"},
    {text::kSharedSystemKey, L"ｼｽﾃﾑ"},
    {text::kRoundDuct, L"丸ダクト"},
    {text::kBlockPartsPathKey, L"ブロック部品登録Path"},
    {text::kSizeTable, L"%s\\材質\\%s-RT.csv"},
    {text::kDuctFolder, L"\\経路\\ダクト"},
    {text::kTypeOrder, L"%s\\経路\\%s\\%s\\%s\\%s.odr"},
    {text::kTypeFolders, L"%s\\経路\\%s\\%s\\%s\\*"},
    {text::kMaterialOrder, L"%s\\経路\\ダクト\\%s\\%s\\%s\\%s.odr"},
    {text::kMaterialFolders, L"%s\\経路\\ダクト\\%s\\%s\\%s\\*"},
    {text::kNoSystemPath, L"システムパスが取得出来ません。\n処理を継続出来ません。"},
    {text::kSharedProjectSection, L"ﾌﾟﾛｼﾞｪｸﾄ管理"},
    {text::kSharedStoreKey, L"保管場所"},
    {text::kSharedSection, L"環境設定"},
    {text::kPartsKey, L"標準部品"},
    {text::kMaterialFile, L"%s\\経路\\配管\\%s\\%s\\材質定義.mtl"},
    {text::kPipeFolder, L"\\経路\\配管"},
    {text::kPipeDivisionFolder, L"%s\\経路\\配管\\%s"},
    {text::kNoCurrentBlock, L"ブロック図形が選択されていません。"},
    {text::kNothingSelected, L"図形要素が選択されていません。"},
    {text::kBlocksRefused, L"ブロック図形は選択できません。"},
};

}  // namespace

std::span<const host::StringEntry> BlockTexts()
{
    return kTexts;
}

std::wstring BlockText(unsigned id)
{
    std::wstring loaded = kxaddin::FrameText(id);
    if (!loaded.empty())
        return loaded;
    // Tests run the add-in's code without its load, so its own table answers too.
    const auto* entry = std::find_if(std::begin(kTexts), std::end(kTexts),
                                     [id](const host::StringEntry& e) { return e.id == id; });
    return entry != std::end(kTexts) ? std::wstring(entry->text) : std::wstring();
}

}  // namespace block3d
