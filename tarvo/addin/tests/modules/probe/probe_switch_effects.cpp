// The probe's switches whose effect a script then looks for in the plug-in's own commands: the
// drawing-load switch, the pick the next route edit takes, the piping spec and the automatic
// hidden-line switch. Each command asks for its value as a user types it, sets the switch
// through the export bound by name and reports what it set.
#include "probe_commands.h"
#include "probe_support.h"

#include "host/db/ids.h"
#include "host/editor/prompts.h"
#include "host/geom/point_vector.h"

#include <string>

namespace probe {

namespace {

// The types of the exports these calls bind.
using DwgLoadFn = void (*)(int) noexcept;
using AutoCommParamFn = void (*)(int, host::ObjectId, host::Point3d) noexcept;
using SetSpecFn = void (*)(const wchar_t*) noexcept;
using HideStateFn = bool (*)() noexcept;
using SetHideStateFn = void (*)(bool) noexcept;

// The whole line typed at the prompt; false, text untouched, on cancel.
bool AskText(const wchar_t* prompt, std::wstring& text)
{
    const auto answer = host::PromptString({.prompt = prompt, .allowSpaces = true});
    if (answer.status != host::Status::Normal)
        return false;
    text = answer.value;
    return true;
}

bool AskInt(const wchar_t* prompt, int& value)
{
    const auto answer = host::PromptInt({.prompt = prompt});
    if (answer.status != host::Status::Normal)
        return false;
    value = answer.value;
    return true;
}

}  // namespace

void DwgLoad()
{
    Report report;
    int value = 0;
    const auto set = Bind<DwgLoadFn>("KXAddinDwgLoad");
    if (set == nullptr || !AskInt(L"\nDrawing set-up on (1) or off (0): ", value)) {
        report.Line(L"KXAddinDwgLoad", kNotDone);
        return;
    }
    set(value);
    report.Line(L"KXAddinDwgLoad", Text(value));
}

void AutoCommParam()
{
    Report report;
    const auto set = Bind<AutoCommParamFn>("KXAddinAutoCommParam");
    if (set == nullptr) {
        report.Line(L"KXAddinAutoCommParam", kNotDone);
        return;
    }
    const auto part = host::PickEntity({.prompt = L"\nRoute part for the next route edit: "});
    if (part.status != host::Status::Normal || part.value.entity.IsNull()) {
        report.Line(L"KXAddinAutoCommParam", kNotDone);
        return;
    }
    const auto point = host::PromptPoint({.prompt = L"\nIts point: "});
    if (point.status != host::Status::Normal) {
        report.Line(L"KXAddinAutoCommParam", kNotDone);
        return;
    }
    set(1, part.value.entity, point.value);
    report.Line(L"KXAddinAutoCommParam", L"1 " + part.value.entity.GetHandle().ToText() + L" " +
                                             Number(point.value.x) + L"," + Number(point.value.y));
}

void SetSpec()
{
    Report report;
    std::wstring spec;
    const auto set = Bind<SetSpecFn>("KXAddinSetSpec");
    if (set == nullptr || !AskText(L"\nPiping spec: ", spec)) {
        report.Line(L"KXAddinSetSpec", kNotDone);
        return;
    }
    set(spec.c_str());
    report.Line(L"KXAddinSetSpec", spec);
}

void SetHideState()
{
    Report report;
    int value = 0;
    const auto get = Bind<HideStateFn>("KXAddinHideState");
    const auto set = Bind<SetHideStateFn>("KXAddinSetHideState");
    if (get == nullptr || set == nullptr ||
        !AskInt(L"\nAutomatic hidden lines on (1) or off (0): ", value)) {
        report.Line(L"KXAddinSetHideState", kNotDone);
        return;
    }
    set(value != 0);
    report.Line(L"KXAddinSetHideState", Text(get() ? 1 : 0));
}

}  // namespace probe
