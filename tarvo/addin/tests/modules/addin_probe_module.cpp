// AddinProbe.arx: an add-in for the tests of the add-in interface. Loaded after Tarvo.arx, it
// reaches the plug-in as every add-in does: the module "Tarvo.arx" by file name and each export
// by name at every call, so a missing module or export makes the call "not done". It refuses to
// load when KXAddinGetIniFile cannot be found. The probe_* functions are called by the test
// program; PROBE_QUERIES and PROBE_SWITCHES let a script drive the same calls, each result a line
// "PROBE <name> <result>" on the command line and in <KX_OUT_DIR>/addin_probe.txt when that
// folder is given. Like any add-in it includes no header of the plug-in: the function types it
// binds are written here, as the interface declares them.
#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/editor/command_group_app.h"
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr wchar_t kMainModule[] = L"Tarvo.arx";
constexpr wchar_t kGroup[] = L"ADDIN_PROBE";

// The types of the exports the probe calls.
using GetIniFileFn = const wchar_t* (*)() noexcept;
using GetConfigDataFn = int (*)(const wchar_t*, const wchar_t*, std::wstring&) noexcept;
using GetScaleFn = double (*)() noexcept;
using GetFloorFn = int (*)(std::wstring*, std::wstring*) noexcept;
using GetProjectFn = int (*)(std::wstring*) noexcept;
using GetBmlevelFn = int (*)(std::wstring&) noexcept;
using GetFLHeightFn = double (*)(double) noexcept;
using AnnoStateFn = int (*)(int) noexcept;
using SetAnnoStateFn = void (*)(int, int) noexcept;
using AnnoTextFn = void (*)(int, std::wstring&) noexcept;
using SetAnnoTextFn = void (*)(int, const wchar_t*) noexcept;
using HideStateFn = bool (*)() noexcept;
using SetHideStateFn = void (*)(bool) noexcept;
using GetFlagFn = int (*)() noexcept;
using SetFlagFn = void (*)(int) noexcept;

// The export, looked up now; null when Tarvo.arx is not loaded or lacks it.
template <class Fn>
Fn Bind(std::string_view name)
{
    return host::FindLoadedExportAs<Fn>(kMainModule, name);
}

// The report of one command: lines on the command line and, with KX_OUT_DIR set, in its file.
class Report {
public:
    Report()
    {
        if (const char* out = std::getenv("KX_OUT_DIR"); out != nullptr && *out != '\0')
            m_file.open(std::filesystem::path(out) / "addin_probe.txt", std::ios::app);
    }
    void Line(std::wstring_view name, const std::wstring& result)
    {
        const std::wstring line = L"PROBE " + std::wstring(name) + L" " + result;
        host::Print(line);
        if (m_file)
            m_file << host::ToUtf8(line) << '\n';
    }

private:
    std::ofstream m_file;
};

constexpr wchar_t kNotDone[] = L"not-done";

std::wstring Text(int value)
{
    return std::to_wstring(value);
}

std::wstring Number(double value)
{
    std::wstring text = std::to_wstring(value);
    text.erase(text.find_last_not_of(L'0') + 1);
    if (!text.empty() && text.back() == L'.')
        text.pop_back();
    return text;
}

void ProbeQueries()
{
    Report report;
    const auto ini = Bind<GetIniFileFn>("KXAddinGetIniFile");
    report.Line(L"KXAddinGetIniFile",
                ini == nullptr ? kNotDone : (*ini() != L'\0' ? L"named" : L"empty"));
    if (const auto config = Bind<GetConfigDataFn>("KXAddinGetConfigData")) {
        std::wstring value = L"untouched";
        const int missing = config(L"環境設定", L"NO_SUCH_KEY", value);
        report.Line(L"KXAddinGetConfigData-missing", Text(missing) + L" " + value);
    } else {
        report.Line(L"KXAddinGetConfigData-missing", kNotDone);
    }
    const auto scale = Bind<GetScaleFn>("KXAddinGetScale");
    report.Line(L"KXAddinGetScale", scale == nullptr ? kNotDone : Number(scale()));
    if (const auto floor = Bind<GetFloorFn>("KXAddinGetFloor")) {
        std::wstring name = L"-", level = L"-";
        const int result = floor(&name, &level);
        report.Line(L"KXAddinGetFloor", Text(result) + L" " + name + L" " + level);
    } else {
        report.Line(L"KXAddinGetFloor", kNotDone);
    }
    if (const auto project = Bind<GetProjectFn>("KXAddinGetProject")) {
        std::wstring name = L"-";
        const int result = project(&name);
        report.Line(L"KXAddinGetProject", Text(result) + L" " + (name.empty() ? L"-" : name));
    } else {
        report.Line(L"KXAddinGetProject", kNotDone);
    }
    if (const auto level = Bind<GetBmlevelFn>("KXAddinGetBmlevel")) {
        std::wstring text = L"-";
        const int result = level(text);
        report.Line(L"KXAddinGetBmlevel", Text(result) + L" " + text);
    } else {
        report.Line(L"KXAddinGetBmlevel", kNotDone);
    }
    const auto floorHeight = Bind<GetFLHeightFn>("KXAddinGetFLHeightFromELHeight");
    report.Line(L"KXAddinGetFLHeightFromELHeight",
                floorHeight == nullptr ? kNotDone : Number(floorHeight(3500.0)));
    const auto anno = Bind<AnnoStateFn>("KXAddinAnnoState");
    for (const int code : {0, 1, 10, 11, 12, 5})
        report.Line(L"KXAddinAnnoState-" + Text(code), anno == nullptr ? kNotDone : Text(anno(code)));
}

// Sets a switch, reads it back and gives the old value back; "<read after set> <read after
// restore>".
template <class Get, class Set, class Value>
std::wstring Toggle(Get get, Set set, Value value)
{
    const auto was = get();
    set(value);
    const auto seen = get();
    set(was);
    return Text(static_cast<int>(seen)) + L" " + Text(static_cast<int>(get()));
}

void ProbeSwitches()
{
    Report report;
    const auto anno = Bind<AnnoStateFn>("KXAddinAnnoState");
    const auto setAnno = Bind<SetAnnoStateFn>("KXAddinSetAnnoState");
    if (anno != nullptr && setAnno != nullptr) {
        // An unknown code stores nothing: every known switch reads as before.
        std::wstring before, after;
        for (const int code : {0, 1, 10, 11, 12})
            before += Text(anno(code));
        setAnno(5, 1);
        for (const int code : {0, 1, 10, 11, 12})
            after += Text(anno(code));
        report.Line(L"KXAddinSetAnnoState-5", before == after ? L"unchanged" : L"changed");
        report.Line(L"KXAddinSetAnnoState-0",
                    Toggle([&] { return anno(0); }, [&](int v) { setAnno(0, v); }, 0));
    } else {
        report.Line(L"KXAddinSetAnnoState-5", kNotDone);
    }
    const auto text = Bind<AnnoTextFn>("KXAddinAnnoText");
    const auto setText = Bind<SetAnnoTextFn>("KXAddinSetAnnoText");
    if (text != nullptr && setText != nullptr) {
        std::wstring was, seen;
        text(0, was);
        setText(0, L"PROBE");
        text(0, seen);
        setText(0, was.c_str());
        report.Line(L"KXAddinSetAnnoText", seen);
    } else {
        report.Line(L"KXAddinSetAnnoText", kNotDone);
    }
    const auto hide = Bind<HideStateFn>("KXAddinHideState");
    const auto setHide = Bind<SetHideStateFn>("KXAddinSetHideState");
    report.Line(L"KXAddinSetHideState-0",
                hide != nullptr && setHide != nullptr ? Toggle(hide, setHide, false) : kNotDone);
    for (const auto& [get, set] :
         {std::pair{"KXAddinGetVelmoSearchFL", "KXAddinSetVelmoSearchFL"},
          std::pair{"KXAddinGetVelmoSectionFL", "KXAddinSetVelmoSectionFL"}}) {
        const auto getFlag = Bind<GetFlagFn>(get);
        const auto setFlag = Bind<SetFlagFn>(set);
        const std::string_view name(set);
        report.Line(std::wstring(name.begin(), name.end()) + L"-1",
                    getFlag != nullptr && setFlag != nullptr ? Toggle(getFlag, setFlag, 1)
                                                             : kNotDone);
    }
}

class ProbeApp : public host::CommandGroupApp {
public:
    ProbeApp()
        : host::CommandGroupApp(kGroup, {{L"PROBE_QUERIES", ProbeQueries},
                                         {L"PROBE_SWITCHES", ProbeSwitches}})
    {
    }
    host::EntryResult OnInit(void* appId) override
    {
        // An add-in without the interface's first export cannot work with this plug-in.
        if (Bind<GetIniFileFn>("KXAddinGetIniFile") == nullptr) {
            host::Print(L"AddinProbe.arx: Tarvo.arx with KXAddinGetIniFile is not loaded");
            return host::EntryResult::Error;
        }
        return host::CommandGroupApp::OnInit(appId);
    }
};

ProbeApp& App()
{
    static ProbeApp app;
    return app;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

[[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}

// 1 when Tarvo.arx is loaded and exports the name, else 0.
[[gnu::visibility("default")]] int probe_binds(const char* name)
{
    return name != nullptr && host::FindLoadedExport(kMainModule, name) != nullptr ? 1 : 0;
}

// 1 with the drawing scale through KXAddinGetScale; 0, scale untouched, when not done.
[[gnu::visibility("default")]] int probe_scale(double* scale)
{
    const auto get = Bind<GetScaleFn>("KXAddinGetScale");
    if (get == nullptr || scale == nullptr)
        return 0;
    *scale = get();
    return 1;
}

// 1 with the main settings file's path through KXAddinGetIniFile; 0 when not done.
[[gnu::visibility("default")]] int probe_ini_file(std::wstring* path)
{
    const auto get = Bind<GetIniFileFn>("KXAddinGetIniFile");
    if (get == nullptr || path == nullptr)
        return 0;
    *path = get();
    return 1;
}
}
