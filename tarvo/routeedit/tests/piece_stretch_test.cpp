// The drag preview of a route piece stretched to new ends, and the end tags of its members.
#include "tarvo/routeedit/edit/rebuild/piece_stretch.h"

#include "tarvo/app/tests/hide_fixture.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Builds a block holding a piece 1000 long, stretches a reference to it with StretchPiecePreview
// and checks where each member ends up. MakePreview gives every test a fresh block with known
// members, and StartOf and EndOf read them back by id. Member positions are in block coordinates,
// while the ends passed to the stretch are in drawing coordinates, so expected positions are taken
// relative to the new start. The last tests cover the end tags that decide which members follow
// the far end, and the connection points the stretch depends on.
void ExpectAt(const host::Point3d& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-6);
    EXPECT_NEAR(actual.y, y, 1e-6);
}

class PieceStretchTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"_KX_配線サイズ"));
    }
    // The reference is owned here and is not appended to the drawing, but its block and members
    // are in it, which is why they can be opened by id.
    struct Preview {
        std::unique_ptr<host::BlockReference> reference;
        host::ObjectId body, farTick, nearTick, tagged, ring, note, hatch;
        host::ObjectId connects[2], lengths[2];
    };
    // A piece 1000 long along x drawn in a block of its own, as a drag copy holds it: its body,
    // a tick across each end, a line across the far end tagged to the first end, a ring near the
    // far end, a wire-size note at noteY, a hatch, two connection and two length points.
    Preview MakePreview(double noteY)
    {
        Preview preview;
        host::ObjectId block;
        {
            // The scope closes the block table before the new record is opened for writing.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        // Appends through the open record, so it can be used only until record.Close() below. It
        // takes the entity over, so whatever needs setting on it is set before the call.
        auto add = [&](std::unique_ptr<host::Entity> entity, const wchar_t* layer) {
            (void)entity->SetLayer(layer);
            return *record->AppendEntity(std::move(entity));
        };
        auto line = [](double x0, double y0, double x1, double y1) {
            return std::make_unique<host::Line>(host::Point3d(x0, y0, 0), host::Point3d(x1, y1, 0));
        };
        preview.body = add(line(0, 0, 1000, 0), L"PIPE");
        preview.farTick = add(line(1000, -20, 1000, 20), L"PIPE");
        preview.nearTick = add(line(0, -20, 0, 20), L"PIPE");
        // By its place, 10 from the far end, this line would go with that end; the tag written
        // below ties it to the first end instead.
        preview.tagged = add(line(990, -20, 990, 20), L"PIPE");
        preview.ring = add(std::make_unique<host::Circle>(host::Point3d(980, 0, 0),
                                                          host::Vector3d(0, 0, 1), 5),
                           L"PIPE");
        // Position and alignment point are set alike, since the stretch has to move both together.
        auto text = std::make_unique<host::Text>();
        (void)text->SetPosition({500, noteY, 0});
        (void)text->SetAlignmentPoint({500, noteY, 0});
        (void)text->SetTextString(L"2.0sq");
        preview.note = add(std::move(text), L"_KX_配線サイズ");
        auto hatch = std::make_unique<host::Hatch>();
        (void)hatch->SetPattern(host::HatchPatternType::Predefined, L"SOLID");
        (void)hatch->AppendLoop(host::hatch_loop::kPolyline,
                                {{400, -10}, {420, -10}, {420, 10}, {400, 10}}, {});
        preview.hatch = add(std::move(hatch), L"PIPE");
        for (int i = 0; i < 2; ++i) {
            // Gives (0, 0) and then (1000, 0), the two ends of the body, for both the connection
            // and the length points.
            const host::Point3d at(i * 1000.0, 0, 0);
            preview.connects[i] =
                add(std::make_unique<host::PointEntity>(at), L"_KX_CONNECT");
            preview.lengths[i] = add(std::make_unique<host::PointEntity>(at), L"_KX_LENGTH");
        }
        // Closed by hand before a member is opened again by its id to receive its tag.
        record.Close();
        EXPECT_EQ(hostutil::WriteXDataStrings(preview.tagged, L"T_ATT", {L"1"}),
                  hostutil::XDataWrite::Written);
        // Placed at the origin, so block and drawing coordinates agree until the reference is
        // moved.
        preview.reference = std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block);
        return preview;
    }
    // Gives one reference point whatever the member is: a line's start, a point's or text's
    // position, a circle's centre. An id that opens as none of these gives a default point.
    static host::Point3d StartOf(host::ObjectId id)
    {
        if (auto line = host::OpenForRead<host::Line>(id))
            return line->Start();
        if (auto point = host::OpenForRead<host::PointEntity>(id))
            return point->Position();
        if (auto circle = host::OpenForRead<host::Circle>(id))
            return circle->Center();
        if (auto text = host::OpenForRead<host::Text>(id))
            return text->Position();
        return {};
    }
    // For ids of lines that can be opened only, as the result is used without a check.
    static host::Point3d EndOf(host::ObjectId id) { return host::OpenForRead<host::Line>(id)->End(); }
};

// The note already stands 30 above the middle, where the stretch would put it, so it stays too.
// The hatch is erased even though the ends did not change.
TEST_F(PieceStretchTest, StretchedToTheSameEndsNothingMovesButTheHatchGoes)
{
    Preview preview = MakePreview(30);
    ASSERT_EQ(StretchPiecePreview(*preview.reference, {0, 0, 0}, {1000, 0, 0}), 0);
    ExpectAt(EndOf(preview.body), 1000, 0);
    ExpectAt(StartOf(preview.farTick), 1000, -20);
    ExpectAt(StartOf(preview.nearTick), 0, -20);
    ExpectAt(StartOf(preview.ring), 980, 0);
    ExpectAt(StartOf(preview.note), 500, 30);
    ExpectAt(StartOf(preview.connects[1]), 1000, 0);
    ExpectAt(StartOf(preview.lengths[1]), 1000, 0);
    // An erased member can no longer be opened.
    EXPECT_FALSE(host::OpenForRead<host::Entity>(preview.hatch));
}

TEST_F(PieceStretchTest, TheFarEndFollowsAndTheNoteIsCentredOnTheNewAxis)
{
    struct Case {
        const char* says;
        host::Point3d start, end;
        double noteX, noteY;  // in block coordinates afterwards
    };
    // The note starts at (500, -30). In the first row the new axis runs from (0, 0) to (1600, 0)
    // in the block, so it goes to the middle, 800, and 30 above. In the second the middle is -800,
    // and it is still above. In the third the axis is the block's y axis, 500 from the note, so it
    // ends at (-500, 800).
    const Case cases[] = {
        {"a note 30 below a left-to-right piece ends 30 above the middle", {200, 100, 0},
         {1800, 100, 0}, 800, 30},
        {"drawn right to left the note still reads above", {200, 100, 0}, {-1400, 100, 0}, -800,
         30},
        {"stretched upwards it goes to the left, as far as it stood from the new axis", {0, 0, 0},
         {0, 1600, 0}, -500, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Preview preview = MakePreview(-30);
        ASSERT_EQ(StretchPiecePreview(*preview.reference, c.start, c.end), 0);
        // The far end in block coordinates: the vector between the new ends, because the reference
        // itself moves to the new start.
        const double cx = c.end.x - c.start.x, cy = c.end.y - c.start.y;
        ExpectAt(preview.reference->Position(), c.start.x, c.start.y);
        ExpectAt(StartOf(preview.body), 0, 0);
        ExpectAt(EndOf(preview.body), cx, cy);
        // Far members are shifted by the far end's own move and not turned. In the first row that
        // is 600, so the tick goes from 1000 to 1600 and the ring from 980 to 1580; in the third
        // the tick is still drawn along y.
        ExpectAt(StartOf(preview.farTick), cx, cy - 20);
        ExpectAt(StartOf(preview.nearTick), 0, -20);
        ExpectAt(StartOf(preview.tagged), 990, -20);  // its tag keeps it at the first end
        ExpectAt(StartOf(preview.ring), cx - 20, cy);
        ExpectAt(StartOf(preview.note), c.noteX, c.noteY);
        // Checked apart from the position, because a text stores the two separately.
        ExpectAt(host::OpenForRead<host::Text>(preview.note)->AlignmentPoint(), c.noteX, c.noteY);
        ExpectAt(StartOf(preview.connects[0]), 0, 0);
        ExpectAt(StartOf(preview.connects[1]), cx, cy);
        ExpectAt(StartOf(preview.lengths[0]), 0, 0);
        ExpectAt(StartOf(preview.lengths[1]), cx, cy);
    }
}

// The results are 1 and 2 for the two ends, 0 for the body that spans both, and -1 for the text. A
// member's first classification writes its end into T_ATT, and later calls read that tag back.
TEST_F(PieceStretchTest, MembersAreTaggedWithTheirEndOnce)
{
    Preview preview = MakePreview(30);
    const host::Point3d p1(0, 0, 0), p2(1000, 0, 0);
    EXPECT_EQ(ClassifyMemberEnd(preview.body, p1, p2), 0);
    EXPECT_EQ(ClassifyMemberEnd(preview.farTick, p1, p2), 2);
    EXPECT_EQ(ClassifyMemberEnd(preview.nearTick, p1, p2), 1);
    // Lies at 990, next to the far end, but carries the tag 1 from MakePreview, and the tag
    // decides.
    EXPECT_EQ(ClassifyMemberEnd(preview.tagged, p1, p2), 1);
    EXPECT_EQ(ClassifyMemberEnd(preview.ring, p1, p2), 2);
    EXPECT_EQ(ClassifyMemberEnd(preview.note, p1, p2), -1);
    EXPECT_EQ(hostutil::XDataStrings(*host::OpenForRead<host::Entity>(preview.farTick), L"T_ATT"),
              host::StringList{L"2"});
    // A member classed as -1 is left without a tag.
    EXPECT_FALSE(hostutil::XDataStrings(*host::OpenForRead<host::Entity>(preview.note), L"T_ATT"));
    // Read back, not recomputed: against swapped ends the far tick keeps its tag.
    EXPECT_EQ(ClassifyMemberEnd(preview.farTick, p2, p1), 2);
}

// The stretch finds the old ends from the connection points in the block. Without them it returns
// -1 before anything has moved: the reference stays at (50, 50) and the line still ends at 1000.
TEST_F(PieceStretchTest, APreviewWithoutConnectionPointsIsLeftAsItIs)
{
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
    }
    host::ObjectId body;
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1000, 0, 0));
        body = *record->AppendEntity(std::move(line));
    }
    host::BlockReference bare({50, 50, 0}, block);
    EXPECT_EQ(StretchPiecePreview(bare, {0, 0, 0}, {3000, 0, 0}), -1);
    ExpectAt(bare.Position(), 50, 50);
    ExpectAt(EndOf(body), 1000, 0);
    // An entity that is not a block reference has no block to look into and is refused in the same
    // way.
    host::Line notReference({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(StretchPiecePreview(notReference, {0, 0, 0}, {3000, 0, 0}), -1);
    std::vector<host::Point3d> points;
    EXPECT_EQ(GetLocalConnectPoints(bare, points, false), -1);
    EXPECT_TRUE(points.empty());
}

TEST_F(PieceStretchTest, LocalConnectionPointsAreRelativeToTheBlockAndPlacedOnRequest)
{
    Preview preview = MakePreview(30);
    // Moved off the origin so that the two kinds of coordinates differ: the far point is (1000, 0)
    // in the block and (1000 + 100, 0 + 200) = (1100, 200) once placed.
    ASSERT_EQ(preview.reference->SetPosition({100, 200, 0}), host::Status::Ok);
    std::vector<host::Point3d> local, placed;
    EXPECT_EQ(GetLocalConnectPoints(*preview.reference, local, false), 0);
    EXPECT_EQ(GetLocalConnectPoints(*preview.reference, placed, true), 0);
    ASSERT_EQ(local.size(), 2u);
    ASSERT_EQ(placed.size(), 2u);
    ExpectAt(local[1], 1000, 0);
    ExpectAt(placed[1], 1100, 200);
}

}  // namespace
}  // namespace tarvo::testing
