// Room gathering: imported outlines and their ceiling texts, stand-in room objects through the
// proxy table's kind function, rooms inside an external reference, and the stand-in absent.
#include "room_fixture.h"

#include "AddIn/KXGenTaniDlg/rooms/room_gathering.h"

#include <numbers>

namespace {

using namespace gentani_test;

class RoomGathering : public RoomDrawingTest {
protected:
    std::pair<host::ObjectIdList, host::StringList> Collect()
    {
        host::ObjectIdList ids;
        host::StringList names;
        gentani::CollectRooms(ids, names);
        EXPECT_EQ(ids.size(), names.size());
        return {ids, names};
    }
};

TEST_F(RoomGathering, CeilingTextsQualifyByTheirNumber)
{
    const struct {
        const wchar_t* text;
        bool qualifies;
    } cases[] = {{L"CH2700", true}, {L"ch2700", true}, {L"CH0", true},  {L"0", true},
                 {L"CH", false},    {L"ABC", false},   {L"CH 2400mm", true}, {L"CHCH10", false},
                 {L"", false},      {L"2700", true}};
    for (const auto& c : cases)
        EXPECT_EQ(gentani::IsCeilingHeightText(c.text), c.qualifies) << host::ToUtf8(c.text);
}

TEST_F(RoomGathering, ADrawingWithoutRoomsGivesTwoEmptyLists)
{
    AddToModelSpace(Outline(Rectangle({0, 0}, 100, 100)));
    const auto [ids, names] = Collect();
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(names.empty());
}

TEST_F(RoomGathering, ImportedOutlinesNeedSixRevitValuesOnTheRoomLayer)
{
    const host::ObjectId six = AddImported(L"事務室A", Rectangle({0, 0}, 5000, 3000));
    AddImported(L"five", Rectangle({6000, 0}, 1000, 1000), 5);
    AddImported(L"other layer", Rectangle({8000, 0}, 1000, 1000), 6, L"0");
    const host::ObjectId caseless =
        AddImported(L"小文字", Rectangle({10000, 0}, 1000, 1000), 7, L"r部屋領域");
    const auto [ids, names] = Collect();
    EXPECT_EQ(ids, (host::ObjectIdList{six, caseless}));
    EXPECT_EQ(names, (host::StringList{L"事務室A", L"小文字"}));
}

TEST_F(RoomGathering, TheFirstCeilingTextInsideWritesTheLevel)
{
    const struct {
        const char* what;
        std::vector<std::pair<std::wstring, XY>> texts;
        const wchar_t* layer;
        host::StringList level;  // empty: no REVIT_LEVEL
    } cases[] = {
        {"two texts: the first", {{L"CH2700", {100, 100}}, {L"CH3000", {200, 200}}}, L"A71",
         {L"CH2700"}},
        {"a text outside, then one inside", {{L"CH9", {9000, 100}}, {L"ch2400", {200, 200}}},
         L"A71", {L"ch2400"}},
        {"lower-case layer in the drawing itself", {{L"CH0", {100, 100}}}, L"a71", {L"CH0"}},
        {"no number", {{L"CH", {100, 100}}, {L"ABC", {150, 150}}}, L"A71", {}},
        {"another layer", {{L"CH2700", {100, 100}}}, L"A72", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const host::ObjectId room = AddImported(L"R", Rectangle({0, 0}, 5000, 3000));
        for (const auto& [text, at] : c.texts)
            AddCeilingText(text, at, c.layer);
        const auto [ids, names] = Collect();
        ASSERT_EQ(ids, host::ObjectIdList{room});
        const auto level = hostutil::XDataStrings(room, gentani::kRevitLevelApp);
        EXPECT_EQ(level.value_or(host::StringList{}), c.level);
        TearDown();
    }
}

TEST_F(RoomGathering, StandInRoomsAreFoundThroughTheProxyKindFunction)
{
    const host::ObjectId imported = AddImported(L"取込", Rectangle({20000, 0}, 1000, 1000));
    const host::ObjectId office = AddRoom(L"事務室", Rectangle({0, 0}, 5000, 3000));
    const host::ObjectId meeting = AddRoom(L"会議室", Rectangle({6000, 0}, 3000, 3000));
    // An ordinary block holding a stand-in room is never a candidate, nor are its members.
    std::vector<std::unique_ptr<host::Entity>> members;
    members.push_back(Outline(Rectangle({0, 0}, 10, 10)));
    const host::ObjectId block = AddBlock(L"PLAIN", std::move(members));
    Write(host::OpenForRead<host::BlockRecord>(block)->EntityIds().front(), L"KXTEST_ROOM",
          {L"中の部屋", L"0"});
    AddReference(block, {30000, 0});
    const auto [ids, names] = Collect();
    EXPECT_EQ(ids, (host::ObjectIdList{imported, office, meeting}));
    EXPECT_EQ(names, (host::StringList{L"取込", L"事務室", L"会議室"}));
}

TEST_F(RoomGathering, RoomsInsideAnAttachedReferenceFollowThoseOfTheDrawing)
{
    const host::ObjectId office = AddRoom(L"事務室", Rectangle({0, 0}, 5000, 3000));
    AttachRoomXref({20000, 0}, std::numbers::pi / 2);
    const auto [ids, names] = Collect();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], office);
    // The xref's own layer rules: its imported outline, then its stand-in room.
    EXPECT_EQ(names, (host::StringList{L"事務室", L"外部室", L"倉庫"}));
    EXPECT_NE(ids[1].GetDatabase(), &Db());
    // Nothing is written into a reference's drawing.
    EXPECT_FALSE(hostutil::XDataStrings(ids[1], gentani::kRevitLevelApp));
}

TEST_F(RoomGathering, WithoutTheStandInNoRoomObjectIsFound)
{
    const host::ObjectId imported = AddImported(L"取込", Rectangle({20000, 0}, 1000, 1000));
    AddCeilingText(L"CH2700", {20500, 500});
    AddRoom(L"事務室", Rectangle({0, 0}, 5000, 3000));
    UnloadStandIn();
    const auto [ids, names] = Collect();
    EXPECT_EQ(ids, host::ObjectIdList{imported});
    // No module: no text is matched and nothing is written.
    EXPECT_FALSE(hostutil::XDataStrings(imported, gentani::kRevitLevelApp));
    EXPECT_TRUE(gentani::GetRoomOutlineInHost(imported) == nullptr);
}

TEST_F(RoomGathering, AnOutlineInTheHostIsMovedWhereTheReferenceShowsIt)
{
    AttachRoomXref({20000, 0}, std::numbers::pi / 2);
    const auto [ids, names] = Collect();
    ASSERT_EQ(names.back(), L"倉庫");
    const auto outline = gentani::GetRoomOutlineInHost(ids.back());
    ASSERT_TRUE(outline);
    // (4000, 0) of the reference's drawing, turned by 90 degrees about (20000, 0).
    ExpectNear(outline->PointAt(1).value(), {20000, 4000}, 1e-6);
}

}  // namespace

namespace {

using namespace gentani_test;

// The room questions of the bar ask the main plug-in for its settings first: without
// KXAddinGetConfigData nothing is a room object.
class RoomQuestions : public RoomDrawingTest {
protected:
    void LoadMainPlugIn()
    {
        auto loaded = host::LoadModule(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(loaded);
        m_main = *loaded;
    }
    void TearDown() override
    {
        if (m_main)
            (void)host::UnloadModule(m_main);
        RoomDrawingTest::TearDown();
    }
    host::ModuleHandle m_main{};
};

TEST_F(RoomQuestions, AStandInRoomIsARoomObjectWithNameAndOutline)
{
    const host::ObjectId room = AddRoom(L"事務室", Rectangle({100, 200}, 5000, 3000));
    const host::ObjectId plain = AddToModelSpace(Outline(Rectangle({0, 0}, 10, 10)));
    EXPECT_FALSE(gentani::IsRoomObject(room));  // no main plug-in
    LoadMainPlugIn();
    EXPECT_TRUE(gentani::IsRoomObject(room));
    EXPECT_TRUE(gentani::CustomObjectModule());
    std::wstring name = L"before";
    EXPECT_TRUE(gentani::GetRoomNameOfObject(room, name));
    EXPECT_EQ(name, L"事務室");
    const auto outline = gentani::GetRoomOutline(room);
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->NumVerts(), 4);
    ExpectNear(outline->PointAt(0).value(), {100, 200});
    // Anything else: no room, and the bar forgets the module.
    EXPECT_FALSE(gentani::IsRoomObject(plain));
    EXPECT_FALSE(gentani::CustomObjectModule());
    name = L"kept";
    EXPECT_FALSE(gentani::GetRoomNameOfObject(plain, name));
    EXPECT_EQ(name, L"kept");
    EXPECT_EQ(gentani::GetRoomOutline(plain), nullptr);
    // Without the stand-in every step answers no room.
    UnloadStandIn();
    EXPECT_FALSE(gentani::IsRoomObject(room));
    EXPECT_EQ(gentani::GetRoomOutline(room), nullptr);
}

}  // namespace
