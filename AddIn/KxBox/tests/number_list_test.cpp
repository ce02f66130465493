// The number dialog's candidate numbers from the system folder's "Custom\桝番号.csv", read
// through Tarvo.arx's settings query: what it proposes for a cleared pit, a listed number and a
// number the list lacks.
#include "AddIn/KxBox/numbering/number_dialog.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/ui/combo_box.h"
#include "host/ui/message.h"

namespace {

namespace nid = kxbox::number_ids;

class NumberList : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        const fs::path custom = Folder() / "drive-c" / "kx" / "System" / "Custom";
        fs::create_directories(custom);
        fs::copy_file(
            fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" / fs::u8path("桝番号.csv"),
            custom / fs::u8path("桝番号.csv"));
        LoadTarvo();
    }
    // The number shown once the dialog is open, and its list.
    static std::pair<std::wstring, host::StringList> Shown(const std::wstring& proposal)
    {
        CBoxNumber dialog(proposal, 1);
        EXPECT_TRUE(dialog.CreateModeless());
        // The dialog's own control object holds the list; it is read through its messages.
        const host::WindowHandle list = dialog.Item(nid::kNumber);
        host::StringList entries;
        const auto count = host::Send(list, host::msg::kComboGetCount, 0, 0);
        for (host::LResult i = 0; i < count; ++i) {
            std::wstring text(
                static_cast<std::size_t>(host::Send(list, host::msg::kComboGetItemTextLength,
                                                    static_cast<host::WParam>(i), 0)),
                L'\0');
            (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             host::LParamFromPointer(text.data()));
            entries.push_back(text);
        }
        const std::wstring shown = dialog.Item(nid::kNumber).Text();
        (void)dialog.Handle().Destroy();
        return {shown, entries};
    }
};

TEST_F(NumberList, ProposalsComeFromTheListFile)
{
    struct Case {
        const wchar_t* proposal;
        const wchar_t* shown;
        std::size_t entries;
    };
    const Case cases[] = {
        {L"-", L"1", 20},  // a cleared pit is offered the first number
        {L"", L"1", 20},
        {L"7", L"7", 20},    // a listed number is chosen
        {L"A5", L"A5", 21},  // one the list lacks goes first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.proposal));
        const auto [shown, entries] = Shown(c.proposal);
        EXPECT_EQ(shown, c.shown);
        ASSERT_EQ(entries.size(), c.entries) << "the field after END is not read";
        EXPECT_EQ(entries.front(), c.entries == 21 ? c.proposal : L"1");
        EXPECT_EQ(entries.back(), L"20");
    }
}

}  // namespace
