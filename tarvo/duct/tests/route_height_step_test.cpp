// The height difference of a straight rectangular duct piece: where the two offset fittings go,
// the "Z2:" text, the refusals with their messages, and a pass on a grouped piece that leaves two
// fittings with opposite steps and the stretch between them at the new height.
#include "tarvo/duct/commands/route_height_step.h"

#include "common_settings_name.h"
#include "rework_piece_fixture.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/block_record.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;
using host::Point3d;

TEST(LayOutHeightStep, PlacesEachFittingHalfALengthInsideItsProjectedPoint)
{
    struct Case {
        const char* what;
        Point3d firstPick, secondPick;
        unsigned refusal;
        double firstX, secondX, angleDeg;
    };
    // A fitting is 300 long, so each centre lies 150 inside its point: 1000 + 150 = 1150 and 1611
    // - 150 = 1461. The y values of the picks vanish in the projection onto the piece. Two
    // fittings need 600 and a little more, with the limit between 609 and 611. Picked backwards,
    // the offsets change sign, 3000 - 150 = 2850 and 1000 + 150 = 1150, and the angle turns to
    // 180.
    const Case cases[] = {
        {"611 apart is enough", {1000, 80, 0}, {1611, -40, 0}, 0, 1150, 1461, 0},
        {"609 apart is too short", {1000, 0, 0}, {1609, 0, 0}, res::kPointsTooClose, 0, 0, 0},
        {"picked backwards: the fittings still lie inside", {3000, 0, 0}, {1000, 0, 0}, 0, 2850,
         1150, 180},
        {"the first point beyond the start", {-1, 0, 0}, {3000, 0, 0},
         res::kFirstPointNoCrossing, 0, 0, 0},
        {"the second point beyond the end", {1000, 0, 0}, {5000.5, 0, 0},
         res::kSecondPointNoCrossing, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::HeightStepLayout layout;
        const unsigned refusal =
            duct::LayOutHeightStep({0, 0, 0}, {5000, 0, 0}, c.firstPick, c.secondPick, 300.0,
                                   layout);
        EXPECT_EQ(refusal, c.refusal);
        // The return value is the id of the message to print, or 0 when the layout was made. A
        // refused row has no layout to compare, so its zeros are mere fillers.
        if (refusal == 0) {
            EXPECT_NEAR(layout.first.x, c.firstX, 1e-9);
            EXPECT_NEAR(layout.second.x, c.secondX, 1e-9);
            EXPECT_NEAR(layout.first.y, 0.0, 1e-9);
            EXPECT_NEAR(layout.angleDeg, c.angleDeg, 1e-9);
        }
    }
}

TEST(LayOutHeightStep, FollowsASlantedPiece)
{
    duct::HeightStepLayout layout;
    ASSERT_EQ(duct::LayOutHeightStep({0, 0, 0}, {3000, 3000, 0}, {1000, 1000, 0}, {2000, 2000, 0},
                                     200.0, layout),
              0u);
    // Half of the 200 long fitting is 100 along the piece, which at 45 degrees is 70.71 in x and
    // in y. The first centre is then at 1070.71 and the second at 1929.29.
    const double step = 100.0 / std::sqrt(2.0);
    EXPECT_NEAR(layout.first.x, 1000 + step, 1e-9);
    EXPECT_NEAR(layout.second.y, 2000 - step, 1e-9);
    EXPECT_NEAR(layout.angleDeg, 45.0, 1e-9);
}

TEST(HeightStepText, DropsZerosAndCutsTowardZeroWithoutDecimals)
{
    struct Case {
        double difference;
        int decimals;
        const wchar_t* text;
    };
    // The negative row tells cutting from rounding down: -150.5 becomes -150, where rounding down
    // would give -151. With 8 decimals the trailing zeros go, and the decimal point goes with them
    // when nothing is left behind it.
    const Case cases[] = {
        {150.5, 0, L"150"}, {-150.5, 0, L"-150"}, {150.5, 8, L"150.5"},
        {150.0, 8, L"150"}, {-75.25, 2, L"-75.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difference);
        EXPECT_EQ(duct::HeightStepText(c.difference, c.decimals), c.text);
    }
}

// Runs the whole command from scripted input and then judges it by the parts in model space and
// the printed lines. The bus-duct mode, the options and the transcript are shared by the tests, so
// they have to be reset around each one.
class RouteHeightStepTest : public ReworkPieceTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only leaves the base function. The wrapper stops this
        // one too, before it copies into an installation that may not exist.
        ASSERT_NO_FATAL_FAILURE(ReworkPieceTest::SetUp());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / fs::u8path("経路部品"),
                 Installation() / "Parts" / fs::u8path("経路部品"), fs::copy_options::recursive);
        UseSettingsText("");
        settingsName.emplace();  // the attribute tables find the parts folder by it
        // Lines printed during set-up must not be taken for messages of the command.
        host::Transcript::Get().Clear();
        duct::DuctEngine().attrDefaults.busDuct = 0;
    }
    void TearDown() override
    {
        // The settings name is dropped before the base tears down the installation it was created
        // on top of.
        settingsName.reset();
        duct::DuctEngine().attrDefaults.busDuct = 0;
        ReworkPieceTest::TearDown();
    }

    // A single-line piece (0,0)-(5000,0) at 2500 in a duct group of its own.
    host::ObjectId GroupedPiece(const ReworkItems& items = PieceItems())
    {
        const host::ObjectId piece = Piece({0, 0, 0}, {5000, 0, 0}, {0, 0, 0}, {5000, 0, 0}, items);
        builder->SetLink(piece, tarvo_test::SupplyDuctLink(false));
        (void)builder->Group(L"*", {piece});
        return piece;
    }

    // Queues one run of the command in the order it asks: the piece, Enter to end the selection,
    // then the first point, the second point and the difference. The piece is picked by handle, so
    // the pick does not depend on what lies at a coordinate.
    static void QueueStep(host::ObjectId piece, std::vector<std::wstring> answers)
    {
        host::InputQueue& queue = host::InputQueue::Get();
        queue.Push(host::PickByHandle{{piece.GetHandle().ToText()}});
        queue.Push(host::EnterKey{});
        for (std::wstring& answer : answers) {
            // An empty answer becomes a bare Enter, which accepts what the prompt offers.
            if (answer.empty())
                queue.Push(host::EnterKey{});
            else
                queue.Push(host::TypedText{std::move(answer)});
        }
    }

    // The references in model space whose part name begins with prefix, by x of insertion.
    host::ObjectIdList PartsNamed(const std::wstring& prefix)
    {
        host::ObjectIdList found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (duct::PartNameOf(id).starts_with(prefix))
                found.push_back(id);
        // The order in which the command creates its parts should not matter to the tests, so
        // index 0 is the leftmost part. Parts with the same x would come in no particular order.
        std::sort(found.begin(), found.end(), [](host::ObjectId a, host::ObjectId b) {
            Point3d pa, pb, ea, eb;
            (void)RuleComn_rootPoint(a, pa, ea, false);
            (void)RuleComn_rootPoint(b, pb, eb, false);
            auto ra = host::OpenForRead<host::BlockReference>(a);
            auto rb = host::OpenForRead<host::BlockReference>(b);
            return ra->Position().x < rb->Position().x;
        });
        return found;
    }

    static std::wstring Z2Of(host::ObjectId fitting)
    {
        std::wstring value;
        // The substitute text can never equal a height, so a missing field shows up plainly in the
        // failure output.
        return DuctCore_GetPartParaValue(fitting, L"Z2:", value) == 0 ? value : L"<none>";
    }

    static bool StepPrinted(unsigned id)
    {
        const std::wstring text = LoadText(id);
        // The search leaves out the message's first character and accepts the rest anywhere in a
        // line. The message needs at least two characters: an empty text would make substr throw,
        // and a single character would match any line.
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(text.substr(1)) != std::wstring::npos)
                return true;
        return false;
    }

    // Optional, so that its lifetime can start in the middle of SetUp and end in TearDown rather
    // than span the whole fixture object.
    std::optional<CommonSettingsName> settingsName;
};

TEST_F(RouteHeightStepTest, AStepOnAGroupedPieceMakesTwoFittingsAndRaisesTheStretch)
{
    const host::ObjectId piece = GroupedPiece();
    // The points are picked 100 to either side of the piece to show that they are projected onto
    // it.
    QueueStep(piece, {L"1000,100", L"3000,-100", L"150.5"});
    ChgeComn_DuctHeightDifference();
    const host::ObjectIdList fittings = PartsNamed(L"RBHP");
    ASSERT_EQ(fittings.size(), 2u);
    // 150.5 is cut to 150 in the text, and the second fitting carries the opposite step so that
    // the run comes back to its old height.
    EXPECT_EQ(Z2Of(fittings[0]), L"150");
    EXPECT_EQ(Z2Of(fittings[1]), L"-150");
    EXPECT_EQ(Attr(fittings[0], L"S401"), L"2500");
    // The second fitting starts from the raised stretch, 2500 + 150 = 2650, and steps down from
    // there.
    EXPECT_EQ(Attr(fittings[1], L"S401"), L"2650");
    const host::ObjectIdList pieces = PartsNamed(L"RT");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(Attr(pieces[0], L"S401"), L"2500");
    EXPECT_EQ(Attr(pieces[1], L"S401"), L"2650");
    EXPECT_EQ(Attr(pieces[2], L"S401"), L"2500");
}

TEST_F(RouteHeightStepTest, CarriedElevationsFollowTheNewHeights)
{
    duct::DuctOptions().elRoute = true;
    ReworkItems items = PieceItems();  // S401 2500, SELV 3500: floor level 1000
    items.push_back({L"SFLN", L"2F"});
    const host::ObjectId piece = GroupedPiece(items);
    QueueStep(piece, {L"1000,0", L"3000,0", L"150"});
    ChgeComn_DuctHeightDifference();
    // The option is switched off right after the command, ahead of the assertions that could leave
    // the test early with it still on.
    duct::DuctOptions().elRoute = false;
    const host::ObjectIdList fittings = PartsNamed(L"RBHP");
    ASSERT_EQ(fittings.size(), 2u);
    EXPECT_EQ(Attr(fittings[0], L"SELV"), L"3500");
    EXPECT_EQ(Attr(fittings[1], L"SELV"), L"3650");
    EXPECT_EQ(Attr(fittings[1], L"SFLN"), L"2F");
    // The floor level is the elevation less the height, and raising both by 150 keeps it: 3650 -
    // 2650 = 1000.
    EXPECT_EQ(Attr(fittings[1], L"SELD"), L"1000");
    const host::ObjectIdList pieces = PartsNamed(L"RT");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(Attr(pieces[1], L"SELV"), L"3650");
    EXPECT_EQ(Attr(pieces[1], L"SFLN"), L"2F");
}

TEST_F(RouteHeightStepTest, EachRefusalPrintsItsMessageAndPicksAgain)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> answers;
        unsigned message;
    };
    const Case cases[] = {
        {"a zero difference", {L"1000,0", L"3000,0", L"0"}, res::kInvalidInput},
        {"no crossing for the first point", {L"-500,0", L"3000,0", L"100"},
         res::kFirstPointNoCrossing},
        {"no crossing for the second point", {L"1000,0", L"5200,0", L"100"},
         res::kSecondPointNoCrossing},
        {"the points too close", {L"1000,0", L"1100,0", L"100"}, res::kPointsTooClose},
    };
    // One piece serves all the rows. That works because a refused step has to leave it unchanged,
    // which the last check of each row confirms.
    const host::ObjectId piece = GroupedPiece();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, a message from an earlier row could satisfy this one.
        host::Transcript::Get().Clear();
        QueueStep(piece, c.answers);
        ChgeComn_DuctHeightDifference();
        EXPECT_TRUE(StepPrinted(c.message));
        EXPECT_TRUE(PartsNamed(L"RBHP").empty());
        EXPECT_EQ(Attr(piece, L"S401"), L"2500");
    }
}

TEST_F(RouteHeightStepTest, AnEmptyDifferenceTakesTheCurrentHeight)
{
    const host::ObjectId piece = GroupedPiece();
    // Enter at the difference prompt takes the piece's own 2500 as the step, so the second fitting
    // ends up at 2500 + 2500 = 5000.
    QueueStep(piece, {L"1000,0", L"3000,0", L""});
    ChgeComn_DuctHeightDifference();
    const host::ObjectIdList fittings = PartsNamed(L"RBHP");
    ASSERT_EQ(fittings.size(), 2u);
    EXPECT_EQ(Z2Of(fittings[0]), L"2500");
    EXPECT_EQ(Attr(fittings[1], L"S401"), L"5000");
}

TEST_F(RouteHeightStepTest, APieceWhoseBusDuctMarkDisagreesIsNotTaken)
{
    struct Case {
        const char* what;
        const wchar_t* mark;
        int engineBusDuct;
    };
    const Case cases[] = {
        {"a bus duct outside bus-duct mode", L"1", 0},
        {"a plain duct in bus-duct mode", L"0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Transcript::Get().Clear();
        ReworkItems items = PieceItems();
        items.push_back({L"$BD1", c.mark});
        const host::ObjectId piece = GroupedPiece(items);
        // The mode is set after the piece is built, so it affects the command and not the
        // construction.
        duct::DuctEngine().attrDefaults.busDuct = c.engineBusDuct;
        QueueStep(piece, {});
        ChgeComn_DuctHeightDifference();
        // The first-point prompt comes after the selection, so its absence shows that the piece
        // was turned away there. No answers are queued for that reason.
        EXPECT_FALSE(StepPrinted(res::kFirstPointPrompt));
        EXPECT_TRUE(PartsNamed(L"RBHP").empty());
    }
}

}  // namespace
}  // namespace tarvo::testing
