// A drag's cursor moves reach the window under the cursor as mouse moves, as a user's do: a
// watcher of the drawing window (a palette waiting for the mouse to come back) sees them. A move
// into another drawing's view reaches that view only.
#include "host/editor/jig.h"

#include "prompts_test_fixture.h"

#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/message_filters.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

using JigMouseMovesTest = testing::InputFixture;

int g_mouseMoves = 0;
WindowProc g_previous = nullptr;

LResult CountingProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kMouseMove)
        ++g_mouseMoves;
    return CallProcedure(g_previous, window, id, wParam, lParam);
}

class MoveJig : public Jig {
public:
    MoveJig() : m_line(Point3d(0, 0, 0), Point3d(0, 0, 0)) { SetPrompt(L"To: "); }
    DragStatus Sample() override { return ReadPoint(m_end); }
    bool UpdatePreview() override
    {
        samples.push_back(m_end);
        return m_line.SetEnd(m_end) == Status::Ok;
    }
    Entity* PreviewEntity() override { return &m_line; }

    std::vector<Point3d> samples;

private:
    Line m_line;
    Point3d m_end{};
};

// The windows the filter saw mouse moves addressed to.
std::vector<WindowHandle> g_filteredMoves;

void WatchMoves(const Message& message)
{
    if (message.id == msg::kMouseMove)
        g_filteredMoves.push_back(message.window);
}

TEST_F(JigMouseMovesTest, EachCursorMoveIsAlsoAMouseMoveOverTheDrawing)
{
    const WindowHandle view = Doc().ViewHandle();
    ASSERT_FALSE(view.IsNull());
    g_mouseMoves = 0;
    g_previous = view.ReplaceProcedure(&CountingProcedure);
    ASSERT_NE(g_previous, nullptr);
    Push(CursorMove{{10, 10, 0}});
    Push(CursorMove{{20, 10, 0}});
    Push(CursorMove{{30, 10, 0}});
    PickAt({40, 10, 0});
    MoveJig jig;
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    PumpUntilIdle();
    (void)view.ReplaceProcedure(g_previous);
    EXPECT_EQ(g_mouseMoves, 3);
}

TEST_F(JigMouseMovesTest, AMoveIntoAnotherDrawingsViewReachesThatViewAndIsNoSample)
{
    auto other = DocumentManager::Get().New();
    ASSERT_TRUE(other);
    ASSERT_EQ(DocumentManager::Get().SetCurrent(Doc()), Status::Ok);
    const WindowHandle own = Doc().ViewHandle(), elsewhere = (*other)->ViewHandle();
    ASSERT_FALSE(elsewhere.IsNull());
    ASSERT_NE(own, elsewhere);
    g_filteredMoves.clear();
    ASSERT_EQ(AddWindowMessageFilter(&WatchMoves), Status::Ok);
    Push(CursorMove{{10, 10, 0}});
    CursorMove into{{20, 10, 0}};
    into.drawing = (*other)->Title();
    Push(into);
    PickAt({40, 10, 0});
    MoveJig jig;
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    PumpUntilIdle();
    (void)RemoveWindowMessageFilter(&WatchMoves);
    EXPECT_EQ(g_filteredMoves, (std::vector<WindowHandle>{own, elsewhere}));
    for (const Point3d& sample : jig.samples)
        EXPECT_FALSE(sample.IsEqualTo({20, 10, 0})) << "the drag's drawing samples nothing there";
    EXPECT_EQ(DocumentManager::Get().Current(), &Doc()) << "the move alone activates nothing";
}

}  // namespace
}  // namespace host
