// The steel-member palette's floor selector in EL mode when KX_ACA_PLOTMEMBER runs again while
// the palette is hidden: the floors are reloaded only when the drawing frame's project changed,
// so a floor chosen by hand stays chosen until then.
#include "AddIn/KXAECMember/palette/member_palette.h"
#include "AddIn/KXAECMember/state/member_state.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

namespace {

namespace pid = aecmember::palette_ids;
namespace fs = std::filesystem;

class PaletteFloors : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        WriteMainSettings(L"[ｵﾌﾟｼｮﾝ]\r\nEL_ROUTE=ON\r\n");
        WriteConfig(L"[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=" + Text(Store()) + L"\r\n");
        WriteProject(L"P1", {L"1F", L"2F", L"RF"});
        WriteProject(L"P2", {L"B1F", L"1F"});
    }
    void TearDown() override
    {
        aecmember::DestroyMemberPalette();
        aecmember::ResetState();
        host::PumpUntilIdle();
        SteelTest::TearDown();
    }
    fs::path Store() const { return Folder() / "store"; }
    void WriteProject(const std::wstring& name, const host::StringList& floors)
    {
        std::wstring text = L"[PROJECT]\r\nNAME=" + name + L"\r\n";
        for (std::size_t i = 0; i < floors.size(); ++i)
            text += L"[KIKI-00" + std::to_wstring(i + 1) + L"]\r\nFLOOR=" + floors[i] +
                    L"\r\nELEV=3500\r\n";
        WriteFile(Store() / (name + L".prj"), text);
    }
    static host::StringList Floors()
    {
        const host::WindowHandle combo = aecmember::MemberPalette()->Item(pid::kFloor);
        host::StringList texts;
        const int count = static_cast<int>(host::Send(combo, host::msg::kComboGetCount));
        for (int i = 0; i < count; ++i) {
            wchar_t text[64] = {};
            (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             host::LParamFromPointer(text));
            texts.emplace_back(text);
        }
        return texts;
    }
    // Hides the palette by its cancel and runs the command again.
    static void RunAgainWhileHidden()
    {
        CAECMemberDlg& palette = *aecmember::MemberPalette();
        palette.OnDismiss();
        ASSERT_FALSE(palette.Handle().IsVisible());
        aecmember::PlotMemberCommand();
        ASSERT_EQ(aecmember::MemberPalette(), &palette) << "the same palette is shown again";
        EXPECT_TRUE(palette.Handle().IsVisible());
    }
    static int SelectedFloor()
    {
        return static_cast<int>(
            host::Send(aecmember::MemberPalette()->Item(pid::kFloor), host::msg::kComboGetCurSel));
    }
};

TEST_F(PaletteFloors, ASecondCommandWhileHiddenReloadsTheFloorsOnlyWhenTheProjectChanged)
{
    const host::ObjectId frame = AppendFrame(L"P1", L"1F");
    aecmember::PlotMemberCommand();
    ASSERT_NE(aecmember::MemberPalette(), nullptr);
    ASSERT_TRUE(aecmember::MemberPalette()->m_elMode);
    EXPECT_EQ(Floors(), (host::StringList{L"1F", L"2F", L"RF"}));
    EXPECT_EQ(SelectedFloor(), 0);
    // A floor chosen by hand, and the project's file changed on disk: the same project is not
    // read again.
    EXPECT_TRUE(aecmember::MemberPalette()->ApplyAction(
        {.controlId = pid::kFloor, .verb = host::UiVerb::Select, .value = 1}));
    WriteProject(L"P1", {L"1F", L"2F", L"3F", L"RF"});
    ASSERT_NO_FATAL_FAILURE(RunAgainWhileHidden());
    EXPECT_EQ(Floors(), (host::StringList{L"1F", L"2F", L"RF"}));
    EXPECT_EQ(SelectedFloor(), 1) << "the hand-chosen floor stays";
    // Another project in the frame: its floors, the first selected.
    SetFrameTexts(frame, L"P2", L"1F");
    ASSERT_NO_FATAL_FAILURE(RunAgainWhileHidden());
    EXPECT_EQ(Floors(), (host::StringList{L"B1F", L"1F"}));
    EXPECT_EQ(SelectedFloor(), 0);
}

}  // namespace
