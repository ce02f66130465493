// Table names of the flexible-duct engine's fittings, beside the duct engine's where the two
// engines share a look-up and where they differ.
#include "tarvo/flexduct/kduct/kduct_tables.h"

#include "kduct_fixture.h"

#include "tarvo/duct/core/route_table_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using KDuctTablesTest = KDuctTest;

// The name follows from the angle between the two arms, not from the turn itself: arms 135 degrees
// apart make a 45 degree elbow, arms 90 apart a 90 degree one.
TEST_F(KDuctTablesTest, ElbowTablesByTheAngleDifference)
{
    // 225 counts like 135, since 360 - 225 = 135. For round duct, types 1 and 2 take the common
    // elbow table whatever the angle, while types 0 and 3 go by the angle. Rectangular duct goes
    // by the angle even with type 2.
    const struct {
        int rectangular;
        double a1, a2;
        int type;
        const wchar_t* name;
    } rows[] = {
        {1, 0, 135, 0, L"エルボ４５゜.csv"}, {1, 0, 225, 2, L"エルボ４５゜.csv"},
        {1, 0, 90, 0, L"エルボ９０゜.csv"},  {0, 0, 135, 0, L"エルボ４５゜.csv"},
        {0, 0, 90, 3, L"エルボ９０゜.csv"},  {0, 0, 135, 2, L"エルボ.csv"},
        {0, 0, 90, 1, L"エルボ.csv"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.rectangular << " " << row.a2 << " " << row.type);
        std::wstring name;
        EXPECT_EQ(KDuctCore_GetElbowTableName(row.rectangular, row.a1, row.a2, &name, row.type), 0);
        EXPECT_EQ(name, row.name);
    }
}

// A round branch is a tee when the gaps between neighbouring arms are 90, 90 and 180, in whatever
// order they come. The Y row has gaps of 45, 135 and 180.
TEST_F(KDuctTablesTest, BranchTablesByTheArmGaps)
{
    // Arms at 0.4, 90.3 and 269.6 round to 0, 90 and 270 and so make a tee; cutting off the
    // decimals would give 269 and gaps of 90, 179 and 91. In the rectangular rows the one-sided
    // flag and the collar flag each lead to a table of their own.
    const struct {
        int rectangular, oneSided, collar;
        double arm1, arm2, arm3;
        const wchar_t* name;
    } rows[] = {
        {0, 0, 0, 0, 90, 270, L"Ｔ字管.csv"},  // gaps 90, 180, 90
        {0, 0, 0, 180, 0, 90, L"Ｔ字管.csv"},  // gaps 180, 90, 90
        {0, 0, 1, 0, 90, 270, L"Ｔカラー（ドン付）.csv"},
        {0, 0, 0, 0, 45, 180, L"Ｙ字管.csv"},
        {0, 0, 0, 0.4, 90.3, 269.6, L"Ｔ字管.csv"},  // whole degrees
        {1, 1, 0, 0, 45, 180, L"片側分岐.csv"},
        {1, 0, 1, 0, 90, 270, L"直付分岐（ヒョットコ）.csv"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.rectangular << " " << row.arm1 << "/" << row.arm2
                                          << "/" << row.arm3 << " collar " << row.collar);
        std::wstring name;
        EXPECT_EQ(KDuctCore_GetBranchTableName(row.rectangular, row.oneSided, row.collar, 0,
                                               row.arm1, row.arm2, row.arm3, &name),
                  0);
        EXPECT_EQ(name, row.name);
    }
}

// The same look-ups in both engines: where the rules differ the row gives each engine's name.
TEST_F(KDuctTablesTest, BothEnginesNameTheirTables)
{
    using Lookup = int (*)(int, std::wstring*);
    // The look-ups of both engines share one signature, so a row can hold a function of each and
    // the loop can call them alike.
    struct Case {
        const char* what;
        Lookup flex, duct;
        int rectangular;
        const wchar_t* flexName;
        const wchar_t* ductName;
    };
    // The flag changes the name in each pair of rows. The round offset has no table of its own and
    // uses the round reducer's.
    const Case cases[] = {
        {"rectangular cross", KDuctCore_GetCrossTableName, DuctCore_GetCrossTableName, 1,
         L"３方分岐.csv", L"３方分岐.csv"},
        {"round cross", KDuctCore_GetCrossTableName, DuctCore_GetCrossTableName, 0,
         L"クロス管.csv", L"クロス管.csv"},
        {"rectangular reducer", KDuctCore_GetReducerTableName, DuctCore_GetReducerTableName, 1,
         L"拡大縮小.csv", L"拡大縮小.csv"},
        {"round reducer", KDuctCore_GetReducerTableName, DuctCore_GetReducerTableName, 0,
         L"レジューサ.csv", L"レジューサ.csv"},
        {"rectangular transition", KDuctCore_GetShapeTransitionTableName,
         DuctCore_GetTransitionTableName, 1, L"丸角変形.csv", L"丸角変形.csv"},
        {"round transition", KDuctCore_GetShapeTransitionTableName,
         DuctCore_GetTransitionTableName, 0, L"角丸変形.csv", L"角丸変形.csv"},
        {"rectangular offset", KDuctCore_GetSShapeTableName, DuctCore_GetSOffsetTableName, 1,
         L"Ｓ形（垂直）.csv", L"Ｓ形（垂直）.csv"},
        {"round offset", KDuctCore_GetSShapeTableName, DuctCore_GetSOffsetTableName, 0,
         L"レジューサ.csv", L"レジューサ.csv"},
        {"route joint", KDuctCore_GetRouteJointTableName, DuctCore_GetRouteJointTableName, 0,
         L"経路接続.csv", L"経路接続.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both names start empty for each case, so a look-up that wrote nothing could not pass on
        // the name from the row before.
        std::wstring flexName, ductName;
        EXPECT_EQ(c.flex(c.rectangular, &flexName), 0);
        EXPECT_EQ(c.duct(c.rectangular, &ductName), 0);
        EXPECT_EQ(flexName, c.flexName);
        EXPECT_EQ(ductName, c.ductName);
    }

    // A round Y branch with the collar flag: the duct engine takes the collar table whatever
    // the arms, the flexible-duct engine only for a tee.
    std::wstring flexName, ductName;
    (void)KDuctCore_GetBranchTableName(0, 0, 1, 0, 0, 45, 180, &flexName);
    (void)DuctCore_GetBranchTableName(0, 0, 1, 0, 0, 45, 180, &ductName);
    // Arms 0, 45 and 180 leave gaps of 45, 135 and 180, which is no tee, so the collar flag has no
    // effect here.
    EXPECT_EQ(flexName, L"Ｙ字管.csv");
    EXPECT_EQ(ductName, L"Ｔカラー（ドン付）.csv");
}

// The text pointer may be null: the look-up then skips the name and still returns its result, here
// 0.
TEST_F(KDuctTablesTest, WithoutATextOnlyTheResultComes)
{
    EXPECT_EQ(KDuctCore_GetElbowTableName(1, 0, 90, nullptr, 0), 0);
    EXPECT_EQ(KDuctCore_GetBranchTableName(0, 0, 0, 0, 0, 90, 270, nullptr), 0);
    EXPECT_EQ(KDuctCore_GetCrossTableName(1, nullptr), 0);
}

// The sample library's round category and a rectangular one written beside it, listed first.
TEST_F(KDuctTablesTest, TypeTitlesOfBothCategories)
{
    // These four files must be written before the first title is asked for, because the table is
    // kept from then on. The order file names both categories, so the round one is no longer the
    // first entry and must be found by its shape.
    WriteTable("vez配管.odr", L"# order\r\n角ダクト|1\r\n丸ダクト|2\r\n");
    WriteTable("角ダクト/角ダクト.odr", L"# order\r\n角フレキ|1\r\n無題|2\r\n");
    // The title is the field after S303, here 角一般. The next table has no S303, which gives a title
    // of two blanks.
    WriteTable("角ダクト/角フレキ/角フレキ.csv", L"角フレキ|角ダクト|S016|KAKU|S303|角一般|\r\n");
    WriteTable("角ダクト/無題/無題.csv", L"無題|角ダクト|S016|KAKU|\r\n");
    // A folder is searched only in the category of the given shape, so 角フレキ has a title as
    // rectangular and none as round. An empty title means that the folder was not found, two
    // blanks that its table names no title.
    const struct {
        int rectangular;
        const wchar_t* folder;
        const wchar_t* title;
    } rows[] = {
        {1, L"角フレキ", L"角一般"}, {0, L"フレキ", L"一般"},  {0, L"角フレキ", L""},
        {1, L"フレキ", L""},         {1, L"無題", L"  "},      {0, L"ない", L""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.rectangular << " " << host::ToUtf8(row.folder));
        EXPECT_EQ(row.title, KDuctCore_GetTypeTitle(row.rectangular, row.folder));
    }
    // Loaded once: a table changed afterwards is not read again until the table is reloaded.
    WriteTable("丸ダクト/フレキ/フレキ.csv", L"フレキ|丸ダクト|S016|MARU|S303|特殊|\r\n");
    EXPECT_EQ(L"一般", KDuctCore_GetTypeTitle(0, L"フレキ"));
    // Only this explicit load replaces the kept table; the changed file alone left the old title
    // in use.
    KDuctCore_LoadPartTable();
    EXPECT_EQ(L"特殊", KDuctCore_GetTypeTitle(0, L"フレキ"));
}

}  // namespace
}  // namespace tarvo::testing
