// The stage command's reading and the placement's end: the five catalogues in their order
// numbers' order, the option that turns member materials on, and the placement drag, which a
// running drag does not start again, whose Esc closes the window and whose Enter also sends
// KX_3DDECK.
#include "AddIn/3DDeck/app/deck_commands.h"
#include "AddIn/3DDeck/placement/stage_plot_dialog.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/3DDeck/settings/stage_options.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/drag/drag.h"

#include "host/base/encoding.h"
#include "host/db/entity.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

using steel3d::test::SteelTest;
namespace fs = std::filesystem;

// Prompts() counts this text in the transcript. It must match the command's prompt exactly, or the
// checks that expect no prompt would pass without showing anything.
constexpr wchar_t kStagePrompt[] = L"配置点を指定して下さい";

// The catalogue lists are shared by the whole process, so they are reset on both sides of a test.
// The catalogue folder is pointed into the test's own folder, which leaves a kind without a
// catalogue unless the test writes one.
class StageCatalogueTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        deck::ResetStageCatalogues();
        steel3d::Steel3D_State().catalogueFolder = Text(Folder() / "鋼材");
    }
    void TearDown() override
    {
        deck::ResetStageCatalogues();
        SteelTest::TearDown();
    }
    void WriteCatalogue(const std::wstring& kind, const std::wstring& text)
    {
        // A catalogue sits in a folder named after its kind, in a file of the same name: for 平鋼
        // that is 鋼材/平鋼/平鋼.odr.
        WriteFile(Folder() / "鋼材" / host::ToPath(kind) / host::ToPath(kind + L".odr"), text);
    }
};

TEST_F(StageCatalogueTest, EachCatalogueIsReadInItsOrderNumbersOrder)
{
    // Each record is a name and its order number. They are written here in the wrong order on
    // purpose, so that a list kept in file order would fail.
    WriteCatalogue(L"Ｈ形鋼", L"H-200x100x5.5x8|2\r\nH-150x75x5x7|1\r\n");
    WriteCatalogue(L"Ｃ形鋼", L"C-100x50x5x7.5|1\r\n");
    // FB9x lacks its second size and is still listed, in the place its number 2 gives it: the read
    // orders the names without checking them.
    WriteCatalogue(L"平鋼", L"FB65x6|3\r\nFB50x6|1\r\nFB9x|2\r\n");
    WriteCatalogue(L"丸鋼", L"RBφ19|2\r\nRBφ16|1\r\nRBφ22|2\r\n");
    // Pipe records carry the diameter between the name and the order number.
    WriteCatalogue(L"パイプ", L"50A|60.5|2\r\n25A|34.0|1\r\n");
    deck::LoadStageCatalogues();
    const deck::StageCatalogues& lists = deck::StageCatalogueLists();
    EXPECT_EQ(lists.hBeamNames, (host::StringList{L"H-150x75x5x7", L"H-200x100x5.5x8"}));
    EXPECT_EQ(lists.channelNames, (host::StringList{L"C-100x50x5x7.5"}));
    EXPECT_EQ(lists.flatBarNames, (host::StringList{L"FB50x6", L"FB9x", L"FB65x6"}));
    // Number 3 is out of the three records' range; of the two numbered 2 the first is taken.
    EXPECT_EQ(lists.rodNames, (host::StringList{L"RBφ16", L"RBφ19"}));
    EXPECT_EQ(lists.pipeNames, (host::StringList{L"25A", L"50A"}));
    // Names and diameters are two parallel lists and must be put in order together: index 0 has to
    // give both 25A and 34.0.
    EXPECT_EQ(lists.pipeDiameters, (host::StringList{L"34.0", L"60.5"}));
    // The addresses are compared, so the lookup must hand out the shared list itself and not a
    // copy of it.
    EXPECT_EQ(deck::StageCatalogueOfKind(L"パイプ"), &lists.pipeNames);
    EXPECT_EQ(deck::StageCatalogueOfKind(L"Ｌ形鋼"), nullptr) << "not a stage catalogue";
}

TEST_F(StageCatalogueTest, AMissingCatalogueLeavesItsListEmptyAndEmptiesWhatWasRead)
{
    // This stands for a name left by an earlier read. No rod catalogue is written, so the load has
    // to empty the list all the same.
    deck::StageCatalogueLists().rodNames = {L"OLD"};
    WriteCatalogue(L"パイプ", L"25A|34.0|1\r\n");
    deck::LoadStageCatalogues();
    EXPECT_TRUE(deck::StageCatalogueLists().rodNames.empty());
    EXPECT_TRUE(deck::StageCatalogueLists().hBeamNames.empty());
    // The other four catalogues are absent, and that must not keep this one from being read.
    EXPECT_EQ(deck::StageCatalogueLists().pipeNames, (host::StringList{L"25A"}));
}

// The sample main settings turn member materials off; a copy of them with the option ON turns
// them on, and a file without the key leaves them off.
TEST_F(StageCatalogueTest, TheSampleSettingsLeaveMemberMaterialsOffAndTheirOnCopyTurnsThemOn)
{
    const fs::path sample = fs::path(KX_SOURCE_ROOT) / "data" / "Windows" / "QZMEAEEEE2017.ini";
    auto decoded = host::ReadTextFile(sample);
    ASSERT_TRUE(decoded);
    const std::wstring text = decoded->text;
    const std::wstring off = L"STAGE_AECDBTRANS=OFF";
    const std::size_t at = text.find(off);
    // The test has to stop here if the text is absent, since replace() with npos as its position
    // throws std::out_of_range.
    ASSERT_NE(at, std::wstring::npos) << "the sample names the option";
    std::wstring on = text;
    // The lower-case spelling also shows that the option is read without regard to case.
    on.replace(at, off.size(), L"STAGE_AECDBTRANS=on");
    WriteFile(Folder() / "on.ini", on);
    // This file has the section but not the key, a different case from the file below that does
    // not exist at all.
    WriteFile(Folder() / "none.ini", L"[ｵﾌﾟｼｮﾝ]\r\nPBSIZE=ON\r\n");
    EXPECT_EQ(deck::ReadStageMemberMaterials(Text(sample)), 0);
    EXPECT_EQ(deck::ReadStageMemberMaterials(Text(Folder() / "on.ini")), 1);
    EXPECT_EQ(deck::ReadStageMemberMaterials(Text(Folder() / "none.ini")), 0);
    EXPECT_EQ(deck::ReadStageMemberMaterials(Text(Folder() / "missing.ini")), 0);
}

// The placement drag as the command runs it, with the real placement window as its owner.
class StageDragTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        // Any window a former placement still owns goes first, before the settings and the new
        // window are set up.
        steel3d::ResetPlacement();
        deck::ResetStageSettings();
        deck::Stage().width = 3000;
        deck::Stage().depth = 2000;
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
        auto dialog = std::make_unique<deck::CStagePlotDlg>(&host::MainFrame());
        ASSERT_TRUE(dialog->CreateModeless(&host::MainFrame()));
        // The handle is taken before the window moves into the placement state, because dialog is
        // null after the move. It also outlives the window, so a test can still ask it whether the
        // window exists.
        m_window = dialog->Handle();
        steel3d::Placement().plotDlg = std::move(dialog);
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        steel3d::ResetPlacement();
        deck::ResetStageSettings();
        SteelTest::TearDown();
    }
    static host::StringList Queued()
    {
        host::StringList texts;
        // These are the strings waiting on the current document, which is where a command that the
        // drag sends on shows up.
        for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
            texts.push_back(pending.text);
        return texts;
    }
    static std::size_t Prompts()
    {
        const std::wstring text = host::Transcript::Get().Text();
        std::size_t count = 0;
        // Each search starts one character past the last hit, so repeated prompts are all counted
        // and the loop ends at npos.
        for (std::size_t at = text.find(kStagePrompt); at != std::wstring::npos;
             at = text.find(kStagePrompt, at + 1))
            ++count;
        return count;
    }
    host::WindowHandle m_window;
};

TEST_F(StageDragTest, EscapeClosesTheWindowAndEnterAlsoOpensTheStageDialogAgain)
{
    struct Case {
        const char* what;
        host::InputEvent end;
        host::StringList queued;
    };
    // Both keys end the drag, and only Enter leaves a command waiting. The blank after KX_3DDECK
    // is part of the text compared.
    const Case cases[] = {
        {"Esc", host::EscapeKey{}, {}},
        {"Enter", host::KeyPress{.virtualKey = 0x0D}, {L"KX_3DDECK "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case's drag destroyed the window, so the next one needs a new one. SetUp can
        // be called again for this because it resets the placement, the settings, the queue and
        // the transcript itself.
        if (!m_window.Exists())
            SetUp();
        // Strings already waiting would otherwise be counted as sent by this drag.
        host::DocumentManager::Get().Current()->PendingStrings().clear();
        // The whole input is queued before the command starts, since the command returns only once
        // the drag has ended: first the cursor moves, then the key ends it.
        host::InputQueue::Get().Push(host::CursorMove{{500, 500, 0}});
        host::InputQueue::Get().Push(c.end);
        deck::DeckDragCommand();
        EXPECT_EQ(Prompts(), 1u) << host::ToUtf8(host::Transcript::Get().Text());
        // A flag left at 1 would make every later drag command return at once, as the next test
        // shows.
        EXPECT_EQ(steel3d::Placement().dragRunning, 0);
        EXPECT_EQ(steel3d::Placement().plotDlg, nullptr);
        EXPECT_FALSE(m_window.Exists());
        EXPECT_EQ(Queued(), c.queued);
        // Without the window the drag command starts nothing.
        host::Transcript::Get().Clear();
        deck::DeckDragCommand();
        EXPECT_EQ(Prompts(), 0u);
    }
}

TEST_F(StageDragTest, TheDragCommandDuringADragStartsNoSecondDrag)
{
    // Setting the flag by hand stands for a drag under way, without having to run one inside
    // another.
    steel3d::Placement().dragRunning = 1;
    // The Esc is there as a probe: a second drag would take it from the queue and close the
    // window, and both are checked below.
    host::InputQueue::Get().Push(host::EscapeKey{});
    deck::DeckDragCommand();
    EXPECT_EQ(Prompts(), 0u);
    EXPECT_FALSE(host::InputQueue::Get().IsEmpty()) << "no drag took the input";
    EXPECT_TRUE(m_window.Exists());
    EXPECT_TRUE(Queued().empty());
}

// Every way the placement ends gives the document's write lock back.
TEST(StageDragLock, TheDocumentLockIsGivenBackOnEveryExit)
{
    struct Case {
        const char* what;
        std::vector<host::InputEvent> inputs;
    };
    const Case cases[] = {
        {"Esc", {host::EscapeKey{}}},
        {"Enter", {host::KeyPress{.virtualKey = 0x0D}}},
        {"a stage, then Esc", {host::TypedText{L"100,100"}, host::EscapeKey{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new document, so a lock left behind by one case cannot hide in the
        // next.
        host::DocumentManager::Get().CloseAll();
        host::Document* doc = *host::DocumentManager::Get().New();
        ASSERT_NE(doc, nullptr);
        const host::LockMode before = doc->CurrentLock();
        // The document must start without write access. If it could already be written to, equal
        // lock modes after the drag would not show that a lock had been given back.
        ASSERT_FALSE(host::AllowsWrite(before));
        steel3d::ResetPlacement();
        deck::ResetStageSettings();
        deck::Stage().width = 3000;
        deck::Stage().depth = 2000;
        // The settings a built stage writes back go to a file of the test's own.
        const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "StageDragLock";
        fs::create_directories(folder);
        steel3d::Steel3D_State().configIni = host::PathToText(folder / "KxConfig.ini");
        auto dialog = std::make_unique<deck::CStagePlotDlg>(&host::MainFrame());
        ASSERT_TRUE(dialog->CreateModeless(&host::MainFrame()));
        steel3d::Placement().plotDlg = std::move(dialog);
        host::InputQueue::Get().Clear();
        // The case that types 100,100 builds a stage first and needs the Esc after it to end the
        // placement.
        for (const host::InputEvent& input : c.inputs)
            host::InputQueue::Get().Push(input);
        deck::DeckDragCommand();
        EXPECT_EQ(doc->CurrentLock(), before);
        EXPECT_EQ(deck::StagePlotDialog(), nullptr) << "the placement ended";
        // An empty queue shows that the drag ran through to its last event and did not stop early.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
    // There is no fixture here to clean up, so the placement, the settings, the shared state and
    // the documents are put back by hand.
    steel3d::ResetPlacement();
    deck::ResetStageSettings();
    steel3d::Steel3D_ResetState();
    host::DocumentManager::Get().CloseAll();
}

}  // namespace
