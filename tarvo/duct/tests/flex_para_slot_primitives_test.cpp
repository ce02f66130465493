// The flexible-duct parameter-list slot, the symbol primitives (whisker mark, straight piece
// block, current-style line) and the material change of a flexible-duct part's list.
#include "tarvo/flexduct/params/flex_material_change.h"
#include "tarvo/flexduct/params/flex_para_slot.h"
#include "tarvo/flexduct/params/flex_symbol_primitives.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/params/fitting_material_change.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace {

using tarvo::testing::RouteDrawingTest;
namespace flex = tarvo::duct::flex;

class FlexParaSlotTest : public RouteDrawingTest {
protected:
    // Counts the records of the block table, so a test can tell whether a definition was added or
    // left behind. It gives 0 when the table cannot be opened.
    std::size_t BlockCount()
    {
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        return table ? table->Records().size() : 0;
    }
};

TEST_F(FlexParaSlotTest, TheTargetListFollowsTheListKind)
{
    auto& engine = flex::KDuctEngine();
    // Kinds 0 to 4 each have their own list at that index. Kind 5 and values out of range on
    // either side, such as 9 and -1, share index 5, so no kind can index outside the lists.
    for (int kind : {0, 3, 4, 5, 9, -1}) {
        SCOPED_TRACE(kind);
        engine.routeAttrKind = kind;
        const std::size_t expected = kind >= 0 && kind <= 4 ? static_cast<std::size_t>(kind) : 5;
        // Addresses are compared, not contents: the caller must get the engine's own list, because
        // writes to a copy would be lost.
        EXPECT_EQ(&engine.paraLists[expected], &KDuctCore_GetParaList());
    }
}

TEST_F(FlexParaSlotTest, SetParaItemPutsOrAppends)
{
    host::StringList list = {L"a", L"b", L"c"};
    // With a last argument of 1 the number is a position. Index 5 in a list of three first fills
    // indexes 3 and 4 with empty texts, then puts the item at 5.
    KDuctCore_SetParaItem(5, L"new", list, 1);
    EXPECT_EQ((host::StringList{L"a", L"b", L"c", L"", L"", L"new"}), list);
    // An index already in the list is replaced in place, so the size stays at six.
    KDuctCore_SetParaItem(1, L"B", list, 1);
    EXPECT_EQ(L"B", list[1]);
    EXPECT_EQ(6u, list.size());
    host::StringList appended = {L"a", L"b", L"c"};
    // With 0 the position is ignored: the item lands at index 3, right after the last one, with no
    // padding.
    KDuctCore_SetParaItem(5, L"new", appended, 0);
    EXPECT_EQ((host::StringList{L"a", L"b", L"c", L"new"}), appended);
}

TEST_F(FlexParaSlotTest, WhiskerMarkAcrossItsDirection)
{
    std::unique_ptr<host::Line> line;
    // The mark runs 60 to each side at right angles to the direction, so direction 0 at x 10 gives
    // ends at y 60 and -60. The point's height of 7 is dropped to 0.
    EXPECT_EQ(0, KDuctCore_DrawWhiskerLine(line, 0.0, {10, 0, 7}));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->Start().IsEqualTo({10, 60, 0}));
    EXPECT_TRUE(line->End().IsEqualTo({10, -60, 0}));
    EXPECT_EQ(KXSLENDER_LAYER, line->Layer());
    EXPECT_EQ(0, line->ColorIndex());
    EXPECT_EQ(L"ByBlock", line->Linetype());
    EXPECT_EQ(host::LineWeight::W015, line->GetLineWeight());
    // The same pointer is passed again and must come back holding the new line. Its start lies at
    // the direction plus 90 and its end at minus 90: 300 + 90 = 390, which is 30 degrees, and 300
    // - 90 = 210.
    EXPECT_EQ(0, KDuctCore_DrawWhiskerLine(line, 300.0, {0, 0, 0}));
    const double a = 30 * std::numbers::pi / 180;
    const double b = 210 * std::numbers::pi / 180;
    EXPECT_NEAR(60 * std::cos(a), line->Start().x, 1e-9);
    EXPECT_NEAR(60 * std::sin(a), line->Start().y, 1e-9);
    EXPECT_NEAR(60 * std::cos(b), line->End().x, 1e-9);
    EXPECT_NEAR(60 * std::sin(b), line->End().y, 1e-9);
}

TEST_F(FlexParaSlotTest, StraightPieceBlockAtTheRoundedDirection)
{
    const std::size_t before = BlockCount();
    std::unique_ptr<host::BlockReference> reference;
    // The true direction is about 45.14 degrees and is rounded to 45, while the length stays about
    // 141.78. The drawn end is therefore near (100.25, 100.25) and not exactly at the point given.
    ASSERT_EQ(0, KDuctCore_MakeStraightPieceBlock(reference, {0, 0, 0}, {100, 100.5, 0}));
    ASSERT_TRUE(reference);
    EXPECT_EQ(before + 1, BlockCount());
    EXPECT_TRUE(reference->Position().IsEqualTo({0, 0, 0}));
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    // Only the prefix is checked, as the rest of the block's name is not fixed by this test.
    EXPECT_TRUE(block->Name().starts_with(L"RT-")) << host::ToUtf8(block->Name());
    const double length = std::hypot(100.0, 100.5);
    int lines = 0;
    int points = 0;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        if (const auto* line = dynamic_cast<const host::Line*>(entity.get())) {
            ++lines;
            EXPECT_TRUE(line->Start().IsEqualTo({0, 0, 0}));
            EXPECT_NEAR(length * std::cos(std::numbers::pi / 4), line->End().x, 1e-9);
            EXPECT_NEAR(length * std::sin(std::numbers::pi / 4), line->End().y, 1e-9);
            // Colour index 0, line weight and linetype are all by block, so the line takes its
            // look from the reference that inserts it.
            EXPECT_EQ(0, line->ColorIndex());
            EXPECT_EQ(host::LineWeight::ByBlock, line->GetLineWeight());
            EXPECT_EQ(L"ByBlock", line->Linetype());
        } else if (dynamic_cast<const host::PointEntity*>(entity.get()) != nullptr) {
            ++points;
            EXPECT_EQ(KXCONECT_LAYER, entity->Layer());
        }
    }
    // Besides its one line, the block must hold two points on the connection layer; a block with
    // the line alone would fail here.
    EXPECT_EQ(1, lines);
    EXPECT_EQ(2, points);
}

TEST_F(FlexParaSlotTest, AFailedStraightPieceLeavesNoBlockBehind)
{
    const std::size_t before = BlockCount();
    std::unique_ptr<host::BlockReference> reference;
    // Having no working database makes the call fail. It is put back straight after, before the
    // checks and the teardown run.
    host::SetWorkingDatabase(nullptr);
    EXPECT_EQ(-1, KDuctCore_MakeStraightPieceBlock(reference, {0, 0, 0}, {100, 0, 0}));
    host::SetWorkingDatabase(&Db());
    EXPECT_FALSE(reference);
    // The count is compared because an empty reference alone would not show a definition left in
    // the block table.
    EXPECT_EQ(before, BlockCount());
}

TEST_F(FlexParaSlotTest, CurrentStyleLineTakesTheDrawingsCurrentLayer)
{
    std::unique_ptr<host::Line> line;
    EXPECT_EQ(0, KDuctCore_MakeCurrentStyleLine(line, {0, 0, 0}, {5, 5, 0}));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->End().IsEqualTo({5, 5, 0}));
    // The expected layer is read from the drawing, so the check holds whatever layer the fixture
    // made current.
    auto layer = host::OpenForRead<host::LayerRecord>(Db().CurrentLayer());
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->Name(), line->Layer());
}

// A flexible LJD420X round elbow as the writers leave it, and its LJD421Y twin.
const host::StringList kElbow420X = {
    L"丸ｴﾙﾎﾞｰ",       L"単線PG:Elbow",   L"単線角度:0.0",    L"単線倍率:1.500000",
    L"直付二又:直付", L"髭有無:無",      L"ARM1:0.000000",   L"ARM2:90.000000",
    L"ARML:200.000000", L"複線PG:LJD420X", L"VsNo:2",        L"材質:0",
    L"複線角度:90.000000", L"複線倍率:1.0", L"D1:300.000000", L"D2:300.000000",
    L"L1:50.000000",  L"L2:60.000000",   L"B:10.000000",     L"R2:450.000000",
    L"A2:90.000000"};

TEST(FlexMaterialChange, RoundElbowsMoveBetweenTheFamilies)
{
    using tarvo::duct::ChangeMaterialItems;
    using tarvo::duct::kFlexMaterialRules;
    host::StringList items = kElbow420X;
    // Going from 420 to 421 keeps the X ending and the first sixteen items apart from program and
    // material. L1, L2 and B fall away, A2 moves ahead of R2 and SC is added with 0.010000, so 21
    // items become 19.
    ASSERT_TRUE(ChangeMaterialItems(items, 1, kFlexMaterialRules));
    const host::StringList to421X = {
        L"丸ｴﾙﾎﾞｰ",       L"単線PG:Elbow",   L"単線角度:0.0",    L"単線倍率:1.500000",
        L"直付二又:直付", L"髭有無:無",      L"ARM1:0.000000",   L"ARM2:90.000000",
        L"ARML:200.000000", L"複線PG:LJD421X", L"VsNo:2",        L"材質:1",
        L"複線角度:90.000000", L"複線倍率:1.0", L"D1:300.000000", L"D2:300.000000",
        L"A2:90.000000",  L"R2:450.000000",  L"SC:0.010000"};
    EXPECT_EQ(to421X, items);

    // This input is short, out of layout order and partly in lower case. The result follows the
    // layout's order with its own key spelling: "updown:1" comes back as "UPDOWN:1" and "ljd421y"
    // as "LJD420Y".
    host::StringList y = {L"丸立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", L"ARM1:90.000000",
                          L"updown:1",  L"SWHTYPE:2",      L"SWINGNO:1",
                          L"複線PG:ljd421y", L"材質:1",    L"A2:90.000000",
                          L"R2:450.000000", L"SC:0.020000"};
    ASSERT_TRUE(ChangeMaterialItems(y, 0, kFlexMaterialRules));
    // Items the input lacked appear with an empty value, such as "ARM2:", except L1, L2 and B,
    // which start at 0.000000. SC has no place in this layout and is dropped.
    const host::StringList to420Y = {
        L"丸立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", L"単線角度:", L"単線倍率:", L"直付二又:", L"髭有無:",
        L"ARM1:90.000000", L"ARM2:", L"UPDOWN:1", L"SWHTYPE:2", L"ARML:", L"複線PG:LJD420Y",
        L"VsNo:", L"材質:0", L"複線角度:", L"複線倍率:", L"D1:", L"D2:", L"L1:0.000000",
        L"L2:0.000000", L"B:0.000000", L"R2:450.000000", L"A2:90.000000"};
    EXPECT_EQ(to420Y, y) << "keys read ignoring case; SWINGNO dropped for the vertical elbow";
}

TEST(FlexMaterialChange, ElbowKindsAndOtherParts)
{
    using tarvo::duct::ChangeMaterialItems;
    using tarvo::duct::kFlexMaterialRules;
    // The prefix test minds case, so a key must come out in the layout's spelling to be found.
    const auto has = [](const host::StringList& items, std::wstring_view key) {
        for (const std::wstring& item : items)
            if (item.starts_with(key))
                return true;
        return false;
    };
    struct Case {
        const wchar_t* name;
        bool upDown, swingNo;
    };
    // The elbow's name decides which swing items survive: the vertical one keeps UPDOWN and
    // SWHTYPE, the 45-degree one keeps SWINGNO as well, and the plain one keeps none of them,
    // though all three are in the input.
    const Case kinds[] = {{L"丸立ｴﾙﾎﾞｰ", true, false}, {L"丸45ｴﾙﾎﾞｰ", true, true},
                          {L"丸ｴﾙﾎﾞｰ", false, false}};
    for (const Case& c : kinds) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        host::StringList items = {c.name, L"UPDOWN:1", L"SWHTYPE:1", L"SWINGNO:1",
                                  L"複線PG:LJD420", L"材質:0"};
        ASSERT_TRUE(ChangeMaterialItems(items, 0, kFlexMaterialRules));
        EXPECT_EQ(c.upDown, has(items, L"UPDOWN:"));
        EXPECT_EQ(c.upDown, has(items, L"SWHTYPE:"));
        EXPECT_EQ(c.swingNo, has(items, L"SWINGNO:"));
        EXPECT_FALSE(has(items, L"ELBRL:"));
        // The full layout has 24 items. The vertical elbow loses one and has 23, the 45-degree
        // elbow keeps 24, and the plain elbow loses three and has 21.
        EXPECT_EQ(24u - (c.upDown ? 0 : 2) - (c.swingNo ? 0 : 1), items.size());
    }
    struct Other {
        const char* what;
        host::StringList before;
        bool changed;
        host::StringList after;
    };
    // Parts that are not elbows change only their material item; program and sizes stay. When
    // nothing applies, the result is false and the list must be exactly as before.
    const Other others[] = {
        {"round straight piece", {L"丸ﾎｯﾊﾟｰ", L"複線PG:LJD410", L"材質:0", L"D1:1"}, true,
         {L"丸ﾎｯﾊﾟｰ", L"複線PG:LJD410", L"材質:2", L"D1:1"}},
        {"rectangular-to-round", {L"角丸変換", L"材質:0"}, true, {L"角丸変換", L"材質:2"}},
        {"rectangular part untouched", {L"角ﾎｯﾊﾟｰ", L"材質:0"}, false, {L"角ﾎｯﾊﾟｰ", L"材質:0"}},
        {"an elbow given a material without a layout",
         {L"丸ｴﾙﾎﾞｰ", L"複線PG:LJD421", L"材質:1"}, false,
         {L"丸ｴﾙﾎﾞｰ", L"複線PG:LJD421", L"材質:1"}},
    };
    for (const Other& c : others) {
        SCOPED_TRACE(c.what);
        host::StringList items = c.before;
        // The text in what also steers the test: a case beginning with "an elbow" asks for
        // material 7, which has no layout, and the others ask for 2. Rewording that case would
        // change what it checks.
        const int material = std::string(c.what).starts_with("an elbow") ? 7 : 2;
        EXPECT_EQ(c.changed, ChangeMaterialItems(items, material, kFlexMaterialRules));
        EXPECT_EQ(c.after, items);
    }
}

TEST_F(FlexParaSlotTest, MaterialChangeOfAStoredPart)
{
    const host::ObjectId elbow = builder->Place({.name = L"RBL-001", .at = {0, 0, 0}});
    const host::ObjectId bare = builder->Place({.name = L"RBL-002", .at = {500, 0, 0}});
    ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(elbow, kElbow420X));
    // Material 2 leads to the 421 family just as 1 does. Program and material keep their places at
    // indexes 9 and 11, so the stored list can be checked by position.
    KDuctCore_ChangeMaterialPara(2, elbow);
    host::StringList items;
    ASSERT_TRUE(tarvo::duct::ReadDuctParaRecord(elbow, items));
    EXPECT_EQ(L"複線PG:LJD421X", items[9]);
    EXPECT_EQ(L"材質:2", items[11]);
    // A part without a parameter record must not be given one by the change. The null id after it
    // has no result to check; the call only has to return.
    KDuctCore_ChangeMaterialPara(2, bare);
    EXPECT_FALSE(tarvo::duct::ReadDuctParaRecord(bare, items));
    KDuctCore_ChangeMaterialPara(2, host::ObjectId());
}

}  // namespace
