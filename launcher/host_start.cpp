// The host start: its installation data from the key store, the parameters and the start.
#include "launcher/host_start.h"

#include "launcher/launcher_strings.h"
#include "launcher/settings_values.h"
#include "launcher/start_records.h"

#include "host/base/format.h"
#include "host/base/key_store.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/dialogs.h"

#include <fstream>
#include <optional>

extern char** environ;

namespace kxce {
namespace {

constexpr wchar_t kScript[] = L"KXce.scr";
constexpr wchar_t kTemplate[] = L"KXce.dwt";
constexpr wchar_t kLoaderList[] = L"acad.rx";
constexpr wchar_t kMainPlugIn[] = L"Tarvo.arx";
constexpr wchar_t kHostProgram[] = L"hostcad";
constexpr const wchar_t* kSharedLibraries[] = {L"HostUtil.dll", L"KxComn.dll", L"DuctForm.dll",
                                               L"PartGeom.dll"};

// The platform's numbers for a failed value read: missing, and too long for the buffer.
constexpr long kValueMissing = 2;
constexpr long kValueTooLong = 234;

struct ValueRead {
    std::optional<std::wstring> value;
    long error = 0;
};

// A value read into a buffer of bufferChars characters (its terminator included).
ValueRead ReadValue(host::KeyHive hive, const std::wstring& key, const std::wstring& name,
                    std::size_t bufferChars)
{
    auto value = host::KeyStore::Get().ReadString(hive, key, name);
    if (!value)
        return {std::nullopt, kValueMissing};
    if (value->size() >= bufferChars)
        return {std::nullopt, kValueTooLong};
    return {std::move(value), 0};
}

void Box(const LaunchContext& context, const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, BoxCaption(context), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Question);
}

bool AllSharedLibrariesIn(const std::wstring& folder)
{
    for (const wchar_t* library : kSharedLibraries) {
        if (!host::PathExists(folder + L"\\" + library))
            return false;
    }
    return true;
}

bool OptionIsOn(const LaunchContext& context, const wchar_t* key)
{
    return ReadIniValue(context.settingsFile, res::kOptionSection, key).value_or(L"OFF") == L"ON";
}

// The program's whole environment goes to the host, as a start from the desktop hands it on.
std::vector<std::wstring> OurEnvironment()
{
    std::vector<std::wstring> entries;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
        entries.push_back(host::FromUtf8(*entry));
    return entries;
}

std::wstring Unquoted(const std::wstring& drawing)
{
    if (drawing.size() >= 2 && drawing.front() == L'"' && drawing.back() == L'"')
        return drawing.substr(1, drawing.size() - 2);
    return drawing;
}

struct HostParameters {
    std::wstring text;
    std::vector<std::wstring> arguments;
};

HostParameters FormParameters(const LaunchContext& context, const SupportFolderList& list,
                              const std::wstring& programFolder, const std::wstring& loaderList)
{
    const std::wstring folderText = list.text + L"\"" + programFolder + L"\"";
    std::vector<std::wstring> supportArguments;
    for (const std::wstring& folder : list.folders)
        supportArguments.insert(supportArguments.end(), {L"--support", folder});
    supportArguments.insert(supportArguments.end(), {L"--support", programFolder});

    HostParameters out;
    out.text = L"/nologo";
    out.arguments = {L"--root", host::PathToText(host::HostRoot())};
    if (OptionIsOn(context, L"NOHARDWARE"))
        out.text += L" /NOHARDWARE";  // hostcad draws no hardware picture: the text alone
    const bool startup = OptionIsOn(context, L"STARTUP");
    if (!startup) {
        out.arguments.insert(out.arguments.end(), {L"--script", kScript});
        if (IsNewerRelease(context.edition.release)) {
            out.text += std::wstring(L" /b ") + kScript + L" /s " + folderText;
            out.arguments.insert(out.arguments.end(), supportArguments.begin(), supportArguments.end());
        } else {
            out.text += std::wstring(L" /b ") + kScript;
        }
    } else {
        out.text += L" /s " + folderText;
        out.arguments.insert(out.arguments.end(), supportArguments.begin(), supportArguments.end());
        out.arguments.insert(out.arguments.end(),
                             {L"--loader-list", host::PathToText(host::NormalizePath(loaderList))});
    }
    if (!context.drawing.empty()) {
        out.text = host::Format(L"%s %s", context.drawing, out.text);
        out.arguments.insert(out.arguments.end(), {L"--open", Unquoted(context.drawing)});
    }
    if (!startup) {
        out.text += std::wstring(L" /t ") + kTemplate;
        // hostcad starts from one drawing: a drawing given is opened in place of the template.
        if (context.drawing.empty())
            out.arguments.insert(out.arguments.end(), {L"--new", kTemplate});
    }
    return out;
}

// The loader list naming the main plug-in, with no line end. False when it cannot be written.
bool WriteLoaderList(const std::wstring& path)
{
    std::ofstream out(host::NormalizePath(path), std::ios::binary | std::ios::trunc);
    out << host::ToUtf8(kMainPlugIn);
    return static_cast<bool>(out.flush());
}

}  // namespace

SupportFolderList BuildSupportFolderList(const std::wstring& supportPath,
                                         const std::wstring& release)
{
    SupportFolderList list;
    const bool newer = IsNewerRelease(release);
    for (std::wstring piece : host::Split(supportPath, L";")) {
        while (!piece.empty() && piece.back() == L' ')
            piece.pop_back();
        if (piece.empty() || (newer && AllSharedLibrariesIn(piece)))
            continue;
        list.text += L"\"" + piece + (piece.back() == L'"' ? L"" : L"\"") + L";";
        list.folders.push_back(piece);
    }
    return list;
}

bool StartHost(const LaunchContext& context, const HostStarter& starter)
{
    auto log = [&](const std::wstring& line) { (void)WriteStartLog(context, line); };
    auto history = [&](const std::wstring& text) { AppendStartHistory(context, text, false); };
    log(L"[AutoCAD起動処理開始]");
    const auto programFolder = ReadProgramFolder(context.settingsFile);
    if (!programFolder) {
        log(L" ERROR:INIﾌｧｲﾙにｼｽﾃﾑ項目なし");
        (void)host::ShowMessageBox({}, LauncherText(res::kNoSystemFolder), BoxCaption(context),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    const std::wstring& folder = *programFolder;
    const bool endsInSeparator = !folder.empty() && folder.back() == L'\\';
    const std::wstring loaderList = folder + (endsInSeparator ? L"" : L"\\") + kLoaderList;
    const std::wstring workingFolder = L"\"" + folder + (endsInSeparator ? L"" : L"\\") + L"\"";
    history(LauncherText(res::kHostStartEntry));

    const std::wstring key = *HostKeyOfRelease(context.edition.release);
    auto current = ReadValue(host::KeyHive::LocalMachine, key, L"CurVer", 1024);
    if (!current.value)
        current = ReadValue(host::KeyHive::CurrentUser, key, L"CurVer", 1024);
    if (!current.value) {
        Box(context, host::Format(LauncherText(res::kRegistryError), L"CurVer") + L"\n" +
                         LauncherText(res::kHostNeverStarted));
        log(host::Format(L" ERROR:AutoCADﾚｼﾞｽﾄﾘ取得ｴﾗｰ(HKCU:%s\\%s - %d)", key, L"CurVer",
                         static_cast<int>(current.error)));
        return false;
    }
    const std::wstring productKey = key + L"\\" + *current.value;
    history(L"step...A");
    const auto location = ReadValue(host::KeyHive::LocalMachine, productKey, L"HostLocation", 1024);
    if (!location.value) {
        Box(context, host::Format(LauncherText(res::kRegistryError), L"HostLocation"));
        log(host::Format(L" ERROR:AutoCADﾚｼﾞｽﾄﾘ取得ｴﾗｰ(HKLML:%s\\%s - %d)", productKey,
                         L"HostLocation", static_cast<int>(location.error)));
        return false;
    }
    history(L"step...B");
    const std::wstring program = host::Format(L"%s\\%s", *location.value, kHostProgram);
    log(host::Format(L" AutoCAD起動ﾊﾟｽ = %s", program));
    history(L"step...C");
    const std::wstring profilesKey = productKey + L"\\Profiles";
    const auto profile = ReadValue(host::KeyHive::CurrentUser, profilesKey, L"", 2048);
    if (!profile.value) {
        Box(context, host::Format(LauncherText(res::kRegistryError), LauncherText(res::kStandardProfile)));
        log(host::Format(L" ERROR:AutoCADﾚｼﾞｽﾄﾘ取得ｴﾗｰ(HKCU:%s - %d)", profilesKey,
                         static_cast<int>(profile.error)));
        return false;
    }
    history(L"step...D");
    const std::wstring generalKey = profilesKey + L"\\" + *profile.value + L"\\General";
    const auto support = ReadValue(host::KeyHive::CurrentUser, generalKey, L"SupportPath", 2048);
    if (!support.value) {
        Box(context, LauncherText(res::kStartHostOnce));
        log(host::Format(L" ERROR:AutoCADﾚｼﾞｽﾄﾘ取得ｴﾗｰ(HKCU:%s\\%s - %d)", generalKey,
                         L"SupportPath", static_cast<int>(support.error)));
        return false;
    }
    history(L"step...E");
    const SupportFolderList list = BuildSupportFolderList(*support.value, context.edition.release);
    history(L"step...F");
    const HostParameters parameters = FormParameters(context, list, folder, loaderList);

    if (OptionIsOn(context, L"STARTUP") && !WriteLoaderList(loaderList)) {
        (void)host::ShowMessageBox({}, host::Format(LauncherText(res::kCannotSave), loaderList),
                                   BoxCaption(context), host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        log(host::Format(L" ﾌｧｲﾙ作成ｴﾗｰ(ﾌｧｲﾙ名:%s)", loaderList));
        return false;
    }
    host::ProcessLaunch launch{host::NormalizePath(program), parameters.arguments, OurEnvironment()};
    const host::ProcessOutcome outcome = starter(launch);
    // The result stands where the shell's would: the host's process id, 0 when it did not start.
    const long result = outcome.end == host::ProcessEnd::Started ? outcome.processId : 0;
    log(host::Format(L" ShellExecute()の返り値 = %ld", result));
    history(host::Format(L"step...6 <%s><%lx><%s %s><%s>", context.edition.release, result, program,
                         parameters.text, workingFolder));
    log(L"[AutoCAD起動処理終了]");
    return true;
}

}  // namespace kxce
