// Quick find's conditions: the operators on texts, numbers and dates, and the values objects give
// for attributes and the pseudo attributes (area within 2, colour, line type, wire-count symbol
// and text).
#include "AddIn/KXToolAddIn/quickfind/find_conditions.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kxtool::FindCondition;

TEST(FindConditions, OperatorsCompareTextsNumbersAndDates)
{
    struct Case {
        const wchar_t* object;
        const wchar_t* op;
        const wchar_t* wanted;
        bool matches;
    };
    // ＞ and ＜ include equality, so 100 passes both against 100. Era years are converted before
    // comparing: H30 is 2018, so H30.4.1 equals 2018/4/1, and R2.4.1 (2020) lies after H31.4.30
    // (2019). "20180401" without separators is not taken as a date, so comparing it with H30.4.1
    // mixes a number and a date and fails. An unknown operator matches nothing, even with equal
    // texts.
    const Case cases[] = {
        {L"100", L"＞", L"100", true},
        {L"99.5", L"＞", L"100", false},
        {L"100", L"＜", L"100", true},
        {L"150", L"＜", L"100", false},
        {L"VP-40", L"＝", L"VP-40", true},
        {L"VP-40", L"＝", L"VP-50", false},
        {L"VP-40", L"≠", L"VP-50", true},
        {L"VP-40", L"≠", L"VP-40", false},
        {L"VP-40", L"一致", L"VP-40", true},
        {L"給水ポンプ", L"含む", L"ポンプ", true},
        {L"給水ポンプ", L"含む", L"ファン", false},
        // An object without the value fails whatever the operator.
        {L"", L"≠", L"VP-40", false},
        {L"", L"＜", L"100", false},
        // Dates compare as dates, however written.
        {L"H30.4.1", L"＝", L"2018/4/1", true},
        {L"平成30年4月2日", L"＞", L"2018/4/1", true},
        {L"R2.4.1", L"＞", L"H31.4.30", true},
        {L"H30.4.1", L"＜", L"2018/3/31", false},
        // At least and at most need both values dates or neither.
        {L"H30.4.1", L"＞", L"100", false},
        {L"20180401", L"＞", L"H30.4.1", false},
        {L"VP-40", L"?", L"VP-40", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.object) + L" " + c.op + L" " + c.wanted));
        // The wanted value comes before the operator here, unlike the order of the fields in Case.
        EXPECT_EQ(kxtool::ValueMatches(c.object, c.wanted, c.op), c.matches);
    }
}

class FindConditionsTest : public kxtool_test::ToolFixture {
protected:
    host::Database& Db() { return host::DocumentManager::Get().Current()->GetDatabase(); }
    // Adds an entity to model space, which takes ownership, and returns its id. The application
    // names are registered before the extended data is set, because data under an unregistered
    // name is refused. Registration is repeated on each call, so its result is ignored. The lock
    // is held until the entity is appended.
    host::ObjectId Append(std::unique_ptr<host::Entity> entity, const host::CodedList& xdata = {})
    {
        host::Document& doc = *host::DocumentManager::Get().Current();
        host::DocumentLock lock(doc);
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR", L"KX_WIREJOSU"})
            (void)host::RegisterApp(Db(), app);
        if (!xdata.empty())
            EXPECT_EQ(entity->SetXData(xdata), host::Status::Ok);
        return *host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId())
                    ->AppendEntity(std::move(entity));
    }
    // Wraps a single condition, giving the same text for both of its value fields. marked is
    // optional; by default a null pointer is passed on.
    bool Matches(host::ObjectId id, const wchar_t* attribute, const wchar_t* op,
                 const wchar_t* value, bool* marked = nullptr)
    {
        return kxtool::MatchesConditions(id, {FindCondition{attribute, value, op, value}}, marked);
    }
};

TEST_F(FindConditionsTest, AttributesAndPseudoAttributesGiveTheirValues)
{
    auto pump = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 10, 0));
    (void)pump->SetColorIndex(3);
    // A 1001 entry names the application and the 1000 strings after it are its data. In each
    // string the attribute's code comes before the first bar and its value after it, so S002 gives
    // "VP-40".
    const host::ObjectId id = Append(std::move(pump), {{1001, std::wstring(L"KX_ATTR")},
                                                       {1000, std::wstring(L"S001|ポンプ|1|0|")},
                                                       {1000, std::wstring(L"S002|VP-40|1|0|")}});
    EXPECT_TRUE(Matches(id, L"S002", L"＝", L"VP-40"));
    EXPECT_TRUE(Matches(id, L"S001", L"含む", L"ポン"));
    // A missing attribute has no value: "different" fails on it.
    EXPECT_FALSE(Matches(id, L"S003", L"≠", L"VP-40"));
    // The pseudo attribute reads the colour index set above, as text.
    EXPECT_TRUE(Matches(id, L"$998", L"＝", L"3"));
    // No line type was set on the line, so it reports the default ByLayer.
    EXPECT_TRUE(Matches(id, L"$995", L"＝", L"ByLayer"));
    // Every condition must hold.
    EXPECT_FALSE(kxtool::MatchesConditions(
        id, {{L"S002", L"VP-40", L"＝", L"VP-40"}, {L"$998", L"1", L"＝", L"1"}}));
}

TEST_F(FindConditionsTest, AnAreaWithinTwoOfTheValueCountsAsIt)
{
    // A line has no area of its own: the box of its extents, 10 by 10, counts.
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 10, 0)));
    EXPECT_DOUBLE_EQ(kxtool::ObjectArea(line), 100.0);
    struct Case {
        const wchar_t* value;
        bool matches;
    };
    // The limit of 2 is itself excluded: against an area of 100, 101.9 and 98.1 are 1.9 away and
    // match, while 102 and 98 are exactly 2 away and do not.
    for (const Case& c : {Case{L"100", true}, Case{L"101.9", true}, Case{L"98.1", true},
                          Case{L"102", false}, Case{L"98", false}}) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        EXPECT_EQ(Matches(line, L"$999", L"＝", c.value), c.matches);
    }
    // A circle's own area, as a whole number.
    const host::ObjectId circle = Append(
        std::make_unique<host::Circle>(host::Point3d(0, 0, 0), host::Vector3d(0, 0, 1), 10.0));
    // Radius 10 gives about 314.16, reported as "314". The zeros in the condition have no effect
    // on the value read.
    EXPECT_EQ(kxtool::ObjectValue(circle, {L"$999", L"0", L"＝", L"0"}), L"314");
    EXPECT_TRUE(Matches(circle, L"$999", L"＞", L"300"));
}

TEST_F(FindConditionsTest, WireCountConditionsReadTheSymbolAndTheTextAndMarkWiring)
{
    // Declared outside the inner scope because the reference below needs the id after the lock and
    // the open record are gone.
    host::ObjectId block;
    {
        // The scope ends the lock and closes the block record before Append takes a lock of its
        // own and inserts a reference to the block.
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        block = *host::OpenForWrite<host::BlockTable>(Db().BlockTableId())
                     ->Add(std::make_unique<host::BlockRecord>(L"RTW1"));
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        // The definition gets two points 1000 apart on the length layer and a text on the
        // annotation layer; the layers are set before the entities are handed to the record.
        for (double x : {0.0, 1000.0}) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d(x, 0, 0));
            (void)point->SetLayer(KXLENGTH_LAYER);
            (void)record->AppendEntity(std::move(point));
        }
        // Written in lower case on purpose of the $996 checks below, which find it as "3C".
        auto text = std::make_unique<host::Text>(host::Point3d(400, 50, 0), L"3c", 20);
        (void)text->SetLayer(KXANNO_LAYER);
        (void)record->AppendEntity(std::move(text));
    }
    // Two applications share one list: each 1001 entry opens a new section. $997 is compared with
    // the first string under KX_WIREJOSU, while $996 takes its text from the block's definition.
    const host::ObjectId wiring =
        Append(std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block),
               {{1001, std::wstring(L"KX_LINK")},
                {1000, std::wstring(L"3|1|")},
                {1001, std::wstring(L"KX_WIREJOSU")},
                {1000, std::wstring(L"3本.dxf")},
                {1000, std::wstring(L"1.0")}});
    // Starts as false so that a true afterwards can only come from the call.
    bool marked = false;
    EXPECT_TRUE(Matches(wiring, L"$997", L"＝", L"3本.dxf", &marked));
    EXPECT_TRUE(marked);
    EXPECT_FALSE(Matches(wiring, L"$997", L"＝", L"4本.dxf"));
    // The text in upper case.
    EXPECT_TRUE(Matches(wiring, L"$996", L"一致", L"3C"));
    EXPECT_TRUE(Matches(wiring, L"$996", L"含む", L"C"));
    // An object without wire-count data gives no value, and is not marked.
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    // Reset because the wiring match left it true, which would hide whether the call on the plain
    // line marks anything.
    marked = false;
    // Even "different" fails here, since the line has no symbol to compare.
    EXPECT_FALSE(Matches(line, L"$997", L"≠", L"3本.dxf", &marked));
    EXPECT_FALSE(marked);
}

}  // namespace
