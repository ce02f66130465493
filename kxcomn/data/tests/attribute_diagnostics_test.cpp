/*
 * Compares the text dump of attribute tables byte for byte with the expected CP932 text. Each test
 * points the host root at a fresh folder, runs a dump and reads the file back in binary mode, so
 * encoding and line ends count too. The previous root is saved first and restored at the end.
 */
#include "kxcomn/data/attribute_data.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test gets a host root of its own, so the dump lands in its own temporary folder.
class AttributeDumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_previousRoot = host::HostRoot();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        // The dump appends, so a file left by an earlier run would spoil the comparison.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        host::SetHostRoot(m_root);
    }
    void TearDown() override { host::SetHostRoot(m_previousRoot); }

    fs::path DumpFile() const { return m_root / "Temp" / "Test.txt"; }
    // The dump's bytes, which must be CP932 with CR LF line ends.
    std::string DumpBytes() const
    {
        std::ifstream in(DumpFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string Cp932(const std::wstring& text)
    {
        // Text that cannot be encoded fails the test here and gives empty bytes, so the caller can
        // go on.
        auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        EXPECT_TRUE(bytes);
        return bytes ? *bytes : std::string();
    }

    fs::path m_root;
    fs::path m_previousRoot;
};

const kxcomn::AttributeTable kTable = {
    {{L"ファン", L" 1.00", L"取付高さ", L"S401", L"1200", L"6", L"0", L"21", L"1"},
     {L"ファン", L" 1.00", L"口径", L"S120", L"150", L"1", L"1", L"1234", L"1"}},
    {{L"P", L"1", L" ", L"SZAI", L"SGP", L"9", L"1", L"x", L"1"}},
};

TEST_F(AttributeDumpTest, TableDumpAppendsToTheTemporaryFolder)
{
    CAttributeData data;
    data.TestCPtrArrayDisp(kTable);
    // A line starts with the item's number, right-aligned to three places, then all nine fields
    // without separators. 21 gives "No. 21", 1234 overruns the width uncut, and the text "x"
    // counts as 0. An empty line closes each part.
    const std::string once = Cp932(
        L"No. 21 ファン 1.00取付高さS401120060211\r\n"
        L"No.1234 ファン 1.00口径S120150111234"
        L"1\r\n"
        L"\r\n"
        L"No.  0 P1 SZAISGP91x1\r\n"
        L"\r\n");
    EXPECT_EQ(DumpBytes(), once);
    data.TestCPtrArrayDisp(kTable);
    // The second dump must follow the first, not overwrite it.
    EXPECT_EQ(DumpBytes(), once + once);
}

TEST_F(AttributeDumpTest, PartDumpEndsWithOneEmptyLine)
{
    CAttributeData data;
    data.TestCPtrArrayDisp2(kTable[1]);
    EXPECT_EQ(DumpBytes(), Cp932(L"No.  0 P1 SZAISGP91x1\r\n\r\n"));
}

TEST_F(AttributeDumpTest, AFileThatCannotBeOpenedGetsNothing)
{
    fs::create_directories(DumpFile());  // a folder where the file should be
    CAttributeData data;
    data.TestCPtrArrayDisp(kTable);
    data.TestCPtrArrayDisp2(kTable[0]);
    // The folder must survive with nothing put inside it, and neither call may throw.
    EXPECT_TRUE(fs::is_directory(DumpFile()));
    EXPECT_TRUE(fs::is_empty(DumpFile()));
}

}  // namespace
