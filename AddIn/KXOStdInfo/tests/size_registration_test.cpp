#include "AddIn/KXOStdInfo/size/size_registration.h"

#include "AddIn/KXOStdInfo/info/info_groups.h"
#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"
#include "hostutil/xdata_core.h"
#include "sheetlink/sheet_link.h"

#include "host/db/object.h"
#include "host/db/reactors.h"

namespace kxostd_test {
namespace {

// Closes the link's worksheet as soon as the watched text's extended data changes: the
// registration's next cell write then fails, after the first group has been stored.
class SheetCloser : public host::ObjectReactor {
public:
    explicit SheetCloser(CSheetLink& link) : m_link(link) {}
    void OnModifiedXData(const host::DbObject&) override { (void)m_link.CloseSheet(); }

private:
    CSheetLink& m_link;
};

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SizeRegistrationTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        book = DataFolder() / "A-1 register.xlsx";
        fs::copy_file(fs::path(KX_TEST_DATA_DIR) / "stdinfo" / "books" / "register.xlsx", book);
        ASSERT_TRUE(link.Init());
        ASSERT_TRUE(link.Open(host::PathToText(book)));
        ASSERT_TRUE(link.OpenSheet(0));
        std::vector<std::wstring> messages;
        definition = kxostd::ReadSheetLayout(link, settings, messages);
        ASSERT_TRUE(messages.empty()) << host::ToUtf8(messages.front());
        settings.quantityColumn = L"G";
        text = AddText(100, 100, L"A-1");
    }
    host::StringList Group(int number) const
    {
        host::StringList records;
        (void)hostutil::ReadXDataStrings(text, kxostd::InfoAppName(number), records);
        return records;
    }
    fs::path book;
    CSheetLink link;
    kxostd::ExcelSettings settings;
    kxostd::ColumnDefinition definition;
    host::ObjectId text;
};

TEST_F(SizeRegistrationTest, EachNonEmptyRowBecomesAGroupOfTheRecalculatedBlock)
{
    ASSERT_EQ(definition.startCell, L"A3");
    ASSERT_EQ(definition.endCell, L"A7");
    const std::string before = Bytes(book);
    ASSERT_EQ(hostutil::WriteXDataStrings(text, kxostd::InfoAppName(1), {L"old"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(text, kxostd::InfoAppName(2), {L"old"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(text, kxostd::InfoAppName(3), {L"old"}),
              hostutil::XDataWrite::Written);
    const std::vector<std::vector<std::wstring>> rows = {
        {L"P-1", L"25", L"40", L"3"}, {L"", L"", L"", L""}, {L"P-3", L"32", L"50", L"1"}};
    EXPECT_EQ(kxostd::RegisterSizeRows(link, definition, settings, rows, text), std::nullopt);

    EXPECT_EQ(Group(1), (host::StringList{L"番号,名称,寸法,数量,,,", L",,mm,,,,", L"1,P-1,50,3,,,",
                                          L"2,配管,40,12,2,-3,12", L"3,弁,41,6,2,1,000,6"}))
        << "the quantities of the block's own rows 6 and 7, times the count 3";
    EXPECT_EQ(Group(2), (host::StringList{L"番号,名称,寸法,数量,,,", L",,mm,,,,", L"1,P-3,64,1,,,",
                                          L"2,配管,50,4,2,-3,4", L"3,弁,51,2,2,1,000,2"}));
    EXPECT_TRUE(Group(3).empty()) << "groups after the last row are removed too";
    std::wstring quantity;
    ASSERT_TRUE(link.GetData(L"G6", &quantity));
    EXPECT_EQ(quantity, L"4") << "the quantity is set back after its row is read";
    EXPECT_EQ(Bytes(book), before) << "the workbook is never saved";
}

TEST_F(SizeRegistrationTest, AFailedWriteEndsTheRegistrationWithItsMessage)
{
    definition.inputCells[1].clear();  // a size header that was not found
    const auto failure =
        kxostd::RegisterSizeRows(link, definition, settings, {{L"P-1", L"25", L"40", L"3"}}, text);
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, L"ﾃﾞｰﾀの書込みに失敗しました。(7)\nCell=[], Value=[25]");
    EXPECT_TRUE(Group(1).empty());
}

TEST_F(SizeRegistrationTest, AWriteFailingAfterAGroupKeepsTheGroupsStoredBeforeIt)
{
    SheetCloser closer(link);
    host::OpenForRead(text)->AddReactor(&closer);
    const auto failure = kxostd::RegisterSizeRows(
        link, definition, settings, {{L"P-1", L"25", L"40", L"3"}, {L"P-3", L"32", L"50", L"1"}},
        text);
    host::OpenForRead(text)->RemoveReactor(&closer);
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, L"ﾃﾞｰﾀの書込みに失敗しました。(7)\nCell=[A32], Value=[P-3]")
        << "the second row's first cell, written after the sheet was closed";
    EXPECT_EQ(Group(1), (host::StringList{L"番号,名称,寸法,数量,,,", L",,mm,,,,", L"1,P-1,50,3,,,",
                                          L"2,配管,40,12,2,-3,12", L"3,弁,41,6,2,1,000,6"}));
    EXPECT_TRUE(Group(2).empty());
}

}  // namespace
}  // namespace kxostd_test
