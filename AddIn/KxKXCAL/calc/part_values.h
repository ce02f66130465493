// Values of a route part as the calculations read them: its KX_ATTR attribute through the main
// plug-in, its part name, and the rule that an empty text or "-" is no value.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>

namespace kxcal {

// The calculation kind of the duct calculator, whose walks differ from the others'.
inline constexpr short kDuctCalculatorKind = 3;
// The duct fittings' shape parameters: entries "key:value".
inline constexpr wchar_t kDuctParaApp[] = L"KX_DUCTPARA";
// The parts' attribute list: entries "key|value|...".
inline constexpr wchar_t kAttributeApp[] = L"KX_ATTR";

// The attribute's text with blanks trimmed; empty when the part or the main plug-in cannot give
// it.
std::wstring PartAttribute(host::ObjectId id, std::wstring_view code);
// The part name (the route-kind text); empty when it cannot be read.
std::wstring PartName(host::ObjectId id);
// Not empty and not "-".
bool HoldsValue(std::wstring_view text);
// A height or slope setting: S402 set to anything but "", "-" or "0" means a sloped piece.
bool IsSloped(host::ObjectId id);
// The plane distance of the two points.
double PlanDistance(const host::Point3d& p, const host::Point3d& q);

}  // namespace kxcal
