// The part table path of a rack part moved to another wiring category and division.
#include "tarvo/rack/rack_part_folder.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/base/text.h"

#include <string>

namespace tarvo::rack {
namespace {

class RackPartFolderTest : public tarvo::testing::TarvoTest {};

TEST_F(RackPartFolderTest, TheTwoCategoryFoldersOfARackTableAreReplaced)
{
    const std::wstring root = L"C:\\kx\\Parts\\経路\\配線\\";
    struct Case {
        std::wstring path, expected;
    } cases[] = {
        {root + L"強電\\幹線設備\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（親桁表現）.csv",
         root + L"弱電\\通信\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（親桁表現）.csv"},
        {root + L"強電\\幹線設備\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（子桁表現）.csv",
         root + L"弱電\\通信\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（子桁表現）.csv"},
        // Not a rack part table: unchanged.
        {root + L"強電\\幹線設備\\ｹｰﾌﾞﾙﾗｯｸ\\水平エルボ.csv",
         root + L"強電\\幹線設備\\ｹｰﾌﾞﾙﾗｯｸ\\水平エルボ.csv"},
        // Too few folders to replace: unchanged.
        {L"幹線設備\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（親桁表現）.csv",
         L"幹線設備\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（親桁表現）.csv"},
        {L"", L""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        RackCore_ReplacePartFolder(c.path, L"弱電", L"通信");
        EXPECT_EQ(host::ToUtf8(c.path), host::ToUtf8(c.expected));
    }
}

}  // namespace
}  // namespace tarvo::rack
