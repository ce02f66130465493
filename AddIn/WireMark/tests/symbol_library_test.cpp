// The symbol library: the three readers of the sort-order file (lines, table, name check), the
// listing of the drawings in display order, and the previews drawn into an image list and a list
// control, the ".kxf" twin and the preview size included.
#include "AddIn/WireMark/symbols/symbol_library.h"

#include "AddIn/WireMark/symbols/symbol_previews.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/ui/framework.h"
#include "host/ui/image.h"
#include "host/ui/image_list.h"
#include "host/ui/list_view.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <algorithm>

namespace {

using wiremark_test::fs::path;

class ListParent : public host::Window {
public:
    ~ListParent() override = default;
};

class SymbolLibraryTest : public wiremark_test::WireMarkFixture {
protected:
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        // J4 is present only as a .kxf file, which the twin checks rely on.
        for (const char* name : {"J2.dxf", "J3.dxf", "J3E.dxf", "J4.kxf"})
            CopySample(path("配線条数") / name);
    }
    void WriteSortOrder(const std::string& text)
    {
        // The text goes out byte for byte, so a test controls blanks, tabs and line ends exactly.
        WriteBytes(SymbolFolder() / host::ToPath(L"ソート順定義.csv"), text);
    }
    // The base names of the listed paths, in order.
    static std::vector<std::string> Names(const host::StringList& paths)
    {
        std::vector<std::string> names;
        for (const std::wstring& p : paths)
            names.push_back(host::NormalizePath(p).stem().string());
        return names;
    }
    // With shownOnly true this is the picker's view, which leaves out state 0; with false it is
    // the maintenance view of every record.
    std::vector<std::string> Listed(bool shownOnly)
    {
        host::StringList paths;
        wiremark::ListSymbolDrawings(shownOnly, paths);
        return Names(paths);
    }
    void UsePreviewSize(const wchar_t* value)
    {
        // The value is wrapped as a view because the same parameter also takes an empty optional,
        // which removes the key.
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"条数記号ﾌﾟﾚﾋﾞｭｰｻｲｽﾞ",
                                             std::wstring_view(value)));
    }
};

class SymbolPreviewTest : public SymbolLibraryTest {
protected:
    void SetUp() override
    {
        SymbolLibraryTest::SetUp();
        ASSERT_TRUE(parent.Create({.text = L"symbols",
                                   .style = host::style::kPopup | host::style::kVisible,
                                   .rect = {0, 0, 400, 300}}));
        ASSERT_TRUE(list.Create({.className = L"ListView",
                                 .style = host::style::kChild | host::style::kVisible,
                                 .rect = {0, 0, 380, 280},
                                 .parent = parent.Handle(),
                                 .id = 7}));
    }
    void TearDown() override
    {
        // The list is a child window and goes with its parent; the pump then works off what is
        // still queued before the base fixture clears up.
        parent.Handle().Destroy();
        host::PumpUntilIdle();
        SymbolLibraryTest::TearDown();
    }
    host::StringList Paths(std::initializer_list<const wchar_t*> names)
    {
        host::StringList paths;
        // Each path ends in .dxf, for J4 too, so finding J4.kxf is left to the code under test.
        for (const wchar_t* name : names)
            paths.push_back(host::PathToText(SymbolFolder()) + L"\\" + name + L".dxf");
        return paths;
    }
    ListParent parent;
    CListCtrlEx list;
};

TEST_F(SymbolLibraryTest, TheSampleSortOrderShowsTheStatesToEachReader)
{
    CopySample(path("配線条数") / host::ToPath(L"ソート順定義.csv"));
    EXPECT_EQ(Listed(true), (std::vector<std::string>{"J2", "J3", "J4"}))
        << "state 0 hidden from the picker, 2 shown";
    EXPECT_EQ(Listed(false), (std::vector<std::string>{"J2", "J3", "J3E", "J4"}))
        << "the maintenance dialog lists every record";
    EXPECT_EQ(host::NormalizePath(wiremark::SortOrderFilePath()),
              SymbolFolder() / host::ToPath(L"ソート順定義.csv"));
}

TEST_F(SymbolLibraryTest, WithoutSortOrderEveryDrawingOfTheFolderIsListed)
{
    EXPECT_EQ(Listed(true), (std::vector<std::string>{"J2", "J3", "J3E"}))
        << "every \"*.dxf\" as the folder lists them: the .kxf twin is no drawing of its own here";
    EXPECT_FALSE(wiremark::IsSymbolRegistered(L"J2"));
    // One box in all: listing without the file is silent, and only the name check reports it.
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              wiremark::SortOrderFilePath() + L"のオープンに失敗しました。");
    // No records counts the same as no file, so the folder's three drawings are listed again.
    WriteSortOrder("# only a comment\n\n");
    EXPECT_EQ(Listed(true).size(), 3u) << "a file of comments gives no record either";
}

TEST_F(SymbolLibraryTest, EndAndCommentLinesAreReadDifferentlyByEachReader)
{
    // J2 has no state and is shown, J3 is commented out, J3E is hidden by its 0, and J4 lies
    // behind END.
    WriteSortOrder("J2\n#J3|1\n\nJ3E|0 \nEND\nJ4|1\n");
    EXPECT_EQ(Listed(true), (std::vector<std::string>{"J2"}))
        << "a name alone is shown; \"#\" skipped; the trailing blank is cut; END ends the table";
    EXPECT_EQ(Listed(false), (std::vector<std::string>{"J2", "J3E"}));
    host::StringList lines;
    ASSERT_TRUE(wiremark::ReadSortOrderLines(wiremark::SortOrderFilePath(), lines));
    // Raw lines come back with their trailing blank and comments, though the empty line is
    // dropped.
    EXPECT_EQ(lines, (host::StringList{L"J2", L"#J3|1", L"J3E|0 ", L"END", L"J4|1"}))
        << "the line reader knows neither END nor comments";
    EXPECT_TRUE(wiremark::IsSymbolRegistered(L"j4")) << "the name check reads past END";
    EXPECT_FALSE(wiremark::IsSymbolRegistered(L"J3")) << "but skips \"#\" lines";
    EXPECT_FALSE(wiremark::IsSymbolRegistered(L"END|"));
}

TEST_F(SymbolLibraryTest, TheNameCheckIgnoresCaseTabsAndJoinsQuotedFields)
{
    WriteSortOrder("ABC|0\n\t\"x|y\"\t|1\n\"open|never closed\n");
    struct Case {
        const wchar_t* name;
        bool registered;
    };
    const Case cases[] = {
        {L"abc", true},      // upper-cased both sides; the state is not looked at
        {L"\"x|y\"", true},  // a quoted first field, the pieces joined, quotes kept
        {L"\"x", false},
        {L"\"open|never closed", true},  // an open quote takes the rest of the line
        {L"ab", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(wiremark::IsSymbolRegistered(c.name), c.registered);
    }
    host::StringList fields;
    // Cut at the bars there are four pieces; the two halves of the quoted field are joined again
    // with their bar, leaving three. The c loses its blanks and the end after the last bar counts
    // as an empty field.
    EXPECT_EQ(wiremark::SplitQuotedFields(L"\"a|b\"| c |", L"|", fields), 3);
    EXPECT_EQ(fields, (host::StringList{L"\"a|b\"", L"c", L""}));
    EXPECT_EQ(wiremark::SplitQuotedFields(L" \"a|b\"", L"|", fields), 2)
        << "a piece that begins with a blank opens no quoted field";
}

TEST_F(SymbolLibraryTest, SortOrderLinesAreSplitAndWrittenBack)
{
    host::StringList fields;
    // Three bars make four fields; blanks around each are cut and empty ones kept.
    EXPECT_EQ(wiremark::SplitSortOrderLine(L" J2 | 1 ||", L"|", fields), 4);
    EXPECT_EQ(fields, (host::StringList{L"J2", L"1", L"", L""}));
    // With an empty separator the whole trimmed line is one field.
    EXPECT_EQ(wiremark::SplitSortOrderLine(L" J2|1 ", L"", fields), 1);
    EXPECT_EQ(fields, host::StringList{L"J2|1"});

    const std::wstring file = wiremark::SortOrderFilePath();
    // The lines bring their own line ends and are written as given, with no header or extra
    // ending.
    ASSERT_TRUE(wiremark::WriteSortOrderLines(file, {L"J3|1\n", L"J2|0\n"}));
    EXPECT_EQ(ReadBytes(host::NormalizePath(file)), "J3|1\nJ2|0\n");
    EXPECT_EQ(Listed(true), std::vector<std::string>{"J3"});

    const path blocked = Folder() / "blocked";
    // A folder under the file's name makes the write fail.
    wiremark_test::fs::create_directories(blocked / "x.csv");
    EXPECT_FALSE(wiremark::WriteSortOrderLines(host::PathToText(blocked / "x.csv"), {L"J2|1\n"}));
    // Starts filled, to show that a failed read empties the caller's list.
    host::StringList lines{L"kept"};
    EXPECT_FALSE(wiremark::ReadSortOrderLines(host::PathToText(blocked / "none.csv"), lines));
    EXPECT_TRUE(lines.empty());
    // One box for the failed write and one for the failed read.
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 2u);
}

TEST_F(SymbolLibraryTest, ThePreviewSizeFallsBackToSixtyFour)
{
    struct Case {
        const wchar_t* value;  // null: no key
        int sizePx;
    };
    // 200 and -5 fall back to 64 like a missing key, while 0 is kept, and text without digits
    // reads as 0. Zero is a real setting, used further down for rows without pictures.
    const Case cases[] = {{nullptr, 64}, {L"32", 32}, {L"128", 128}, {L"200", 64},
                          {L"-5", 64},   {L"0", 0},   {L"abc", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "missing" : host::ToUtf8(c.value));
        if (c.value == nullptr)
            ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"条数記号ﾌﾟﾚﾋﾞｭｰｻｲｽﾞ",
                                                 std::nullopt));
        else
            UsePreviewSize(c.value);
        EXPECT_EQ(wiremark::SymbolPreviewSizePx(), c.sizePx);
    }
}

TEST_F(SymbolPreviewTest, OnePreviewAndRowPerDrawingFoundTheTwinIncluded)
{
    UsePreviewSize(L"48");
    host::ImageList images;
    host::StringList names;
    // Four paths go in and three rows come out, since "gone" has no drawing under either
    // extension. The names returned are those of the files found, so J4 comes back as J4.kxf.
    ASSERT_TRUE(wiremark::BuildSymbolPreviews(Paths({L"J2", L"gone", L"J4", L"J3E"}), list, images,
                                              &names));
    EXPECT_EQ(names, (host::StringList{L"J2.dxf", L"J4.kxf", L"J3E.dxf"}))
        << "a symbol without drawing is passed over";
    ASSERT_EQ(list.Count(), 3);
    ASSERT_EQ(images.Count(), 3);
    EXPECT_EQ(images.ImageSize().cx, 48);
    // The control refers to the caller's own image list, not to a copy, so the two have to stay
    // together while the rows are drawn.
    EXPECT_EQ(list.GetImageList(host::kListImageNormal), &images);
    // Rows, item data and image numbers stay without gaps: J4 is the third path but has 1 for all
    // three, as the skipped path takes no number.
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list.ItemData(row), row);
        EXPECT_EQ(list.ItemImage(row), row);
        // Each preview holds some black strokes on the window colour.
        const host::Bitmap image = images.Image(row);
        // Counting black pixels shows that something was drawn without fixing its exact shape;
        // more than 20 of the 48 by 48 pixels must be black.
        int dark = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                dark += image.ColorAt(x, y) == host::Rgb{0, 0, 0} ? 1 : 0;
        EXPECT_GT(dark, 20);
    }
    EXPECT_EQ(list.ItemText(1), L"J4") << "the twin's base name";
}

TEST_F(SymbolPreviewTest, APreviewSizeOfZeroGivesRowsWithoutPictures)
{
    UsePreviewSize(L"0");
    host::ImageList images;
    // The names argument is optional and null here. At size 0 no image list is made or attached,
    // and the first row has image -1.
    ASSERT_TRUE(wiremark::BuildSymbolPreviews(Paths({L"J2", L"J3"}), list, images, nullptr));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(images.IsCreated());
    EXPECT_EQ(list.GetImageList(host::kListImageNormal), nullptr);
    EXPECT_EQ(list.ItemImage(0), -1);
}

TEST_F(SymbolPreviewTest, NoDrawingFoundKeepsTheListsImages)
{
    host::ImageList previous;
    ASSERT_TRUE(previous.Create(8, 8, 0));
    (void)list.SetImageList(host::kListImageNormal, &previous);
    host::ImageList images;
    // Nothing found means a false return with no rows added, and the control keeps the image list
    // it had; the new one is never attached.
    EXPECT_FALSE(wiremark::BuildSymbolPreviews(Paths({L"none"}), list, images, nullptr));
    EXPECT_EQ(list.GetImageList(host::kListImageNormal), &previous);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
