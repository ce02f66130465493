// TRIM and EXTEND with a fence across the objects to change: each object it crosses is edited at
// the fence's first crossing.
#include "host_commands_fixture.h"

namespace host::testing {
namespace {

using TrimExtendFenceTest = HostCommandFixture;

TEST_F(TrimExtendFenceTest, FenceEditsEveryObjectItCrosses)
{
    struct Case {
        const char* command;
        Segment edge;
        std::vector<Segment> lines;
        Point3d fenceFrom, fenceTo;
        std::vector<Segment> expectedLines;
    };
    // In the TRIM row the fence at x = 8 runs from y = -1 to y = 3. It crosses the lines at y = 0
    // and y = 2, which lose their part beyond the edge at x = 5, and stops short of the one at y =
    // 8. In the EXTEND row it crosses at x = 4, nearer the end at 5 than the one at 0, so that end
    // moves to 10.
    const Case cases[] = {
        {"TRIM",
         {{5, -10, 0}, {5, 10, 0}},
         {{{0, 0, 0}, {10, 0, 0}}, {{0, 2, 0}, {10, 2, 0}}, {{0, 8, 0}, {10, 8, 0}}},
         {8, -1, 0},
         {8, 3, 0},
         {{{0, 0, 0}, {5, 0, 0}}, {{0, 2, 0}, {5, 2, 0}}, {{0, 8, 0}, {10, 8, 0}}}},
        {"EXTEND",
         {{10, -10, 0}, {10, 10, 0}},
         {{{0, 0, 0}, {5, 0, 0}}, {{0, 2, 0}, {5, 2, 0}}, {{0, 8, 0}, {5, 8, 0}}},
         {4, -1, 0},
         {4, 3, 0},
         {{{0, 0, 0}, {10, 0, 0}}, {{0, 2, 0}, {10, 2, 0}}, {{0, 8, 0}, {5, 8, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        {
            // The lock has its own block so that it is released before the command runs.
            DocumentLock lock(Doc());
            for (const ObjectId id : ModelSpace())
                (void)OpenForWrite<Entity>(id)->Erase();
        }
        const ObjectId edge = AddLine(c.edge.start, c.edge.end);
        for (const Segment& s : c.lines)
            AddLine(s.start, s.end);
        Type({FromUtf8(c.command).c_str()});
        PickHandle(edge);
        // Enter closes the choice of edges; the fence then selects what to change, and the second
        // Enter ends the command.
        Push(EnterKey{});
        Push(AreaSelection{AreaKind::Fence, {c.fenceFrom, c.fenceTo}});
        Push(EnterKey{});
        RunQueued();
        std::vector<Segment> expected = c.expectedLines;
        // The edge is a line in model space too and must come through unchanged.
        expected.push_back(c.edge);
        EXPECT_TRUE(SameSegments(Lines(), expected));
        EXPECT_TRUE(Heard(L"end:" + FromUtf8(c.command)));
    }
}

}  // namespace
}  // namespace host::testing
