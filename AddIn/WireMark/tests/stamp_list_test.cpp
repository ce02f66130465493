// The stamp palette's symbol list file: names and texts read from one field sequence, the base
// names written back with "無し" for empties, and the earth variants of a name.
#include "AddIn/WireMark/stamp/stamp_list.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include <set>

namespace wiremark_test {
namespace {

class StampListTest : public WireMarkFixture {
protected:
    fs::path ListFile() const { return SymbolFolder() / host::ToPath(L"条数ファイルリスト.csv"); }
    void WriteList(const std::wstring& text)
    {
        // A failed write ends this helper alone; the calling test runs on.
        ASSERT_EQ(host::WriteTextFile(ListFile(), text, host::TextEncoding::Cp932), host::Status::Ok);
    }
};

// Numbered fields, five to a line: Fields(1, 10) is F1 to F5 with bars between and a line end,
// then F6 to F10 likewise.
std::wstring Fields(int from, int to)
{
    std::wstring text;
    for (int i = from; i <= to; ++i)
        text += L"F" + std::to_wstring(i) + (i % 5 == 0 ? L"\n" : L"|");
    return text;
}

TEST_F(StampListTest, TwentyFieldsAreNamesAndTheRestTexts)
{
    // The comment line and the blank line before F21 count as no field, so F21 is the twenty-first
    // field and the first text. Line ends part fields just as bars do.
    WriteList(L"# comment\n" + Fields(1, 20) + L"\n" + Fields(21, 25));
    const auto list = wiremark::ReadStampList(host::PathToText(ListFile()));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->names[0], L"F1");
    EXPECT_EQ(list->names[19], L"F20");
    EXPECT_EQ(list->texts, (host::StringList{L"F21", L"F22", L"F23", L"F24", L"F25"}));
}

TEST_F(StampListTest, AShortFileLeavesTheLastNamesEmptyAndNoText)
{
    // Twelve fields fill indexes 0 to 11, leaving eight names empty.
    WriteList(Fields(1, 10) + L"F11|F12\n");
    const auto list = wiremark::ReadStampList(host::PathToText(ListFile()));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->names[11], L"F12");
    for (int i = 12; i < wiremark::kStampNameCount; ++i)
        EXPECT_TRUE(list->names[static_cast<std::size_t>(i)].empty()) << i;
    EXPECT_TRUE(list->texts.empty());
}

TEST_F(StampListTest, AMissingFileIsNoList)
{
    EXPECT_FALSE(wiremark::ReadStampList(host::PathToText(ListFile())));
}

TEST_F(StampListTest, SavingWritesBaseNamesAndNoneForEmptiesAndReadsBack)
{
    wiremark::StampList list;
    // Only three names are set; the other seventeen stay empty and are written as 無し, as is the
    // empty second text.
    list.names[0] = L"AE";
    list.names[1] = L"AE-2";
    list.names[2] = L"J3";
    list.texts = {L"EM", L""};
    ASSERT_TRUE(wiremark::WriteStampList(host::PathToText(ListFile()), list));
    const auto text = host::ReadTextFile(ListFile());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->encoding, host::TextEncoding::Cp932);
    // The earth letter is dropped on writing, AE to A and AE-2 to A-2, and the first empty name
    // follows J3.
    EXPECT_TRUE(text->text.starts_with(
        L"#\r\n#ﾎﾞﾀﾝ対応ﾃｰﾌﾞﾙｱｰｽなしのdxf名指定ｱｰｽ有の場合はdxf名-E固定にします\r\n#\r\nA\r\nA-2\r\nJ3\r\n無し\r\n"));
    EXPECT_TRUE(text->text.ends_with(L"無し\r\nEM\r\n無し\r\n"));
    const auto back = wiremark::ReadStampList(host::PathToText(ListFile()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->names[1], L"A-2");
    EXPECT_TRUE(back->names[3].empty()) << "無し reads as no symbol";
    // The marker is turned back into an empty value for names only: a text saved empty returns as
    // 無し.
    EXPECT_EQ(back->texts, (host::StringList{L"EM", L"無し"}));
}

TEST(StampNames, EarthVariants)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* withEarth;
        const wchar_t* withoutEarth;
    };
    // WithEarth adds an E at the end unless one is there already, so AE-2 becomes AE-2E; an empty
    // name stays empty. WithoutEarth also drops the E before a hyphen, turning AE-2 into A-2. A
    // name that is just E is left as it is.
    const Case cases[] = {
        {L"A", L"AE", L"A"},          {L"AE", L"AE", L"A"},       {L"A-2", L"A-2E", L"A-2"},
        {L"AE-2", L"AE-2E", L"A-2"},  {L"A-2E", L"A-2E", L"A-2"}, {L"E", L"E", L"E"},
        {L"", L"", L""},              {L"-E", L"-E", L"-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wiremark::WithEarth(c.name), c.withEarth) << host::ToUtf8(c.name);
        EXPECT_EQ(wiremark::WithoutEarth(c.name), c.withoutEarth) << host::ToUtf8(c.name);
    }
}

TEST(StampNames, TheShownFileFallsBackFromTheEarthVariant)
{
    struct Case {
        const char* why;
        std::set<std::wstring> images;
        const wchar_t* name;
        bool earth;
        const wchar_t* shown;
    };
    // For A-2E with earth on, the search goes A-2E.dxf, AE-2.dxf, A-2.dxf and stops at the first
    // present. With earth off the name is used unchecked, as the empty image set shows.
    const Case cases[] = {
        {"earth variant drawn", {L"AE.dxf", L"A.dxf"}, L"AE", true, L"AE.dxf"},
        {"no earth drawing: the base", {L"A.dxf"}, L"AE", true, L"A.dxf"},
        {"A-2E first", {L"A-2E.dxf", L"AE-2.dxf"}, L"A-2E", true, L"A-2E.dxf"},
        {"then AE-2", {L"AE-2.dxf", L"A-2.dxf"}, L"A-2E", true, L"AE-2.dxf"},
        {"then A-2", {L"A-2.dxf"}, L"A-2E", true, L"A-2.dxf"},
        {"earth off shows the name", {}, L"A", false, L"A.dxf"},
        {"no name, no file", {}, L"", true, L""},
    };
    for (const Case& c : cases) {
        const auto has = [&](const std::wstring& file) { return c.images.count(file) != 0; };
        EXPECT_EQ(wiremark::ShownSymbolFile(c.name, c.earth, has), c.shown) << c.why;
    }
}

}  // namespace
}  // namespace wiremark_test
