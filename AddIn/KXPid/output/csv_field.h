// One field of a comma-separated line: quoted only when it holds a comma, a quote or a line
// break (its quotes doubled), so that a reader keeps the fields after it in place; every other
// field is written as it is.
#pragma once

#include <string>
#include <string_view>

namespace kxpid {

std::wstring CsvField(std::wstring_view text);

}  // namespace kxpid
