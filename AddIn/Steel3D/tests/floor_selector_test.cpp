// A form's floor selector kept in line with the frame: reloaded when the project changes,
// reselected when the floor changes, and left alone when neither did, outside EL mode or without
// a frame.
#include "AddIn/Steel3D/floor_selector.h"

#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"

#include <gtest/gtest.h>

namespace steel3d::test {
namespace {

class FloorSelectorTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        const fs::path store = Folder() / "store";
        fs::create_directories(store);
        fs::copy(fs::path(KX_TEST_DATA_DIR) / "projects", store);
        WriteConfig(L"[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=" + Text(store) + L"\r\n");
        ASSERT_TRUE(m_owner.Create({.className = std::wstring(host::kStaticClass),
                                    .style = host::style::kPopup,
                                    .rect = {0, 0, 300, 200}}));
        ASSERT_TRUE(m_selector.Create({.className = std::wstring(host::kComboBoxClass),
                                       .style = host::style::kChild,
                                       .rect = {0, 0, 200, 100},
                                       .parent = m_owner.Handle(),
                                       .id = 101}));
        m_form.floorSelector = &m_selector;
        m_form.recomputeLevels = [this] { ++m_recomputed; };
    }
    host::StringList Entries() const
    {
        host::StringList entries;
        for (int i = 0; i < m_selector.Count(); ++i)
            entries.push_back(m_selector.ItemText(i));
        return entries;
    }
    // Refreshes in EL mode and says what the selector shows afterwards.
    void ExpectAfterRefresh(const char* step, const host::StringList& entries, int selection,
                            int recomputed)
    {
        SCOPED_TRACE(step);
        RefreshFloors(m_form, true);
        EXPECT_EQ(Entries(), entries);
        EXPECT_EQ(m_selector.Selection(), selection);
        EXPECT_EQ(m_recomputed, recomputed);
    }

    host::Window m_owner;
    host::ComboBox m_selector;
    FloorForm m_form;
    int m_recomputed = 0;
};

const host::StringList kP200 = {L"B1F", L"1F", L"2F"};
const host::StringList kP100 = {L"B1F", L"EL", L"1F", L"2F"};

TEST_F(FloorSelectorTest, OutsideElModeOrWithoutAFrameNothingChanges)
{
    m_selector.AddString(L"kept");
    m_selector.SetSelection(0);
    ExpectAfterRefresh("no frame", {L"kept"}, 0, 0);
    (void)AppendFrame(L"P200", L"2F");
    RefreshFloors(m_form, false);
    EXPECT_EQ(Entries(), host::StringList{L"kept"});
    EXPECT_EQ(m_form.project, L"");
    EXPECT_EQ(m_recomputed, 0);
    EXPECT_EQ(Steel3D_State().lastProject, L"");
}

TEST_F(FloorSelectorTest, TheSelectorFollowsTheFramesProjectAndFloorOnlyWhenTheyChange)
{
    const host::ObjectId frame = AppendFrame(L"P200|plan", L"2f");
    // A new project: its floors, the first selected, then the frame's floor (any case).
    ExpectAfterRefresh("a new project and its floor", kP200, 2, 2);
    EXPECT_EQ(m_form.project, L"P200");
    EXPECT_EQ(m_form.storeyHeights, (host::StringList{L"3000", L"4000", L"3500"}));

    // Nothing changed on the frame: a floor chosen by hand stays.
    m_selector.SetSelection(0);
    ExpectAfterRefresh("nothing changed", kP200, 0, 2);

    // A floor the table lacks leaves the selection, and is not looked for again.
    SetFrameTexts(frame, L"P200", L"9F");
    ExpectAfterRefresh("a floor not in the table", kP200, 0, 2);
    m_selector.SetSelection(1);
    ExpectAfterRefresh("not looked for again", kP200, 1, 2);

    // Another floor text selects its entry.
    SetFrameTexts(frame, L"P200", L"B1");
    ExpectAfterRefresh("another floor", kP200, 0, 3);

    // Another project reloads; the floor text it shares with the last one selects nothing.
    SetFrameTexts(frame, L"P100", L"B1");
    ExpectAfterRefresh("another project", kP100, 0, 4);
    EXPECT_EQ(m_form.floorNames, kP100);

    // A module just loaded has seen no project: the same frame reloads.
    Steel3D_ResetState();
    WriteMainSettings(L"");
    m_selector.SetSelection(3);
    ExpectAfterRefresh("after a reset", kP100, 0, 6);
}

TEST_F(FloorSelectorTest, AFrameWithoutAProjectEmptiesTheSelector)
{
    Steel3D_State().lastProject = L"P200";
    m_selector.AddString(L"old");
    (void)AppendFrame(L"", L"1F");
    ExpectAfterRefresh("no project", {}, -1, 1);
    EXPECT_TRUE(m_form.floorNames.empty());
    EXPECT_EQ(Steel3D_State().lastFloor, L"1F");
}

}  // namespace
}  // namespace steel3d::test
