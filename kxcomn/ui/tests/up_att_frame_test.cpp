// The attribute record window: showing records, writing an edited item back with its padding,
// saving a route attribute file byte for byte, refusing what CP932 cannot hold, and the confirm,
// back and Escape keys hiding the palette.
#include "kxcomn/ui/up_att_frame.h"

#include "attribute_view_fixture.h"
#include "kxcomn/ui/in_place_editors.h"

#include "host/base/atomic_file.h"

namespace kxcomn::test {
namespace {

using Rows = std::vector<std::wstring>;

// Fields are separated by bars; the third is the attribute id, the fourth the value and the tenth
// the caption. The SZAI record carries an eleventh field, and the last record is too short to be
// shown.
const host::StringList kRecords = {
    L"00000000|0000|S120|200|0|1|1|1|0|口径",       L"00000000|0000|SSCL|-|0|1|1|1|0|尺度",
    L"00000000|0000|SPP1|X10|0|1|1|1|0|配管",       L"00000000|0000|SPP2|d20|0|1|1|1|0|配管2",
    L"00000000|0000|SZAI|SGP|9|1|1|1|0|材質|extra", L"short|record",
};

// Places the attribute frame in a popup palette and keeps pointers to its two panes, which the
// frame hands out. The left pane holds the records and saves them; the right pane lists their
// items for editing.
class RecordWindowTest : public AttributeViewTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the route folder below is made inside its Folder().
        AttributeViewTest::SetUp();
        ASSERT_TRUE(palette.Create({.text = L"経路属性",
                                    .style = host::style::kPopup | host::style::kVisible,
                                    .rect = {30, 30, 530, 430}}));
        ASSERT_TRUE(frame.Create({.style = host::style::kChild | host::style::kVisible,
                                  .rect = {0, 0, 500, 400},
                                  .parent = palette.Handle()}));
        left = frame.GetLeftPane();
        right = frame.GetRightPane();
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        // Saving does not create a missing folder, so the route folder has to exist before any
        // test saves to it.
        fs::create_directories(Folder() / host::ToPath(L"経路属性"));
        routeFile = host::PathToText(Folder() / host::ToPath(L"経路属性") / "RootAttr.dat");
    }
    // A file that cannot be read gives an empty string, so a caller comparing two files must make
    // sure that the expected one is not empty.
    std::string FileBytes(const fs::path& path) const
    {
        auto bytes = host::ReadFileBytes(path);
        return bytes ? *bytes : std::string();
    }
    // Selects the right pane's row and sets its value as the user would choose or type it.
    void Edit(int row, const std::wstring& value)
    {
        SelectRow(right->List(), row);
        CPropertyItem* item = right->List().ItemAt(row);
        // A text item takes the value directly, while a choice item needs the position of the
        // value among its choices. A null item fails both casts and ends in the assertion, which
        // leaves only this helper and not the calling test.
        if (auto* text = dynamic_cast<CPropertyItemString*>(item)) {
            text->SetValue(value);
        } else {
            auto* list = dynamic_cast<CPropertyItemArray*>(item);
            ASSERT_NE(list, nullptr);
            const auto& choices = list->GetChoices();
            list->SetIndex(static_cast<int>(std::find(choices.begin(), choices.end(), value) -
                                            choices.begin()));
        }
        // The button carries the selected item's value into the left pane's records, so the row
        // must be selected before this click.
        left->ModifyButton().Click();
        host::PumpUntilIdle();
    }

    host::FrameWindow palette;
    CUPAttFrameWnd frame;
    CUPEntView* left = nullptr;
    CUPAttView* right = nullptr;
    std::wstring routeFile;
};

TEST_F(RecordWindowTest, RecordsAreShownUnderOneRowAndEmptyRecordsChangeNothing)
{
    // An empty record list is refused with -1, and neither the row nor the group name reaches the
    // grid.
    EXPECT_EQ(left->DataDisp({}, routeFile, L"row", L"group", L"", L""), -1);
    EXPECT_EQ(left->Grid().Count(), 0);

    ASSERT_EQ(left->DataDisp(kRecords, routeFile, L"経路1", L"ダクト", L"", L""), 0);
    EXPECT_EQ(left->Grid().Count(), 2);
    EXPECT_EQ(left->Grid().ItemText(0), L"ダクト");
    EXPECT_EQ(left->Grid().ItemText(1), L"経路1");
    // The short record keeps its place with an empty id, so ids and records share the same
    // indexes.
    EXPECT_EQ(left->AttributeIds(),
              (host::StringList{L"S120", L"SSCL", L"SPP1", L"SPP2", L"SZAI", L""}));
    // The short record is left out; the caption is field 10.
    EXPECT_EQ(RowTexts(right->List()), (Rows{L"一般=", L"口径=200", L"尺度=-", L"配管=X10",
                                             L"配管2=d20", L"材質=白管", L"="}));
    // Row 0 is the heading, so row 5 shows record 4. Its stored value SGP appears as the label of
    // the matching choice.
    EXPECT_EQ(right->List().ItemAt(5)->GetName(), L"1 SZAI|材質");

    host::StringList names, values;
    // The call fails until a row is selected, but the selection does not set where the values
    // start: with row 3 selected, asking for two gives those of the first two records.
    EXPECT_EQ(right->GetAttAllData(2, names, values), -1);  // no row selected yet
    SelectRow(right->List(), 3);
    EXPECT_EQ(right->GetAttAllData(2, names, values), 0);
    EXPECT_EQ(values, (host::StringList{L"200", L"-"}));
}

TEST_F(RecordWindowTest, TheRouteFileIsRecognisedInAnyLetterCase)
{
    struct Case {
        const wchar_t* path;
        bool route;
    };
    const Case cases[] = {
        {L"C:\\Kx\\System\\経路属性\\RootAttr.dat", true},
        {L"C:\\Kx\\System\\経路属性\\ROOTATTR.DAT", true},
        {L"C:\\Kx\\System\\経路属性\\rootattr.dat", true},
        {L"C:\\Kx\\Parts\\ユーザー\\attr.csv", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        ASSERT_EQ(left->DataDisp(kRecords, c.path, L"r", L"g", L"", L""), 0);
        // The flag is shared by all views and set anew by DataDisp. The last case follows three
        // route files, so it also shows the flag being cleared.
        EXPECT_EQ(CUPEntView::RouteFileFlag(), c.route);
    }
}

TEST_F(RecordWindowTest, EditedValuesArePaddedBelowThirtyCharacters)
{
    ASSERT_EQ(left->DataDisp(kRecords, routeFile, L"r", L"g", L"", L""), 0);
    // The two lengths lie on either side of the limit: 25 characters are filled with 35 spaces to
    // 60, while 40 characters are stored unchanged.
    const std::wstring shortValue(25, L'a'), longValue(40, L'b');
    Edit(1, shortValue);
    Edit(2, longValue);
    Edit(5, L"ステンレス");
    EXPECT_EQ(left->Records()[0],
              L"00000000|0000|S120|" + shortValue + std::wstring(35, L' ') + L"|0|1|1|1|0|口径");
    EXPECT_EQ(left->Records()[1], L"00000000|0000|SSCL|" + longValue + L"|0|1|1|1|0|尺度");
    // The choice is stored as its code SUS, filled with 57 spaces to the same 60. Writing the
    // record back also drops its eleventh field.
    EXPECT_EQ(left->Records()[4],
              L"00000000|0000|SZAI|SUS" + std::wstring(57, L' ') + L"|9|1|1|1|0|材質");

    // No item selected: message 205, nothing written.
    right->AddListView(kRecords, nullptr);
    left->ModifyButton().Click();
    host::PumpUntilIdle();
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"修正項目を選択してください。");
}

TEST_F(RecordWindowTest, ARouteAttributeFileIsSavedByteForByte)
{
    ASSERT_EQ(left->DataDisp(kRecords, routeFile, L"r", L"g", L"", L""), 0);
    Edit(5, L"ステンレス");
    left->SaveCSVFile();
    const std::string expected = FileBytes(fs::path(KX_TEST_DATA_DIR) / "RootAttr_saved.dat");
    // Without this check, a missing reference file and a save that wrote nothing would both read
    // as empty and compare equal.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(FileBytes(host::ToPath(routeFile)), expected);
}

TEST_F(RecordWindowTest, RecordsOfOtherFilesBringTheirOwnLineBreaks)
{
    const std::wstring path = host::PathToText(Folder() / "user.csv");
    // Each record ends in its own line feed, and the file must hold exactly one CR LF per record,
    // so the save may not add another break.
    const host::StringList records{L"0|0|S120|5|0|1|1|1|0|口径\n", L"0|0|S401|7|0|1|1|1|0|高さ\n"};
    ASSERT_EQ(left->DataDisp(records, path, L"r", L"g", L"KX_USERPARTSE", L"KX_USERPARTSR"), 0);
    left->SaveCSVFile();
    // Saving fills the values although nothing was edited: the single characters 5 and 7 get 59
    // spaces to reach 60.
    const std::string pad(59, ' ');
    EXPECT_EQ(FileBytes(host::ToPath(path)), "0|0|S120|5" + pad +
                                                 "|0|1|1|1|0|\x8c\xfb\x8c\x61\r\n"
                                                 "0|0|S401|7" +
                                                 pad + "|0|1|1|1|0|\x8d\x82\x82\xb3\r\n");
}

TEST_F(RecordWindowTest, WhatCannotBeSavedLeavesTheFileAndShowsAMessage)
{
    // The old content is there to show that a failed save leaves the file as it was; the text has
    // no CP932 form, so this must be noticed before the file is replaced.
    ASSERT_EQ(host::WriteTextFile(routeFile, L"old\r\n", host::TextEncoding::Cp932),
              host::Status::Ok);
    struct Case {
        std::wstring path;
        host::StringList records;
    };
    const std::wstring missingFolder = host::PathToText(Folder() / "none" / "RootAttr.dat");
    const Case cases[] = {
        {routeFile, {L"00000000|0000|S120|€|0|1|1|1|0|口径"}},  // no CP932 form
        {missingFolder, kRecords},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        // The transcript collects boxes across cases, so it is emptied for the count of one to
        // hold in each.
        host::Transcript::Get().Clear();
        ASSERT_EQ(left->DataDisp(c.records, c.path, L"r", L"g", L"", L""), 0);
        left->SaveCSVFile();
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.path + L" に保存できません。確認してください。");
        EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
    }
    EXPECT_EQ(FileBytes(host::ToPath(routeFile)), "old\r\n");
}

TEST_F(RecordWindowTest, ConfirmAndBackSendTheirCommandsAndHideARoutePalette)
{
    struct Case {
        bool routeFile;
        int button;
        const wchar_t* sent;
        bool saved;
        bool hidden;
    };
    // For a user file both buttons save, send their command and leave the palette open. For a
    // route file neither sends anything and both hide the palette, but only confirm saves.
    const Case cases[] = {
        {false, kConfirmButtonId, L"KX_USERPARTSE", true, false},
        {false, kBackButtonId, L"KX_USERPARTSR", true, false},
        {true, kConfirmButtonId, nullptr, true, true},
        {true, kBackButtonId, nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + (c.routeFile ? " route" : " user"));
        // A route case hides the palette, so it is shown again for the next one.
        palette.Handle().Show(host::ShowCommand::Show);
        m_doc->PendingStrings().clear();
        const std::wstring path = c.routeFile ? routeFile : host::PathToText(Folder() / "u.csv");
        // Removing the file first makes its existence afterwards prove that this case saved it.
        fs::remove(host::ToPath(path));
        const std::wstring confirm = c.routeFile ? L"" : L"KX_USERPARTSE";
        const std::wstring back = c.routeFile ? L"" : L"KX_USERPARTSR";
        ASSERT_EQ(left->DataDisp(kRecords, path, L"r", L"g", confirm, back), 0);
        // Sends the pane the command message a button click would cause, with the button's id in
        // the low word.
        host::Send(left->Handle(), host::msg::kCommand, host::MakeWParam(c.button, 0));
        host::PumpUntilIdle();
        EXPECT_EQ(fs::exists(host::ToPath(path)), c.saved);
        EXPECT_EQ(!palette.Handle().IsVisible(), c.hidden);
        if (c.sent != nullptr) {
            ASSERT_EQ(m_doc->PendingStrings().size(), 1u);
            // Only the start of the pending string is compared, so text may follow the command.
            EXPECT_EQ(m_doc->PendingStrings().front().text.find(c.sent), 0u);
        } else {
            EXPECT_TRUE(m_doc->PendingStrings().empty());
        }
    }
}

TEST_F(RecordWindowTest, EscapeAnywhereInTheWindowHidesThePalette)
{
    ASSERT_EQ(left->DataDisp(kRecords, routeFile, L"r", L"g", L"", L""), 0);
    // The focus is on the grid deep inside the left pane, so the key has to be acted on although
    // neither the frame nor the palette receives it directly.
    left->Grid().Handle().TakeFocus();
    host::PostKeyPress(host::KeyPress{kKeyEscape, {}, {}});
    host::PumpUntilIdle();
    EXPECT_FALSE(palette.Handle().IsVisible());
}

}  // namespace
}  // namespace kxcomn::test
