// KX_3DSTOREY_CREATE: one element per run from a picked closed polyline or circle (keyword S) or
// a rectangle from a start point at the reference angle; the command then sends itself again,
// until a cancel at a prompt ends the chain.
#pragma once

namespace storey {

inline constexpr wchar_t kCreateCommand[] = L"KX_3DSTOREY_CREATE";

void CreateElementCommand();

}  // namespace storey
