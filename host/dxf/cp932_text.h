// The text of a drawing file in CP932, from the UTF-8 the writer assembles: the form of the
// versions that keep the Japanese code page.
#pragma once

#include "host/base/result.h"
#include "host/export.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace host::dxf {

// The pieces, one text after another, in CP932. ASCII is the same in both, so only the lines
// holding other characters go through the converter, all in one call: a character with no CP932
// form is written as '?' and logged once for the whole text, as host::Encode does. Error when a
// piece is not valid UTF-8.
HOST_API Result<std::string> Cp932Text(std::initializer_list<std::string_view> utf8Pieces);

}  // namespace host::dxf
