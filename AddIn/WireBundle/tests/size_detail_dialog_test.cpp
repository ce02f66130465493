// The customer build's size detail dialog as the pattern editor uses it: its lists from the
// pattern type's folder, the field's text preselected by the longest matches, and the composed
// text posted to the owner with the row (or the cancel).
#include "AddIn/WireBundle/common/dialogs/size_detail_dialog.h"

#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace detail_ids = wirebundle::size_detail_ids;

// The pattern editor's part: it copies the posted text at once.
class RecordingOwner final : public host::Dialog {
public:
    RecordingOwner()
        : host::Dialog(host::DialogTemplate{.id = 901,
                                            .caption = L"owner",
                                            .style = host::style::kPopup,
                                            .rectDlu = {0, 0, 80, 40}})
    {
    }
    ~RecordingOwner() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == wirebundle::kSizeChosenMessage) {
            // wParam carries a pointer to the text and lParam the row number. The text is copied
            // inside the handler, so nothing here depends on how long the sender keeps the string.
            heard.push_back(L"chosen " + std::to_wstring(m.lParam) + L" " +
                            *host::PointerFromParam<std::wstring>(m.wParam));
            return 0;
        }
        if (m.id == wirebundle::kSizeCancelledMessage) {
            // A cancel carries no text, just the row in lParam; wParam is not read.
            heard.push_back(L"cancelled " + std::to_wstring(m.lParam));
            return 0;
        }
        // Everything else keeps the dialog's normal handling.
        return host::Dialog::OnMessage(m);
    }
    // The messages in order of arrival, as readable lines such as \"chosen 4 G1.6\". Tests compare
    // the whole list, so a missing or doubled message fails too.
    std::vector<std::wstring> heard;
};

class SizeDetail : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        // The flag true must be the same one that the tests pass to the dialog, or it would look
        // for its lists in another folder.
        m_lists = wirebundle::SizeListFolder(host::PathToText(Folder() / "system"), true);
        fs::create_directories(m_lists);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a dialog reads it. G is a prefix of GX on purpose, to make the group match
        // ambiguous.
        std::ofstream(m_lists / fs::u8path("配線サイズ.dat")) << "G|1.6\nG|2.0\nGX|5.5sq\nGX|8sq\n";
        std::ofstream(m_lists / fs::u8path("アースサイズ.dat")) << "-\nE1.6\nE2.0\n";
        // The owner needs a window of its own, because the dialog posts its result to it.
        ASSERT_TRUE(m_owner.CreateModeless(nullptr));
    }
    void TearDown() override
    {
        // The owner's window is closed while the base fixture is still set up.
        m_owner.End(host::kIdCancel);
        WireBundleFixture::TearDown();
    }
    // The same root from which SetUp derives m_lists; the dialog works out the list folder from it
    // by itself.
    std::wstring System() const { return host::PathToText(Folder() / "system"); }
    static int Selected(CDetailDlg& dialog, int control)
    {
        return static_cast<int>(host::Send(dialog.Item(control), host::msg::kComboGetCurSel));
    }
    static int Count(CDetailDlg& dialog, int control)
    {
        return static_cast<int>(host::Send(dialog.Item(control), host::msg::kComboGetCount));
    }

    fs::path m_lists;
    RecordingOwner m_owner;
};

TEST_F(SizeDetail, TheFieldsTextIsPreselectedAndOkPostsTheComposedText)
{
    struct Case {
        const char* what;
        const wchar_t* field;
        int group, size, earth;
        const wchar_t* posted;
    };
    // In GX8sq E2.0 both G and GX fit; GX is longer, \"8sq\" is size 1 of that group and E2.0 is
    // entry 2 of the earths. For GX9sq the group stays, while size and earth fall back to entry 0,
    // giving GX5.5sq. An empty field starts with the first entries, G and 1.6.
    const Case cases[] = {
        {"the longer group GX wins", L"GX8sq E2.0", 1, 1, 2, L"chosen 4 GX8sq E2.0"},
        {"an unknown size keeps the group", L"GX9sq", 1, 0, 0, L"chosen 4 GX5.5sq"},
        {"an empty field", L"", 0, 0, 0, L"chosen 4 G1.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The owner is shared by the cases, so the previous case's message has to go.
        m_owner.heard.clear();
        CDetailDlg dialog(true, 4, c.field, System(), &m_owner);
        ASSERT_TRUE(dialog.CreateModeless(&m_owner));
        EXPECT_EQ(Selected(dialog, detail_ids::kWireGroup), c.group);
        EXPECT_EQ(Selected(dialog, detail_ids::kWireSize), c.size);
        EXPECT_EQ(Selected(dialog, detail_ids::kEarth), c.earth);
        // The file has four rows, two for each group; a count of 4 would mean that the list wasn't
        // filtered.
        EXPECT_EQ(Count(dialog, detail_ids::kWireSize), 2) << "the sizes of the chosen group only";
        // One picture is enough, so it is taken in the first case only.
        if (c.group == 1 && c.size == 1)
            EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(),
                                              host::PathToText(Folder() / "size-detail.png")),
                      host::Status::Ok);
        EXPECT_TRUE(dialog.ApplyAction(host::UiAction{.controlId = host::kIdOk}));
        // The result is posted, not sent: the owner hears nothing until the message queue has been
        // worked off.
        host::PumpUntilIdle();
        EXPECT_EQ(m_owner.heard, (std::vector<std::wstring>{c.posted}));
    }
}

TEST_F(SizeDetail, CancelTellsTheOwnerAndAnEarthNoneAddsNoBlank)
{
    CDetailDlg cancelled(true, 2, L"G2.0", System(), &m_owner);
    ASSERT_TRUE(cancelled.CreateModeless(&m_owner));
    EXPECT_TRUE(cancelled.ApplyAction(host::UiAction{.controlId = host::kIdCancel}));
    host::PumpUntilIdle();
    EXPECT_EQ(m_owner.heard, (std::vector<std::wstring>{L"cancelled 2"}));
    m_owner.heard.clear();
    // The earth \"-\" means none, so the text G2.0 - comes back as G2.0, without the dash and
    // without a trailing blank.
    CDetailDlg chosen(true, 3, L"G2.0 -", System(), &m_owner);
    ASSERT_TRUE(chosen.CreateModeless(&m_owner));
    EXPECT_TRUE(chosen.ApplyAction(host::UiAction{.controlId = host::kIdOk}));
    host::PumpUntilIdle();
    EXPECT_EQ(m_owner.heard, (std::vector<std::wstring>{L"chosen 3 G2.0"}));
}

TEST_F(SizeDetail, ADroppedListOpensAsWideAsItsLongestEntry)
{
    // Opening the stream truncates the file SetUp wrote. This has to happen before the dialog is
    // created, which fills its lists from it.
    std::ofstream(m_lists / fs::u8path("アースサイズ.dat")) << "-\nE1.6 (long earth wire entry)\n";
    CDetailDlg dialog(true, 0, L"", System(), &m_owner);
    ASSERT_TRUE(dialog.CreateModeless(&m_owner));
    const host::WindowHandle earths = dialog.Item(detail_ids::kEarth);
    const int boxWidthPx = earths.ClientRect().Width();
    // Before the list is dropped it is no wider than its box, so the later check measures the
    // effect of the drop-down notification.
    EXPECT_LE(dialog.Earths().DroppedWidth(), boxWidthPx);
    (void)host::Send(dialog.Handle(), host::msg::kCommand,
                     host::MakeWParam(detail_ids::kEarth, host::notify::kComboDropDown),
                     earths.AsLParam());
    // The long entry doesn't fit the box, so the notification handler must have widened the list.
    EXPECT_GT(dialog.Earths().DroppedWidth(), boxWidthPx);
}

}  // namespace
