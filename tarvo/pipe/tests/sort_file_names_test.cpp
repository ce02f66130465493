// The part names of a preview sort file: each once in its order, and a line naming no file of
// its folder refused and said with the file and line.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/pipe/common/preview_tables.h"

#include "host/base/encoding.h"
#include "host/editor/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class SortFileNamesTest : public TarvoTest {
protected:
    // The reader takes the full path of the sort file as text, not its folder.
    std::wstring File() const { return host::PathToText(SystemDir() / "部品ソート順.csv"); }
    void WriteSort(const std::wstring& text)
    {
        // Written in code page 932 because the file's text is Japanese legacy encoding, as for the
        // shape order.
        WriteBytes(SystemDir() / "部品ソート順.csv",
                   host::Encode(text, host::TextEncoding::Cp932).value());
    }
    std::vector<std::wstring> Said() const
    {
        std::vector<std::wstring> said;
        // Messages about the sort file begin their position with its name and a colon, which tells
        // them from other transcript lines.
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(L"部品ソート順.csv:") != std::wstring::npos)
                said.push_back(line);
        return said;
    }
};

TEST_F(SortFileNamesTest, EachPartOnceInOrderAndNoLineLeadsOutOfTheFolder)
{
    std::wstring text = L"GV.csv\r\n  \r\n..\\..\\etc\\x.csv\r\nBV.csv\r\n";
    for (int i = 0; i < 2000; ++i)
        text += L"gv.csv\r\nBV.csv\r\n";
    WriteSort(text + L"C:\\parts\\CV.csv\r\nCV.csv\r\n");
    host::Transcript::Get().Clear();
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(pipe::preview::SortFileNames(File()),
                  (std::vector<std::wstring>{L"GV.csv", L"BV.csv", L"CV.csv"}));
    const std::vector<std::wstring> said = Said();
    ASSERT_EQ(said.size(), 3u) << "each once, though read twice";
    EXPECT_NE(said[0].find(L"部品ソート順.csv:3: \"..\\..\\etc\\x.csv\" is no file name of its folder"),
              std::wstring::npos);
    EXPECT_NE(said[1].find(L"部品ソート順.csv:5: \"gv.csv\" is listed again; this and later repeats "
                           L"are passed over"),
              std::wstring::npos);
    EXPECT_NE(said[2].find(L"部品ソート順.csv:4005: \"C:\\parts\\CV.csv\""), std::wstring::npos);
}

TEST_F(SortFileNamesTest, AMissingSortFileListsNothingAndSaysNothing)
{
    // No sort file is written, so the list is empty and no message appears.
    EXPECT_TRUE(pipe::preview::SortFileNames(File()).empty());
    EXPECT_TRUE(Said().empty());
}

}  // namespace
}  // namespace tarvo::testing
