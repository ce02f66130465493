// The point-element step run through its page and the prompts in the drawing: adding, deleting
// and registering connection points, the origin, a purpose taken from a text, refused picks on
// locked layers; and the connection strings read from purpose and part tables.
#include "AddIn/KXUserParts/points/point_step.h"

#include "AddIn/KXUserParts/pages/point_page.h"
#include "AddIn/KXUserParts/points/connection_string.h"
#include "AddIn/KXUserParts/points/point_rows.h"
#include "AddIn/KXUserParts/prep/part_drawing_preparation.h"
#include "AddIn/KXUserParts/tests/up_drawing.h"
#include "AddIn/KXUserParts/tests/up_fixture.h"
#include "AddIn/KXUserParts/wizard/active_wizard.h"
#include "kxcomn/data/current_properties.h"

#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

namespace kxup_test {
namespace {

namespace ids = kxup::point_page;
using kxup::PointColumns;

// The type column holds one space here and is empty in kNew. The two differ when compared, so the
// tests can tell a row set by hand from one filled with the defaults.
const PointColumns kPipe{L"配管", L"給水", L"鋼管", L" ", L"SGP", L"0", L"0", L"20", L"100", L"無"};
const PointColumns kDuct{L"ダクト", L"角ダクト", L"排気", L"GI",  L"GI",
                         L"500",    L"300",      L"0",    L"900", L"有"};
const PointColumns kNew{L"配管", L"給水", L"鋼管", L"", L"SGP", L"", L"", L"15", L"", L""};

class PointStepTest : public UpFixture {
protected:
    void SetUp() override
    {
        UpFixture::SetUp();
        // The defaults are set by hand, so the rows given to new points don't depend on any list
        // file.
        m_state.newPointDefaults = kNew;
        // The transcript is shared between tests, and one of them expects exactly one message box.
        host::Transcript::Get().Clear();
    }
    static host::UiAction Click(int id)
    {
        return host::UiAction{.windowId = ids::kResource, .controlId = id};
    }
    static std::wstring HandleOf(host::ObjectId id)
    {
        // Picks are queued by handle text, so an entity's id has to be turned into the handle it
        // has in the drawing.
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
    static void Queue(std::vector<host::InputEvent> inputs)
    {
        for (const host::InputEvent& input : inputs)
            host::InputQueue::Get().Push(input);
    }
    // The points on "11" in model space, in drawing order.
    static std::vector<std::string> ConnectionPoints()
    {
        // Both helpers answer 0 for yes. Entities that are no point on layer "11" are passed over,
        // and a point counts only if its position could be read as well.
        host::ObjectIdList list;
        (void)kxup::CollectModelSpaceEntities(list);
        std::vector<std::string> points;
        for (const host::ObjectId id : list) {
            host::Point3d at;
            if (kxup::IsPointOnLayer(id, L"11") == 0 && kxup::GetMarkPosition(id, at) == 0)
                points.push_back(PointText(at));
        }
        return points;
    }
    int Step()
    {
        // One call is one run of the page with the prompt that follows from its end code. Leftover
        // input is checked here because each test queues page clicks and prompt answers in one
        // sequence, and an answer not asked for would shift the next run.
        const int result = kxup::EditPointElements(m_state);
        EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
        return result;
    }
    kxup::UserPartsWizardState m_state;
};

TEST_F(PointStepTest, AddingTwoPointsToOneRecreatesAllThree)
{
    AddPoint(host::Point3d(0, 0, 0), L"11");
    // The order matters: the box has to be checked before create can be used, then come two typed
    // positions, and Enter ends the prompt for further points.
    Queue({Click(ids::kConnectionBox), Click(ids::kCreate), host::TypedText{L"100,0,0"},
           host::TypedText{L"200,50,0"}, host::EnterKey{}});
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(ConnectionPoints(), (std::vector<std::string>{"(0,0,0)", "(100,0,0)", "(200,50,0)"}));
    EXPECT_EQ(m_state.currentPoint, 0);
    // The state began without rows, so the point already in the drawing gets the default row as
    // well as the two new ones. Their flags are 0 because none has been registered.
    EXPECT_EQ(m_state.points, (std::vector<PointColumns>{kNew, kNew, kNew}));
    EXPECT_EQ(m_state.pointFlags, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(m_state.stepStates[kxup::kPointStep], kxup::kStepUnderWay);
    EXPECT_EQ(m_state.connectionSwitch, 1) << "the next run shows the box checked";

    // Again: the drawing has three, the page opens with point 1.
    Queue({Click(host::kIdOk)});
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(m_state.pointsFound, 3);
    EXPECT_EQ(m_state.stepStates[kxup::kPointStep], kxup::kStepDone);
}

TEST_F(PointStepTest, DeletingPointTwoOfThreeShiftsTheRows)
{
    host::ObjectIdList points;
    for (int i = 0; i < 3; ++i)
        points.push_back(AddPoint(host::Point3d(100.0 * i, 0, 0), L"11"));
    // The three lists are parallel and follow the drawing order of the points. Three different
    // rows make it visible which one is removed.
    m_state.points = {kPipe, kDuct, kNew};
    m_state.registeredPoints = {kPipe, kDuct, kNew};
    m_state.pointFlags = {1, 1, 0};
    m_state.connectionSwitch = 1;
    Queue({Click(ids::kDelete), host::PickByHandle{{HandleOf(points[1])}}, host::EnterKey{}});
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(ConnectionPoints(), (std::vector<std::string>{"(0,0,0)", "(200,0,0)"}));
    // Index 1 has to go from every list at once: kNew moves from index 2 to 1, and the flags
    // {1,1,0} become {1,0}. If one list were left alone, the last point would take over the duct's
    // values.
    EXPECT_EQ(m_state.points, (std::vector<PointColumns>{kPipe, kNew}));
    EXPECT_EQ(m_state.registeredPoints, (std::vector<PointColumns>{kPipe, kNew}));
    EXPECT_EQ(m_state.pointFlags, (std::vector<int>{1, 0}));
    EXPECT_EQ(m_state.connectionIds, (host::ObjectIdList{points[0], points[2]}));
}

TEST_F(PointStepTest, RegisteringSetsTheFlagAndGivesTheConnectionString)
{
    AddPoint(host::Point3d(0, 0, 0), L"11");
    AddPoint(host::Point3d(50, 0, 0), L"11");
    m_state.points = {kPipe, kDuct};
    // The second point has working values but an empty registered row and flag 0, the state before
    // the register button is used.
    m_state.registeredPoints = {kPipe, PointColumns{}};
    m_state.pointFlags = {1, 0};
    m_state.currentPoint = 1;
    m_state.connectionSwitch = 1;
    // An unregistered point gives a single space, not an empty string, although its working row is
    // filled.
    EXPECT_EQ(kxup::ConnectionString(m_state, 1), L" ");
    Queue({Click(ids::kRegister)});
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(m_state.pointFlags, (std::vector<int>{1, 1}));
    EXPECT_EQ(m_state.registeredPoints[1], kDuct);
    // Width 500 and height 300 are joined as "500x300", and 有 becomes E. The pipe below gives its
    // diameter 20 alone, leaves out the blank type, so it has seven pieces and not eight, and
    // turns 無 into D.
    EXPECT_EQ(kxup::ConnectionString(m_state, 1), L"D,角ダクト,排気,GI,GI,500x300,900,E");
    EXPECT_EQ(kxup::ConnectionString(m_state, 0), L"P,給水,鋼管,SGP,20,100,D");
}

TEST_F(PointStepTest, TheOriginReplacesTheOldMarks)
{
    // The old origin consists of two entities on layer "6", a point and a circle, both at (5,5,0).
    // Any mark position still read there afterwards would add a second entry to the list.
    AddPoint(host::Point3d(5, 5, 0), L"6");
    AddCircle(host::Point3d(5, 5, 0), 2, L"6");
    // The box ends the page at once, so the typed position already answers the prompt in the
    // drawing.
    Queue({Click(ids::kOriginBox), host::TypedText{L"10,20,0"}});
    EXPECT_EQ(Step(), 4);
    host::ObjectIdList list;
    (void)kxup::CollectModelSpaceEntities(list);
    std::vector<std::string> origins;
    for (const host::ObjectId id : list) {
        host::Point3d at;
        if (kxup::GetMarkPosition(id, at, L"6") == 0)
            origins.push_back(PointText(at));
    }
    EXPECT_EQ(origins, (std::vector<std::string>{"(10,20,0)"}));
    EXPECT_EQ(m_state.originSwitch, 1);
    // The next run opens idle; cancelling puts the step back to not done.
    Queue({Click(host::kIdCancel)});
    // Cancel gives -1. The step's state goes back to not done and the origin switch to 0, although
    // the new origin has been placed by then.
    EXPECT_EQ(Step(), -1);
    EXPECT_EQ(m_state.originSwitch, 0);
    EXPECT_EQ(m_state.stepStates[kxup::kPointStep], kxup::kStepNotDone);
}

TEST_F(PointStepTest, APurposeTextGivesThePointItsAttributes)
{
    // The first field is the ID looked for and the third the connection string. The drawing's text
    // "ea1" finds "EA1", so case does not count in this lookup.
    WriteCp932(SystemFolder() / "ﾕｰｻﾞ部品" / "接続口用途ID一覧.csv",
               L"EA1|排気|D,角ダクト,排気,SUS,500x300,1200,E|x\r\nSHORT|x|D,丸\r\n");
    AddPoint(host::Point3d(0, 0, 0), L"11");
    const host::ObjectId text =
        AddToModelSpace(std::make_unique<host::Text>(host::Point3d(0, 0, 0), L"ea1", 2.5), L"5");
    // The purpose button can be used in the batch job with the connection switch on, so both have
    // to be set for the click to be taken.
    m_state.jobKind = kxup::kJobBatch;
    m_state.maker.view = 1;
    m_state.points = {kPipe};
    m_state.registeredPoints = {kPipe};
    m_state.pointFlags = {1};
    m_state.connectionSwitch = 1;
    Queue({Click(ids::kTakePurpose), host::PickByHandle{{HandleOf(text)}}, host::EnterKey{}});
    EXPECT_EQ(Step(), 9);
    // The string has seven pieces and names no type of its own, so SUS fills both the type and the
    // material column. 500x300 is split into width and height, and the diameter becomes "0".
    const PointColumns expected{L"ダクト", L"角ダクト", L"排気", L"SUS",  L"SUS",
                                L"500",    L"300",      L"0",    L"1200", L"有"};
    EXPECT_EQ(m_state.points[0], expected);
    // Taking a purpose also fills the registered row, without a click on the register button.
    EXPECT_EQ(m_state.registeredPoints[0], expected);
    // The text is kept as it is written in the drawing, not in the spelling of the table.
    EXPECT_EQ(m_state.purposeText, L"ea1");
}

TEST_F(PointStepTest, APickOnALockedLayerIsRefusedAndAskedAgain)
{
    const host::ObjectId point = AddPoint(host::Point3d(0, 0, 0), L"11");
    {
        // The block closes the layer table again before the step opens the drawing's objects.
        host::Database* db = host::WorkingDatabase();
        auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
        (void)host::OpenForWrite<host::LayerRecord>(*table->GetId(L"11"))->SetLocked(true);
    }
    m_state.points = {kPipe};
    m_state.connectionSwitch = 1;
    // The pick is refused and the prompt asks again, so a further input is needed: Enter ends it.
    // The step still returns 6, the code of delete, although no point went away.
    Queue({Click(ids::kDelete), host::PickByHandle{{HandleOf(point)}}, host::EnterKey{}});
    EXPECT_EQ(Step(), 6);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"画層 11 がﾛｯｸされています、確認してください。");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Error);
    EXPECT_EQ(ConnectionPoints().size(), 1u) << "nothing erased";
    EXPECT_EQ(m_state.points.size(), 1u);
}

TEST_F(PointStepTest, ThePageRunnerMapsEndCodes)
{
    // The result is not simply the page's end code: OK goes from 1 to 0, cancel from 2 to -1 and
    // back from 3 to 2, while show stays 7.
    const std::pair<int, int> cases[] = {
        {host::kIdOk, 0}, {host::kIdCancel, -1}, {ids::kBack, 2}, {ids::kShow, 7}};
    AddPoint(host::Point3d(0, 0, 0), L"11");
    m_state.connectionSwitch = 1;
    // The page runner is called directly here, without the step around it, so the number of points
    // is given by hand.
    m_state.pointsFound = 1;
    for (const auto& [control, result] : cases) {
        Queue({Click(control)});
        EXPECT_EQ(kxup::RunPointElementPage(m_state), result) << control;
    }
}

TEST(ConnectionStrings, APurposeStringSetsTheTenValues)
{
    struct Case {
        const wchar_t* connection;
        PointColumns values;
    };
    // In a string of seven pieces the fourth stands for both type and material. A round duct puts
    // its 250 into the diameter column and "0" into width and height. A size without "x", such as
    // 500 for the rectangular duct, leaves the width empty and becomes the height. Pieces that the
    // string lacks give an empty column 8 and 無. A first piece that is neither D nor P gives ten
    // single spaces.
    const Case cases[] = {
        {L"D,角ダクト,排気,SUS,500x300,1200,E",
         {L"ダクト", L"角ダクト", L"排気", L"SUS", L"SUS", L"500", L"300", L"0", L"1200", L"有"}},
        {L"D,丸ダクト,給気,GI,250,800,D",
         {L"ダクト", L"丸ダクト", L"給気", L"GI", L"GI", L"0", L"0", L"250", L"800", L"無"}},
        {L"P,給水,鋼管,SGP,25,300,E",
         {L"配管", L"給水", L"鋼管", L"SGP", L"SGP", L"0", L"0", L"25", L"300", L"有"}},
        {L"D,角ダクト,排気,SUS,500",
         {L"ダクト", L"角ダクト", L"排気", L"SUS", L"SUS", L"", L"500", L"0", L"", L"無"}},
        {L"X,a,b,c,d,e,f", {L" ", L" ", L" ", L" ", L" ", L" ", L" ", L" ", L" ", L" "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kxup::ValuesFromPurposeString(c.connection), c.values) << c.connection;
    // No value is different from ten blanks: it tells the caller to leave the point alone. An
    // empty string also counts as one piece, so it ends the same way.
    EXPECT_EQ(kxup::ValuesFromPurposeString(L"D"), std::nullopt) << "one piece names nothing";
    EXPECT_EQ(kxup::ValuesFromPurposeString(L""), std::nullopt);
}

TEST(ConnectionStrings, SplittingKeepsEmptyPieces)
{
    // The pieces are found by position, so an empty one must keep its place. A separator at the
    // end adds an empty last piece, and empty text gives one empty piece, not an empty list.
    EXPECT_EQ(kxup::SplitAtChar(L"a,,b,", L','), (host::StringList{L"a", L"", L"b", L""}));
    EXPECT_EQ(kxup::SplitAtChar(L"", L','), (host::StringList{L""}));
}

TEST_F(PointStepTest, AStringOfFewerThanTwoPiecesLeavesThePoint)
{
    m_state.points = {kPipe};
    m_state.registeredPoints = {kPipe};
    EXPECT_FALSE(kxup::ApplyConnectionString(m_state, L"P"));
    EXPECT_EQ(m_state.points[0], kPipe);
    // Two pieces are enough to be applied, even with an unknown first letter. The point's working
    // and registered rows are then both overwritten with blanks.
    EXPECT_TRUE(kxup::ApplyConnectionString(m_state, L"X,1"));
    EXPECT_EQ(m_state.points[0][0], L" ");
    EXPECT_EQ(m_state.registeredPoints[0][9], L" ");
}

TEST_F(PointStepTest, APartTablesConnectionRowsBecomeTheWorkingRows)
{
    const fs::path table = Folder() / "E1.csv";
    // The third field is the row's ID and the fourth its value. The padding after "D" in SPP1 and
    // the lower-case "spp3" are there to show that trailing spaces are dropped and case is
    // ignored.
    WriteCp932(table,
               L"A|B|SSNM|E1    |1|1|1|1|1|部品名\r\n"
               L"A|B|SPP1|D,丸ダクト,給気,GI,200,1500,D     |1|1|2|1|1|経路接続条件1\r\n"
               L"A|B|SPP2| |1|1|3|1|1|経路接続条件2\r\n"
               L"A|B|spp3|D,角ダクト,排気,B,SUS,x250,900,E|1|1|4|1|1|経路接続条件3\r\n"
               L"A|B|SPP4|P,給水,鋼管,SGP,25,300,E|1|1|5|1|1|経路接続条件4\r\n");
    PointColumns current;
    std::vector<PointColumns> rows;
    // The result is -1 although the rows are read, the same as for the unreadable table below, so
    // a caller can't tell success from it.
    EXPECT_EQ(kxup::LoadConnectionPointsFromTable(host::PathToText(table), current, rows), -1);
    // Sizes that a duct's string doesn't give are filled in: width 400, height 300, diameter 150.
    // SPP1 gives the diameter 200 and gets 400 and 300. SPP3 has "x250", so its width becomes 400,
    // its height stays 250 and its diameter becomes 150. The pipe gets "0" for width and height.
    // With seven pieces the type is one space here, not a copy of the material.
    const std::vector<PointColumns> expected = {
        {L"ダクト", L"丸ダクト", L"給気", L" ", L"GI", L"400", L"300", L"200", L"1500", L"無"},
        {L"ダクト", L"角ダクト", L"排気", L"B", L"SUS", L"400", L"250", L"150", L"900", L"有"},
        {L"配管", L"給水", L"鋼管", L" ", L"SGP", L"0", L"0", L"25", L"300", L"有"},
    };
    EXPECT_EQ(rows, expected) << "SPP2 is not registered: skipped";
    // The current columns are those of the first row that was taken over.
    EXPECT_EQ(current, expected[0]);

    rows = {kPipe};
    EXPECT_EQ(
        kxup::LoadConnectionPointsFromTable(host::PathToText(Folder() / "none.csv"), current, rows),
        -1);
    EXPECT_EQ(rows, (std::vector<PointColumns>{kPipe})) << "unreadable: unchanged";
}

TEST(PointRows, GrowingGivesEveryNewPointBothRows)
{
    kxup::UserPartsWizardState state;
    state.newPointDefaults = kNew;
    state.points = {kPipe};
    // The registered rows are made from the one existing point before the lists grow, so the old
    // point keeps flag 1 and the two added ones get 0.
    kxup::SeedRegisteredRows(state);
    kxup::GrowPointRows(state, 3, 1, 1);
    EXPECT_EQ(state.points, (std::vector<PointColumns>{kPipe, kNew, kNew}));
    EXPECT_EQ(state.pointFlags, (std::vector<int>{1, 0, 0}));
    ASSERT_EQ(state.registeredPoints.size(), 3u);
    // A new point has the defaults in its working row but a blank registered row, so it does not
    // look registered.
    EXPECT_EQ(state.registeredPoints[2][0], L" ");
    // An index beyond the end is pulled back to the last point: 7 with three points becomes 2, and
    // that row is loaded. With no points it becomes 0.
    state.currentPoint = 7;
    kxup::LoadCurrentPoint(state, 3);
    EXPECT_EQ(state.currentPoint, 2);
    EXPECT_EQ(state.currentColumns, kNew);
    kxup::LoadCurrentPoint(state, 0);
    EXPECT_EQ(state.currentPoint, 0);
}

}  // namespace
}  // namespace kxup_test
