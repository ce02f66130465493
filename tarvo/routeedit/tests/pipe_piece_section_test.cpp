// Straight pipe pieces in section: the plain block between four points, the section-line ends
// brought onto the axis, the ends swapped against a piece running the other way, a piece made
// from its material drawing, a route-mark piece stretched, and the replace callback making a
// piece from its material's section drawing.
#include "tarvo/routeedit/section/pipe_piece_section.h"

#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tarvo::testing {
namespace {

// Decided while compiling: a change to the callback's parameters or return type that no longer
// converts to RouteLineMaker stops this file from building.
static_assert(std::is_convertible_v<decltype(&ReplaceSectionPieceCallback), RouteLineMaker>,
              "the callback has the route-replace service's shape");

// Compares x and y to 1e-6 and leaves z out. The checks are EXPECTs, so a test goes on to its
// other points after a miss, and the text passed as what tells which point was off.
void ExpectAt(const host::Point3d& got, const host::Point3d& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-6) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what;
}

// Supplies the two inputs of the section code, a reference that is in no drawing space
// (LooseReference) and a plan part in the drawing (PlanPiece), and reads the resulting block back
// with MembersOf.
class PipePieceSectionTest : public HideDrawingTest {
protected:
    // A reference at the origin to a new block holding one stray line.
    std::unique_ptr<host::BlockReference> LooseReference()
    {
        // Declared outside the scope below so that the id outlives the table and the record, which
        // are both closed again before anything else opens the block.
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"RT-PSEC0001"));
            // The stray line tells a rebuilt block from one that was merely added to: left in
            // place, it would raise the line count of a plain piece from 1 to 2.
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            (void)record->AppendEntity(std::make_unique<host::Line>(host::Point3d(5, 5, 0),
                                                                    host::Point3d(9, 9, 0)));
        }
        // The caller owns the reference. It starts at the origin, so any other position found
        // later was set by the code under test.
        return std::make_unique<host::BlockReference>(host::Point3d(), block);
    }
    // Coordinates here are the block's own. With the reference at (1000,2500), a lineEnd of
    // (3000,0) is the drawing point (4000,2500).
    struct Members {
        std::size_t lines = 0;
        host::Point3d lineEnd;
        std::vector<host::Point3d> connects, lengths;
    };
    static Members MembersOf(host::ObjectId block)
    {
        Members members;
        auto record = host::OpenForRead<host::BlockRecord>(block);
        // A block that does not open gives empty members, so the caller's counts fail instead of
        // the read.
        if (!record)
            return members;
        // The points keep the order in which the block lists them, and the tests index them by it.
        // A point that is not on the connection layer is counted as a length point.
        for (host::ObjectId id : record->EntityIds()) {
            if (auto line = host::OpenForRead<host::Line>(id)) {
                ++members.lines;
                // Each line overwrites the last, so lineEnd means something only for a block of
                // one line.
                members.lineEnd = line->EndPoint().ValueOr(host::Point3d());
            } else if (auto point = host::OpenForRead<host::PointEntity>(id)) {
                (point->Layer() == KXCONECT_LAYER ? members.connects : members.lengths)
                    .push_back(point->Position());
            }
        }
        return members;
    }
    // Connection and length points both lie at a and b, and the part is placed at a, so swapping a
    // and b turns the direction of the piece without moving it.
    host::ObjectId PlanPiece(const host::Point3d& a, const host::Point3d& b,
                             std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        HidePartSpec spec;
        spec.name = L"RT-P";
        spec.at = a;
        spec.lines = {{a, b}};
        spec.connects = {a, b};
        spec.lengths = {a, b};
        spec.attributes = std::move(attributes);
        return Part(spec);
    }
};

TEST_F(PipePieceSectionTest, AStraightBlockRunsFromTheLinesStartWithItsPoints)
{
    auto reference = LooseReference();
    // Block coordinates are the drawing's less the line's start (1000,2500): the end 4000 becomes
    // 3000, and the length points 1200 and 3800 become 200 and 2800.
    MakeStraightPieceBlock(*reference, host::Line({1000, 2500, 0}, {4000, 2500, 0}),
                           {1200, 2500, 0}, {3800, 2500, 0});
    ExpectAt(reference->Position(), {1000, 2500, 0}, "position");
    const Members members = MembersOf(reference->BlockRecordId());
    EXPECT_EQ(members.lines, 1u) << "the stray line is gone";
    ExpectAt(members.lineEnd, {3000, 0, 0}, "line end");
    ASSERT_EQ(members.connects.size(), 2u);
    ExpectAt(members.connects[0], {0, 0, 0}, "first connection");
    ExpectAt(members.connects[1], {3000, 0, 0}, "second connection");
    ASSERT_EQ(members.lengths.size(), 2u);
    ExpectAt(members.lengths[0], {200, 0, 0}, "first length point");
    ExpectAt(members.lengths[1], {2800, 0, 0}, "second length point");
}

TEST_F(PipePieceSectionTest, SectionEndsOffTheAxisAreBroughtOntoItSquare)
{
    const host::ObjectId plan = PlanPiece({0, 0, 0}, {3000, 0, 0}, {{L"S401", L"2500"}});
    auto reference = LooseReference();
    // The axis ends come first, then the section-line ends. (100,2600) lies 100 off the axis y =
    // 2500 and drops square onto it, giving (100,0) in the block; (2900,2500.2) is only 0.2 off
    // and keeps its y.
    RebuildPipePieceSection({host::Point3d(0, 2500, 0), host::Point3d(3000, 2500, 0),
                             host::Point3d(100, 2600, 0), host::Point3d(2900, 2500.2, 0)},
                            *reference, plan);
    ExpectAt(reference->Position(), {0, 2500, 0}, "position");
    const Members members = MembersOf(reference->BlockRecordId());
    ASSERT_EQ(members.lengths.size(), 2u);
    ExpectAt(members.lengths[0], {100, 0, 0}, "projected first end");
    ExpectAt(members.lengths[1], {2900, 0.2, 0}, "an end within 0.5 stays");
}

TEST_F(PipePieceSectionTest, APieceRunningAgainstTheSectionLineHasItsEndsSwapped)
{
    // The plan runs from x = 3000 to 0 while the section points run from 0 to 3000. The block must
    // follow the plan, so it starts at (3000,2500) and its line goes 3000 in the negative x
    // direction.
    const host::ObjectId plan = PlanPiece({3000, 0, 0}, {0, 0, 0}, {{L"S401", L"2500"}});
    auto reference = LooseReference();
    RebuildPipePieceSection({host::Point3d(0, 2500, 0), host::Point3d(3000, 2500, 0),
                             host::Point3d(0, 2500, 0), host::Point3d(3000, 2500, 0)},
                            *reference, plan);
    ExpectAt(reference->Position(), {3000, 2500, 0}, "the block starts at the other end");
    ExpectAt(MembersOf(reference->BlockRecordId()).lineEnd, {-3000, 0, 0}, "line end");
}

TEST_F(PipePieceSectionTest, APieceWithAMaterialDrawingIsMadeFromItUnderItsOwnName)
{
    UseSettingsText("");
    // The folder has to exist first, since copy_file does not create missing directories.
    fs::create_directories(SystemDir() / "材質");
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("材質") / "SGP50.dxf",
                  SystemDir() / "材質" / "SGP50.dxf");
    // SDWG holds the name, without extension, of the drawing copied above. This attribute is what
    // sets the piece apart from the plain ones in the tests before.
    const host::ObjectId plan =
        PlanPiece({0, 0, 0}, {3000, 0, 0},
                  {{L"S401", L"2500"}, {L"S040", L"SGP"}, {L"S120", L"50A"}, {L"SDWG", L"SGP50"}});
    auto reference = LooseReference();
    RebuildPipePieceSection({host::Point3d(0, 2500, 0), host::Point3d(3000, 2500, 0),
                             host::Point3d(0, 2500, 0), host::Point3d(3000, 2500, 0)},
                            *reference, plan);
    ExpectAt(reference->Position(), {0, 2500, 0}, "position");
    // The block id is read again from the reference rather than kept from before the call, so the
    // checks hold whether the old block was refilled or another took its place.
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Name(), L"RT-PSEC0001") << "the made block takes the piece's name";
    const Members members = MembersOf(reference->BlockRecordId());
    // A plain piece has one line, so five or more show that the material drawing was used.
    EXPECT_GE(members.lines, 5u) << "the drawing's outline, centre and cross lines";
    // Finds the largest x among the line ends in block coordinates. The piece starts at 0 and runs
    // towards positive x, so the largest must equal the axis length, 3000.
    double reach = 0;
    if (auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
        for (host::ObjectId id : record->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                for (const auto& end : {line->StartPoint(), line->EndPoint()})
                    reach = std::max(reach, end.ValueOr(host::Point3d()).x);
    EXPECT_NEAR(reach, 3000, 1e-6) << "stretched along the whole axis";
}

TEST_F(PipePieceSectionTest, ARouteMarkPieceIsStretchedInsteadOfRedrawn)
{
    // Filled in by hand because PlanPiece fixes the block name to RT-P, and this case needs one
    // that begins with RTM.
    HidePartSpec spec;
    spec.name = L"RTM-P";
    spec.at = {0, 0, 0};
    spec.lines = {{{0, 0, 0}, {3000, 0, 0}}};
    spec.connects = {{0, 0, 0}, {3000, 0, 0}};
    spec.lengths = spec.connects;
    spec.attributes = {{L"S401", L"2500"}};
    const host::ObjectId plan = Part(spec);
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"RTM-PSEC0001"));
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        // The far connection point is put in first, so the order of the points in the block does
        // not give the direction of the piece.
        for (const host::Point3d& at : {host::Point3d(100, 0, 0), host::Point3d(0, 0, 0)}) {
            auto point = std::make_unique<host::PointEntity>(at);
            (void)point->SetLayer(KXCONECT_LAYER);
            (void)record->AppendEntity(std::move(point));
        }
        // Two outlines, 100 long and 30 either side of the axis, stand for a piece that a plain
        // redraw would reduce to a single line.
        for (double y : {30.0, -30.0})
            (void)record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, y, 0), host::Point3d(100, y, 0)));
    }
    host::BlockReference reference(host::Point3d(0, 2500, 0), block);
    // The section is 300 long although the plan piece is 3000, so the new length must come from
    // these points: the 100 long outlines are to become three times as long.
    RebuildPipePieceSection({host::Point3d(0, 2500, 0), host::Point3d(300, 2500, 0),
                             host::Point3d(0, 2500, 0), host::Point3d(300, 2500, 0)},
                            reference, plan);
    std::vector<std::pair<host::Point3d, host::Point3d>> lines;
    if (auto record = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId()))
        for (host::ObjectId id : record->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id)) {
                host::Point3d a = line->StartPoint().ValueOr(host::Point3d());
                host::Point3d b = line->EndPoint().ValueOr(host::Point3d());
                // Both ends are taken into the drawing before they are measured, so the result
                // counts the same whether the lines in the block or the scale of the reference
                // were changed.
                a.TransformBy(reference.BlockTransform());
                b.TransformBy(reference.BlockTransform());
                lines.emplace_back(a, b);
            }
    ASSERT_EQ(lines.size(), 2u) << "both outlines kept, no plain block made";
    for (const auto& [a, b] : lines) {
        EXPECT_NEAR(a.DistanceTo(b), 300, 1e-6) << "stretched to the new length";
        EXPECT_NEAR(std::min(a.x, b.x), 0, 1e-6);
        // Accepts either outline: y = 2530 and y = 2470 both lie 30 from the axis at 2500, so both
        // give 0.
        EXPECT_NEAR(std::fabs(std::fabs(a.y - 2500) - 30), 0, 1e-6) << "the width kept";
    }
}

// Adds a material table and the section drawing it names to the system folder, which the replace
// callback needs to make a piece.
class SectionPieceCallbackTest : public PipePieceSectionTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only leaves that method; the wrapper makes it end
        // this one too.
        ASSERT_NO_FATAL_FAILURE(PipePieceSectionTest::SetUp());
        UseSettingsText("");
        fs::create_directories(SystemDir() / "材質");
        // The table has a single row, for 50A, so 50A is found and 65A is not. RT50 in the row is
        // the name of the drawing written below.
        WriteBytes(SystemDir() / "材質" / "SGP-RT.csv", "50A|x|60.5|4|5|RT50|V50\n");
        // The section drawing is built in a database of its own, apart from the test drawing. Its
        // model space is closed at the end of the scope, before the file is written.
        host::Database db = host::Database::CreateDefault();
        {
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            ASSERT_TRUE(space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 60, 0))));
        }
        ASSERT_TRUE(host::dxf::Write(db, SystemDir() / "材質" / "RT50.dxf"));
    }
};

TEST_F(SectionPieceCallbackTest, TheMaterialsSectionDrawingBecomesAPieceAlongTheLine)
{
    const host::ObjectId plan = PlanPiece(
        {0, 0, 0}, {3000, 0, 0}, {{L"S401", L"2500"}, {L"S040", L"SGP"}, {L"S120", L"50A"}});
    host::Line line({0, 2500, 0}, {3000, 2500, 0});
    host::ObjectId made;
    double length = 0;
    // The second point is 0.3 short of the line's end, yet the length must come back as exactly
    // 3000. A return of 0 means that a piece was made and that both outputs are set.
    ASSERT_EQ(ReplaceSectionPieceCallback(plan, &line, {0, 2500, 0}, {2999.7, 2500, 0}, &made,
                                          &length),
              0);
    ASSERT_FALSE(made.IsNull());
    EXPECT_EQ(length, 3000.0);
    auto reference = host::OpenForRead<host::BlockReference>(made);
    ASSERT_TRUE(reference);
    ExpectAt(reference->Position(), {0, 2500, 0}, "position");
    EXPECT_EQ(reference->Layer(), L"PIPE");
    EXPECT_EQ(MembersOf(reference->BlockRecordId()).connects.size(), 2u);
    // No value at all is expected here, which is not the same as an empty list: the new piece
    // carries no T_ATT strings.
    EXPECT_FALSE(hostutil::XDataStrings(made, L"T_ATT").has_value());
}

TEST_F(SectionPieceCallbackTest, AShortLineOrAMissingMaterialRowMakesNothing)
{
    const host::ObjectId plan = PlanPiece(
        {0, 0, 0}, {3000, 0, 0}, {{L"S401", L"2500"}, {L"S040", L"SGP"}, {L"S120", L"50A"}});
    host::Line shortLine({0, 2500, 0}, {0.5, 2500, 0});
    // Starts as a valid id, so a null afterwards shows that the callback clears it on failure. The
    // length starts at -1 and must be left as it was.
    host::ObjectId made = plan;
    double length = -1;
    EXPECT_EQ(ReplaceSectionPieceCallback(plan, &shortLine, {0, 2500, 0}, {0.5, 2500, 0}, &made,
                                          &length),
              -1);
    EXPECT_TRUE(made.IsNull());
    EXPECT_EQ(length, -1);
    // The same plan piece except for its size, 65A, which has no row in the material table.
    const host::ObjectId unknown = PlanPiece(
        {0, 0, 0}, {3000, 0, 0}, {{L"S401", L"2500"}, {L"S040", L"SGP"}, {L"S120", L"65A"}});
    host::Line line({0, 2500, 0}, {3000, 2500, 0});
    EXPECT_EQ(ReplaceSectionPieceCallback(unknown, &line, {0, 2500, 0}, {3000, 2500, 0}, &made,
                                          &length),
              -1);
    EXPECT_TRUE(made.IsNull());
}

}  // namespace
}  // namespace tarvo::testing
