// The one pipe palette of the run: null until the first opening makes it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

class CPipeView;

namespace tarvo::pipe {

// The palette object, null until made (and after the unload).
CPipeView* PipePalette();
// The palette when its window exists, else null.
CPipeView* LivePipePalette();
// Takes over the palette (null drops it); the palette kept is returned.
CPipeView* SetPipePalette(std::unique_ptr<CPipeView> palette);

// The handler of the palette window's timer messages that the pipe commands start (true when it
// took the timer); filled by the commands at load, null empties it.
using PaletteTimerHandler = bool (*)(std::uintptr_t timerId);
void SetPaletteTimerHandler(PaletteTimerHandler handler);
PaletteTimerHandler PaletteTimer();

// The waiting worker of the linked sections (it sends KX_PIPE_CONST once the plan is current
// again), which the palette's linked-section button starts; filled by the commands at load.
using SectionWaitStarter = int (*)();
void SetSectionWaitStarter(SectionWaitStarter starter);
SectionWaitStarter SectionWait();

// The linked-section request state: 0 idle, 1 asked for, 2 asked for while a route is drawn.
// 0 at load (ResetPipeLinkedSectionState).
int& PipeLinkedSectionState();
void ResetPipeLinkedSectionState();

}  // namespace tarvo::pipe

// The palette's automatic-connection switch: on normally; the callers that fill the continuation
// record and run the drawing command themselves (the route conversion among them) switch it off
// for that run and on again afterwards.
extern bool pipePaletteInteractive;

// Whether the pipe palette's window exists (the automatic annotation settings ask before they
// switch its size lists).
bool CPipeView_Exists();
