// The readers of imported property lists: pattern and use codes, fitting parameter pairs, the
// common placement points, flexible points, point texts, key replacement and number trimming.
#include "AddIn/KXIfc/values/property_list_readers.h"

#include "AddIn/KXIfc/values/parameter_list.h"

#include <gtest/gtest.h>

namespace {

using host::StringList;

::testing::AssertionResult SamePoint(const host::Point3d& a, const host::Point3d& b)
{
    // The comparison is exact, without tolerance. That holds because the expected values, such as
    // 1200 or -5.5, have exact binary forms.
    if (a.x == b.x && a.y == b.y && a.z == b.z)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << "," << a.y << "," << a.z << ") is not ("
                                         << b.x << "," << b.y << "," << b.z << ")";
}

TEST(IfcPropertyLists, PatternAndUseCodes)
{
    struct Case {
        const char* what;
        StringList list;
        int code;
        int use;
    };
    // The code is the large number times 1000 plus the small one: 1 and 2 give 1002, 17 and 1 give
    // 17001. A missing small number gives -1, but a name that ends the list counts as present with
    // the value 0, hence 5000. The use is found by any name containing "use", such as
    // "duct_use_code".
    const Case cases[] = {
        {"large 1, small 2",
         {L"Pset_BE-Bridge_DuctCommon", L"large_pattern_number", L"1", L"small_pattern_number",
          L"2", L"use", L"4"},
         1002,
         4},
        {"no small number", {L"Pset_BE-Bridge_DuctCommon", L"large_pattern_number", L"1"}, -1, -1},
        {"use inside another name, set name in small letters",
         {L"pset_be-bridge_ductcommon", L"duct_use_code", L"6", L"large_pattern_number", L"17",
          L"small_pattern_number", L"1"},
         17001,
         6},
        {"numbers before the set do not count",
         {L"large_pattern_number", L"9", L"Pset_BE-Bridge_DuctCommon", L"large_pattern_number",
          L"2", L"small_pattern_number", L"3"},
         2003,
         -1},
        {"a name at the list's end reads the empty text, 0",
         {L"Pset_BE-Bridge_DuctCommon", L"large_pattern_number", L"5", L"small_pattern_number"},
         5000,
         -1},
        {"no DuctCommon set", {L"Pset_BE-Bridge_Common", L"large_pattern_number", L"1"}, -1, -1},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a use of -1 proves that the reader sets it even
        // when it finds nothing.
        int use = 99;
        EXPECT_EQ(kxifc::ReadPatternCode(c.list, use), c.code) << c.what;
        EXPECT_EQ(use, c.use) << c.what;
    }
}

TEST(IfcPropertyLists, FittingParametersFollowTheirCode)
{
    // The elbow set is followed by another set, whose pair x, 1 must not be taken along.
    const StringList list{L"Pset_BE-Bridge_Common",
                          L"setting_basis_point",
                          L"0,0,0",
                          L"Pset_BE-Bridge_DuctCommon",
                          L"large_pattern_number",
                          L"1",
                          L"small_pattern_number",
                          L"1",
                          L"Pset_BE-Bridge_RectangularDuctElbow",
                          L"wa",
                          L"500",
                          L"ha",
                          L"300",
                          L"Pset_BE-Bridge_Other",
                          L"x",
                          L"1"};
    // The item already in the list shows that the reader appends and does not clear.
    StringList out{L"kept"};
    kxifc::ExtractFittingParameterList(1001, -1, list, out);
    // The code is written with five digits, so 1001 becomes "01001", and the name and value pairs
    // of the elbow set follow it.
    EXPECT_EQ(out, StringList({L"kept", L"01001", L"wa", L"500", L"ha", L"300"}));

    StringList read;
    // The list's pattern numbers 1 and 1 give 1001 again, so the result starts with the same text
    // as when the code was passed in.
    kxifc::ExtractFittingParameterList(0, -1, list, read);
    EXPECT_EQ(read.front(), L"01001") << "a code of 0 is read from the list";
}

TEST(IfcPropertyLists, CommonPointsStopAtTheNextSet)
{
    // Mixed in are a name in capitals, a point of two fields, a point named only after the next
    // set, and a last name without a value.
    const StringList list{L"Pset_BE-Bridge_Common",
                          L"setting_basis_point",
                          L"10,20,30",
                          L"CONNECTING_POINT_1",
                          L"1200,3400",
                          L"connecting_point_2",
                          L"5,6,7",
                          L"main_vecter",
                          L"1,0,0",
                          L"Pset_BE-Bridge_DuctCommon",
                          L"connecting_point_3",
                          L"9,9,9",
                          L"sub_vecter"};
    kxifc::CommonPlacementPoints points;
    // Only the connection points are counted. The base point and the main vector are read too but
    // do not add to the 2.
    EXPECT_EQ(kxifc::ReadCommonPlacementPoints(list, points), 2);
    EXPECT_TRUE(SamePoint(points.basePoint, host::Point3d(10, 20, 30)));
    // The missing third field becomes z = 0, and the point still counts.
    EXPECT_TRUE(SamePoint(points.connect[0], host::Point3d(1200, 3400, 0)));
    EXPECT_TRUE(SamePoint(points.connect[1], host::Point3d(5, 6, 7)));
    EXPECT_TRUE(SamePoint(points.connect[2], host::Point3d())) << "named after the next set";
    EXPECT_TRUE(SamePoint(points.mainVector, host::Point3d(1, 0, 0)));
    // The name stands after the next set and has no value either, so the vector keeps its default.
    EXPECT_TRUE(SamePoint(points.subVector, host::Point3d()));
}

TEST(IfcPropertyLists, FlexiblePointsAndPointTexts)
{
    // One point is put in beforehand to tell keeping, replacing and appending apart.
    std::vector<host::Point3d> points{{1, 1, 1}};
    EXPECT_EQ(kxifc::ReadFlexibleConnectPoints({L"Pset_BE-Bridge_FlexibleSegment", L"cp"}, points),
              1)
        << "a name without its value leaves the points";
    // The old point is replaced: had the new ones been appended, the count would be 4. The "cp" of
    // the common set is passed over, and "500,800" is kept with z = 0, whereas the pipe record's
    // reader drops a flexible point of two fields.
    EXPECT_EQ(kxifc::ReadFlexibleConnectPoints(
                  {L"Pset_BE-Bridge_Common", L"cp", L"7,7,7", L"Pset_BE-Bridge_FlexibleSegment",
                   L"cp", L"0,0,100;500,0,100;500,800"},
                  points),
              3);
    EXPECT_TRUE(SamePoint(points[2], host::Point3d(500, 800, 0)));

    struct Case {
        std::wstring text;
        int read;
        host::Point3d point;
    };
    // The result is how many numbers were read, at most three, so the 4 of "1,2,3,4" is ignored.
    const Case cases[] = {{L"1200,3400", 2, {1200, 3400, 0}},
                          {L"1,2,3,4", 3, {1, 2, 3}},
                          {L"-5.5", 1, {-5.5, 0, 0}},
                          {L"", 0, {}}};
    for (const Case& c : cases) {
        // The nines show that coordinates without a number are set to 0 and do not keep their old
        // value, even for an empty text.
        host::Point3d p(9, 9, 9);
        EXPECT_EQ(kxifc::ParsePointText(c.text, p), c.read)
            << std::string(c.text.begin(), c.text.end());
        EXPECT_TRUE(SamePoint(p, c.point));
    }
}

TEST(IfcPropertyLists, KeyReplacementAndNumberTrimming)
{
    StringList items{L"L1:100", L"単独配置:0", L"単独配置:9"};
    // The key stands twice and only its first item changes. The second keeps its 9.
    EXPECT_EQ(kxifc::SetListItemValue(items, L"単独配置:", L"1"), 0);
    EXPECT_EQ(items, StringList({L"L1:100", L"単独配置:1", L"単独配置:9"}));
    EXPECT_EQ(kxifc::SetListItemValue(items, L"l1:", L"5"), 0) << "ignoring case";
    // The item is rebuilt from the key as passed, so the stored "L1:" turns into "l1:".
    EXPECT_EQ(items[0], L"l1:5");
    EXPECT_EQ(kxifc::SetListItemValue(items, L"W9:", L"1"), -1);

    struct Case {
        std::wstring text, trimmed;
    };
    // A number loses its trailing zeros only when a blank or a line end follows it, so "25.0" at
    // the end of the text stays as it is. Everything after the first line end is dropped, as "rest
    // 3.0 " shows.
    const Case cases[] = {{L"25.500 12.0\n", L"25.5 12\n"},
                          {L"25.0", L"25.0"},
                          {L"100", L"100"},
                          {L"1.50 2\nrest 3.0 ", L"1.5 2\n"},
                          {L"", L""}};
    for (const Case& c : cases)
        EXPECT_EQ(kxifc::TrimNumberText(c.text), c.trimmed);
    EXPECT_EQ(kxifc::ListText({L"a"}, 1), L"") << "past the end";
}

TEST(IfcParameterLists, TheFirstItemBeginningWithTheKeyGivesItsRest)
{
    // The colon belongs to the key and keeps "L1:" from matching "L10:7". The second "L1:" item
    // must never be reached.
    const StringList items{L"L1:120", L"L10:7", L"l2:5", L"L1:999", L"VsNo:"};
    struct Case {
        const wchar_t* key;
        int result;
        const wchar_t* value;
    };
    // Unlike SetListItemValue, this lookup heeds case: "L2:" does not find "l2:5". "VsNo:" has
    // nothing after the key but still counts as found, so 0 with an empty value differs from -1
    // for no match.
    const Case cases[] = {{L"L1:", 0, L"120"},       {L"L10:", 0, L"7"},
                          {L"L2:", -1, L"unchanged"}, {L"l2:", 0, L"5"},
                          {L"VsNo:", 0, L""},         {L"W1:", -1, L"unchanged"}};
    for (const Case& c : cases) {
        // A failed lookup must leave the caller's text alone, so a default set beforehand
        // survives.
        std::wstring value = L"unchanged";
        EXPECT_EQ(kxifc::ValueOfKeyInParameterList(items, c.key, value), c.result);
        EXPECT_EQ(value, c.value);
    }
}

}  // namespace
