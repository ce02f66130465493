// The start-up log and the start history.
#include "launcher/start_records.h"

#include "launcher/launcher_strings.h"
#include "launcher/settings_values.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/key_store.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"

#include <ctime>
#include <fstream>
#include <system_error>

namespace kxce {
namespace {

constexpr wchar_t kLauncherKeyRoot[] = L"Software\\Nordane\\QZ";

// Text in the ANSI code page, as the records are read by support staff with its tools; a
// character the code page lacks keeps its UTF-8 bytes rather than losing the entry.
std::string AnsiBytes(const std::wstring& text)
{
    if (auto bytes = host::Encode(text, host::TextEncoding::Cp932))
        return *bytes;
    return host::ToUtf8(text);
}

std::wstring TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return host::Format(L"%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

// Moves a log past its limit aside, replacing an older one.
void MoveAsideWhenFull(const std::filesystem::path& log)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(log, ec);
    if (ec || size <= kStartLogLimitBytes)
        return;
    std::filesystem::path aside = log;
    aside += "_";
    std::filesystem::remove(aside, ec);
    std::filesystem::rename(log, aside, ec);
}

}  // namespace

bool StartLogIsOn(const Edition& edition)
{
    const auto text = host::KeyStore::Get().ReadString(
        host::KeyHive::LocalMachine, kLauncherKeyRoot + edition.text, L"StartLog");
    return text && host::WtoI(text->substr(0, 1023)) % 2 != 0;
}

std::filesystem::path StartLogPath(const std::filesystem::path& launcherFile)
{
    if (!launcherFile.has_parent_path())
        return {};
    return launcherFile.parent_path() / "Startup.log";
}

bool WriteStartLog(const LaunchContext& context, const std::wstring& message)
{
    if (context.logPath.empty())
        return false;
    MoveAsideWhenFull(context.logPath);
    // The line is formed whole before it is written, so a message of any length stays whole.
    const std::string line = AnsiBytes(TimeStamp() + L"<EXE> " + message + L"\r\n");
    std::ofstream out(context.logPath, std::ios::binary | std::ios::app);
    if (out)
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
    return true;
}

void AppendStartHistory(const LaunchContext& context, const std::wstring& text, bool restart)
{
    const auto system = ReadIniValue(context.settingsFile, res::kEnvironmentSection, res::kSystemKey);
    const auto name = ReadIniValue(context.settingsFile, res::kEnvironmentSection, res::kHistoryKey);
    if (!system || !name)
        return;
    const std::filesystem::path path = host::NormalizePath(*system + L"\\" + *name);
    std::ofstream out(path, std::ios::binary | (restart ? std::ios::trunc : std::ios::app));
    const std::string line = AnsiBytes(text + L"\r\n");
    if (out)
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace kxce
