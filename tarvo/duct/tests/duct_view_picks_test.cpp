// The duct palette's picks and route-part measurements: the program-object pick loop, the
// direction pick, the nearest connection point, the corner base angle, the cross-line positions
// and end segments of a piece, and the variants the reducer and elbow merges refuse.
#include "duct_palette_drawing_fixture.h"

#include "tarvo/duct/commands/duct_tool_commands.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/palette/duct_view_picks.h"
#include "tarvo/duct/palette/duct_view_picks_merge.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/symbol_table.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/redraw.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Runs the pick routines without a user: events are queued beforehand and the routines take them
// in order as their prompts come up. Entities for the picks are added to the drawing first.
class DuctViewPicksTest : public DuctPaletteDrawingTest {
protected:
    void TearDown() override
    {
        // The queue is shared by the whole program. An event nobody took would answer the first
        // prompt of the next test.
        host::InputQueue::Get().Clear();
        DuctPaletteDrawingTest::TearDown();
    }
    static void Push(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // Names the entity by its handle, which does not depend on what lies at a point or on the
    // view. Such a pick has no point chosen by the test.
    static void PushPick(host::ObjectId id)
    {
        Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    static void PushPoint(const Point3d& p) { Push(host::PickAtPoint{p, 1.0}); }
    host::ObjectId AddLine(Point3d from, Point3d to)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto line = space->AppendEntity(std::make_unique<host::Line>(from, to));
        // Not a fatal check, because those may only be used in functions that return nothing. The
        // null id below covers the failure.
        EXPECT_TRUE(line);
        return line ? *line : host::ObjectId();
    }
    // A fitting carrying a link text, which is what makes it a route part for the pick loop. The
    // first field is the kind that the loop compares: 2 for the duct links here, 1 for the pipe.
    host::ObjectId Linked(Point3d at, const std::wstring& link)
    {
        const host::ObjectId id = duct->Fitting(L"RBL-P01", at, {at}, {}, 400, 300, 2500);
        duct->SetLink(id, link);
        return id;
    }
};

// Opposite directions count as one: the line drawn downward at 270 degrees gives 90, and the
// points from 100,100 to 0,0 give 45. The range includes its upper end, as the leftward line stays
// at 180 and does not become 0.
TEST_F(DuctViewPicksTest, TheDirectionOfALineAPieceOrTwoPointsLiesFrom0To180)
{
    const host::ObjectId leftward = AddLine({1000, 0, 0}, {0, 0, 0});
    const host::ObjectId downward = AddLine({5000, 1000, 0}, {5000, 0, 0});
    // A piece runs from its second end to its first: (0,0) to (1000,1000), 45 degrees.
    const host::ObjectId piece = duct->DuctPiece(L"RT-D01", {1000, 11000, 0}, {0, 10000, 0}, 400,
                                                 300, 2500);
    struct Case {
        const char* what;
        std::vector<host::InputEvent> input;
        double angle;
        std::optional<Point3d> second;  // none: the pick point of a pick by handle
    };
    // Enter at the first prompt turns from picking an object to giving two points, and their
    // midpoint, 50,50, comes back as the second output. Esc at either stage gives -1, which cannot
    // be mistaken for an angle.
    const std::vector<Case> cases = {
        {"a line drawn right to left", {host::PickAtPoint{{500, 0, 0}, 1.0}}, 180,
         Point3d{500, 0, 0}},
        {"a line drawn top to bottom", {host::PickAtPoint{{5000, 500, 0}, 1.0}}, 90,
         Point3d{5000, 500, 0}},
        {"a piece by its route", {host::PickByHandle{{piece.GetHandle().ToText()}}}, 45, {}},
        {"two points after Enter, their midpoint",
         {host::EnterKey{}, host::TypedText{L"100,100"}, host::TypedText{L"0,0"}}, 45,
         Point3d{50, 50, 0}},
        {"Enter then Esc", {host::EnterKey{}, host::EscapeKey{}}, -1, Point3d{}},
        {"Esc", {host::EscapeKey{}}, -1, Point3d{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const host::InputEvent& e : c.input)
            Push(e);
        // Both outputs start with odd values, so a routine that left them alone would be noticed.
        // The first one comes back as the origin in every case, cancelled ones included.
        Point3d first{1, 2, 3};
        Point3d second{4, 5, 6};
        const double angle = DuctView_PickRouteAngle(first, second);
        EXPECT_NEAR(angle, c.angle, 1e-9);
        EXPECT_LT(first.DistanceTo(Point3d()), 1e-9);
        if (c.second) {
            EXPECT_LT(second.DistanceTo(*c.second), 1e-9)
                << second.x << "," << second.y << "," << second.z;
        }
        // Keeps a case that stopped reading early from feeding its events to the next one.
        host::InputQueue::Get().Clear();
    }
    // The picks mark their object while they run and must take the mark off again.
    EXPECT_FALSE(host::IsHighlighted(leftward));
    EXPECT_FALSE(host::IsHighlighted(downward));
}

// The mode decides what Enter means and whether reaching the count ends the loop; a set of kinds
// decides which links are let in.
TEST_F(DuctViewPicksTest, ThePickLoopKeepsTheWantedCountOfRouteParts)
{
    const host::ObjectId a = Linked({0, 0, 0}, L"2|角ダクト|給気|SA||1|");
    const host::ObjectId b = Linked({1000, 0, 0}, L"2|角ダクト|給気|SA||1|");
    const host::ObjectId pipe = Linked({2000, 0, 0}, L"1|配管|給水|W|");
    const host::ObjectId plain = AddLine({0, 5000, 0}, {100, 5000, 0});
    struct Case {
        const char* what;
        int mode;
        int wanted;
        // Empty stands for no set: the call then gets a null pointer, and the loop lets in ducts
        // but not pipes.
        std::vector<int> kinds;
        std::vector<host::InputEvent> input;
        // 5100 is a normal end, -5001 an error and -5002 a cancel.
        int status;
        host::ObjectIdList ids;
    };
    const auto pick = [](host::ObjectId id) {
        return host::InputEvent(host::PickByHandle{{id.GetHandle().ToText()}});
    };
    // In the first case Enter comes with one of two objects and is passed over, the pipe and the
    // unlinked line are refused, and b completes the count. In the second, one object is wanted,
    // yet the loop waits for Enter; picking b after a drops a, which leaves b alone.
    const std::vector<Case> cases = {
        {"mode 1: Enter after one goes on, the second ends the loop", 1, 2, {},
         {pick(a), host::EnterKey{}, pick(pipe), pick(plain), pick(b)}, 5100, {a, b}},
        {"mode 0: a pick beyond the count starts again, Enter ends", 0, 1, {},
         {pick(a), pick(b), host::EnterKey{}}, 5100, {b}},
        {"a set of kinds lets the pipe in", 1, 1, {1}, {pick(pipe)}, 5100, {pipe}},
        {"mode 2: Enter is an error", 2, 1, {}, {host::EnterKey{}}, -5001, {}},
        {"Esc cancels and keeps the list", 0, 2, {}, {pick(a), host::EscapeKey{}}, -5002, {a}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const host::InputEvent& e : c.input)
            Push(e);
        host::ObjectIdList ids;
        std::vector<Point3d> points;
        EXPECT_EQ(DuctView_PickLinkedEntities(L"\n選択: ", ids, c.mode, false, c.wanted, nullptr,
                                              nullptr, &points, c.kinds.empty() ? nullptr : &c.kinds,
                                              false),
                  c.status);
        EXPECT_EQ(ids, c.ids);
        // Points and ids run in step, so refused or dropped picks may leave no point behind.
        EXPECT_EQ(points.size(), ids.size());
        host::InputQueue::Get().Clear();
    }
    // The loop ended by the count leaves the last object highlighted; the others end unmarked.
    EXPECT_TRUE(host::IsHighlighted(pipe));
    EXPECT_FALSE(host::IsHighlighted(a));
    // b was also the last object of the first case, which ended by the count. The second case ends
    // by Enter with b in its list and leaves it unmarked.
    EXPECT_FALSE(host::IsHighlighted(b));
}

// The check's answer 0 lets an object in and anything else tried here, 1, refuses it. So a is
// passed over although its link would do, and b fills the count.
TEST_F(DuctViewPicksTest, TheCheckFunctionDecidesWithTheIdAndItsArgument)
{
    const host::ObjectId a = Linked({0, 0, 0}, L"2|角ダクト|給気|SA||1|");
    const host::ObjectId b = Linked({1000, 0, 0}, L"2|角ダクト|給気|SA||1|");
    PushPick(a);
    PushPick(b);
    host::ObjectId refused = a;
    // The lambda captures nothing; the refused id reaches it through the untyped argument. The
    // cast has to name the very type whose address is passed in the call.
    const DuctViewPickCheck check = [](host::ObjectId id, const Point3d&, void* argument) {
        return id == *static_cast<host::ObjectId*>(argument) ? 1 : 0;
    };
    host::ObjectIdList ids;
    EXPECT_EQ(DuctView_PickLinkedEntities(L"", ids, 1, true, 1, check, &refused, nullptr, nullptr,
                                          false),
              5100);
    EXPECT_EQ(ids, host::ObjectIdList{b});
    // This call has true as its fourth argument and ends with b unmarked. The loop test passes
    // false there, and its last object stays highlighted when the count is reached.
    EXPECT_FALSE(host::IsHighlighted(b));
}

// The list receives the id of the plan object, not of the block that was picked. The link between
// the two is the block's name alone: _KX_3D followed by the plan object's handle as text.
TEST_F(DuctViewPicksTest, AViewBlockStandsForThePlanObjectItsNameHolds)
{
    const host::ObjectId plan = Linked({0, 0, 0}, L"2|角ダクト|給気|SA||1|");
    host::ObjectId view;
    {
        host::ObjectId block;
        {
            auto table = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(
                std::make_unique<host::BlockRecord>(L"_KX_3D" + plan.GetHandle().ToText()));
            ASSERT_TRUE(added);
            block = *added;
        }
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::BlockReference>(Point3d(0, 9000, 0), block));
        ASSERT_TRUE(added);
        view = *added;
    }
    struct Case {
        const char* what;
        bool view3d;
        int status;
        host::ObjectIdList ids;
    };
    // Without the switch the view block has no link and is passed over; Esc then ends the loop.
    const Case cases[] = {
        {"with the 3D switch", true, 5100, {plan}},
        {"without it", false, -5002, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PushPick(view);
        // With the switch the pick fills the count and this Esc is never read, which is why the
        // queue is cleared after each case. Without it the Esc is what ends the loop.
        Push(host::EscapeKey{});
        host::ObjectIdList ids;
        EXPECT_EQ(DuctView_PickLinkedEntities(L"", ids, 1, true, 1, nullptr, nullptr, nullptr,
                                              nullptr, c.view3d),
                  c.status);
        EXPECT_EQ(ids, c.ids);
        host::InputQueue::Get().Clear();
    }
}

// The inner ends of the two pieces lie at -100 and 100, both 100 from the origin. Swapping them in
// the list swaps the result, so the order given decides a tie, not the drawing.
TEST_F(DuctViewPicksTest, TheNearestConnectionPointGoesToTheLaterPieceOnATie)
{
    const host::ObjectId left = duct->DuctPiece(L"RT-D01", {-2000, 0, 0}, {-100, 0, 0}, 400, 300,
                                                2500);
    const host::ObjectId right = duct->DuctPiece(L"RT-D02", {100, 0, 0}, {2000, 0, 0}, 400, 300,
                                                 2500);
    // It has a connection point right at the origin, nearer than both pieces, and is still passed
    // over because it is not a route piece.
    const host::ObjectId fitting =
        duct->Fitting(L"RBL-E01", {0, 0, 0}, {{0, 0, 0}, {0, 10, 0}}, {}, 400, 300, 2500);
    struct Case {
        const char* what;
        host::ObjectIdList ids;
        int index;
        host::ObjectId found;
    };
    // The index counts places in the list as given, skipped parts included: with the fitting in
    // the middle the right-hand piece is 2, not 1.
    const Case cases[] = {
        {"equal distances: the later piece", {left, right}, 1, right},
        {"the same two the other way round", {right, left}, 1, left},
        {"a fitting nearer still is no route piece", {left, fitting, right}, 2, right},
        {"no route piece", {fitting}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh null id for each case; it must stay null when nothing is found.
        host::ObjectId found;
        EXPECT_EQ(DuctView_FindNearestConnectPoint({0, 0, 0}, c.ids, found), c.index);
        EXPECT_EQ(found, c.found);
    }
}

// The reference angle is the base angle plus an offset, 0 along the axis and 90 across it, folded
// into a half turn. Across from 150.5 gives 240.5 and so 60.5; along from 200 gives 20. The text
// shows one decimal.
TEST_F(DuctViewPicksTest, TheAxisCheckTurnsTheBaseAngleIntoTheReferenceAngle)
{
    struct Case {
        const char* what;
        double base;
        bool axis;
        // The state of the check box, returned by the call: 1 along, 0 across.
        int state;
        const wchar_t* text;
        double reference;
    };
    const Case cases[] = {
        {"along the axis", 30, true, 1, L"30.0", 30},
        {"across the axis", 30, false, 0, L"120.0", 120},
        {"across, past 180", 150.5, false, 0, L"60.5", 60.5},
        {"along, 200 folds to 20", 200, true, 1, L"20.0", 20},
    };
    duct::DuctEngineState& engine = duct::DuctEngine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.baseAngleDeg = c.base;
        SetChecked(duct::buttons::kAxisCheck, c.axis);
        std::wstring text;
        EXPECT_EQ(DuctView_ApplyAxisToBaseAngle(&Palette(), text), c.state);
        EXPECT_EQ(text, c.text);
        EXPECT_DOUBLE_EQ(engine.cornerReferenceAngleDeg, c.reference);
        EXPECT_DOUBLE_EQ(engine.cornerAxisOffsetDeg, c.axis ? 0.0 : 90.0);
    }
    engine.baseAngleDeg = 100;
    std::wstring text;
    // Without a palette there is no check box to read, and the angle is taken as along the axis.
    EXPECT_EQ(DuctView_ApplyAxisToBaseAngle(nullptr, text), 1);
    EXPECT_EQ(text, L"100.0");
    // The engine state outlives the test, so the base angle is put back.
    engine.baseAngleDeg = 0;
}

TEST_F(DuctViewPicksTest, CrossLinesAreCountedOncePerDistance)
{
    // Lines in the part's block are given relative to the part. They come out at 100 and 300
    // although the part itself stands at 5000.
    const host::ObjectId part =
        duct->Fitting(L"RBL-E01", {5000, 0, 0}, {{5000, 0, 0}}, {}, 400, 300, 2500);
    duct->AddBlockLine(part, {100, -200, 0}, {100, 200, 0});   // 90, at 100
    duct->AddBlockLine(part, {-100, 200, 0}, {-100, -200, 0});  // 270, also at 100
    duct->AddBlockLine(part, {300, -200, 0}, {300, 200, 0});   // 90, at 300
    duct->AddBlockLine(part, {0, 50, 0}, {400, 50, 0});        // along, not counted
    duct->AddOutline(part, {{{200, -200, 0}, {200, 200, 0}}});  // hidden line, not counted
    // Already holds 300 in the six-decimal form the routine writes. The line at 300 is therefore
    // not added again, and the result 1 counts new texts only: the two lines at 100 and -100 share
    // one distance.
    host::StringList texts{L"300.000000"};
    EXPECT_EQ(DuctView_CollectLineOffsets(part, 0.0, 90.0, texts), 1);
    EXPECT_EQ(texts, (host::StringList{L"300.000000", L"100.000000"}));

    const host::ObjectId line = AddLine({0, 0, 0}, {1, 0, 0});
    // A plain line has no block to search, which gives -1 and not a count of 0.
    EXPECT_EQ(DuctView_CollectLineOffsets(line, 0.0, 90.0, texts), -1);
}

// The length lies between the two joint lines nearest the given end, not between a joint and the
// end of the piece. With joints at 0, 1820 and 3640 the second end gives 3640 - 1820 = 1820,
// although the piece runs on to 4000. A fourth joint at 4000 makes it 4000 - 3640 = 360.
TEST_F(DuctViewPicksTest, TheEndSegmentIsMeasuredFromTheJointLines)
{
    struct Case {
        const char* what;
        std::vector<double> joints;
        Point3d at;
        double length;
    };
    const Case cases[] = {
        {"three joints, first end", {0, 1820, 3640}, {0, 20000, 0}, 1820},
        {"three joints, second end", {0, 1820, 3640}, {4000, 20000, 0}, 1820},
        {"four joints, first end", {0, 1820, 3640, 4000}, {0, 20000, 0}, 1820},
        {"four joints, second end", {0, 1820, 3640, 4000}, {4000, 20000, 0}, 360},
        {"one joint", {0}, {0, 20000, 0}, 0},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each piece gets a row of its own, 1000 further up, so the joints of earlier cases do not
        // lie on it.
        y += 1000;
        const host::ObjectId piece =
            duct->DuctPiece(L"RT-D01", {0, 20000 + y, 0}, {4000, 20000 + y, 0}, 400, 300, 2500);
        for (const double x : c.joints)
            duct->AddBlockLine(piece, {x, -200, 0}, {x, 200, 0});
        // Starts at -1 so that a length of 0 is seen to have been written. One joint alone bounds
        // no segment and gives 0.
        double length = -1;
        const Point3d at{c.at.x, c.at.y + y, 0};
        // The return value is the number of joint lines, which tells a piece with one joint from
        // one with none.
        EXPECT_EQ(DuctView_GetEndSegmentLength(piece, at, length),
                  static_cast<int>(c.joints.size()));
        EXPECT_DOUBLE_EQ(length, c.length);
    }
    double length = -1;
    const host::ObjectId fitting =
        duct->Fitting(L"RBL-E01", {0, 0, 0}, {{0, 0, 0}, {0, 10, 0}}, {}, 400, 300, 2500);
    // A fitting is not measured: count and length are both 0.
    EXPECT_EQ(DuctView_GetEndSegmentLength(fitting, {0, 0, 0}, length), 0);
    EXPECT_DOUBLE_EQ(length, 0.0);
}

// -1 means that the variant is not handled, 0 that it is but no merge took place. In both cases
// the parameter record must read back exactly as it was written.
TEST_F(DuctViewPicksTest, MergesRefuseVariantsTheyDoNotHandleAndChangeNothing)
{
    struct Case {
        const char* what;
        bool elbow;
        const wchar_t* variant;
        int result;
    };
    // The last case has a variant the reducer merge does handle, but nothing is connected at the
    // given end, so the answer is 0 and not -1.
    const Case cases[] = {
        {"reducer variant 3", false, L"VsNo:3", -1},
        {"reducer variant 4", false, L"VsNo:4", -1},
        {"reducer variant 7", false, L"VsNo:7", -1},
        {"elbow without a variant", true, L"W1:400", -1},
        {"reducer variant 1 without a neighbour", false, L"VsNo:1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::StringList para = {L"角継手", c.elbow ? L"複線PG:LJD120" : L"複線PG:LJD110",
                                       c.variant, L"W2:300"};
        const host::ObjectId fitting = duct->Fitting(
            L"RBR-R01", {0, 0, 0}, {{-200, 0, 0}, {200, 0, 0}}, para, 400, 300, 2500);
        const int result = c.elbow ? DuctView_MergeElbowIntoRoute(fitting, {-200, 0, 0})
                                   : DuctView_MergeReducerIntoRoute(fitting, {-200, 0, 0});
        EXPECT_EQ(result, c.result);
        host::StringList stored;
        // Read from the drawing again, since the return value alone would not show a record that
        // was changed on the way to a refusal.
        ASSERT_TRUE(duct::ReadDuctParaRecord(fitting, stored));
        EXPECT_EQ(stored, para);
    }
}

// Even when no neighbour is found and the result is 0, the record has been changed: L1 and L2 are
// now l1 and l2 with their values kept. The key is compared as a whole, so LL2 stays as it is.
TEST_F(DuctViewPicksTest, TheElbowMergeLowersItsLengthKeysFirst)
{
    const host::ObjectId elbow =
        duct->Fitting(L"RBL-E01", {0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}},
                      {L"角エルボ", L"複線PG:LJD120", L"VsNo:1", L"L1:150", L"L2:160", L"LL2:5"},
                      400, 300, 2500);
    EXPECT_EQ(DuctView_MergeElbowIntoRoute(elbow, {-200, 0, 0}), 0);
    host::StringList stored;
    ASSERT_TRUE(duct::ReadDuctParaRecord(elbow, stored));
    // The extra parentheses are needed: the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(stored, (host::StringList{L"角エルボ", L"複線PG:LJD120", L"VsNo:1", L"l1:150",
                                        L"l2:160", L"LL2:5"}));
}

}  // namespace
}  // namespace tarvo::testing
