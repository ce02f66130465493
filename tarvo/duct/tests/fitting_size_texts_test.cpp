// Size texts of round fittings from their parameter lists and from shape records.
#include "tarvo/duct/core/fitting_size_texts.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

class FittingSizeTextsTest : public TarvoTest {};

TEST_F(FittingSizeTextsTest, TextsFromParameterListsByPartNameAndCode)
{
    struct Case {
        const char* name;
        host::StringList list;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"round hopper", {L"丸ﾎｯﾊﾟｰ", L"D1:400", L"D2:300"}, L"400x300"},
        {"round hopper reversed", {L"丸ﾎｯﾊﾟｰ", L"REVE:1", L"D1:400", L"D2:300"}, L"300x400"},
        {"round elbow, sizes cut", {L"丸ｴﾙﾎﾞｰ", L"D1:250.7", L"D2:200.2"}, L"250x200"},
        {"round 45-degree elbow", {L"丸45ｴﾙﾎﾞｰ", L"D1:200", L"D2:200"}, L"200x200"},
        {"round riser elbow", {L"丸立ｴﾙﾎﾞｰ", L"D1:150", L"D2:150"}, L"150x150"},
        {"round tee",
         {L"丸ﾁｰｽﾞ", L"複線PG:LJD440", L"D1:300", L"D2:250", L"D3:200"},
         L"300x250x200"},
        {"round tee LJD420",
         {L"丸ﾁｰｽﾞ", L"複線PG:LJD420", L"D1:300", L"D2:250", L"D3:200"},
         L"300x250"},
        {"round riser tee", {L"丸立ﾁｰｽﾞ", L"D1:300", L"D2:300", L"D3:150"}, L"300x300x150"},
        {"round cross", {L"丸ｸﾛｽ", L"D1:400", L"D2:300", L"D3:200", L"D4:100"}, L"400x300x200x100"},
        {"LJD461 under a rectangular name, its first number the width",
         {L"角ﾁｰｽﾞ", L"複線PG:LJD461", L"W1:500", L"D2:200", L"L2:300", L"H1:250"},
         L"500x500x250"},
        {"LJD461 with D1",
         {L"丸ﾁｰｽﾞ", L"複線PG:LJD461", L"D1:350", L"W1:500", L"H1:250"},
         L"350x500x250"},
        {"a missing size is 0", {L"丸ｴﾙﾎﾞｰ", L"D1:300"}, L"300x0"},
        {"rectangular elbow", {L"角ｴﾙﾎﾞｰ", L"W1:400", L"H1:300"}, L"unchanged"},
        {"rectangular hopper", {L"角ﾎｯﾊﾟｰ", L"D1:400", L"D2:300"}, L"unchanged"},
        {"rectangular-to-round transition", {L"角丸変換", L"D1:400"}, L"unchanged"},
        {"round-to-rectangular transition", {L"丸角変換", L"D1:400"}, L"unchanged"},
        {"no part name", {L"D1:400", L"D2:300"}, L"unchanged"},
        {"an empty list", {}, L"unchanged"},
        {"keys match at the start only", {L"丸ｴﾙﾎﾞｰ", L"XD1:400", L"D2:300"}, L"0x300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring text = L"unchanged";
        EXPECT_EQ(DuctCore_GetFittingSizeText(c.list, text), 0);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(FittingSizeTextsTest, TextsFromShapeRecordsByCode)
{
    duct::FittingSizeRecord record{};
    record[0] = 300;
    record[1] = 250.5;
    record[8] = 200;
    struct Case {
        const wchar_t* code;
        int decimals;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"LJD440X", 8, L"300x250.5x200"},
        {L"ljd440", 8, L"300x250.5x200"},
        {L"LJD440Y", 0, L"300x251x200"},
        {L"LJD420", 8, L"300x250.5"},
        {L"LJD420X", 8, L"300x250.5"},
        {L"LJD410", 8, L"300x250.5"},
        {L"LMDP001SS", 8, L"300"},
        {L"LJD120", 8, L""},
        {L"", 8, L""},
    };
    duct::FittingSizeRecord tee{};
    tee[0] = tee[1] = 300;
    tee[8] = 200;
    std::wstring text;
    DuctCore_GetShapeSizeText(text, L"LJD440X", tee);
    EXPECT_EQ(text, L"300x300x200") << "D1, D2 and D3 (member 8)";
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        duct::DuctOptions().realDecimals = c.decimals;
        std::wstring text = L"old";
        DuctCore_GetShapeSizeText(text, c.code, record);
        EXPECT_EQ(text, c.text);
    }
}

}  // namespace
}  // namespace tarvo::testing
