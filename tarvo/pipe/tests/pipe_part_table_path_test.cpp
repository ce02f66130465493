// The part table a pipe-part request names, with the settings' folders relative to the
// installation (as the sample settings have them) or full: it is given the route-part index
// folder once, never again when it already holds that folder or the standard-parts folder.
#include "tarvo/pipe/common/pipe_part_block.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

TEST(PipePartTablePath, TheIndexFolderIsJoinedOnceWhateverTheFoldersAre)
{
    struct Case {
        const wchar_t* index;
        const wchar_t* parts;
        const wchar_t* table;
        const wchar_t* expected;
    };
    const Case cases[] = {
        // Relative folders, a table named inside the index folder.
        {L"data\\Parts\\経路部品\\配管部品", L"data\\Parts", L"冷媒\\L.csv",
         L"data\\Parts\\経路部品\\配管部品\\冷媒\\L.csv"},
        // Relative folders, the table already joined to the index folder (the add-ins' path).
        {L"data\\Parts\\経路部品\\配管部品", L"data\\Parts",
         L"data\\Parts\\経路部品\\配管部品\\冷媒\\L.csv",
         L"data\\Parts\\経路部品\\配管部品\\冷媒\\L.csv"},
        // The same, written with another case and the index folder with a trailing separator.
        {L"data\\Parts\\経路部品\\配管部品\\", L"data\\Parts",
         L"DATA\\parts\\経路部品\\配管部品\\L.csv", L"DATA\\parts\\経路部品\\配管部品\\L.csv"},
        // A table of the parts library outside the index folder.
        {L"data\\Parts\\経路部品\\配管部品", L"data\\Parts", L"data\\Parts\\経路\\配管\\L.csv",
         L"data\\Parts\\経路\\配管\\L.csv"},
        // A folder whose name only begins like the index folder is not inside it.
        {L"data\\Parts\\経路部品\\配管部品", L"data\\Parts\\経路部品\\配管部品",
         L"data\\Parts\\経路部品\\配管部品2\\L.csv",
         L"data\\Parts\\経路部品\\配管部品\\data\\Parts\\経路部品\\配管部品2\\L.csv"},
        // Full folders: a relative table is joined, a full one kept.
        {L"C:\\kx\\Parts\\経路部品\\配管部品", L"C:\\kx\\Parts", L"ねじ込み\\L.csv",
         L"C:\\kx\\Parts\\経路部品\\配管部品\\ねじ込み\\L.csv"},
        {L"C:\\kx\\Parts\\経路部品\\配管部品", L"C:\\kx\\Parts",
         L"C:\\kx\\Parts\\経路部品\\配管部品\\ねじ込み\\L.csv",
         L"C:\\kx\\Parts\\経路部品\\配管部品\\ねじ込み\\L.csv"},
        // A copy in the host's own temporary folder is taken as it is.
        {L"C:\\kx\\Parts\\経路部品\\配管部品", L"C:\\kx\\Parts", L"/tmp/spec/L.csv",
         L"/tmp/spec/L.csv"},
        // Without a parts folder the index folder alone decides.
        {L"data\\Parts\\経路部品\\配管部品", L"", L"data\\Parts\\経路部品\\配管部品\\L.csv",
         L"data\\Parts\\経路部品\\配管部品\\L.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.table));
        EXPECT_EQ(PipePartTablePath(c.index, c.parts, c.table), c.expected);
    }
}

}  // namespace
