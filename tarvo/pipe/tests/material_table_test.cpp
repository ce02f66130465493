// The material row of a pipe size: by the size of column 1 or, in full rows, by the "B" notation
// of column 8, ignoring case; nothing for a missing size, material or table.
#include "tarvo/common/routines/material_table.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/file_cache.h"
#include "host/base/text.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A material from a drawing names a table in the material folder only: a parent step, a root or
// a drive finds nothing, even where such a path leads to a table of the size.
TEST_F(MaterialTableTest, AMaterialNamingAFolderOrDriveFindsNothing)
{
    WriteBytes(SystemDir() / "evil-RT.csv", "25A|x|99.0|\n");
    WriteBytes(SystemDir() / "材質" / "sub" / "SGP-RT.csv", "25A|x|99.0|\n");
    for (const wchar_t* material : {L"..\\evil", L"../evil", L"C:\\kx\\System\\evil",
                                    L"\\evil", L"/evil", L"sub/../../evil"}) {
        SCOPED_TRACE(host::ToUtf8(material));
        host::StringList row{L"kept"};
        EXPECT_EQ(PipeComn_readMaterial(row, material, L"25A"), 1);
        EXPECT_EQ(row, host::StringList{L"kept"});
    }
    host::StringList row;
    EXPECT_EQ(PipeComn_readMaterial(row, L"SGP", L"25A"), 0) << "a plain name still reads";
}

// A damaged table gives no row rather than a diameter that is no length, and names itself: the
// file, and the line and field of the row of the size.
TEST_F(MaterialTableTest, ADamagedTableGivesNoRowAndIsNamed)
{
    struct Case {
        const char* name;
        const char* table;  // null: no file
        const wchar_t* said;  // after the file's name
    };
    const Case cases[] = {
        {"a word for the diameter", "25A|x|abc|\n", L":1: field 3 (outer diameter): \"abc\""},
        {"an overflow", "10A|x|1|\n25A|x|1e999|\n", L":2: field 3 (outer diameter): \"1e999\""},
        {"a row cut short", "25A|x\n", L":1: 2 fields, 3 are needed"},
        {"no row of the size", "", L": no row of size 25A"},
        {"no file", nullptr, L": not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = SystemDir() / "材質" / "SGP-RT.csv";
        if (c.table != nullptr)
            WriteBytes(file, c.table);
        else
            fs::remove(file);
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        host::StringList row{L"kept"};
        EXPECT_EQ(PipeComn_readMaterial(row, L"SGP", L"25A"), 1);
        EXPECT_EQ(row, host::StringList{L"kept"});
        std::vector<std::wstring> said;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(L"SGP-RT.csv") != std::wstring::npos)
                said.push_back(line);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(std::wstring(L"SGP-RT.csv") + c.said), std::wstring::npos)
            << host::ToUtf8(said[0]);
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The route tables of one encoding, copied from the twins under data/materials: the system
// folder's SGP table, and the same under the sub-folder SUB. Rows (from 1): 15A and 20A full;
// 32A of 5 columns; 40A of 6 (no vertical-pipe drawing); 50A twice, the first one winning.
class MaterialRouteTableTest : public TarvoTest,
                               public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        const fs::path twin = fs::path(KX_PIPE_TEST_DATA_DIR) / "materials" / GetParam() /
                              "SGP-RT.csv";
        for (const fs::path& folder : {SystemDir() / "材質", SystemDir() / "材質" / "SUB"}) {
            fs::create_directories(folder);
            fs::copy_file(twin, folder / "SGP-RT.csv");
        }
    }
    static std::wstring System(const std::wstring& rest) { return L"C:\\kx\\System\\" + rest; }
};

TEST_P(MaterialRouteTableTest, AMaterialWithoutATableReadsTheSgpRowOfTheSize)
{
    struct Case {
        const char* what;
        const wchar_t* material;
        const wchar_t* size;
        const wchar_t* subFolder;
        const wchar_t* drawing;
        double dimension;
        const wchar_t* vertical;
    };
    const Case cases[] = {
        {"the material's own table", L"SGP", L"20A", nullptr, L"材質\\SGP20.dwg", 27.2,
         L"立管\\立管20.dxf"},
        {"no CIP table: SGP's", L"CIP", L"15A", nullptr, L"材質\\SGP15.dwg", 21.7,
         L"立管\\立管15.dxf"},
        {"the size ignoring case", L"CIP", L"15a", nullptr, L"材質\\SGP15.dwg", 21.7,
         L"立管\\立管15.dxf"},
        {"under the sub-folder", L"CIP", L"15A", L"SUB", L"材質\\SUB\\SGP15.dwg", 21.7,
         L"立管\\立管15.dxf"},
        {"the first of two rows", L"SGP", L"50A", nullptr, L"材質\\SGP50.dwg", 60.5,
         L"立管\\立管50.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring drawing, vertical;
        double dimension = 0;
        ASSERT_EQ(PipeComn_ReadMaterialTable(drawing, dimension, c.material, c.size, c.subFolder,
                                             &vertical),
                  0);
        EXPECT_EQ(drawing, System(c.drawing));
        EXPECT_DOUBLE_EQ(dimension, c.dimension);
        EXPECT_EQ(vertical, System(c.vertical));
    }
}

TEST_P(MaterialRouteTableTest, AShortMatchingRowOrAMissingSizeIsNotFound)
{
    struct Case {
        const char* what;
        const wchar_t* size;
        bool vertical;  // the vertical-pipe drawing asked for
        int status;
    };
    const Case cases[] = {
        {"32A has no drawing column", L"32A", false, 1},
        {"40A has no vertical drawing column", L"40A", true, 1},
        {"40A without the vertical drawing", L"40A", false, 0},
        {"no such size", L"65A", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring drawing = L"kept", vertical = L"kept";
        double dimension = -1;
        EXPECT_EQ(PipeComn_ReadMaterialTable(drawing, dimension, L"SGP", c.size, nullptr,
                                             c.vertical ? &vertical : nullptr),
                  c.status);
        if (c.status == 1) {
            EXPECT_EQ(drawing, L"kept");
            EXPECT_EQ(dimension, -1);
        } else {
            EXPECT_EQ(drawing, System(L"材質\\SGP40.dwg"));
        }
        EXPECT_EQ(vertical, L"kept");
    }
    // Without SGP's table too nothing can be read.
    fs::remove(SystemDir() / "材質" / "SGP-RT.csv");
    std::wstring drawing;
    double dimension = 0;
    EXPECT_EQ(PipeComn_ReadMaterialTable(drawing, dimension, L"CIP", L"15A", nullptr, nullptr), 1);
}

TEST_P(MaterialRouteTableTest, TheBNotationKeyFindsColumnEight)
{
    host::StringList row{L"kept"};
    ASSERT_EQ(PipeComn_readMaterial(row, L"SGP", L"3/4b"), 0);
    ASSERT_EQ(row.size(), 8u);
    EXPECT_EQ(row[0], L"20A");
    EXPECT_EQ(row[6], L"立管20");
    // No fallback here: CIP has no table.
    host::StringList none{L"kept"};
    EXPECT_EQ(PipeComn_readMaterial(none, L"CIP", L"20A"), 1);
    EXPECT_EQ(none, host::StringList{L"kept"});
}

INSTANTIATE_TEST_SUITE_P(Encodings, MaterialRouteTableTest, ::testing::Values("cp932", "utf8"));

}  // namespace
}  // namespace tarvo::testing
