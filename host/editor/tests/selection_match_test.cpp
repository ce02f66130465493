// Selection filters: types, layers, colours, wildcards, relational and logical operators and
// extended-data applications.
#include "host/editor/selection_match.h"

#include "prompts_test_fixture.h"

#include "host/db/class_info.h"
#include "host/db/entity.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using MatchesTest = testing::InputFixture;

// Group -4 carries an operator: a comparison that applies to the next group, or the opening or
// closing word of a logical block.
CodedValue Op(const wchar_t* op)
{
    return {-4, std::wstring(op)};
}
CodedValue Text(int code, const wchar_t* text)
{
    return {code, std::wstring(text)};
}
// The value is narrowed to 16 bits, so it must lie within -32768 to 32767; the colours used here
// reach 256 at most.
CodedValue Short(int code, int value)
{
    return {code, static_cast<std::int16_t>(value)};
}

TEST_F(MatchesTest, FiltersByGroupsWithWildcardsAndLogic)
{
    const ObjectId pipe = AddLine({0, 0, 0}, {10, 0, 0}, L"PIPE-COLD");
    {
        // The inner scope closes the write access before the same line is opened for read below.
        auto line = OpenForWrite<Entity>(pipe);
        ASSERT_EQ(line->SetColorIndex(1), Status::Ok);
    }
    const ObjectId circle = AddCircle({5, 5, 0}, 2);  // layer 0, colour ByLayer (256)
    auto line = OpenForRead<Entity>(pipe);
    auto round = OpenForRead<Entity>(circle);

    // Every filter is tried on both entities, so a row shows what it refuses as well as what it
    // accepts.
    struct Case {
        const char* name;
        CodedList filter;
        bool line, circle;
    };
    // Plain groups must all hold: LINE with layer 0 matches neither entity, because the line is on
    // PIPE-COLD. Text compares without regard to case, a comma separates alternatives and a
    // leading ~ negates. XOR fails for the line as both terms hold, and for the circle as neither
    // does. Colour 1 is below 100 but 256 is not; 256 & 1 is 0. The centre (5,5) passes >,>
    // against (4,4), and * accepts any z. An unclosed block or an unknown operator matches
    // nothing, even where the LINE inside would hold.
    const std::vector<Case> cases = {
        {"empty", {}, true, true},
        {"type", {Text(0, L"LINE")}, true, false},
        {"type list", {Text(0, L"arc,CIRCLE")}, false, true},
        {"layer wildcard", {Text(8, L"pipe-*")}, true, false},
        {"layer excluded", {Text(8, L"~PIPE*")}, false, true},
        {"colour", {Short(62, 1)}, true, false},
        {"colour bylayer", {Short(62, 256)}, false, true},
        {"type and layer", {Text(0, L"LINE"), Text(8, L"0")}, false, false},
        {"or", {Op(L"<OR"), Text(0, L"CIRCLE"), Short(62, 1), Op(L"OR>")}, true, true},
        {"not", {Op(L"<NOT"), Text(0, L"LINE"), Op(L"NOT>")}, false, true},
        {"xor", {Op(L"<XOR"), Text(8, L"PIPE*"), Short(62, 1), Op(L"XOR>")}, false, false},
        {"nested",
         {Op(L"<OR"), Op(L"<AND"), Text(0, L"LINE"), Text(8, L"PIPE*"), Op(L"AND>"), Op(L"<AND"),
          Text(0, L"CIRCLE"), Short(62, 3), Op(L"AND>"), Op(L"OR>")},
         true,
         false},
        {"relational <", {Op(L"<"), Short(62, 100)}, true, false},
        {"relational !=", {Op(L"!="), Text(0, L"LINE")}, false, true},
        {"radius >=", {Op(L">="), {40, 2.0}}, false, true},
        {"centre x,y", {Op(L">,>,*"), {10, Point3d(4, 4, 0)}}, false, true},
        {"bits &", {Op(L"&"), Short(62, 1)}, true, false},
        {"unclosed", {Op(L"<OR"), Text(0, L"LINE")}, false, false},
        {"unknown operator", {Op(L"<MAYBE"), Text(0, L"LINE"), Op(L"MAYBE>")}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Matches(*line, c.filter), c.line);
        EXPECT_EQ(Matches(*round, c.filter), c.circle);
    }
}

TEST_F(MatchesTest, ApplicationsNeedExtendedDataOfEachOne)
{
    // Both applications are registered, so the filter that names both fails because the line has
    // no KX_PART data, not because the name is unknown.
    ASSERT_EQ(RegisterApp(Db(), L"KX_ROUTE"), Status::Ok);
    ASSERT_EQ(RegisterApp(Db(), L"KX_PART"), Status::Ok);
    const ObjectId tagged = AddLine({0, 0, 0}, {1, 0, 0});
    {
        auto line = OpenForWrite<Entity>(tagged);
        // Group 1001 names the application that the following values belong to; the 1000 string is
        // its data.
        ASSERT_EQ(line->SetXData({{1001, std::wstring(L"KX_ROUTE")}, {1000, std::wstring(L"a")}}),
                  Status::Ok);
    }
    const ObjectId plain = AddLine({0, 1, 0}, {1, 1, 0});
    auto withData = OpenForRead<Entity>(tagged);
    auto without = OpenForRead<Entity>(plain);
    // The applications can be named by 1001 groups after an empty -3, or by a pattern in the -3
    // group itself. The pattern kx_* finds KX_ROUTE, so case does not matter there either.
    const CodedList route{{-3, {}}, Text(1001, L"KX_ROUTE")};
    const CodedList anyKx{{-3, std::wstring(L"kx_*")}};
    const CodedList both{{-3, {}}, Text(1001, L"KX_ROUTE"), Text(1001, L"KX_PART")};
    EXPECT_TRUE(Matches(*withData, route));
    EXPECT_TRUE(Matches(*withData, anyKx));
    EXPECT_FALSE(Matches(*withData, both));
    EXPECT_FALSE(Matches(*without, route));
    EXPECT_FALSE(Matches(*without, anyKx));
}

// A selection over a whole drawing rules entities out by their type before opening them: only a
// leading type test decides, and only when it fails.
TEST_F(MatchesTest, ALeadingTypeTestRulesAClassOutUnopened)
{
    struct Case {
        const char* name;
        CodedList filter;
        bool mayMatchLine;
    };
    // False is a firm no, while true means only that the entity still has to be tested. ARC,L*
    // passes through its second alternative. When a layer group or an operator comes first, the
    // type behind it is not used: != LINE gives true here, although the full match refuses a line.
    const Case cases[] = {
        {"no filter", {}, true},
        {"the type", {Text(0, L"LINE")}, true},
        {"caseless", {Text(0, L"line")}, true},
        {"another type", {Text(0, L"INSERT")}, false},
        {"a wildcard list", {Text(0, L"ARC,L*")}, true},
        {"a negated type", {Text(0, L"~LINE")}, false},
        {"another group first", {Text(8, L"PIPE"), Text(0, L"INSERT")}, true},
        {"a type after an operator", {Op(L"!="), Text(0, L"LINE")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TypeMayMatch(L"LINE", c.filter), c.mayMatchLine);
    }
    const ObjectId line = AddLine({0, 0, 0}, {1, 0, 0});
    // The class comes from the id alone, with no open call, which is what lets a type test run
    // before an entity is opened. A null id has no class.
    ASSERT_NE(line.ObjectClass(), nullptr);
    EXPECT_EQ(line.ObjectClass()->DxfName(), L"LINE");
    EXPECT_EQ(ObjectId().ObjectClass(), nullptr);
}

}  // namespace
}  // namespace host
