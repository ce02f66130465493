/*
 * Feeds the drawing commands typed answers, runs them and reads the entities back from model
 * space. Most tests follow one path: queue a command with its answers, run the queue, then compare
 * geometry and the command events heard. The tests that loop over cases share one drawing and
 * erase its entities before each case. Rings turns donut polylines back into centre, radius and
 * width, both for the open drawing and for one read from a DXF file.
 */
#include "host_commands_fixture.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/sysvars.h"
#include "host/db/entities/text.h"

namespace host::testing {
namespace {

using DrawCommandTest = HostCommandFixture;

TEST_F(DrawCommandTest, LineDrawsSegmentsUntilEnter)
{
    // "@0,5" is an offset from the point before it, so 10,0 becomes 10,5. The "\n" is Enter, which
    // ends the command.
    Type({L"LINE", L"0,0", L"10,0", L"@0,5", L"\n"});
    RunQueued();
    EXPECT_TRUE(SameSegments(Lines(), {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 5, 0}}}));
    EXPECT_TRUE(Heard(L"end:LINE"));
    EXPECT_TRUE(SamePoint(GetVarPoint(L"LASTPOINT"), {10, 5, 0}));
}

TEST_F(DrawCommandTest, LineCloseAndUndo)
{
    struct Case {
        const char* name;
        std::vector<const wchar_t*> answers;
        std::vector<Segment> expected;
    };
    // In the undo case U removes the segment to 9,9 and drawing goes on from 4,0, so the next
    // answer gives 4,0 to 4,3 and not a segment from 9,9.
    const Case cases[] = {
        {"close returns to the first point",
         {L"LINE", L"0,0", L"4,0", L"4,3", L"C"},
         {{{0, 0, 0}, {4, 0, 0}}, {{4, 0, 0}, {4, 3, 0}}, {{4, 3, 0}, {0, 0, 0}}}},
        {"undo takes the last segment back",
         {L"LINE", L"0,0", L"4,0", L"9,9", L"U", L"4,3", L"\n"},
         {{{0, 0, 0}, {4, 0, 0}}, {{4, 0, 0}, {4, 3, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Leftovers of the case before would be counted in this one. ModelSpace() returns its
            // own list of ids, so erasing does not disturb the loop, and the lock ends with the
            // scope before the commands run.
            DocumentLock lock(Doc());
            for (const ObjectId id : ModelSpace())
                (void)OpenForWrite<Entity>(id)->Erase();
        }
        // Type takes an initializer list, which cannot be made from a vector, so the answers are
        // queued one at a time.
        for (const wchar_t* a : c.answers)
            Type({a});
        RunQueued();
        EXPECT_TRUE(SameSegments(Lines(), c.expected));
    }
}

TEST_F(DrawCommandTest, EscKeepsSegmentsAlreadyDrawnAndCancels)
{
    // No Enter follows the second point, so LINE is still asking for a point when the Esc arrives.
    Type({L"LINE", L"0,0", L"3,0"});
    Push(EscapeKey{});
    RunQueued();
    EXPECT_TRUE(SameSegments(Lines(), {{{0, 0, 0}, {3, 0, 0}}}));
    EXPECT_TRUE(Heard(L"cancel:LINE"));
}

TEST_F(DrawCommandTest, PlineDrawsOneLightweightPolylineThroughThePoints)
{
    struct Case {
        const char* name;
        std::vector<const wchar_t*> answers;
        // Empty means that no polyline may be drawn at all, not one without vertices.
        std::vector<Point2d> vertices;
        bool closed;
    };
    const Case cases[] = {
        {"points until Enter",
         {L"PLINE", L"0,0", L"10,0", L"10,5", L"\n"},
         {{0, 0}, {10, 0}, {10, 5}},
         false},
        {"Close closes it", {L"PLINE", L"0,0", L"4,0", L"4,3", L"C"}, {{0, 0}, {4, 0}, {4, 3}}, true},
        {"Undo takes the last point back",
         {L"PLINE", L"0,0", L"9,9", L"U", L"4,0", L"\n"},
         {{0, 0}, {4, 0}},
         false},
        {"one point draws nothing", {L"PLINE", L"2,2", L"\n"}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            DocumentLock lock(Doc());
            for (const ObjectId id : ModelSpace())
                (void)OpenForWrite<Entity>(id)->Erase();
        }
        for (const wchar_t* a : c.answers)
            Type({a});
        RunQueued();
        std::vector<Point2d> vertices;
        bool closed = false;
        // Counted apart from the vertices, because those of two polylines would otherwise run
        // together into one list that could pass for a single polyline.
        int polylines = 0;
        for (const ObjectId id : ModelSpace())
            if (auto polyline = OpenForRead<Polyline>(id)) {
                ++polylines;
                closed = polyline->IsClosed();
                for (int i = 0; i < polyline->NumVerts(); ++i)
                    vertices.push_back(*polyline->Point2dAt(i));
            }
        EXPECT_EQ(polylines, c.vertices.empty() ? 0 : 1);
        ASSERT_EQ(vertices.size(), c.vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            EXPECT_DOUBLE_EQ(vertices[i].x, c.vertices[i].x);
            EXPECT_DOUBLE_EQ(vertices[i].y, c.vertices[i].y);
        }
        EXPECT_EQ(closed, c.closed);
        // Holds for the single point case too: drawing nothing still ends the command normally and
        // does not cancel it.
        EXPECT_TRUE(Heard(L"end:PLINE"));
    }
}

TEST_F(DrawCommandTest, CircleByRadiusOrDiameter)
{
    // The second circle answers D before its size, so 8 is read as a diameter and the radius is 4.
    // The 2 of the first circle is a radius as typed.
    Type({L"CIRCLE", L"5,5", L"2", L"CIRCLE", L"0,0", L"D", L"8"});
    RunQueued();
    std::vector<std::pair<Point3d, double>> circles;
    for (const ObjectId id : ModelSpace())
        if (auto circle = OpenForRead<Circle>(id))
            circles.emplace_back(circle->Center(), circle->Radius());
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_TRUE(SamePoint(circles[0].first, {5, 5, 0}));
    EXPECT_DOUBLE_EQ(circles[0].second, 2.0);
    EXPECT_TRUE(SamePoint(circles[1].first, {0, 0, 0}));
    EXPECT_DOUBLE_EQ(circles[1].second, 4.0);
}

// The rings drawn: centre, middle radius and width of each closed two-arc polyline.
struct DrawnRing {
    Point3d centre;
    // The radius runs to the middle of the band, so the band reaches from radius - width / 2 to
    // radius + width / 2.
    double radius, width;
};

// Rebuilds rings from polylines, skipping entities that are not closed two-vertex polylines. The
// two vertices must be the ends of a horizontal diameter with the left one first, since the radius
// is half the difference in x: vertices at -10,0 and 10,0 give centre 0,0 and radius 10.
std::vector<DrawnRing> Rings(const ObjectIdList& ids)
{
    std::vector<DrawnRing> rings;
    for (const ObjectId id : ids) {
        auto ring = OpenForRead<Polyline>(id);
        if (!ring || ring->NumVerts() != 2 || !ring->IsClosed())
            continue;
        const Point2d a = *ring->Point2dAt(0), b = *ring->Point2dAt(1);
        // A bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle, and
        // two of them close the ring. A wrong bulge fails the test but the ring is still returned.
        EXPECT_DOUBLE_EQ(*ring->BulgeAt(0), 1.0);
        EXPECT_DOUBLE_EQ(*ring->BulgeAt(1), 1.0);
        rings.push_back({{(a.x + b.x) / 2, (a.y + b.y) / 2, ring->Elevation()},
                         (b.x - a.x) / 2, ring->ConstantWidth()});
    }
    return rings;
}

TEST_F(DrawCommandTest, DonutDrawsRingsAtEachCentreAndKeepsItsDiameters)
{
    // Diameters 10 and 30 are radii 5 and 15, which makes the band 15 - 5 = 10 wide.
    Type({L"DONUT", L"10", L"30", L"0,0", L"100,50", L"\n"});
    RunQueued();
    const std::vector<DrawnRing> rings = Rings(ModelSpace());
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_TRUE(SamePoint(rings[1].centre, {100, 50, 0}));
    EXPECT_DOUBLE_EQ(rings[0].radius, 10.0);  // the middle of 5 and 15
    EXPECT_DOUBLE_EQ(rings[0].width, 10.0);
    EXPECT_DOUBLE_EQ(GetVarReal(L"DONUTID"), 10.0);
    EXPECT_DOUBLE_EQ(GetVarReal(L"DONUTOD"), 30.0);
    EXPECT_TRUE(Heard(L"end:DONUT"));
    // Enter keeps the diameters of the last use; a zero inner diameter gives a filled disc.
    ASSERT_EQ(SetVarReal(L"DONUTID", 0.0), Status::Normal);
    Type({L"DONUT", L"\n", L"\n", L"0,200", L"\n"});
    RunQueued();
    const std::vector<DrawnRing> more = Rings(ModelSpace());
    // The two rings of the first run are still in the drawing, so the new one is at index 2.
    ASSERT_EQ(more.size(), 3u);
    // The outer diameter kept is 30, radius 15, and the inner one is 0: the middle lies at 7.5 and
    // the width is the full 15.
    EXPECT_DOUBLE_EQ(more[2].radius, 7.5);
    EXPECT_DOUBLE_EQ(more[2].width, 15.0);
}

TEST_F(DrawCommandTest, DonutEscKeepsRingsDrawnAndCancels)
{
    Type({L"DONUT", L"0", L"150", L"0,0"});
    Push(EscapeKey{});
    RunQueued();
    EXPECT_EQ(Rings(ModelSpace()).size(), 1u);
    EXPECT_TRUE(Heard(L"cancel:DONUT"));
    // The diameter is remembered although the command was cancelled after it was given.
    EXPECT_DOUBLE_EQ(GetVarReal(L"DONUTOD"), 150.0);
}

TEST_F(DrawCommandTest, DonutRingsSaveToDxfAndReadBack)
{
    Type({L"DONUT", L"20", L"60", L"5,5", L"\n"});
    RunQueued();
    // The process number keeps test programs that run at the same time from sharing one file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("donut_" + std::to_string(::getpid()) + ".dxf");
    ASSERT_TRUE(DocumentManager::Get().SaveCopy(Doc(), file));
    auto read = dxf::Read(file);
    // Removed before the assertions, so that a failed read leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(read);
    auto space = OpenForRead<BlockRecord>(read->db.ModelSpaceId());
    ASSERT_TRUE(space);
    const std::vector<DrawnRing> rings = Rings(space->EntityIds());
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_TRUE(SamePoint(rings[0].centre, {5, 5, 0}));
    // Diameters 20 and 60 are radii 10 and 30: the middle is 20 and the width 20.
    EXPECT_DOUBLE_EQ(rings[0].radius, 20.0);
    EXPECT_DOUBLE_EQ(rings[0].width, 20.0);
}

TEST_F(DrawCommandTest, TextTakesHeightRotationAndWords)
{
    // The words go in as one typed answer, and the blanks within them must neither end the text
    // nor split it.
    Type({L"TEXT", L"1,2", L"3.5", L"90", L"Pump room 2"});
    RunQueued();
    const auto ids = ModelSpace();
    ASSERT_EQ(ids.size(), 1u);
    auto text = OpenForRead<Text>(ids.front());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->TextString(), L"Pump room 2");
    EXPECT_DOUBLE_EQ(text->Height(), 3.5);
    // The angle is typed in degrees and stored in radians, so 90 becomes half of pi.
    EXPECT_NEAR(text->RotationRad(), 1.5707963267948966, 1e-12);
    EXPECT_TRUE(SamePoint(text->Position(), {1, 2, 0}));
}

TEST_F(DrawCommandTest, TextDefaultsComeFromTheDrawing)
{
    // The two Enters accept the offered height and rotation, which must be 2.5 and 0 in this
    // drawing.
    Type({L"TEXT", L"0,0", L"\n", L"\n", L"A"});
    RunQueued();
    const auto ids = ModelSpace();
    ASSERT_EQ(ids.size(), 1u);
    auto text = OpenForRead<Text>(ids.front());
    ASSERT_TRUE(text);
    EXPECT_DOUBLE_EQ(text->Height(), 2.5);
    EXPECT_DOUBLE_EQ(text->RotationRad(), 0.0);
}

}  // namespace
}  // namespace host::testing
