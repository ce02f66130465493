// Legend marking of wiring: pieces made legends and released, at stub-out parts, with
// coinciding route ends, on frozen layers, and the selections of legend wiring.
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"

#include "AddIn/KXPlotImage/legend/check_layer.h"
#include "AddIn/KXPlotImage/legend/legend_marking.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "host/editor/selection.h"
#include "hostutil/commands_core.h"

namespace kxplot::test {
namespace {

// What the user picks, as the selection replacement hands it out: "I" gives the pick-first
// ids, every other mode the picked ids.
host::ObjectIdList g_markingPicked;
host::ObjectIdList g_markingPickFirst;

// Takes the host's place in selecting. The two corner arguments and the filter list are ignored,
// so symbols and frozen pieces put in the lists reach the code under test, which has to sort them
// out itself.
int PickForMarking(const wchar_t* mode, const double*, const double*, const host::CodedList*,
                   host::SelectionSetName& set, int)
{
    const bool pickFirst = mode != nullptr && std::wstring_view(mode) == L"I";
    const host::ObjectIdList& ids = pickFirst ? g_markingPickFirst : g_markingPicked;
    // An empty list answers Error and leaves the set alone; this is how the tests act out a user
    // who picks nothing.
    if (ids.empty())
        return static_cast<int>(host::Status::Error);
    set = {};
    for (host::ObjectId id : ids)
        (void)host::SelectionAdd(id, set);
    return static_cast<int>(host::Status::Normal);
}

class LegendMarkingTest : public WiringFixture {
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        LegendState().wireCountTextsWanted = true;
        // The lists are globals because the replacement is a plain function pointer. They outlive
        // a test, so they are emptied here, or ids of the previous test's drawing would be handed
        // out.
        g_markingPicked.clear();
        g_markingPickFirst.clear();
    }
    void TearDown() override
    {
        // Taken out before the drawing goes, so that no later selection is answered from ids that
        // belonged to this test.
        hostutil::SetSelectionReplacement(nullptr);
        WiringFixture::TearDown();
    }
    // A piece of two strokes ("2") from (0, y) to (1000, y), drawn CONTINUOUS in the colour.
    host::ObjectId TwoWirePiece(double y, int colour = 256, const wchar_t* name = L"RT-W1")
    {
        // The strokes below are given without y, in the piece's own coordinates: a piece at y =
        // 500 has its two strokes as well and is recorded with the count "2".
        const host::ObjectId piece = Piece({0, y, 0}, {1000, y, 0}, 3, {}, name);
        Stroke(piece, {400, -20, 0}, {420, 20, 0});
        Stroke(piece, {450, -20, 0}, {470, 20, 0});
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        (void)reference->SetLinetype(L"Continuous");
        (void)reference->SetColorIndex(colour);
        return piece;
    }
    // A stub-out pipe part whose connection point is at the world point.
    host::ObjectId StubOutAt(host::Point3d at)
    {
        // The connection mark sits at the part's origin, so placing the part at a point puts its
        // connection exactly there.
        kxcomn_test::PartSpec spec;
        spec.name = L"EQ-STUB";
        spec.at = at;
        spec.connectMarks = {{0, 0, 0}};
        spec.linkKind = 0;
        spec.attributes = {{L"SBNM", L"突き出し配管"}};
        return m_builder.Place(spec);
    }
    std::optional<host::StringList> LegendRecord(host::ObjectId id)
    {
        return hostutil::XDataStrings(id, L"KX_WIREHANREI");
    }
    int Colour(host::ObjectId id) { return host::OpenForRead<host::Entity>(id)->ColorIndex(); }
};

TEST_F(LegendMarkingTest, APieceBecomesALegendInTheLegendColour)
{
    const host::ObjectId piece = TwoWirePiece(0, 1);
    MakeWireLegends({piece}, {});
    const auto record = LegendRecord(piece);
    ASSERT_TRUE(record);
    // The strings are the kind, the linetype, the stub-out flag and the colour the piece had
    // before: 1 here, although the piece itself now shows 6.
    EXPECT_EQ(*record, (host::StringList{L"2", L"Continuous", L"0", L"1"}));
    EXPECT_EQ(Colour(piece), 6);
}

TEST_F(LegendMarkingTest, AtAStubOutPartACONTINUOUSPieceIsMarkedNotJudged)
{
    const host::ObjectId piece = TwoWirePiece(0);
    const host::ObjectId other = TwoWirePiece(500);
    // The point is the right end of the first piece; the second runs 500 above it and must stay
    // out of reach.
    const host::ObjectId stub = StubOutAt({1000, 0, 0});
    EXPECT_EQ(IsWireAtRiserPart(piece, {stub}), 1);
    EXPECT_EQ(IsWireAtRiserPart(other, {stub}), 0);
    EXPECT_EQ(IsWireAtRiserPart(piece, {}), 0);
    MakeWireLegends({piece, other}, {stub});
    // The stub-out changes two strings of the record: the kind "2" becomes "U-2" and the flag
    // becomes "1". The other piece, marked in the same call, keeps the plain form, so the parts
    // are matched piece by piece.
    EXPECT_EQ(*LegendRecord(piece), (host::StringList{L"U-2", L"Continuous", L"1", L"256"}));
    EXPECT_EQ(*LegendRecord(other), (host::StringList{L"2", L"Continuous", L"0", L"256"}));
}

TEST_F(LegendMarkingTest, CoincidingRouteEndsAndNonRoutePartsAreLeftAlone)
{
    // The ends are about 0.36 apart (0.2 along x, 0.3 along y), which still counts as coinciding.
    // The second piece has proper ends 1000 apart and is passed over for its RB name.
    const host::ObjectId dot = Piece({0, 0, 0}, {0.2, 0.3, 0});
    const host::ObjectId symbol = Piece({0, 100, 0}, {1000, 100, 0}, 3, {}, L"RB-W1");
    MakeWireLegends({dot, symbol}, {});
    EXPECT_FALSE(LegendRecord(dot));
    EXPECT_FALSE(LegendRecord(symbol));
    EXPECT_NE(Colour(dot), 6);
}

TEST_F(LegendMarkingTest, ReleasingGivesTheDefaultColourNotTheFormerOne)
{
    const host::ObjectId piece = TwoWirePiece(0, 1);
    MakeWireLegends({piece}, {});
    ASSERT_TRUE(LegendRecord(piece));
    // The record still holds the former colour 1, yet releasing sets 10: the stored colour is not
    // read back.
    ClearWireLegends({piece});
    EXPECT_FALSE(LegendRecord(piece));
    EXPECT_EQ(Colour(piece), 10);

    const host::ObjectId ordinary = TwoWirePiece(300, 3);
    ClearWireLegends({ordinary});
    EXPECT_EQ(Colour(ordinary), 3) << "a piece that is no legend keeps its colour";
}

TEST_F(LegendMarkingTest, PickingTakesVisibleWiringAndStubOutParts)
{
    const host::ObjectId piece = TwoWirePiece(0);
    const host::ObjectId frozen = TwoWirePiece(300);
    const host::ObjectId symbol = Piece({0, 600, 0}, {1000, 600, 0}, 3, {}, L"RB-W1");
    const host::ObjectId stub = StubOutAt({1000, 0, 0});
    // The other pieces stay on their own layer, so freezing this one hides a single piece.
    ASSERT_EQ(PutOnLayer(frozen, L"FROZEN", 0), 0);
    ASSERT_EQ(SetLayerFrozenLocked(L"FROZEN", true, false), 0);
    hostutil::SetSelectionReplacement(&PickForMarking);

    host::ObjectIdList wiring, parts;
    EXPECT_EQ(SelectWiresForLegend(wiring, parts), -1) << "nothing picked";
    g_markingPicked = {piece, frozen, symbol, stub};
    EXPECT_EQ(SelectWiresForLegend(wiring, parts), 0);
    // One selection is split into two lists, wiring and stub-out parts; the frozen piece and the
    // RB symbol land in neither.
    EXPECT_EQ(wiring, host::ObjectIdList{piece});
    EXPECT_EQ(parts, host::ObjectIdList{stub});

    // The wiring list still holds the piece of the call before, so the empty list expected below
    // also shows that a failing call clears it.
    g_markingPicked = {frozen};
    EXPECT_EQ(SelectWiresForLegend(wiring, parts), -1) << "a frozen layer gives nothing";
    EXPECT_TRUE(wiring.empty());
}

TEST_F(LegendMarkingTest, LegendWiringIsNeverARouteEndSymbol)
{
    const host::ObjectId legend = TwoWirePiece(0);
    const host::ObjectId symbol = Piece({0, 600, 0}, {1000, 600, 0}, 3, {}, L"RB-W1");
    const host::ObjectId ordinary = TwoWirePiece(300);
    // Both get the same record, so the name is what tells the legend from the symbol.
    Record(legend, L"KX_WIREHANREI", {L"2", L"Continuous", L"0", L"10"});
    Record(symbol, L"KX_WIREHANREI", {L"2", L"Continuous", L"0", L"10"});

    host::ObjectIdList legends;
    EXPECT_EQ(SelectLegendWires(1, legends), 0) << "the whole drawing through the host";
    EXPECT_EQ(legends, host::ObjectIdList{legend});

    hostutil::SetSelectionReplacement(&PickForMarking);
    // Neither qualifies: the symbol has the record but is a route end, the ordinary piece has no
    // record. With nothing left the result is -1.
    g_markingPicked = {symbol, ordinary};
    EXPECT_EQ(SelectLegendWires(0, legends), -1);
    // The picked list still has no legend in it, so the legend found next can only come from the
    // pick-first ids, the answer to mode "I".
    g_markingPickFirst = {legend, symbol};
    EXPECT_EQ(SelectLegendWires(1, legends), 0);
    EXPECT_EQ(legends, host::ObjectIdList{legend});
}

}  // namespace
}  // namespace kxplot::test
