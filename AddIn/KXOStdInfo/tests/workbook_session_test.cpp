/*
 * Opens size workbooks through CSheetLink, one in the current format, one missing and one legacy
 * book. OpenSizeWorkbook returns no value on success and a message otherwise, while WorkableBook
 * returns the path of the book that is really worked on.
 */
#include "AddIn/KXOStdInfo/size/workbook_session.h"

#include "AddIn/KXOStdInfo/size/sheet_layout.h"
#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"
#include "sheetlink/sheet_link.h"

namespace kxostd_test {
namespace {

class WorkbookSessionTest : public StdInfoFixture {
protected:
    static fs::path Books() { return fs::path(KX_TEST_DATA_DIR) / "stdinfo" / "books"; }
};

TEST_F(WorkbookSessionTest, AnXlsxOpensAsItIsAndAMissingBookSaysSo)
{
    const std::wstring book = host::PathToText(Books() / "register.xlsx");
    EXPECT_EQ(kxostd::WorkableBook(book), std::optional<std::wstring>(book));
    CSheetLink link;
    EXPECT_EQ(kxostd::OpenSizeWorkbook(link, book), std::nullopt);
    // A link of its own, so the book opened above cannot hide the failure.
    CSheetLink missing;
    EXPECT_EQ(kxostd::OpenSizeWorkbook(missing, host::PathToText(Folder() / "none.xlsx")),
              std::optional<std::wstring>(kxostd::kWorkbookOpenMessage));
}

TEST_F(WorkbookSessionTest, ALegacyBookIsWorkedOnThroughItsConversionWithItsFormulas)
{
    const fs::path book = DataFolder() / "A-2.XLS";
    // The test works on a copy in the fixture's data folder, which leaves the shared test book
    // alone.
    fs::copy_file(Books() / "legacy.xls", book);
    const std::string before = [&] {
        std::ifstream in(book, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    CSheetLink link;
    ASSERT_EQ(kxostd::OpenSizeWorkbook(link, host::PathToText(book)), std::nullopt);
    // Writing 25 to B32 makes C3 read 50, so the formula is live and not a stored number.
    ASSERT_TRUE(link.PutData(L"B32", L"25"));
    std::wstring doubled;
    ASSERT_TRUE(link.GetData(L"C3", &doubled));
    EXPECT_EQ(doubled, L"50") << "the formula came through the conversion";
    const auto converted = kxostd::WorkableBook(host::PathToText(book));
    ASSERT_TRUE(converted);
    EXPECT_TRUE(converted->ends_with(L"A-2.xlsx")) << host::ToUtf8(*converted);
    // The bytes are read again after the edit: the change must not have gone into the legacy book.
    std::ifstream in(book, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
}

}  // namespace
}  // namespace kxostd_test
