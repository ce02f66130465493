// The pipe drag's shared record: the scales the drag scale sets and the process reset.
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include "kxcomn/data/part_blocks.h"
#include "tarvo/app/process_state.h"
#include "tarvo/pipe/engine/symbol_scale.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(PipeDragState, TheDragScaleSetsTheSymbolAndDisplayScales)
{
    tarvo::ResetProcessState();
    KxComn_SetScale(50);
    PipeComn_SetDragScale(nullptr, 1.0);
    EXPECT_NEAR(PipeDrag().m_symbolScale, 0.625, 1e-12);
    EXPECT_NEAR(PipeDrag().m_displayScale, 0.625, 1e-12);
    // Real-size drawing shows symbols at 1; the symbol scale is kept for the switch back.
    PipeSymbolScale().realSize = true;
    PipeComn_SetDragScale(nullptr, 2.0);
    EXPECT_NEAR(PipeDrag().m_symbolScale, 1.25, 1e-12);
    EXPECT_EQ(PipeDrag().m_displayScale, 1.0);
    PipeComn_SetDisplayScale(0.5);
    EXPECT_EQ(PipeDrag().m_displayScale, 0.5);
    PipeSymbolScale() = PipeSymbolScaleState{};
    tarvo::ResetProcessState();
    KxComn_SetScale(100);
}

TEST(PipeDragState, TheProcessResetClearsTheRecord)
{
    PipeDrag().m_sizeText = L"50";
    PipeDrag().m_endPartID = host::ObjectId::FromBits((std::uint64_t{1} << 32) | 7);
    PipeDrag().m_doubleLine = 1;
    tarvo::ResetProcessState();
    EXPECT_EQ(PipeDrag().m_sizeText, L"");
    EXPECT_TRUE(PipeDrag().m_endPartID.IsNull());
    EXPECT_EQ(PipeDrag().m_doubleLine, 0);
}

}  // namespace
