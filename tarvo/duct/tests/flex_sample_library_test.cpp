// The flexible-duct part of the sample parts library (Parts/経路/vez配管) as the engine reads it:
// the use codes of its divisions' tables, the stand patterns of uses and its view-direction
// tables.
#include "tarvo/flexduct/core/flex_engine_state.h"
#include "tarvo/flexduct/core/flex_part_readers.h"

#include "kduct_fixture.h"

#include "host/base/file_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using FlexSampleLibrary = KDuctTest;

// The rows cross both values of the division flag with table names. A name counts only in the
// division asked for: フレキ is found with flag 0 and missed with flag 1, while Z is missed with
// both.
TEST_F(FlexSampleLibrary, UseCodesOfTheFirstTwoDivisions)
{
    struct Case {
        int firstDivision;
        const wchar_t* name;
        int found;
        const wchar_t* code;
    };
    const Case cases[] = {
        {1, L"角フレキ", 1, L"SA"},
        {1, L"無題", 1, L"  "},        // read, without S303
        {0, L"フレキ", 1, L"一般"},
        {0, L"flex", 1, L"EA"},        // the table Flex, named in another case
        {1, L"フレキ", 0, L"kept"},    // not in the first division
        {0, L"Z", 0, L"kept"},         // the third division is not read
        {1, L"Z", 0, L"kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        // Set afresh for each row, so a row with found 0 also proves that a miss leaves the
        // caller's string as it was.
        std::wstring code = L"kept";
        EXPECT_EQ(KDuctCore_FindTableUseCode(c.firstDivision, c.name, code), c.found);
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(FlexSampleLibrary, StandPatternsOfUsesAndTables)
{
    EXPECT_EQ(KDuctCore_GetStandPattern(L"一般"), 1);
    EXPECT_EQ(KDuctCore_GetStandPattern(L"SA"), 2);
    EXPECT_EQ(KDuctCore_GetStandPattern(L"EA"), 0) << "the table's last field";
    // A table's pattern is that of its use code: 角フレキ has the use SA, so 2, and フレキ has 一般, so 1.
    // Z has no use code to look up and gives 0.
    EXPECT_EQ(KDuctCore_GetTableStandPattern(1, L"角フレキ"), 2);
    EXPECT_EQ(KDuctCore_GetTableStandPattern(0, L"フレキ"), 1);
    EXPECT_EQ(KDuctCore_GetTableStandPattern(1, L"Z"), 0);
}

class FlexSampleViews : public KDuctTest {
protected:
    void Load(const std::string& file)
    {
        UseSettingsText("ﾀﾞｸﾄ部品視方向=C:\\kx\\Parts\\経路\\vez配管\\" + file);
        // The settings now name another table, so cached files are dropped before the load.
        // Otherwise text cached by an earlier test could be read again.
        host::ClearFileCache();
        ASSERT_EQ(KDuctCore_LoadViewDirTable(), 0);
    }
};

TEST_F(FlexSampleViews, TheViewDirectionTablesRows)
{
    ASSERT_NO_FATAL_FAILURE(Load("ﾌﾚｷ部品視方向.txt"));
    int view = -5;
    double angle = -5.0;
    EXPECT_EQ(KDuctCore_GetViewDir(2, 90.0, 0, view, angle), 1);
    EXPECT_EQ(view, 5) << "2|90 and 2|100 fill one entry";
    EXPECT_DOUBLE_EQ(angle, 180.0);
    view = -5;
    EXPECT_EQ(KDuctCore_GetViewDir(2, 100.0, 0, view, angle), 0);
    EXPECT_EQ(view, -5);
    // The two misses differ in what they write. For 2 and 100 the view keeps its -5, but for 1 and
    // 45 it becomes 0 while the angle stays at -5. A caller must look at the return value before
    // using the view.
    angle = -5.0;
    EXPECT_EQ(KDuctCore_GetViewDir(1, 45.0, 0, view, angle), 0) << "1|45|1 has three fields";
    EXPECT_EQ(view, 0);
    EXPECT_DOUBLE_EQ(angle, -5.0);
    EXPECT_EQ(KDuctCore_GetViewDir(1, 0.0, 0, view, angle), 1);
    EXPECT_EQ(view, 1);
    EXPECT_EQ(KDuctCore_GetViewDir(7, 0.0, 0, view, angle), 0) << "VsNo 7 is skipped";
}

TEST_F(FlexSampleViews, TheXYVariantTableGivesTheVariantViews)
{
    ASSERT_NO_FATAL_FAILURE(Load("ﾌﾚｷ部品視方向XY.txt"));
    struct Case {
        int vsNo;
        double angle;
        const wchar_t* code;
    };
    const Case cases[] = {{1, 0, L"LJD420X"}, {2, 0, L"LJD420X"}, {5, 0, L"LJD421X"},
                          {6, 0, L"LJD421X"}, {3, 90, L"LJD420Y"}, {4, 90, L"LJD421Y"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vsNo);
        int view = -1;
        double angle = -1.0;
        // The result is checked as well as the view, because view and variant both start at -1 and
        // would compare equal if neither call wrote anything.
        EXPECT_EQ(KDuctCore_GetViewDir(c.vsNo, c.angle, 0, view, angle), 1);
        int variant = -1;
        KDuctCore_GetXYVariantView(c.code, c.vsNo, variant);
        EXPECT_EQ(view, variant) << "the table agrees with the variant rule";
    }
}

}  // namespace
}  // namespace tarvo::testing
