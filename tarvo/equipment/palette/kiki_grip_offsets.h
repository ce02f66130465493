// Grip offsets of duct fittings placed as parts: the vertical or sideways distance between a
// fitting's insertion reference and the connection it is held by, per view. The point handler
// subtracts it from the height of the route part under the cursor to fill the height field.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <string>

namespace tarvo::equipment {

// The dimensions a grip offset reads: W1..W4 and H1..H4 (index 0 port 1), Z2..Z4, S2..S4 and
// R2..R4 (index 0 port 2).
struct FittingGripSizes {
    std::array<double, 4> width{}, height{};
    std::array<double, 3> offsetZ{}, offsetS{}, radius{};
};

// The offset of the fitting code (any case) held by grip, in view (1 plan, 2 bottom, 3 to 6 the
// sides), signMode 0 as the palette's own part, 1 as a placed fitting. value is written only
// for a case the code knows (callers preset it); text is always rewritten from value ("%f",
// trailing zeros dropped, the point kept: "150."). Returns view.
int GripOffset(int signMode, const std::wstring& code, int grip, int view,
               const FittingGripSizes& sizes, double& value, std::wstring& text);
// The same with the dimensions of the duct-parts list being placed (a missing key reads 0),
// sign mode 0 and the current view; returns that view.
int GripOffsetFromParams(const std::wstring& code, int grip, double& value, std::wstring& text);
// The same with the code ("複線PG:"), view ("VsNo:") and dimensions ("W1:" ... "R4:") of a placed
// fitting's KX_DUCTPARA, sign mode 1; returns that view.
int GripOffsetFromEntity(host::ObjectId entity, int grip, double& value, std::wstring& text);
// code = the "複線PG:" item of the entity's KX_DUCTPARA; true when it is empty or absent.
bool GetDoubleLineProgram(host::ObjectId entity, std::wstring& code);

}  // namespace tarvo::equipment
