// Symbol codes of route parts: the longest prefix of the name wins, and the SHDR parts take
// their codes from the link record.
#include "tarvo/duct/core/part_symbol_code.h"

#include "duct_run_fixture.h"

#include <gtest/gtest.h>

namespace {

using tarvo::testing::DuctRunTest;

class PartSymbolCodeTest : public DuctRunTest {};

TEST_F(PartSymbolCodeTest, LongestPrefixOfTheNameWins)
{
    struct Case {
        const wchar_t* name;
        int code;
    };
    // RBSTX has no entry of its own and falls back to RBS, 12, while RBSTU finds its longer entry,
    // 10. The hyphen counts: RB-001 gives 101, but RB alone gives 100 like the unknown XX. Case is
    // ignored, so rtm gives 2.
    const Case cases[] = {
        {L"KK-001", 0},   {L"RT-001", 1},     {L"RTM-001", 2},   {L"RBL-001", 3},   {L"RBT-001", 4},
        {L"RBC", 5},      {L"RB45L", 6},      {L"RB90L-1", 7},   {L"RBSLU-000", 8}, {L"RBSLD", 9},
        {L"RBSTU", 10},   {L"RBSTD-000", 11}, {L"RBS-0001", 12}, {L"RBRD", 13},     {L"RBHP-1", 14},
        {L"RBMS", 15},    {L"RBVA", 16},      {L"RB90LU", 17},   {L"RB90LD", 18},   {L"RBHPRR", 19},
        {L"RBHPHI", 20},  {L"RBTH", 21},      {L"RBTD", 22},     {L"RBSTR", 23},    {L"RB45T", 24},
        {L"RBSTH", 25},   {L"RBSTN", 26},     {L"RBSTK", 27},    {L"RBSL9", 30},    {L"RBE", 99},
        {L"RB-001", 101}, {L"XX", 100},       {L"rbhprr-1", 19}, {L"rtm", 2},       {L"RB", 100},
        {L"RBSTX", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(GetPartSymbolCode(builder->PartAt(c.name, {0, 0, 0}, {}, 2)), c.code);
    }
}

TEST_F(PartSymbolCodeTest, ShdrPartsTakeTheirCodeFromTheLinkRecord)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* shdr;
        const wchar_t* field;  // the sixth link field
        int code;
    };
    // For RBL and RBT the field counts only while SHDR is 1; otherwise the code of the name stays
    // (3 and 4). RBST9 uses the field with an empty SHDR: 1 and 2 give 34, 5 and 6 give 35, 3 and
    // 4 give 36, and 7 gives 37. The field is read as a number, so 05 equals 5.
    const Case cases[] = {
        {L"RBL-1", L"1", L"3", 8},   {L"RBL-1", L"1", L"6", 8},   {L"RBL-1", L"1", L"4", 9},
        {L"RBL-1", L"1", L"05", 9},  {L"RBL-1", L"1", L"1", 3},   {L"RBL-1", L"0", L"3", 3},
        {L"RBT-1", L"1", L"3", 23},  {L"RBT-1", L"1", L"4", 23},  {L"RBT-1", L"1", L"5", 11},
        {L"RBT-1", L"1", L"6", 10},  {L"RBT-1", L"1", L"2", 4},   {L"RBT-1", L"", L"6", 4},
        {L"RBTH-1", L"1", L"6", 21},  // only RBL and RBT themselves
        {L"RBST9-1", L"", L"1", 34}, {L"RBST9-1", L"", L"2", 34}, {L"RBST9-1", L"", L"5", 35},
        {L"RBST9-1", L"", L"6", 35}, {L"RBST9-1", L"", L"3", 36}, {L"RBST9-1", L"", L"4", 36},
        {L"RBST9-1", L"", L"7", 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name) + " SHDR " + host::ToUtf8(c.shdr) + " field " +
                     host::ToUtf8(c.field));
        const host::ObjectId part = builder->PartAt(c.name, {0, 0, 0}, {}, 2, {{L"SHDR", c.shdr}});
        // The field under test has to stay sixth, behind five leading ones; adding or dropping one
        // of those would make the test read another value.
        duct->SetLink(part, std::wstring(L"2|角ダクト|一般|x|x|") + c.field + L"|ByLayer|-1|");
        EXPECT_EQ(GetPartSymbolCode(part), c.code);
    }
    // A null id gives 100, the same code as an unknown name.
    EXPECT_EQ(GetPartSymbolCode(host::ObjectId()), 100);
}

}  // namespace
