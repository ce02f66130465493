// The sequential look-up by entity id goes through an index of the lines; it must answer as the
// walk over the lines it replaced does, before and after lines are deleted and rewritten.
#include "AddIn/KXIfc/ifctext/ifc_text.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The walk the index replaced: the first line from first on, not deleted, whose text before the
// "=" (blanks before it left out) is the id.
long long WalkedEntityLine(const kxifc::CIfcText& model, std::wstring_view id, std::size_t first)
{
    for (std::size_t i = first; i < model.LineCount(); ++i) {
        const std::wstring line = model.LineAt(i);
        const std::size_t equals = line.find(L'=');
        if (equals == std::wstring::npos || line.starts_with(L"*"))
            continue;
        std::size_t end = equals;
        while (end > 0 && line[end - 1] == L' ')
            --end;
        if (std::wstring_view(line).substr(0, end) == id)
            return static_cast<long long>(i);
    }
    return -1;
}

// Twice the same number, blanks before "=", a line without "=", an id in another spelling.
constexpr char kFile[] =
    "ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n"
    "#1= IFCPERSON($,$,'',$,$,$,$,$);\r\n"
    "#2 = IFCCARTESIANPOINT((0.,0.,0.));\r\n"
    "#3= IFCDIRECTION((0.,0.,1.));\r\n"
    "#2= IFCCARTESIANPOINT((1.,0.,0.));\r\n"
    "#03= IFCDIRECTION((1.,0.,0.));\r\n"
    "#4  = IFCCARTESIANPOINT((2.,0.,0.));\r\n"
    "#5\t= IFCCARTESIANPOINT((3.,0.,0.));\r\n"
    "#2= IFCCARTESIANPOINT((4.,0.,0.));\r\n"
    "ENDSEC;\r\nEND-ISO-10303-21;\r\n";

std::wstring WrittenFile()
{
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) /
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir);
    const auto path = dir / "lookup.ifc";
    std::ofstream(path, std::ios::binary) << kFile;
    return host::FromUtf8(path.native());
}

void ExpectLookUpsAsWalked(const kxifc::CIfcText& model, const char* after)
{
    for (const wchar_t* id : {L"#1", L"#2", L"#3", L"#03", L"#4", L"#5", L"#5\t", L"#6", L"*#2",
                              L"#20", L"", L"ISO-10303-21;"})
        for (std::size_t first = 0; first <= model.LineCount(); ++first)
            EXPECT_EQ(model.FindEntityLine(id, first), WalkedEntityLine(model, id, first))
                << after << ": " << host::ToUtf8(id) << " from line " << first;
}

TEST(IfcTextLookUp, FindsWhatTheWalkOverTheLinesFinds)
{
    kxifc::CIfcText model;
    ASSERT_GT(model.LoadIfcText(WrittenFile()), 0u);
    ExpectLookUpsAsWalked(model, "as read");

    const auto lineOf = [&](const wchar_t* text) {
        for (std::size_t i = 0; i < model.LineCount(); ++i)
            if (model.LineAt(i).find(text) != std::wstring::npos)
                return i;
        ADD_FAILURE() << "no line holds " << host::ToUtf8(text);
        return std::size_t{0};
    };
    model.DeleteLine(lineOf(L"(0.,0.,0.)"));
    ExpectLookUpsAsWalked(model, "the first #2 deleted");

    // A rewrite that keeps the id, one that gives the line another id, one without an id.
    model.SetLineAt(lineOf(L"(1.,0.,0.)"), L"#2= IFCCARTESIANPOINT((1.,1.,1.));");
    model.SetLineAt(lineOf(L"(4.,0.,0.)"), L"#6 = IFCCARTESIANPOINT((4.,0.,0.));");
    model.SetLineAt(lineOf(L"(0.,0.,1.)"), L"DATA;");
    ExpectLookUpsAsWalked(model, "lines rewritten");

    // A deleted line written again without its mark is found again; deleted a second time, not.
    const std::size_t deleted = lineOf(L"(0.,0.,0.)");
    model.SetLineAt(deleted, L"#2 = IFCCARTESIANPOINT((0.,0.,0.));");
    ExpectLookUpsAsWalked(model, "a deleted line written again");
    model.DeleteLine(deleted);
    model.SetLineAt(deleted, L"*#3= IFCDIRECTION((0.,0.,1.));");
    ExpectLookUpsAsWalked(model, "a deleted line rewritten still deleted");
}

TEST(IfcTextLookUp, AFileReadAgainIsIndexedAgain)
{
    kxifc::CIfcText model;
    const std::wstring file = WrittenFile();
    ASSERT_GT(model.LoadIfcText(file), 0u);
    const long long before = model.FindEntityLine(L"#4");
    ASSERT_GE(before, 0);
    model.SetLineAt(static_cast<std::size_t>(before), L"#9= IFCDIRECTION((0.,1.,0.));");
    EXPECT_EQ(model.FindEntityLine(L"#4"), -1);
    ASSERT_GT(model.LoadIfcText(file), 0u);
    EXPECT_EQ(model.FindEntityLine(L"#4"), before);
    EXPECT_EQ(model.FindEntityLine(L"#9"), -1);
}

}  // namespace
