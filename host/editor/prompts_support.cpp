#include "host/editor/detail/prompts_support.h"

#include "host/base/process_state.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_view.h"
#include "host/editor/sysvars.h"

#include <map>

namespace host::detail {

namespace {

// Values of names the system variables do not know (LASTPOINT); read back by the same names.
struct StandInVars {
    std::map<std::wstring, int> ints;
    std::map<std::wstring, Point3d> points;
};

StandInVars& Vars()
{
    static StandInVars vars;
    return vars;
}

}  // namespace

// The current document's database goes before the working one; callers still check the result for
// null.
Database* InputDatabase()
{
    if (Document* doc = DocumentManager::Get().Current())
        return &doc->GetDatabase();
    return WorkingDatabase();
}

int InputVarInt(const wchar_t* name, int fallback)
{
    // A variable whose value is not an integer is treated like an unknown one.
    if (auto v = GetVar(name))
        if (auto i = IntOf(v->value))
            return *i;
    auto it = Vars().ints.find(name);
    return it == Vars().ints.end() ? fallback : it->second;
}

double InputVarReal(const wchar_t* name, double fallback)
{
    if (auto v = GetVar(name))
        if (auto r = RealOf(v->value))
            return *r;
    return fallback;
}

Point3d InputVarPoint(const wchar_t* name, const Point3d& fallback)
{
    if (auto v = GetVar(name))
        if (auto p = PointOf(v->value))
            return *p;
    auto it = Vars().points.find(name);
    return it == Vars().points.end() ? fallback : it->second;
}

AngleConvention CurrentAngles()
{
    // The second field is true only when ANGDIR is 1.
    return {InputVarReal(L"ANGBASE", 0.0), InputVarInt(L"ANGDIR", 0) == 1};
}

void SetInputVarInt(const wchar_t* name, int value)
{
    if (SetVarInt(name, value) != Status::Normal)
        Vars().ints[name] = value;
}

void SetInputVarPoint(const wchar_t* name, const Point3d& value)
{
    if (SetVarPoint(name, value) != Status::Normal)
        Vars().points[name] = value;
}

void EchoAnswer(const std::wstring& prompt, const std::wstring& answer)
{
    Print(prompt + answer);
}

double DefaultAperture()
{
    // PICKBOX counts pixels: in drawing units as many as the view's pixels cover.
    const double pixels = InputVarInt(L"PICKBOX", 3);
    // With PICKBOX 3 and a pixel size of 0.5 the aperture is 1.5 drawing units; when the view's
    // pixels do not follow the zoom it is 3.
    return ViewPixelsFollowZoom() ? pixels * CurrentViewport().pixelSize : pixels;
}

}  // namespace host::detail

void host::state::ResetStandInVars()
{
    detail::Vars() = detail::StandInVars{};
}
