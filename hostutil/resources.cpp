// The library's Japanese string table, the choice of its language module and the loading of
// its texts.
#include "hostutil/resources.h"

#include "hostutil/module.h"

#include "host/base/resources.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <filesystem>
#include <optional>

namespace hostutil {
namespace {

constexpr int kJapanese = 1041;

constexpr host::StringEntry kJapaneseStrings[] = {
    {res::kModuleName, L"HostUtil"},
    {res::kDuplicateBlock, L"\nﾌﾞﾛｯｸが重複しています\n"},
    {res::kDragOptionsWithCorrectionAngle,
     L"[角度(A)/基点(P)/線分(E)/ﾛｯｸ切替(L)/補正値(V)/補正角度(S)"},
    {res::kDragOptions, L"[角度(A)/基点(P)/線分(E)/ﾛｯｸ切替(L)/補正値(V)"},
    {res::kDragKeywords, L"ｵﾌﾟｼｮﾝ A P E L V S I U F"},
    {res::kDragUndoOption, L"/元に戻す(U)]:"},
    {res::kDragPromptOrOptions, L"\n%s または %s"},
    {res::kPolylineLineSegmentsOnly, L"\nﾎﾟﾘﾗｲﾝはﾗｲﾝｾｸﾞﾒﾝﾄ以外は対応していません。"},
    {res::kDragAnglePrompt, L"\n角度: <%.1lf>:"},
    {res::kDragBasePointPrompt, L"\n基点: "},
    {res::kDragSelectLinePrompt, L"\n線分を選択: "},
    {res::kDragObjectNotSupported, L"\n[%s]要素は対応していません。"},
    {res::kDragLockRelative, L"\n相対座標でﾛｯｸします。"},
    {res::kDragLockDistanceAngle, L"\n距離角度でﾛｯｸします。"},
    {res::kDragDistanceCorrectionPrompt, L"\n距離補正値 <%.2lf>:"},
    {res::kDragCoordinateCorrectionPrompt, L"\n座標補正値 <%.2lf>:"},
    {res::kDragSelectAngleLinePrompt, L"\n補正角度の線分を選択 または [角度(R)]: "},
    {res::kDragCorrectionAnglePrompt, L"\n補正角度: <%.1lf>:"},
    {res::kDragSelectObjects, L"ｵﾌﾞｼﾞｪｸﾄを選択"},
    {res::kSystemFailure, L"\nシステム障害を起こしました、再起動して下さい。"},
    {res::kPaletteSize, L"サイズ"},
    {res::kPaletteMove, L"移動"},
};

// Module-wide state of the library's resources; used on the main thread only.
struct ModuleState {
    bool started = false;
    int languageId = kJapanese;
    host::ModuleHandle languageModule;  // loaded for a language other than Japanese, else null
};

ModuleState& State()
{
    static ModuleState state;
    return state;
}

void Start(ModuleState& state)
{
    const host::ModuleHandle library = LibraryModule();
    if (host::RegisterStringTable(library, kJapaneseStrings) != host::Status::Ok)
        host::LogLine(L"HostUtil: its string table was not registered");

    const int language = host::UiLanguageId();
    state.languageId = language == 0 ? kJapanese : language;
    state.started = true;
    if (state.languageId == kJapanese)
        return;

    // Only the folder of the library file itself is looked in: a relative or missing file name
    // would let the current folder decide which code is loaded.
    const std::filesystem::path libraryFile = host::ModuleFileName(library);
    const std::filesystem::path path = host::LanguageModulePath(libraryFile, state.languageId);
    if (libraryFile.is_absolute()) {
        auto loaded = host::LoadLanguageModule(library, state.languageId);
        if (loaded) {
            state.languageModule = *loaded;
            return;
        }
        if (loaded.status() != host::Status::FileNotFound)
            host::LogLine(loaded.error().message);
    } else {
        host::LogLine(L"HostUtil: the library's own file is not known; no language module");
    }
    host::PrintF(L"\nERROR:Resource dll load failed.\n path = %s\n", host::FromUtf8(path.native()));
}

ModuleState& Started()
{
    ModuleState& state = State();
    if (!state.started)
        Start(state);
    return state;
}

}  // namespace

void StartModule() noexcept
{
    host::Guarded(0, [] {
        (void)Started();
        return 0;
    });
}

void EndModule() noexcept
{
    ModuleState& state = State();
    if (state.languageModule)
        (void)host::UnloadModule(state.languageModule);
    state = ModuleState{};
}

int LanguageId() noexcept
{
    return host::Guarded(kJapanese, [] { return Started().languageId; });
}

host::ModuleHandle ResourceModule() noexcept
{
    return host::Guarded(LibraryModule(), [] {
        const ModuleState& state = Started();
        return state.languageModule ? state.languageModule : LibraryModule();
    });
}

std::wstring LoadText(unsigned id) noexcept
{
    try {
        host::ScopedResourceModule scope(ResourceModule());
        return host::LoadResourceString(id).value_or(std::wstring());
    } catch (...) {
        host::LogLine(L"HostUtil: string " + std::to_wstring(id) + L" could not be loaded");
        return {};
    }
}

}  // namespace hostutil
