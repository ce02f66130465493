// A drag, or a prompt, that finds the input queue empty offers the wait to the hook, which may
// queue what follows; without a hook, or when the hook queues nothing, the drag or the prompt
// ends as cancelled.
#include "host/editor/drag_wait_hook.h"

#include "prompts_test_fixture.h"

#include "host/db/entities/line.h"
#include "host/editor/jig.h"
#include "host/editor/prompts.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using DragWaitHookTest = testing::InputFixture;

class EndJig : public Jig {
public:
    EndJig() : m_line(Point3d(0, 0, 0), Point3d(0, 0, 0)) { SetPrompt(L"End: "); }
    DragStatus Sample() override { return ReadPoint(m_end); }
    bool UpdatePreview() override { return m_line.SetEnd(m_end) == Status::Ok; }
    Entity* PreviewEntity() override { return &m_line; }
    const Line& GetLine() const { return m_line; }

private:
    Line m_line;
    Point3d m_end{};
};

TEST_F(DragWaitHookTest, TheHookMayQueueWhatTheWaitingDragTakes)
{
    struct Case {
        const char* name;
        bool hook;
        bool queues;
        DragStatus status;
        int calls;
    };
    const Case cases[] = {
        {"the hook queues the point", true, true, DragStatus::Normal, 1},
        {"the hook queues nothing", true, false, DragStatus::Cancel, 1},
        {"no hook", false, false, DragStatus::Cancel, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        if (c.hook)
            SetDragWaitHook([&] {
                ++calls;
                if (c.queues && calls == 1) {
                    Push(CursorMove{{3, 4, 0}});
                    PickAt({6, 8, 0});
                }
            });
        Push(CursorMove{{1, 1, 0}});
        EndJig jig;
        EXPECT_EQ(jig.Run(), c.status);
        SetDragWaitHook({});
        // Asked only when the queue ran dry: not while the first move and the queued input
        // were there.
        EXPECT_EQ(calls, c.calls);
        if (c.status == DragStatus::Normal)
            EXPECT_TRUE(testing::SamePoint(jig.GetLine().End(), {6, 8, 0}));
        InputQueue::Get().Clear();
    }
}

TEST_F(DragWaitHookTest, APromptWaitsAsADragDoes)
{
    struct Case {
        const char* name;
        bool queues;
        Status status;
    };
    for (const Case& c : {Case{"the hook queues the number", true, Status::Normal},
                          Case{"the hook queues nothing", false, Status::Cancel}}) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        SetDragWaitHook([&] {
            ++calls;
            if (c.queues && calls == 1)
                Push(TypedText{L"7"});
        });
        const Answer<int> answer = PromptInt({L"Number: "});
        SetDragWaitHook({});
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(calls, 1);
        if (c.status == Status::Normal)
            EXPECT_EQ(answer.value, 7);
        InputQueue::Get().Clear();
    }
}

}  // namespace
}  // namespace host
