// System variables read and written by the callers' type codes.
#include "hostutil/commands.h"
#include "hostutil/commands_core.h"

#include "host/base/result.h"
#include "host/editor/sysvars.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

namespace {

int SysVarStatusCode(host::Status s)
{
    return static_cast<int>(s);
}

// Stores nothing when the variable's value is not of the caller's kind.
void StoreValue(const host::Value& from, int type, void* to)
{
    switch (type) {
        case kApiComnVarInt16:
        case kApiComnVarInt32:
            if (const auto i = host::IntOf(from))
                *static_cast<std::int32_t*>(to) = *i;
            break;
        case kApiComnVarReal:
            if (const auto r = host::RealOf(from))
                *static_cast<double*>(to) = *r;
            break;
        case kApiComnVarString:
            if (const auto text = host::TextOf(from)) {
                const std::size_t n =
                    std::min<std::size_t>(text->size(), kApiComnVariableTextCapacity - 1);
                wchar_t* buffer = static_cast<wchar_t*>(to);
                std::copy_n(text->data(), n, buffer);
                buffer[n] = L'\0';
            }
            break;
        case kApiComnVarPoint:
            if (const auto p = host::PointOf(from)) {
                double* xyz = static_cast<double*>(to);
                xyz[0] = p->x;
                xyz[1] = p->y;
                xyz[2] = p->z;
            }
            break;
        default:
            break;
    }
}

// The caller's value by type code; empty for an unknown code.
host::Value CallerValue(int type, const void* from)
{
    switch (type) {
        case kApiComnVarInt16: {
            std::int16_t v = 0;
            std::memcpy(&v, from, sizeof v);
            return host::Value(v);
        }
        case kApiComnVarReal:
            return host::Value(*static_cast<const double*>(from));
        case kApiComnVarInt32:
            return host::Value(*static_cast<const std::int32_t*>(from));
        case kApiComnVarString:
            return host::Value(std::wstring(static_cast<const wchar_t*>(from)));
        case kApiComnVarPoint: {
            const double* xyz = static_cast<const double*>(from);
            return host::Value(host::Point3d(xyz[0], xyz[1], xyz[2]));
        }
        default:
            return host::Value();
    }
}

}  // namespace

namespace hostutil {

host::Status WriteVariable(std::wstring_view name, const host::Value& value)
{
    auto read = host::GetVar(name);
    if (!read)
        return read.status();
    if (std::holds_alternative<std::monostate>(value))
        return host::Status::Normal;
    // The read's result-type code stays: the host converts to the variable's own type or
    // refuses a value of another kind.
    read->value = value;
    return host::SetVar(name, *read);
}

}  // namespace hostutil

extern "C" HOSTUTIL_API int ApiComn_GetVariable(const wchar_t* name, int type, void* value)
{
    if (name == nullptr || value == nullptr)
        return SysVarStatusCode(host::Status::Error);
    return host::Guarded(SysVarStatusCode(host::Status::Error), [&] {
        const auto read = host::GetVar(name);
        if (!read)
            return SysVarStatusCode(read.status());
        StoreValue(read->value, type, value);
        return SysVarStatusCode(host::Status::Normal);
    });
}

extern "C" HOSTUTIL_API int ApiComn_SetVariable(const wchar_t* name, int type, const void* value)
{
    if (name == nullptr || value == nullptr)
        return SysVarStatusCode(host::Status::Error);
    return host::Guarded(SysVarStatusCode(host::Status::Error), [&] {
        return SysVarStatusCode(hostutil::WriteVariable(name, CallerValue(type, value)));
    });
}
