// Counted entities filed into the take-off tree by their attributes: groups in first-seen order,
// values the parameter table does not name under one "Z99"/"その他" group of their level with a
// message each, the ZOLM variant, disciplines from S501, areas by their title (the S966 an area
// handed to the part), and groups of a failed entity left out.
#include "AddIn/KxAinReport/takeoff/item_grouping.h"

#include "AddIn/KxAinReport/area/area_attribute_writer.h"
#include "AddIn/KxAinReport/takeoff/error_log.h"
#include "AddIn/KxAinReport/takeoff/item_tree.h"
#include "AddIn/KxAinReport/tests/takeoff_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/database.h"

#include <memory>
#include <optional>
#include <sstream>

namespace kxreport {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Builds entities in the working database, files them into the tree of the current take-off and
// prints that tree as text, so that a test can compare the whole structure at once.
class ItemGroupingTest : public testing::TakeOffFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the log path below is taken from its root folder.
        // The log of plan.dwg is the plan.log that Log() reads.
        TakeOffFixture::SetUp();
        LoadTables();
        UseErrorLogOf(RootText("plan.dwg"));
        m_builder.emplace(*host::WorkingDatabase());
    }
    void TearDown() override
    {
        // The builder was made on the working database, so it is released before the base fixture
        // is torn down.
        m_builder.reset();
        TakeOffFixture::TearDown();
    }

    // An entity with the attributes of a plain electrical item, changed by `changes` (an empty
    // value removes the attribute).
    host::ObjectId Entity(const std::wstring& name, const Attributes& changes = {})
    {
        Attributes attributes{{L"ST01", L"01"},   {L"ST02", L"11"},  {L"S50A", L"B1"},
                              {L"S966", L"一階"}, {L"S501", L"E01"}, {L"S502", L"E010"}};
        for (const auto& [id, value] : changes) {
            // The default is removed before the new value is added, so an ID never occurs twice.
            // With an empty value the attribute stays absent, which is not the same as present but
            // empty.
            std::erase_if(attributes, [&](const auto& a) { return a.first == id; });
            if (!value.empty())
                attributes.emplace_back(id, value);
        }
        // Entities stand 100 apart along x. The name is remembered by ID because the callback in
        // Place receives nothing but the ID and the group.
        const host::ObjectId id =
            m_builder->PartAt(L"KK-" + name, {m_x += 100, 0, 0}, {}, 0, attributes);
        m_names[id] = name;
        return id;
    }

    // Places the entity with one item named after it.
    int Place(host::ObjectId entity)
    {
        return PlaceEntity(entity, TakeOffWork().root, [this](host::ObjectId e, TakeOffGroup& g) {
            // Walking the links to the final null one appends the item, so items appear in the
            // order in which their entities were placed, for example [a c].
            TakeOffItem** link = &g.firstItem;
            while (*link != nullptr)
                link = &(*link)->next;
            *link = NewTakeOffItem();
            (*link)->name = m_names[e];
            return 0;
        });
    }

    // The tree as lines "key title", indented one space per level, a common-item group's items
    // after it in brackets.
    static std::wstring Tree(const TakeOffGroup* list, int depth = 0)
    {
        std::wstring text;
        for (const TakeOffGroup* g = list; g != nullptr; g = g->next) {
            text += std::wstring(static_cast<std::size_t>(depth), L' ') + g->key + L" " + g->title;
            if (g->firstItem != nullptr) {
                text += L" [";
                for (const TakeOffItem* item = g->firstItem; item != nullptr; item = item->next)
                    text += item->name + (item->next != nullptr ? L" " : L"");
                text += L"]";
            }
            // Children follow their parent's line one space deeper, and an empty list adds
            // nothing, which ends the recursion.
            text += L"\n" + Tree(g->firstChild, depth + 1);
        }
        return text;
    }
    std::wstring Log() const { return FileText(m_root / "plan.log"); }
    static std::size_t Occurrences(const std::wstring& text, const std::wstring& part)
    {
        std::size_t count = 0;
        // The search resumes one character after each hit, so overlapping matches would count as
        // well.
        for (std::size_t at = text.find(part); at != std::wstring::npos;
             at = text.find(part, at + 1))
            ++count;
        return count;
    }
    // The code stands between brackets and the line end is included, so the message for an empty
    // code does not also match the one for 77.
    static std::wstring Message210(const wchar_t* id, const wchar_t* code)
    {
        return std::wstring(L"属性コード[") + id + L"]:パラメータコード[" + code +
               L"]から名称に変換できません。\r\n";
    }

    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    std::map<host::ObjectId, std::wstring> m_names;
    double m_x = 0;
};

TEST_F(ItemGroupingTest, EqualAttributesShareTheirGroupsInFirstSeenOrder)
{
    // The first and third entity have equal attributes, and the second differs in ST01 alone. It
    // therefore gets a complete branch of its own, although its lower levels carry the same keys
    // and titles.
    const host::ObjectId first = Entity(L"a");
    const host::ObjectId renovation = Entity(L"b", {{L"ST01", L"02"}});
    const host::ObjectId second = Entity(L"c");
    for (const host::ObjectId entity : {first, renovation, second})
        EXPECT_EQ(Place(entity), 0);
    const std::wstring branch =
        L" 11 電気設備工事\n"
        L"  B1 幹線設備\n"
        L"   1 一階\n"
        L"    E 電気\n"
        L"     E01 電灯\n";
    // An area shows all four disciplines even when just E holds items; the other three stay as
    // empty groups.
    const std::wstring otherDisciplines = L"    A 空調\n    P 衛生\n    Z99 その他\n";
    EXPECT_EQ(Tree(TakeOffWork().root), L"01 建築設備工事\n" + branch + L"      E010 電線 [a c]\n" +
                                            otherDisciplines + L"02 改修工事\n" + branch +
                                            L"      E010 電線 [b]\n" + otherDisciplines);
    EXPECT_EQ(Log(), L"") << "every value was named";
}

TEST_F(ItemGroupingTest, EntitiesWithoutST01ShareOneOtherGroupWithAMessageEach)
{
    // The empty value removes ST01, while 77 is a code the parameter table does not name. Both
    // lead to the same group but log different codes.
    EXPECT_EQ(Place(Entity(L"a", {{L"ST01", L""}})), 0);
    EXPECT_EQ(Place(Entity(L"b", {{L"ST01", L"77"}})), 0);
    EXPECT_EQ(Place(Entity(L"c", {{L"ST01", L""}})), 0);
    const TakeOffGroup* root = TakeOffWork().root;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->key, L"Z99");
    EXPECT_EQ(root->title, L"その他");
    EXPECT_EQ(root->next, nullptr) << "one group for all three";
    const std::wstring log = Log();
    EXPECT_EQ(Occurrences(log, Message210(L"ST01", L"")), 2u) << host::ToUtf8(log);
    EXPECT_EQ(Occurrences(log, Message210(L"ST01", L"77")), 1u);
    // Two messages for the missing code and one for 77 make three; no other level may add an
    // error.
    EXPECT_EQ(Occurrences(log, L"ERROR-["), 3u);
}

TEST_F(ItemGroupingTest, WithZolmLevelsOneTwoAndFourHoldOneGroupEach)
{
    TakeOffWork().zolmOutput = true;
    EXPECT_EQ(Place(Entity(L"a")), 0);
    // The second entity differs from the first in exactly the three levels that ZOLM output levels
    // out, so both items must end up in one group.
    EXPECT_EQ(Place(Entity(L"b", {{L"ST01", L"02"}, {L"ST02", L"12"}, {L"S966", L"二階"}})), 0);
    EXPECT_EQ(Tree(TakeOffWork().root),
              L"Z99 その他\n"
              L" Z99 その他\n"
              L"  B1 幹線設備\n"
              L"   1 -\n"
              L"    E 電気\n"
              L"     E01 電灯\n"
              L"      E010 電線 [a b]\n"
              L"    A 空調\n    P 衛生\n    Z99 その他\n");
    // Levels 1 and 2 look up "-" instead of the entity's own code, which fails once per level and
    // entity: 2 * 2 = 4 messages. Level 4 takes "-" as its title without a message.
    const std::wstring log = Log();
    EXPECT_EQ(Occurrences(log, Message210(L"ST01", L"-")), 2u) << host::ToUtf8(log);
    EXPECT_EQ(Occurrences(log, Message210(L"ST02", L"-")), 2u);
    EXPECT_EQ(Occurrences(log, L"ERROR-["), 4u);
}

TEST_F(ItemGroupingTest, TheDisciplineFollowsTheFirstLetterOfS501)
{
    // An unnamed code such as E77 keeps the discipline of its letter and falls under Z99 one level
    // below. An unknown letter or a missing S501 goes to the Z99 discipline itself.
    const struct {
        const wchar_t* name;
        const wchar_t* s501;
    } entities[] = {{L"air", L"A12"},     {L"unnamed-air", L"A123"}, {L"x", L"X1"},
                    {L"none", L""},       {L"e77", L"E77"},          {L"e78", L"E78"},
                    {L"plumbing", L"P03"}};
    for (const auto& e : entities)
        EXPECT_EQ(Place(Entity(e.name, {{L"S501", e.s501}})), 0) << host::ToUtf8(e.name);
    // Three steps down from the root, through the levels of ST01, ST02 and S50A, lead to the area,
    // whose children are the disciplines.
    const TakeOffGroup* area = TakeOffWork().root->firstChild->firstChild->firstChild;
    ASSERT_NE(area, nullptr);
    // The air item is placed first, yet E is printed before A: disciplines keep a fixed order and
    // do not follow the entities.
    EXPECT_EQ(Tree(area->firstChild),
              L"E 電気\n"
              L" Z99 その他\n"
              L"  E010 電線 [e77 e78]\n"
              L"A 空調\n"
              L" A12 空調機\n"
              L"  E010 電線 [air]\n"
              L" Z99 その他\n"
              L"  E010 電線 [unnamed-air]\n"
              L"P 衛生\n"
              L" P03 排水\n"
              L"  E010 電線 [plumbing]\n"
              L"Z99 その他\n"
              L" Z99 その他\n"
              L"  E010 電線 [x none]\n");
    const std::wstring log = Log();
    EXPECT_EQ(Occurrences(log, Message210(L"S501", L"A123")), 1u) << host::ToUtf8(log);
    // For X1 and for the missing S501 the logged code is Z99, not the entity's own value, hence
    // two equal messages.
    EXPECT_EQ(Occurrences(log, Message210(L"S501", L"Z99")), 2u);
    EXPECT_EQ(Occurrences(log, Message210(L"S501", L"E77")), 1u);
}

TEST_F(ItemGroupingTest, TwoAreasGiveTwoGroupsKeyedOneEachWithItsDisciplines)
{
    EXPECT_EQ(Place(Entity(L"a")), 0);
    EXPECT_EQ(Place(Entity(L"b", {{L"S966", L"二階"}})), 0);
    EXPECT_EQ(Place(Entity(L"c")), 0);
    const TakeOffGroup* areas = TakeOffWork().root->firstChild->firstChild->firstChild;
    const std::wstring disciplines = L" E 電気\n  E01 電灯\n   E010 電線 [";
    const std::wstring rest = L"]\n A 空調\n P 衛生\n Z99 その他\n";
    // Both areas have the key 1, so their title alone tells them apart. The third entity finds the
    // first area again although another one was added in between.
    EXPECT_EQ(Tree(areas),
              L"1 一階\n" + disciplines + L"a c" + rest + L"1 二階\n" + disciplines + L"b" + rest);
}

// The area level reads S966 only: an area handing another attribute leaves it as the part had it.
TEST_F(ItemGroupingTest, TheAreaLevelIsTheS966AnAreaHandedToThePart)
{
    struct Case {
        const char* what;
        Attributes part;
        const wchar_t* areaId;
        const wchar_t* areaValue;
        const wchar_t* title;  // of the part's level-4 group
    };
    // These parts have no ST01, ST02 or S50A, so the upper levels hold one fallback group each and
    // the area level can be checked alone.
    const Attributes plain{{L"S501", L"E01"}, {L"S502", L"E010"}};
    const auto with = [&](Attributes items) {
        items.insert(items.end(), plain.begin(), plain.end());
        return items;
    };
    const Case cases[] = {
        {"an empty S966 takes the area's", with({{L"S966", L""}}), L"S966", L"事務エリア",
         L"事務エリア"},
        {"an S966 of its own is replaced", with({{L"S966", L"一階"}}), L"S966", L"会議室",
         L"会議室"},
        {"another attribute leaves the level empty", with({{L"KUKU", L""}, {L"S966", L""}}),
         L"KUKU", L"事務室", L""},
        {"a part without S966 keeps none", with({{L"KUKU", L""}}), L"S966", L"事務エリア", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The part is built directly because Entity() would add its own S966 and would drop an
        // empty one, and these cases depend on the difference between an empty and an absent
        // attribute.
        const host::ObjectId part = m_builder->PartAt(L"KK-P", {m_x += 100, 0, 0}, {}, 0, c.part);
        m_names[part] = L"p";
        // The area's value has to be on the part before it is placed, since grouping reads the
        // part. The call also succeeds when the part lacks the attribute, as the last case shows.
        ASSERT_EQ(WriteAreaAttribute(part, c.areaId, c.areaValue), 0);
        TakeOffGroup* root = nullptr;
        // The guard holds the address of root, not its value, so it frees whatever list
        // PlaceEntity has put there by the end of the case, including when an assertion leaves
        // early.
        const std::unique_ptr<TakeOffGroup*, void (*)(TakeOffGroup**)> freed(
            &root, [](TakeOffGroup** list) { FreeGroupList(*list); });
        ASSERT_EQ(PlaceEntity(part, root,
                              [](host::ObjectId, TakeOffGroup& g) {
                                  g.firstItem = NewTakeOffItem();
                                  return 0;
                              }),
                  0);
        const TakeOffGroup* area = root->firstChild->firstChild->firstChild;
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->key, L"1");
        EXPECT_EQ(area->title, c.title);
        EXPECT_EQ(area->next, nullptr);
    }
}

TEST_F(ItemGroupingTest, AnEntityWithoutItemsLinksNoNewGroup)
{
    EXPECT_EQ(Place(Entity(L"a")), 0);
    const std::wstring before = Tree(TakeOffWork().root);
    const auto refuse = [](host::ObjectId, TakeOffGroup&) { return -1; };
    // The refused entities would need a new group at level 2, a new group at level 1 and no new
    // group at all. In the last case the missing callback itself is the reason for the -1.
    EXPECT_EQ(PlaceEntity(Entity(L"b", {{L"ST02", L"99"}}), TakeOffWork().root, refuse), -1);
    EXPECT_EQ(PlaceEntity(Entity(L"c", {{L"ST01", L"02"}}), TakeOffWork().root, refuse), -1);
    EXPECT_EQ(PlaceEntity(Entity(L"d"), TakeOffWork().root, nullptr), -1);
    EXPECT_EQ(Tree(TakeOffWork().root), before);

    TakeOffGroup* empty = nullptr;
    // With nothing in the list beforehand, a refusal must leave the caller's pointer null and not
    // a branch of empty groups.
    EXPECT_EQ(PlaceEntity(Entity(L"e"), empty, refuse), -1);
    EXPECT_EQ(empty, nullptr);
}

}  // namespace
}  // namespace kxreport
