// What every family of the probe's calls shares: binding an export of Tarvo.arx by name at the
// call, the report lines, and the texts of results. Like any add-in the probe includes no header
// of the plug-in: the function types it binds are written beside each call, as the interface
// declares them.
#pragma once

#include "host/base/modules.h"
#include "host/db/ids.h"

#include <fstream>
#include <string>
#include <string_view>

namespace probe {

inline constexpr wchar_t kMainModule[] = L"Tarvo.arx";
// The result of a call whose export cannot be bound.
inline constexpr wchar_t kNotDone[] = L"not-done";

// The export, looked up now; null when Tarvo.arx is not loaded or lacks it.
template <class Fn>
Fn Bind(std::string_view name)
{
    return host::FindLoadedExportAs<Fn>(kMainModule, name);
}

// The report of one command: lines "PROBE <name> <result>" on the command line and, with
// KX_OUT_DIR set, appended to <KX_OUT_DIR>/addin_probe.txt.
class Report {
public:
    Report();
    void Line(std::wstring_view name, const std::wstring& result);

private:
    std::ofstream m_file;
};

std::wstring Text(int value);

// The line "KXAddinGetAttLinkData-<what> <handle> <fields joined by |>" of a part the probe made:
// "none" without the part, "<handle> -1" when it has no link record, "not-done" unbound.
void ReportLink(Report& report, std::wstring_view what, host::ObjectId part);
// A number without trailing zeros: 100, 0.5.
std::wstring Number(double value);

}  // namespace probe
