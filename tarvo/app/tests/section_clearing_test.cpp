// Clearing a section drawing: the ladder, the solids and the elements of one route kind or of all
// kinds go with their route groups; the rest of the drawing stays.
#include "tarvo/common/section/section_clearing.h"
#include "tarvo/common/section/section_levels.h"
#include "tarvo/common/section/section_objects.h"

#include "linked_section_fixture.h"

#include "host/db/dictionary.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"

namespace tarvo::testing {
namespace {

// Fills a section drawing with named objects, runs a clearing routine on it and compares the names
// whose objects can still be opened. The routines act on the current document, so SetUp makes the
// section current after the base fixture has built both drawings. Table tests call TearDown and
// SetUp before each case, because a case erases what the next one needs. The last two tests check
// the attribute look-up and the release of a plan record without any drawing.
class SectionClearingTest : public LinkedSectionTest {
protected:
    void SetUp() override
    {
        LinkedSectionTest::SetUp();
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
        using A = std::vector<std::pair<std::wstring, std::wstring>>;
        host::Database& db = section->GetDatabase();
        // The order here is the order Remaining() reports, so expected lists must follow it. The
        // duct and the flexible duct are both built with kind 2; the $P0K entry is what sets the
        // flexible one apart. S401 carries the level, equal here to the part's y.
        named = {
            {"pipe", sectionBuilder->PartAt(L"RT-P01", {0, 2000, 0}, {}, 1, A{{L"S401", L"2000"}})},
            {"duct", sectionBuilder->PartAt(L"RT-D01", {0, 3500, 0}, {}, 2, A{{L"S401", L"3500"}})},
            {"flex", sectionBuilder->PartAt(L"RT-K01", {0, 2500, 0}, {}, 2,
                                            A{{L"  $P0K", L"1"}, {L"S401", L"2500"}})},
            {"rack", sectionBuilder->PartAt(L"RT-R01", {0, 3000, 0}, {}, 4, A{{L"S401", L"3000"}})},
            {"pump", sectionBuilder->PartAt(L"KK-PUMP", {0, 2000, 0}, {}, 0, A{{L"S401", L"2000"}})},
            {"solid", AppendSolid(db)},
            {"aec", AppendAecMember(db)},
            {"level line", Append(db, LadderLine(kSectionLineLayer))},
            {"level text", Append(db, LadderText(kSectionTextLayer))},
            {"line elsewhere", Append(db, LadderLine(L"0"))},
            {"text elsewhere", Append(db, LadderText(L"0"))},
        };
        // Id() searches the list above, so the group can only be made after it is filled. The name
        // * asks for an anonymous group.
        pipeGroup = sectionBuilder->Group(L"*", {Id("pipe"), Id("pump")});
    }
    static std::unique_ptr<host::Entity> LadderLine(const wchar_t* layer)
    {
        // The same line is used on the ladder layer and on layer 0, so only the layer can decide
        // whether it is erased.
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
        (void)line->SetLayer(layer);
        return line;
    }
    static std::unique_ptr<host::Entity> LadderText(const wchar_t* layer)
    {
        auto text = std::make_unique<host::Text>(host::Point3d(0, 0, 0), L"FL±0", 2.5);
        (void)text->SetLayer(layer);
        return text;
    }
    host::ObjectId Id(const std::string& name) const
    {
        for (const auto& [n, id] : named)
            if (n == name)
                return id;
        // An unknown name fails the test and yields a null id, so a typing slip in a case does not
        // pass unnoticed.
        ADD_FAILURE() << name;
        return {};
    }
    // Ids of erased objects stay in the list but no longer open for reading, which is how an
    // erasure shows.
    std::vector<std::string> Remaining() const
    {
        std::vector<std::string> names;
        for (const auto& [name, id] : named)
            if (host::OpenForRead(id))
                names.push_back(name);
        return names;
    }

    std::vector<std::pair<std::string, host::ObjectId>> named;
    host::ObjectId pipeGroup;
};

TEST_F(SectionClearingTest, EachKindTakesItsElementsAndTheLadderAndSolidsGoAlways)
{
    // These two stand last in the named list, so they can be appended to each case's remaining
    // names.
    const std::vector<std::string> kept = {"line elsewhere", "text elsewhere"};
    struct Case {
        const char* name;
        int kind;
        std::vector<std::string> remaining;
    };
    // Solids and ladder objects are in no remaining list, since they go whatever the kind. Kind 5
    // takes only the flexible duct, kind 2 takes both ducts, and -1 takes every kind.
    const Case cases[] = {
        {"flexible ducts only", 5, {"pipe", "duct", "rack", "pump"}},
        {"every duct, flexible ones too", 2, {"pipe", "rack", "pump"}},
        {"pipes", 1, {"duct", "flex", "rack", "pump"}},
        {"equipment", 0, {"pipe", "duct", "flex", "rack"}},
        {"cable racks", 4, {"pipe", "duct", "flex", "pump"}},
        {"every kind", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds both drawings by hand; the framework's own TearDown then matches the last
        // SetUp.
        TearDown();
        SetUp();
        KxceComn_ClearSectionKind(c.kind);
        std::vector<std::string> expected = c.remaining;
        expected.insert(expected.end(), kept.begin(), kept.end());
        EXPECT_EQ(Remaining(), expected);
    }
}

TEST_F(SectionClearingTest, AnEmptiedAnonymousGroupIsPurged)
{
    // Only the pipe leaves the group here. The pump keeps it alive until everything is cleared and
    // the group has no member left.
    KxceComn_ClearSectionKind(1);
    EXPECT_TRUE(host::OpenForRead(pipeGroup)) << "the pump is still a member";
    KxceComn_ClearSectionAll();
    EXPECT_FALSE(host::OpenForRead(pipeGroup));
}

TEST_F(SectionClearingTest, TheOutsReachAThousandBeyondTheLevelsFound)
{
    struct Case {
        const char* name;
        double lowest, highest;
        double lowestAfter, highestAfter;
    };
    // The fixture's levels run from 2000 to 3500, which gives 1000 and 4500 with the extra
    // thousand. The outs only widen: 0 and 5000 already enclose that range and stay, while 2500
    // and 3000 become 1000 and 4500.
    const Case cases[] = {
        {"levels inside the outs leave them", 0, 5000, 0, 5000},
        {"levels beyond them move them", 2500, 3000, 1000, 4500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Both outs are read as well as written, so they need a value before the call.
        double lowest = c.lowest;
        double highest = c.highest;
        KxceComn_ClearSectionDrawing(-1, &lowest, &highest);
        EXPECT_EQ(lowest, c.lowestAfter);
        EXPECT_EQ(highest, c.highestAfter);
    }
}

TEST_F(SectionClearingTest, EquipmentOfANegativeKindGoesWhenConnectedToThatKind)
{
    const host::ObjectId loose = sectionBuilder->PartAt(L"KK-FAN", {900, 0, 0}, {{900, 0, 0}}, 0);
    // The unit shares the point (0,0,0) with the start of the duct piece and is grouped with it
    // below; the fan has a connection point but no group.
    const host::ObjectId unit = sectionBuilder->PartAt(L"KK-AHU", {0, 0, 0}, {{0, 0, 0}}, 0);
    const host::ObjectId piece = sectionBuilder->Piece(L"RT-D02", {0, 0, 0}, {500, 0, 0}, 2);
    sectionBuilder->Group(L"*", {piece, unit});
    KxceComn_ClearSectionKind(-4);  // cable racks: the unit is on a duct
    EXPECT_TRUE(host::OpenForRead(unit));
    KxceComn_ClearSectionKind(-2);
    EXPECT_FALSE(host::OpenForRead(unit));
    EXPECT_TRUE(host::OpenForRead(piece)) << "only equipment goes for a negative kind";
    EXPECT_TRUE(host::OpenForRead(loose));
}

TEST_F(SectionClearingTest, OnlyASectionDrawingIsCleared)
{
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
    // The working database is the section while the current document is the plan, so the test
    // shows that the current document decides.
    host::SetWorkingDatabase(&section->GetDatabase());
    KxceComn_ClearSectionAll();
    host::SetWorkingDatabase(&plan->GetDatabase());
    EXPECT_EQ(Remaining().size(), named.size());
}

TEST_F(SectionClearingTest, ThePartnerIsClearedFromThePlanAndThePlanComesBack)
{
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
    const host::LockMode before = section->CurrentLock();
    KxceComn_ClearPartnerSection();
    EXPECT_EQ(Remaining(), (std::vector<std::string>{"line elsewhere", "text elsewhere"}));
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    EXPECT_EQ(section->CurrentLock(), before);
    // The plan's own objects are no section elements.
    EXPECT_TRUE(host::OpenForRead(pipe));
    EXPECT_TRUE(host::OpenForRead(solid));
}

TEST(SectionAttributeValue, FindsTheFirstStringThatBeginsWithTheId)
{
    // Each string holds its id, then its value, divided by bars. S401 stands before S4010, so the
    // short text S40 meets S401 first and gives 2500. An id with an empty value (SSIZ) and a
    // missing id (S402) both give an empty text, and a caller cannot tell them apart.
    const host::StringList record = {L"3|RT-001|1|", L"  S401|2500|1|0|99|1|", L"S4010|7|",
                                     L"$P0K|1|", L"SSIZ||"};
    struct Case {
        const wchar_t* id;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"S401", L"2500"},  // leading blanks do not count
        {L"S4010", L"7"},  {L"$P0K", L"1"}, {L"SSIZ", L""}, {L"S402", L""},
        {L"S40", L"2500"},  // the first string that begins with the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.id));
        EXPECT_EQ(KxceComn_FindAttrValue(record, c.id), c.value);
    }
}

TEST(SectionWorkRecord, ReleasingEmptiesItsLists)
{
    host::Document* doc = nullptr;
    // Null documents are enough, as only the two lists are checked.
    SecPlanRecord record{doc, {L"A", L"B"}, {nullptr, nullptr}};
    KxceComn_FreeSectionWork(record);
    EXPECT_TRUE(record.sectionNames.empty());
    EXPECT_TRUE(record.sections.empty());
}

}  // namespace
}  // namespace tarvo::testing
