// Damaged books: Open fails with 4, the file stays as it was, and the log names the file and
// the part.
#include "sheetlink/sheet_link.h"
#include "sheetlink_test_support.h"

#include "host/base/result.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::wstring> g_damagedBookLog;

void KeepDamagedBookLogLine(const std::wstring& line)
{
    g_damagedBookLog.push_back(line);
}

TEST(DamagedBook, OpenFailsWith4NamingTheFileAndPart)
{
    struct Case { const char* fixture; const wchar_t* named; };
    const Case cases[] = {
        {"truncated.xlsx", L"not a zip package"},
        {"notxml.xlsx", L"xl/worksheets/sheet1.xml: not XML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::wstring book = sheetlink::testing::CopyOfFixture(c.fixture);
        const std::string before = sheetlink::testing::FileBytes(host::ToPath(book));
        g_damagedBookLog.clear();
        host::SetLogSink(&KeepDamagedBookLogLine);
        CSheetLink link;
        ASSERT_TRUE(link.Init());
        EXPECT_FALSE(link.Open(book));
        EXPECT_EQ(link.GetLastError(), 4);
        EXPECT_FALSE(link.OpenSheet(0));
        EXPECT_TRUE(link.Save());  // no book held: nothing to save
        host::SetLogSink(nullptr);
        ASSERT_EQ(g_damagedBookLog.size(), 1u);
        EXPECT_NE(g_damagedBookLog[0].find(book), std::wstring::npos) << host::ToUtf8(g_damagedBookLog[0]);
        EXPECT_NE(g_damagedBookLog[0].find(c.named), std::wstring::npos) << host::ToUtf8(g_damagedBookLog[0]);
        EXPECT_EQ(sheetlink::testing::FileBytes(host::ToPath(book)), before);
    }
}

}  // namespace
