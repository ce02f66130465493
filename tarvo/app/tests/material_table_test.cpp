// The material row of a pipe size: by the size of column 1 or, in full rows, by the "B" notation
// of column 8, ignoring case; nothing for a missing size, material or table.
#include "tarvo/pipe/material_table.h"

#include "tarvo_fixture.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class MaterialTableTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        fs::create_directories(SystemDir() / "材質");
        // 25A has no column 8; 50A's B notation is 2B; 2B is also the size of a later row.
        WriteBytes(SystemDir() / "材質" / "SGP-RT.csv",
                   "25A|x|34.0|\n"
                   "50a|x|60.5|4|5|RT50|V50|2B\n"
                   "2B|x|99.0|\n"
                   "80A|x|89.1|4|5|RT80|V80|3B\n");
    }
};

TEST_F(MaterialTableTest, FindsTheFirstRowOfTheSizeOrOfItsBNotation)
{
    struct Case {
        const wchar_t* key;
        int status;
        const wchar_t* diameter;  // column 3 of the row found
    };
    const Case cases[] = {
        {L"25A", 0, L"34.0"}, {L"50A", 0, L"60.5"}, {L"2b", 0, L"60.5"},
        {L"3B", 0, L"89.1"},  {L"x", 1, L""},       {L"100A", 1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.key));
        host::StringList row{L"kept"};
        ASSERT_EQ(PipeComn_readMaterial(row, L"SGP", c.key), c.status);
        if (c.status == 0) {
            ASSERT_GE(row.size(), 3u);
            EXPECT_EQ(row[2], c.diameter);
        } else {
            EXPECT_EQ(row, host::StringList{L"kept"}) << "untouched when nothing is found";
        }
    }
}

TEST_F(MaterialTableTest, AMissingTableOrMaterialFindsNothing)
{
    host::StringList row{L"kept"};
    EXPECT_EQ(PipeComn_readMaterial(row, L"SUS", L"25A"), 1);
    EXPECT_EQ(PipeComn_readMaterial(row, L"", L"25A"), 1);
    EXPECT_EQ(row, host::StringList{L"kept"});
}

}  // namespace
}  // namespace tarvo::testing
