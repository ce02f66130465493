// The flexible-duct linked-section command with the palette's own list (SECTION_ALL_CREATE
// "NO"): what a selection records and draws, and what the rebuild draws after it.
#include "tarvo/common/section/section_makers.h"
#include "tarvo/app/tests/linked_section_fixture.h"
#include "tarvo/flexduct/palette/kduct_palette_window.h"
#include "tarvo/flexduct/palette/kduct_sections.h"

#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The plan and its section of the shared fixture, the flexible-duct palette open beside them and
// a drawer of the section geometry that records the parts it is handed.
class KDuctSectionCommandsTest : public LinkedSectionTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LinkedSectionTest::SetUp());
        UseSettingsText("", "SECTION_ALL_CREATE=NO\n");
        ASSERT_TRUE(m_host.Create(
            {.style = host::style::kPopup | host::style::kVisible, .rect = {0, 0, 700, 300}}));
        m_palette = std::make_unique<CKDuctPaletteWindow>();
        ASSERT_TRUE(m_palette->CreateModeless(&m_host));
        SectionMakerRegistry().flexDuctDrawer = [this](SectionDrawing& d, SectionWork&) {
            drawn.push_back(d.objects);
        };
    }
    void TearDown() override
    {
        SectionMakerRegistry().flexDuctDrawer = nullptr;
        m_palette.reset();
        LinkedSectionTest::TearDown();
    }

    std::vector<host::ObjectIdList> drawn;

private:
    host::Window m_host;
    std::unique_ptr<CKDuctPaletteWindow> m_palette;
};

TEST_F(KDuctSectionCommandsTest, APipeOnlySelectionOnlyRebuildsTheRecordedSections)
{
    PlanRecord().sectionHandles = {HandleOf(flexDuct)};
    Pick({pipe});
    flexduct::MakeKDuctLinkedSections();
    // Nothing of the pipe is drawn or recorded: the rebuild draws the recorded duct alone.
    EXPECT_EQ(drawn, (std::vector<host::ObjectIdList>{{flexDuct}}));
    EXPECT_EQ(PlanRecord().sectionHandles, Handles({flexDuct}));
}

TEST_F(KDuctSectionCommandsTest, ASelectionIsDrawnRecordedAndRebuiltWithWhatWasRecorded)
{
    PlanRecord().sectionHandles.clear();
    Pick({pipe, flexDuct, fan});
    flexduct::MakeKDuctLinkedSections();
    // The flexible duct and the equipment: drawn at selection, recorded, and drawn again by the
    // rebuild from the record.
    const host::ObjectIdList kept{flexDuct, fan};
    EXPECT_EQ(drawn, (std::vector<host::ObjectIdList>{kept, kept}));
    EXPECT_EQ(PlanRecord().sectionHandles, Handles(kept));
}

TEST_F(KDuctSectionCommandsTest, AnEmptySelectionEndsTheCommandWithoutTheRebuild)
{
    PlanRecord().sectionHandles = {HandleOf(flexDuct)};
    host::InputQueue::Get().Push(host::EnterKey{});
    flexduct::MakeKDuctLinkedSections();
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(PlanRecord().sectionHandles, Handles({flexDuct}));
}

}  // namespace
}  // namespace tarvo::testing
