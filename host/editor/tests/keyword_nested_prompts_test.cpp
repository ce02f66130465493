// Prompts asked while a keyword of a running drag is handled: a real, a point, a nested pick
// that also takes a keyword; the drag then goes on with the input after them.
#include "host/editor/jig.h"

#include "prompts_test_fixture.h"

#include "host/db/entities/line.h"
#include "host/editor/prompts.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using KeywordNestedPrompts = testing::InputFixture;

class NestedPointJig : public Jig {
public:
    NestedPointJig() : m_line(Point3d(0, 0, 0), Point3d(0, 0, 0))
    {
        SetPrompt(L"Place: ");
        SetKeywords(L"Angle Line");
    }
    DragStatus Sample() override { return ReadPoint(m_end); }
    bool UpdatePreview() override { return m_line.SetEnd(m_end) == Status::Ok; }
    Entity* PreviewEntity() override { return &m_line; }
    const Point3d& End() const { return m_end; }

private:
    Line m_line;
    Point3d m_end{};
};

TEST_F(KeywordNestedPrompts, KeywordHandlersAskAndTheDragGoesOn)
{
    const ObjectId guide = AddLine({0, 0, 0}, {10, 0, 0});
    Push(CursorMove{{1, 1, 0}});
    Type(L"A");        // keyword Angle
    Type(L"30");       // its real
    Type(L"L");        // keyword Line
    Type(L"R");        // the nested pick's own keyword
    PickAt({5, 0, 0});  // then the line itself
    Type(L"2,3");      // a point for the line keyword's base
    Push(CursorMove{{4, 4, 0}});
    PickAt({6, 6, 0});  // the drag's point

    NestedPointJig jig;
    std::vector<std::wstring> handled;
    DragStatus status = DragStatus::Normal;
    for (;;) {
        status = jig.Run();
        if (status == DragStatus(1)) {
            auto real = PromptReal(PromptOptions{L"Snap angle <0>: ", kNoNegative});
            ASSERT_EQ(real.status, Status::Normal);
            EXPECT_EQ(real.value, 30.0);
            handled.push_back(L"angle");
            continue;
        }
        if (status == DragStatus(2)) {
            PromptOptions pickOptions{L"Select line or [Rotation]: "};
            pickOptions.keywords = L"Rotation";
            auto keyword = PickNested(pickOptions);
            ASSERT_EQ(keyword.status, Status::Keyword);
            EXPECT_EQ(keyword.keyword, L"Rotation");
            auto picked = PickNested(pickOptions);
            ASSERT_EQ(picked.status, Status::Normal);
            EXPECT_EQ(picked.value.entity, guide);
            auto base = PromptPoint(PromptOptions{L"Base point: "});
            ASSERT_EQ(base.status, Status::Normal);
            EXPECT_TRUE(testing::SamePoint(base.value, {2, 3, 0}));
            handled.push_back(L"line");
            continue;
        }
        break;
    }
    EXPECT_EQ(status, DragStatus::Normal);
    EXPECT_TRUE(testing::SamePoint(jig.End(), {6, 6, 0}));
    EXPECT_EQ(handled, (std::vector<std::wstring>{L"angle", L"line"}));
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
}

}  // namespace
}  // namespace host
