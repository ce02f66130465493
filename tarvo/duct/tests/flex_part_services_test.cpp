// The flexible-duct route engine's part services: one attribute value read and set, an
// attribute default from the table a piece preview names, the erasure of a part's counterpart in
// the linked drawing with the route pieces joined to it, its re-link with the palette's
// direction, and the remake of a route piece to a new end.
#include "tarvo/flexduct/flex_part_services.h"
#include "tarvo/flexduct/flex_piece_reshape.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kduct_drag_fixture.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Drives the part services on real drawings and reads the outcome back from the records and
// entities themselves. Parts come from the inherited builder, their KX_ATTR or KX_PLANE record is
// written directly, and then one service is called. The counterpart tests add a second drawing,
// joined to the first by nothing more than a handle text in KX_PLANE. That drawing is worked on
// under a document lock, which has to end before the service runs. The reshape tests hand the
// service a plain function as piece maker, so that maker finds its recorder and builder through
// two globals which the fixture sets and clears.
class FlexPartServices : public KDuctDragTest {
protected:
    // Uses EXPECT rather than ASSERT because fatal gtest assertions need a void function. A failed
    // write is therefore reported, but the part is still returned and the test runs on.
    host::ObjectId WithRecord(const host::StringList& record)
    {
        const host::ObjectId part = builder->Place({.name = L"RT-001", .at = {0, 0, 0}});
        EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_ATTR", record),
                  hostutil::XDataWrite::Written);
        return part;
    }
};

// An item is split at the bars and its second field is the value: S401|2500|6|1|99|1| gives 2500.
// An item without a bar, such as $P0KMARK, is found by its beginning and returned whole. A miss
// leaves the caller's string as it was.
TEST_F(FlexPartServices, AnAttributeValueIsTheSecondFieldOrTheWholeItem)
{
    const host::ObjectId part =
        WithRecord({L"2|RT-001|1.00|", L"S401|2500|6|1|99|1|", L"$P0KMARK", L"S016|KAKU|"});
    struct Case {
        const wchar_t* id;
        const wchar_t* value;
    };
    // S41 shares its first two characters with S401 but must not match it, and s016 differs from
    // the stored S016 in case alone, so the lookup is case-sensitive.
    const Case cases[] = {{L"S401", L"2500"}, {L"$P0K", L"$P0KMARK"}, {L"S41", L"kept"},
                          {L"s016", L"kept"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.id));
        // Set anew for each case, since a miss does not write it. Otherwise the S41 case would
        // still see the value found by the case before it.
        std::wstring value = L"kept";
        KDuctCore_GetAttrValue(part, c.id, value);
        EXPECT_EQ(value, c.value);
    }
    std::wstring value = L"kept";
    KDuctCore_GetAttrValue(builder->Place({.name = L"RT-002", .at = {0, 0, 0}}), L"S401", value);
    EXPECT_EQ(value, L"kept") << "no record";
}

// Replaces the second field and keeps the rest of the item: S401|2500|6|1|99|1| becomes
// S401|2300|6|1|99|1|. Setting never creates an item, so callers must have the key in the record
// beforehand.
TEST_F(FlexPartServices, SettingAValueChangesOnlyAnExistingItem)
{
    const host::ObjectId part = WithRecord({L"2|RT-001|1.00|", L"S401|2500|6|1|99|1|"});
    KDuctCore_SetAttrValue(part, L"S401", L"2300");
    KDuctCore_SetAttrValue(part, L"S402", L"5");
    EXPECT_EQ(hostutil::XDataStrings(part, L"KX_ATTR"),
              (std::optional<host::StringList>{{L"2|RT-001|1.00|", L"S401|2300|6|1|99|1|"}}))
        << "a missing key is not appended";
    // This part keeps whatever record the builder gives it. The comparison is between optionals,
    // so a part without a record would also have to stay without one.
    const host::ObjectId placed = builder->Place({.name = L"RT-003", .at = {0, 0, 0}});
    const auto before = hostutil::XDataStrings(placed, L"KX_ATTR");
    KDuctCore_SetAttrValue(placed, L"S999", L"2300");
    EXPECT_EQ(hostutil::XDataStrings(placed, L"KX_ATTR"), before) << "rewritten unchanged";
}

// The piece ends at (800,0) and the symbol sits at (1000,200), which are the two connection points
// of the counterpart. Both are its neighbours in one group, yet the piece is erased with it and
// the symbol is not.
TEST_F(FlexPartServices, TheLinkedCounterpartGoesWithItsRoutePiecesOnly)
{
    // An ASSERT inside a helper leaves the helper alone; this wrapper is what stops the test when
    // the second drawing could not be set up.
    ASSERT_NO_FATAL_FAILURE(LinkOtherDocument(false));
    auto& manager = host::DocumentManager::Get();
    host::ObjectId piece, symbol, counterpart, unrelated;
    {
        // The lock lives as long as this block. It must be gone before lockBefore is read, or the
        // later comparison would be against a locked drawing.
        const host::DocumentLock lock(*other);
        counterpart = otherBuilder->PartAt(L"RBL-101", {1000, 0, 0},
                                           {{800, 0, 0}, {1000, 200, 0}}, 2, {{L"$P0K", L"1"}});
        piece = otherBuilder->Piece(L"RT-101", {0, 0, 0}, {800, 0, 0}, 2, {{L"S016", L"MARU"}});
        symbol = otherBuilder->PartAt(L"RBS-101", {1000, 200, 0}, {{1000, 200, 0}}, 2);
        // Lies 5000 away and is left out of the group, so its loss would mean the erasure reaches
        // beyond the joined pieces.
        unrelated = otherBuilder->Piece(L"RT-102", {0, 5000, 0}, {800, 5000, 0}, 2);
        (void)otherBuilder->Group(L"*", {piece, counterpart, symbol});
    }
    const host::ObjectId part = builder->PartAt(L"RBL-001", {1000, 0, 0},
                                                {{800, 0, 0}, {1000, 200, 0}}, 2);
    // The link is the counterpart's handle as text. It does not say which drawing it belongs to,
    // so the service has to resolve it in the linked one.
    ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_PLANE", {counterpart.GetHandle().ToText()}),
              hostutil::XDataWrite::Written);
    const host::LockMode lockBefore = other->CurrentLock();

    KDuctCore_EraseLinkedCounterpart(part);
    EXPECT_EQ(manager.Current(), doc) << "the calling drawing is current again";
    EXPECT_EQ(other->CurrentLock(), lockBefore) << "the linked drawing is unlocked again";
    const host::DocumentLock lock(*other);
    // An id that cannot be opened for reading counts as erased.
    const auto erased = [](host::ObjectId id) { return !host::OpenForRead<host::Entity>(id); };
    EXPECT_TRUE(erased(counterpart));
    EXPECT_TRUE(erased(piece));
    EXPECT_FALSE(erased(symbol)) << "symbols stay";
    EXPECT_FALSE(erased(unrelated));
    EXPECT_FALSE(erased(part));
}

// No second drawing is opened and the part gets no KX_PLANE record here, so the call has nothing
// to follow and must return with the part intact.
TEST_F(FlexPartServices, WithoutALinkedDrawingNothingIsErased)
{
    const host::ObjectId part = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}}, 2);
    KDuctCore_EraseLinkedCounterpart(part);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(part));
}

// The search starts one past the given index, takes the next line entity and opens the table its
// text names. The row whose third field is the wanted item supplies its fourth field: from index
// 0, S304 gives 1000.
TEST_F(FlexPartServices, APreviewTableDefaultComesFromTheNextPiecePreview)
{
    const std::filesystem::path folder = Installation() / "Parts" / "経路" / "試験";
    // The first row heads the table; S999 has no value field.
    auto bytes = host::Encode(L"直管|直管|S016|MARU|1|1|1|1|\n"
                              L"直管|直管|S041|MARU|1|1|2|1|\n"
                              L"直管|直管|S304|1000|6|1|3|1|\n"
                              L"直管|直管|S999|\n",
                              host::TextEncoding::Cp932);
    // Encoding can fail, so the result is tested before it is dereferenced below.
    ASSERT_TRUE(bytes);
    WriteBytes(folder / "直管.csv", *bytes);
    // Drops file contents cached earlier, so that the lookup reads the table just written.
    host::ClearFileCache();
    // 0 a symbol-like entity, 1 a line naming the table with a size behind it, 2 a line naming a
    // table that does not exist.
    ASSERT_EQ(drag->Append(new host::Circle({0, 0, 0}, {0, 0, 1}, 10.0),
                           L"LXX C:\\kx\\Parts\\経路\\試験\\直管.csv"),
              1);
    // The size after the path must not be taken into the file name, or the rows that start from
    // index 0 would find no table.
    ASSERT_EQ(drag->Append(new host::Line({0, 0, 0}, {1, 0, 0}),
                           L"RT C:\\kx\\Parts\\経路\\試験\\直管.csv 300X200"),
              1);
    ASSERT_EQ(drag->Append(new host::Line({0, 0, 0}, {1, 0, 0}),
                           L"RT C:\\kx\\Parts\\経路\\試験\\無い.csv"),
              1);
    struct Case {
        int start;
        const wchar_t* id;
        const wchar_t* value;
    };
    // Start -1 looks at index 0 first; the circle there names the same table but is not a line, so
    // index 1 answers. Start 1 stops at index 2, whose table does not exist, and gives an empty
    // value.
    const Case cases[] = {
        {0, L"S304", L"1000"},
        {-1, L"S041", L"MARU"},  // the circle is passed over
        {0, L"S999", L""},       // an item without a value field
        {0, L"S777", L""},       // no such item
        {1, L"S041", L""},       // the next piece's table is missing
        {2, L"S041", L""},       // from the last index nothing follows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " " << host::ToUtf8(c.id));
        // Here a miss must empty the string, unlike KDuctCore_GetAttrValue, which keeps it. The
        // preset text would expose a value left untouched.
        std::wstring value = L"stale";
        EXPECT_EQ(KDuctCore_GetPreviewTableAttr(value, &drag->Data(), c.start, c.id), c.value);
        EXPECT_EQ(value, c.value);
    }
    std::wstring value = L"stale";
    // Null drag data is a permitted input and gives an empty result.
    EXPECT_EQ(KDuctCore_GetPreviewTableAttr(value, nullptr, 0, L"S041"), L"");
}

// The link is written from both sides but unevenly: the part keeps the counterpart's handle alone,
// while the counterpart gets the part's handle followed by a direction letter.
TEST_F(FlexPartServices, ARelinkWritesTheDirectionOnTheCounterpartAndTheHandleOnThePart)
{
    ASSERT_NO_FATAL_FAILURE(LinkOtherDocument(false));
    auto& manager = host::DocumentManager::Get();
    host::ObjectId counterpart;
    {
        const host::DocumentLock lock(*other);
        counterpart = otherBuilder->Piece(L"RT-101", {0, 0, 0}, {800, 0, 0}, 2);
    }
    const host::ObjectId part = builder->Piece(L"RT-001", {0, 0, 0}, {800, 0, 0}, 2);
    // Carries no KX_PLANE record. It is relinked straight after the linked part, so anything left
    // over from that call would turn up in its record.
    const host::ObjectId unlinked = builder->Piece(L"RT-002", {0, 900, 0}, {800, 900, 0}, 2);
    ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_PLANE", {counterpart.GetHandle().ToText()}),
              hostutil::XDataWrite::Written);
    // The palette's entry with index 1 is stored as the letter B, which the last check reads back.
    palette.m_direction.selection = 1;  // "←"
    const host::LockMode lockBefore = other->CurrentLock();

    KDuctCore_RelinkPlane(part);
    KDuctCore_RelinkPlane(unlinked);
    EXPECT_EQ(manager.Current(), doc) << "the calling drawing is current again";
    EXPECT_EQ(other->CurrentLock(), lockBefore) << "the linked drawing is unlocked again";
    EXPECT_EQ(hostutil::XDataStrings(part, L"KX_PLANE"),
              (std::optional<host::StringList>{{counterpart.GetHandle().ToText()}}));
    EXPECT_FALSE(hostutil::XDataStrings(unlinked, L"KX_PLANE")) << "no counterpart: nothing";
    const host::DocumentLock lock(*other);
    EXPECT_EQ(hostutil::XDataStrings(counterpart, L"KX_PLANE"),
              (std::optional<host::StringList>{{part.GetHandle().ToText(), L"B"}}));
}

// A maker that records what it is handed and makes a plain piece along the line.
struct ReshapeCall {
    host::ObjectId old;
    // Kept apart because they can differ: the line joins the ends of the new piece, while a and b
    // are the points its length is measured between. With a symbol at the start the line begins at
    // (0,0) but a is (-50,0).
    host::Point3d lineStart, lineEnd, a, b;
    int calls = 0;
    // Makes the maker return -1 before it writes made or length.
    bool fail = false;
};
// The service takes a plain function pointer, which cannot carry state, so the maker reaches these
// through globals. They are valid between the fixture's SetUp and TearDown, and the maker uses
// them without a null check.
ReshapeCall* g_reshapeCall = nullptr;
kxcomn_test::RouteDrawingBuilder* g_reshapeBuilder = nullptr;

// Records its arguments before the failure check, so a failing call is counted too. The length it
// reports is the distance from a to b, not that of the line.
int RecordingReshapeMaker(host::ObjectId old, host::Line* line, host::Point3d a, host::Point3d b,
                          host::ObjectId* made, double* length)
{
    ReshapeCall& call = *g_reshapeCall;
    ++call.calls;
    call.old = old;
    call.lineStart = line->Start();
    call.lineEnd = line->End();
    call.a = a;
    call.b = b;
    if (call.fail)
        return -1;
    *made = g_reshapeBuilder->Piece(L"RT-NEW", line->Start(), line->End(), 2);
    *length = a.DistanceTo(b);
    return 0;
}

// Adds two pieces at right angles to the plain fixture, so that a direction can match one, the
// other or neither, plus a symbol at A's start for the length measurement.
class FlexReshape : public FlexPartServices {
protected:
    void SetUp() override
    {
        // Has to come first, as the builder whose pointer is stored two lines on belongs to the
        // base fixture.
        FlexPartServices::SetUp();
        g_reshapeCall = &call;
        g_reshapeBuilder = builder.get();
        // A along x from (0,0) to (1000,0), B along y from (1000,0) to (1000,1000), an elbow
        // symbol at the corner and one at A's start, all one route group.
        pieceA = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2,
                                {{L"S304", L"1000"}, {L"S401", L"2500"}});
        pieceB = builder->Piece(L"RT-002", {1000, 0, 0}, {1000, 1000, 0}, 2);
        // Inserted at x = -50 but connected at x = 0. The gap of 50 shows which of the two points
        // the length is measured from.
        startSymbol = builder->PartAt(L"RBL-001", {-50, 0, 0}, {{0, 0, 0}}, 2);
        (void)builder->Group(L"*", {startSymbol, pieceA, pieceB});
        // A record the maker does not write, so finding it on the new piece proves that it was
        // copied.
        EXPECT_EQ(hostutil::WriteXDataStrings(pieceA, L"KX_LINK", {L"2|RT-001|kept|"}),
                  hostutil::XDataWrite::Written);
    }
    void TearDown() override
    {
        // Cleared before the base fixture is torn down, as the builder pointer is not an owner.
        g_reshapeCall = nullptr;
        g_reshapeBuilder = nullptr;
        FlexPartServices::TearDown();
    }
    ReshapeCall call;
    host::ObjectId pieceA, pieceB, startSymbol;
};

// The piece parallel to P-Q is remade, whichever way P-Q runs. With farEnd the new line starts at
// that piece's end farther from Q; without it, at P.
TEST_F(FlexReshape, ThePieceAlongTheNewDirectionIsRemadeEitherWay)
{
    struct Case {
        const char* what;
        host::Point3d p, q;
        bool farEnd;
        int chosen;  // 0 A, 1 B, -1 none
        host::Point3d start;
    };
    // Each case works on the result of the one before. After the first, A runs from 0 to 1500, so
    // for Q = 400 the far end is 1500 (1100 away against 400) and the new piece runs backwards.
    // For B and Q = (1000,1800) the far end is (1000,0).
    const Case cases[] = {
        {"forwards along A", {0, 0, 0}, {1500, 0, 0}, true, 0, {0, 0, 0}},
        {"backwards along A", {1500, 0, 0}, {400, 0, 0}, true, 0, {1500, 0, 0}},
        {"along A, P kept", {200, 0, 0}, {1500, 0, 0}, false, 0, {200, 0, 0}},
        {"along B only", {1000, 1000, 0}, {1000, 1800, 0}, true, 1, {1000, 0, 0}},
        {"along neither", {0, 0, 0}, {700, 700, 0}, true, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        call = {};
        // Both outputs start as a real id, so the case that fits neither piece shows that the
        // service sets them to null itself.
        host::ObjectId made = builder->Place({.name = L"RT-STALE"});
        host::ObjectId chosen = made;
        const host::ObjectId result = KDuctCore_ReshapeRoutePiece(
            made, &RecordingReshapeMaker, pieceA, pieceB, chosen, c.p, c.q, c.farEnd, 2);
        EXPECT_EQ(result, made);
        if (c.chosen < 0) {
            EXPECT_TRUE(made.IsNull());
            EXPECT_TRUE(chosen.IsNull());
            EXPECT_EQ(call.calls, 0);
            continue;
        }
        const host::ObjectId expected = c.chosen == 0 ? pieceA : pieceB;
        EXPECT_EQ(chosen, expected);
        // The recorded fields mean something only after exactly one call, so a wrong count ends
        // the test.
        ASSERT_EQ(call.calls, 1);
        EXPECT_EQ(call.old, expected);
        EXPECT_TRUE(call.lineStart.IsEqualTo(c.start));
        EXPECT_TRUE(call.lineEnd.IsEqualTo(c.q));
        ASSERT_FALSE(made.IsNull());
        EXPECT_FALSE(host::OpenForRead<host::Entity>(expected)) << "the old piece is erased";
        EXPECT_FALSE(RuleComn_getGroupID(made, 2).IsNull()) << "the new piece joins the group";
        // The next case starts from the new piece.
        (c.chosen == 0 ? pieceA : pieceB) = made;
    }
}

// The maker's own piece has no S304, S401 or KX_LINK given to it; what is found there came from
// the old piece. S304 is then overwritten with the measured length, 1500 + 50, printed with six
// decimals.
TEST_F(FlexReshape, TheNewPieceTakesTheRecordsWithItsLengthAndASymbolEndIsMeasuredAtItsOrigin)
{
    host::ObjectId made, chosen;
    // Along A: S is A's end away from Q, where the start symbol sits.
    (void)KDuctCore_ReshapeRoutePiece(made, &RecordingReshapeMaker, pieceA, pieceB, chosen,
                                      {1000, 0, 0}, {1500, 0, 0}, true, 2);
    ASSERT_FALSE(made.IsNull());
    EXPECT_TRUE(call.a.IsEqualTo({-50, 0, 0})) << "the symbol's insertion point";
    EXPECT_TRUE(call.b.IsEqualTo({1500, 0, 0})) << "nothing joined at Q";
    EXPECT_EQ(hostutil::XDataStrings(made, L"KX_LINK"),
              (std::optional<host::StringList>{{L"2|RT-001|kept|"}}));
    const auto attributes = hostutil::XDataStrings(made, L"KX_ATTR");
    ASSERT_TRUE(attributes);
    EXPECT_EQ(duct::AttrItemValue(*attributes, L"S304"), L"1550.000000");
    EXPECT_EQ(duct::AttrItemValue(*attributes, L"S401"), L"2500");

    call = {};
    // B is passed as both candidates for this call, so the choice is fixed and what is tested is
    // the maker's failure: the old piece may be erased only once a new one exists.
    call.fail = true;
    host::ObjectId none;
    (void)KDuctCore_ReshapeRoutePiece(none, &RecordingReshapeMaker, pieceB, pieceB, chosen,
                                      {1000, 0, 0}, {1000, 500, 0}, true, 2);
    EXPECT_TRUE(none.IsNull()) << "the maker made nothing";
    EXPECT_TRUE(host::OpenForRead<host::Entity>(pieceB)) << "and the piece stays";
}

}  // namespace
}  // namespace tarvo::testing
