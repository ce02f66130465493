// The list readers and writers of the fitting redraw: the general reader of both families, the
// vertical-duct reader, the offset vector and the number writer, their edge cases in one table.
#include "tarvo/duct/parts/fitting_redraw.h"
#include "tarvo/duct/parts/fitting_para_parse.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::FittingParaFields;

TEST(PartsRedrawReaders, TheGeneralReadersEdgeCases)
{
    // One part name followed by W1:1 to W1:35 gives 35 size items, five more than the record
    // takes. The key repeats on purpose: each item adds a value of its own instead of replacing
    // the earlier W1.
    std::vector<std::wstring> many = {L"角ｴﾙﾎﾞｰ"};
    for (int i = 1; i <= 35; ++i)
        many.push_back(L"W1:" + std::to_wstring(i));
    // The list is read by one of the two family readers, chosen by flexible. An empty values list
    // checks the count alone, and slots past the listed values are not compared.
    struct Case {
        const char* what;
        bool flexible;
        host::StringList list;
        std::vector<double> values;  // the record, in order
        std::size_t count;
        int representation;
        std::wstring hatch;
    };
    // The same list goes through both readers: W1, r1, z1, QW1, LS, AS, H1 gives 1 to 7 for a
    // duct, but only W1 and H1, so 1 and 7 side by side, for the flexible family. VsNo ends in
    // representation and adds no value.
    const Case cases[] = {
        {"sizes in list order, other keys leave no gap", false,
         {L"角ｴﾙﾎﾞｰ", L"H1:300", L"SL:9", L"W1:400", L"EL:5", L"R2:200"}, {300, 400, 200}, 3, 0, L""},
        {"keys compare with case", false, {L"vsno:3", L"w1:400", L"VsNo:2", L"hatch:X", L"Hatch:Y"},
         {}, 0, 2, L"Y"},
        {"at most 30 values", false, many,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
          26, 27, 28, 29, 30},
         30, 0, L""},
        {"duct keeps r1, z1, QW1, LS and AS", false,
         {L"W1:1", L"r1:2", L"z1:3", L"QW1:4", L"LS:5", L"AS:6", L"H1:7"}, {1, 2, 3, 4, 5, 6, 7}, 7,
         0, L""},
        {"flexible skips them", true,
         {L"W1:1", L"r1:2", L"z1:3", L"QW1:4", L"LS:5", L"AS:6", L"H1:7"}, {1, 7}, 2, 0, L""},
        {"flexible reads no hatch", true, {L"Hatch:ANSI31", L"VsNo:1"}, {}, 0, 1, L"keep"},
        {"flexible at most 30 values", true, many,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
          26, 27, 28, 29, 30},
         30, 0, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FittingParaFields fields;
        // The preset "keep" tells an untouched hatch from a cleared one: the flexible reader must
        // leave it alone even though its list names ANSI31. The other cases start empty.
        fields.hatch = c.hatch == L"keep" ? L"keep" : L"";
        if (c.flexible)
            KDuctParts_ParseFittingPara(c.list.size(), c.list, fields);
        else
            DuctParts_ParseFittingPara(c.list.size(), c.list, fields);
        // The count is checked along with the values because a skipped key must neither store a
        // value nor take up a slot.
        EXPECT_EQ(fields.valueCount, c.count);
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_DOUBLE_EQ(fields.values[i], c.values[i]) << "value " << i;
        EXPECT_EQ(fields.representation, c.representation);
        EXPECT_EQ(fields.hatch, c.hatch);
    }
}

TEST(PartsRedrawReaders, TheVerticalDuctReaderAndTheOffset)
{
    const host::StringList list = {L"丸立ﾀﾞｸﾄ", L"単線角度:15", L"単線倍率:0.5", L"単独配置:1",
                                   L"直付二又:二又", L"ARM1:45", L"材質:3", L"複線角度:30",
                                   L"複線倍率:2", L"W1:300", L"H1:200", L"D1:150", L"ODIX:5",
                                   L"ODIZ:-7"};
    // Both families must read this list alike, so the two readers run through the same checks.
    for (auto read : {&DuctParts_ParseStandDuctPara, &KDuctParts_ParseStandDuctPara}) {
        duct::StandDuctParaFields stand;
        // Starts at 1 so that the 0 expected below can only come from the reader.
        stand.shapeFlag = 1;
        read(list.size(), list, stand);
        EXPECT_EQ(stand.shapeFlag, 0);
        // This item holds text, not a number: 二又 after the colon is read as branch type 1.
        EXPECT_EQ(stand.branchType, 1);
        EXPECT_EQ(stand.material, 3);
        EXPECT_EQ(stand.singlePlacement, 1);
        EXPECT_DOUBLE_EQ(stand.singleLineAngle, 15);
        EXPECT_DOUBLE_EQ(stand.singleLineScale, 0.5);
        EXPECT_DOUBLE_EQ(stand.arm1, 45);
        EXPECT_DOUBLE_EQ(stand.doubleLineAngle, 30);
        EXPECT_DOUBLE_EQ(stand.doubleLineScale, 2);
        EXPECT_DOUBLE_EQ(stand.w1, 300);
        EXPECT_DOUBLE_EQ(stand.h1, 200);
        EXPECT_DOUBLE_EQ(stand.d1, 150);
        duct::StandDuctParaFields counted;
        // A count of 1 covers the part name alone, so the angle 15 in the second item must not be
        // read although the list holds it.
        read(1, list, counted);
        EXPECT_DOUBLE_EQ(counted.singleLineAngle, 0) << "only the first count items";
    }
    for (auto read : {&DuctParts_GetOffsetDirection, &KDuctParts_GetOffsetDirection}) {
        // Three different start values show which components were written: ODIX:5 and ODIZ:-7
        // replace 1 and 3, while y stays 2 because the list has no ODIY.
        host::Vector3d offset{1, 2, 3};
        read(list.size(), list, offset);
        EXPECT_DOUBLE_EQ(offset.x, 5);
        EXPECT_DOUBLE_EQ(offset.y, 2) << "no item: kept";
        EXPECT_DOUBLE_EQ(offset.z, -7);
    }
}

// The key is matched without case, but only the number behind it is rewritten: "arm1:10" with key
// "ARM1:" and 90.5 becomes "arm1:90.500000", with six decimals and the item's own spelling. The
// search ends at the first match.
TEST(PartsRedrawReaders, SetParaNumberKeepsTheItemsOwnCase)
{
    struct Case {
        const char* what;
        host::StringList list;
        std::wstring key;
        host::StringList expected;
    };
    const Case cases[] = {
        {"lower-case item", {L"角ｴﾙﾎﾞｰ", L"arm1:10", L"ARM1:20"}, L"ARM1:",
         {L"角ｴﾙﾎﾞｰ", L"arm1:90.500000", L"ARM1:20"}},
        {"first match only", {L"ARM1:10", L"ARM1:20"}, L"arm1:", {L"ARM1:90.500000", L"ARM1:20"}},
        {"no match: unchanged", {L"ARM2:10"}, L"ARM1:", {L"ARM2:10"}},
        {"an item shorter than the key", {L"ARM"}, L"ARM1:", {L"ARM"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The writer changes the list in place, so it works on a copy of the constant case.
        host::StringList list = c.list;
        DuctParts_SetParaNumber(list, c.key, 90.5);
        EXPECT_EQ(list, c.expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
