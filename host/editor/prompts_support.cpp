#include "host/editor/detail/prompts_support.h"

#include <map>

#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace host::detail {

namespace {

// Values set before the editor's system variables exist; read back by the same names.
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

Database* InputDatabase()
{
    if (Document* doc = DocumentManager::Get().Current())
        return &doc->GetDatabase();
    return WorkingDatabase();
}

int InputVarInt(const wchar_t* name, int fallback)
{
    if (auto it = Vars().ints.find(name); it != Vars().ints.end())
        return it->second;
    if (Database* db = InputDatabase()) {
        if (auto v = db->HeaderVar(std::wstring(L"$") + name))
            if (auto i = IntOf(v->value))
                return *i;
    }
    return fallback;
}

double InputVarReal(const wchar_t* name, double fallback)
{
    if (Database* db = InputDatabase()) {
        if (auto v = db->HeaderVar(std::wstring(L"$") + name))
            if (auto r = RealOf(v->value))
                return *r;
    }
    return fallback;
}

Point3d InputVarPoint(const wchar_t* name, const Point3d& fallback)
{
    auto it = Vars().points.find(name);
    return it == Vars().points.end() ? fallback : it->second;
}

void SetInputVarInt(const wchar_t* name, int value)
{
    Vars().ints[name] = value;
}

void SetInputVarPoint(const wchar_t* name, const Point3d& value)
{
    Vars().points[name] = value;
}

void EchoAnswer(const std::wstring& prompt, const std::wstring& answer)
{
    Print(prompt + answer);
}

double DefaultAperture()
{
    return InputVarInt(L"PICKBOX", 3);
}

}  // namespace host::detail
