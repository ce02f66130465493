// The display scale of route symbols in the pipe route engine, computed from the drawing scale,
// and the flag that tells the engine's next drag step to read the palette again. Main thread only.
#pragma once

// The engine's scale state: the display factor from the drawing scale, the symbol scale in use
// (1 while real-size drawing is chosen), the real-size flag and the changed-palette flag.
struct PipeSymbolScaleState {
    double displayFactor = 1.0;
    double current = 1.0;
    bool realSize = false;
    bool paletteChanged = false;
};
PipeSymbolScaleState& PipeSymbolScale();

// From the drawing's global scale s: with list (six comma-separated numbers, the sixth ending at
// the end or at a "/") the value for s (1 below 10, then the sixth, fifth, fourth, third and
// second number for 10, 20, 30, 50 and 100 up to the next, the first from 200 and below 1)
// times s; without it s, times 1.25 from 30 up to 100 and 0.8 from 200 (and below 1). The display
// factor is that / 100 * factor; the symbol scale in use is it (1 in real-size drawing), handed to
// the route rules.
void PipeComn_SetSymbolScale(const wchar_t* list, double factor);
inline void PipeComn_SetDragScale(const wchar_t* list, double factor)
{
    PipeComn_SetSymbolScale(list, factor);
}
double PipeComn_GetSymbolScale();
// The engine's next drag step reads the palette again.
void PipeComn_InvalidateDragCache();
