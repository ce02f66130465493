// The system colours by the platform's indexes: the classic grey scheme the host paints its
// controls in, so a picture painted "in the button-face colour" is the colour its buttons have.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"

namespace host {

namespace sys_color {
constexpr int kActiveCaption = 2;
constexpr int kWindow = 5;
constexpr int kWindowText = 8;
constexpr int kActiveBorder = 10;
constexpr int kHighlight = 13;  // a selected item's background
constexpr int kHighlightText = 14;
constexpr int kButtonFace = 15;
constexpr int kButtonShadow = 16;
constexpr int kGrayText = 17;
constexpr int kButtonText = 18;
constexpr int kButtonHighlight = 20;
constexpr int kInfoText = 23;
constexpr int kInfoBack = 24;
}  // namespace sys_color

// The colour of a system colour index; black for an index the host does not know.
HOST_API Rgb SystemColor(int index);

}  // namespace host
