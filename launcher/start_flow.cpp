// The start flow of the launcher.
#include "launcher/start_flow.h"

#include "launcher/hand_over_file.h"
#include "launcher/launcher_strings.h"
#include "launcher/settings_values.h"
#include "launcher/splash.h"
#include "launcher/start_records.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/dialogs.h"

namespace kxce {

std::wstring DrawingArgument(const std::wstring& argument)
{
    const std::wstring ext = host::PathToText(host::ToPath(argument).extension());
    std::wstring bare = argument;
    if (!bare.empty() && bare.back() == L'"')
        bare.pop_back();
    const std::wstring bareExt = host::PathToText(host::ToPath(bare).extension());
    if (!host::EqualCaseless(bareExt, L".dwg") && !host::EqualCaseless(bareExt, L".dxf"))
        return {};
    std::wstring kept = argument;
    if (kept.front() != L'"')
        kept.insert(kept.begin(), L'"');
    if (kept.size() < 2 || kept.back() != L'"')
        kept.push_back(L'"');
    (void)ext;
    return kept;
}

}  // namespace kxce

CKorvexApp::CKorvexApp(LaunchServices services) : m_services(std::move(services))
{
    m_context.launcherFile = m_services.launcherFile;
}

CKorvexApp::~CKorvexApp()
{
    if (m_languageModule) {
        (void)host::SetCurrentResourceModule({});
        (void)host::UnloadModule(m_languageModule);
    }
}

void CKorvexApp::SelectLanguageResources()
{
    const int language = host::UiLanguageId();
    if (language == 0 || language == 1041)
        return;
    const auto path = host::LanguageModulePath(m_context.launcherFile, language);
    auto module = host::LoadLanguageModuleAt(host::ProgramModule(), path);
    if (!module) {
        (void)host::ShowMessageBox(
            {}, host::Format(L"ERROR:Resource dll load failed.(LanguageID = %d)", language),
            kxce::BoxCaption(m_context), host::MessageBoxButtons::Ok, host::MessageBoxIcon::Question);
        return;
    }
    m_languageModule = *module;
    (void)host::SetCurrentResourceModule(m_languageModule);
}

void CKorvexApp::Fail(unsigned messageId, const std::wstring& logLine, int number)
{
    std::wstring text = kxce::LauncherText(messageId);
    if (text.find(L"%d") != std::wstring::npos)
        text = host::Format(text, number);
    (void)host::ShowMessageBox({}, text, kxce::BoxCaption(m_context), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
    (void)kxce::WriteStartLog(m_context, logLine);
}

// Steps 5 to 10 of the start: false after the failed check's box and log line.
bool CKorvexApp::CheckAndHandOver()
{
    using namespace kxce;
    const std::wstring& settings = m_context.settingsFile;
    const auto menu = ReadIniValue(settings, res::kEnvironmentSection, res::kMenuKey);
    if (!menu) {
        Fail(res::kNotConfigured, L"ERROR:INIﾌｧｲﾙにﾒﾆｭｰ項目がない");
        return false;
    }
    const std::wstring menuFile = *menu + L"\\" + m_context.baseName + L"mni";
    if (!host::PathExists(menuFile)) {
        Fail(res::kNoMenuFile, host::Format(L"ERROR:ﾒﾆｭｰﾌｧｲﾙ %s がない", menuFile));
        return false;
    }
    const auto program = ReadProgramFolder(settings);
    if (!program) {
        Fail(res::kNotConfigured, L"ERROR:INIﾌｧｲﾙにｼｽﾃﾑ項目がない");
        return false;
    }
    const std::wstring addinList = *program + L"\\Addin\\" + m_context.baseName + L"ain";
    if (!host::PathExists(addinList)) {
        Fail(res::kNoAddinList, host::Format(L"ERROR:ainﾌｧｲﾙ %s がない", addinList));
        return false;
    }
    switch (WriteHandOverFile(settings)) {
    case HandOverWrite::Written:
        return true;
    case HandOverWrite::NoTemporaryFolder: {
        const int error = host::LastSystemError();
        Fail(res::kNoTemporaryFolder, host::Format(L"ERROR:TEMPﾌｫﾙﾀﾞ取得ｴﾗｰ(%d)", error), error);
        return false;
    }
    case HandOverWrite::NotWritten:
        break;
    }
    Fail(res::kHandOverNotWritten, L"ERROR:Editionﾌｧｲﾙ作成ｴﾗｰ");
    return false;
}

bool CKorvexApp::InitInstance(const std::vector<std::wstring>& arguments)
{
    using namespace kxce;
    RegisterLauncherStrings();
    SelectLanguageResources();
    const auto edition = arguments.empty() ? std::nullopt : ParseEdition(arguments.front());
    if (!edition) {
        // The one report of an edition that does not exist; nothing is read or written.
        const std::wstring named = arguments.empty() ? L"" : arguments.front();
        (void)host::ShowMessageBox({}, L"unknown edition \"" + named + L"\"", BoxCaption(m_context),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    m_context.edition = *edition;
    m_context.settingsFile = SettingsFileName(*edition);
    m_context.baseName = SettingsBaseName(*edition);
    if (arguments.size() > 1)
        m_context.drawing = DrawingArgument(arguments[1]);
    if (StartLogIsOn(*edition)) {
        m_context.logPath = StartLogPath(m_context.launcherFile);
        if (m_context.logPath.empty())
            return false;  // the launcher cannot say where it lies
        std::error_code ec;
        std::filesystem::remove(m_context.logPath, ec);
    }
    AppendStartHistory(m_context, L"edition " + edition->text, true);
    AppendStartHistory(m_context, L"step...2", false);
    if (!CheckAndHandOver())
        return false;
    AppendStartHistory(m_context, LauncherText(res::kEditionWritten), false);
    AppendStartHistory(m_context, host::Format(L"step...4 <%s>", edition->release), false);

    (void)WriteStartLog(m_context, HostVersionLogText(edition->release));
    m_hostStarted = StartHost(m_context, m_services.startHost);
    const bool release2009 = edition->release.rfind(L"2009", 0) == 0;
    if (!m_hostStarted && !release2009) {
        (void)WriteStartLog(m_context, L"ERROR:AutoCAD起動ｴﾗｰ");
        return false;
    }
    AppendStartHistory(m_context, L"step...7", false);
    const host::UiThreadHandle splash = host::UiThread::Start(m_services.makeSplash(m_context));
    AppendStartHistory(m_context, L"step...8", false);
    (void)splash.Wait();
    AppendStartHistory(m_context, L"step...9", false);
    return false;
}
