// The sleeve-creation dialog made in the test program with the real Tarvo.arx naming the case's
// system folder: the combo boxes filled from the three tables for the chosen use symbol, the
// type buttons, the values read and shown, and the tag options of KxConfig.ini.
#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"
#include "AddIn/KXTA/ui/sleeve_info_dialog.h"

#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

namespace sids = kxta::sleeve_dialog;

// Drives the real sleeve dialog as a modeless window and compares what its controls show with
// three small tables and an ini file. SetUp writes the tables before a dialog exists, and a test
// calls Open() before it uses Combo, Entries, ChooseUse or Checked, since these reach the controls
// through m_dialog. ChooseUse plays the user picking a use symbol; the tests then look at the
// lists, the buttons and the values from GetSleeveInfo. Tests that change a table, the ini file or
// the system folder beforehand do so ahead of Open(), because the checks right after opening
// expect the change to show.
class KxtaSleeveDialogTest : public kxta_test::TaMainPlugInFixture {
protected:
    void SetUp() override
    {
        TaMainPlugInFixture::SetUp();
        WriteTable(L"経路記号テーブル.csv",
                   L"# 用途記号,経路記号\r\nP, 給水\r\n\r\nP,排水\r\np,小文字\r\nM,SA\r\n");
        // Size 2 comes from the third column: the M row gives 300 and 200 and its fourth column is
        // ignored, while "P,100," and "P,150" have no second size and put 100 and 150 into both
        // size lists.
        WriteTable(L"スリーブサイズテーブル.csv",
                   L"#用途記号,サイズX,サイズY\r\nP,100,\r\nP,150\r\nM,300,200,余分\r\n");
        // No heading row here: the first line already counts as data, so 2500 heads the list of P.
        WriteTable(L"スリーブ取付け高さテーブル.csv", L"P,2500\r\nP,2800\r\nM,3000\r\n");
    }
    void TearDown() override
    {
        // The dialog is ended while its object still lives, then destroyed, and only then does the
        // base fixture clean up. The null check covers a test that never got as far as Open().
        if (m_dialog)
            m_dialog->End(host::kIdCancel);
        m_dialog.reset();
        TaMainPlugInFixture::TearDown();
    }
    cKXta_SleeveInfoDlg& Open()
    {
        m_dialog = std::make_unique<cKXta_SleeveInfoDlg>();
        EXPECT_TRUE(m_dialog->CreateModeless(&host::MainFrame()));
        return *m_dialog;
    }
    host::ComboBox& Combo(int id)
    {
        // The handle leads back to the window object behind the control, and the cast confirms
        // that the id belongs to a combo box.
        auto* box = dynamic_cast<host::ComboBox*>(host::Window::FromHandle(m_dialog->Item(id)));
        EXPECT_NE(box, nullptr) << id;
        return *box;
    }
    std::vector<std::wstring> Entries(int id)
    {
        std::vector<std::wstring> entries;
        host::ComboBox& box = Combo(id);
        for (int i = 0; i < box.Count(); ++i)
            entries.push_back(box.ItemText(i));
        return entries;
    }
    // Sets the selection first and then sends the change notification by hand, with the control id
    // and the notification code packed into one parameter. The dialog refills its lists in answer
    // to the message, so it has to find the new selection already in place.
    void ChooseUse(int index)
    {
        (void)Combo(sids::kUseSymbol).SetSelection(index);
        (void)host::Send(m_dialog->Handle(), host::msg::kCommand,
                         host::MakeWParam(sids::kUseSymbol, host::notify::kComboSelChange),
                         static_cast<host::LParam>(0));
    }
    bool Checked(int id)
    {
        return host::Send(m_dialog->Item(id), host::msg::kButtonGetCheck, 0, 0) == host::kChecked;
    }
    fs::path ConfigFile() const { return SystemFolder() / "KxConfig.ini"; }
    std::unique_ptr<cKXta_SleeveInfoDlg> m_dialog;
};

using Texts = std::vector<std::wstring>;

TEST_F(KxtaSleeveDialogTest, TheListsFollowTheUseSymbolFromTheTables)
{
    cKXta_SleeveInfoDlg& dialog = Open();
    struct Case {
        int use;
        Texts routes, sizes1, sizes2, heights;
    };
    const Case cases[] = {
        // Comments and blank lines skipped, blanks after the comma trimmed, "p" is not "P", an
        // empty third column offers size 1 again.
        {0, {L"給水", L"排水"}, {L"100", L"150"}, {L"100", L"150"}, {L"2500", L"2800"}},
        {1, {L"SA"}, {L"300"}, {L"200"}, {L"3000"}},
        // A use symbol without rows: one empty entry each.
        {2, {L""}, {L""}, {L""}, {L""}},
    };
    // One dialog runs through all rows in turn, so each exact match also shows that the entries of
    // the previous use symbol are gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        ChooseUse(c.use);
        EXPECT_EQ(Entries(sids::kRouteSymbol), c.routes);
        EXPECT_EQ(Entries(sids::kSize1), c.sizes1);
        EXPECT_EQ(Entries(sids::kSize2), c.sizes2);
        EXPECT_EQ(Entries(sids::kMountHeight), c.heights);
        // The single empty entry is in the list but not selected, hence -1 instead of 0.
        const bool empty = c.routes == Texts{L""};
        EXPECT_EQ(Combo(sids::kRouteSymbol).Selection(), empty ? -1 : 0);
        EXPECT_EQ(Combo(sids::kSize1).Selection(), empty ? -1 : 0);
    }
    // The use symbols do not depend on the table rows: E and A are offered although no row names
    // them.
    EXPECT_EQ(Entries(sids::kUseSymbol), (Texts{L"P", L"M", L"E", L"A"}));
    EXPECT_FALSE(dialog.Item(sids::kSize2).IsVisible());
}

TEST_F(KxtaSleeveDialogTest, TypeButtonsShowTheSecondSizeAndAUseChangeTurnsBackToRound)
{
    cKXta_SleeveInfoDlg& dialog = Open();
    EXPECT_TRUE(Checked(sids::kRound));
    EXPECT_FALSE(dialog.Item(sids::kSize2).IsVisible());
    EXPECT_FALSE(dialog.Item(sids::kTimes).IsVisible());
    // A temporary wrapper is bound to the dialog's existing button just for the click and let go
    // right after, since the control belongs to the dialog.
    host::Button rectangular;
    ASSERT_TRUE(rectangular.Bind(dialog.Item(sids::kRectangular)));
    rectangular.Click();
    rectangular.Unbind();
    EXPECT_TRUE(Checked(sids::kRectangular));
    EXPECT_TRUE(dialog.Item(sids::kSize2).IsVisible());
    EXPECT_TRUE(dialog.Item(sids::kTimes).IsVisible());
    kxta::KXSleeveParam read;
    ASSERT_TRUE(dialog.GetSleeveInfo(read));
    EXPECT_EQ(read.round, 0);
    // Choosing M puts the type back to round, which hides size 2 again even though M has a second
    // size of its own, 200.
    ChooseUse(1);
    EXPECT_TRUE(Checked(sids::kRound));
    EXPECT_FALSE(Checked(sids::kRectangular));
    EXPECT_FALSE(dialog.Item(sids::kSize2).IsVisible());
}

TEST_F(KxtaSleeveDialogTest, ValuesAreReadAndShown)
{
    cKXta_SleeveInfoDlg& dialog = Open();
    kxta::KXSleeveParam read;
    ASSERT_TRUE(dialog.GetSleeveInfo(read));
    EXPECT_EQ(read.useSymbol, L"P");
    EXPECT_EQ(read.routeSymbol, L"給水");
    EXPECT_DOUBLE_EQ(read.size1, 100);
    // Size 2 is read from its box even while the box is hidden; for the row "P,100," it repeats
    // size 1.
    EXPECT_DOUBLE_EQ(read.size2, 100);
    EXPECT_DOUBLE_EQ(read.mountHeight, 2500);
    EXPECT_EQ(read.round, 1);
    EXPECT_EQ(read.writeElevation, 1) << "no KXTA section: ticked";
    EXPECT_DOUBLE_EQ(read.textHeight, 2.0);
    EXPECT_EQ(dialog.Item(sids::kTextHeight).Text(), L"2.0");

    // M is found in any letter case; the route symbol and sizes not in the lists are written.
    kxta::KXSleeveParam shown{L"m", L"RA", 2750.5, 400, 250, 0, 0, 3.26};
    // The numbers after the two symbols are the mount height 2750.5 and the sizes 400 and 250. The
    // lists of M offer only 3000, 300 and 200, so these values can come back unchanged only as
    // free text in the boxes.
    ASSERT_TRUE(dialog.SetSleeveInfo(shown));
    ASSERT_TRUE(dialog.GetSleeveInfo(read));
    EXPECT_EQ(read.useSymbol, L"M");
    EXPECT_EQ(read.routeSymbol, L"RA");
    EXPECT_DOUBLE_EQ(read.mountHeight, 2750.5);
    EXPECT_DOUBLE_EQ(read.size1, 400);
    EXPECT_DOUBLE_EQ(read.size2, 250);
    EXPECT_EQ(read.round, 0);
    EXPECT_EQ(read.writeElevation, 0);
    EXPECT_EQ(dialog.Item(sids::kTextHeight).Text(), L"3.3");  // "%.1f"
    EXPECT_EQ(Entries(sids::kRouteSymbol), (Texts{L"SA"})) << "the lists of M";

    // A use symbol the list lacks: the lists stay those of what 213 then shows.
    ASSERT_TRUE(dialog.SetSleeveInfo({L"X", L"", 0, 0, 0, 1, 1, 2.0}));
    EXPECT_EQ(Entries(sids::kRouteSymbol), (Texts{L"SA"}));

    // Text that is no number reads as 0.
    (void)dialog.Item(sids::kSize1).SetText(L"abc");
    ASSERT_TRUE(dialog.GetSleeveInfo(read));
    EXPECT_DOUBLE_EQ(read.size1, 0);
}

TEST_F(KxtaSleeveDialogTest, TagOptionsComeFromKxConfigAndEscapeWritesThem)
{
    // Both values differ from what the dialog shows without a KXTA section, ticked and 2.0, so the
    // checks after Open() pass only if the file was read.
    ASSERT_TRUE(host::WriteProfileString(ConfigFile(), L"KXTA", L"WRITE_ELEVATION", L"0"));
    ASSERT_TRUE(host::WriteProfileString(ConfigFile(), L"KXTA", L"TEXT_HEIGHT", L"3.5"));
    cKXta_SleeveInfoDlg& dialog = Open();
    EXPECT_FALSE(Checked(sids::kWriteElevation));
    EXPECT_EQ(dialog.Item(sids::kTextHeight).Text(), L"3.5");
    (void)host::Send(dialog.Item(sids::kWriteElevation), host::msg::kButtonSetCheck, host::kChecked,
                     0);
    (void)dialog.Item(sids::kTextHeight).SetText(L"1.5");
    dialog.OnAccept();
    EXPECT_TRUE(dialog.Handle().IsVisible()) << "Enter does nothing";
    EXPECT_EQ(host::ReadProfileString(ConfigFile(), L"KXTA", L"TEXT_HEIGHT", L""), L"3.5")
        << "nor writes anything";
    dialog.OnDismiss();
    EXPECT_FALSE(dialog.Handle().IsVisible()) << "hidden";
    EXPECT_TRUE(dialog.Handle().Exists()) << "kept for the make-sleeve command";
    // The tick is stored as "1" and the height as the text in its box. The empty default passed
    // here makes a key that was not written show up as a mismatch.
    EXPECT_EQ(host::ReadProfileString(ConfigFile(), L"KXTA", L"WRITE_ELEVATION", L""), L"1");
    EXPECT_EQ(host::ReadProfileString(ConfigFile(), L"KXTA", L"TEXT_HEIGHT", L""), L"1.5");
}

TEST_F(KxtaSleeveDialogTest, AMissingTableSaysSoAndLeavesOneEmptyEntry)
{
    fs::remove(TaFolder() / host::ToPath(L"経路記号テーブル.csv"));
    // Cleared after the removal and before Open(), so that a message found below comes from the
    // opening itself.
    host::Transcript::Get().Clear();
    Open();
    EXPECT_NE(host::Transcript::Get().Text().find(L"経路記号テーブルファイルOPEN失敗"),
              std::wstring::npos);
    EXPECT_EQ(Entries(sids::kRouteSymbol), (Texts{L""}));
    // The tables are read independently of each other: the sizes of P are still offered without
    // the route table.
    EXPECT_EQ(Entries(sids::kSize1), (Texts{L"100", L"150"}));
}

TEST_F(KxtaSleeveDialogTest, WithoutASystemFolderTheOptionsStartTickedAndNothingIsWritten)
{
    UseSystemFolder(false);
    cKXta_SleeveInfoDlg& dialog = Open();
    EXPECT_TRUE(Checked(sids::kWriteElevation));
    EXPECT_EQ(dialog.Item(sids::kTextHeight).Text(), L"2.0");
    EXPECT_EQ(dialog.ConfigPath(), L"");
    dialog.OnDismiss();
    // ConfigFile() builds its path from SystemFolder() and not from the dialog, so the test can
    // look where the file would be although ConfigPath() is empty.
    EXPECT_FALSE(fs::exists(ConfigFile()));
}

}  // namespace
