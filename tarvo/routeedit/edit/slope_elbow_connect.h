// The slope-elbow connect move: the user picks a line and a double-line elbow standing across it;
// the elbow and its route are moved perpendicularly onto the line by the ordinary route edit
// (KX_REJOB1 on the route piece behind the elbow, its pick preset and the target point given).
// Works only with the option SLOPE_CONNECT_MOVE holding "ON". Main thread only.
#pragma once

namespace tarvo::routeedit {

// The command KX_SLOPEELBOW_CONNECT.
void SlopeElbowConnect();

}  // namespace tarvo::routeedit
