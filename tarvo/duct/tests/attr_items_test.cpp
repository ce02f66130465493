// Attribute item access of route parts on their KX_ATTR records: read one value, replace it or
// append a missing item, and the joint size and height change of a duct piece.
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/standin/pending_calls.h"

#include "attr_record_fixture.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// The records are written whole, so the tests can rely on which items a part has and where they
// stand in the list.
class AttrItemsTest : public tarvo::testing::AttrRecordTest {
protected:
    // A rectangular duct piece whose record holds a type-6 SELV item.
    host::ObjectId RectangularPiece()
    {
        // The tests use fixed places in this list: S121 is at index 3 and SELV at index 5. SELV
        // minus S401 is 3700 - 2700 = 1000, the offset that the height test follows. The S303
        // value contains the text S401, so a search for an ID anywhere in an item could hit the
        // wrong one.
        return Part(L"RT-001", {L"6|RT-001|1.00|", L"S016|KAKU|2|1|10|1|", L"S120|300|6|1|11|1|",
                                L"S121|500|6|1|12|1|", L"S401|2700|6|1|13|1|",
                                L"SELV|3700|6|0|14|0|", L"S303|一般 S401|2|1|15|1|"});
    }
    // For such a part the reader gives an empty value and DuctCore_SetEntityAttr returns -1.
    host::ObjectId BarePart() { return Part(L"RT-002", {}); }
};

TEST_F(AttrItemsTest, GetAttrValueReadsTheValueFieldOfTheItemThatBeginsWithTheId)
{
    const host::ObjectId piece = RectangularPiece();
    const host::ObjectId bare = BarePart();
    struct Case {
        host::ObjectId id;
        const wchar_t* attributeId;
        const wchar_t* value;
    };
    const Case cases[] = {
        {piece, L"S120", L"300"},
        {piece, L"SELV", L"3700"},
        {piece, L"S122", L""},  // missing
        {bare, L"S120", L""},   // no record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.attributeId));
        // Starting from a filled string proves that a missing item or record clears the output
        // instead of leaving the old value.
        std::wstring value = L"untouched";
        DuctCore_GetAttrValue(c.id, c.attributeId, value);
        EXPECT_EQ(value, c.value);
    }
    // An ID that stands only inside another item's value is not an item.
    std::wstring value;
    // S500 occurs here just as the value of S303, so the lookup has to compare the first field of
    // an item.
    SetRecord(bare, {L"1|RT-002|1.00|", L"S303|S500|2|1|15|1|"});
    DuctCore_GetAttrValue(bare, L"S500", value);
    EXPECT_EQ(value, L"");

    // Erased parts are not read.
    ASSERT_EQ(host::OpenForWrite<host::Entity>(piece)->Erase(), host::Status::Ok);
    DuctCore_GetAttrValue(piece, L"S120", value);
    EXPECT_EQ(value, L"");
}

TEST_F(AttrItemsTest, SetEntityAttrReplacesTheValueOrAppendsTheMissingItem)
{
    const host::ObjectId piece = RectangularPiece();
    const host::StringList before = Record(piece);
    // An existing item has its value exchanged in place, while a missing ID goes to the end of the
    // record with the fields 2|1|99|1.
    EXPECT_EQ(DuctCore_SetEntityAttr(piece, L"SELV", L"3500"), 0);
    EXPECT_EQ(DuctCore_SetEntityAttr(piece, L"S999", L"abc"), 0);
    host::StringList expected = before;
    expected[5] = L"SELV|3500|6|0|14|0|";  // type 6 and its flags kept
    expected.push_back(L"S999|abc|2|1|99|1|");
    EXPECT_EQ(Record(piece), expected);
}

// Appending needs a record to append to: without one the call returns -1 and creates none, and a
// null id gives the same result.
TEST_F(AttrItemsTest, SetEntityAttrLeavesAPartWithoutARecordAlone)
{
    const host::ObjectId bare = BarePart();
    EXPECT_EQ(DuctCore_SetEntityAttr(bare, L"S120", L"300"), -1);
    EXPECT_FALSE(hostutil::HasXData(bare, kxcomn::kAttributeApp));
    EXPECT_EQ(DuctCore_SetEntityAttr(host::ObjectId(), L"S120", L"300"), -1);
}

// The list form follows the same replace or append rule as the entity form, but needs no placed
// part.
TEST_F(AttrItemsTest, SetArrayAttrWorksOnTheListAlone)
{
    host::StringList list = {L"1|RT-001|1.00|", L"S120|300|6|1|11|1|"};
    DuctCore_SetArrayAttr(list, L"S120", L"350");
    DuctCore_SetArrayAttr(list, L"S401", L"2500");
    EXPECT_EQ(list, (host::StringList{L"1|RT-001|1.00|", L"S120|350|6|1|11|1|",
                                      L"S401|2500|2|1|99|1|"}));
}

TEST(CopyAttrValues, CarriesEveryValueButTheExcludedOnes)
{
    // The source repeats S401 (2700, then 9999), has an SNEW row that the target lacks, and ends
    // with an S999 that has no further fields. Its full rows carry 99 where the target has 1, 2
    // and 3, so a row copied whole instead of by value would fail the comparison.
    const host::StringList source = {L"S401|2700|6|1|99|1|", L"S303|SA|1|1|99|1|",
                                     L"S120|400|6|1|99|1|", L"S401|9999|6|1|99|1|",
                                     L"SNEW|x|1|1|99|1|", L"S999"};
    const host::StringList target = {L"S401|0|6|1|1|1|", L"S303||1|1|2|1|",
                                     L"S120|200|6|1|3|1|"};
    struct Case {
        const char* what;
        // Target items with these IDs keep their values. The lower-case s401 of the last case
        // excludes nothing, so S401 still becomes 2700.
        host::StringList excluded;
        host::StringList expected;
    };
    const Case cases[] = {
        {"no exclusions: every value, the first row of a repeated ID",
         {},
         {L"S401|2700|6|1|1|1|", L"S303|SA|1|1|2|1|", L"S120|400|6|1|3|1|"}},
        {"the height excluded",
         {L"S401"},
         {L"S401|0|6|1|1|1|", L"S303|SA|1|1|2|1|", L"S120|400|6|1|3|1|"}},
        {"two excluded; an ID is matched with case",
         {L"S303", L"S120", L"s401"},
         {L"S401|2700|6|1|1|1|", L"S303||1|1|2|1|", L"S120|200|6|1|3|1|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList list = target;
        DuctCore_CopyAttrValues(&list, source, c.excluded);
        EXPECT_EQ(list, c.expected) << "a row the target lacks (SNEW) is not added";
    }
    DuctCore_CopyAttrValues(nullptr, source, {});  // no target: nothing happens
}

TEST_F(AttrItemsTest, SetAttrValueReplacesOnlyAnExistingItem)
{
    using Setter = void (*)(host::ObjectId, std::wstring, std::wstring);
    // Both setters take the same arguments and must behave alike, so one body runs for each of
    // them on a newly placed piece.
    for (Setter set : {Setter{&DuctCore_SetAttrValue}, Setter{&DuctCore_SetAttrValue2}}) {
        SCOPED_TRACE(set == &DuctCore_SetAttrValue ? "SetAttrValue" : "SetAttrValue2");
        const host::ObjectId piece = RectangularPiece();
        const host::StringList before = Record(piece);
        set(piece, L"S999", L"1");
        // Unlike DuctCore_SetEntityAttr, these setters do not append a missing ID.
        EXPECT_EQ(Record(piece), before);
        set(piece, L"S121", L"600");
        EXPECT_EQ(Record(piece)[3], L"S121|600|6|1|12|1|");
    }
}

// Where elevations are kept, SELV moves by the change in S401: 3700 - 2700 + 2500 = 3500. With
// both options off it stays at 3700 although the height has changed.
TEST_F(AttrItemsTest, SetPieceSizeHeightKeepsTheElevationOffsetOnlyWhereElevationsAreKept)
{
    struct Case {
        const char* name;
        bool rvm;
        bool elRoute;
        const wchar_t* elevation;
    };
    const Case cases[] = {
        {"plain", false, false, L"3700"},
        {"RVM", true, false, L"3500"},
        {"EL_ROUTE", false, true, L"3500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both options are written on each pass, so a value from the previous case can't carry
        // over.
        tarvo::duct::DuctOptions().rvmEngineVariant = c.rvm;
        tarvo::duct::DuctOptions().elRoute = c.elRoute;
        host::ObjectId piece = RectangularPiece();
        const host::ObjectId before = piece;
        // An empty point list asks for the attribute change alone. For this KAKU piece the size
        // goes to S121, and S120 keeps its 300.
        EXPECT_EQ(DuctCore_SetPieceSizeHeight(piece, {}, L"400", L"2500"), 0);
        // The id is the same after the call, so the reads below go to the part that was passed in.
        EXPECT_EQ(piece, before);
        CAttributeData attributes;
        EXPECT_EQ(attributes.GetValueAttID(piece, L"S121"), L"400");
        EXPECT_EQ(attributes.GetValueAttID(piece, L"S120"), L"300");
        EXPECT_EQ(attributes.GetValueAttID(piece, L"S401"), L"2500");
        EXPECT_EQ(attributes.GetValueAttID(piece, L"SELV"), c.elevation);
    }
}

TEST_F(AttrItemsTest, SetPieceSizeHeightKeepsWhatIsNotGivenAndRebuildsOnlyWithFourPoints)
{
    tarvo::duct::DuctOptions().elRoute = true;
    host::ObjectId piece = RectangularPiece();
    // With MARU the given size goes to S120 instead of S121. SELV is left out so that the call has
    // to append it, with the missing value counted as 0.
    SetRecord(piece, {L"3|RT-001|1.00|", L"S016|MARU|2|1|10|1|", L"S120|300|6|1|11|1|",
                      L"S401|2700|6|1|13|1|"});
    // Calls recorded earlier are dropped, so the check for an empty list below speaks for the next
    // call alone.
    tarvo::ClearPendingCalls();
    // Three points are one short of a redraw, and the null height keeps S401 at 2700.
    EXPECT_EQ(DuctCore_SetPieceSizeHeight(piece, {{0, 0, 0}, {1000, 0, 0}, {0, 0, 0}}, L"250",
                                          nullptr),
              0);
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(piece, L"S120"), L"250");  // a round piece's diameter
    EXPECT_EQ(attributes.GetValueAttID(piece, L"S401"), L"2700");
    EXPECT_EQ(attributes.GetValueAttID(piece, L"SELV"), L"0");  // appended: 0 - 2700 + 2700
    EXPECT_TRUE(tarvo::PendingCalls().empty());

    // The null size keeps the 250 stored by the first call, and the redraw takes its width from
    // there.
    EXPECT_EQ(DuctCore_SetPieceSizeHeight(piece, {{0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0}},
                                          nullptr, L"2600"),
              0);
    EXPECT_EQ(attributes.GetValueAttID(piece, L"S120"), L"250");
    EXPECT_EQ(attributes.GetValueAttID(piece, L"S401"), L"2600");
    // The block is redrawn as a round double-line piece 250 across along the line.
    host::ObjectId block;
    // The block is looked up after the call, so the lines examined belong to the block the piece
    // refers to now.
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        block = reference->BlockRecordId();
    bool upperSide = false;
    bool lowerSide = false;
    for (const host::ObjectId id : host::OpenForRead<host::BlockRecord>(block)->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        // Lines that span less than 999 in x are passed over, which leaves those that run the
        // whole 1000 of the piece.
        if (!line || std::abs(line->Start().x - line->End().x) < 999.0)
            continue;
        // A diameter of 250 centred on the x axis puts the sides at y = 125 and y = -125. Each
        // flag stays set once its side has been seen, whatever lines follow.
        upperSide = upperSide || std::abs(line->Start().y - 125.0) < 1e-6;
        lowerSide = lowerSide || std::abs(line->Start().y + 125.0) < 1e-6;
    }
    EXPECT_TRUE(upperSide);
    EXPECT_TRUE(lowerSide);
}

// Adds duct tables on disk to the drawing, because the values of a preview piece come from the
// table its text names and not from a record.
class DragPieceAttrTest : public tarvo::testing::AttrRecordTest {
protected:
    void SetUp() override
    {
        AttrRecordTest::SetUp();
        UseSettingsText("");
        // The attribute tables are read through the suite's main settings file.
        m_settingsFile = KXCE_INIFILE;
        // KXCE_INIFILE is shared beyond this test, so its old value is kept in m_settingsFile and
        // put back in TearDown.
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        const std::filesystem::path folder = Installation() / "Parts" / "経路" / "ダクト";
        std::filesystem::create_directories(folder);
        // The third field of a row is the ID and the fourth its value. This table has S121 and
        // S122 and the round one has S120, so the value found tells which table was read.
        tarvo::testing::WriteBytes(folder / "角ダクト.csv",
                                   "角ダクト|ダクト|S121|400|2|1|10|1|\r\n"
                                   "角ダクト|ダクト|S122|300|2|1|11|1|\r\n");
        tarvo::testing::WriteBytes(folder / "丸ダクト.csv", "丸ダクト|ダクト|S120|250|2|1|10|1|\r\n");
    }
    // A preview block of the placed part's block.
    host::Entity* PreviewOf(const std::wstring& partName)
    {
        // The part is placed to obtain its block record; the returned entity is a second, separate
        // reference to that block.
        const host::ObjectId placed = builder->Place({.name = partName, .at = {0, 0, 0}});
        auto reference = host::OpenForRead<host::BlockReference>(placed);
        EXPECT_TRUE(reference);
        return new host::BlockReference({0, 0, 0}, reference->BlockRecordId());
    }
    static host::Entity* PreviewLine() { return new host::Line({0, 0, 0}, {100, 0, 0}); }
    void TearDown() override
    {
        KXCE_INIFILE = m_settingsFile;
        AttrRecordTest::TearDown();
    }

private:
    std::wstring m_settingsFile;
};

// The preview texts name the tables by this path, while SetUp writes them below Installation().
// Both have to lead to the same folder for a lookup to find a value.
constexpr const wchar_t* kTables = L"C:\\kx\\Parts\\経路\\ダクト\\";

// The search starts at the entity after the given index, so -1 includes the first one. From 0 it
// passes the RBL block at 1 and takes the RT block at 2, whose table gives 400 for S121.
TEST_F(DragPieceAttrTest, TheNextRoutePieceOfThePreviewNamesTheTable)
{
    const std::wstring round = std::wstring(L"RT ") + kTables + L"丸ダクト.csv 250";
    const std::wstring square = std::wstring(L"RT ") + kTables + L"角ダクト.csv 400x300";
    CDrag drag;
    drag.Append(PreviewLine(), round.c_str());                                      // 0
    drag.Append(PreviewOf(L"RBL-001"), (std::wstring(L"RBL ") + kTables + L"丸ダクト.csv").c_str());
    drag.Append(PreviewOf(L"RT-001"), square.c_str());                              // 2
    // The table named here does hold S121, so the empty result from index 2 shows that the RBT
    // block was passed over and not that the item was missing.
    drag.Append(PreviewOf(L"RBT-001"), square.c_str());                             // 3
    struct Case {
        const char* what;
        int index;
        const wchar_t* attributeId;
        const wchar_t* value;
    };
    const Case cases[] = {
        {"a line after the start", -1, L"S120", L"250"},
        {"a symbol block is passed over", 0, L"S121", L"400"},
        {"the table's second item", 0, L"S122", L"300"},
        {"an ID the table lacks", 0, L"S999", L""},
        {"only symbol blocks follow", 2, L"S121", L""},
        {"the last entity", 3, L"S121", L""},
        {"past the end", 10, L"S121", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DuctCore_GetDragPieceAttrValue(drag, c.index, c.attributeId), c.value);
    }
}

// The search does not go on after a failed lookup: from -1 the absent table yields an empty value,
// although the next entity could supply 400.
TEST_F(DragPieceAttrTest, TheFirstRoutePieceDecidesEvenWithoutItsTable)
{
    CDrag drag;
    drag.Append(PreviewLine(), (std::wstring(L"RT ") + kTables + L"無い.csv 400x300").c_str());
    // With no size in the text, the 400 can come from the table file alone.
    drag.Append(PreviewLine(), (std::wstring(L"RT ") + kTables + L"角ダクト.csv").c_str());
    drag.Append(PreviewLine());
    EXPECT_EQ(DuctCore_GetDragPieceAttrValue(drag, -1, L"S121"), L"") << "no such table";
    EXPECT_EQ(DuctCore_GetDragPieceAttrValue(drag, 0, L"S121"), L"400") << "a name without size";
    EXPECT_EQ(DuctCore_GetDragPieceAttrValue(drag, 1, L"S121"), L"") << "a line without text";
}

}  // namespace
