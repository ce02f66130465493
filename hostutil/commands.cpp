// Command lines queued for the current drawing, keys typed into the command line and drawings
// opened through OPEN.
#include "hostutil/commands.h"
#include "hostutil/commands_core.h"

#include "host/base/result.h"
#include "host/editor/command_line_window.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Module-wide: while 0, nothing is queued.
unsigned char g_commandsEnabled = 1;

constexpr wchar_t kEscape = 27;

// The blank ends the command name or the last answer on the command line.
std::wstring WithClosingBlank(std::wstring_view text)
{
    return std::wstring(text) + L' ';
}

bool IsLineBreak(wchar_t c)
{
    return c == L'\n' || c == L'\r';
}

// One command line: no line break but a single closing "\n" or "\r\n".
bool IsOneCommandLine(std::wstring_view text)
{
    if (!text.empty() && text.back() == L'\n')
        text.remove_suffix(1);
    if (!text.empty() && text.back() == L'\r')
        text.remove_suffix(1);
    return std::none_of(text.begin(), text.end(), IsLineBreak);
}

// The separators of the host's command-line splitting (blank, tab, Esc) and the quote itself.
bool NeedsQuotes(std::wstring_view text)
{
    return text.empty() || text.find_first_of(L" \t\x1b\"") != std::wstring_view::npos;
}

std::wstring Quoted(std::wstring_view text)
{
    std::wstring out = L"\"";
    for (wchar_t c : text) {
        if (c == L'"')
            out += L'"';
        out += c;
    }
    out += L'"';
    return out;
}

}  // namespace

namespace hostutil {

void EnableCommands(bool on)
{
    g_commandsEnabled = on ? 1 : 0;
}

bool SendCommandLine(std::wstring_view text, bool cancelFirst, bool activate, bool wrapUp)
{
    if (g_commandsEnabled == 0 || !IsOneCommandLine(text))
        return false;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return false;
    if (cancelFirst && !doc->IsQuiescent())
        (void)host::Send(host::CommandLineWindow(host::CommandLineKind::Text), host::msg::kChar,
                         static_cast<host::WParam>(kEscape), 0);
    host::SendOptions options;
    options.activate = activate;
    options.wrapUpInactive = wrapUp;
    options.echo = false;
    // The host refuses when another drawing is current and neither flag is set.
    return host::Succeeded(doc->SendString(WithClosingBlank(text), options));
}

std::optional<std::wstring> QuoteCommandWord(std::wstring_view text)
{
    if (std::any_of(text.begin(), text.end(), IsLineBreak))
        return std::nullopt;
    return NeedsQuotes(text) ? Quoted(text) : std::wstring(text);
}

void TypeIntoCommandLine(std::wstring_view text)
{
    const host::WindowHandle line = host::CommandLineWindow(host::CommandLineKind::Docked);
    for (wchar_t c : WithClosingBlank(text))
        (void)host::Send(line, host::msg::kChar, static_cast<host::WParam>(c), 0);
}

// OPEN asks for the file at its prompt (FILEDIA 0) and gives way to the new drawing (SDI 1).
void OpenThroughCommand(std::wstring_view path)
{
    const int sdi = host::GetVarInt(L"SDI");
    if (sdi == 0)
        (void)host::SetVarInt(L"SDI", 1);
    const int fileDialog = host::GetVarInt(L"FILEDIA");
    if (fileDialog == 1)
        (void)host::SetVarInt(L"FILEDIA", 0);
    (void)host::RunCommandTokens(std::vector<std::wstring>{L"", L"open", std::wstring(path)});
    if (sdi == 0)
        (void)host::SetVarInt(L"SDI", 0);
    (void)host::SetVarInt(L"FILEDIA", fileDialog);
}

}  // namespace hostutil

extern "C" HOSTUTIL_API void ApiComn_enableCommand(int on)
{
    hostutil::EnableCommands(on != 0);
}

extern "C" HOSTUTIL_API bool ApiComn_sendCommand(const wchar_t* text, bool cancelFirst,
                                                 bool activate, bool wrapUp)
{
    if (text == nullptr)
        return false;
    return host::Guarded(
        false, [&] { return hostutil::SendCommandLine(text, cancelFirst, activate, wrapUp); });
}

extern "C" HOSTUTIL_API bool ApiComn_QuoteToken(const wchar_t* text, std::wstring& out)
{
    if (text == nullptr)
        return false;
    return host::Guarded(false, [&] {
        auto quoted = hostutil::QuoteCommandWord(text);
        if (!quoted)
            return false;
        out = std::move(*quoted);
        return true;
    });
}

extern "C" HOSTUTIL_API void ApiComn_sendKeyin(const wchar_t* text)
{
    if (text == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        hostutil::TypeIntoCommandLine(text);
        return 0;
    });
}

extern "C" HOSTUTIL_API int ApiComn_Open(const wchar_t* path)
{
    if (path == nullptr || *path == L'\0')
        return 0;
    (void)host::Guarded(0, [&] {
        hostutil::OpenThroughCommand(path);
        return 0;
    });
    return 0;
}
