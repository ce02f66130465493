// The ladder dialog 梯子: what it opens with from the stored settings, one table; 配置's checks in
// display order with their messages and focus, one table; Enter doing nothing; the option boxes
// enabling their values.
#include "AddIn/3DRungs/dialog/ladder_dialog.h"

#include "AddIn/3DRungs/dialog/ladder_dialog_template.h"
#include "AddIn/3DRungs/settings/ladder_catalogues.h"
#include "AddIn/3DRungs/settings/ladder_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace ids = rungs::ladder_ids;

// Fills the catalogue lists and member styles in memory, without files, then drives the dialog
// through queued inputs and reads its message boxes from the transcript. Queue, transcript,
// settings and lists are shared state, so each test starts by emptying them.
class LadderDialogTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        rungs::ResetLadderSettings();
        rungs::ResetLadderCatalogues();
        // Points the loader at the file WriteConfig fills, so a table row's text is what
        // LoadLadderSettings reads.
        steel3d::Steel3D_State().configIni = Text(SystemFolder() / "KxConfig.ini");
        rungs::LadderCatalogues& lists = rungs::LadderCatalogueLists();
        // A member is offered only if it is in its catalogue and also has a style. RBφ16 stands
        // first here so that a dialog ignoring styles would show it.
        lists.rodNames = {L"RBφ16", L"RBφ19", L"RBφ22"};
        lists.flatBarNames = {L"FB50x6", L"FB65x6"};
        lists.pipeNames = {L"φ27.2"};
        lists.pipeDiameters = {L"27.2"};
        lists.angleNames = {L"L65x65x6"};
        // RBφ16 has no style: the rods offered begin at RBφ19.
        steel3d::Steel3D_State().memberStyles = {L"RBφ19", L"RBφ22", L"FB50x6", L"FB65x6",
                                                 L"φ27.2", L"L65x65x6"};
        // The dialog's template comes from this module's resources, so the module has to be in
        // place before a dialog is created.
        m_resources.emplace(host::ThisModule());
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        // Ends the resource scope before the base class takes down the rest of the environment.
        m_resources.reset();
        host::InputQueue::Get().Clear();
        rungs::ResetLadderSettings();
        rungs::ResetLadderCatalogues();
        SteelTest::TearDown();
    }
    // No selection reads as "(none)", so a failed comparison shows it plainly instead of asking
    // for item -1.
    static std::wstring Selected(const host::ComboBox& combo)
    {
        return combo.Selection() < 0 ? L"(none)" : combo.ItemText(combo.Selection());
    }
    static host::StringList Items(const host::ComboBox& combo)
    {
        host::StringList items;
        for (int i = 0; i < combo.Count(); ++i)
            items.push_back(combo.ItemText(i));
        return items;
    }
    // Good values that 配置 takes with every option on.
    static void FillGoodValues()
    {
        // Writes every value that the placing cases change, so calling it again undoes the case
        // before. The steel is left as the reset made it.
        rungs::LadderSettings& s = rungs::Ladder();
        s.rungCount = 4;
        s.bottomSpacing = 300;
        s.middleSpacing = 300;
        s.topSpacing = 1100;
        s.ladderWidth = 400;
        s.drawTop = true;
        s.topWidth = 600;
        s.topHeight = 800;
        s.drawCage = true;
        s.cageCount = 3;
        s.cageSpacing = 700;
        s.cageHeight = 2000;
        s.drawPlates = true;
        s.plateCount = 2;
        s.plateSpacing = 1000;
        s.plateHeight = 500;
        s.plateW = 150;
        s.plateH = 100;
        s.plateD = 9;
    }
    // Optional because the scope has to open in SetUp and close in TearDown, not with the
    // fixture's construction and destruction.
    std::optional<host::ScopedResourceModule> m_resources;
};

// One start of the dialog: the text of the ini file and what the boxes then show. The item count
// tells whether a stored rung count was added to the fixed choices.
struct OpenCase {
    const char* what;
    const wchar_t* config;
    const wchar_t* rungCountShown;
    std::size_t rungItems;
    const wchar_t* sideKind;
    const wchar_t* sideMember;
    const wchar_t* cageKind;
    const wchar_t* cageMember;
};

TEST_F(LadderDialogTest, ItOpensWithTheStoredSteelAndCounts)
{
    // Nine rung counts are offered as standard. A stored 15 is accepted as a tenth item, while 25
    // and 1 are refused and fall back to 4 with the list still at nine.
    const OpenCase cases[] = {
        {"no ladder section", L"", L"4", 9, L"丸鋼", L"RBφ19", L"平鋼", L"FB50x6"},
        {"a stored 15 rungs is an extra item", L"[梯子作図]\r\n梯子支持材数=15\r\n", L"15", 10,
         L"丸鋼", L"RBφ19", L"平鋼", L"FB50x6"},
        {"25 rungs is 4", L"[梯子作図]\r\n梯子支持材数=25\r\n", L"4", 9, L"丸鋼", L"RBφ19",
         L"平鋼", L"FB50x6"},
        {"1 rung is 4", L"[梯子作図]\r\n梯子支持材数=1\r\n", L"4", 9, L"丸鋼", L"RBφ19", L"平鋼",
         L"FB50x6"},
        {"stored steel", L"[梯子作図]\r\n側面鋼材種類=Ｌ形鋼\r\n側面鋼材メンバー名=L65x65x6\r\n"
                         L"カゴ材種類=丸鋼\r\nカゴ材メンバー名=RBφ22\r\n",
         L"4", 9, L"Ｌ形鋼", L"L65x65x6", L"丸鋼", L"RBφ22"},
        {"a stored member without a style shows the first", L"[梯子作図]\r\n側面鋼材メンバー名=RBφ16\r\n",
         L"4", 9, L"丸鋼", L"RBφ19", L"平鋼", L"FB50x6"},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteConfig(c.config);
        // Loading comes before the dialog is built, because the boxes are filled from the settings
        // at creation.
        rungs::LoadLadderSettings();
        rungs::CLadderDlg dialog;
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_EQ(Selected(dialog.Combo(ids::kRungCount)), c.rungCountShown);
        EXPECT_EQ(Items(dialog.Combo(ids::kRungCount)).size(), c.rungItems);
        EXPECT_EQ(Selected(dialog.Combo(ids::kSideKind)), c.sideKind);
        // With RBφ16 stored but lacking a style, the box falls to the first rod that is offered,
        // RBφ19, instead of staying blank.
        EXPECT_EQ(Selected(dialog.Combo(ids::kSideMember)), c.sideMember);
        EXPECT_EQ(Selected(dialog.Combo(ids::kSupportKind)), L"丸鋼");
        EXPECT_EQ(Selected(dialog.Combo(ids::kCageKind)), c.cageKind);
        EXPECT_EQ(Selected(dialog.Combo(ids::kCageMember)), c.cageMember);
        // A cage takes rods or flat bars only; pipe and angle are left out although both have
        // catalogue entries and styles here.
        EXPECT_EQ(Items(dialog.Combo(ids::kCageKind)), (host::StringList{L"丸鋼", L"平鋼"}));
        // A cage count of 0 is shown as a single blank, unlike the bottom spacing below, which
        // shows its 0.
        EXPECT_EQ(Selected(dialog.Combo(ids::kCageCount)), L" ");
        EXPECT_EQ(dialog.Item(ids::kBottomSpacing).Text(), L"0");
        // One value box stands for each option: top, cage and plates. All three options are off in
        // every row, as none of the ini texts sets a flag.
        EXPECT_FALSE(dialog.Item(ids::kTopWidth).IsEnabled()) << "options off";
        EXPECT_FALSE(dialog.Item(ids::kCageSpacing).IsEnabled());
        EXPECT_FALSE(dialog.Item(ids::kPlateD).IsEnabled());
        (void)dialog.Handle().Destroy();
    }
}

// One press of 配置: a change to otherwise good values, then the expected message. A row normally
// spoils one value, so the message names the check that stopped it.
struct PlaceCase {
    const char* what;
    void (*change)(rungs::LadderSettings&);
    const wchar_t* message;  // null: closes with OK
    int focus;
};

TEST_F(LadderDialogTest, PlaceChecksTheValuesInOrderAndClosesOnlyWhenAllPass)
{
    // Limits to keep: the middle spacing counts from three rungs on, 0.4 is too small for a
    // spacing, a top height of 0 is allowed, and an option that is off frees its values from
    // checking.
    const PlaceCase cases[] = {
        {"all good", [](rungs::LadderSettings&) {}, nullptr, 0},
        {"two rungs need no middle spacing",
         [](rungs::LadderSettings& s) { s.rungCount = 2; s.middleSpacing = 0; }, nullptr, 0},
        {"three rungs do", [](rungs::LadderSettings& s) { s.rungCount = 3; s.middleSpacing = 0; },
         L"中間の支持材間高さを正しく入力して下さい。　", ids::kMiddleSpacing},
        {"bottom spacing", [](rungs::LadderSettings& s) { s.bottomSpacing = 0.4; },
         L"１段目の支持材間高さを正しく入力して下さい。　", ids::kBottomSpacing},
        {"top spacing", [](rungs::LadderSettings& s) { s.topSpacing = 0; },
         L"最上段の支持材間高さを正しく入力して下さい。　", ids::kTopSpacing},
        {"width", [](rungs::LadderSettings& s) { s.ladderWidth = 0; },
         L"梯子幅を正しく入力して下さい。　", ids::kLadderWidth},
        {"a top height of 0 passes", [](rungs::LadderSettings& s) { s.topHeight = 0; }, nullptr, 0},
        {"top width", [](rungs::LadderSettings& s) { s.topWidth = 0; },
         L"梯子上部幅を正しく入力して下さい。　", ids::kTopWidth},
        {"no top: its width unchecked",
         [](rungs::LadderSettings& s) { s.drawTop = false; s.topWidth = 0; }, nullptr, 0},
        {"cage without hoops", [](rungs::LadderSettings& s) { s.cageCount = 0; },
         L"カゴ支持材数を正しく入力して下さい。　", ids::kCageCount},
        {"cage height", [](rungs::LadderSettings& s) { s.cageHeight = 0; },
         L"カゴ取付高さを正しく入力して下さい。　", ids::kCageHeight},
        {"plate thickness", [](rungs::LadderSettings& s) { s.plateD = 0; },
         L"プレート厚を正しく入力して下さい。　", ids::kPlateD},
        {"no plates: their values unchecked",
         [](rungs::LadderSettings& s) { s.drawPlates = false; s.plateD = 0; s.plateCount = 0; },
         nullptr, 0},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores what the previous row spoiled; the settings are shared and the loop does not
        // reset them.
        FillGoodValues();
        c.change(rungs::Ladder());
        host::Transcript::Get().Clear();
        // Queued before RunModal, which takes its input from the queue. This is the only action,
        // so a dialog that refuses it has nothing more to read and ends as cancelled.
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = ids::kResource, .controlId = ids::kPlace});
        rungs::CLadderDlg dialog;
        const int result = dialog.RunModal();
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        if (c.message == nullptr) {
            EXPECT_EQ(result, host::kIdOk);
            EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : host::ToUtf8(boxes[0].text));
            const rungs::LadderSettings& s = rungs::Ladder();
            EXPECT_EQ(s.footprintWidth, s.ladderWidth);
            // Closing with OK also stores the ladder's footprint. The good values give 400 by 600,
            // the top's width being the depth; without a top the depth is a fixed 100.
            EXPECT_EQ(s.footprintDepth, s.drawTop ? s.topWidth : 100);
        } else {
            EXPECT_EQ(result, host::kIdCancel) << "open until the inputs ran out";
            // Exactly one box: checking stops at the first value that fails and does not go on to
            // report others.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Warning);
        }
    }
}

TEST_F(LadderDialogTest, AMemberWithoutSizesIsSaidAndTheDialogStaysOpen)
{
    FillGoodValues();
    // The pipe's size comes from its catalogue diameter and a first size of 0.5 or less is
    // refused, so "0" makes the size lookup fail although the name is listed.
    rungs::LadderCatalogueLists().pipeDiameters = {L"0"};  // the pipe gives no size
    // The index 2 and the kind name both say pipe. The sizes start at 0, so no earlier pair can
    // hide the failed lookup.
    rungs::Ladder().support = {2, L"パイプ", L"φ0", 0, 0};
    rungs::LadderCatalogueLists().pipeNames = {L"φ0"};
    // Without a style φ0 would not be offered, and the dialog would not hold the member this test
    // is about.
    steel3d::Steel3D_State().memberStyles.push_back(L"φ0");
    host::InputQueue::Get().Push(
        host::UiAction{.windowId = ids::kResource, .controlId = ids::kPlace});
    rungs::CLadderDlg dialog;
    // The other values are good, so the size message is the only one and it alone keeps the dialog
    // from closing with OK.
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"支持鋼材メンバーからＨ、Ｗを取得出来ませんでした。　");
}

TEST_F(LadderDialogTest, EnterDoesNothingAndTheOptionBoxesEnableTheirValues)
{
    FillGoodValues();
    // Enter reaches a dialog as a close with the OK id. The values are good, so if Enter were
    // taken as 配置 the result would be OK and not cancel.
    host::InputQueue::Get().Push(host::UiAction{
        .windowId = ids::kResource, .verb = host::UiVerb::Close, .value = host::kIdOk});
    {
        rungs::CLadderDlg dialog;
        EXPECT_EQ(dialog.RunModal(), host::kIdCancel) << "Enter left it open";
    }
    // Switched off before the second dialog is created, so its boxes start disabled and the click
    // below has something to change.
    rungs::Ladder().drawCage = false;
    rungs::CLadderDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_FALSE(dialog.Item(ids::kCageCount).IsEnabled());
    (void)host::Send(dialog.Item(ids::kDrawCage), host::msg::kButtonSetCheck, 1, 0);
    (void)host::Send(dialog.Handle(), host::msg::kCommand,
                     host::MakeWParam(ids::kDrawCage, host::notify::kButtonClicked), 0);
    // The check mark is set first and the click notice sent after it, because the handler reads
    // the box's state when the notice arrives.
    EXPECT_TRUE(dialog.Item(ids::kCageCount).IsEnabled());
    EXPECT_TRUE(dialog.Item(ids::kCageHeight).IsEnabled());
    EXPECT_TRUE(dialog.Item(ids::kTopWidth).IsEnabled()) << "the top stays on";
    (void)dialog.Handle().Destroy();
}

}  // namespace
