// Copies of linked equipment made by the watched commands lose their equipment and component
// numbers, the originals keep them; other commands and never-registered blocks change nothing;
// the database reactor goes with the last drawing and comes back with the next.
#include "AddIn/KXPlant/tests/addin/plant_fixture.h"

#include "host/db/reactors.h"

namespace {

using kxplant_test::PlantFixture;

class CopyReactorTest : public PlantFixture {
protected:
    host::ObjectIdList ModelSpace()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space->EntityIds();
    }
    host::ObjectIdList Others(host::ObjectId original)
    {
        host::ObjectIdList others;
        for (const host::ObjectId id : ModelSpace())
            if (id != original)
                others.push_back(id);
        return others;
    }
};

TEST_F(CopyReactorTest, WatchedCommandsStripTheCopiesAndKeepTheOriginal)
{
    struct Case {
        const char* name;
        std::vector<const wchar_t*> answers;  // after the pick and Enter
        std::size_t copies;
    } cases[] = {
        {"COPY", {L"0,0", L"50,0", L"\n"}, 1},
        {"MIRROR", {L"100,0", L"100,1", L"N"}, 1},
        {"ARRAY", {L"R", L"1", L"3", L"40"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(host::DocumentManager::Get().New());
        LoadPlant();
        const host::ObjectId original = AddEquipment({0, 0, 0}, L"5");
        Type({host::FromUtf8(c.name).c_str()});
        Pick(original);
        Type({L"\n"});
        for (const wchar_t* answer : c.answers)
            Type({answer});
        RunQueued();
        const host::ObjectIdList copies = Others(original);
        EXPECT_EQ(copies.size(), c.copies);
        for (const host::ObjectId copy : copies) {
            EXPECT_TRUE(HasApp(copy, L"KX_LINK"));
            EXPECT_FALSE(HasApp(copy, L"FM_SETUBI_NO"));
            EXPECT_FALSE(HasApp(copy, L"FM_KOUSEIHIN_NO"));
        }
        EXPECT_TRUE(HasApp(original, L"FM_SETUBI_NO"));
        EXPECT_TRUE(HasApp(original, L"FM_KOUSEIHIN_NO"));
        ASSERT_EQ(host::UnloadPlugIn(L"KXPlant.arx"), host::Status::Ok);
        host::DocumentManager::Get().CloseAll();
    }
}

TEST_F(CopyReactorTest, AnArrayCancelledHalfWayStripsWhatItHadAppended)
{
    LoadPlant();
    const host::ObjectId original = AddEquipment({0, 0, 0}, L"5");
    // The array is made, then its command is cancelled at the prompt that follows.
    Type({L"ARRAY"});
    Pick(original);
    Type({L"\n", L"R", L"1", L"2", L"40"});
    host::InputQueue::Get().Push(host::EscapeKey{});
    RunQueued();
    for (const host::ObjectId copy : Others(original))
        EXPECT_FALSE(HasApp(copy, L"FM_SETUBI_NO"));
    EXPECT_TRUE(HasApp(original, L"FM_SETUBI_NO"));
}

TEST_F(CopyReactorTest, MoveAndNeverRegisteredBlocksKeepWhatTheyHave)
{
    LoadPlant();
    const host::ObjectId linked = AddEquipment({0, 0, 0}, L"5");
    const host::ObjectId unregistered = AddEquipment({0, 30, 0}, L"");
    Type({L"MOVE"});
    Pick(linked);
    Type({L"\n", L"0,0", L"10,0"});
    RunQueued();
    EXPECT_TRUE(HasApp(linked, L"FM_SETUBI_NO"));
    EXPECT_TRUE(HasApp(linked, L"FM_KOUSEIHIN_NO"));

    Type({L"COPY"});
    Pick(unregistered);
    Type({L"\n", L"0,0", L"50,0", L"\n"});
    RunQueued();
    EXPECT_EQ(ModelSpace().size(), 3u);
    for (const host::ObjectId id : ModelSpace())
        EXPECT_TRUE(HasApp(id, L"KX_LINK"));
    EXPECT_TRUE(HasApp(linked, L"FM_SETUBI_NO"));
}

TEST_F(CopyReactorTest, ClosingEveryDrawingDropsTheDatabaseReactorAndTheNextOpenMakesANewOne)
{
    LoadPlant();
    host::DocumentManager::Get().CloseAll();
    ASSERT_TRUE(host::DocumentManager::Get().New());
    const host::ObjectId original = AddEquipment({0, 0, 0}, L"5");
    Type({L"COPY"});
    Pick(original);
    Type({L"\n", L"0,0", L"50,0", L"\n"});
    RunQueued();
    const host::ObjectIdList copies = Others(original);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_FALSE(HasApp(copies.front(), L"FM_SETUBI_NO")) << "the new drawing is watched";
}

}  // namespace
