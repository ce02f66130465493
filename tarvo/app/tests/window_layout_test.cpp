// KX_SECTILE with a plan and its sections, and with the plan alone; KX_MANAGER_ON/OFF; KX4D.
#include "tarvo/app/window_layout.h"

#include "tarvo/common/section/section_control.h"
#include "tarvo_fixture.h"

#include "host/db/database.h"
#include "host/db/summary_info.h"
#include "host/editor/document.h"
#include "host/editor/document_view.h"
#include "host/ui/control_bar.h"
#include "host/ui/frame_window.h"

#include <algorithm>
#include <vector>

namespace tarvo::testing {
namespace {

// Registers a plan with its section drawings in CSecCtrl, runs the layout commands and reads back
// where each view was placed. The palette commands are checked on a real control bar, and Kx4d and
// Kx3d by the command text they queue on a document. The section registry and the palette set
// pointer are shared between tests, so the registry is cleared in TearDown and the pointer is
// reset by the test that sets it.
class WindowLayoutTest : public TarvoTest {
protected:
    void TearDown() override
    {
        CSecCtrl::Clear();
        TarvoTest::TearDown();
    }

public:
    // The plan first, then its sections; the plan is current afterwards.
    std::vector<host::Document*> PlanAndSections(int sections)
    {
        std::vector<host::Document*> docs;
        SecPlanRecord record;
        // Runs one time more than the number of sections, because index 0 is the plan.
        // PlanAndSections(3) makes four drawings: docs[0] is the plan, and docs[1] to docs[3] are
        // named S1 to S3.
        for (int i = 0; i <= sections; ++i) {
            auto doc = host::DocumentManager::Get().New();
            EXPECT_TRUE(doc);
            docs.push_back(*doc);
            if (i > 0) {
                record.sections.push_back(*doc);
                record.sectionNames.push_back(L"S" + std::to_wstring(i));
            }
        }
        record.plan = docs[0];
        CSecCtrl::RegisterPlan(record);
        EXPECT_EQ(host::DocumentManager::Get().Activate(*docs[0]), host::Status::Ok);
        return docs;
    }
};

TEST_F(WindowLayoutTest, ThePlanTakesTheLeftHalfAndTheSectionsShareTheRightInRows)
{
    const auto docs = PlanAndSections(3);
    // From a section drawing the plan is found through its record.
    ASSERT_EQ(host::DocumentManager::Get().Activate(*docs[2]), host::Status::Ok);
    // S2 is current at this point, so the command cannot simply treat the current drawing as the
    // plan.
    SecTile();
    const host::RectPx area = host::MdiClientWindow().ClientRect();
    // Integer division drops the remainder. An area of 1001 by 800 gives a half of 500 and rows of
    // 266: the sections start 0, 266 and 532 below the top, and one column and two rows of pixels
    // stay uncovered.
    const int half = area.Width() / 2;
    const int row = area.Height() / 3;
    const host::RectPx plan = docs[0]->ViewHandle().PlacedRect();
    EXPECT_EQ(plan.left, area.left);
    EXPECT_EQ(plan.top, area.top);
    EXPECT_EQ(plan.Width(), half);
    EXPECT_EQ(plan.Height(), area.Height());
    std::vector<int> tops;
    for (std::size_t i = 1; i < docs.size(); ++i) {
        const host::RectPx section = docs[i]->ViewHandle().PlacedRect();
        EXPECT_EQ(section.left, area.left + half);
        EXPECT_EQ(section.Width(), half);
        EXPECT_EQ(section.Height(), row);
        tops.push_back(section.top);
    }
    // Which section gets which row is left open; sorting checks only that the three rows are each
    // taken once.
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops, (std::vector<int>{area.top, area.top + row, area.top + 2 * row}));
}

TEST_F(WindowLayoutTest, APlanAloneFillsTheWholeArea)
{
    // The plan's only section drawing was closed: one drawing is left.
    const auto docs = PlanAndSections(1);
    ASSERT_EQ(host::DocumentManager::Get().Close(*docs[1], true), host::Status::Ok);
    ASSERT_EQ(host::DocumentManager::Get().All().size(), 1u);
    // Moves the plan to a small rectangle first, so that filling the area can only be the work of
    // SecTile.
    docs[0]->ViewHandle().Place({10, 10, 50, 50});
    SecTile();
    const host::RectPx area = host::MdiClientWindow().ClientRect();
    const host::RectPx plan = docs[0]->ViewHandle().PlacedRect();
    EXPECT_EQ(plan.left, area.left);
    EXPECT_EQ(plan.top, area.top);
    EXPECT_EQ(plan.Width(), area.Width());
    EXPECT_EQ(plan.Height(), area.Height());
}

TEST_F(WindowLayoutTest, NothingHappensWithoutAPlanOrPaletteSet)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    const host::RectPx before{5, 6, 70, 80};
    (*doc)->ViewHandle().Place(before);
    // No plan was registered in this test, so the view must keep the rectangle it was just given.
    SecTile();
    const host::RectPx after = (*doc)->ViewHandle().PlacedRect();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.Width(), before.Width());
    ManagerOff();  // never opened: no effect and no failure
    ManagerOn();
    // ManagerOn shows an existing palette set but does not create one, so the pointer is still
    // null.
    EXPECT_EQ(EquipmentPaletteSet(), nullptr);
}

TEST_F(WindowLayoutTest, ManagerOnAndOffShowAndHideThePaletteSet)
{
    host::DockControlBar bar;
    ASSERT_TRUE(bar.CreateBar(host::MainFrame(), L"parts", 0, {0, 0, 200, 300}, 0xE820));
    // The function returns a reference to the shared pointer, which is why it can be assigned to.
    // The pointer does not own the bar.
    EquipmentPaletteSet() = &bar;
    ManagerOn();
    EXPECT_TRUE(bar.IsShown());
    ManagerOff();
    EXPECT_FALSE(bar.IsShown());
    ManagerOn();
    EXPECT_TRUE(bar.IsShown());
    // The bar is a local object, so the shared pointer has to be reset before the bar goes out of
    // scope.
    EquipmentPaletteSet() = nullptr;
}

TEST_F(WindowLayoutTest, Kx4dTilesInTheDrawingTitled3d)
{
    auto plain = host::DocumentManager::Get().New();
    // Its summary title is "3D" (documents/make_documents.py).
    auto view3d = host::DocumentManager::Get().Open(TestData() / "documents" / "view_3d.dxf");
    ASSERT_TRUE(plain && view3d);
    host::SummaryInfo info = (*view3d)->GetDatabase().GetSummaryInfo();
    ASSERT_EQ(info.title, L"3D");
    // The other drawing is made current, so the command must find its target by title; the empty
    // queue of the plain drawing confirms this below.
    ASSERT_EQ(host::DocumentManager::Get().Activate(**plain), host::Status::Ok);
    Kx4d();
    ASSERT_EQ((*view3d)->PendingStrings().size(), 1u);
    // The closing space ends the command name as Enter would. The test reads the queued text and
    // does not run it.
    EXPECT_EQ((*view3d)->PendingStrings().front().text, L"MDITILE ");
    EXPECT_TRUE((*plain)->PendingStrings().empty());

    (*view3d)->PendingStrings().clear();
    info.title = L"3d";  // the title is compared without case
    // info is a copy of the summary, so a changed title has no effect until it is written back.
    ASSERT_EQ((*view3d)->GetDatabase().SetSummaryInfo(info), host::Status::Ok);
    Kx4d();
    EXPECT_EQ((*view3d)->PendingStrings().size(), 1u);

    (*view3d)->PendingStrings().clear();
    info.title = L"plan";
    ASSERT_EQ((*view3d)->GetDatabase().SetSummaryInfo(info), host::Status::Ok);
    Kx4d();
    EXPECT_TRUE((*view3d)->PendingStrings().empty()) << "no drawing titled 3D: nothing";
}

TEST_F(WindowLayoutTest, Kx3dQueuesTheMakingOfThe3dDrawingThenKx4d)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    Kx3d();
    ASSERT_EQ((*doc)->PendingStrings().size(), 1u);
    const auto& queued = (*doc)->PendingStrings().front();
    // One string carries three steps, each ended by a space. KX4D has to come last, because it
    // looks for a drawing titled 3D and does nothing when there is none.
    EXPECT_EQ(queued.text, L"MAKEMDOCUMENT kx3d.dwt TOGGLEREALTIMEON KX4D ");
    EXPECT_FALSE(queued.options.activate);
    EXPECT_TRUE(queued.options.wrapUpInactive);
}

}  // namespace
}  // namespace tarvo::testing
