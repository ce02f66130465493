// The 3D document made from its template by makeMDocument: marked "3D", undo off, shaded from the
// south-west, the plan drawing current again; a template that is not there changes nothing; the
// windows tiled around the 3D window; the conversion dialog's OK and Cancel.
#include "AddIn/kx3dview/app/exports_state.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/dialogs/conversion_dialog.h"
#include "AddIn/kx3dview/document/model_document.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/summary_info.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kx3d {
namespace {

namespace fs = std::filesystem;

// Documents, queued input, transcript and host root are reached through process-wide accessors, so
// one test could disturb the next. The fixture therefore gives each test its own root folder
// holding a single template, and one empty-handed start with m_plan as the sole document.
class ModelDocument : public ::testing::Test {
public:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        host::InputQueue::Get().Clear();
        ResetProcessState();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "model-document" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The folder outlives the run, and copy_file fails on a target that already exists, so a
        // second run would stop in SetUp without this removal.
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Template");
        fs::copy_file(fs::path(KX_SAMPLE_DATA_DIR) / "Template" / "kx3d.dxf", m_root / "Template" / "kx3d.dxf");
        m_previousRoot = host::HostRoot();
        host::SetHostRoot(m_root);
        m_plan = *host::DocumentManager::Get().New();
        // Cleared last, so text found in the transcript later comes from the test body and not
        // from making the plan.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Runs even when an ASSERT leaves a test early, and some input is left queued on purpose,
        // as by the second call in the first test.
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        host::SetHostRoot(m_previousRoot);
    }
    fs::path m_root;
    fs::path m_previousRoot;
    // Not owned: the document manager holds the document, and CloseAll in TearDown ends its use.
    host::Document* m_plan = nullptr;
};

TEST_F(ModelDocument, MakeMDocumentCreatesOneMarkedDocumentAndGivesThePlanBack)
{
    host::InputQueue::Get().Push(host::EnterKey{});  // "Kx3d.dwt" as offered
    Open3dDocument();
    host::Document* model = OpenSeparate3dDocument();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model, m_plan);
    EXPECT_EQ(host::DocumentManager::Get().All().size(), 2u);
    EXPECT_EQ(model->GetDatabase().GetSummaryInfo().revisionNumber, L"3D");
    EXPECT_FALSE(model->GetDatabase().IsUndoRecording());
    EXPECT_TRUE(model->HasPendingStrings()) << "SHADEMODE and VIEW SWISO sent to it";
    EXPECT_TRUE(m_plan->HasPendingStrings()) << "SYSWINDOWS V sent to the plan";
    EXPECT_EQ(host::DocumentManager::Get().Current(), m_plan);
    EXPECT_TRUE(Model3dDocumentFreshlyOpened());
    EXPECT_FALSE(Creating3dDocument());

    // A second call asks nothing and makes nothing.
    host::InputQueue::Get().Push(host::TypedText{L"other.dwt"});
    Open3dDocument();
    EXPECT_EQ(host::DocumentManager::Get().All().size(), 2u);
    // The count above could not show this alone: no template named other.dwt exists here, so a
    // call that did ask would also leave two documents. The unread answer proves that no prompt
    // ran.
    EXPECT_FALSE(host::InputQueue::Get().IsEmpty()) << "the answer is still queued";
}

TEST_F(ModelDocument, ATemplateThatIsNotThereChangesNothing)
{
    // One plain name and one that leads up out of the template folder; both must end the same way.
    for (const wchar_t* name : {L"missing.dwt", L"..\\outside.dwt"}) {
        host::InputQueue::Get().Push(host::TypedText{name});
        Open3dDocument();
        EXPECT_EQ(OpenSeparate3dDocument(), nullptr) << host::ToUtf8(name);
        EXPECT_EQ(host::DocumentManager::Get().All().size(), 1u);
        EXPECT_EQ(host::DocumentManager::Get().Current(), m_plan);
        EXPECT_FALSE(m_plan->HasPendingStrings());
        // The transcript is not cleared between passes, but the two names differ, so each pass
        // needs its own message.
        EXPECT_NE(host::Transcript::Get().Text().find(name), std::wstring::npos) << "named";
    }
    // The drawing read in place of a template is named beside it.
    EXPECT_NE(host::Transcript::Get().Text().find(L"missing.dwt (missing.dxf)"),
              std::wstring::npos);
}

TEST_F(ModelDocument, WithThe3dWindowClosedRedrawAndRefreshDoNothing)
{
    ASSERT_TRUE(Create3dDocument(kModelTemplate));
    host::Document* model = OpenSeparate3dDocument();
    ASSERT_EQ(host::DocumentManager::Get().Close(*model, true), host::Status::Ok);
    // Plain auto takes a copy, so flushes counted during the two calls below cannot change the
    // value compared against.
    const auto before = m_plan->Counters();
    Redraw3dDocument();
    Refresh3dBlocks();
    EXPECT_EQ(m_plan->Counters().flushes, before.flushes);
    EXPECT_EQ(OpenSeparate3dDocument(), nullptr);
}

TEST(ModelWindowTiling, The3dWindowTakesTheRightHalfAndTheOthersStackOnTheLeft)
{
    // The two lists run in parallel by window index: results keep the input order, whichever side
    // a window lands on.
    struct Case {
        std::vector<bool> isModel;
        std::vector<host::RectPx> rects;
    };
    // The area is 1600 by 900. With four windows the split falls at 1600 / 2 = 800, and the three
    // others get 900 / 3 = 300 of height each, sharing edges at 300 and 600. A 3D window with no
    // others takes the whole area.
    const Case cases[] = {
        {{false, true, false, false},
         {{0, 0, 800, 300}, {800, 0, 1600, 900}, {0, 300, 800, 600}, {0, 600, 800, 900}}},
        {{true}, {{0, 0, 1600, 900}}},
        {{false, true}, {{0, 0, 800, 900}, {800, 0, 1600, 900}}},
    };
    for (const Case& c : cases) {
        const auto rects = Tile3dRects({0, 0, 1600, 900}, c.isModel);
        ASSERT_EQ(rects.size(), c.rects.size());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_EQ(rects[i].left, c.rects[i].left) << i;
            EXPECT_EQ(rects[i].top, c.rects[i].top) << i;
            EXPECT_EQ(rects[i].right, c.rects[i].right) << i;
            EXPECT_EQ(rects[i].bottom, c.rects[i].bottom) << i;
        }
    }
}

// The conversion request as each rebuild saw it.
std::vector<Mode>& SeenModes()
{
    // Outlives each test and SetUp does not empty it, so a test clears it before counting.
    static std::vector<Mode> seen;
    return seen;
}
// Stores a copy of the mode, since the run resets the live one before OnAccept returns.
void KeepMode(int kind, const void*)
{
    if (kind == 0)  // before a rebuild
        SeenModes().push_back(ModeState());
}

TEST_F(ModelDocument, TheConversionDialogStartsARunWithItsBoxOrClearsTheRequest)
{
    Create3dPartsCommand();
    CConv3DDlg* dialog = ConversionDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ModeState().conversionMode, 1);
    EXPECT_EQ(dialog->Handle().Text(), L"３Ｄ変換");
    dialog->OnDismiss();
    EXPECT_EQ(ModeState().conversionMode, 0) << "Cancel leaves request mode 0";
    EXPECT_EQ(ConversionDialog(), nullptr);

    Create3dPartsCommand();
    // Fetched again, because Cancel ended the earlier dialog and its pointer must not be reused.
    dialog = ConversionDialog();
    ASSERT_NE(dialog, nullptr);
    (void)host::Send(dialog->Item(kWithInsulationBox), host::msg::kButtonSetCheck, host::kChecked);
    // Set before OnAccept, since the whole run, rebuilds included, happens inside that call.
    ReactorSlot() = &KeepMode;
    SeenModes().clear();
    // The run asks for the parts: Esc converts nothing, and the request is cleared again.
    host::InputQueue::Get().Push(host::EscapeKey{});
    dialog->OnAccept();
    EXPECT_TRUE(SeenModes().empty());
    EXPECT_EQ(ModeState().conversionMode, 0);
    EXPECT_EQ(ModeState().insulationRequested, 0);
    EXPECT_NE(ConversionDialog(), nullptr) << "OK leaves the dialog open";

    // With a part picked the rebuilds see mode 1 with insulation, the second one its pass.
    const fs::path data(KX_SAMPLE_DATA_DIR);
    ASSERT_TRUE(ReadEnvFile({host::PathToText(data / "System"), host::PathToText(data / "Parts")}, Env()));
    fs::copy_file(data / "Drawings" / "model3d.dxf", m_root / "model3d.dxf");
    ASSERT_TRUE(host::DocumentManager::Get().Open(m_root / "model3d.dxf"));
    // Both inputs are queued ahead: the pick names the part by handle, then Enter ends the
    // selection.
    host::InputQueue::Get().Push(host::PickByHandle{{L"100"}});
    host::InputQueue::Get().Push(host::EnterKey{});
    // The escaped run reset the mode and insulation request to 0 and the box is not touched again,
    // so the 1s seen below show that OK sets both anew, insulation from the box.
    dialog->OnAccept();
    // One OK gives two rebuilds when insulation is asked for: first with secondPass 0, then with
    // secondPass and insulationPass both 1.
    ASSERT_EQ(SeenModes().size(), 2u);
    EXPECT_EQ(SeenModes()[0].conversionMode, 1);
    EXPECT_EQ(SeenModes()[0].insulationRequested, 1);
    EXPECT_EQ(SeenModes()[0].secondPass, 0);
    EXPECT_EQ(SeenModes()[1].secondPass, 1);
    EXPECT_EQ(SeenModes()[1].insulationPass, 1);
    EXPECT_EQ(ModeState().conversionMode, 0) << "cleared after the run";
    EXPECT_EQ(ModeState().insulationRequested, 0);
    // Repeating the command while the dialog is open keeps that dialog, so the pointer from before
    // stays good for the check of its box.
    Create3dPartsCommand();
    EXPECT_EQ(ConversionDialog(), dialog) << "one instance";
    EXPECT_EQ(host::Send(dialog->Item(kWithInsulationBox), host::msg::kButtonGetCheck), host::kChecked)
        << "the choice is remembered";
}

}  // namespace
}  // namespace kx3d
