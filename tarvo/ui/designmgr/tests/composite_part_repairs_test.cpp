// The parts of a placed composite drawing put right as parts drawn here would be: a route piece
// placed at another scale takes the scale into a definition of its own, leaving every other
// reference of its definition as it was; a linked part placed mirrored or turned is rewritten
// unmirrored with the same look.
#include "drawing_panes_fixture.h"

#include "tarvo/app/command_handlers.h"
#include "tarvo/app/palettes/composite_placement.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <cmath>
#include <numbers>

namespace tarvo::ui::testing {
namespace {

using host::Point3d;

// Compares what a part looks like in its source drawing with what it looks like once placed.
// WriteDrawingOf builds one part in a temporary database, records its look as a list of points and
// writes the DXF file; Place then queues the answers and runs the placement command on that file.
// PlacedParts finds the result by its KX_LINK data, and ExpectLook checks its points against the
// recorded ones after the test has applied the placement's scale, turn and move. Checking the
// reference's own scale and rotation besides the look tells whether a change went into the
// definition or stayed on the reference.
class CompositePartRepairsTest : public DrawingPanesTest {
protected:
    void SetUp() override
    {
        DrawingPanesTest::SetUp();
        UseSettings("");
    }
    // Writes name.dxf in the composite folder holding the part the spec describes, with scale.
    host::ObjectId WriteDrawingOf(const char* name, const kxcomn_test::PartSpec& spec,
                                  const host::Scale3d& scale, std::vector<Point3d>& look)
    {
        host::Database source = host::Database::CreateDefault();
        host::Database* working = host::WorkingDatabase();
        // The source is the working database while the part is built and written. The former one
        // is put back at the end, so that the placement runs in the test's own drawing.
        host::SetWorkingDatabase(&source);
        host::ObjectId part;
        {
            kxcomn_test::RouteDrawingBuilder builder(source);
            part = builder.Place(spec);
            EXPECT_EQ(host::OpenForWrite<host::BlockReference>(part)->SetScaleFactors(scale),
                      host::Status::Ok);
            // Taken after the scale is set, so that the look of a mirrored part is already the
            // mirrored one, and while the source database still exists.
            look = Look(part);
        }
        fs::create_directories(FolderPath());
        EXPECT_TRUE(host::dxf::Write(source, FolderPath() / (std::string(name) + ".dxf")));
        host::SetWorkingDatabase(working);
        return part;
    }
    static void Place(const std::wstring& file, std::vector<std::wstring> typed)
    {
        // The quoted path comes first, then the test's own answers, and Escape ends the command,
        // which goes on taking points for further copies. The whole queue is filled before the
        // handler runs.
        host::InputQueue::Get().Push(host::TypedText{L"\"" + Folder() + L"\\" + file + L"\""});
        for (std::wstring& text : typed)
            host::InputQueue::Get().Push(host::TypedText{std::move(text)});
        host::InputQueue::Get().Push(host::EscapeKey{});
        tarvo::HandlerOf(L"KX_PLACE_DWG")();
    }
    // The line ends and connection marks a reference shows, in the definition's order.
    static std::vector<Point3d> Look(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        std::vector<std::unique_ptr<host::Entity>> parts;
        EXPECT_EQ(reference->Explode(parts), host::Status::Ok);
        std::vector<Point3d> points;
        // A line gives two points and a mark one; other entities are passed over. The order
        // counts, since ExpectLook compares the lists index by index.
        for (const auto& part : parts)
            if (auto* line = host::Cast<host::Line>(part.get())) {
                points.push_back(line->Start());
                points.push_back(line->End());
            } else if (auto* mark = host::Cast<host::PointEntity>(part.get())) {
                points.push_back(mark->Position());
            }
        return points;
    }
    static std::vector<Point3d> Moved(std::vector<Point3d> points, const host::Vector3d& by)
    {
        for (Point3d& p : points)
            p = p + by;
        return points;
    }
    static void ExpectLook(const std::vector<Point3d>& expected, const std::vector<Point3d>& seen)
    {
        // Stops this helper before the loop could read past the shorter list; it does not stop the
        // calling test.
        ASSERT_EQ(expected.size(), seen.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(seen[i].IsEqualTo(expected[i], host::Tolerance{1e-6, 1e-6}))
                << i << ": " << seen[i].x << "," << seen[i].y;
    }
    // The placed parts (references carrying KX_LINK) other than those given.
    host::ObjectIdList PlacedParts(const host::ObjectIdList& besides = {})
    {
        host::ObjectIdList parts;
        auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        // Parts are returned in the model space's order, which the scaled test reads as the order
        // of placing: the copy at the first point is element 0.
        for (const host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id) && hostutil::HasXData(id, L"KX_LINK") &&
                std::find(besides.begin(), besides.end(), id) == besides.end())
                parts.push_back(id);
        return parts;
    }
    static host::ObjectId DefinitionOf(host::ObjectId id)
    {
        return host::OpenForRead<host::BlockReference>(id)->BlockRecordId();
    }
    // Each call gives the same name, RT-001, so a piece already in the drawing and one in the file
    // meet over a single definition name.
    static kxcomn_test::PartSpec PieceSpec()
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
        spec.codeLayerLines = {{L"1", {100, 0, 0}}};
        spec.linkKind = 1;
        spec.attributes = {{L"S401", L"2500"}};
        return spec;
    }
};

TEST_F(CompositePartRepairsTest, AScaledRoutePieceTakesItsScaleIntoADefinitionOfItsOwn)
{
    std::vector<Point3d> look;
    (void)WriteDrawingOf("PIPESET", PieceSpec(), {1, 1, 1}, look);
    // A piece of the same name the drawing had before: the placed drawing's piece refers to its
    // definition.
    kxcomn_test::PartSpec before = PieceSpec();
    before.at = {0, 5000, 0};
    const host::ObjectId existing = builder->Place(before);
    const host::ObjectId existingDefinition = DefinitionOf(existing);
    // Taken before the placement: if the bake changed the shared definition, this reference would
    // show it in the last check.
    const std::vector<Point3d> existingLook = Look(existing);

    // Scale 2 and two points, so two copies are placed before Escape.
    Place(L"PIPESET.dxf", {L"SC", L"2", L"1000,0", L"3000,0"});

    const host::ObjectIdList placed = PlacedParts({existing});
    ASSERT_EQ(placed.size(), 2u) << "one piece per copy";
    const host::Vector3d at[] = {{1000, 0, 0}, {3000, 0, 0}};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        auto reference = host::OpenForRead<host::BlockReference>(placed[i]);
        // The scale reads 1 although the look is doubled, so the doubling has to lie in the
        // definition.
        EXPECT_EQ(reference->ScaleFactors().sx, 1.0);
        EXPECT_EQ(reference->ScaleFactors().sy, 1.0);
        EXPECT_EQ(reference->RotationRad(), 0.0);
        reference.Close();
        std::vector<Point3d> scaled = look;
        // Scaled about the origin first, then moved: the mark at 100,0 ends at 1200,0 in the first
        // copy and at 3200,0 in the second.
        for (Point3d& p : scaled)
            p = Point3d(p.x * 2, p.y * 2, p.z * 2) + at[i];
        ExpectLook(scaled, Look(placed[i]));
        EXPECT_NE(DefinitionOf(placed[i]), existingDefinition);
    }
    EXPECT_NE(DefinitionOf(placed[0]), DefinitionOf(placed[1]))
        << "the second copy's bake leaves the first as it was";
    EXPECT_EQ(DefinitionOf(existing), existingDefinition);
    ExpectLook(existingLook, Look(existing));
}

TEST_F(CompositePartRepairsTest, ARoutePieceAtScaleOneIsNotBaked)
{
    std::vector<Point3d> look;
    (void)WriteDrawingOf("PIPESET", PieceSpec(), {1, 1, 1}, look);
    host::Transcript::Get().Clear();
    Place(L"PIPESET.dxf", {L"1000,0"});
    const host::ObjectIdList placed = PlacedParts();
    ASSERT_EQ(placed.size(), 1u);
    ExpectLook(Moved(look, {1000, 0, 0}), Look(placed[0]));
    EXPECT_EQ(host::Transcript::Get().Text().find(L"経路再作画エラー"), std::wstring::npos);
    // Asked directly as well, since a piece that looks right does not by itself show how the bake
    // classes it.
    EXPECT_EQ(tarvo::palettes::BakeScaledRoutePiece(placed[0]),
              tarvo::palettes::PieceBake::NotScaledPiece);
}

TEST_F(CompositePartRepairsTest, ALinkedPartPlacedMirroredOrTurnedIsRewrittenWithTheSameLook)
{
    struct Case {
        const char* what;
        kxcomn_test::PartSpec spec;
        host::Scale3d scale;
        std::vector<std::wstring> options;  // before the point
        double turnDeg;                     // the placement's turn
        double rotationDeg;                 // of the placed reference
        std::wstring link;                  // its KX_LINK record after
    };
    kxcomn_test::PartSpec valve;
    valve.name = L"RBV-001";
    valve.connectMarks = {{0, 0, 0}, {20, 0, 0}};
    valve.codeLayerLines = {{L"1", {20, 6, 0}}};
    // With the 90 of the mirror row this gives the rotation expected of the placed valve: 30 + 90
    // = 120.
    valve.rotationDeg = 30;
    // V01 is the field the mirror row exchanges for V02; the check at the end covers the record
    // only up to there.
    valve.linkRecord = L"1|P|0|0|0|V01|1|";
    valve.attributes = {{L"SSCL", L"1/2"}};
    // The mirror table of the system folder: "V01|V02|90|1".
    const Case cases[] = {
        {"mirrored valve takes its mirror row", valve, {-1, 1, 1}, {}, 0, 120,
         L"1|P|0|0|0|V02|"},
        {"route piece turned with the drawing ends unturned", PieceSpec(), {1, 1, 1},
         {L"SR", L"90"}, 90, 0, L"1|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The part placed by the earlier case stays in the drawing, so it is noted here and left
        // out of the count.
        const host::ObjectIdList before = PlacedParts();
        std::vector<Point3d> look;
        (void)WriteDrawingOf("PART", c.spec, c.scale, look);
        std::vector<std::wstring> typed = c.options;
        typed.push_back(L"1000,0");
        Place(L"PART.dxf", typed);
        const host::ObjectIdList placed = PlacedParts(before);
        ASSERT_EQ(placed.size(), 1u);
        auto reference = host::OpenForRead<host::BlockReference>(placed[0]);
        EXPECT_GT(reference->ScaleFactors().sx, 0) << "no longer mirrored";
        // With the turned look kept, a rotation of 0 for the route piece means that the turn has
        // gone into the definition's geometry.
        EXPECT_NEAR(reference->RotationRad() * 180 / std::numbers::pi, c.rotationDeg, 1e-9);
        reference.Close();
        // The turn is about the drawing's origin and goes before the move: at 90 degrees the mark
        // at 100,0 becomes 0,100 and lands at 1000,100. Mirroring needs no step here, because the
        // recorded look already has it.
        const host::Matrix3d turn = host::Matrix3d::Rotation(
            c.turnDeg * std::numbers::pi / 180, host::Vector3d::kZAxis, Point3d::kOrigin);
        std::vector<Point3d> expected = look;
        for (Point3d& p : expected)
            p = turn * p + host::Vector3d(1000, 0, 0);
        ExpectLook(expected, Look(placed[0]));
        EXPECT_TRUE(hostutil::XDataStrings(placed[0], L"KX_LINK")->front().starts_with(c.link))
            << host::ToUtf8(hostutil::XDataStrings(placed[0], L"KX_LINK")->front());
    }
}

}  // namespace
}  // namespace tarvo::ui::testing
