// The host's own system variables. Header variables of the drawing are not listed here; they
// are found through the database (host/db/header_vars.h).
#include "host/editor/detail/sysvar_table.h"

#include "host/base/text.h"

#include <cstdint>

namespace host::detail {

namespace {
using T = SysVarType;
using S = SysVarScope;
Value Short(int v)
{
    return static_cast<std::int16_t>(v);
}
}  // namespace

const std::vector<SysVarEntry>& SysVarTable()
{
    static const std::vector<SysVarEntry> table = {
        // Kept for the session (the platform keeps them in the user's profile).
        // The support folders, separated by semicolons (settable here, so a session can point
        // at its own; linetype files are looked up beside the first).
        {L"ACADPREFIX", T::String, S::Session, false, std::wstring(L"C:\\hostcad\\Support")},
        {L"ACADVER", T::String, S::Session, true, std::wstring(L"24.0")},
        // Object snap tracking and tooltips; bits 0x01 marker, 0x02 magnet, 0x04 tooltip ...
        {L"AUTOSNAP", T::Int16, S::Session, false, Short(63)},
        // Plotting in the background: 0 never, 1 plot, 2 publish, 3 both.
        {L"BACKGROUNDPLOT", T::Int16, S::Session, false, Short(2)},
        {L"CMDECHO", T::Int16, S::Session, false, Short(1)},
        // DONUT's inner and outer diameters, offered as the defaults of its next use.
        {L"DONUTID", T::Real, S::Session, false, 0.5},
        {L"DONUTOD", T::Real, S::Session, false, 1.0},
        // Dynamic input; a negative value is the same setting switched off for now.
        {L"DYNMODE", T::Int16, S::Session, false, Short(3)},
        {L"ERRNO", T::Int16, S::Session, false, Short(0)},
        {L"FILEDIA", T::Int16, S::Session, false, Short(1)},
        {L"INPUTHISTORYMODE", T::Int16, S::Session, false, Short(15)},
        {L"LOCKUI", T::Int16, S::Session, false, Short(0)},
        {L"OSMODE", T::Int16, S::Session, false, Short(4133)},
        {L"PICKADD", T::Int16, S::Session, false, Short(2)},
        {L"PICKBOX", T::Int16, S::Session, false, Short(3)},
        {L"PICKFIRST", T::Int16, S::Session, false, Short(1)},
        // Rollover tooltips of objects under the cursor: 1 shown, 0 not.
        {L"ROLLOVERTIPS", T::Int16, S::Session, false, Short(1)},
        {L"SDI", T::Int16, S::Session, false, Short(0)},
        {L"SHORTCUTMENU", T::Int16, S::Session, false, Short(11)},
        // Dynamic UCS: 1 follows the face under the cursor, 0 keeps the UCS.
        {L"UCSDETECT", T::Int16, S::Session, false, Short(1)},
        {L"USERS1", T::String, S::Session, false, std::wstring()},
        {L"USERS2", T::String, S::Session, false, std::wstring()},
        {L"USERS3", T::String, S::Session, false, std::wstring()},
        {L"USERS4", T::String, S::Session, false, std::wstring()},
        {L"USERS5", T::String, S::Session, false, std::wstring()},
        // Per drawing, not saved with it.
        // The current viewport's number: 2 is the model-space view the host shows.
        {L"CVPORT", T::Int16, S::Document, false, Short(2)},
        // The current viewport's visual style ("2" the 2D wireframe, "r" realistic ...) and
        // whether its edges are drawn over the shading (VSCURRENT, VSEDGES commands).
        {L"VSCURRENT", T::String, S::Document, false, std::wstring(L"2")},
        {L"VSEDGES", T::Int16, S::Document, false, Short(1)},
        {L"DRAGMODE", T::Int16, S::Document, false, Short(2)},
        {L"LASTPOINT", T::Point, S::Document, false, Point3d()},
        {L"SNAPANG", T::Real, S::Document, false, 0.0},
        // From the editor's state.
        {L"CMDACTIVE", T::Int16, S::Computed, true, {}},
        {L"CMDNAMES", T::String, S::Computed, true, {}},
        {L"CTAB", T::String, S::Computed, false, {}},
        {L"DBMOD", T::Int16, S::Computed, true, {}},
        {L"DWGNAME", T::String, S::Computed, true, {}},
        {L"DWGPREFIX", T::String, S::Computed, true, {}},
        // 1 when the current drawing has a file of its own, 0 while it was never saved.
        {L"DWGTITLED", T::Int16, S::Computed, true, {}},
        {L"BACKZ", T::Real, S::Computed, true, {}},
        {L"FRONTZ", T::Real, S::Computed, true, {}},
        {L"LENSLENGTH", T::Real, S::Computed, true, {}},
        {L"TARGET", T::Point, S::Computed, true, {}},
        {L"VIEWCTR", T::Point, S::Computed, true, {}},
        {L"VIEWDIR", T::Point, S::Computed, true, {}},
        {L"VIEWMODE", T::Int16, S::Computed, true, {}},
        {L"VIEWSIZE", T::Real, S::Computed, true, {}},
        {L"VIEWTWIST", T::Real, S::Computed, true, {}},
        // The user timer in days, from the host's clock.
        {L"TDUSRTIMER", T::Real, S::Computed, true, {}},
        // 1 while the current UCS is the world coordinate system.
        {L"WORLDUCS", T::Int16, S::Computed, true, {}},
    };
    return table;
}

const SysVarEntry* FindSysVarEntry(std::wstring_view name)
{
    for (const auto& entry : SysVarTable())
        if (CompareCaseless(entry.name, name) == 0)
            return &entry;
    return nullptr;
}

int SysVarResultCode(SysVarType type)
{
    switch (type) {
        case SysVarType::Int16:
            return rt::kShort;
        case SysVarType::Int32:
            return rt::kLong;
        case SysVarType::Real:
            return rt::kReal;
        case SysVarType::String:
            return rt::kString;
        case SysVarType::Point:
            return rt::kPoint3d;
    }
    return rt::kNone;
}

}  // namespace host::detail
