// KX_ISO_BALLOON: balloons for the chosen parts that already carry a number, each showing the
// number stored on its part, led out at its category's angle and length.
#pragma once

namespace kxisopipe {

// Asks for block references with KX_BALLOON; a cancel or an empty choice ends it silently.
void BalloonCommand();

}  // namespace kxisopipe
