// The probe's frame, settings and annotation queries and its switches, each called through the
// export bound by name.
#include "probe_commands.h"
#include "probe_support.h"

#include <string>
#include <utility>

namespace probe {

namespace {

// The types of the exports these calls bind.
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

// Sets a switch, reads it back and gives the old value back; "<read after set> <read after
// restore>".
template <class Get, class Set, class Value>
std::wstring Toggle(Get get, Set set, Value value)
{
    // The old value has to be read before the first set, because it is what the second set puts
    // back. With a switch at 1 and value 0 the result is "0 1"; a setter that stored nothing would
    // give "1 1".
    const auto was = get();
    set(value);
    const auto seen = get();
    set(was);
    // The last get() asks the export again instead of reporting was, so a restore that did not
    // take shows. The casts give bool and int getters the same numeric form.
    return Text(static_cast<int>(seen)) + L" " + Text(static_cast<int>(get()));
}

}  // namespace

// Calls getters only and changes no setting. Each export is bound on its own, so one that is
// missing costs its own line and the later queries still run.
void Queries()
{
    Report report;
    const auto ini = Bind<GetIniFileFn>("KXAddinGetIniFile");
    report.Line(L"KXAddinGetIniFile",
                ini == nullptr ? kNotDone : (*ini() != L'\0' ? L"named" : L"empty"));
    if (const auto config = Bind<GetConfigDataFn>("KXAddinGetConfigData")) {
        // The preset text shows whether the export wrote to its output for a missing key: it
        // appears in the line unchanged if the export left it alone.
        std::wstring value = L"untouched";
        const int missing = config(L"環境設定", L"NO_SUCH_KEY", value);
        report.Line(L"KXAddinGetConfigData-missing", Text(missing) + L" " + value);
    } else {
        report.Line(L"KXAddinGetConfigData-missing", kNotDone);
    }
    const auto scale = Bind<GetScaleFn>("KXAddinGetScale");
    report.Line(L"KXAddinGetScale", scale == nullptr ? kNotDone : Number(scale()));
    if (const auto floor = Bind<GetFloorFn>("KXAddinGetFloor")) {
        // The dashes keep both fields visible in the line when the export leaves an output
        // unwritten.
        std::wstring name = L"-", level = L"-";
        const int result = floor(&name, &level);
        report.Line(L"KXAddinGetFloor", Text(result) + L" " + name + L" " + level);
    } else {
        report.Line(L"KXAddinGetFloor", kNotDone);
    }
    if (const auto project = Bind<GetProjectFn>("KXAddinGetProject")) {
        std::wstring name = L"-";
        const int result = project(&name);
        // An empty name is shown as the same dash as an unwritten one, so the line keeps its
        // second field.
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
    // Code 5 is the one Switches uses as unknown. An unbound export still gives one line per code.
    for (const int code : {0, 1, 10, 11, 12, 5})
        report.Line(L"KXAddinAnnoState-" + Text(code),
                    anno == nullptr ? kNotDone : Text(anno(code)));
}

// A setter is called only when its getter is bound too, since the value found must be read first
// to be put back. Apart from the set with unknown code 5, each set of a new value is followed by
// one that restores the old.
void Switches()
{
    Report report;
    const auto anno = Bind<AnnoStateFn>("KXAddinAnnoState");
    const auto setAnno = Bind<SetAnnoStateFn>("KXAddinSetAnnoState");
    if (anno != nullptr && setAnno != nullptr) {
        // An unknown code stores nothing: every known switch reads as before.
        std::wstring before, after;
        // The states are joined in a fixed order and compared as one text. States 0, 1, 0, 0, 1
        // give "01001"; had code 10 changed to 1, the second pass would give "01101" and the
        // report "changed".
        for (const int code : {0, 1, 10, 11, 12})
            before += Text(anno(code));
        setAnno(5, 1);
        for (const int code : {0, 1, 10, 11, 12})
            after += Text(anno(code));
        report.Line(L"KXAddinSetAnnoState-5", before == after ? L"unchanged" : L"changed");
        // The lambdas fix code 0, which fits the two-argument setter to the one-argument form
        // Toggle calls.
        report.Line(L"KXAddinSetAnnoState-0",
                    Toggle([&] { return anno(0); }, [&](int v) { setAnno(0, v); }, 0));
    } else {
        report.Line(L"KXAddinSetAnnoState-5", kNotDone);
    }
    const auto text = Bind<AnnoTextFn>("KXAddinAnnoText");
    const auto setText = Bind<SetAnnoTextFn>("KXAddinSetAnnoText");
    if (text != nullptr && setText != nullptr) {
        // The old text is kept in a string of its own, so it outlasts the set of "PROBE" and can
        // be handed back. The line reports what was read between the two sets.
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
    // The switch is set to false, so one that was on reads "0 1".
    report.Line(L"KXAddinSetHideState-0",
                hide != nullptr && setHide != nullptr ? Toggle(hide, setHide, false) : kNotDone);
    // Each pass binds its own getter and setter, so a missing export marks only its own pair as
    // not done.
    for (const auto& [get, set] :
         {std::pair{"KXAddinGetVelmoSearchFL", "KXAddinSetVelmoSearchFL"},
          std::pair{"KXAddinGetVelmoSectionFL", "KXAddinSetVelmoSectionFL"}}) {
        const auto getFlag = Bind<GetFlagFn>(get);
        const auto setFlag = Bind<SetFlagFn>(set);
        // The view supplies the iterators that widen the name character by character, which is
        // enough for these plain ASCII names.
        const std::string_view name(set);
        report.Line(
            std::wstring(name.begin(), name.end()) + L"-1",
            getFlag != nullptr && setFlag != nullptr ? Toggle(getFlag, setFlag, 1) : kNotDone);
    }
}

}  // namespace probe
