// A drawing read with every record taken the general way, for the tests that compare it with
// the reader's shorter ways through records of a plain form: both must give the same drawing, the
// same warnings and the same errors.
#pragma once

#include <string_view>

#include "host/base/result.h"
#include "host/dxf/dxf_file.h"
#include "host/export.h"

namespace host::dxf::detail {

HOST_API Result<ReadOutcome> ReadTextTheGeneralWay(std::string_view dxf, std::wstring_view name);

}  // namespace host::dxf::detail
