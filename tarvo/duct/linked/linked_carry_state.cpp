// The one carry-over state of the linked-drawing code.
#include "tarvo/duct/linked/linked_carry_state.h"

#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/state/duct_engine_state.h"

namespace tarvo::duct {

LinkedCarryState& LinkedCarry()
{
    static LinkedCarryState state;
    return state;
}

PieceModeCleared::PieceModeCleared() : m_saved(DuctEngine().DuctPieceModeFlag)
{
    DuctEngine().DuctPieceModeFlag = 0;
}

PieceModeCleared::~PieceModeCleared()
{
    DuctEngine().DuctPieceModeFlag = m_saved;
}

SectionReconstructionScope::SectionReconstructionScope()
    : m_saved(LinkedCarry().sectionReconstruction)
{
    LinkedCarry().sectionReconstruction = true;
}

SectionReconstructionScope::~SectionReconstructionScope()
{
    LinkedCarry().sectionReconstruction = m_saved;
}

void ResetLinkedDrawingState()
{
    LinkedCarry() = LinkedCarryState{};
    ResetLinkedDrawingSeams();
}

}  // namespace tarvo::duct
