// KXDispPlant_Search as the hand-over file asks for it: the first block with the number zoomed to
// and hatched on "_KX_STBBLINK", a missing number reported, the outline of the secondary
// hidden-line layer preferred, and the mark blinking on the virtual clock until it ends.
#include "AddIn/KXPlant/tests/addin/plant_fixture.h"

#include "host/db/entities/hatch.h"
#include "host/editor/view.h"
#include "host/ui/input_events.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using kxplant_test::PlantFixture;

class EquipmentSearchTest : public PlantFixture {
protected:
    // Saves the drawing, loads the add-in and asks for the number through KXDispPlant.
    void Search(int number)
    {
        const fs::path file = Root() / "plan.dxf";
        if (Db().FileName().empty())
            ASSERT_TRUE(host::DocumentManager::Get().SaveAs(Doc(), file));
        if (!host::FindPlugIn(L"KXPlant.arx"))
            LoadPlant();
        std::ofstream(host::TempFolder() / "FMZumenInf.tmp") << file.string() << "\n"
                                                             << number << "\n";
        host::Transcript::Get().Clear();
        (void)host::RunCommand(L"KXDispPlant");
        RunQueued();
    }
    // The hatches of model space on the mark's layer, erased ones left out.
    host::ObjectIdList Marks()
    {
        host::ObjectIdList marks;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto hatch = host::OpenForRead<host::Hatch>(id);
            if (hatch && hatch->Layer() == L"_KX_STBBLINK")
                marks.push_back(id);
        }
        return marks;
    }
    static bool Visible(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        return entity && entity->IsVisible();
    }
    static host::Extents3d ExtentsOf(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        return *entity->GeomExtents();
    }
    static void Wait(std::uint64_t ms)
    {
        host::InputQueue::Get().Push(host::ClockAdvance{ms});
        RunQueued();
    }
};

TEST_F(EquipmentSearchTest, TheFirstBlockWithTheNumberIsZoomedToAndHatched)
{
    WriteSetting(L"BLINKCOLOR", L"3");
    const host::ObjectId first = AddEquipment({100, 0, 0}, L"5");
    (void)AddEquipment({300, 0, 0}, L"5");
    (void)AddEquipment({500, 0, 0}, L"6");
    Search(5);
    EXPECT_TRUE(Boxes().empty());
    const host::ObjectIdList marks = Marks();
    ASSERT_EQ(marks.size(), 1u);
    const host::Extents3d mark = ExtentsOf(marks.front());
    const host::Extents3d block = ExtentsOf(first);
    EXPECT_NEAR(mark.Min().x, block.Min().x, 1e-9);
    EXPECT_NEAR(mark.Max().y, block.Max().y, 1e-9);
    auto hatch = host::OpenForRead<host::Hatch>(marks.front());
    EXPECT_EQ(hatch->PatternName(), L"ANSI31");
    EXPECT_FALSE(hatch->IsAssociative());
    EXPECT_EQ(hatch->ColorIndex(), 3);
    const host::ViewParams view = host::CurrentView();
    EXPECT_NEAR(view.center.x, 105.0, 1e-9);
    EXPECT_NEAR(view.center.y, 5.0, 1e-9);
    EXPECT_NEAR(view.width, 20.0, 1e-9);
}

TEST_F(EquipmentSearchTest, AMissingNumberOrNoLinkedBlockIsReported)
{
    Search(9);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"設備の検索に失敗しました。"});
    (void)AddEquipment({0, 0, 0}, L"5");
    Search(9);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"指定された設備が見つかりません。\n設備番号：9"});
    EXPECT_TRUE(Marks().empty());
}

TEST_F(EquipmentSearchTest, TheSecondaryHiddenLayersOutlineWinsOverTheOtherAndTheExtents)
{
    const host::ObjectId block = EquipmentBlock();
    {
        host::DocumentLock lock(Doc());
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        const auto outline = [&record](const wchar_t* layer, double lo, double hi) {
            const host::Point3d corners[] = {{lo, lo, 0}, {hi, lo, 0}, {hi, hi, 0}, {lo, hi, 0}};
            for (int i = 0; i < 4; ++i) {
                auto line = std::make_unique<host::Line>(corners[i], corners[(i + 1) % 4]);
                (void)line->SetLayer(layer);
                (void)record->AppendEntity(std::move(line));
            }
        };
        outline(L"_KX_HIDE", 1, 9);
        outline(L"_KX_SUBHIDE", 2, 8);
    }
    (void)AddEquipment({100, 0, 0}, L"5");
    const std::size_t before = [&] {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space->EntityIds().size();
    }();
    Search(5);
    const host::ObjectIdList marks = Marks();
    ASSERT_EQ(marks.size(), 1u);
    const host::Extents3d mark = ExtentsOf(marks.front());
    EXPECT_NEAR(mark.Min().x, 102.0, 1e-9);
    EXPECT_NEAR(mark.Max().x, 108.0, 1e-9);
    EXPECT_NEAR(mark.Max().y, 8.0, 1e-9);
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    EXPECT_EQ(space->EntityIds().size(), before + 1) << "the outline copies are erased";
}

TEST_F(EquipmentSearchTest, TheMarkBlinksFourTimesShowsOnceMoreAndEndsAtFourAndAHalfSeconds)
{
    struct Case {
        const wchar_t* noErase;
        std::size_t marksLeft;
    } cases[] = {{L"0", 0}, {L"1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.noErase));
        ASSERT_TRUE(host::DocumentManager::Get().New());
        WriteSetting(L"BLINKNOERASE", c.noErase);
        (void)AddEquipment({0, 0, 0}, L"5");
        Search(5);
        ASSERT_EQ(Marks().size(), 1u) << Printed();
        const host::ObjectId mark = Marks().front();
        std::vector<bool> shown;
        for (int step = 0; step < 9; ++step) {
            shown.push_back(Visible(mark));
            Wait(500);
        }
        EXPECT_EQ(shown,
                  (std::vector<bool>{true, false, true, false, true, false, true, false, true}));
        EXPECT_EQ(Marks().size(), c.marksLeft) << "ended at 4.5 s";
        if (c.marksLeft == 1)
            EXPECT_TRUE(Visible(Marks().front()));
        Wait(2000);
        EXPECT_EQ(Marks().size(), c.marksLeft) << "the timer has stopped";
        ASSERT_EQ(host::UnloadPlugIn(L"KXPlant.arx"), host::Status::Ok);
        host::DocumentManager::Get().CloseAll();
    }
}

}  // namespace
