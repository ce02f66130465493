// Values as the file's group codes and code page call for: 64-bit integers stay exact, text in
// the code page the drawing names is read in that code page.
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/text.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

namespace host::dxf {
namespace {

// 2^53 + 1: a real cannot hold it, so only an integer path keeps it.
constexpr std::int64_t kBig = (std::int64_t{1} << 53) + 1;

TEST(DxfGroupValues, SixtyFourBitIntegersStayExactFromReadToWrite)
{
    const std::string text =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n"
        "  9\n$REQUIREDVERSIONS\n160\n9007199254740993\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nKX_WIDGET\n  5\nA0\n100\nAcDbEntity\n  8\n0\n100\nKxWidget\n"
        "160\n9007199254740993\n169\n-42\n"
        "  0\nENDSEC\n  0\nEOF\n";
    auto read = ReadText(text, L"wide.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    auto required = read->db.HeaderVar(L"REQUIREDVERSIONS");
    ASSERT_TRUE(required);
    EXPECT_EQ(Int64Of(required->value), kBig);
    {
        auto widget = read->db.OpenForRead<OpaqueEntity>(*read->db.IdFromHandle(Handle(0xA0)));
        ASSERT_TRUE(widget);
        const CodedList expected = {
            {100, std::wstring(L"KxWidget")}, {160, kBig}, {169, std::int64_t{-42}}};
        EXPECT_EQ(widget->KeptGroups(), expected);
    }
    const auto path = testing::OutputDir() / "wide.dxf";
    ASSERT_EQ(Write(read->db, path).status(), Status::Ok);
    const std::string written = testing::ReadBytes(path);
    EXPECT_NE(written.find("$REQUIREDVERSIONS\n160\n9007199254740993\n"), std::string::npos);
    EXPECT_NE(written.find("KxWidget\n160\n9007199254740993\n169\n-42\n"), std::string::npos);
}

// A drawing in code page 932 whose text bytes happen to be valid UTF-8 as well.
TEST(DxfGroupValues, TextInTheNamedCodePageIsReadInIt)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::wstring text;
    };
    const Case cases[] = {
        {"also valid utf-8", "\xE3\x81\x82\xE3\x81\x84", L"\u7E3A\u3085\uFF1E"},
        {"kanji", "\x8A\xBF\x8E\x9A", L"\u6F22\u5B57"},
        {"ascii", "FCU-1", L"FCU-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text =
            "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1018\n"
            "  9\n$DWGCODEPAGE\n  3\nANSI_932\n  0\nENDSEC\n"
            "  0\nSECTION\n  2\nENTITIES\n"
            "  0\nTEXT\n  5\n90\n100\nAcDbEntity\n  8\n0\n100\nAcDbText\n"
            " 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n2.5\n  1\n" +
            c.bytes + "\n100\nAcDbText\n  0\nENDSEC\n  0\nEOF\n";
        auto read = ReadText(text, L"cp932.dxf");
        ASSERT_TRUE(read) << ToUtf8(read.error().message);
        auto label = read->db.OpenForRead<Text>(*read->db.IdFromHandle(Handle(0x90)));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->TextString(), c.text);
    }
}

}  // namespace
}  // namespace host::dxf
