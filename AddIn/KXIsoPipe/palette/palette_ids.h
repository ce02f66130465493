// The control ids of the isometric palette (template 201) and its private message.
#pragma once

#include "host/ui/fwd.h"

namespace kxisopipe::palette {

inline constexpr int kTemplate = 201;
// Shows the palette again and puts it on top, where it is.
inline constexpr host::MessageId kShowAgain = 2025;

inline constexpr int kScaleRadio = 205;  // hidden
inline constexpr int kScaleEdit = 207;   // hidden
inline constexpr int kFittingScale = 212;
inline constexpr int kAutoDim = 217;
inline constexpr int kCreate = 218;
inline constexpr int kSingleDim = 219;
inline constexpr int kRotate = 220;
inline constexpr int kDimConfig = 221;
inline constexpr int kSign45 = 222;
inline constexpr int kReverse = 223;
inline constexpr int kViewCombo = 224;
inline constexpr int kRecover = 225;
inline constexpr int kDimPosChange = 226;
inline constexpr int kHide = 227;
inline constexpr int kAutoBalloon = 231;  // made with "MBALLOON"
inline constexpr int kNote = 232;         // hidden
inline constexpr int kPartsList = 234;
inline constexpr int kBalloon = 236;  // made with "MBALLOON"
inline constexpr int kStretch = 237;
inline constexpr int kDimGroup = 241;
inline constexpr int kTextSide = 242;       // made at initialisation
inline constexpr int kMeasured = 243;       // made with ISO_DIMDEC "ON..."
inline constexpr int kDecimals = 244;       // made with ISO_DIMDEC "ON..."
inline constexpr int kDecimalsLabel = 245;  // made with ISO_DIMDEC "ON..."

// The icons of the four view directions, in the view combo's order.
inline constexpr unsigned kViewIcons[] = {205, 206, 207, 208};

}  // namespace kxisopipe::palette
