// System variables by name: the host's own (session-wide or per drawing, some computed from the
// editor's state) and, behind them, every header variable of the current drawing and every
// dimension variable of its current dimension style (block variables as arrow names, "" for the
// default arrow). A name that is none of these has no value: reading it is an error. Values carry
// result-type codes (rt::kShort, kLong, kReal, kString, kPoint3d).
#pragma once

#include "host/base/result.h"
#include "host/db/coded_value.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class SysVarType { Int16, Int32, Real, String, Point };
enum class SysVarScope {
    Session,   // one value for the whole session
    Document,  // one value per open drawing, not saved with it
    Computed,  // read from (and, where writable, written to) the editor's state
    Header,    // a header variable of the current drawing
    DimStyle,  // a dimension variable of the current drawing's current dimension style
};

struct SysVarInfo {
    std::wstring name{};  // upper case
    SysVarType type = SysVarType::Int16;
    SysVarScope scope = SysVarScope::Session;
    bool readOnly = false;
};

// What is known about a name (caseless); KeyNotFound for a name that is neither a host variable
// nor a header variable of the current drawing (or a known header variable without one).
HOST_API Result<SysVarInfo> DescribeSysVar(std::wstring_view name);

// The value with its result-type code. Error for an unknown name.
HOST_API Result<CodedValue> GetVar(std::wstring_view name);
// Normal when taken. Error for an unknown name, a read-only variable, a value of the wrong type
// (a real for an integer; integers widen to reals) or out of range (16-bit integers), or a
// header variable with no drawing open. Editor reactors hear OnSysVarWillChange and
// OnSysVarChanged(name, success) for known writable names.
HOST_API Status SetVar(std::wstring_view name, const CodedValue& value);

// Shorthands: 0, 0.0, "" or the origin when the variable is unknown or of another type
// (integers widen to reals).
HOST_API int GetVarInt(std::wstring_view name);
HOST_API double GetVarReal(std::wstring_view name);
HOST_API std::wstring GetVarString(std::wstring_view name);
HOST_API Point3d GetVarPoint(std::wstring_view name);
HOST_API Status SetVarInt(std::wstring_view name, int value);
HOST_API Status SetVarReal(std::wstring_view name, double value);
HOST_API Status SetVarString(std::wstring_view name, std::wstring_view value);
HOST_API Status SetVarPoint(std::wstring_view name, const Point3d& value);

// Forgets session values and the current drawing's per-document values, back to defaults.
HOST_API void ResetSysVars();

}  // namespace host
