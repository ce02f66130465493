// KX_EDIT_STRETCH previews on copies: whether the drag is accepted or cancelled, every object of
// the route keeps its place and is shown again afterwards; a piece square to the dragged one
// stretches at its touching end and turns its fitting over when its leg reverses.
#include "tarvo/app/route_stretch.h"
#include "tarvo/app/route_stretch_preview.h"

#include "route_drawing_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "kxcomn/data/layer_names.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <vector>

namespace tarvo::testing {
namespace {

// What a preview could disturb on a placed part: where it stands, how it is turned and whether it
// is shown.
struct PartState {
    host::Point3d position;
    double rotation = 0;
    bool visible = false;
};

class RouteStretchTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        route = kxcomn_test::BuildSampleRoute(*builder);
        // The order is fixed because States() follows it, and the states before and after a
        // command are compared index by index.
        parts = {route.pump, route.pipe1, route.elbow, route.pipe2, route.tee, route.pipe3};
    }

    // A part that cannot be opened fails the test and is left out, which makes the list shorter.
    // Callers therefore compare sizes before they index.
    std::vector<PartState> States() const
    {
        std::vector<PartState> states;
        for (const host::ObjectId id : parts) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            EXPECT_TRUE(reference);
            if (reference)
                states.push_back({reference->Position(), reference->RotationRad(),
                                  reference->IsVisible()});
        }
        return states;
    }

    // The queue is reached through a shared instance, so events that a command does not consume
    // stay there for whatever reads it next.
    static void Push(host::InputEvent e) { host::InputQueue::Get().Push(std::move(e)); }

    kxcomn_test::SampleRoute route;
    host::ObjectIdList parts;
};

TEST_F(RouteStretchTest, ThePreviewLeavesTheRouteWhereItWasAndShowsItAgain)
{
    struct Case {
        const char* name;
        std::vector<host::InputEvent> input;
    };
    const Case cases[] = {
        {"accepted after moving sideways",
         {host::CursorMove{{150, 40, 0}}, host::CursorMove{{160, 45, 0}},
          host::PickAtPoint{{160, 45, 0}}}},
        {"cancelled after moving", {host::CursorMove{{150, 40, 0}}, host::EscapeKey{}}},
        {"cancelled at once", {host::EscapeKey{}}},
    };
    // The states are taken once, before the first case. The cases share one drawing, so a change
    // left behind by one of them also shows in those that follow.
    const std::vector<PartState> before = States();
    ASSERT_EQ(before.size(), parts.size());
    for (const PartState& state : before)
        ASSERT_TRUE(state.visible);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pipe is selected beforehand, so the queued events can all go to the drag and none is
        // needed to choose an object.
        doc->SetPickFirst({route.pipe2});
        for (const host::InputEvent& e : c.input)
            Push(e);
        EditStretch();
        // An empty queue shows that the drag took every event, up to the pick or the Esc that ends
        // it.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        const std::vector<PartState> after = States();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            SCOPED_TRACE(i);
            // The originals are not meant to move at all, so the comparison allows only rounding
            // in the last digits and not a drawing tolerance.
            EXPECT_DOUBLE_EQ(after[i].position.x, before[i].position.x);
            EXPECT_DOUBLE_EQ(after[i].position.y, before[i].position.y);
            EXPECT_DOUBLE_EQ(after[i].position.z, before[i].position.z);
            EXPECT_DOUBLE_EQ(after[i].rotation, before[i].rotation);
            EXPECT_TRUE(after[i].visible);
        }
    }
}

TEST_F(RouteStretchTest, AnObjectThatIsNoRoutePieceEndsTheCommandWithoutADrag)
{
    doc->SetPickFirst({route.elbow});
    Push(host::EscapeKey{});
    EditStretch();
    // The Esc meant for a drag is still waiting: no drag ran.
    EXPECT_FALSE(host::InputQueue::Get().IsEmpty());
    // The unused Esc has to go, or the next command that reads the shared queue would be cancelled
    // by it.
    host::InputQueue::Get().Clear();
    for (const PartState& state : States())
        EXPECT_TRUE(state.visible);
}

// Of the two directions square to the piece, 90 degrees to either side, the one from 180 up to but
// not including 360 is taken. A piece at 45 has 135 and 315 and gives 315; one at 300 has 30 and
// 210 and gives 210.
TEST(RouteStretchSnap, TheDragSnapsSquareToThePieceBetween180And359)
{
    const std::pair<int, int> cases[] = {{0, 270}, {270, 180}, {90, 180}, {180, 270},
                                         {45, 315}, {300, 210}};
    for (const auto& [piece, snap] : cases)
        EXPECT_EQ(StretchSnapAngle(piece), snap) << piece;
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// A vertical piece dragged sideways; an elbow below it turns into a branch piece running along
// x. The branch's length marks sit inside its connection marks (14 and 97 for 10 and 100), as a
// piece's geometry stops short of the fitting it meets.
class StretchedBranchTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        root = builder->Piece(L"RT-001", {0, 10, 0}, {0, 100, 0}, 1);
        // The elbow's connection marks at (0, 10) and (10, 0) coincide with the near ends of the
        // root and the branch, so the three parts meet there.
        elbow = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 10, 0}, {10, 0, 0}}, 1);
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-002";
        spec.connectMarks = {{10, 0, 0}, {100, 0, 0}};
        spec.lengthMarks = {{14, 0, 0}, {97, 0, 0}};
        spec.codeLayerLines = {{L"1", {100, 0, 0}}};  // from the block origin
        spec.linkKind = 1;
        branch = builder->Place(spec);
        (void)builder->Group(L"*", {root, elbow, branch}, false);
    }

    // The pointer refers into the list passed in, so that list has to outlive it. Null means the
    // preview holds no entry for the part.
    const StretchPreviewPart* Find(const std::vector<StretchPreviewPart>& parts,
                                   host::ObjectId id) const
    {
        for (const StretchPreviewPart& part : parts)
            if (part.part == id)
                return &part;
        return nullptr;
    }

    // The points come back in the order of the copies, and the tests rely on the mark at the
    // elbow's end coming first. Layer names are compared without regard to case.
    static std::vector<host::Point3d> Marks(const StretchPreviewPart& part,
                                            const std::wstring& layer)
    {
        std::vector<host::Point3d> points;
        for (const auto& copy : part.copies)
            if (const auto* point = dynamic_cast<const host::PointEntity*>(copy.get()))
                if (host::EqualCaseless(point->Layer(), layer))
                    points.push_back(point->Position());
        return points;
    }

    // Gives the first block reference among the copies, owned by the part, or null when there is
    // none.
    static const host::BlockReference* Reference(const StretchPreviewPart& part)
    {
        for (const auto& copy : part.copies)
            if (const auto* reference = dynamic_cast<const host::BlockReference*>(copy.get()))
                return reference;
        return nullptr;
    }

    // A part can be turned over in two ways: by a negative x scale, or by a block normal that
    // points down, seen as a negative z term in the transform. Either one counts.
    static bool Mirrored(const host::BlockReference& reference)
    {
        return reference.ScaleFactors().sx < 0 || reference.BlockTransform()(2, 2) < 0;
    }

    host::ObjectId root, elbow, branch;
};

// Only x and y are checked; the height is left out.
void ExpectAt(const host::Point3d& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
}

// The root runs along y, so only the x of the cursor moves it. The samples are positions, not
// steps: -10, -50, -30 end at -30 and do not add up to -90.
TEST_F(StretchedBranchTest, TheTouchingEndOfTheBranchFollowsAndItsMarksMoveWithIt)
{
    struct Case {
        const char* name;
        std::vector<host::Point3d> cursors;
        double shift;  // where the root ends up, in x
    };
    const Case cases[] = {
        {"one sample", {{-30, 50, 0}}, -30},
        {"three samples", {{-10, 70, 0}, {-50, 20, 0}, {-30, 40, 0}}, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<StretchPreviewPart> parts = PreviewStretch(root, c.cursors);
        const StretchPreviewPart* piece = Find(parts, branch);
        ASSERT_NE(piece, nullptr);
        // The first length mark lies inside the elbow's box: the first end touches it.
        EXPECT_EQ(piece->side, 0);
        // With a shift of -30 the first length mark goes from 14 to -16. The first connection mark
        // is expected at -16 as well, not at 10 - 30 = -20.
        const std::vector<host::Point3d> connect = Marks(*piece, KXCONECT_LAYER);
        const std::vector<host::Point3d> length = Marks(*piece, KXLENGTH_LAYER);
        ASSERT_EQ(connect.size(), 2u);
        ASSERT_EQ(length.size(), 2u);
        // The touching connection mark lands on the moved length mark, once, however many
        // samples; the far marks stay.
        ExpectAt(connect[0], 14 + c.shift, 0);
        ExpectAt(length[0], 14 + c.shift, 0);
        ExpectAt(connect[1], 100, 0);
        ExpectAt(length[1], 97, 0);
        // Without this flag the check would pass unnoticed if the copies held no line at all.
        bool sawLine = false;
        for (const auto& copy : piece->copies)
            if (const auto* line = dynamic_cast<const host::Line*>(copy.get())) {
                sawLine = true;
                // The drawn line starts at the block origin, not at a mark, so it begins at the
                // shift itself, -30, while its far end stays at 100.
                ExpectAt(line->Start(), c.shift, 0);
                ExpectAt(line->End(), 100, 0);
            }
        EXPECT_TRUE(sawLine);
        const StretchPreviewPart* fitting = Find(parts, elbow);
        ASSERT_NE(fitting, nullptr);
        const host::BlockReference* reference = Reference(*fitting);
        ASSERT_NE(reference, nullptr);
        ExpectAt(reference->Position(), c.shift, 0);
        // At x = -30 the elbow is still left of the branch's far end at 100, so the leg keeps its
        // direction and the fitting is not turned over.
        EXPECT_FALSE(Mirrored(*reference));
    }
}

// The branch's far end stays at x = 100. With the elbow at 150 the leg points towards -x and the
// fitting is turned over; back at -30 it points towards +x again. In the last case all three
// samples lie beyond 100, so the fitting ends turned over.
TEST_F(StretchedBranchTest, TheElbowTurnsOverWhenTheBranchReversesAndBackWhenItReturns)
{
    struct Case {
        const char* name;
        std::vector<host::Point3d> cursors;
        bool mirrored;
        double at;
    };
    const Case cases[] = {
        {"dragged past the branch's far end", {{150, 50, 0}}, true, 150},
        {"there and back", {{150, 50, 0}, {-30, 50, 0}}, false, -30},
        {"there, further, back past the end", {{150, 50, 0}, {160, 50, 0}, {120, 50, 0}}, true,
         120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<StretchPreviewPart> parts = PreviewStretch(root, c.cursors);
        const StretchPreviewPart* fitting = Find(parts, elbow);
        ASSERT_NE(fitting, nullptr);
        const host::BlockReference* reference = Reference(*fitting);
        ASSERT_NE(reference, nullptr);
        // What counts is the state after the last sample, whatever the elbow went through on the
        // way.
        EXPECT_EQ(Mirrored(*reference), c.mirrored);
        ExpectAt(reference->Position(), c.at, 0);
    }
}

// The drag goes past the far end, where the elbow's copy is moved and turned over, so a preview
// that touched the placed parts would show here.
TEST_F(StretchedBranchTest, TheDrawingKeepsItsPartsWhereTheyWereAndShowsThem)
{
    (void)PreviewStretch(root, {{150, 50, 0}});
    for (const host::ObjectId id : {root, elbow, branch}) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(reference->IsVisible());
        EXPECT_FALSE(Mirrored(*reference));
    }
    auto placed = host::OpenForRead<host::BlockReference>(elbow);
    ASSERT_TRUE(placed);
    // The copy of the elbow would stand at x = 150 after this drag; the placed one has to be still
    // at the origin.
    ExpectAt(placed->Position(), 0, 0);
}

}  // namespace
}  // namespace tarvo::testing
