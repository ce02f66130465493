// The order of the single-line pipe shapes: each shape once, and a row naming no folder refused
// and said with its file and line.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/pipe/common/single_line_shape_order.h"

#include "host/base/encoding.h"
#include "host/editor/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class SingleLineShapeOrderTest : public TarvoTest {
protected:
    // The folder is handed over as text with its closing backslash; WriteOrder builds the same
    // place from path parts.
    std::wstring Folder() const { return host::PathToText(SystemDir() / "単線配管") + L"\\"; }
    void WriteOrder(const std::wstring& text)
    {
        fs::create_directories(SystemDir() / "単線配管");
        // The text is written in code page 932, so the Japanese shape names reach the reader in
        // that encoding, not in UTF-8.
        WriteBytes(SystemDir() / "単線配管" / "単線配管.odr",
                   host::Encode(text, host::TextEncoding::Cp932).value());
    }
    std::vector<std::wstring> Said() const
    {
        std::vector<std::wstring> said;
        // The transcript can hold other lines, so those that name the order file followed by a
        // colon are picked out.
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(L"単線配管.odr:") != std::wstring::npos)
                said.push_back(line);
        return said;
    }
};

TEST_F(SingleLineShapeOrderTest, EachShapeOnceAndNoRowLeadsOutOfItsFolder)
{
    // Rows 3, 4 and 8 are refused because they hold a path instead of a plain name. The repeat of
    // 一般 in row 6 and the empty name in row 7 are dropped without a message.
    WriteOrder(L"# shapes\r\n一般|1\r\n..\\..\\etc|2\r\nC:\\shapes|3\r\n排水|4\r\n一般|5\r\n|6\r\n"
               L"冷媒/x|7\r\n");
    host::Transcript::Get().Clear();
    // The second read must give the same list again while adding no further message.
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(pipe::SingleLineShapeOrder(Folder()), (std::vector<std::wstring>{L"一般", L"排水"}));
    const std::vector<std::wstring> said = Said();
    ASSERT_EQ(said.size(), 3u) << "each once, though read twice";
    EXPECT_NE(said[0].find(L"単線配管.odr:3: field 1 (shape) \"..\\..\\etc\" is no folder name"),
              std::wstring::npos);
    EXPECT_NE(said[1].find(L"単線配管.odr:4: field 1 (shape) \"C:\\shapes\""), std::wstring::npos);
    EXPECT_NE(said[2].find(L"単線配管.odr:8: field 1 (shape) \"冷媒/x\""), std::wstring::npos);
}

TEST_F(SingleLineShapeOrderTest, AMissingOrderGivesNoShapes)
{
    // WriteOrder is not called here, so the order file does not exist; that is a normal state and
    // not worth a message.
    EXPECT_TRUE(pipe::SingleLineShapeOrder(Folder()).empty());
    EXPECT_TRUE(Said().empty());
}

}  // namespace
}  // namespace tarvo::testing
