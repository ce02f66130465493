// Pending colours, block reference properties and the straight pieces adjoining a fitting.
#include "attr_record_fixture.h"

#include "tarvo/duct/rework/adjoining_pieces.h"
#include "tarvo/duct/rework/pending_color.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Checks how a colour waiting in a part's record is carried out, how block properties are set and
// read back, and which straight pieces are gathered around a fitting. The colour waits as a $PCI
// entry in the attribute record; applying it recolours the reference and its attributes and takes
// the entry out, so tests look at both the entity and the record. The adjoining-piece test uses a
// second fixture and a small drawing of its own, in which two pieces compete for one connection
// point.
class ReworkPendingColor : public tarvo::testing::AttrRecordTest {
protected:
    host::ObjectId Fitting(const host::StringList& record)
    {
        // The part carries one attribute so that the tests can see whether a colour reaches it.
        // The record is set after placing and is the one the pending colour is read from.
        const host::ObjectId id = builder->Place({.name = L"RBL-001",
                                                  .at = {0, 0, 0},
                                                  .layer = L"DUCT",
                                                  .referenceAttributes = {{L"TAG", L"A"}}});
        SetRecord(id, record);
        return id;
    }
    static int ColorOf(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        // -1 stands for an entity that could not be opened; none of the colours expected here has
        // that value.
        return entity ? entity->ColorIndex() : -1;
    }
    // Callers include the closing bar: "$PCI|" does not match an entry beginning "$PCIX|".
    static bool HasEntryBeginning(const host::StringList& record, const std::wstring& start)
    {
        return std::any_of(record.begin(), record.end(),
                           [&](const std::wstring& entry) { return entry.starts_with(start); });
    }
};

TEST_F(ReworkPendingColor, AppliesTheColourAndRemovesOnlyTheExactEntry)
{
    // The number after the name is the colour, here 3. $PCIX begins with the same letters and
    // holds 7, so a search by prefix alone would show up as a wrong colour or a lost entry.
    const host::ObjectId part = Fitting({L"3|RBL-001", L"$PCI|3|1|0|99|1|",
                                         L"$PCIX|7|1|0|99|1|", L"S121|500|1|0|99|1|"});
    std::wstring layerBefore;
    {
        // The scope closes the reference before the call below has to change the same part.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        layerBefore = reference->Layer();
    }

    DuctCore_ApplyPendingColor(part);

    EXPECT_EQ(ColorOf(part), 3);
    const host::StringList record = Record(part);
    EXPECT_EQ(record, (host::StringList{L"3|RBL-001", L"$PCIX|7|1|0|99|1|",
                                        L"S121|500|1|0|99|1|"}));
    auto reference = host::OpenForRead<host::BlockReference>(part);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->Layer(), layerBefore);
    // Attributes are entities with a colour of their own, so recolouring the reference alone would
    // leave them as they were.
    for (const host::ObjectId attribute : reference->AttributeIds())
        EXPECT_EQ(ColorOf(attribute), 3);
}

TEST_F(ReworkPendingColor, LeavesPartsWithoutPendingColourOrBlockAlone)
{
    const host::ObjectId plain = Fitting({L"1|RBL-001", L"S121|500|1|0|99|1|"});
    const int colourBefore = ColorOf(plain);
    DuctCore_ApplyPendingColor(plain);
    EXPECT_EQ(ColorOf(plain), colourBefore);
    EXPECT_EQ(Record(plain), (host::StringList{L"1|RBL-001", L"S121|500|1|0|99|1|"}));

    // A line is no block reference: its colour and its record stay.
    host::ObjectId line;
    {
        // The space, open for writing, is closed at the end of this scope, before the line is
        // opened again by its id.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(space);
        // The block record takes over ownership of the line; from here on it is reached through
        // the returned id.
        auto added = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
        ASSERT_TRUE(added);
        line = *added;
    }
    SetRecord(line, {L"1|LINE", L"$PCI|3|1|0|99|1|"});
    DuctCore_ApplyPendingColor(line);
    EXPECT_NE(ColorOf(line), 3);
    EXPECT_TRUE(HasEntryBeginning(Record(line), L"$PCI|"));
}

TEST_F(ReworkPendingColor, AppliesToListedPartsOnly)
{
    const host::ObjectId listed = Fitting({L"1|RBL-001", L"$PCI|5|1|0|99|1|"});
    const host::ObjectId other = Fitting({L"1|RBL-001", L"$PCI|6|1|0|99|1|"});
    // Only ids found in both lists are handled: the second part has a pending colour too, but is
    // missing from the first list and keeps its entry.
    DuctCore_ApplyPendingColorIfListed({listed}, {listed, other});
    EXPECT_EQ(ColorOf(listed), 5);
    EXPECT_NE(ColorOf(other), 6);
    EXPECT_TRUE(HasEntryBeginning(Record(other), L"$PCI|"));

    // This variant asks for no second list. It can still apply 6 because the call before left the
    // entry in place.
    DuctCore_ApplyPendingColorAll({other});
    EXPECT_EQ(ColorOf(other), 6);
}

TEST_F(ReworkPendingColor, BlockPropertiesAreReadAndWrittenTogether)
{
    const host::ObjectId part = Fitting({L"1|RBL-001"});
    DuctCore_SetBlockProps(part, L"0", 4, L"CONTINUOUS", host::LineWeight::ByBlock);
    std::wstring layer;
    std::wstring linetype;
    int colour = 0;
    // The starting values differ from those just set, ByLayer against ByBlock and 0 against 4, so
    // a read that fills nothing in cannot pass.
    host::LineWeight weight = host::LineWeight::ByLayer;
    ASSERT_EQ(DuctCore_GetBlockProps(part, layer, colour, linetype, weight), 0);
    EXPECT_EQ(layer, L"0");
    EXPECT_EQ(colour, 4);
    EXPECT_TRUE(host::EqualCaseless(linetype, L"CONTINUOUS"));
    EXPECT_EQ(weight, host::LineWeight::ByBlock);

    layer = L"unchanged";
    // On a null id the outputs are left alone, so a caller must check the result before using
    // them.
    EXPECT_EQ(DuctCore_GetBlockProps(host::ObjectId{}, layer, colour, linetype, weight), -1);
    EXPECT_EQ(layer, L"unchanged");
}

class ReworkAdjoiningPieces : public tarvo::testing::RouteDrawingTest {};

TEST_F(ReworkAdjoiningPieces, PrimaryPiecesWinAtASharedPoint)
{
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-001", {0, 0, 0}, {{-100, 0, 0}, {0, 100, 0}}, 2);
    const host::ObjectId primaryWest = builder->Piece(L"RT-001", {-1100, 0, 0}, {-100, 0, 0}, 2);
    // Starts at the same point as the primary west piece, which sets the two lists against each
    // other there.
    const host::ObjectId secondaryWest = builder->Piece(L"RT-002", {-100, 0, 0}, {-100, -900, 0}, 2);
    const host::ObjectId secondaryNorth = builder->Piece(L"RT-003", {0, 100, 0}, {0, 1100, 0}, 2);
    const host::ObjectId farAway = builder->Piece(L"RT-004", {5000, 0, 0}, {6000, 0, 0}, 2);

    struct Case {
        const char* why;
        host::ObjectIdList primary, secondary, before, expected;
    };
    // The choice is made point by point, not list by list. In the first case (-100, 0, 0) has a
    // primary piece, so secondaryWest is dropped, while (0, 100, 0) has none and takes
    // secondaryNorth; farAway touches neither point. In the second, secondaryNorth is already
    // listed and keeps its place, and primaryWest goes after it.
    const Case cases[] = {
        {"primary at one point, secondary only where the primary has none",
         {primaryWest, farAway}, {secondaryWest, secondaryNorth}, {},
         {primaryWest, secondaryNorth}},
        {"ids already in the output are not repeated",
         {primaryWest}, {secondaryNorth}, {secondaryNorth}, {secondaryNorth, primaryWest}},
        {"no primary: the secondary list at every point",
         {}, {secondaryWest, secondaryNorth}, {}, {secondaryWest, secondaryNorth}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        host::ObjectIdList out = c.before;
        DuctCore_CollectAdjoiningPieces({elbow}, c.primary, c.secondary, out);
        EXPECT_EQ(out, c.expected);
    }
    host::ObjectIdList out;
    // Without fittings there are no points to search from, so even a usable primary piece is not
    // added.
    DuctCore_CollectAdjoiningPieces({}, {primaryWest}, {}, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
