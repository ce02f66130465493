// The items of counted entities below their 工事細目 group: parts and their additions, normal
// bends at route ends, the wire lines of each wire kind of a route with their conduits, vertical
// routes, and the conduits of equipment wiring for the customer オルムンド.
#include "AddIn/KxAinReport/takeoff/entity_items.h"

#include "AddIn/KxAinReport/takeoff/equipment_conduits.h"
#include "AddIn/KxAinReport/takeoff/item_tree.h"
#include "AddIn/KxAinReport/tests/items_fixture.h"

#include "host/base/format.h"
#include "host/db/entity.h"
#include "host/db/linetype_record.h"
#include "host/db/symbol_table.h"
#include "host/db/open.h"

namespace kxreport {
namespace {

using testing::Attributes;

// The calls under test build a linked list of groups from m_list, and the test owns that list.
// Groups turns it into text so that keys, order, lengths, marks and heights are compared in one
// step.
class EntityItemsTest : public testing::ItemsFixture {
protected:
    void TearDown() override
    {
        // The list is freed here whatever the test left in it, before the base fixture is torn
        // down.
        FreeGroupList(m_list);
        m_list = nullptr;
        ItemsFixture::TearDown();
    }

    // Each group as "key title:" and its items as " name length mark height".
    std::wstring Groups() const
    {
        std::wstring text;
        // Follows the links in list order, so the expected texts also fix the order of groups and
        // items. An empty list gives an empty text.
        for (const TakeOffGroup* g = m_list; g != nullptr; g = g->next) {
            text += g->key + L" " + g->title + L":";
            for (const TakeOffItem* i = g->firstItem; i != nullptr; i = i->next)
                text += host::Format(L" %s %.2f %d %.0f", i->name, i->length,
                                     static_cast<int>(i->mark), i->installationHeight);
            text += L"\n";
        }
        return text;
    }
    static std::size_t Count(const std::wstring& text, const std::wstring& part)
    {
        std::size_t n = 0;
        // The search goes on one character after each hit, so overlapping hits count too: aa is
        // found twice in aaa.
        for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
    static void SetLinetype(host::ObjectId entity, const wchar_t* linetype)
    {
        // The entity is open for writing just until this helper returns, so the calls under test
        // can open it afterwards.
        auto opened = host::OpenForWrite<host::Entity>(entity);
        ASSERT_TRUE(opened);
        ASSERT_EQ(opened->SetLinetype(linetype), host::Status::Ok);
    }

    TakeOffGroup* m_list = nullptr;
};

TEST_F(EntityItemsTest, TheWireKindsOfARouteStopAtTheFirstAbsentOne)
{
    // MW03 is missing, so reading ends there and the CV of MW04 is not reached. In x!HIVE!y the
    // kind is the part between the two marks; a text without a mark counts whole.
    const host::ObjectId route =
        Part(L"RT-W01", 3,
             {{L"S002", L"IV"}, {L"MW02", L"x!HIVE!y"}, {L"MW04", L"CV"}, {L"MW05", L"a!b"}});
    EXPECT_EQ(RouteWireKinds(route), (std::vector<std::wstring>{L"IV", L"HIVE"}));
    // An emptied kind is not an absent one: a!! gives nothing, but the reading goes on to MW02 and
    // finds b.
    const host::ObjectId cut = Part(L"RT-W02", 3, {{L"S002", L"a!!"}, {L"MW02", L"a!b"}});
    EXPECT_EQ(RouteWireKinds(cut), (std::vector<std::wstring>{L"b"})) << "an emptied kind skipped";
}

TEST_F(EntityItemsTest, ARouteMakesAWireLineOfEachKindAndItsConduit)
{
    // IV2.0-2C (PF22) is split into the kind IV, the size 2.0-2C and the conduit PF22. The length
    // 4000 comes from S304 and the height 2700 from S401.
    const host::ObjectId route =
        Part(L"RT-W01", 3,
             {{L"S502", L"E010"}, {L"S401", L"2700"}, {L"S315", L"C1"}, {L"S304", L"4000"},
              {L"S002", L"IV2.0-2C (PF22)"}, {L"MW02", L"HIVE1.2"}});
    ASSERT_EQ(TakeOff_PlaceByCommonItem(route, m_list), 0);
    // Two wire kinds give two lines in the route's own group E010, while their one shared conduit
    // goes to the group E040.
    EXPECT_EQ(Groups(), L"E010 電線: 電線 4000.00 0 2700 耐熱電線 4000.00 0 2700\n"
                        L"E040 電線管: 合成樹脂可とう電線管 4000.00 0 2700\n");
    const TakeOffItem* wire = m_list->firstItem;
    EXPECT_EQ(wire->attributeTexts[0], L"IV");
    EXPECT_EQ(wire->attributeTexts[1], L"2.0-2C");
    EXPECT_EQ(wire->attributeTexts[2], L"配線") << "the literal column of the wire's row";
    EXPECT_EQ(wire->unit, L"m");
    EXPECT_EQ(wire->index, 10);
}

TEST_F(EntityItemsTest, ARouteWithoutS304CountsLengthZeroAfterOneMessage)
{
    const host::ObjectId route = Part(
        L"RT-W01", 3, {{L"S502", L"E010"}, {L"S401", L"2700"}, {L"S315", L"C1"}, {L"S002", L"IV2.0"}});
    ASSERT_EQ(TakeOff_PlaceByCommonItem(route, m_list), 0);
    // The route is still listed with length 0 and the call succeeds. S002 has no conduit in
    // brackets, so no E040 group appears.
    EXPECT_EQ(Groups(), L"E010 電線: 電線 0.00 0 2700\n");
    // Counting the message shows that a missing length is reported once for the route.
    EXPECT_EQ(Count(Log(), L"属性コード:[S304]が見つかりませんでした。"), 1u);
}

// The bend needs a rigid conduit with a size: VE28 and E31 count, VE without a number and PF28 do
// not. A refused end returns -1 and leaves the list empty.
TEST_F(EntityItemsTest, ARouteEndCountsANormalBendFromSize28)
{
    const struct {
        const wchar_t* s002;
        int result;
        std::wstring groups;
    } cases[] = {
        {L"(VE28)", 0, L"E040 電線管: ノーマルベンド 0.00 0 2700\n"},
        {L"(VE)", -1, L""},
        {L"(PF28)", -1, L""},
        {L"(E31)", 0, L"E040 電線管: ノーマルベンド 0.00 0 2700\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.s002));
        // Each case starts with an empty list. The pointer is reset after the free because the
        // next call and TearDown both use it.
        FreeGroupList(m_list);
        m_list = nullptr;
        const host::ObjectId end =
            Part(L"RB-E01", 3, {{L"S502", L"E010"}, {L"S401", L"2700"}, {L"S002", c.s002}});
        EXPECT_EQ(TakeOff_PlaceByCommonItem(end, m_list), c.result);
        EXPECT_EQ(Groups(), c.groups);
        // A bend is counted by number, so its length stays 0.00 and its count is 1.
        if (c.result == 0)
            EXPECT_EQ(m_list->firstItem->count, 1);
    }
}

// The part has no SNAM, which is logged, and it is listed as その他. S390 of -150 gives a second item
// with the length 150, mark 3 and height 0, provided that extraBoxes and additions are both on. A
// value of 0 adds nothing.
TEST_F(EntityItemsTest, APartWithoutANameIsOtherAndItsAdditionNeedsBothSwitches)
{
    const struct {
        const char* what;
        bool extraBoxes;
        int additions;
        const wchar_t* s390;
        std::wstring groups;
    } cases[] = {
        {"addition", true, 1, L"-150", L"E010 電線: その他 0.00 0 100 その他 150.00 3 0\n"},
        {"no addition value", true, 1, L"0", L"E010 電線: その他 0.00 0 100\n"},
        {"switch off", true, 0, L"-150", L"E010 電線: その他 0.00 0 100\n"},
        {"another customer", false, 1, L"-150", L"E010 電線: その他 0.00 0 100\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreeGroupList(m_list);
        m_list = nullptr;
        // Both switches are set in every case, since the work record keeps its values from one
        // case to the next.
        TakeOffWork().extraBoxes = c.extraBoxes;
        TakeOffWork().additions = c.additions;
        const host::ObjectId part =
            Part(L"PF-BOX", 0, {{L"S502", L"E010"}, {L"S401", L"100"}, {L"S315", L"C1"},
                                {L"S390", c.s390}});
        EXPECT_EQ(TakeOff_PlaceByCommonItem(part, m_list), 0);
        EXPECT_EQ(Groups(), c.groups);
        EXPECT_NE(Log().find(L"属性コード:[SNAM]が見つかりませんでした。"), std::wstring::npos);
    }
}

// ETAT 2 makes the floor height the length, so no S304 is needed, and S401 is passed over in
// favour of height 0. The sizes 2C+3C give two wire lines; x2 doubles each to 2 * 3500 = 7000,
// while the conduit is counted once with 3500.
TEST_F(EntityItemsTest, AVerticalRouteCountsTheFloorHeightAtHeightZeroMarkedAsRiser)
{
    TakeOffWork().floorHeightText = L"3500";
    const host::ObjectId riser =
        Part(L"RT-W01", 3,
             {{L"ETAT", L"2"}, {L"S502", L"E010"}, {L"S401", L"2700"}, {L"S315", L"C1"},
              {L"S002", L"IV2.0-2C+3C (PF22)x2"}});
    ASSERT_EQ(TakeOff_PlaceByCommonItem(riser, m_list), 0);
    EXPECT_EQ(Groups(), L"E010 電線: 電線 7000.00 1 0 電線 7000.00 1 0\n"
                        L"E040 電線管: 合成樹脂可とう電線管 3500.00 1 0\n");
}

TEST_F(EntityItemsTest, AStaleConduitRequestOfAnEarlierRouteAddsNoConduit)
{
    // A reference to the shared work record, so the last check sees what the call did to it.
    TakeOffConduitRequest& request = TakeOffWork().conduitRequest;
    // A request left pending from earlier. The new route names no conduit, so the stale one must
    // be dropped, not listed as PF 16.
    request = {1, L"PF", L"16", 900, 0};
    const host::ObjectId route =
        Part(L"RT-W01", 3, {{L"S502", L"E010"}, {L"S401", L"2700"}, {L"S315", L"C1"},
                            {L"S304", L"1000"}, {L"S002", L"IV2.0"}});
    ASSERT_EQ(TakeOff_PlaceByCommonItem(route, m_list), 0);
    EXPECT_EQ(Groups(), L"E010 電線: 電線 1000.00 0 2700\n");
    EXPECT_EQ(request.pending, 0);
}

// Adds wiring routes and equipment to the item fixture. A route and the equipment at its end are
// placed at the same point and put in one group before the conduits are worked out.
class EquipmentConduitTest : public EntityItemsTest {
protected:
    void SetUp() override
    {
        EntityItemsTest::SetUp();
        TakeOffWork().extraBoxes = true;
        // The line types go into the table before any route is made, because SetLinetype asserts
        // success and Route uses E-PHANT each time.
        auto table =
            host::OpenForWrite<host::LinetypeTable>(host::WorkingDatabase()->LinetypeTableId());
        ASSERT_TRUE(table);
        for (const wchar_t* name : {L"E-PHANT", L"E-CENT"})
            ASSERT_TRUE(table->Add(std::make_unique<host::LinetypeRecord>(name)));
    }
    // A wiring route from a to b on the E-PHANT line type.
    host::ObjectId Route(host::Point3d a, host::Point3d b, Attributes more = {})
    {
        Attributes attributes{{L"S501", L"E01"}, {L"S502", L"E010"}, {L"S401", L"2700"},
                              {L"S315", L"C1"},  {L"S304", L"3000"}, {L"S002", L"IV2.0"}};
        for (auto& a2 : more) {
            // An attribute given by the test replaces the default of the same name. Without the
            // removal the route would carry both, for example S501 as E01 and as E99.
            std::erase_if(attributes, [&](const auto& x) { return x.first == a2.first; });
            attributes.push_back(a2);
        }
        // Routes and equipment draw on the same counter, so the numbers in their names do not
        // repeat within a test.
        const host::ObjectId route = m_builder->Piece(L"RT-W" + std::to_wstring(++m_routes), a, b,
                                                      3, attributes);
        SetLinetype(route, L"E-PHANT");
        return route;
    }
    host::ObjectId Equipment(host::Point3d at, const Attributes& attributes)
    {
        return m_builder->PartAt(L"KK-" + std::to_wstring(++m_routes), at, {at}, 0,
                                 attributes);
    }
    // The conduit items of the E040 group.
    std::vector<const TakeOffItem*> Conduits() const
    {
        // The pointers belong to m_list and end with FreeGroupList, so they must not be used after
        // the list is freed. Without an E040 group the result is empty.
        std::vector<const TakeOffItem*> items;
        if (const TakeOffGroup* g = FindGroup(m_list, L"E040"))
            for (const TakeOffItem* i = g->firstItem; i != nullptr; i = i->next)
                items.push_back(i);
        return items;
    }
    int m_routes = 0;
};

TEST_F(EquipmentConduitTest, APanelFedFromAnEPhantRouteGetsTwoProtectiveConduits)
{
    // The route ends at 3000,0,0, where the panel stands. Its height of 2700 against the panel's
    // 1500 gives the drop.
    const host::ObjectId route = Route({0, 0, 0}, {3000, 0, 0});
    const host::ObjectId panel =
        Equipment({3000, 0, 0}, {{L"SDFG", L"1"}, {L"SBAN", L"1"}, {L"S401", L"1500"}});
    m_builder->Group(L"*", {route, panel});

    TakeOff_AddEquipmentWiringItems(1, route, m_list);
    const auto conduits = Conduits();
    // Fatal, so that the loop below does not pass unseen over an empty list.
    ASSERT_EQ(conduits.size(), 2u) << host::ToUtf8(Groups());
    for (const TakeOffItem* item : conduits) {
        EXPECT_EQ(item->name, L"合成樹脂可とう電線管");
        // The drop is 1200 whichever side is higher, and 500 is added to it: 1700.
        EXPECT_DOUBLE_EQ(item->length, 1700) << "|1500 - 2700| + 500";
        EXPECT_EQ(item->mark, TakeOffMark::ProtectiveConduit);
        EXPECT_DOUBLE_EQ(item->installationHeight, 0);
        EXPECT_EQ(item->unit, L"m");
        EXPECT_EQ(item->attributeTexts[1], L"22");
    }

    FreeGroupList(m_list);
    m_list = nullptr;
    // The same route and panel as before with the first argument 0, so this switch alone makes the
    // difference.
    TakeOff_AddEquipmentWiringItems(0, route, m_list);
    EXPECT_TRUE(Conduits().empty()) << "no protective conduits without 保護管集計有り";
    TakeOffWork().extraBoxes = false;
    TakeOff_AddEquipmentWiringItems(1, route, m_list);
    // The list was not freed after the call with 0, so a null pointer here also shows that that
    // call left no empty group behind.
    EXPECT_EQ(m_list, nullptr) << "nothing without the customer オルムンド";
}

// Each route differs in one point from the one that gets conduits above: the first in S501, the
// second in its line type. The panels are the same, so each rule is tested alone.
TEST_F(EquipmentConduitTest, AnExcludedWorkItemOrLineTypeGetsNoConduit)
{
    const host::ObjectId excluded = Route({0, 0, 0}, {3000, 0, 0}, {{L"S501", L"E99"}});
    const host::ObjectId plain = Route({0, 500, 0}, {3000, 500, 0});
    // Route has already set E-PHANT, so the line type is replaced afterwards.
    SetLinetype(plain, L"Continuous");
    const host::ObjectId panel =
        Equipment({3000, 0, 0}, {{L"SDFG", L"1"}, {L"SBAN", L"1"}, {L"S401", L"1500"}});
    const host::ObjectId panel2 =
        Equipment({3000, 500, 0}, {{L"SDFG", L"1"}, {L"SBAN", L"1"}, {L"S401", L"1500"}});
    // Two separate groups keep each route with its own panel.
    m_builder->Group(L"*", {excluded, panel});
    m_builder->Group(L"*", {plain, panel2});
    TakeOff_AddEquipmentWiringItems(1, excluded, m_list);
    TakeOff_AddEquipmentWiringItems(1, plain, m_list);
    EXPECT_TRUE(Conduits().empty());
}

// Both routes end at the lamp with the same drop, |1500 - 2700| + 500 = 1700. The tie goes to the
// route met first, so one piece of equipment does not get a conduit from every route that reaches
// it.
TEST_F(EquipmentConduitTest, OfEqualDropsOnlyTheRouteMetFirstGetsTheConduit)
{
    const host::ObjectId first = Route({0, 0, 0}, {3000, 0, 0});
    const host::ObjectId second = Route({3000, 3000, 0}, {3000, 0, 0});
    const host::ObjectId lamp = Equipment({3000, 0, 0}, {{L"SDFG", L"1"}, {L"S401", L"1500"}});
    m_builder->Group(L"*", {first, second, lamp});
    EXPECT_TRUE(TakeOff_IsLongestDrop(first, L"E01", 1700, lamp, 1500));
    EXPECT_FALSE(TakeOff_IsLongestDrop(second, L"E01", 1700, lamp, 1500));
    // With 1200 given for this route, the other route's 1700 is longer.
    EXPECT_FALSE(TakeOff_IsLongestDrop(first, L"E01", 1200, lamp, 1500)) << "a longer drop wins";
    TakeOff_AddEquipmentConduit(first, lamp, m_list);
    TakeOff_AddEquipmentConduit(second, lamp, m_list);
    const auto conduits = Conduits();
    ASSERT_EQ(conduits.size(), 1u);
    // The item keeps the low 32 bits of its route's handle, which shows that the conduit came from
    // the first route.
    EXPECT_EQ(conduits[0]->handleLow, static_cast<std::uint32_t>(first.GetHandle().Value()));
}

TEST_F(EquipmentConduitTest, FlexibleConduitSizesComeNearestWithTiesToTheLarger)
{
    // 19 lies 3 from both 16 and 22, and the larger wins; 18 is nearer to 16. Wanted sizes outside
    // the table take its end: 40 gives 28 and 10 gives 16.
    const struct {
        int wanted;
        int size;
    } cases[] = {{19, 22}, {18, 16}, {40, 28}, {10, 16}, {22, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        // Starts with a text so that the check can see it being overwritten.
        std::wstring name = L"old";
        int size = 0;
        ASSERT_TRUE(TakeOff_SelectFlexibleConduitSize(2, c.wanted, name, size));
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(name, L"");
    }
    std::wstring name;
    int size = 0;
    // The calls above succeeded with this file. Its removal takes effect at once, so the sizes are
    // read at each call and not kept.
    fs::remove(m_root / "items/System/拾い/プリカチューブ.csv");
    EXPECT_FALSE(TakeOff_SelectFlexibleConduitSize(2, 19, name, size));
}

TEST_F(EquipmentConduitTest, AFlexibleConduitCountsItsPiecesOf500)
{
    // Replaces the table with two sections. For the wanted 25 the nearest size under PRI is 24, 1
    // away against 5 for 30.
    std::ofstream(m_root / "items/System/拾い/プリカチューブ.csv", std::ios::trunc)
        << "[PRI]\r\n24\r\n30\r\n[PRIWP]\r\n28\r\n";
    const host::ObjectId route = Route({0, 0, 0}, {3000, 0, 0}, {{L"S002", L"IV2.0 (E25)x3"}});
    const host::ObjectId fan = Equipment({3000, 0, 0}, {{L"SDFG", L"2"}, {L"S401", L"1000"}});
    m_builder->Group(L"*", {route, fan});
    // The first argument is 0, so flexible conduits do not depend on the switch for protective
    // conduits.
    TakeOff_AddEquipmentWiringItems(0, route, m_list);
    const TakeOffGroup* flexible = FindGroup(m_list, L"PRI");
    ASSERT_NE(flexible, nullptr) << host::ToUtf8(Groups());
    const auto conduits = Conduits();
    ASSERT_EQ(conduits.size(), 1u);
    EXPECT_EQ(conduits[0]->attributeTexts[0], L"PRI");
    EXPECT_EQ(conduits[0]->attributeTexts[1], L"24");
    // The x3 of S002 gives three pieces of 500, so 1500. The height is the 1000 of the fan, not
    // the 2700 of the route.
    EXPECT_DOUBLE_EQ(conduits[0]->length, 1500);
    EXPECT_DOUBLE_EQ(conduits[0]->installationHeight, 1000);

    FreeGroupList(m_list);
    m_list = nullptr;
    // Apart from its place, this pair differs from the one above in the conduit kind and the
    // missing x3, so the empty result comes from the list of excluded kinds.
    const host::ObjectId excluded =
        Route({0, 900, 0}, {3000, 900, 0}, {{L"S002", L"IV2.0 (VE25)"}});
    const host::ObjectId fan2 = Equipment({3000, 900, 0}, {{L"SDFG", L"2"}, {L"S401", L"1000"}});
    m_builder->Group(L"*", {excluded, fan2});
    TakeOff_AddEquipmentWiringItems(0, excluded, m_list);
    EXPECT_TRUE(Conduits().empty()) << "VE is listed in プリカ対象外配管.csv";
}

}  // namespace
}  // namespace kxreport
