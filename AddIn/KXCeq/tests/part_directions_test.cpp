// The main and sub direction vectors of exported parts, one table of their cases.
#include "AddIn/KXCeq/export/part_directions.h"
#include "AddIn/KXCeq/records/element_records.h"

#include <gtest/gtest.h>

namespace kxceq_test {
namespace {

struct DirectionCase {
    const wchar_t* name;
    int kind;
    const wchar_t* code1;
    const wchar_t* code2;
    const wchar_t* code3;
    const wchar_t* sbnm;
    int placement;
    double angle;
    const wchar_t* main;
    const wchar_t* sub;
    int vertical = 0;
    double arm = 0;
    int ends = 0;  // 1: end 1 only; 2: ends (0,0) and (0,5)
};

const DirectionCase kCases[] = {
    {L"pipe set A, placement 1", 1, L"C06", L"01", L"01", L"", 1, 0, L"1.0,0.0,0.0", L"0.0,0.0,1.0"},
    {L"pipe set A, placement 6", 1, L"C06", L"01", L"01", L"", 6, 90, L"0.0,-1.0,0.0", L"-1.0,0.0,0.0"},
    {L"pipe set A, placement 0", 1, L"C06", L"01", L"01", L"", 0, 90, L"1.0,0.0,0.0", L"0.0,1.0,0.0"},
    {L"pipe set B", 1, L"C03", L"03", L"01", L"", 1, 0, L"1.0,0.0,0.0", L"0.0,-1.0,0.0"},
    {L"three-way valve over set D", 1, L"C10", L"01", L"01", L"電動三方弁", 1, 0, L"1.0,0.0,0.0", L"0.0,0.0,1.0"},
    {L"set D alone", 1, L"C10", L"01", L"01", L"", 1, 0, L"0.0,1.0,0.0", L"0.0,0.0,1.0"},
    {L"set E over the three-way valve", 1, L"C11", L"01", L"01", L"電動三方弁", 1, 0, L"-1.0,0.0,0.0", L"0.0,0.0,1.0"},
    {L"pipe set F", 1, L"C13", L"01", L"02", L"", 3, 0, L"0.0,0.0,1.0", L"1.0,0.0,0.0"},
    {L"unlisted pipe", 1, L"B00", L"00", L"00", L"", 1, 0, L"", L""},
    {L"duct elbow set H", 2, L"1", L"", L"1", L"", 2, 0, L"1.0,0.0,0.0", L"0.0,1.0,0.0"},
    {L"duct set I", 2, L"2", L"", L"3", L"", 5, 0, L"1.0,0.0,0.0", L"0.0,-1.0,0.0"},
    {L"damper set F", 2, L"6", L"", L"1", L"", 4, 0, L"0.0,0.0,-1.0", L"-1.0,0.0,0.0"},
    {L"chamber set J, placement 7", 2, L"6", L"", L"2", L"", 7, 0, L"0.0,1.0,0.0", L"1.0,0.0,0.0"},
    {L"unlisted duct set G", 2, L"13", L"", L"0", L"", 1, 0, L"1.0,0.0,0.0", L"0.0,-1.0,0.0"},
    {L"set G other", 2, L"8", L"", L"1", L"", 0, 0, L"1.0,0.0,0.0", L"0.0,-1.0,0.0"},
    {L"vertical duct arm 180", 2, L"3", L"", L"1", L"", 1, 0, L"0.0,0.0,1.0", L"0.0,1.0,0.0", 1, 180},
    {L"vertical duct arm 180.0002", 2, L"3", L"", L"1", L"", 1, 0, L"0.0,0.0,-1.0", L"0.0,-1.0,0.0", 1, 180.0002},
    {L"straight duct along its ends", 2, L"3", L"", L"1", L"", 1, 45, L"0.0,1.0,0.0", L"1.0,0.0,0.0", 0, 0, 2},
    {L"straight duct with one end", 2, L"13", L"", L"1", L"", 1, 45, L"1.0,0.0,0.0", L"0.0,-1.0,0.0", 0, 0, 1},
    {L"another kind", 3, L"C06", L"01", L"01", L"", 1, 0, L"", L""},
};

TEST(PartDirections, CasesOfTheVectorSets)
{
    for (const DirectionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        kxceq::ExportElementRecord r;
        r.kind = c.kind;
        r.kindCode = c.code1;
        r.subCode1 = c.code2;
        r.subCode2 = c.code3;
        r.sbnm = c.sbnm;
        r.variant = c.placement;
        r.rotation = c.angle;
        r.verticalDuct = c.vertical;
        r.armAngle = c.arm;
        if (c.ends >= 1)
            r.ports[0] = {.present = 1};
        if (c.ends == 2)
            r.ports[1] = {.present = 1, .y = 5};
        kxceq::SetPartDirections(r);
        EXPECT_EQ(r.mainDirection, c.main);
        EXPECT_EQ(r.subDirection, c.sub);
    }
}

TEST(PartDirections, DirectionTexts)
{
    EXPECT_EQ(kxceq::DirectionText(0), L"1.0,0.0,0.0");
    EXPECT_EQ(kxceq::DirectionText(30), L"0.866025,0.5,0.0");
    EXPECT_EQ(kxceq::DirectionText(120), L"-0.5,0.866025,0.0");
    EXPECT_EQ(kxceq::DirectionText(180), L"-1.0,0.0,0.0");
}

}  // namespace
}  // namespace kxceq_test
