// The view-direction page: for a new part only 平面 can be pressed, the preview from the system
// folder, and the end codes of its buttons.
#include "AddIn/KXUserParts/pages/view_page.h"

#include "AddIn/KXUserParts/tests/up_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

namespace kxup_test {
namespace {

namespace view_ids = kxup::view_page;

// Runs the real page modally against queued input. Run keeps the preview path in m_preview because
// the page object is gone when it returns.
class ViewPageTest : public UpFixture {
protected:
    // Runs the page with the switch and the inputs; the end code, whether each button could be
    // pressed while it was up and, when asked, its picture.
    int Run(int allViews, std::vector<host::InputEvent> inputs,
            std::vector<bool>* enabled = nullptr, const fs::path& picture = {})
    {
        // Queued before DoModal, which does not return until an input ends the page.
        for (const host::InputEvent& input : inputs)
            host::InputQueue::Get().Push(input);
        // The button states and the picture exist only while the page is up, so they are taken
        // from inside OnInit, between the opening of the page and its first input.
        struct Watched : CUserPartsdlg2 {
            std::vector<bool>* enabled = nullptr;
            fs::path picture;
            bool OnInit() override
            {
                // The base sets the page up first; what is recorded below is the state the user
                // would meet.
                const bool focus = CUserPartsdlg2::OnInit();
                if (enabled != nullptr)
                    for (int id = view_ids::kPlan; id <= view_ids::kPlan + 5; ++id)
                        enabled->push_back(Item(id).IsEnabled());
                if (!picture.empty())
                    EXPECT_EQ(host::RenderWindowToPng(Handle(), host::PathToText(picture)),
                              host::Status::Ok);
                return focus;
            }
        } page;
        page.enabled = enabled;
        page.picture = picture;
        const int code = page.DoModal(allViews);
        m_preview = page.PreviewPath();
        // An input left over means the page ended before reaching it, and it would otherwise leak
        // into the next page that reads the queue.
        EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
        return code;
    }
    static host::UiAction Click(int id)
    {
        return host::UiAction{.windowId = view_ids::kResource, .controlId = id};
    }
    std::wstring m_preview;
};

TEST_F(ViewPageTest, ANewPartCanOnlyBeSeenFromAbove)
{
    std::vector<bool> enabled;
    // The end code is 10 plus the view number, and 平面 is view 1, hence 11.
    EXPECT_EQ(Run(0, {Click(view_ids::kPlan)}, &enabled), 11);
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(m_preview, host::PathToText(SystemFolder()) + L"\\ﾕｰｻﾞ部品\\視方向DXF\\UserPats.dxf");
}

TEST_F(ViewPageTest, ThePreviewShowsTheSixDirectionsOfTheInstalledDrawing)
{
    const fs::path preview = SystemFolder() / "ﾕｰｻﾞ部品" / "視方向DXF";
    // The drawing has to be in place before the page opens, and copy_file does not make missing
    // folders itself.
    fs::create_directories(preview);
    fs::copy_file(
        fs::path(KX_SAMPLE_DATA_DIR) / "System" / "ﾕｰｻﾞ部品" / "視方向DXF" / "UserPats.dxf",
        preview / "UserPats.dxf");
    const fs::path picture = Folder() / "view-page.png";
    EXPECT_EQ(Run(1, {Click(host::kIdCancel)}, nullptr, picture), 2);
    EXPECT_GT(fs::file_size(picture), 0u);
}

TEST_F(ViewPageTest, EveryViewOfAnExistingPartGivesItsEndCode)
{
    for (int view = 1; view <= 6; ++view) {
        SCOPED_TRACE(view);
        std::vector<bool> enabled;
        // The six button ids are consecutive from kPlan. View 3, for example, clicks kPlan + 2 and
        // ends with 13.
        EXPECT_EQ(Run(1, {Click(view_ids::kPlan + view - 1)}, &enabled), 10 + view);
        EXPECT_EQ(enabled, std::vector<bool>(6, true));
    }
    EXPECT_EQ(Run(1, {Click(host::kIdOk)}), 1) << "戻る";
    EXPECT_EQ(Run(1, {host::KeyPress{.virtualKey = 0x0D}}), 1) << "Enter: 戻る";
    EXPECT_EQ(Run(1, {Click(host::kIdCancel)}), 2);
}

TEST_F(ViewPageTest, WithoutASystemFolderThereIsNoPreviewAndThePageStillWorks)
{
    RemoveMain(L"ｼｽﾃﾑ");
    // A missing preview must not block the choice: 平面 still gives 11 while the preview path stays
    // empty.
    EXPECT_EQ(Run(0, {Click(view_ids::kPlan)}), 11);
    EXPECT_TRUE(m_preview.empty());
}

}  // namespace
}  // namespace kxup_test
