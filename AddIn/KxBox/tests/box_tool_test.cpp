// The pit tool: each button ends it and sends its task's command; closing it sends nothing. A
// picture of the tool.
#include "AddIn/KxBox/tool/box_tool.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace tid = kxbox::tool_ids;

class BoxTool : public ::testing::Test {
protected:
    // Doc() dereferences the current document, so a test must not go on without one; hence the
    // ASSERT here.
    void SetUp() override { ASSERT_TRUE(host::DocumentManager::Get().New()); }
    void TearDown() override { host::DocumentManager::Get().CloseAll(); }
    static host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // What the run of the tool sent to the drawing; each send must leave the drawing as it is
    // current and run even while another one is.
    static std::vector<std::wstring> RunTool()
    {
        // One test calls this several times on the same document, so strings left by an earlier
        // run are dropped first and the result holds this run's sends alone.
        Doc().PendingStrings().clear();
        kxbox::KxBox_CmdTool();
        std::vector<std::wstring> sent;
        for (const auto& pending : Doc().PendingStrings()) {
            EXPECT_FALSE(pending.options.activate);
            EXPECT_TRUE(pending.options.wrapUpInactive);
            sent.push_back(pending.text);
        }
        return sent;
    }
};

TEST_F(BoxTool, EachButtonSendsItsTask)
{
    struct Case {
        int button;
        int result;
        const wchar_t* command;
    };
    // Results follow the ids, not the places on screen: each is the button's id minus 100, so
    // kOrderD, id 207, ends with 107 although it is shown fourth.
    const Case cases[] = {
        {tid::kDepthStudy, 101, L"KX_SET_MLEVEL"}, {tid::kOrderI, 102, L"KX_BOX_ORDERI"},
        {tid::kOrderL, 103, L"KX_BOX_ORDERL"},     {tid::kOrderM, 104, L"KX_BOX_ORDERM"},
        {tid::kPitList, 105, L"KX_MSL_MASU"},      {tid::kSection, 106, L"KX_BOX_SECTION"},
        {tid::kOrderD, 107, L"KX_BOX_ORDERD"},  // クリア, shown fourth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.command));
        EXPECT_EQ(std::wstring(kxbox::CommandOfToolResult(c.result)), c.command);
        // The press is queued before the tool opens, because RunTool does not return until the
        // modal dialog has taken its input and ended.
        Queue(host::UiAction{.windowId = tid::kResource, .controlId = c.button});
        const auto sent = RunTool();
        // An ASSERT, since sent[0] is read next and would not exist if nothing had been sent.
        ASSERT_EQ(sent.size(), 1u);
        // Looks for the command inside the sent text, so the test does not depend on what the send
        // puts around it.
        EXPECT_NE(sent[0].find(c.command), std::wstring::npos);
    }
}

TEST_F(BoxTool, ClosingSendsNothing)
{
    // The tool can be closed in three ways: by the window's close action, by Esc and by running
    // out of input. None of them may leave a pending string.
    Queue(host::UiAction{
        .windowId = tid::kResource, .verb = host::UiVerb::Close, .value = host::kIdCancel});
    EXPECT_TRUE(RunTool().empty());
    Queue(host::EscapeKey{});
    EXPECT_TRUE(RunTool().empty());
    EXPECT_TRUE(RunTool().empty()) << "an empty queue closes the tool";
    EXPECT_EQ(kxbox::CommandOfToolResult(host::kIdCancel), nullptr);
    // 100 lies just below the first result. It would belong to id 200, which is the dialog's
    // resource and not a button.
    EXPECT_EQ(kxbox::CommandOfToolResult(100), nullptr);
}

TEST_F(BoxTool, PictureShowsEveryButtonCaption)
{
    CBoxTool tool;
    // Modeless, so that control comes back while the window is still open and can be rendered; the
    // test then has to destroy it itself.
    ASSERT_TRUE(tool.CreateModeless());
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name();
    fs::create_directories(folder);
    const fs::path png = folder / "box_tool.png";
    ASSERT_EQ(host::RenderWindowToPng(tool.Handle(), host::PathToText(png)), host::Status::Ok);
    // The button ids run from 201 to 207 without a gap, so this loop reaches all seven. A new
    // button outside that range would not be checked here.
    for (int id = tid::kDepthStudy; id <= tid::kOrderD; ++id)
        EXPECT_FALSE(tool.Item(id).Text().empty()) << id;
    (void)tool.Handle().Destroy();
}

}  // namespace
