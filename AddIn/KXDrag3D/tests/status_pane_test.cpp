// The companion's status-bar pane of the synchronised display: put in at index 1 with "ON,SYNC"
// only, its left click switching between the 2D and the 3D view, its right click offering the
// refresh while the viewport pair exists, nothing in a section drawing or while disabled.
#include "AddIn/KXDrag3D/companion/companion.h"

#include "host/base/process_state.h"
#include "host/db/database.h"
#include "host/db/summary_info.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/status_panes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kxdrag3d::CKxDrag3D;

// The status bar belongs to the process and not to the document, so resetting the process state
// before and after each test keeps the pane and update counts independent.
class StatusPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }
    void TearDown() override { host::ResetProcessState(); }

    // The companion is handed over as an owner, so a test can end its life at a chosen point and
    // look at the bar afterwards. "LINE" is the running command throughout.
    std::unique_ptr<CKxDrag3D> Companion(const wchar_t* option)
    {
        kxdrag3d::CompanionSources sources;
        sources.runningCommand = [] { return std::wstring(L"LINE"); };
        return std::make_unique<CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(option));
    }
    // Reads the queued command strings and empties the queue, so each call returns just what was
    // queued since the last one.
    std::vector<std::wstring> Queued()
    {
        std::vector<std::wstring> texts;
        for (const auto& queued : m_doc->PendingStrings())
            texts.push_back(queued.text);
        m_doc->PendingStrings().clear();
        return texts;
    }

    host::Document* m_doc = nullptr;
};

TEST_F(StatusPaneTest, OnlyTheSynchronisedDisplayGetsThePaneAtIndexOne)
{
    host::StatusBar& bar = host::ApplicationStatusBar();
    {
        auto plain = Companion(L"ON,UCS");
        EXPECT_FALSE(plain->InstallStatusPane(bar));
        // The bar has one pane of its own from the start, so a count of 1 means that nothing was
        // added.
        EXPECT_EQ(bar.PaneCount(), 1);
    }
    {
        auto sync = Companion(L"ON,SYNC");
        ASSERT_TRUE(sync->InstallStatusPane(bar));
        ASSERT_EQ(bar.PaneCount(), 2);
        // The bar holds the address of a pane that is part of the companion. It must therefore be
        // taken out when the companion goes, as the count after this block shows.
        EXPECT_EQ(bar.PaneAt(1), &sync->StatusPane());
        EXPECT_EQ(sync->StatusPane().Text(), L" ２Ｄ/３Ｄ ");
        EXPECT_EQ(sync->StatusPane().ToolTip(), L"有効または無効");
        EXPECT_EQ(sync->StatusPane().Style(), 2);
    }
    EXPECT_EQ(bar.PaneCount(), 1) << "the companion takes its pane out when it goes";
}

TEST_F(StatusPaneTest, ALeftClickSwitchesBetweenThe2dAnd3dView)
{
    host::StatusBar& bar = host::ApplicationStatusBar();
    auto companion = Companion(L"ON,SYNC");
    ASSERT_TRUE(companion->InstallStatusPane(bar));
    // The pair is given numbers other than 0, so that the click setting them back to 0 can be
    // seen.
    companion->viewport2d = 2;
    companion->viewport3d = 3;

    // The second argument tells the button: false is the left one and true the right one.
    ASSERT_TRUE(bar.ClickPane(1, false));
    // The pane's style holds the view in use: 2 for the 2D view and 8 for the 3D view. The first
    // click leads from 2 to 8, the next one back to 2.
    EXPECT_EQ(companion->PaneStyle(), 8);
    EXPECT_EQ(companion->viewport2d, 0) << "the pair is made again";
    EXPECT_EQ(companion->viewport3d, 0);
    EXPECT_EQ(Queued(), std::vector<std::wstring>{L"view3d "});
    EXPECT_EQ(bar.UpdateCount(), 1);

    ASSERT_TRUE(bar.ClickPane(1, false));
    EXPECT_EQ(companion->PaneStyle(), 2);
    EXPECT_EQ(Queued(), std::vector<std::wstring>{L"view2d "});

    companion->StatusPane().SetStyle(32);  // disabled
    // The bar still reports the click as delivered, so what shows that the pane ignored it is the
    // unchanged style and the empty queue.
    ASSERT_TRUE(bar.ClickPane(1, false));
    EXPECT_EQ(companion->PaneStyle(), 32);
    EXPECT_TRUE(Queued().empty());

    // The style goes back to 2 first, so that the refusal below is due to the kind of drawing and
    // not to the disabled pane.
    companion->StatusPane().SetStyle(2);
    host::SummaryInfo info = m_doc->GetDatabase().GetSummaryInfo();
    // A section drawing is recognised by this text in the revision number of the drawing's summary
    // information.
    info.revisionNumber = L"断面図";
    ASSERT_EQ(m_doc->GetDatabase().SetSummaryInfo(info), host::Status::Ok);
    ASSERT_TRUE(bar.ClickPane(1, false));
    EXPECT_EQ(companion->PaneStyle(), 2) << "a section drawing";
    EXPECT_TRUE(Queued().empty());
}

TEST_F(StatusPaneTest, ARightClickOffersTheRefreshWhileThePairExists)
{
    host::StatusBar& bar = host::ApplicationStatusBar();
    auto companion = Companion(L"ON,SYNC");
    ASSERT_TRUE(companion->InstallStatusPane(bar));
    ASSERT_TRUE(bar.ClickPane(1, true));
    EXPECT_TRUE(Queued().empty()) << "no viewport pair: no menu";

    companion->viewport2d = 2;
    companion->viewport3d = 3;
    // The menu takes its answer from the queue while the click is handled, so the answer has to be
    // there beforehand. The command id 20001 is the entry for the refresh.
    host::InputQueue::Get().Push(host::MenuAnswer{.commandId = 20001});
    ASSERT_TRUE(bar.ClickPane(1, true));
    // Reading empties the queue, so the strings are kept in a variable for the checks that follow.
    const auto queued = Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_NE(queued[0].find(L"Refresh3d"), std::wstring::npos) << queued[0];
}

}  // namespace
