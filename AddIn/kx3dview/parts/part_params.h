// The 3D view's number reader and the alias and joint-code tables that the part parameters and
// connection points read. Main thread only.
#pragma once

#include "AddIn/kx3dview/tables/fix_parts.h"

#include "host/base/text.h"

#include <string>
#include <string_view>

namespace kx3d {

// A number as the 3D view reads one from an attribute or parameter text: not empty, an optional
// "-" followed by a digit, then the leading decimal number ("12.5mm" is 12.5, ".5" is refused).
// Unlike the common library's reader, which gives 0 for any text, it says when there is none.
bool parseNumber(std::wstring_view text, double& out);

// The first line of "<paramKiki2ddir><name2d>.pat" as attribute ID -> parameter name, with the
// aliases PMSK -> SKUD, PMSS -> SKAG and PMST -> SKTL always holding. False when the file cannot
// be read, has no line, or its line has two fields or fewer.
bool readAliasTable(const std::wstring& name2d, AttributeMap& aliases);

// The codes of "<system>/Custom/SPNO.csv", the system folder given by the main plug-in; empty
// when the main plug-in or the file is not there.
host::StringList ReadJointCodes();

// Whether a part's "SPNO" value names a joint whose third and fourth ends are its own points.
bool IsJointCode(const std::wstring& spno);

}  // namespace kx3d
