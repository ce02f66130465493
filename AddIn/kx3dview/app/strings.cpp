#include "AddIn/kx3dview/app/strings.h"

#include "hostutil/files_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

namespace kx3d {

namespace {

constexpr int kJapanese = 1041;

constexpr host::StringEntry kJapaneseStrings[] = {
    {res::kSettingsSection, L"環境設定"},
    {res::kSystemFolderKey, L"ｼｽﾃﾑ"},
    {res::kPartsFolderKey, L"標準部品"},
    {res::kNoXmlComponent, L"3dビュー: msxml3がインストールされてません。インストールしてください。"},
    {res::kStartFailed, L"3dビュー: 初期化に失敗しました。初期化ファイルを確認してください。"},
    {res::kSectionDrawing, L"断面図"},
    {res::kRealTimeIs, L"リアルタイム処理を"},
    {res::kFlushIs, L"フラッシュ処理を"},
    {res::kSwitchedTo, L"にしました"},
    {res::kMenuGroup, L"3D"},
    {res::kMenuConvert, L"３Ｄ変換"},
    {res::kMenuDelete, L"３Ｄ削除"},
    {res::kMenuRealTime, L"リアルタイム３Ｄ"},
    {res::kMenuShow, L"３Ｄ表示"},
    {res::kLayerShownColumn, L"表示"},
    {res::kLayerNameColumn, L"画層名称"},
    {res::kImageListFailed, L"イメージの作成に失敗しました。\n"},
    {res::kPartXmlPrompt, L"部品XML:"},
    {res::kParameterXmlPrompt, L"パラメータXML:"},
    {res::kBlockRefused, L"\n3dビュー: システムが発生しました。\n"},
    {res::kStandalonePlacement, L"単独配置"},
    {res::kPartFileUnreadable, L"\n3dビュー: 3D部品ファイルを読めません: %s (部品 %s)\n"},
};

struct LanguageState {
    bool registered = false;
    int languageId = kJapanese;
    host::ModuleHandle languageModule{};
};
LanguageState& Language()  // main thread only
{
    static LanguageState state;
    return state;
}

void RegisterOwnTable(LanguageState& state)
{
    if (!state.registered)
        state.registered =
            host::RegisterStringTable(host::ThisModule(), kJapaneseStrings) == host::Status::Ok;
}

// [LANGUAGE] LCID of the main settings file when it gives one, else the host's language.
int ChosenLanguage(const std::wstring& settingsFile)
{
    if (!settingsFile.empty()) {
        const auto lcid = hostutil::ReadEnvText(settingsFile, L"LANGUAGE", L"LCID");
        if (lcid && !host::Trim(*lcid).empty())
            return host::WtoI(*lcid);
    }
    return host::UiLanguageId();
}

}  // namespace

void SelectLanguage(const std::wstring& settingsFile)
{
    LanguageState& state = Language();
    RegisterOwnTable(state);
    FreeLanguage();
    state.languageId = ChosenLanguage(settingsFile);
    if (state.languageId == 0 || state.languageId == kJapanese)
        return;
    auto loaded = host::LoadLanguageModule(host::ThisModule(), state.languageId);
    if (loaded) {
        state.languageModule = *loaded;
        return;
    }
    const std::wstring path = host::PathToText(
        host::LanguageModulePath(host::ModuleFileName(host::ThisModule()), state.languageId));
    host::Print(host::Format(L"\nERROR:Resource dll load failed.\n path = %s\n", path.c_str()));
}

void FreeLanguage()
{
    LanguageState& state = Language();
    if (state.languageModule)
        (void)host::UnloadModule(state.languageModule);
    state.languageModule = {};
}

std::wstring LoadText(unsigned id)
{
    LanguageState& state = Language();
    RegisterOwnTable(state);
    if (state.languageModule) {
        if (auto text = host::LoadResourceString(state.languageModule, id))
            return *text;
    }
    return host::LoadResourceString(host::ThisModule(), id).value_or(std::wstring());
}

int LanguageId()
{
    return Language().languageId;
}

}  // namespace kx3d
