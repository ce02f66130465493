// The drawing named in the hand-over file: shown by KXDispPlant, or searched at once at load when
// it is the current drawing.
#pragma once

namespace kxplant {

// The hand-over file as the load finds it: read, deleted, and the search queued when it names the
// current drawing with a number above 0. Silent in every case.
void TakeHandOverAtLoad();

// KXDispPlant: opens or activates the file's drawing and asks for the search there.
void DispPlant();

}  // namespace kxplant
