// The contact sheet of the rack fitting updaters: every family reshaped through its updater, for
// both beam representations and four directions, one reference per fitting at a known cell of
// one drawing with a label; saved as rack-updaters.dxf and read back by the independent reader
// (audit, connection points, no block definition left without a reference), and pictured as
// rack-updaters.png.
#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "rack_sheet_support.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_fitting_updaters.h"

#include "host/db/coded_value.h"
#include "host/db/entities/text.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::rack {
namespace {

// Draws a grid of fittings, one row per family and beam value and one column per direction, and
// checks it as a whole. For each cell a new empty block gets a reference, the family's updater
// fills the block, and only then does the reference go into model space. The updaters take their
// sizes from shared rack variables, so these must hold the same values at the start of each row.
// At the end the drawing's own connection points are compared with those read back from the saved
// file.
constexpr double kCellPitch = 2400.0;
constexpr double kArm = 800.0;  // how far the direction points lie from a fitting's centre

// Angles are in degrees, counter-clockwise from the x axis: 90 gives the point 800 above the
// centre. The result lies at level 0 whatever the centre's z is.
host::Point3d Toward(const host::Point3d& c, double degrees, double distance = kArm)
{
    const double r = degrees * std::numbers::pi / 180.0;
    return {c.x + distance * std::cos(r), c.y + distance * std::sin(r), 0.0};
}

// Brings updaters with different parameters under one call, so that the test can loop over them.
// The prefix names the blocks, the minimum is a lower bound on connection points, and update
// returns 0 on success.
struct UpdaterFamily {
    const wchar_t* label;
    const wchar_t* prefix;
    int minConnects;
    // Reshapes the reference at centre for the beam representation, the family turned by d.
    std::function<int(host::BlockReference& r, int beam, const host::Point3d& c, double d)> update;
};

const UpdaterFamily kFamilies[] = {
    {L"bend", L"RBL", 2,
     [](host::BlockReference& r, int beam, const host::Point3d& c, double d) {
         // The updater's own point list is dropped here and in the entries below; the test counts
         // the points that really stand in the block.
         std::vector<host::Point3d> points;
         return RackCore_UpdateBendPreview(&r, beam, 0, c, Toward(c, d + 180.0),
                                           Toward(c, d + 90.0), points);
     }},
    {L"outside elbow", L"RBSLD", 2,
     [](host::BlockReference& r, int beam, const host::Point3d& c, double d) {
         std::vector<host::Point3d> points;
         return RackCore_UpdateOutsideElbowPreview(&r, beam, Toward(c, d + 180.0), c,
                                                   Toward(c, d), true, points);
     }},
    {L"inside elbow", L"RBSLU", 2,
     [](host::BlockReference& r, int beam, const host::Point3d& c, double d) {
         std::vector<host::Point3d> points;
         // The outer points are passed the other way round than for the outside elbow: the first
         // lies at d, the last at d + 180.
         return RackCore_UpdateInsideElbowPreview(&r, beam, Toward(c, d), c,
                                                  Toward(c, d + 180.0), true, points);
     }},
    {L"tee", L"RBT", 3,
     [](host::BlockReference& r, int beam, const host::Point3d& c, double d) {
         std::vector<host::Point3d> points;
         return RackCore_UpdateTeePreview(&r, beam, c, Toward(c, d + 180.0), Toward(c, d),
                                          Toward(c, d + 90.0), 0, points);
     }},
    {L"3-way branch", L"RBC", 4,
     [](host::BlockReference& r, int beam, const host::Point3d& c, double d) {
         // The ends go clockwise from the incoming side: for d = 0 they are left, up, right and
         // down.
         const host::Point3d ends[4] = {Toward(c, d + 180.0), Toward(c, d + 90.0), Toward(c, d),
                                        Toward(c, d + 270.0)};
         std::vector<host::Point3d> points;
         return RackCore_UpdateCrossPreview(&r, beam, c, ends, false, points);
     }},
    {L"size change", L"RBH", 2,
     [](host::BlockReference& r, int /*beam*/, const host::Point3d& c, double d) {
         std::vector<host::Point3d> points;
         // A size change needs two different widths, so the branch is narrowed from 300 to 200 for
         // this call alone. The result is kept in a variable so that the 300 is back before
         // returning; otherwise the families after this one would be drawn with the narrow branch.
         RackBranchWidth = 200;
         const int result = RackCore_UpdateReducerPreview(&r, 0, c, d, points);
         RackBranchWidth = 300;
         return result;
     }},
    {L"riser section", L"RBS", 1,
     [](host::BlockReference& r, int beam, const host::Point3d& c, double d) {
         // There are no direction points here: the section is turned by the angle itself. One
         // connection point is enough for this family.
         return RackCore_UpdateRiserSection(&r, beam, true, d, c, 0, {}, 0);
     }},
    {L"free-connection elbow", L"RB45L", 2,
     [](host::BlockReference& r, int /*beam*/, const host::Point3d& c, double d) {
         return RackCore_UpdateFreeElbowSymbol(&r, c, d, 6);
     }},
};

class RackUpdatersSheetTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // Built only after the base set-up and released before the base tear-down, which is why
        // the builder sits in an optional.
        builder.emplace();
        // The updaters read these shared variables instead of taking sizes as arguments, so each
        // test has to start from known values.
        RackMainWidth = RackBranchWidth = 300;
        RackMainHeight = RackBranchHeight = 100;
        RackRouteLevel = 2500;
        // Mode 3 draws a point as an X, and the positive size below is in drawing units. With the
        // default dot, the connection points could hardly be seen in the picture.
        ASSERT_EQ(Db().SetHeaderVar(L"PDMODE", {host::rt::kShort, std::int16_t{3}}),
                  host::Status::Ok);
        ASSERT_EQ(Db().SetHeaderVar(L"PDSIZE", {host::rt::kReal, 60.0}), host::Status::Ok);
    }
    void TearDown() override
    {
        builder.reset();
        TarvoTest::TearDown();
    }
    host::Database& Db() { return builder->Db(); }
    // A failed ASSERT in here only leaves this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void AddToModel(std::unique_ptr<host::Entity> entity)
    {
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(model->AppendEntity(std::move(entity)));
    }
    // A reference at centre to a new empty block of the prefix.
    std::unique_ptr<host::BlockReference> EmptyFitting(const wchar_t* prefix,
                                                       const host::Point3d& centre)
    {
        std::unique_ptr<host::BlockReference> reference;
        // The name is free only until the block is added, so the block is made at once and the
        // next call gets another name. This gives each fitting its own definition.
        const auto name = hostutil::FreeBlockName(prefix, 4);
        EXPECT_TRUE(name);
        // On failure the reference stays null, and the caller has to check it before use.
        if (!name || !AddBlockTo(Db(), *name))
            return reference;
        // The reference is not in model space yet; the caller owns it until it is appended.
        EXPECT_EQ(hostutil::MakeInsert(reference, *name, centre, 0.0, {1, 1, 1}),
                  hostutil::InsertMaking::Made);
        return reference;
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
};

TEST_F(RackUpdatersSheetTest, EveryFamilyForBothBeamsInFourDirections)
{
    constexpr double kDirections[] = {0.0, 90.0, 180.0, 270.0};
    int row = 0, references = 0;
    for (const UpdaterFamily& family : kFamilies) {
        // The row goes up with each beam value and runs on across the families: eight families
        // give 16 rows and 64 references.
        for (int beam = 0; beam <= 1; ++beam, ++row) {
            for (std::size_t column = 0; column < std::size(kDirections); ++column) {
                const double d = kDirections[column];
                SCOPED_TRACE(::testing::Message()
                             << host::ToUtf8(family.label) << " beam " << beam << " at " << d);
                // Rows go downwards. The tee, fourth in the table, has rows 6 and 7, so its second
                // beam stands at y -16800.
                const host::Point3d centre(column * kCellPitch, -row * kCellPitch, 0);
                std::unique_ptr<host::BlockReference> reference =
                    EmptyFitting(family.prefix, centre);
                ASSERT_TRUE(reference);
                ASSERT_EQ(family.update(*reference, beam, centre, d), 0);
                // Read before the reference is moved into model space below, as the pointer is
                // empty after that.
                const std::vector<host::Point3d> connects =
                    testing::WorldConnectPoints(*reference);
                EXPECT_GE(static_cast<int>(connects.size()), family.minConnects);
                // A point farther than 1200 from the centre would reach into the next cell; the
                // arms of 800 leave 400 to spare.
                for (const host::Point3d& p : connects)
                    EXPECT_LE(p.DistanceTo(centre), kCellPitch / 2.0) << "inside its cell";
                ASSERT_NO_FATAL_FAILURE(AddToModel(std::move(reference)));
                ++references;
            }
            const std::wstring label =
                std::wstring(family.label) + (beam == 0 ? L" 親桁" : L" 子桁");
            // The label stands one cell to the left of the first column, level with the centres of
            // its row.
            ASSERT_NO_FATAL_FAILURE(AddToModel(std::make_unique<host::Text>(
                host::Point3d(-kCellPitch, -row * kCellPitch, 0), label, 110.0)));
        }
    }
    EXPECT_EQ(references, static_cast<int>(std::size(kFamilies)) * 2 * 4);

    const std::map<std::string, int> own = testing::OwnConnectPoints(Db());
    // The map is keyed by block name, so two references to one block would fall together into one
    // entry and the size would come out below the reference count.
    EXPECT_EQ(static_cast<int>(own.size()), references) << "one definition per reference";
    const auto checked = testing::SaveAndCheck(Db(), Root() / "rack-updaters.dxf");
    // The counts start at -1, so 0 also shows that an audit line was read.
    EXPECT_EQ(checked.auditErrors, 0);
    EXPECT_EQ(checked.auditFixes, 0);
    // Names and counts are compared together, so a block lost or renamed on saving fails here just
    // as a lost point does.
    EXPECT_EQ(checked.connectPoints, own) << "the independent reader finds the same points";
    EXPECT_EQ(checked.unreferencedBlocks, 0);
    ASSERT_NO_FATAL_FAILURE(
        testing::RenderModelSpace(Db(), Root() / "rack-updaters.png", 1200, 2000));
}

}  // namespace
}  // namespace tarvo::rack
