// The steel-member palette made by KX_ACA_PLOTMEMBER without the main plug-in's settings: one
// palette however often the command runs, hidden by its cancel and shown again with its values,
// the kinds and anchors filled, the EL rows hidden outside EL mode, and what the drawing commands
// read of it.
#include "AddIn/KXAECMember/palette/member_palette.h"
#include "AddIn/KXAECMember/state/member_state.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/process_state.h"
#include "kxcomn/data/process_state.h"

#include "host/base/process_state.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/combo_box.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace pid = aecmember::palette_ids;

// Only the drawing is made in advance. The palette comes with the first use of Palette(), so a
// test can decide what happens before the command runs for the first time.
class MemberPalette : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host::DocumentManager::Get().New()); }
    void TearDown() override
    {
        aecmember::DestroyMemberPalette();
        aecmember::ResetState();
        steel3d::Steel3D_ResetState();
        host::PumpUntilIdle();
        host::DocumentManager::Get().CloseAll();
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
    }
    static CAECMemberDlg& Palette()
    {
        // Goes through the command, as a user would, and only when there is no palette yet; later
        // calls return the same one with the values entered so far.
        if (aecmember::MemberPalette() == nullptr)
            aecmember::PlotMemberCommand();
        CAECMemberDlg* palette = aecmember::MemberPalette();
        EXPECT_NE(palette, nullptr);
        return *palette;
    }
    // The value follows the verb: none for a click, an int for the index of a selection, a wide
    // string for the text of a field.
    static void Act(int id, host::UiVerb verb,
                    std::variant<std::monostate, int, std::wstring> value = {})
    {
        EXPECT_TRUE(Palette().ApplyAction({.controlId = id, .verb = verb, .value = std::move(value)}));
    }
};

TEST_F(MemberPalette, OnePaletteHiddenByItsCancelAndShownAgainWithItsValues)
{
    CAECMemberDlg& first = Palette();
    EXPECT_TRUE(first.Handle().IsVisible());
    Act(pid::kAngle, host::UiVerb::Set, std::wstring(L"45"));
    // The cancel hides the window and does not destroy it, which is why the reference first can
    // still be used afterwards.
    first.OnDismiss();
    EXPECT_FALSE(first.Handle().IsVisible());
    aecmember::PlotMemberCommand();
    // The same address proves that the second run of the command showed the old palette and made
    // no new one; the 45 checked below was therefore never written back from anywhere.
    EXPECT_EQ(aecmember::MemberPalette(), &first);
    EXPECT_TRUE(first.Handle().IsVisible());
    EXPECT_EQ(first.Item(pid::kAngle).Text(), L"45");
}

TEST_F(MemberPalette, KindsAndAnchorsFilledAndTheElRowsHiddenOutsideElMode)
{
    CAECMemberDlg& palette = Palette();
    // EL mode is off because the main plug-in's settings are absent, and the remaining checks rest
    // on that.
    EXPECT_FALSE(palette.m_elMode);
    // The text shown is the first entry of the kinds, so the list is filled and its first row
    // selected without any action of the user.
    EXPECT_EQ(palette.Item(pid::kKind).Text(), L"Ｌ形鋼");
    EXPECT_EQ(palette.Item(pid::kAnchor).Text(), L"基準線");
    EXPECT_EQ(host::Send(palette.Item(pid::kSize), host::msg::kComboGetCount), 0)
        << "without the support template every size list is empty";
    for (const int id : {pid::kFloor, pid::kStartEl, pid::kEndEl, pid::kFloorLabel})
        EXPECT_FALSE(palette.Item(id).IsVisible()) << id;
    // Outside EL mode the heights are entered directly, so their row stays visible while the EL
    // rows are hidden.
    EXPECT_TRUE(palette.Item(pid::kStartHeight).IsVisible());
}

TEST_F(MemberPalette, TheCommandsReadTheAngleWithTheRotationAndTheHeights)
{
    // Each click turns by 90 degrees and adds to the offset in the module state. The angle typed
    // afterwards does not clear that offset.
    Act(pid::kRotateLeft, host::UiVerb::Click);
    Act(pid::kRotateLeft, host::UiVerb::Click);
    Act(pid::kAngle, host::UiVerb::Set, std::wstring(L"30"));
    Act(pid::kStartHeight, host::UiVerb::Set, std::wstring(L"2500"));
    // Rounded to four decimals this is 2500.0000, the same as the start height, so the two ends
    // count as level although the texts differ.
    Act(pid::kEndHeight, host::UiVerb::Set, std::wstring(L"2500.00001"));
    Act(pid::kAnchor, host::UiVerb::Select, 5);  // 中央
    const PaletteValues values = AecMember_ReadPalette(Palette());
    // Two clicks make 180, plus the 30 typed gives 210 degrees, about 3.665 in radians.
    EXPECT_NEAR(values.angleRad, 210.0 * 3.14159265358979 / 180.0, 1e-12);
    EXPECT_EQ(values.kind, L"Ｌ形鋼");
    // Empty because no size list was filled; reading the palette must cope with a combo box that
    // has no entries.
    EXPECT_EQ(values.size, L"");
    EXPECT_DOUBLE_EQ(values.startHeight, 2500.0);
    EXPECT_TRUE(values.levelEnds) << "equal after the rounding to four decimals";
    // The anchor is handed on as its index in the list, not as its text.
    EXPECT_EQ(values.anchor, 5);
    EXPECT_TRUE(aecmember::State().angleChanged);
}

}  // namespace
