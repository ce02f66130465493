// The joint watch of the host's STRETCH, TRIM and EXTEND: the route selection filter attached to
// the active document while one of them runs, layer "0" unlocked for it, and everything put back
// when it ends or is cancelled. Main thread only.
#pragma once

#include <string>

class CSSGetFilter;

namespace tarvo {

// When the AcadComJoint option is on: creates the filter for the command, unlocks layer "0"
// (without undo recording, noting it for the relock) and attaches the filter to the MDI-active
// document. A filter still held from an earlier command is ended first.
void StartJointWatch(const std::wstring& commandName);
// With a filter held: removes the input-point monitor, restores ORTHOMODE, detaches the filter,
// gives it the end status (5100 ended, -5002 cancelled) and deletes it (which repairs or cleans
// its pieces), then locks the noted layers again and regenerates. Nothing without a filter.
void EndJointWatch(int endStatus);
// The filter held while a shape-editing command runs; null otherwise.
CSSGetFilter* JointWatchFilter();

}  // namespace tarvo
