// The text of a drawing file in CP932, from the UTF-8 the writer assembles: the form of the
// versions that keep the Japanese code page.
#pragma once

#include "host/base/result.h"
#include "host/export.h"

#include <string>

namespace host::dxf {

// The text, converted to CP932 in its own storage: a drawing of solids is some hundred MB, and
// no character is longer in CP932 than in UTF-8, so the text is never copied whole. ASCII is the
// same in both, so only the lines holding other characters go through the converter, all in one
// call: a character with no CP932 form is written as '?' and logged once for the whole text, as
// host::Encode does. Error when the text is not valid UTF-8.
HOST_API Result<std::string> Cp932Text(std::string utf8);

}  // namespace host::dxf
