// The wiring palette's detail-size dialog: the text it composes, its lists from the size tables
// of the wiring folder, and the palette's note list taking the text.
#include "tarvo/wiring/wiring_size.h"

#include "tarvo_fixture.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <variant>

namespace tarvo::testing {
namespace {

TEST(WireSizeText, TheListsMakeTheSpecificationText)
{
    const struct {
        const wchar_t* kind;
        const wchar_t* size;
        const wchar_t* earth;
        const wchar_t* conduitKind;
        const wchar_t* conduitSize;
        const wchar_t* count;
        const wchar_t* expected;
    } cases[] = {
        {L"IV", L"5.5", L"-", L"E", L"25", L"2", L"IV5.5 (E25)x2"},
        {L"IV", L"5.5", L"-", L"-", L"25", L"3", L"IV5.5 x3"},
        {L"IV", L"5.5", L"", L"-", L"", L"3", L"IV5.5x3"},
        {L"VVF", L"2.0-2C", L"E1.6", L"PF", L"16", L"", L"VVF2.0-2C E1.6(PF16)"},
        {L"IV", L"1.6", L"-", L"-", L"", L"", L"IV1.6"},
        {L"IV", L"1.6", L"", L"", L"", L"", L"IV1.6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wiring::ComposeWireSizeText(c.kind, c.size, c.earth, c.conduitKind,
                                              c.conduitSize, c.count),
                  c.expected)
            << host::ToUtf8(c.expected);
}

// Only neighbouring rows of one kind are merged, so IV appears again after VVF. The sizes are
// gathered from all rows of the kind, which is why 5.5 from the later run follows 1.6 and 2.0. The
// empty row adds no entry.
TEST(WireSizeText, AKindIsListedOnceForEachRunOfRows)
{
    const std::vector<host::StringList> rows = {
        {L"IV", L"1.6"}, {L"IV", L"2.0"}, {L"VVF", L"1.6-2C"}, {L"IV", L"5.5"}, {L"CV"}, {}};
    EXPECT_EQ(wiring::FirstColumnsOf(rows), (host::StringList{L"IV", L"VVF", L"IV", L"CV"}));
    EXPECT_EQ(wiring::SecondColumnsFor(rows, L"IV"), (host::StringList{L"1.6", L"2.0", L"5.5"}));
    EXPECT_TRUE(wiring::SecondColumnsFor(rows, L"CV").empty()) << "a row without a size";
}

// Gives each dialog test a small folder of size tables and a way to script the dialog's controls.
// The row order matters, since the dialog starts on the first rows.
class WiringSizeDialogTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Folder());
        Write("配線サイズ.dat", L"IV|1.6|\r\nIV|5.5|\r\nVVF|2.0-2C|\r\n");
        Write("アースサイズ.dat", L"-|\r\nE1.6|\r\n");
        // The line starting with # is not offered as a conduit: the first entry is E with size 19.
        Write("管路材サイズ.dat", L"# conduits\r\nE|19|\r\nE|25|\r\n-|\r\n");
    }
    fs::path Folder() const { return Root() / "電灯"; }
    void Write(const char* name, const std::wstring& text) const
    {
        WriteBytes(Folder() / name, host::Encode(text, host::TextEncoding::Cp932).value());
    }
    // The caption directs the action to the detail-size dialog. A click needs no value, so the
    // default is the empty alternative.
    static host::UiAction Action(int control, host::UiVerb verb,
                                 std::variant<std::monostate, int, std::wstring> value = {})
    {
        return host::UiAction{.windowCaption = L"詳細設定",
                              .controlId = control,
                              .verb = verb,
                              .value = std::move(value)};
    }
};

// The actions are queued before RunModal, which takes them while it blocks. No size is selected in
// the script: choosing VVF fills the size list anew and leaves 2.0-2C selected. The conduit kind
// is chosen before its size, because the sizes offered depend on it.
TEST_F(WiringSizeDialogTest, OkComposesTheChosenSizesAndCancelLeavesNoText)
{
    CWiringSize dialog(host::PathToText(Folder()));
    for (host::UiAction action :
         {Action(265, host::UiVerb::Select, std::wstring(L"VVF")),
          Action(282, host::UiVerb::Select, std::wstring(L"E")),
          Action(283, host::UiVerb::Select, std::wstring(L"25")),
          Action(281, host::UiVerb::Select, std::wstring(L"E1.6")),
          Action(269, host::UiVerb::Set, std::wstring(L"2")),
          Action(host::kIdOk, host::UiVerb::Click)})
        host::InputQueue::Get().Push(std::move(action));
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(dialog.m_strResult, L"VVF2.0-2C E1.6(E25)x2") << "the size follows the kind";

    // With nothing chosen the text comes from IV, 1.6, "-", E and 19 with no count. The space
    // before the bracket is the one the "-" leaves.
    CWiringSize first(host::PathToText(Folder()));
    host::InputQueue::Get().Push(Action(host::kIdOk, host::UiVerb::Click));
    ASSERT_EQ(first.RunModal(), host::kIdOk);
    EXPECT_EQ(first.m_strResult, L"IV1.6 (E19)") << "the first rows, the earth \"-\"";

    CWiringSize cancelled(host::PathToText(Folder()));
    host::InputQueue::Get().Push(Action(host::kIdCancel, host::UiVerb::Click));
    EXPECT_EQ(cancelled.RunModal(), host::kIdCancel);
    EXPECT_TRUE(cancelled.m_strResult.empty());
}

// A folder that does not exist is no error for the dialog: it still opens and closes with OK. The
// count is the only part with a value, so the text is just "x3".
TEST_F(WiringSizeDialogTest, MissingTablesLeaveTheListsEmpty)
{
    CWiringSize dialog(host::PathToText(Root() / "none"));
    host::InputQueue::Get().Push(Action(269, host::UiVerb::Set, std::wstring(L"3")));
    host::InputQueue::Get().Push(Action(host::kIdOk, host::UiVerb::Click));
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(dialog.m_strResult, L"x3");
}

TEST_F(WiringSizeDialogTest, TheDialogIsPicturedWithItsLists)
{
    CWiringSize dialog(host::PathToText(Folder()));
    // A modeless window returns control at once, so the test can draw it and read its controls
    // while it is open.
    ASSERT_TRUE(dialog.CreateModeless());
    const fs::path picture = Root() / "536.png";
    // The picture must have been written before its size is asked for, as file_size throws for a
    // missing file.
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)), host::Status::Ok);
    EXPECT_GT(fs::file_size(picture), 0u);
    // The first kind is already selected on opening, without any input.
    EXPECT_EQ(dialog.Item(265).Text(), L"IV");
    dialog.End(host::kIdCancel);
}

}  // namespace
}  // namespace tarvo::testing
