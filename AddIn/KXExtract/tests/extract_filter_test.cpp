// The extraction filter over entities built in code: one table of settings, entity and expected
// answer, each row a sentence.
#include "AddIn/KXExtract/filter/extract_filter.h"

#include "AddIn/KXExtract/filter/att_value.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <functional>

namespace kxextract {
namespace {

// Asks IsTarget about hand-made entity records, so no drawing has to be opened. Linked makes an
// entity with a link and KX_ATTR items, Plain one with just a layer and a block name, and the
// setup functions switch on the boxes a row needs in otherwise default settings. The table runs
// through one loop in which no row sees another's settings. A second test checks by itself the
// item lookup that heights, positions and $P02 are read with.
EntityRecords Linked(const std::wstring& link, host::StringList attr)
{
    EntityRecords entity;
    entity.layer = L"機器";
    entity.hasLink = true;
    // Field 0 is the kind the filter branches on: the rows use 0 for equipment, 1 for pipes, 2 for
    // ducts, 3 for wiring and 4 for racks. "1|給水|0|" gives "1", then the division "給水", then "0".
    entity.link = host::Split(link, L"|");
    // Has to be read before the move below, which leaves attr unspecified. An empty list stands
    // for an entity without KX_ATTR.
    entity.hasAttr = !attr.empty();
    entity.attr = std::move(attr);
    return entity;
}

// Leaves the link and attribute fields at their defaults, so its rows test the answers that hang
// on layer and block name: the frame, the layer list and the origin mark.
EntityRecords Plain(const std::wstring& layer, const std::wstring& block = {})
{
    EntityRecords entity;
    entity.layer = layer;
    entity.blockName = block;
    return entity;
}

// Element 0 of the attribute list. Its first field is "2", so a lookup of S401, SPOS or $P02
// cannot hit it.
const host::StringList kHeader = {L"2|EQ|1.0|"};

// Even without items the result holds the header, so Linked would set hasAttr; the row that wants
// no KX_ATTR passes {} instead.
host::StringList Attr(std::initializer_list<std::wstring> items)
{
    host::StringList all = kHeader;
    all.insert(all.end(), items);
    return all;
}

using Setup = std::function<void(ExtractSettings&)>;

void Equipment(ExtractSettings& s)
{
    s.equipment = true;
}

void AttributesOnly(ExtractSettings& s)
{
    s.equipment = true;
    s.attributes = true;
}

// Switches on a height test (2000 to 3000) and a position test that accepts walls. With S401 500
// and SPOS WALL the first fails and the second passes, so the answer depends on this flag alone:
// false takes the entity, true skips it.
void HeightOrPosition(ExtractSettings& s, bool both)
{
    s.equipment = true;
    s.equipmentRange = {true, 2000, 3000};
    s.attributes = true;
    s.wall = true;
    s.both = both;
}

void Routes(ExtractSettings& s)
{
    s.routes = true;
}

struct Case {
    const char* sentence;
    Setup setup;
    EntityRecords entity;
    int expected;
};

TEST(ExtractFilter, DecidesEachEntityAsTheDialogSays)
{
    // S4011 stands in front of S401: a lookup by prefix would read 9999 and miss the range.
    const EntityRecords s401 = Linked(L"0|EQ|0|", Attr({L"S4011|9999|0|", L"S401|2500|0|"}));
    const Case cases[] = {
        {"S401 2500 lies in the range 2500..2500 (S4011 is another item)",
         [](ExtractSettings& s) {
             Equipment(s);
             // On, from, to. Both ends belong to the range, so 2500 passes 2500..2500.
             s.equipmentRange = {true, 2500, 2500};
         },
         s401, kTake},
        {"\"2500.7\" reads 2500 and lies in 2500..2500",
         [](ExtractSettings& s) {
             Equipment(s);
             s.equipmentRange = {true, 2500, 2500};
         },
         Linked(L"0|EQ|0|", Attr({L"S401|2500.7|0|"})), kTake},
        {"a height of 2501 lies outside 2500..2500",
         [](ExtractSettings& s) {
             Equipment(s);
             s.equipmentRange = {true, 2500, 2500};
         },
         Linked(L"0|EQ|0|", Attr({L"  S401|2501|0|"})), kSkip},
        {"属性 on without a position box: SPOS CEIL is not taken", AttributesOnly,
         Linked(L"0|EQ|0|", Attr({L"SPOS|CEIL|0|"})), kSkip},
        {"属性 on without a position box: equipment without SPOS is taken", AttributesOnly,
         Linked(L"0|EQ|0|", Attr({L"S401|100|0|"})), kTake},
        {"または: outside the height range but on an accepted wall: taken",
         [](ExtractSettings& s) { HeightOrPosition(s, false); },
         Linked(L"0|EQ|0|", Attr({L"S401|500|0|", L"SPOS|WALL|0|"})), kTake},
        {"かつ: outside the height range but on an accepted wall: not taken",
         [](ExtractSettings& s) { HeightOrPosition(s, true); },
         Linked(L"0|EQ|0|", Attr({L"S401|500|0|", L"SPOS|WALL|0|"})), kSkip},
        {"機器 off: no equipment", [](ExtractSettings&) {}, s401, kSkip},
        {"216 on with neither height range on: taken whatever the height",
         [](ExtractSettings& s) {
             Routes(s);
             s.pipe.on = true;
             // Asks for a height check while route1 and route2 are both off, so there is no range
             // to miss and 99999 passes.
             s.pipe.heightValid = true;
         },
         Linked(L"1|給水|0|", Attr({L"S401|99999|0|"})), kTake},
        {"in range 2 only, both ranges on: taken",
         [](ExtractSettings& s) {
             Routes(s);
             // The fields are the box, the height check, the list check and the list rows. With
             // the list check off, the empty list excludes nothing.
             s.pipe = {true, true, false, {}};
             s.route1 = {true, 0, 1000};
             // 2500 misses 0..1000 but lies in 2000..3000; one of the two ranges is enough.
             s.route2 = {true, 2000, 3000};
         },
         Linked(L"1|給水|0|", Attr({L"S401|2500|0|"})), kTake},
        {"in neither range, both ranges on: not taken",
         [](ExtractSettings& s) {
             Routes(s);
             s.pipe = {true, true, false, {}};
             s.route1 = {true, 0, 1000};
             // 1500 falls into the gap between the two ranges.
             s.route2 = {true, 2000, 3000};
         },
         Linked(L"1|給水|0|", Attr({L"S401|1500|0|"})), kSkip},
        {"$P02 \"2\" with 配管 off and その他 (229) on: taken",
         [](ExtractSettings& s) {
             Routes(s);
             // pipe.on stays false: $P02 "2" moves a pipe from the pipe box to this one. The next
             // row sets the two boxes the other way round.
             s.otherRoutes = true;
         },
         Linked(L"1|給水|0|", Attr({L"$P02|2|0|"})), kTake},
        {"$P02 \"2\" with 配管 on and その他 (229) off: not taken",
         [](ExtractSettings& s) {
             Routes(s);
             s.pipe.on = true;
         },
         Linked(L"1|給水|0|", Attr({L"$P02|2|0|"})), kSkip},
        {"a pipe whose division row is checked in list 236: taken",
         [](ExtractSettings& s) {
             Routes(s);
             s.pipe = {true, false, true, {{L"排水", false}, {L"給水", true}}};
         },
         Linked(L"1|給水|0|", Attr({L"S401|0|0|"})), kTake},
        {"a pipe whose division row is unchecked: not taken",
         [](ExtractSettings& s) {
             Routes(s);
             // The ticks of the row before, swapped: a filter content with any ticked row would
             // wrongly take this pipe.
             s.pipe = {true, false, true, {{L"排水", true}, {L"給水", false}}};
         },
         Linked(L"1|給水|0|", Attr({L"S401|0|0|"})), kSkip},
        {"kind 4 with 247 on and the row ケーブルラック checked: taken",
         [](ExtractSettings& s) {
             Routes(s);
             // A rack goes by this fixed row, not by the division 動力 in its link; the next case
             // swaps the ticks to show it.
             s.rack = {true, false, true, {{L"ケーブルラック", true}, {L"動力", false}}};
         },
         Linked(L"4|動力|0|", Attr({L"S401|0|0|"})), kTake},
        {"kind 4 with 247 on and only its own division checked: not taken",
         [](ExtractSettings& s) {
             Routes(s);
             s.rack = {true, false, true, {{L"ケーブルラック", false}, {L"動力", true}}};
         },
         Linked(L"4|動力|0|", Attr({L"S401|0|0|"})), kSkip},
        {"a duct goes by field 2 in list 237",
         [](ExtractSettings& s) {
             Routes(s);
             // "2||給気|" splits into "2", "" and "給気", so field 1, where pipes have their division,
             // is empty here.
             s.duct = {true, false, true, {{L"給気", true}}};
         },
         Linked(L"2||給気|", Attr({L"S401|0|0|"})), kTake},
        {"wiring goes by field 3 in list 235",
         [](ExtractSettings& s) {
             Routes(s);
             // Field 3 of "3|||弱電|" is 弱電, which has no row; a division missing from the list
             // counts as unchecked.
             s.wire = {true, false, true, {{L"強電", true}}};
         },
         Linked(L"3|||弱電|", Attr({L"S401|0|0|"})), kSkip},
        {"the frame KX_WAKU is never taken, also with its layer checked",
         [](ExtractSettings& s) {
             s.layers = true;
             // File name, layer, source key, tick. The layer by itself would be taken, so the
             // block name causes the skip.
             s.layerRows = {{L"自図面", L"WAKU", L"自図面", true}};
         },
         Plain(L"WAKU", L"KX_WAKU"), kSkip},
        {"a plain entity on a checked layer of its source: taken",
         [](ExtractSettings& s) {
             s.layers = true;
             s.layerRows = {{L"自図面", L"LINE-A", L"自図面", true}};
         },
         Plain(L"LINE-A"), kTake},
        {"the same layer checked for another source only: not taken",
         [](ExtractSettings& s) {
             s.layers = true;
             // A row must match in both layer and source key. The ticked one belongs to /x/a.dxf,
             // while the entity is asked about as part of the own drawing.
             s.layerRows = {{L"a", L"LINE-A", L"/x/a.dxf", true},
                            {L"自図面", L"LINE-A", L"自図面", false}};
         },
         Plain(L"LINE-A"), kSkip},
        {"a checked layer with その他 (228) off: not taken",
         [](ExtractSettings& s) {
             s.layerRows = {{L"自図面", L"LINE-A", L"自図面", true}};
         },
         Plain(L"LINE-A"), kSkip},
        {"kind 5 is never taken",
         [](ExtractSettings& s) {
             Equipment(s);
             Routes(s);
             // With each kind's box on, the skip can come from the kind alone.
             s.pipe.on = s.duct.on = s.wire.on = s.rack.on = s.otherRoutes = true;
         },
         Linked(L"5|X|0|", Attr({L"S401|0|0|"})), kSkip},
        {"kind 6 is never taken",
         [](ExtractSettings& s) {
             Equipment(s);
             Routes(s);
             s.pipe.on = s.duct.on = s.wire.on = s.rack.on = s.otherRoutes = true;
         },
         Linked(L"6|X|0|", Attr({L"S401|0|0|"})), kSkip},
        {"equipment without KX_ATTR is never taken", Equipment, Linked(L"0|EQ|0|", {}), kSkip},
        {"an origin mark only through 図面基準点: taken once",
         [](ExtractSettings& s) { s.originMark = true; }, Plain(L"_KX_XREFORG", L"XREF0001"),
         kTakeOnce},
        {"an origin mark without 図面基準点: not taken", Equipment,
         Plain(L"_KX_XREFORG", L"XREF0001"), kSkip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        ExtractSettings settings;
        c.setup(settings);
        // Each row is asked under the own drawing's key, so layer rows with the key 自図面 apply.
        EXPECT_EQ(IsTarget(settings, c.entity, kOwnDrawingKey), c.expected);
    }
}

TEST(ExtractGetAttValue, MatchesTheWholeIdFieldAfterLeadingBlanks)
{
    const host::StringList items = {L"3|EQ|1.0|", L"S4011|1|", L" S401|2500|0|", L"SPOS"};
    // Index 1 is passed over because S4011 is a different ID; at index 2 the leading blank is
    // dropped and the second field comes back.
    EXPECT_EQ(Extract_GetAttValue(items, L"S401"), L"2500");
    EXPECT_EQ(Extract_GetAttValue(items, L"S4011"), L"1");
    EXPECT_EQ(Extract_GetAttValue(items, L"SPOS"), L"");  // no second field
    EXPECT_EQ(Extract_GetAttValue(items, L"S40"), L"");   // a prefix is not the ID
    EXPECT_EQ(Extract_GetAttValue(items, L"3"), L"EQ");   // element 0 counts too
}

}  // namespace
}  // namespace kxextract
