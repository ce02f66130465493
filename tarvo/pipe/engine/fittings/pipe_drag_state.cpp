// The pipe drag's shared record.
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include "kxcomn/data/route/route_line_blocks.h"

PipeDragState& PipeDrag()
{
    static PipeDragState state;
    return state;
}

void ResetPipeDragState()
{
    // Assigning a fresh record resets every field, so a field added to PipeDragState needs no line
    // here.
    PipeDrag() = PipeDragState{};
}

void PipeComn_SetDisplayScale(double scale)
{
    PipeDrag().m_displayScale = scale;
    RuleComn_SetScale(scale);
}
