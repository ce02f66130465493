/*
 * Turns results into single PROBE lines, shown on the command line and also written to the report
 * file as UTF-8. ReportLink puts its outcome through Report::Line on every path, so a caller gets
 * one line for each part even when an export is unbound or the part was not made.
 */
#include "probe_support.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/editor/command_line.h"

#include <cstdlib>
#include <filesystem>

namespace probe {

Report::Report()
{
    // Append mode keeps the lines of earlier commands, as each command makes a Report of its own.
    if (const char* out = std::getenv("KX_OUT_DIR"); out != nullptr && *out != '\0')
        m_file.open(std::filesystem::path(out) / "addin_probe.txt", std::ios::app);
}

void Report::Line(std::wstring_view name, const std::wstring& result)
{
    const std::wstring line = L"PROBE " + std::wstring(name) + L" " + result;
    host::Print(line);
    if (m_file)
        m_file << host::ToUtf8(line) << '\n';
}

void ReportLink(Report& report, std::wstring_view what, host::ObjectId part)
{
    using LinkDataFn = int (*)(host::ObjectId, host::StringList&) noexcept;
    using HandleFn = const wchar_t* (*)(host::ObjectId) noexcept;
    const std::wstring name = L"KXAddinGetAttLinkData-" + std::wstring(what);
    const auto link = Bind<LinkDataFn>("KXAddinGetAttLinkData");
    const auto handle = Bind<HandleFn>("KXAddinGetOHandleName");
    if (link == nullptr || handle == nullptr) {
        report.Line(name, kNotDone);
        return;
    }
    if (part.IsNull()) {
        report.Line(name, L"none");
        return;
    }
    const std::wstring handleText = handle(part);
    host::StringList fields;
    if (link(part, fields) != 0) {
        report.Line(name, handleText + L" -1");
        return;
    }
    report.Line(name, handleText + L" " + host::Join(fields, L"|"));
}

std::wstring Text(int value)
{
    return std::to_wstring(value);
}

std::wstring Number(double value)
{
    // Six decimals come first: 0.5 is "0.500000", cut to "0.5"; 100 is "100.000000", cut to "100."
    // and then "100". The point stops the erasing before the zeros of 100.
    std::wstring text = std::to_wstring(value);
    text.erase(text.find_last_not_of(L'0') + 1);
    if (!text.empty() && text.back() == L'.')
        text.pop_back();
    return text;
}

}  // namespace probe
