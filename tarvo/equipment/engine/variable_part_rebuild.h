// A placed variable part rebuilt with new parameters: its block reference (position, rotation,
// layer, extended data) stays, its definition's contents are drawn anew, its parameter items
// take the new values, and linked section drawings are asked to follow.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::equipment {

inline constexpr int kRebuildNotOpened = -1;
inline constexpr int kRebuildNotReference = -2;
inline constexpr int kRebuildDefinitionLocked = -3;
inline constexpr int kRebuildDefinitionUnreadable = -4;
inline constexpr int kRebuildScratchFailed = -5;
inline constexpr int kRebuildDrawFailed = -6;

// Draws the part code with the values of the parametric part in hand (view number view) into a
// scratch block first and only on success swaps it in for the old contents: members styled for
// the reference's layer, polylines broken into their pieces. Then the values are written "%f"
// into the KX_ATTR items of KikiPlacement().variablePart.paramIds (one per value, in order), the
// part is recorded for the 3D view, and in a plan with linked sections KX_PIPE_RECONST (pipe
// palette open) or KX_DUCT_RECONST (duct palette open) is sent. 0; on a failure (the codes above)
// the old contents and items stay as they were.
int RebuildVariablePart(host::ObjectId part, const std::wstring& code, int view);

}  // namespace tarvo::equipment
