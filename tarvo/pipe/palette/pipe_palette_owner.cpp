// The process-wide pipe palette.
#include "tarvo/pipe/palette/pipe_palette_owner.h"

#include "tarvo/pipe/palette/pipe_palette_size_table.h"
#include "tarvo/pipe/palette/pipe_view.h"

bool pipePaletteInteractive = true;

namespace tarvo::pipe {
namespace {

// The palette is a function-local static, created on first use, so access doesn't depend on the
// order in which globals are initialised.
std::unique_ptr<CPipeView>& Owned()
{
    static std::unique_ptr<CPipeView> palette;
    return palette;
}

PaletteTimerHandler& TimerHandlerSlot()
{
    // Null until a handler is set, so users of PaletteTimer must test it before calling.
    static PaletteTimerHandler handler = nullptr;
    return handler;
}

}  // namespace

void SetPaletteTimerHandler(PaletteTimerHandler handler)
{
    TimerHandlerSlot() = handler;
}

PaletteTimerHandler PaletteTimer()
{
    return TimerHandlerSlot();
}

namespace {

SectionWaitStarter& SectionWaitSlot()
{
    static SectionWaitStarter starter = nullptr;
    return starter;
}

}  // namespace

void SetSectionWaitStarter(SectionWaitStarter starter)
{
    SectionWaitSlot() = starter;
}

SectionWaitStarter SectionWait()
{
    return SectionWaitSlot();
}

int& PipeLinkedSectionState()
{
    // Handed out by reference: callers change the one shared state directly, and it keeps its
    // value until it is reset.
    static int state = 0;
    return state;
}

void ResetPipeLinkedSectionState()
{
    PipeLinkedSectionState() = 0;
}

// May return a palette whose window is already gone; LivePipePalette also checks the window.
CPipeView* PipePalette()
{
    return Owned().get();
}

CPipeView* LivePipePalette()
{
    CPipeView* palette = Owned().get();
    return palette != nullptr && palette->Handle().Exists() ? palette : nullptr;
}

CPipeView* SetPipePalette(std::unique_ptr<CPipeView> palette)
{
    // Takes ownership and destroys the previous palette, so pointers obtained earlier become
    // invalid. Passing null removes the palette and records an empty size table.
    Owned() = std::move(palette);
    if (Owned() == nullptr)
        RecordPaletteSizeTable({});
    return Owned().get();
}

}  // namespace tarvo::pipe

bool CPipeView_Exists()
{
    return tarvo::pipe::LivePipePalette() != nullptr;
}
