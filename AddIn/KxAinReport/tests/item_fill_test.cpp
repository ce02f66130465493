// Take-off items completed from their element and the name table of their class: index, unit,
// height, take-off code, attribute columns with types, suffixes and parameter names, counts and
// lengths; the extra fill with literal columns; the name expressions; the extra length.
#include "AddIn/KxAinReport/takeoff/item_fill.h"

#include "AddIn/KxAinReport/tests/items_fixture.h"

#include <map>

namespace kxreport {
namespace {

using testing::Attributes;
using ItemFillTest = testing::ItemsFixture;

// S120 and B120 differ, so the text in slot 0 tells which of them was read: "25" from S120 or
// "20A" from B120.
const Attributes kFitting{{L"S401", L"2500"}, {L"S315", L"C1"},  {L"S120", L"25"},
                          {L"B120", L"20A"},  {L"S040", L"SGP"}, {L"SSP1", L"25x20"}};

TEST_F(ItemFillTest, APartTakesItsRowColumnsTypesSuffixesAndParameterNames)
{
    const struct {
        const char* what;
        const wchar_t* partName;
        bool bSize;
        std::array<std::wstring, 3> texts;
        std::wstring firstSuffix;
    } cases[] = {
        {"plain fitting", L"PF-ELB", false, {L"25", L"配管用炭素鋼鋼管", L"25x20"}, L"A"},
        {"B sizes of a fitting", L"PF-ELB", true, {L"20A", L"配管用炭素鋼鋼管", L"20x15"}, L"B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AddInState().pipeBSize = c.bSize;
        // With B sizes on, the SSP1 value 25x20 is expected as 20x15, the entry that follows 25X20
        // in this list. The capital X there does not stop the match.
        TakeOffWork().bSizeList = {L"15x10", L"10x8", L"25X20", L"20x15"};
        const host::ObjectId fitting = Part(c.partName, 1, kFitting);
        // The type is written into the drawing before the fill and comes back as numbers[1],
        // because S040 supplies slot 1. SetType asserts inside a helper, so a failure there is
        // reported but does not end this test.
        SetType(fitting, L"S040", L"9");
        TakeOffItem item;
        item.name = L"継手";
        ASSERT_EQ(FillPartItem(fitting, L"P010", item), 0);
        EXPECT_EQ(item.index, 5);
        EXPECT_EQ(item.unit, L"個");
        EXPECT_EQ(item.count, 1);
        EXPECT_EQ(item.lengthFlag, 0);
        EXPECT_DOUBLE_EQ(item.installationHeight, 2500);
        EXPECT_EQ(item.s315, L"C1");
        // Slot 1 holds the parameter name that belongs to SGP, not the code itself, while slots 0
        // and 2 hold sizes as text.
        EXPECT_EQ((std::array{item.attributeTexts[0], item.attributeTexts[1],
                              item.attributeTexts[2]}),
                  c.texts);
        EXPECT_EQ(item.numbers[1], 9);
        EXPECT_EQ(item.attributeSuffixes[0], c.firstSuffix) << "the title row's third column";
        EXPECT_EQ(item.attributeSuffixes[1], L"") << "a title row of two columns";
    }
}

TEST_F(ItemFillTest, ARoutePieceAddsItsLengthAlongTheSlopeAndKeepsItsSizes)
{
    // B sizes are on and the piece has a B120, yet slot 0 must still read 25. A fitting with the
    // same switch gives 20A.
    AddInState().pipeBSize = true;
    const host::ObjectId piece =
        Part(L"RT-P01", 1,
             {{L"S401", L"2800"}, {L"S120", L"25"}, {L"B120", L"20A"}, {L"S304", L"2000"},
              {L"S402", L"0.5"}, {L"S040", L"SGP"}});
    TakeOffItem item;
    item.name = L"配管";
    ASSERT_EQ(FillPartItem(piece, L"P010", item), 0);
    EXPECT_EQ(item.index, 2) << "the last row of a name counts";
    EXPECT_EQ(item.lengthFlag, 1);
    EXPECT_EQ(item.hasLength, 1);
    // S304 is the run in plan and S402 the slope, so the length is 2000 / cos(atan 0.5) = 2000 *
    // sqrt(1.25), about 2236.07. The second check pins that number without repeating the formula.
    EXPECT_NEAR(item.length, 2000 / std::cos(std::atan(0.5)), 1e-9);
    EXPECT_NEAR(item.length, 2236.07, 0.005);
    EXPECT_EQ(item.attributeTexts[0], L"25") << "route pieces keep S120";
    EXPECT_EQ(item.attributeTexts[2], L"0.5");
}

TEST_F(ItemFillTest, FailuresDropTheItemOrKeepAFallBackWithTheirLogLine)
{
    TakeOffWork().floorHeightText = L"3000";
    const struct {
        const char* what;
        const wchar_t* partName;
        std::optional<int> kind;
        Attributes attributes;
        const wchar_t* itemName;
        // -1 means the item is dropped; 0 means it is kept with the fallback index and unit.
        int result;
        // An empty text skips the log check for that case.
        std::wstring logPart;
    } cases[] = {
        {"no S401 on a part", L"PF-ELB", 1, {{L"S315", L"C1"}}, L"継手", -1,
         L"属性コード:[S401]が見つかりませんでした。"},
        {"equipment without S304", L"KK-PUMP", 0, {{L"S401", L"0"}, {L"S315", L"C1"}},
         L"ポンプ", -1, L"属性コード:[S304]が見つかりませんでした。"},
        {"duct piece without a shape", L"RT-D01", 2,
         {{L"S401", L"3000"}, {L"S315", L"C1"}, {L"S304", L"1000"}}, L"配管", -1, L""},
        {"a name the table lacks", L"PF-VLV", 1, {{L"S401", L"100"}, {L"S315", L"C1"}},
         L"バルブ", 0, L"に積算名称[バルブ]が定義されていません。"},
        {"a row too short", L"PF-VLV", 1, {{L"S401", L"100"}, {L"S315", L"C1"}}, L"短い行", 0,
         L"に積算名称[短い行]が定義されていません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With the log removed first, a message found below must have been written by this case
        // and not by an earlier one.
        fs::remove(m_root / "plan.log");
        TakeOffItem item;
        item.name = c.itemName;
        EXPECT_EQ(FillPartItem(Part(c.partName, c.kind, c.attributes), L"P010", item), c.result);
        if (!c.logPart.empty())
            EXPECT_NE(Log().find(c.logPart), std::wstring::npos) << host::ToUtf8(Log());
        // A name the table lacks and a row that is too short end alike: the item stays, takes the
        // index for unlisted names and the unit 個, and the log names the table's path in brackets.
        if (c.result == 0) {
            EXPECT_EQ(item.index, kUnlistedItemIndex);
            EXPECT_EQ(item.unit, L"個");
            EXPECT_NE(Log().find(L"[" + TablePath(L"P010") + L"]"), std::wstring::npos);
        }
    }
}

TEST_F(ItemFillTest, EquipmentCountsItsS304AndARiserTheFloorHeight)
{
    TakeOffWork().floorHeightText = L"3000";
    TakeOffItem equipment;
    equipment.name = L"ポンプ";
    // For equipment S304 is a number of pieces, so "3" becomes the count. A route piece reads the
    // same attribute as its length.
    ASSERT_EQ(FillPartItem(Part(L"KK-PUMP", 0,
                                {{L"S401", L"300"}, {L"S315", L"C1"}, {L"S304", L"3"},
                                 {L"S120", L"40"}}),
                           L"P010", equipment),
              0);
    EXPECT_EQ(equipment.count, 3);
    EXPECT_EQ(equipment.unit, L"") << "a listed row's empty unit stays";
    EXPECT_EQ(equipment.attributeTexts[0], L"40");

    TakeOffItem riser;
    riser.name = L"配管";
    // This piece has neither S401 nor S304 and is still accepted: its height stays 0 and its
    // length is the 3000 of floorHeightText. A fitting without S401 is refused.
    ASSERT_EQ(FillPartItem(Part(L"RT-V01", 1, {{L"ETAT", L"2"}, {L"S315", L"C1"}}), L"P010",
                           riser),
              0);
    EXPECT_EQ(riser.mark, TakeOffMark::VerticalRoute);
    EXPECT_DOUBLE_EQ(riser.installationHeight, 0);
    EXPECT_DOUBLE_EQ(riser.length, 3000);
}

TEST_F(ItemFillTest, TheExtraFillTakesLiteralsAndAttributesFromItsFirstSlot)
{
    const host::ObjectId end = Part(L"RB-E01", 3, {{L"S120", L"28"}});
    TakeOffItem item;
    // The fill below starts at slot 2, so this text must survive it. The slots from 2 on then
    // receive a literal, the S120 of the entity and another literal.
    item.attributeTexts[0] = L"VE";
    ASSERT_EQ(FillExtraItem(end, item, L"ノーマルベンド", L"E040", 2), 0);
    EXPECT_EQ(item.index, 7);
    EXPECT_EQ(item.attributeTexts[0], L"VE") << "slots before the first stay";
    EXPECT_EQ(item.attributeTexts[2], L"曲げ");
    EXPECT_EQ(item.attributeTexts[3], L"28");
    EXPECT_EQ(item.attributeTexts[4], L"開き") << "a literal without its closing quote";
    // A name that finds no row is an error here, whereas FillPartItem would keep the item with a
    // fallback.
    EXPECT_EQ(FillExtraItem(end, item, L"継手", L"E040", 2), -1);
}

TEST_F(ItemFillTest, ANameTableIsReadOncePerRun)
{
    TakeOffItem item;
    item.name = L"継手";
    const host::ObjectId fitting = Part(L"PF-ELB", 1, kFitting);
    ASSERT_EQ(FillPartItem(fitting, L"P010", item), 0);
    // The temporary stream is closed at the end of this statement, so the new content, which has
    // no row for 継手, is on disk before the next fill.
    std::ofstream(m_root / "items/System/拾い/P010.csv", std::ios::trunc) << "x|1|y\r\n";
    ASSERT_EQ(FillPartItem(fitting, L"P010", item), 0);
    EXPECT_EQ(item.index, 5) << "the table as read first in this run";
    // Emptying nameTables makes the next fill read the file again, and the item falls back to the
    // unlisted index.
    TakeOffWork().nameTables.clear();
    ASSERT_EQ(FillPartItem(fitting, L"P010", item), 0);
    EXPECT_EQ(item.index, kUnlistedItemIndex);
}

TEST_F(ItemFillTest, NameExpressionsFillTheirTermsFromTheAttributes)
{
    // Terms after the & are joined to the name; with no terms the & goes too. A size such as
    // 25x25x20 names equal parts once, giving 25A_20A, and the list 100 50 80 65 100 40 yields
    // just 100 and 80. An empty pattern or a lone dash of either width is refused.
    const struct {
        std::wstring pattern;
        std::map<std::wstring, std::wstring> values;
        int result;
        std::wstring name;
    } cases[] = {
        {L"継手&,S120,A", {{L"S120", L"25x20"}}, 0, L"継手&25A_20A"},
        {L"継手&", {}, 0, L"継手"},
        {L"継手", {}, 0, L"継手"},
        {L"", {}, -1, L""},
        {L"-", {}, -1, L""},
        {L"－", {}, -1, L""},
        {L"管&S120", {{L"S120", L" 200x100 "}}, 0, L"管&200MM_100MM"},
        {L"管&S120,\"mm\",S040", {{L"S120", L"φ200x100"}, {L"S040", L"SGP"}}, 0,
         L"管&200mm_100mmSGP"},
        {L"管&S120,\"A\",S040", {{L"S120", L"25"}, {L"S040", L"SGP"}}, 0, L"管&25A"},
        {L"弁&SSP1,S040", {{L"SSP1", L"25x25x20"}, {L"S040", L"SGP"}}, 0, L"弁&25A_20A"},
        {L"弁&SSP1", {{L"SSP1", L"100 50 80 65 100 40"}}, 0, L"弁&100MM_80MM"},
        {L"名&\"固定\",S040,$120", {{L"S040", L"SGP"}, {L"S120", L"40x30"}}, 0,
         L"名&固定SGP40MM_30MM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.pattern));
        // Starting from a filled name shows that the refused patterns empty it instead of leaving
        // the old text.
        std::wstring name = L"old";
        // Attributes come from the case's map, so no drawing entity is needed; an ID that is not
        // in the map reads as empty.
        const auto value = [&](const std::wstring& id) {
            const auto found = c.values.find(id);
            return found == c.values.end() ? std::wstring() : found->second;
        };
        EXPECT_EQ(BuildTakeOffNameFrom(value, c.pattern, name), c.result);
        EXPECT_EQ(name, c.name);
    }
}

TEST_F(ItemFillTest, TheExtraLengthIsS225InMillimetresWithTheSwitchOn)
{
    const host::ObjectId withLength = Part(L"RT-W01", 3, {{L"S225", L"1.5"}});
    const host::ObjectId without = Part(L"RT-W02", 3, {{L"S225", L"－"}});
    // The 7 is a marker: with the switch off the call must return false and leave the caller's
    // value alone.
    double length = 7;
    EXPECT_FALSE(GetExtraLength(withLength, length));
    EXPECT_DOUBLE_EQ(length, 7) << "switch off";
    // From here on S225 is read as metres, so 1.5 becomes 1500.
    TakeOffWork().extraLengths = 1;
    EXPECT_TRUE(GetExtraLength(withLength, length));
    EXPECT_DOUBLE_EQ(length, 1500);
    // The value is reset because the successful call overwrote it. A dash in S225 is no length, so
    // the call returns false and the 0 stays.
    length = 0;
    EXPECT_FALSE(GetExtraLength(without, length));
    EXPECT_DOUBLE_EQ(length, 0);
}

}  // namespace
}  // namespace kxreport
