// Jigs driven by cursor moves from the queue: samples, previews, the ending input.
#include "host/editor/jig.h"

#include "prompts_test_fixture.h"

#include "host/db/entities/line.h"
#include "host/editor/input_points.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using JigTest = testing::InputFixture;

// Drags the end of a line from a fixed start.
class LineJig : public Jig {
public:
    explicit LineJig(Point3d start) : m_line(start, start) { SetPrompt(L"End point: "); }
    DragStatus Sample() override
    {
        ++samples;
        draggingSeen = draggingSeen || InputPoints().IsDragging();
        return ReadPoint(m_end, m_line.Start());
    }
    bool UpdatePreview() override { return m_line.SetEnd(m_end) == Status::Ok; }
    Entity* PreviewEntity() override { return &m_line; }
    const Line& GetLine() const { return m_line; }
    int samples = 0;
    bool draggingSeen = false;

private:
    Line m_line;
    Point3d m_end{};
};

TEST_F(JigTest, ThreeCursorMovesThenAPoint)
{
    Push(CursorMove{{1, 0, 0}});
    Push(CursorMove{{2, 1, 0}});
    Push(CursorMove{{2, 1, 0}});  // no change: no new preview
    PickAt({5, 5, 0});
    LineJig jig({0, 0, 0});
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    EXPECT_TRUE(testing::SamePoint(jig.GetLine().End(), {5, 5, 0}));
    EXPECT_EQ(jig.samples, 4);
    EXPECT_TRUE(jig.draggingSeen);
    EXPECT_FALSE(InputPoints().IsDragging());
    const std::vector<std::wstring> expected = {
        L"LINE 10=0,0,0 11=1,0,0", L"LINE 10=0,0,0 11=2,1,0", L"LINE 10=0,0,0 11=5,5,0"};
    ASSERT_EQ(jig.Previews().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(jig.Previews()[i].description, expected[i]);
    EXPECT_EQ(TranscriptText(), L"End point: 5,5,0\n");
    ASSERT_EQ(Doc().Previews().size(), expected.size());  // the document keeps them too
    EXPECT_EQ(Doc().Previews().back().description, expected.back());

    auto appended = jig.AppendPreview();
    ASSERT_TRUE(appended);
    auto line = OpenForRead<Line>(*appended);
    ASSERT_TRUE(line);
    EXPECT_TRUE(testing::SamePoint(line->End(), {5, 5, 0}));
}

TEST_F(JigTest, EscEnterKeywordsAndTypedPoints)
{
    struct Case {
        const char* name;
        std::vector<InputEvent> events;
        unsigned controls;
        DragStatus expected;
    };
    const std::vector<Case> cases = {
        {"esc", {CursorMove{{1, 1, 0}}, EscapeKey{}}, 0, DragStatus::Cancel},
        {"empty queue", {CursorMove{{1, 1, 0}}}, 0, DragStatus::Cancel},
        {"enter accepted", {EnterKey{}}, jig_input::kNullAccepted, DragStatus::Null},
        {"enter refused", {EnterKey{}, TypedText{L"3,4"}}, 0, DragStatus::Normal},
        {"second keyword", {TypedText{L"u"}}, 0, static_cast<DragStatus>(2)},
        {"bad text", {TypedText{L"what"}, TypedText{L"@1,1"}}, 0, DragStatus::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputQueue::Get().Clear();
        for (const InputEvent& e : c.events)
            Push(e);
        LineJig jig({0, 0, 0});
        jig.SetKeywords(L"Close Undo");
        jig.SetInputControls(c.controls);
        EXPECT_EQ(jig.Run(), c.expected);
        EXPECT_TRUE(InputQueue::Get().IsEmpty());
    }
}

TEST_F(JigTest, OrthoKeepsTheLongerOffsetFromTheBase)
{
    ASSERT_EQ(SetVarInt(L"ORTHOMODE", 1), Status::Normal);
    Push(CursorMove{{10, 3, 0}});
    PickAt({2, 9, 0});
    LineJig jig({0, 0, 0});
    jig.SetInputControls(jig_input::kOrtho);
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    ASSERT_EQ(jig.Previews().size(), 2u);
    EXPECT_EQ(jig.Previews()[0].description, L"LINE 10=0,0,0 11=10,0,0");
    EXPECT_TRUE(testing::SamePoint(jig.GetLine().End(), {0, 9, 0}));
}

// Reads a distance from the origin.
class RadiusJig : public Jig {
public:
    DragStatus Sample() override { return ReadDistance(radius, {0, 0, 0}); }
    bool UpdatePreview() override { return true; }
    Entity* PreviewEntity() override { return nullptr; }
    double radius = 0.0;
};

TEST_F(JigTest, DistancesFromPointsOrTypedNumbers)
{
    Push(CursorMove{{3, 4, 0}});
    Type(L"-2");  // refused
    Type(L"7.5");
    RadiusJig jig;
    jig.SetInputControls(jig_input::kNoNegative);
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    EXPECT_DOUBLE_EQ(jig.radius, 7.5);
    EXPECT_NE(TranscriptText().find(L"Invalid input."), std::wstring::npos);
}

}  // namespace
}  // namespace host
