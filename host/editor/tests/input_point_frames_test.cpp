// What an input-point filter gets to draw with: a frame context for each point, in the current
// view, dragging while a jig runs; what it draws is kept with the processed point.
#include "host/editor/input_points.h"

#include "prompts_test_fixture.h"

#include "host/db/entities/line.h"
#include "host/editor/jig.h"
#include "host/editor/prompts.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using InputPointFrames = testing::InputFixture;

// Draws a short red mark at each point while dragging and notes what its context told it.
class MarkingFilter : public InputPointFilter {
public:
    Status Process(const InputPoint& p, Point3d& out, bool& changed, bool& glyph) override
    {
        hadContext.push_back(p.draw != nullptr);
        if (p.draw == nullptr)
            return Status::Ok;
        dragging.push_back(p.draw->IsDragging());
        viewDirection = p.draw->Viewport().viewDirection;
        if (p.draw->IsDragging()) {
            p.draw->Traits().SetColor(1);
            const Point3d mark[] = {p.computedPoint, p.computedPoint + Vector3d(1, 0, 0)};
            p.draw->Geometry().Polyline(mark);
        }
        out = p.computedPoint;
        changed = false;
        glyph = true;
        return Status::Ok;
    }
    std::vector<bool> hadContext;
    std::vector<bool> dragging;
    Vector3d viewDirection;
};

class FrameEndJig : public Jig {
public:
    FrameEndJig() : m_line(Point3d(0, 0, 0), Point3d(0, 0, 0)) {}
    DragStatus Sample() override { return ReadPoint(m_end); }
    bool UpdatePreview() override { return m_line.SetEnd(m_end) == Status::Ok; }
    Entity* PreviewEntity() override { return &m_line; }

private:
    Line m_line;
    Point3d m_end{};
};

TEST_F(InputPointFrames, TheFilterDrawsIntoTheFrameWhileDragging)
{
    MarkingFilter filter;
    InputPointManager& points = InputPoints();
    ASSERT_EQ(points.RegisterFilter(&filter), Status::Ok);

    Push(CursorMove{{3, 4, 0}});
    PickAt({5, 5, 0});
    FrameEndJig jig;
    ASSERT_EQ(jig.Run(), DragStatus::Normal);
    ASSERT_EQ(filter.dragging.size(), 2u);
    EXPECT_TRUE(filter.dragging[0]);
    // The last frame holds the mark at the picked point, in the filter's colour.
    const auto& frame = points.LastFrame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].kind, DrawnItem::Kind::Path);
    EXPECT_TRUE(testing::SamePoint(frame[0].points[0], {5, 5, 0}));
    EXPECT_EQ(frame[0].look.color, Color::FromIndex(1));

    // A plain prompt is no drag: the filter draws nothing, and the frame is empty again.
    Type(L"7,7");
    auto answer = PromptPoint(PromptOptions{L"Point: "});
    ASSERT_EQ(answer.status, Status::Normal);
    EXPECT_FALSE(filter.dragging.back());
    EXPECT_TRUE(points.LastFrame().empty());

    ASSERT_EQ(points.RevokeFilter(&filter), Status::Ok);
}

TEST_F(InputPointFrames, TheFrameShowsTheCurrentView)
{
    ViewParams view = CurrentView();
    view.direction = Vector3d(1, 1, 1);
    ASSERT_EQ(SetCurrentView(view), Status::Ok);
    MarkingFilter filter;
    ASSERT_EQ(InputPoints().RegisterFilter(&filter), Status::Ok);
    const ProcessedPoint processed = ProcessCursorMove(CursorMove{{1, 2, 0}});
    EXPECT_TRUE(processed.glyph);
    EXPECT_TRUE(processed.drawn.empty());
    ASSERT_EQ(filter.hadContext.size(), 1u);
    EXPECT_TRUE(filter.hadContext[0]);
    EXPECT_TRUE(filter.viewDirection.IsParallelTo(Vector3d(1, 1, 1)));
    ASSERT_EQ(InputPoints().RevokeFilter(&filter), Status::Ok);
}

}  // namespace
}  // namespace host
