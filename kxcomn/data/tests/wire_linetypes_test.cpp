// The wiring linetype file read into its four lists: a table of small files, each with what the
// reader answers and keeps, written into a folder of the case's own.
#include "kxcomn/data/wire_linetypes.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(WireLinetypeFile, ReadsEntriesByTheFilesRules)
{
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        int answer;
        host::StringList names;
        host::StringList descriptions;
        host::StringList patterns;
    };
    const Case cases[] = {
        {"no file", nullptr, -1, {}, {}, {}},
        {"name and description at the first comma",
         "*IV,a, b\nA,5,-2.5\n",
         0,
         {L"IV"},
         {L"a, b"},
         {L"A,5,-2.5"}},
        {"continuous in any case is solid",
         "*continuous,x\nA,.5\n",
         0,
         {L"continuous"},
         {L"x"},
         {L"A,1"}},
        {"no comma, or one right after the star: all name",
         "*PLAIN\nB,1\n*,odd\nA,1\n",
         0,
         {L"PLAIN", L",odd"},
         {L"(0,0,0)", L"(0,0,0)"},
         {L"B,1", L"A,1"}},
        {"comments, blanks and stray lines between entries",
         ";c\n\n  *A1 ,d \r\nA,1 \r\nx\n",
         0,
         {L"A1 "},
         {L"d"},
         {L"A,1"}},
        {"a blank line before the pattern stops the reading",
         "*A,1\nA,1\n*B,2\n\nA,2\n",
         -2,
         {L"A"},
         {L"1"},
         {L"A,1"}},
        {"an indented pattern line is none", "*A,1\n A,1\n", -2, {}, {}, {}},
        {"no entry at all", ";only\n", -2, {}, {}, {}},
    };
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "WireLinetypeFile";
    fs::create_directories(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(folder / "WireTool.lin");
        if (c.text != nullptr)
            std::ofstream(folder / "WireTool.lin", std::ios::binary) << c.text;
        kxcomn::WireLinetypes table;
        table.names = {L"left over"};
        EXPECT_EQ(kxcomn::ReadWireLinetypeFile(host::PathToText(folder), table), c.answer);
        EXPECT_EQ(table.names, c.names);
        EXPECT_EQ(table.descriptions, c.descriptions);
        EXPECT_EQ(table.patterns, c.patterns);
        EXPECT_EQ(table.titles.size(), c.names.size());
    }
}

}  // namespace
