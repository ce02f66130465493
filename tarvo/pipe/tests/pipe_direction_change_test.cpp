// The flow direction change of drawn pipe parts: the turn table by part name and view code, a
// straight piece rebuilt from its far end, an elbow given the other direction's view, and the
// parts left alone (a view code without a cell, a cancelled selection, a part on a locked layer).
#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"

#include "tarvo/pipe/commands/pipe_direction_change.h"

#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/file_cache.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/ui/pump.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace tarvo::testing {
namespace {

// Names are matched by their beginning, and the first fitting row wins. RBST9-01 fits both RBST9
// and RBST; the longer one must be tested first, or code 1 would give view 01 instead of 02. The
// RT and RTM names give a turn of 0 and view 00 for codes 0 and 9 alike, while RBT9 gives nothing
// for 0 and 7.
TEST(PipeDirectionTurnTable, RowsAreTestedFromTheTopAndEmptyCellsTakeNothing)
{
    struct Case {
        const wchar_t* name;
        int code;
        // No value means that the part is to be left alone, which differs from a turn of 0
        // degrees.
        std::optional<PipeDirectionTurn> turn;
    };
    const Case cases[] = {
        {L"RBST9-01", 1, PipeDirectionTurn{L"180", L"02"}},  // the first row, not "RBST"
        {L"RBST-01", 1, PipeDirectionTurn{L"180", L"01"}},
        {L"RBT9", 3, PipeDirectionTurn{L"180", L"04"}},
        {L"RBL9", 1, PipeDirectionTurn{L"90", L"02"}},
        {L"RB90L", 2, PipeDirectionTurn{L"270", L"01"}},
        {L"RBSL", 6, PipeDirectionTurn{L"180", L"03"}},
        {L"RBL4", 2, PipeDirectionTurn{L"225", L"01"}},
        {L"RBL4", 3, std::nullopt},
        {L"RBC", 2, PipeDirectionTurn{L"180", L"01"}},
        {L"RBC", 5, std::nullopt},
        {L"RBT9", 0, std::nullopt},
        {L"RBT9", 7, std::nullopt},
        {L"RT-001", 0, PipeDirectionTurn{L"0", L"00"}},
        {L"RTM-001", 9, PipeDirectionTurn{L"0", L"00"}},
        {L"RBRD", 1, std::nullopt},
        {L"XX", 1, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto turn = PipeComn_DirectionTurnFor(c.name, c.code);
        // Stops the test on a mismatch, so that c.turn is known to hold a value when it is read
        // below.
        ASSERT_EQ(turn.has_value(), c.turn.has_value()) << host::ToUtf8(c.name) << " " << c.code;
        if (turn) {
            EXPECT_EQ(turn->rotation, c.turn->rotation) << host::ToUtf8(c.name) << " " << c.code;
            EXPECT_EQ(turn->code, c.turn->code) << host::ToUtf8(c.name) << " " << c.code;
        }
    }
}

// Sets up a drawing, the settings the command reads and a builder for the parts. RunOn then starts
// the command on chosen parts, and View and RotationDeg read back what it did to them.
class PipeDirectionChangeTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        UseSettingsText("区切り記号=|\n経路部品索引=C:\\kx\\Parts\\経路部品");
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        // Drops file contents read earlier, so the settings written just above are the ones found.
        host::ClearFileCache();
        pipes = std::make_unique<pipe::testing::PipeRouteBuilder>(doc->GetDatabase());
    }
    void TearDown() override
    {
        (void)host::SetSelectionFunction({});
        // The builder was made on the database of the fixture's drawing, so it goes before the
        // base class tears down.
        pipes.reset();
        PipePaletteTest::TearDown();
    }
    // The view code is the sixth link field, index 5. A part with fewer fields gives "(none)",
    // which equals no code, so a comparison fails instead of reading past the end.
    static std::wstring View(host::ObjectId part)
    {
        const auto fields = tarvo::LinkFieldsOf(part);
        return fields && fields->size() > 5 ? (*fields)[5] : L"(none)";
    }
    static double RotationDeg(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->RotationRad() * 180.0 / std::numbers::pi : -1.0;
    }
    // A filled list becomes the implied selection and the command works on it. An empty list makes
    // the command ask for a selection, which is how the cancelled pick is reached.
    void RunOn(const host::ObjectIdList& picked)
    {
        doc->SetPickFirst(picked);
        PipeComn_ChangeDirection();
        host::PumpUntilIdle();
    }

    std::unique_ptr<pipe::testing::PipeRouteBuilder> pipes;
};

TEST_F(PipeDirectionChangeTest, AStraightPieceIsRebuiltFromItsFarEnd)
{
    const host::ObjectId piece = pipes->Pipe({0, 0, 0}, {950, 0, 0}, L"1000");
    RunOn({piece});
    // Read through the id from before the run, so the piece has to keep its id when it is rebuilt.
    // Its marks come in drawing order: 0 then 950 before, 950 then 0 after.
    const auto ends = tarvo::MarksOn(piece, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0].x, 950.0, 1e-6) << "the piece now starts at its former end";
    EXPECT_NEAR(ends[1].x, 0.0, 1e-6);
    EXPECT_TRUE(doc->PickFirst().empty()) << "the implied selection is emptied";
}

TEST_F(PipeDirectionChangeTest, AnElbowTakesTheViewOfTheOtherDirectionAndTurns)
{
    // The builder's elbow has the view code 03: the row gives 180 degrees and view 06. It names
    // a drawing that the library does not hold, so its block stays as it is.
    const host::ObjectId elbow = pipes->Elbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}},
                                              {{L"SDNM", L"ELBOW"}, {L"SSP1", L"50x50"}});
    const double before = RotationDeg(elbow);
    RunOn({elbow});
    EXPECT_EQ(View(elbow), L"06");
    // Adding 360 before fmod keeps the difference positive: from 270 to 90 degrees is -180, which
    // becomes 180.
    EXPECT_NEAR(std::fmod(RotationDeg(elbow) - before + 360.0, 360.0), 180.0, 1e-6);
}

TEST_F(PipeDirectionChangeTest, PartsWithoutACellOrOnALockedLayerOrACancelledPickStayAsTheyAre)
{
    // Unlike the elbow, which also has code 03, this part's name has no turn for that code, so
    // neither view nor rotation may change.
    const host::ObjectId bend = pipes->Fitting(L"RBL4", {0, 0, 0}, {{-50, 0, 0}, {50, 50, 0}}, L"03");
    RunOn({bend});
    EXPECT_EQ(View(bend), L"03") << "RBL4 has no cell for the code 3";
    EXPECT_NEAR(RotationDeg(bend), 0.0, 1e-6);

    const host::ObjectId elbow = pipes->Elbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}});
    (void)host::SetSelectionFunction(
        [](std::wstring_view, const host::Point3d*, const host::Point3d*, const host::CodedList*,
           host::SelectionSetName&, const host::SelectionPrompts*) { return host::Status::Cancel; });
    // With nothing picked first, the command calls the selection function set above, which answers
    // Cancel.
    RunOn({});
    EXPECT_EQ(View(elbow), L"03") << "a cancelled selection changes nothing";
    (void)host::SetSelectionFunction({});

    const auto layer = host::FindOrAddLayer(doc->GetDatabase(), L"LOCKED-PIPE");
    ASSERT_TRUE(layer);
    // The elbow is put on the layer before the layer is locked, so the lock cannot stand in the
    // way. Each opened object lives only for its own if statement and is released before the
    // command runs.
    if (auto entity = host::OpenForWrite<host::Entity>(elbow))
        ASSERT_EQ(entity->SetLayer(L"LOCKED-PIPE"), host::Status::Ok);
    if (auto record = host::OpenForWrite<host::LayerRecord>(*layer))
        ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
    RunOn({elbow});
    EXPECT_EQ(View(elbow), L"03") << "a part on a locked layer is skipped";
}

}  // namespace
}  // namespace tarvo::testing
