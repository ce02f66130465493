// How a DXF group code stores its value in a binary file, and how it reads as text: the format's
// fixed code ranges.
#pragma once

#include "host/export.h"

namespace host::dxf {

enum class GroupType {
    String,  // zero-terminated text; handles are text too
    Real,    // 8-byte double
    Int16,
    Int32,
    Int64,
    Bool,    // 290-299: one byte in binary files
    Binary,  // 310-319, 1004: a length byte and that many bytes; hex text in ASCII files
};

HOST_API GroupType TypeOfGroupCode(int code) noexcept;

}  // namespace host::dxf
