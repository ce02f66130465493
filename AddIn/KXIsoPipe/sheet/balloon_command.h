// KX_ISO_BALLOON: balloons for the chosen parts that already carry a number, each showing the
// number stored on its part, led out at its category's angle and length.
#pragma once

struct CBuhinList;

namespace kxisopipe {

// Asks for block references with KX_BALLOON; a cancel or an empty choice ends it silently.
void BalloonCommand();
// Balloons for every member of every group at its category's leader angle and length, in the
// current view; numberingMode as DrawBalloon takes it.
void DrawGroupBalloons(const CBuhinList& list, bool numberingMode);

}  // namespace kxisopipe
