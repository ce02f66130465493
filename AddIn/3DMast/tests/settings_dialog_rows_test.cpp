// The tower settings dialog's value rows (built from the settings, checked and copied on 配置)
// and its member group lists (members with styles only, the stored member's selection, a kind
// change).
#include "AddIn/3DMast/dialog/member_lists.h"
#include "AddIn/3DMast/dialog/setting_rows.h"
#include "AddIn/3DMast/settings/steel_catalogues.h"
#include "AddIn/3DMast/settings/tower_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/entity.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using mast::Tower;

// Every test here starts from reset globals and default settings, with the rows already built from
// them. The tower settings, the catalogues and the rows are process-wide, so a test that changes a
// setting must rebuild the rows to see it in them.
class SettingsDialogRowsTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        mast::ResetTowerSettings();
        mast::ResetCatalogues();
        // The path has to be set before the load on the next line, which reads the settings from
        // it.
        steel3d::Steel3D_State().configIni = Text(SystemFolder() / "KxConfig.ini");
        mast::LoadTowerSettings();  // an empty file: every default
        mast::BuildSettingRows();
    }
    void TearDown() override
    {
        // The shared tower data is reset after the test as well, so that nothing set here reaches
        // a later test in the same process.
        mast::ResetTowerSettings();
        mast::ResetCatalogues();
        SteelTest::TearDown();
    }
    // Stands in for typing into a row: it changes the row's text alone, and Tower() keeps its old
    // value until ConfirmSettingRows copies the rows.
    static void SetText(int row, const wchar_t* text) { mast::SettingRows()[row].valueText = text; }
};

TEST_F(SettingsDialogRowsTest, TheRowsShowTheSettingsCountsAsWholeNumbersAndLengthsWithTwoDecimals)
{
    Tower().stageInnerRadius = 812.345;
    Tower().plateCount = 2;
    // SetUp built the rows from the defaults, so they are built again to pick up the two values
    // set above.
    mast::BuildSettingRows();
    const auto& rows = mast::SettingRows();
    // An ASSERT, because the checks below index up to row 20 and would read past the end of a
    // shorter list.
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[0].caption, L"ステージ内側の半径");
    EXPECT_EQ(rows[0].valueText, L"812.35");
    EXPECT_EQ(rows[10].caption, L"梯子支持材数");
    EXPECT_EQ(rows[10].valueText, L"20");
    // The plate count shows as "2", while the length 20 in the last row shows as "20.00": the
    // format follows the kind of row, not the value.
    EXPECT_EQ(rows[16].valueText, L"2");
    EXPECT_EQ(rows[20].caption, L"プレートＤ");
    EXPECT_EQ(rows[20].valueText, L"20.00");
}

TEST_F(SettingsDialogRowsTest, PlacingChecksTheLengthsItMustAndCopiesTheRowsWithTheirSwitches)
{
    // One run of 配置: the row texts to type, as pairs of row index and text, and the outcome. A
    // case has either a message or a check, never both.
    struct Case {
        const char* what;
        std::vector<std::pair<int, const wchar_t*>> texts;
        const wchar_t* message;  // null: 配置 passes
        std::function<void(const mast::TowerSettings&)> check;
    };
    const Case cases[] = {
        {"the defaults pass",
         {},
         nullptr,
         [](const auto& s) {
             EXPECT_EQ(s.placementWidth, 500);
             EXPECT_EQ(s.placementTopOffset, 50);
             EXPECT_EQ(s.ladderTopSwitch, 1);
             EXPECT_EQ(s.cageSwitch, 1);
         }},
        {"plate count 0 with plate W 0",
         {{16, L"0"}, {18, L"0"}},
         nullptr,
         [](const auto& s) {
             // A count of 0 switches the plates off, and the plate width of 0 is then let through.
             // The next case has the same width with a count of 3 and is refused.
             EXPECT_EQ(s.plateSwitch, 0);
             EXPECT_EQ(s.plateCount, 0);
             EXPECT_EQ(s.plateW, 0);
         }},
        {"plate count 3 with plate W 0",
         {{16, L"3"}, {18, L"0"}},
         L"プレートＷを正しく入力して下さい。　",
         nullptr},
        {"cage count 0 with spacing 0",
         {{13, L"0"}, {14, L"0"}},
         nullptr,
         [](const auto& s) {
             // The spacing is likewise not checked when there are no cage supports. The mounting
             // height is: the next case also has count 0 and is still refused for it.
             EXPECT_EQ(s.cageSwitch, 0);
             EXPECT_EQ(s.cageSupportCount, 0);
         }},
        {"cage mounting height 0",
         {{13, L"0"}, {12, L"0"}},
         L"カゴ取付高さを正しく入力して下さい。　",
         nullptr},
        {"ladder-top width 0",
         {{11, L"0"}},
         nullptr,
         [](const auto& s) {
             // A ladder-top width of 0 is a valid choice meaning no arms. It also moves the
             // placement's top offset from the 50 of the default case to 100.
             EXPECT_EQ(s.ladderTopSwitch, 0);
             EXPECT_EQ(s.ladderTopWidth, 0);
             EXPECT_EQ(s.placementTopOffset, 100);
         }},
        {"text that is no number", {{2, L"abc"}}, L"ステージ厚を正しく入力して下さい。　", nullptr},
        {"the first failing row speaks",
         {{6, L"0.4"}, {1, L"0"}},
         L"ステージ外側の半径を正しく入力して下さい。　",
         nullptr},
        {"a count that is no number becomes 0",
         {{10, L"x"}, {0, L"900"}},
         nullptr,
         [](const auto& s) {
             // Counts and lengths treat bad text differently: "x" in a count row is taken as 0 and
             // passes, while "abc" in the thickness row above stops the placement with a message.
             EXPECT_EQ(s.ladderSupportCount, 0);
             EXPECT_EQ(s.stageInnerRadius, 900);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A passing case copies its rows into the shared settings, so each case goes back to the
        // defaults and rebuilds the rows before typing its own texts.
        mast::ResetTowerSettings();
        mast::LoadTowerSettings();
        mast::BuildSettingRows();
        for (const auto& [row, text] : c.texts)
            SetText(row, text);
        // A copy, not a reference, so it still holds the old values if ConfirmSettingRows changes
        // Tower().
        const mast::TowerSettings before = Tower();
        std::wstring message;
        const bool placed = mast::ConfirmSettingRows(message);
        EXPECT_EQ(placed, c.message == nullptr);
        if (c.message != nullptr) {
            // With rows 6 and 1 both wrong the message names row 1, although the case types row 6
            // first: the order of the rows decides, not the order of typing.
            EXPECT_EQ(message, c.message);
            EXPECT_EQ(Tower().stageInnerRadius, before.stageInnerRadius) << "nothing copied";
            // The placement width is 0 after a reset and load and becomes 500 when the default
            // rows pass, so 0 here shows that the copy did not happen.
            EXPECT_EQ(Tower().placementWidth, 0) << "nothing copied";
            // Refused cases carry an empty check, and calling an empty std::function throws.
            continue;
        }
        c.check(Tower());
    }
}

TEST_F(SettingsDialogRowsTest, CountsOutsideTheirRangesAreSetBackBeforeTheDialogShows)
{
    // Each line holds three pairs of value and expected result: ladder supports, cage supports,
    // plates. Ladder counts 2 and 20 stay while 1 and 21 become 4; cage and plate counts 0 and 10
    // stay while -1 and 11 become 0.
    const int rows[][6] = {
        {1, 4, 11, 0, 10, 10}, {21, 4, -1, 0, -1, 0}, {2, 2, 10, 10, 0, 0}, {20, 20, 0, 0, 11, 0}};
    for (const auto& row : rows) {
        Tower().ladderSupportCount = row[0];
        Tower().cageSupportCount = row[2];
        Tower().plateCount = row[4];
        mast::ClampDialogCounts();
        EXPECT_EQ(Tower().ladderSupportCount, row[1]) << row[0];
        EXPECT_EQ(Tower().cageSupportCount, row[3]) << row[2];
        EXPECT_EQ(Tower().plateCount, row[5]) << row[4];
    }
}

// Runs the member group functions on real combo boxes, with catalogues and styles that overlap
// only in part, so that a list taken from just one of them would fail.
class MemberListsTest : public SettingsDialogRowsTest {
protected:
    void SetUp() override
    {
        SettingsDialogRowsTest::SetUp();
        // The owner window is created first because its handle is the parent of both combo boxes.
        ASSERT_TRUE(m_owner.Create({.className = std::wstring(host::kStaticClass),
                                    .style = host::style::kPopup,
                                    .rect = {0, 0, 300, 200}}));
        for (host::ComboBox* combo : {&m_kinds, &m_members})
            ASSERT_TRUE(combo->Create({.className = std::wstring(host::kComboBoxClass),
                                       .style = host::style::kChild,
                                       .rect = {0, 0, 200, 100},
                                       .parent = m_owner.Handle(),
                                       .id = combo == &m_kinds ? 205 : 206}));
        mast::SteelCatalogues& lists = mast::Catalogues();
        // FB50x6 appears twice and FB9x has no style, so the flat bar list must drop the repeat
        // and the unstyled name, leaving FB50x6 and FB65x6.
        lists.flatBarNames = {L"FB50x6", L"FB9x", L"FB65x6", L"FB50x6"};
        lists.rodNames = {L"RBφ16"};
        lists.angleNames = {L"L50x50x6"};
        // The styles name FB65x6 before FB50x6, the reverse of the catalogue, which shows whose
        // order the list follows. ONLYSTYLE is in no catalogue, and RBφ16 is missing here, so the
        // rod list comes out empty.
        steel3d::Steel3D_State().memberStyles = {L"L50x50x6", L"FB65x6", L"ONLYSTYLE", L"FB50x6"};
    }
    host::StringList Members() const
    {
        host::StringList items;
        for (int i = 0; i < m_members.Count(); ++i)
            items.push_back(m_members.ItemText(i));
        return items;
    }
    // The position in this array is the kind index: 1 is 平鋼 and 3 is Ｌ形鋼.
    static constexpr const wchar_t* kFour[] = {L"丸鋼", L"平鋼", L"パイプ", L"Ｌ形鋼"};
    // Declared before the combo boxes, so it is destroyed after them.
    host::Window m_owner;
    host::ComboBox m_kinds;
    host::ComboBox m_members;
};

TEST_F(MemberListsTest, AKindListsOnlyItsCatalogueMembersThatHaveStylesInCatalogueOrder)
{
    mast::TowerMember& side = Tower().side;
    side = {1, L"平鋼", L"FB99x9"};
    mast::ShowMemberGroup(m_kinds, m_members, kFour, side);
    EXPECT_EQ(Members(), (host::StringList{L"FB50x6", L"FB65x6"}));
    EXPECT_EQ(m_kinds.Selection(), 1);
    EXPECT_EQ(m_members.Selection(), 0) << "a stored member missing from the list";
    EXPECT_EQ(side.memberName, L"FB99x9") << "kept until 配置";
    mast::ReadMemberGroup(m_kinds, m_members, side);
    EXPECT_EQ(side.memberName, L"FB50x6") << "配置 stores the first item";

    // Index 7 is outside the four kinds, so showing the group falls back to kind 0 and writes both
    // index and name into the setting at once.
    side = {7, L"?", L"FB65x6"};
    mast::ShowMemberGroup(m_kinds, m_members, kFour, side);
    EXPECT_EQ(side.kindIndex, 0);
    EXPECT_EQ(side.kindName, L"丸鋼");
    EXPECT_TRUE(Members().empty()) << "no rod has a style";
    EXPECT_EQ(m_members.Selection(), -1);

    // Unlike the unknown name FB99x9 above, which stays until the group is read, an empty name is
    // filled in as soon as the group is shown.
    side = {3, L"Ｌ形鋼", L""};
    mast::ShowMemberGroup(m_kinds, m_members, kFour, side);
    EXPECT_EQ(side.memberName, L"L50x50x6") << "an empty name takes the first item";
}

TEST_F(MemberListsTest, AKindChangeSelectsTheFirstMemberAndReadsItsSizes)
{
    mast::TowerMember& support = Tower().support;
    support = {3, L"Ｌ形鋼", L"L50x50x6"};
    mast::ShowMemberGroup(m_kinds, m_members, kFour, support);
    ASSERT_EQ(m_members.Selection(), 0);
    (void)m_kinds.SetSelection(1);
    // The 2 is the number under which ParseMemberSize finds the support member, so the sizes read
    // from FB50x6, 50 and 6, land in the same object that is passed here.
    mast::ChangeMemberKind(m_kinds, m_members, support, 2);
    EXPECT_EQ(support.kindIndex, 1);
    EXPECT_EQ(support.kindName, L"平鋼");
    EXPECT_EQ(m_members.Selection(), 0);
    EXPECT_EQ(support.memberName, L"FB50x6");
    EXPECT_EQ(support.size1, 50);
    EXPECT_EQ(support.size2, 6);

    (void)m_members.SetSelection(1);
    // A change of member alone also reads the sizes again: FB65x6 gives 65.
    mast::ChangeMember(m_members, support, 2);
    EXPECT_EQ(support.memberName, L"FB65x6");
    EXPECT_EQ(support.size1, 65);

    (void)m_kinds.SetSelection(0);  // no rod has a style: name and sizes stay
    mast::ChangeMemberKind(m_kinds, m_members, support, 2);
    EXPECT_EQ(support.kindName, L"丸鋼");
    EXPECT_EQ(support.memberName, L"FB65x6");
    EXPECT_EQ(support.size1, 65);

    (void)m_kinds.SetSelection(-1);
    mast::ReadMemberGroup(m_kinds, m_members, support);
    // Index -1 marks that no kind is selected. SaveTowerSettings does not write a kind with that
    // index, so the stored one is kept.
    EXPECT_EQ(support.kindIndex, -1);
    EXPECT_EQ(support.kindName, L"丸鋼") << "no selection leaves the text";
}

}  // namespace
