// Connection points added to equipment: the point adder, the points each mode computes, and the
// 接続付加 tool driven through its dialog and prompts as a user does.
#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"

#include "tarvo/equipment/tools/equipment_connect_points.h"
#include "tarvo/equipment/tools/kiki_connect_command.h"
#include "tarvo/equipment/tools/kiki_connect_dialog.h"

#include "host/db/entities/text.h"
#include "host/db/reactors.h"
#include "tarvo/common/settings_access.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment::tools;
namespace ids = tarvo::equipment::tools::kiki_connect;

// PlaceBox gives a part whose two library connection points stand at x -300 and 300 in the block,
// so index 2 is the first point a test adds. The adder takes block coordinates.
TEST_F(EquipmentToolsTest, APointIsAddedOnceWithTheColourAndRecordOfItsKind)
{
    const BoxPart box = PlaceBox({1000, 1000, 0});
    // A point that already stands there still returns 0, so the return value can't tell an added
    // point from a skipped one; only the count of definition points shows it.
    EXPECT_EQ(AddEquipmentConnectPoint(box.reference, {300, 0, 0}, false), 0);
    EXPECT_EQ(DefinitionPoints(box.reference).size(), 2u) << "a point already stands there";

    EXPECT_EQ(AddEquipmentConnectPoint(box.reference, {0, 200, 0}, false), 0);
    EXPECT_EQ(AddEquipmentConnectPoint(box.reference, {0, -200, 0}, true), 0);
    const std::vector<DefinitionPoint> points = DefinitionPoints(box.reference);
    ASSERT_EQ(points.size(), 4u);
    // The indexes follow the order of the calls: the point added with false has the record A, the
    // one added with true the record E.
    EXPECT_EQ(points[2].record, 'A');
    EXPECT_EQ(points[3].record, 'E');
    EXPECT_EQ(points[2].color, 3) << "the colour of the part's last connection point";
    EXPECT_EQ(points[0].record, '-') << "the library's points carry no record";

    std::vector<host::Point3d> world;
    std::vector<std::wstring> entries;
    host::Extents3d extents;
    // World points and entries come back in step with the definition's order. An entry ends in 1
    // for the point added with true and in 0 for the library's own.
    ASSERT_EQ(GetEquipmentConnectPoints(box.reference, world, entries, extents), 0);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[0].ends_with(L"|0"));
    EXPECT_TRUE(entries[3].ends_with(L"|1"));
    // World coordinates are the block's plus the insertion point here: (0,200) in the block of a
    // box at (1000,1000) is read as (1000,1200).
    ExpectPointsNear(world, {{700, 1000, 0}, {1300, 1000, 0}, {1000, 1200, 0}, {1000, 800, 0}});

    host::ObjectId line;
    {
        // The inner scope gives up the write access to model space before the line goes to the two
        // calls below.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0}));
    }
    // An entity that is no equipment is refused with -1, unlike the repeated point above, which
    // counts as success.
    EXPECT_EQ(AddEquipmentConnectPoint(line, {0, 0, 0}, false), -1);
    EXPECT_EQ(GetEquipmentConnectPoints(line, world, entries, extents), -1);
}

TEST_F(EquipmentToolsTest, DivisionsAndPatternsOfAFace)
{
    // The last argument says what the count means. With false it is the number of parts, so 3
    // gives 300/3 = 100 between points and two inner points; with true it is the number of points,
    // so 3 needs four parts of 75. PatternPoints takes the middle of each part instead: two parts
    // of 150 have their centres at 75 and 225. The ends a and b are never among the results.
    const host::Point3d a{0, 0, 0}, b{300, 0, 0};
    struct Case {
        const char* name;
        std::vector<host::Point3d> got;
        std::vector<host::Point3d> want;
    };
    const Case cases[] = {
        {"one division: no point", EqualDivisionPoints(a, b, 1, false), {}},
        {"one point: the midpoint", EqualDivisionPoints(a, b, 1, true), {{150, 0, 0}}},
        {"three divisions", EqualDivisionPoints(a, b, 3, false), {{100, 0, 0}, {200, 0, 0}}},
        {"three points", EqualDivisionPoints(a, b, 3, true),
         {{75, 0, 0}, {150, 0, 0}, {225, 0, 0}}},
        {"pattern of two", PatternPoints(a, b, 2), {{75, 0, 0}, {225, 0, 0}}},
        {"pattern of one", PatternPoints(a, b, 1), {{150, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPointsNear(c.got, c.want);
    }
}

TEST_F(EquipmentToolsTest, TheDistanceWalkReadsTheSameWayWhicheverWayThePartTurns)
{
    // The top face runs from right to left: its direction is taken left to right.
    FaceWalk walk = StartFaceWalk({300, 200, 0}, {-300, 200, 0}, 0, 1);
    ExpectPointsNear({walk.at}, {{0, 200, 0}});
    // Each step starts where the last one ended, as the walk keeps its point: 0 + 100 = 100, then
    // 100 - 250 = -150. Swapping these two lines would change both results.
    ExpectPointsNear({StepFaceWalk(walk, 100)}, {{100, 200, 0}});
    ExpectPointsNear({StepFaceWalk(walk, -250)}, {{-150, 200, 0}});
    // Turned by 180 degrees the steps run the other way in block coordinates.
    FaceWalk turned = StartFaceWalk({300, 200, 0}, {-300, 200, 0}, 180, 2);
    // The distance is divided by the scale before it is applied: 100 at scale 2 is 50 in the
    // block, and the half turn makes it -50.
    ExpectPointsNear({StepFaceWalk(turned, 100)}, {{-50, 200, 0}});
    // At 135 degrees the step keeps its sign: 10 at scale 1 goes from the middle (0,-200) to
    // (10,-200).
    FaceWalk slightly = StartFaceWalk({-300, -200, 0}, {300, -200, 0}, 135, 1);
    ExpectPointsNear({StepFaceWalk(slightly, 10)}, {{10, -200, 0}});
}

TEST_F(EquipmentToolsTest, TheDialogOffersEraseOnlyForAnOptionBeginningOn)
{
    // Only the beginning of the value counts, so a height after the comma does no harm, while a
    // leading blank already hides the erase button.
    EXPECT_TRUE(ConnectDialogOffersErase(L"ON,2.5"));
    EXPECT_TRUE(ConnectDialogOffersErase(L"ON"));
    EXPECT_FALSE(ConnectDialogOffersErase(L"OFF"));
    EXPECT_FALSE(ConnectDialogOffersErase(L" ON"));
    EXPECT_FALSE(ConnectDialogOffersErase(L""));

    // The first flag picks the dialog's id as well as its buttons, which is why the queued clicks
    // in the tests below must name the window that fits their CERASE option.
    const host::DialogTemplate with = KikiConnectTemplate(true, false);
    const host::DialogTemplate without = KikiConnectTemplate(false, false);
    EXPECT_EQ(with.id, ids::kWithEraseId);
    EXPECT_EQ(without.id, ids::kWithoutEraseId);
    EXPECT_EQ(with.caption, L"接続付加");
    auto has = [](const host::DialogTemplate& t, int id) {
        return std::any_of(t.items.begin(), t.items.end(),
                           [id](const host::DialogItem& item) { return item.id == id; });
    };
    EXPECT_TRUE(has(with, ids::kErase));
    EXPECT_FALSE(has(without, ids::kErase));
    for (const host::DialogItem& item : with.items) {
        EXPECT_EQ(item.rectDlu.right - item.rectDlu.left, 27) << item.id;
        EXPECT_EQ(item.rectDlu.bottom - item.rectDlu.top, 23) << item.id;
    }
    // The second flag trades the left edges of the first two items. Comparing with the unswapped
    // template checks this without writing coordinates down here.
    const host::DialogTemplate swapped = KikiConnectTemplate(false, true);
    EXPECT_EQ(swapped.items[0].rectDlu.left, without.items[1].rectDlu.left);
    EXPECT_EQ(swapped.items[1].rectDlu.left, without.items[0].rectDlu.left);
}

TEST_F(EquipmentToolsTest, EqualModeAddsTheDivisionsOfEachPickedFace)
{
    UseOptions("CERASE=OFF");
    const BoxPart box = PlaceBox({0, 0, 0});
    // Count 1 adds nothing; 0 asks again; 2 halves the bottom face; Enter repeats 2 on the top.
    Queue({Click(ids::kWithoutEraseId, ids::kEqual), Face(box, box.bottom), host::EnterKey{},
           Typed(L"1"), Face(box, box.bottom), host::EnterKey{}, Typed(L"0"), Typed(L"2"),
           Face(box, box.top), host::EnterKey{}, host::EnterKey{}, host::EscapeKey{}});
    Run(&RunKikiConnectCommand);
    // The faces run from x -300 to 300, so two halves meet in one point at x 0 on each.
    ExpectPointsNear(AddedPoints(box.reference), {{0, -200, 0}, {0, 200, 0}});
    for (const DefinitionPoint& p : DefinitionPoints(box.reference))
        EXPECT_NE(p.record, 'E');
    // The prompt shows the last accepted count as its default, which is what the Enter on the top
    // face took.
    EXPECT_NE(host::Transcript::Get().Text().find(L"分割数: <2>:"), std::wstring::npos);
}

TEST_F(EquipmentToolsTest, WithQmToolTheCountIsTheNumberOfPoints)
{
    UseOptions("CERASE=OFF\nQMTOOL=ON");
    const BoxPart box = PlaceBox({0, 0, 0});
    // Count 1 gives the midpoint here, where the same count adds nothing without QMTOOL.
    Queue({Click(ids::kWithoutEraseId, ids::kEqual), Face(box, box.bottom), host::EnterKey{},
           Typed(L"1"), host::EscapeKey{}});
    Run(&RunKikiConnectCommand);
    ExpectPointsNear(AddedPoints(box.reference), {{0, -200, 0}});
    EXPECT_NE(host::Transcript::Get().Text().find(L"接続本数: <3>:"), std::wstring::npos);
}

TEST_F(EquipmentToolsTest, PatternModePutsPointsAtTheCentresOfEqualParts)
{
    UseOptions("CERASE=ON");
    const BoxPart box = PlaceBox({0, 0, 0});
    Queue({Click(ids::kWithEraseId, ids::kPattern), Face(box, box.bottom), host::EnterKey{},
           Typed(L"2"), host::EscapeKey{}});
    Run(&RunKikiConnectCommand);
    // The 600 wide face falls into two parts of 300, with centres at -150 and 150.
    ExpectPointsNear(AddedPoints(box.reference), {{-150, -200, 0}, {150, -200, 0}});
}

TEST_F(EquipmentToolsTest, DistanceModeStepsFromTheFaceMiddleByTheScaledDistance)
{
    UseOptions("CERASE=OFF");
    const BoxPart box = PlaceBox({0, 0, 0}, 0, 2);
    // Enter: 100 (50 in the block at scale 2); 0 adds nothing; -300 steps back 150.
    Queue({Click(ids::kWithoutEraseId, ids::kDistance), Face(box, box.bottom), host::EnterKey{},
           host::EnterKey{}, Typed(L"0"), Typed(L"-300"), host::EnterKey{}, host::EscapeKey{}});
    Run(&RunKikiConnectCommand);
    ExpectPointsNear(AddedPoints(box.reference),
                     {{50, -200, 0}, {-100, -200, 0}, {-250, -200, 0}});
}

TEST_F(EquipmentToolsTest, ArbitraryModeAddsTheClickedPointsInBlockCoordinates)
{
    UseOptions("CERASE=OFF");
    const BoxPart box = PlaceBox({1000, 0, 0}, 90);
    Queue({Click(ids::kWithoutEraseId, ids::kArbitrary), Face(box, box.left), host::EnterKey{},
           Typed(L"1000,100"), host::EscapeKey{}});
    Run(&RunKikiConnectCommand);
    // The click (1000,100) less the insertion point is (0,100); turned back by 90 degrees it is
    // (100,0). That lies inside the box and not on the picked left face, so the click isn't moved
    // onto the face.
    ExpectPointsNear(AddedPoints(box.reference), {{100, 0, 0}});
}

TEST_F(EquipmentToolsTest, PicksOutsideEquipmentAreIgnoredAndClosingTheDialogDoesNothing)
{
    UseOptions("CERASE=OFF");
    const BoxPart box = PlaceBox({0, 0, 0});
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, -1000, 0}, {500, -1000, 0}, 1);
    host::ObjectId pieceLine;
    {
        // The pick needs the line inside the pipe's block as well as the reference, so the
        // definition is searched for it. The scope closes both before the command runs.
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (host::OpenForRead<host::Line>(id))
                pieceLine = id;
    }
    Queue({Click(ids::kWithoutEraseId, ids::kEqual),
           host::PickByHandle{{piece.GetHandle().ToText(), pieceLine.GetHandle().ToText()}},
           host::EnterKey{}, host::EscapeKey{}});
    Run(&RunKikiConnectCommand);
    EXPECT_TRUE(AddedPoints(piece).empty());
    EXPECT_TRUE(AddedPoints(box.reference).empty());

    // Closing the dialog must end the command. Were it to go on, the queued face and the count 2
    // would put a point at (0,-200).
    host::UiAction close;
    close.windowId = ids::kWithoutEraseId;
    close.verb = host::UiVerb::Close;
    close.value = host::kIdCancel;
    Queue({close, Face(box, box.bottom), host::EnterKey{}, Typed(L"2")});
    Run(&RunKikiConnectCommand);
    EXPECT_TRUE(AddedPoints(box.reference).empty());
    // The inputs after the close were never read; left in the shared queue they would feed
    // whatever command runs next.
    host::InputQueue::Get().Clear();
}

// Logs the number labels the erase mode adds: their text, height and colour.
class LabelLog : public host::DatabaseReactor {
public:
    void OnObjectAppended(const host::Database&, const host::DbObject& object) override
    {
        // The values are copied as the label is appended, because it is erased again before the
        // test can look at it. Other appended objects fail the cast and are passed over.
        if (const auto* text = host::Cast<host::Text>(&object))
            labels.push_back({text->TextString(), text->Height(), text->ColorIndex(), text->Id()});
    }
    struct Label {
        std::wstring text;
        double height;
        int color;
        host::ObjectId id;
    };
    std::vector<Label> labels;
};

TEST_F(EquipmentToolsTest, EraseModeNumbersThePointsAndTakesTheirLabelsAwayAgain)
{
    struct Case {
        const char* cerase;
        double height;
    };
    // At drawing scale 1: 2.5 after the comma, else a quarter of the box's smaller side.
    for (const Case c : {Case{"ON,2.5", 2.5}, Case{"ON", 100}}) {
        SCOPED_TRACE(c.cerase);
        UseOptions(std::string("CERASE=") + c.cerase);
        const BoxPart box = PlaceBox({0, 0, 0});
        ASSERT_EQ(AddEquipmentConnectPoint(box.reference, {0, 200, 0}, false), 0);
        LabelLog log;
        // The log is attached after the box and its point are made, so it holds only what the
        // command adds. It must be removed before it goes out of scope, since the database keeps a
        // pointer to it.
        Db().AddReactor(&log);
        Queue({Click(ids::kWithEraseId, ids::kErase), Pick(box.reference), host::EnterKey{},
               host::EscapeKey{}});
        Run(&RunKikiConnectCommand);
        Db().RemoveReactor(&log);
        ASSERT_EQ(log.labels.size(), 3u);
        // The library's two points get labels of colour 7, the added one of colour 1. The height
        // for plain ON is 400/4 = 100.
        const int colors[] = {7, 7, 1};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(log.labels[i].text, std::to_wstring(i + 1));
            EXPECT_NEAR(log.labels[i].height, c.height, 1e-9);
            EXPECT_EQ(log.labels[i].color, colors[i]);
            // The second argument lets an erased object be opened, which is needed to ask whether
            // it is erased.
            auto opened = host::OpenForRead<host::DbObject>(log.labels[i].id, true);
            ASSERT_TRUE(opened);
            EXPECT_TRUE(opened->IsErased()) << "labels live only while the mode runs";
        }
        EXPECT_EQ(DefinitionPoints(box.reference).size(), 3u) << "Escape erases no point";
    }
}

TEST_F(EquipmentToolsTest, APickedLabelErasesItsPoint)
{
    UseOptions("CERASE=ON");
    const BoxPart box = PlaceBox({0, 0, 0});
    ASSERT_EQ(AddEquipmentConnectPoint(box.reference, {0, 200, 0}, false), 0);
    // The labels are numbered in definition order; the added point's label is the third and
    // stands at its point (0,200).
    host::PickAtPoint atLabel;
    // The label doesn't exist until the command runs, so it can't be picked by handle beforehand
    // and is hit by its position.
    atLabel.point = {0, 200, 0};
    Queue({Click(ids::kWithEraseId, ids::kErase), Pick(box.reference), host::EnterKey{}, atLabel,
           host::EnterKey{}, host::EscapeKey{}});
    Run(&RunKikiConnectCommand);
    ExpectPointsNear(AddedPoints(box.reference), {});
    EXPECT_EQ(DefinitionPoints(box.reference).size(), 2u);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(EquipmentToolsTest, ABlankBeforeOnInTheSettingsOpensTheDialogWithoutErase)
{
    // The settings file's value read as written: " ON" does not begin with ON.
    UseOptions("CERASE=\" ON\"");
    // Stops here if the blank was lost on reading, as the run below would then try another case
    // than the one meant.
    ASSERT_EQ(ReadOption(L"CERASE"), L" ON");
    const BoxPart box = PlaceBox({0, 0, 0});
    // The click is meant for the window without erase, so the point at the face's middle shows
    // that this dialog was the one opened.
    Queue({Click(kiki_connect::kWithoutEraseId, kiki_connect::kEqual), Face(box, box.bottom),
           host::EnterKey{}, Typed(L"2"), host::EscapeKey{}});
    Run(&RunKikiConnectCommand);
    ExpectPointsNear(AddedPoints(box.reference), {{0, -200, 0}});
}

}  // namespace
}  // namespace tarvo::testing
