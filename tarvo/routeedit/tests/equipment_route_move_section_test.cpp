// KX_KIKI_CIRCUMFERENCE in a linked section drawing: refused before any pick is asked.
#include "tarvo/routeedit/rework/equipment_route_move.h"

#include "tarvo/app/tests/linked_drawings_fixture.h"

#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// Runs the equipment move command with a section drawing current and checks that it stops with its
// refusal message. A pick is queued beforehand: finding it still there, and no selection prompt in
// the transcript, proves that nothing was asked.
class EquipmentRouteMoveSectionTest : public LinkedDrawingsTest {
protected:
    void TearDown() override
    {
        // The test ends with its pick still queued, and the shared queue would hand it to a later
        // test.
        host::InputQueue::Get().Clear();
        LinkedDrawingsTest::TearDown();
    }
};

TEST_F(EquipmentRouteMoveSectionTest, ASectionDrawingIsRefusedBeforeAnyPick)
{
    MakeCurrent(*sectionA);
    host::Transcript::Get().Clear();
    host::InputQueue::Get().Push(host::PickAtPoint{{0, 0, 0}, 1.0});
    routeedit::EquipmentRouteMoveCommand();
    const std::wstring text = host::Transcript::Get().Text();
    EXPECT_NE(text.find(L"断面からの機器移動はできません。"), std::wstring::npos);
    EXPECT_EQ(text.find(L"機器を選択"), std::wstring::npos);
    EXPECT_FALSE(host::InputQueue::Get().IsEmpty()) << "no pick taken";
}

}  // namespace
}  // namespace tarvo::testing
