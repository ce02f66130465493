// The pictures of the placement palette's picture buttons: the angle pick, the single/double
// line switch and the two turn buttons, drawn here pixel by pixel.
#pragma once

#include "host/ui/icon.h"
#include "host/ui/image.h"

namespace tarvo::equipment {

inline constexpr int kKikiPicturePx = 16;

enum class KikiPicture { PickAngle, DoubleLine, TurnLeft, TurnRight };

// A 16 x 16 picture on a clear ground.
host::Bitmap DrawKikiPicture(KikiPicture which);
// The picture as an icon, made on first ask and kept for the program's life (the palette is
// opened and closed many times; one icon each serves every opening).
host::IconHandle KikiPictureIcon(KikiPicture which);
// The icons made so far destroyed, for the plug-in's reset once no palette shows them.
void ReleaseKikiPictureIcons();

}  // namespace tarvo::equipment
