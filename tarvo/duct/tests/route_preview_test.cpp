// The route preview at the joints of the sample duct run: for each situation the pieces in
// append order with their tags, the folders of their references and their enabled flags, the
// texts of straight pieces, the bus-duct folders, the reducer option and the situation stored.
#include "route_preview_fixture.h"

#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/paths.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Where a piece's reference points: a fitting folder (followed by a table file of the sample
// library), the palette's size table or the engine's current route-piece reference.
enum class PieceRef { Rect, Round, Flex, BusDuct, Route, RoutePiece };

// One expected piece at its place in append order. The tag is the text before the first blank, ref
// says how the rest of the text is checked, and enabled is the flag that separates a shown piece
// from one that is built but hidden.
struct ExpectedPiece {
    const wchar_t* tag;
    PieceRef ref;
    int enabled;
};

using PreparePreview = std::function<void()>;

// One row of a table handed to Run: the situation, the points to draw it with and the pieces that
// have to result. An empty pieces list means that the preview must be empty, not that the check is
// skipped.
struct PreviewCase {
    const char* what;
    int situation;
    // May be null. It runs after the row's reset, so it names only what differs from a rectangular
    // single-line duct with its switches off.
    PreparePreview prepare;
    // Passed to Draw in this order. The rows put the joint in a, the far end of the arriving leg
    // in b and the leaving legs from c on; points a situation does not need stay at the origin.
    Point3d a, b, c, d, e;
    std::vector<ExpectedPiece> pieces;
};

// The joint of the sample run's first piece and the far end of the leg arriving at it.
const Point3d kPreviewJoint{2000, 0, 0};
// The leg arrives along +x, so a leaving leg at 0 degrees goes straight on.
const Point3d kPreviewBack{500, 0, 0};

// The point 1500 from the joint at angleDeg.
Point3d PreviewLeg(double angleDeg)
{
    // Angles count from +x, so the leg's angle is also the turn at the joint: 90 gives
    // (2000,1500,0), a turn to the left, and -90 gives (2000,-1500,0), one to the right.
    const double rad = angleDeg * std::numbers::pi / 180.0;
    return {kPreviewJoint.x + 1500.0 * std::cos(rad), kPreviewJoint.y + 1500.0 * std::sin(rad), 0.0};
}


// Runs tables of preview cases. Run resets the shared state, applies the row's preparation, draws,
// and compares the stored situation and the resulting pieces with the row.
class RoutePreviewCases : public RoutePreviewTest {
protected:
    // For the first four kinds the result is a folder that a table name follows; for Route and
    // RoutePiece it is the whole reference. ExpectPieces has to keep the two apart.
    const wchar_t* Folder(PieceRef ref) const
    {
        switch (ref) {
        case PieceRef::Rect: return kRectFolder;
        case PieceRef::Round: return kRoundFolder;
        case PieceRef::Flex: return kFlexFolder;
        case PieceRef::BusDuct: return kBusDuctFolder;
        case PieceRef::Route: return kSizeTable;
        case PieceRef::RoutePiece: return kRoutePieceReference;
        }
        // Reached only by a value outside the enumeration; it gives the function a result on every
        // path.
        return L"";
    }

    // The pieces against the expected ones: tag, enabled flag and reference (a fitting reference
    // is its folder and a table file of the sample library, found caselessly).
    void ExpectPieces(const std::vector<ExpectedPiece>& expected)
    {
        // The loop below indexes both lists with one counter, so their sizes are asserted first.
        // The collected tags go into that message, since a count alone would not say which piece
        // is missing or extra.
        const std::vector<PreviewPiece> pieces = Pieces();
        std::wstring tags;
        for (const PreviewPiece& piece : pieces)
            tags += piece.tag + L" ";
        ASSERT_EQ(pieces.size(), expected.size()) << Utf8(tags);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Utf8(pieces[i].tag), Utf8(expected[i].tag));
            EXPECT_EQ(pieces[i].enabled, expected[i].enabled);
            const std::wstring folder = Folder(expected[i].ref);
            // These references are compared as a whole. Without the continue they would go on to
            // the folder checks, which expect a table name after the prefix.
            if (expected[i].ref == PieceRef::Route || expected[i].ref == PieceRef::RoutePiece) {
                EXPECT_EQ(Utf8(pieces[i].reference), Utf8(folder));
                continue;
            }
            // rfind with position 0 tests whether the reference begins with the folder. It has to
            // be an ASSERT, because substr below throws when the reference is shorter than the
            // folder.
            ASSERT_EQ(pieces[i].reference.rfind(folder, 0), 0u) << Utf8(pieces[i].reference);
            const std::wstring table = pieces[i].reference.substr(folder.size());
            EXPECT_NE(table.find(L".csv"), std::wstring::npos) << Utf8(table);
            // No further backslash is allowed, so the table lies directly in the expected folder
            // and not in one below it.
            EXPECT_EQ(table.find(L'\\'), std::wstring::npos) << Utf8(table);
            EXPECT_TRUE(host::FindCaseless(pieces[i].reference)) << Utf8(pieces[i].reference);
        }
    }

    // Each row starts from a rectangular single-line duct with every switch off.
    void ResetRow()
    {
        // The engine and palette state outlives a row, so whatever a preparation may change is put
        // back here. A preparation that touches another switch needs a line here as well, or its
        // setting leaks into the rows after it and the results depend on their order.
        auto& engine = duct::DuctEngine();
        engine.routeJoin = false;
        engine.preview.hopperCorner = false;
        engine.preview.levelFlag = 0;
        // At 0 the start lies below the palette's height, so a row is not descending unless its
        // preparation raises this.
        engine.dragState.startHeight = 0.0;
        engine.route.RiserChoice = 0;
        engine.route.DragMode = 0;
        Palette().m_nBranchMode = 0;
        Palette().m_nRiserConnect = 0;
        duct::DuctPaletteGlobals().busDuctMode = 0;
        UseRound(false);
        UseDoubleLine(false);
        SetChecked(ids::kHopperElbowCheck, false);
        SetChecked(ids::kElbowKindCheck, false);
        UseOptions("REDUCER=ON");
    }

    // Returns the preparation without switching anything yet; Run calls it after the reset. It
    // captures the fixture, so it must not be kept beyond the test.
    PreparePreview Round()
    {
        return [this] { UseRound(true); };
    }

    // The order matters: the reset would undo a preparation made before it. Draw has to return 0
    // in every row, also where nothing is built, so the stored situation and the pieces carry the
    // real check.
    void Run(const std::vector<PreviewCase>& cases)
    {
        for (const PreviewCase& c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_NO_FATAL_FAILURE(ResetRow());
            // Calling an empty std::function throws, so rows with nullptr are passed over.
            if (c.prepare) {
                ASSERT_NO_FATAL_FAILURE(c.prepare());
            }
            EXPECT_EQ(Draw(c.situation, c.a, c.b, c.c, c.d, c.e), 0);
            EXPECT_EQ(duct::DuctEngine().preview.situation, c.situation);
            ExpectPieces(c.pieces);
        }
    }
};


// The same four pieces are built whatever the angle, and only the enabled flags choose between
// them. A turn of 0 shows neither, 10 and 15 show the hopper and 16 shows the elbow, so 15 still
// belongs to the hopper. The sign of the turn makes no difference.
TEST_F(RoutePreviewCases, CornerShowsTheElbowForATurnAndTheHopperForASmallOne)
{
    // With this switch on, the 10-degree turn goes to the elbow; a straight run still shows
    // neither piece.
    const PreparePreview fifteenDegreeSwitch = [this] {
        SetChecked(ids::kHopperElbowCheck, true);
    };
    const PreparePreview afterHopperCorner = [] {
        // With this flag set both pieces stay hidden at 10 and at 90 degrees, so it outranks the
        // choice by angle.
        duct::DuctEngine().preview.hopperCorner = true;
    };
    // Only the first two flags vary. The last two elbows are expected hidden in every row, yet
    // they have to be present because the piece count is checked.
    const auto rect = [](int elbow, int hopper) {
        return std::vector<ExpectedPiece>{{L"LXX", PieceRef::Rect, elbow},
                                     {L"HXX", PieceRef::Rect, hopper},
                                     {L"LXX", PieceRef::Rect, 0},
                                     {L"LXX", PieceRef::Rect, 0}};
    };
    Run({
        {"straight on: neither", 0, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0), {}, {}, rect(0, 0)},
        {"10 degrees left: the hopper", 0, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(10), {}, {}, rect(0, 1)},
        {"10 degrees right alike", 0, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(-10), {}, {}, rect(0, 1)},
        {"15 degrees still the hopper", 0, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(15), {}, {}, rect(0, 1)},
        {"a right angle: the elbow", 0, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {}, rect(1, 0)},
        {"16 degrees: the elbow", 0, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(-16), {}, {}, rect(1, 0)},
        {"15-degree switch: 10 degrees as an elbow", 0, fifteenDegreeSwitch, kPreviewJoint, kPreviewBack,
         PreviewLeg(10), {}, {}, rect(1, 0)},
        {"15-degree switch, straight on: neither", 0, fifteenDegreeSwitch, kPreviewJoint, kPreviewBack, PreviewLeg(0),
         {}, {}, rect(0, 0)},
        {"after a hopper corner: neither at 10 degrees", 0, afterHopperCorner, kPreviewJoint, kPreviewBack,
         PreviewLeg(10), {}, {}, rect(0, 0)},
        {"after a hopper corner: neither at 90 degrees", 0, afterHopperCorner, kPreviewJoint, kPreviewBack,
         PreviewLeg(90), {}, {}, rect(0, 0)},
    });
}

// A round duct has BXX in second place where a rectangular one has HXX, and it has no range for
// small turns: 10 degrees already shows the elbow. The joint piece belongs to the straight run and
// disappears when the route is joined, or when the reducer is off in single-line drawing.
TEST_F(RoutePreviewCases, RoundCornerShowsTheJointPieceOfAStraightRun)
{
    const auto round = [](int elbow, int joint) {
        return std::vector<ExpectedPiece>{{L"LXX", PieceRef::Round, elbow},
                                     {L"BXX", PieceRef::Round, joint},
                                     {L"LXX", PieceRef::Round, 0},
                                     {L"LXX", PieceRef::Round, 0}};
    };
    const PreparePreview reducerOff = [this] {
        UseRound(true);
        UseOptions("REDUCER=OFF");
    };
    // A row takes one preparation, so each combination sets everything it needs, the round shape
    // included. Compared with reducerOff, only the double line is added, and that alone brings the
    // joint piece back.
    const PreparePreview reducerOffDouble = [this] {
        UseRound(true);
        UseDoubleLine(true);
        UseOptions("REDUCER=OFF");
    };
    const PreparePreview joined = [this] {
        UseRound(true);
        duct::DuctEngine().routeJoin = true;
    };
    Run({
        {"straight on: the joint piece", 0, Round(), kPreviewJoint, kPreviewBack, PreviewLeg(0), {}, {}, round(0, 1)},
        {"a turn: the elbow", 0, Round(), kPreviewJoint, kPreviewBack, PreviewLeg(10), {}, {}, round(1, 0)},
        {"joined, straight on: neither", 0, joined, kPreviewJoint, kPreviewBack, PreviewLeg(0), {}, {}, round(0, 0)},
        {"reducer off, single-line: neither", 0, reducerOff, kPreviewJoint, kPreviewBack, PreviewLeg(0), {}, {},
         round(0, 0)},
        {"reducer off, double-line: the joint piece", 0, reducerOffDouble, kPreviewJoint, kPreviewBack, PreviewLeg(0),
         {}, {}, round(0, 1)},
    });
}

// Each of these situations builds a single enabled piece. Situations 1, 2 and 25 share the tag TXX
// and the branch side does not alter it; the duct's shape decides the folder. Only the cross uses
// the fifth point.
TEST_F(RoutePreviewCases, TeesAndCrossesTakeTheShapeFolder)
{
    Run({
        {"tee", 1, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90), {}, {{L"TXX", PieceRef::Rect, 1}}},
        {"tee at a piece end", 2, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(-90), {}, {{L"TXX", PieceRef::Rect, 1}}},
        {"tee of two branch modes", 25, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90), {},
         {{L"TXX", PieceRef::Rect, 1}}},
        {"round tee", 1, Round(), kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90), {}, {{L"TXX", PieceRef::Round, 1}}},
        {"cross", 3, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90), PreviewLeg(-90), {{L"CXX", PieceRef::Rect, 1}}},
        {"round cross", 3, Round(), kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90), PreviewLeg(-90),
         {{L"CXX", PieceRef::Round, 1}}},
    });
}

TEST_F(RoutePreviewCases, NothingIsBuiltFor24AndOutside0To26ButTheSituationIsStored)
{
    // A preview left from the previous cursor position goes too.
    ASSERT_EQ(Draw(1, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90)), 0);
    // Something has to be there first, or the empty result of the first row would not show that
    // the old preview was removed.
    ASSERT_GT(drag->Length(), 0);
    // 24 lies inside the range and 27 and -1 just outside it. For all of them Draw returns 0 and
    // the number is stored as given, without being clamped.
    Run({
        {"24", 24, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0), {}, {}, {}},
        {"27", 27, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0), {}, {}, {}},
        {"100", 100, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0), {}, {}, {}},
        {"-1", -1, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0), {}, {}, {}},
    });
}

// These fittings are followed by a stub and a closing hopper. The stub's reference is the
// palette's size table, while the fitting and the hopper take a table from the rectangular folder.
TEST_F(RoutePreviewCases, HopperFittingsCarryTheRouteReferenceOnTheirStubs)
{
    const PreparePreview doubleLine = [this] { UseDoubleLine(true); };
    const PreparePreview joined = [] { duct::DuctEngine().routeJoin = true; };
    const PreparePreview joinedDouble = [this] {
        UseDoubleLine(true);
        duct::DuctEngine().routeJoin = true;
    };
    // The double-line order is the fitting, the stub, the stub's line and the hopper. Single-line
    // rows are written out by hand because they lack the third piece, which moves the hopper from
    // index 3 to index 2.
    const auto stubbed = [](const wchar_t* tag, int fitting, int stub, int line, int end) {
        return std::vector<ExpectedPiece>{{tag, PieceRef::Rect, fitting},
                                     {L"RT", PieceRef::Route, stub},
                                     {L"RT", PieceRef::Route, line},
                                     {L"HXX", PieceRef::Rect, end}};
    };
    // The hiding differs by situation. 7 hides all but its fitting, and so does 19 when joined. 8
    // shows all four while not joined and hides only the line at index 2 once joined. 20 joined
    // hides the same line in double-line drawing and shows all three pieces in single-line
    // drawing.
    Run({
        // Single-line drawing makes no stub line: the hopper moves up to index 2.
        {"tee with hopper, single-line: stub and end hidden", 7, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0),
         PreviewLeg(90), {}, {{L"HTX", PieceRef::Rect, 1}, {L"RT", PieceRef::Route, 0}, {L"HXX", PieceRef::Rect, 0}}},
        {"tee with hopper, double-line: the line hidden too", 7, doubleLine, kPreviewJoint, kPreviewBack,
         PreviewLeg(0), PreviewLeg(90), {}, stubbed(L"HTX", 1, 0, 0, 0)},
        {"cross with hopper, not joined: no rule", 8, doubleLine, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90),
         PreviewLeg(-90), stubbed(L"HCX", 1, 1, 1, 1)},
        {"cross with hopper, joined, double-line", 8, joinedDouble, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90),
         PreviewLeg(-90), stubbed(L"HCX", 1, 1, 0, 1)},
        {"elbow with hopper, joined, double-line", 19, joinedDouble, kPreviewJoint, kPreviewBack, PreviewLeg(90), {},
         {}, stubbed(L"HLX", 1, 0, 0, 0)},
        {"offset elbow, joined, double-line", 20, joinedDouble, kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         stubbed(L"HLS", 1, 1, 0, 1)},
        {"offset elbow, joined, single-line", 20, joined, kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         {{L"HLS", PieceRef::Rect, 1}, {L"RT", PieceRef::Route, 1}, {L"HXX", PieceRef::Rect, 1}}},
    });
}

// The route is joined and the elbow switch is on in every row, so what changes the hopper's flag
// is the RVM name in the options. The stub and its line stay hidden either way.
TEST_F(RoutePreviewCases, TheSameSizeElbowSwitchCountsOnlyInTheRvmVariant)
{
    const auto joined = [this](bool rvm, bool doubleLine) {
        // The inner lambda runs later, from Run, when the parameters of the outer one are gone, so
        // it copies rvm and doubleLine.
        return [this, rvm, doubleLine] {
            duct::DuctEngine().routeJoin = true;
            SetChecked(ids::kElbowKindCheck, true);
            UseDoubleLine(doubleLine);
            UseOptions(rvm ? "REDUCER=ON\n[CUSTOM]\nCUSTOMNAME=RVM" : "REDUCER=ON");
        };
    };
    const PieceRef rect = PieceRef::Rect;
    const PieceRef route = PieceRef::Route;
    Run({
        {"joined, switch without the variant: stub and hopper hidden", 6, joined(false, false),
         kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         {{L"HLX", rect, 1}, {L"RT", route, 0}, {L"HXX", rect, 0}}},
        {"joined, double-line, without the variant: the line hidden too", 6, joined(false, true),
         kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         {{L"HLX", rect, 1}, {L"RT", route, 0}, {L"RT", route, 0}, {L"HXX", rect, 0}}},
        {"joined, RVM, single-line: the hopper shown", 6, joined(true, false), kPreviewJoint,
         kPreviewBack, PreviewLeg(90), {}, {},
         {{L"HLX", rect, 1}, {L"RT", route, 0}, {L"HXX", rect, 1}}},
        {"joined, RVM, double-line: the hopper at index 3 shown", 6, joined(true, true),
         kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         {{L"HLX", rect, 1}, {L"RT", route, 0}, {L"RT", route, 0}, {L"HXX", rect, 1}}},
    });
    // The working flag holds only while situation 6 builds.
    EXPECT_EQ(duct::DuctEngine().preview.sameSizeElbow, 0);
}

// The piece after the fitting refers to the engine's current route piece here, not to the size
// table as the hopper stubs do. The folder depends on the situation as well as the shape: a
// rectangular duct takes the round folder in 9 and 10 but the rectangular one in 11.
TEST_F(RoutePreviewCases, TransitionsTakeTheOtherShapesFolder)
{
    // In single-line drawing this hides the piece at a fixed index. Situation 11 has a piece at
    // its index 2, so that flag goes from 1 to 0; situation 9 has only three pieces and keeps them
    // all.
    const PreparePreview reducerOff = [this] { UseOptions("REDUCER=OFF"); };
    const PreparePreview reducerOffDouble = [this] {
        UseDoubleLine(true);
        UseOptions("REDUCER=OFF");
    };
    Run({
        {"9 rectangular: the round folder", 9, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         {{L"VLX", PieceRef::Round, 1}, {L"RT", PieceRef::RoutePiece, 1}, {L"VXX", PieceRef::Round, 1}}},
        // Three pieces: nothing at index 3 to hide.
        {"9 reducer off, three pieces: all kept", 9, reducerOff, kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         {{L"VLX", PieceRef::Round, 1}, {L"RT", PieceRef::RoutePiece, 1}, {L"VXX", PieceRef::Round, 1}}},
        {"9 reducer off, double-line: the rule is single-line only", 9, reducerOffDouble, kPreviewJoint,
         kPreviewBack, PreviewLeg(90), {}, {},
         {{L"VLX", PieceRef::Round, 1},
          {L"RT", PieceRef::RoutePiece, 1},
          {L"RT", PieceRef::RoutePiece, 1},
          {L"VXX", PieceRef::Round, 1}}},
        {"11 rectangular: the rectangular folder", 11, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90),
         PreviewLeg(-90),
         {{L"VCX", PieceRef::Rect, 1}, {L"RT", PieceRef::RoutePiece, 1}, {L"VXX", PieceRef::Rect, 1}}},
        {"11 reducer off: index 2 of three hidden", 11, reducerOff, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90),
         PreviewLeg(-90),
         {{L"VCX", PieceRef::Rect, 1}, {L"RT", PieceRef::RoutePiece, 1}, {L"VXX", PieceRef::Rect, 0}}},
        // The round junction makes a rectangular tee and reports it: in branch mode 0 the tee's
        // table is the round folder's.
        {"10 round, not joined: the end piece in the rectangular folder", 10, Round(), kPreviewJoint,
         kPreviewBack, PreviewLeg(0), PreviewLeg(90), {},
         {{L"VTX", PieceRef::Round, 1}, {L"RT", PieceRef::RoutePiece, 0}, {L"VXX", PieceRef::Rect, 0}}},
        {"10 rectangular: the tee in the round folder", 10, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0),
         PreviewLeg(90), {},
         {{L"VTX", PieceRef::Round, 1}, {L"RT", PieceRef::RoutePiece, 1}, {L"VXX", PieceRef::Rect, 1}}},
    });
}

TEST_F(RoutePreviewCases, LevelChangesOrderTheirPiecesByTheLevelAndRouteJoinFlags)
{
    // While the route is not joined, this makes the level flag 1 against a join flag of 0. The
    // flags differ, so the up piece comes first.
    const PreparePreview level = [] { duct::DuctEngine().preview.levelFlag = 1; };
    // Both flags are 1 and therefore equal again, which gives the same down-first order as when
    // both are 0.
    const PreparePreview joinedLevel = [] {
        duct::DuctEngine().preview.levelFlag = 1;
        duct::DuctEngine().routeJoin = true;
    };
    const PreparePreview doubleLine = [this] { UseDoubleLine(true); };
    const PreparePreview modeThree = [this] { Palette().m_nBranchMode = 3; };
    // The counter is 7 here and 3 in modeThree. Both mean mode 3, as 7 modulo 4 is 3, so the pair
    // also shows that the counter is reduced.
    const PreparePreview modeThreeDouble = [this] {
        Palette().m_nBranchMode = 7;
        UseDoubleLine(true);
    };
    // Two conditions together: the start at 3000 lies above the palette's 2500, which makes the
    // route descend, and RiserChoice 1 asks for the equipment riser. In situation 16 this turns
    // the hidden SUX into a shown SDX, and in 17 it puts SDX before SUX and shows all three
    // pieces.
    const PreparePreview descendingWithRiser = [] {
        duct::DuctEngine().dragState.startHeight = 3000;  // above the palette's 2500
        duct::DuctEngine().route.RiserChoice = 1;
    };
    const PreparePreview roundLevel = [this] {
        UseRound(true);
        duct::DuctEngine().preview.levelFlag = 1;
    };
    // Shared by situations 5 and 23 in single-line drawing, where all four pieces are shown. In
    // double-line drawing a hidden line is inserted at index 2, so the up piece moves to 3 and the
    // down piece to 4.
    const std::vector<ExpectedPiece> junction = {{L"STX", PieceRef::Rect, 1},
                                                 {L"RT", PieceRef::Route, 1},
                                                 {L"SUX", PieceRef::Rect, 1},
                                                 {L"SDX", PieceRef::Rect, 1}};
    Run({
        // The right-angled corner does not move its joint: the slope piece stays hidden.
        {"4: down piece first while the route-join flag equals the level flag", 4, nullptr,
         kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         {{L"SLX", PieceRef::Rect, 0}, {L"SDX", PieceRef::Rect, 1}, {L"SUX", PieceRef::Rect, 1}}},
        {"4: up piece first otherwise", 4, level, kPreviewJoint, kPreviewBack, PreviewLeg(90), {},
         {}, {{L"SLX", PieceRef::Rect, 0}, {L"SUX", PieceRef::Rect, 1}, {L"SDX", PieceRef::Rect, 1}}},
        {"4: joined with the level flag: down first again", 4, joinedLevel, kPreviewJoint,
         kPreviewBack, PreviewLeg(90), {}, {},
         {{L"SLX", PieceRef::Rect, 0}, {L"SDX", PieceRef::Rect, 1}, {L"SUX", PieceRef::Rect, 1}}},
        {"5 single-line: riser tee, stub, up and down", 5, nullptr, kPreviewJoint, kPreviewBack,
         PreviewLeg(0), PreviewLeg(90), {}, junction},
        {"21 double-line: the stub's line replaces the up piece", 21, doubleLine, kPreviewJoint,
         kPreviewBack, PreviewLeg(0), PreviewLeg(90), {},
         {{L"STX", PieceRef::Rect, 1},
          {L"RT", PieceRef::Route, 1},
          {L"RT", PieceRef::Route, 0},
          {L"SUX", PieceRef::Rect, 1},
          {L"SDX", PieceRef::Rect, 1}}},
        {"5 branch mode 3, single-line: only the down piece", 5, modeThree, kPreviewJoint,
         kPreviewBack, PreviewLeg(0), PreviewLeg(90), {},
         {{L"STX", PieceRef::Rect, 0},
          {L"RT", PieceRef::Route, 0},
          {L"SUX", PieceRef::Rect, 0},
          {L"SDX", PieceRef::Rect, 1}}},
        {"22 branch mode 3, double-line: only the last piece", 22, modeThreeDouble, kPreviewJoint,
         kPreviewBack, PreviewLeg(0), PreviewLeg(90), {},
         {{L"STX", PieceRef::Rect, 0},
          {L"RT", PieceRef::Route, 0},
          {L"RT", PieceRef::Route, 0},
          {L"SUX", PieceRef::Rect, 0},
          {L"SDX", PieceRef::Rect, 1}}},
        {"5 round, level flag: up riser in the round folder, then the down piece", 5, roundLevel,
         kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90), {},
         {{L"STU", PieceRef::Round, 1}, {L"STD", PieceRef::Round, 1}}},
        {"23 rectangular", 23, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90),
         {}, junction},
        {"23 round, not joined: up then down", 23, Round(), kPreviewJoint, kPreviewBack,
         PreviewLeg(0), PreviewLeg(90), {},
         {{L"STU", PieceRef::Round, 1}, {L"STD", PieceRef::Round, 1}}},
        {"12: the 45-degree piece", 12, nullptr, kPreviewJoint, kPreviewBack, PreviewLeg(90), {},
         {}, {{L"4XX", PieceRef::Rect, 1}}},
        {"13 round", 13, Round(), kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         {{L"4XX", PieceRef::Round, 1}}},
        {"14: 9DX first without the level flag", 14, nullptr, kPreviewJoint, kPreviewBack,
         PreviewLeg(90), {}, {},
         {{L"SLX", PieceRef::Rect, 1}, {L"9DX", PieceRef::Rect, 1}, {L"9UX", PieceRef::Rect, 1}}},
        {"15: 9UX first with it", 15, level, kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         {{L"SLX", PieceRef::Rect, 1}, {L"9UX", PieceRef::Rect, 1}, {L"9DX", PieceRef::Rect, 1}}},
        {"16 in place, no equipment riser: hidden", 16, nullptr, kPreviewJoint, kPreviewBack,
         PreviewLeg(90), {}, {}, {{L"SUX", PieceRef::Rect, 0}}},
        {"16 descending with the equipment riser: shown", 16, descendingWithRiser, kPreviewJoint,
         kPreviewBack, PreviewLeg(90), {}, {}, {{L"SDX", PieceRef::Rect, 1}}},
        {"17 incline: the piece and both elbows hidden without the riser", 17, nullptr,
         kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         {{L"RT", PieceRef::Route, 0}, {L"SUX", PieceRef::Rect, 0}, {L"SDX", PieceRef::Rect, 0}}},
        {"17 descending with the riser: down first, all shown", 17, descendingWithRiser,
         kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         {{L"RT", PieceRef::Route, 1}, {L"SDX", PieceRef::Rect, 1}, {L"SUX", PieceRef::Rect, 1}}},
    });
}

TEST_F(RoutePreviewCases, RouteEndsFollowTheRiserConnectionCounter)
{
    // Builds the preparation for a raw counter value, which is reduced only when the preview is
    // drawn: a round duct given 5 shows the same piece as 2. The arguments are copied because the
    // preparation runs after this call has returned.
    const auto counter = [this](int m, bool round = false, bool doubleLine = false) {
        return [this, m, round, doubleLine] {
            Palette().m_nRiserConnect = m;
            UseRound(round);
            UseDoubleLine(doubleLine);
        };
    };
    const PieceRef rect = PieceRef::Rect;
    const PieceRef route = PieceRef::Route;
    // These situations have only the joint and the arriving leg, so the other points are left
    // empty. For a rectangular duct the number of pieces changes with the counter: one slope for 0
    // and 4, a riser with its piece and hopper for 1 and 3. A round duct has three pieces in every
    // row and hides those not wanted.
    Run({
        // Rectangular, direct form: the counter modulo 5.
        {"18 rect 0: the up slope alone", 18, counter(0), kPreviewJoint, kPreviewBack, {}, {}, {},
         {{L"SUX", rect, 1}}},
        {"18 rect 4: the down slope", 18, counter(4), kPreviewJoint, kPreviewBack, {}, {}, {},
         {{L"SDX", rect, 1}}},
        {"18 rect 1: the riser, its piece and the hopper", 18, counter(1), kPreviewJoint,
         kPreviewBack, {}, {}, {}, {{L"STX", rect, 1}, {L"RT", route, 1}, {L"SHX", rect, 1}}},
        {"18 rect 3, double-line: with the piece's line", 18, counter(3, false, true),
         kPreviewJoint, kPreviewBack, {}, {}, {},
         {{L"STX", rect, 1}, {L"RT", route, 1}, {L"RT", route, 1}, {L"SHX", rect, 1}}},
        {"26 rect 2: no symbol, the piece and the hopper", 26, counter(2), kPreviewJoint,
         kPreviewBack, {}, {}, {}, {{L"RT", route, 1}, {L"SHX", rect, 1}}},
        // Round: the counter modulo 3.
        {"18 round 0: the up slope, its piece and hopper hidden", 18, counter(0, true),
         kPreviewJoint, kPreviewBack, {}, {}, {},
         {{L"SUX", PieceRef::Round, 1}, {L"RT", route, 0}, {L"SHX", PieceRef::Round, 0}}},
        {"18 round 2: the down slope", 18, counter(5, true), kPreviewJoint, kPreviewBack, {}, {},
         {}, {{L"SDX", PieceRef::Round, 1}, {L"RT", route, 0}, {L"SHX", PieceRef::Round, 0}}},
        {"18 round 1: the riser, the piece and the reducer as stand pieces", 18, counter(1, true),
         kPreviewJoint, kPreviewBack, {}, {}, {},
         {{L"STX", PieceRef::Round, 1}, {L"RT", route, 0}, {L"SSX", route, 0}}},
    });
}

TEST_F(RoutePreviewCases, BusDuctFittingsLieBelowTheBusDuctFolder)
{
    // Only the parent of the rectangular folder changes. Tags, order and enabled flags stay as for
    // an ordinary duct: compare the right-angled corner and the tee in the tests above.
    const PreparePreview busDuct = [] { duct::DuctPaletteGlobals().busDuctMode = 1; };
    Run({
        {"corner", 0, busDuct, kPreviewJoint, kPreviewBack, PreviewLeg(90), {}, {},
         {{L"LXX", PieceRef::BusDuct, 1},
          {L"HXX", PieceRef::BusDuct, 0},
          {L"LXX", PieceRef::BusDuct, 0},
          {L"LXX", PieceRef::BusDuct, 0}}},
        {"tee", 1, busDuct, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90), {}, {{L"TXX", PieceRef::BusDuct, 1}}},
    });
}

// The first blank separates the tag from the reference. The expected texts are complete, so a
// second blank, or a reference without its tag, would fail.
TEST_F(RoutePreviewCases, PieceTextsAreTheTagOneBlankAndTheReference)
{
    ASSERT_EQ(Draw(0, kPreviewJoint, kPreviewBack, PreviewLeg(90)), 0);
    std::wstring text;
    (void)drag->At(0, nullptr, &text);
    EXPECT_EQ(Utf8(text), Utf8(std::wstring(L"LXX ") + kRectFolder + L"エルボ９０゜.csv"));
    // Stays on for both draws below. Index 1 is the stub in situation 7 and the route piece in
    // situation 9, so one place shows the two kinds of RT reference.
    UseDoubleLine(true);
    ASSERT_EQ(Draw(7, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90)), 0);
    // Index 1 is read next, so it has to exist.
    ASSERT_GE(drag->Length(), 2);
    (void)drag->At(1, nullptr, &text);
    EXPECT_EQ(Utf8(text), Utf8(std::wstring(L"RT ") + kSizeTable));
    ASSERT_EQ(Draw(9, kPreviewJoint, kPreviewBack, PreviewLeg(90)), 0);
    (void)drag->At(1, nullptr, &text);
    EXPECT_EQ(Utf8(text), Utf8(std::wstring(L"RT ") + kRoutePieceReference));
}

TEST_F(RoutePreviewCases, BranchModeIsPrintedForARectangularForkedBranch)
{
    // Sets the forked form of the drag for the whole test; the table rows elsewhere run with
    // DragMode 0. This test does not go through Run, so nothing puts it back between the draws.
    duct::DuctEngine().route.DragMode = 1;
    Palette().m_nBranchMode = 4;  // modulo 3: 1
    ASSERT_EQ(Draw(1, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90)), 0);
    EXPECT_EQ(duct::DuctEngine().preview.lastBranchMode, 1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"片側分岐 平面:"), std::wstring::npos);
    // The transcript gathers text, so it is emptied before each new draw; otherwise a message
    // printed earlier would satisfy the search.
    host::Transcript::Get().Clear();
    Palette().m_nBranchMode = 5;  // modulo 2 in situation 25: 1; modulo 3: 2
    ASSERT_EQ(Draw(7, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90)), 0);
    EXPECT_EQ(duct::DuctEngine().preview.lastBranchMode, 2);
    EXPECT_NE(host::Transcript::Get().Text().find(L"両側分岐 平面:"), std::wstring::npos);
    EXPECT_NE(host::Transcript::Get().Text().find(L"ダクト経路配置 または [角度(A)/基点(P)"),
              std::wstring::npos);
    host::Transcript::Get().Clear();
    ASSERT_EQ(Draw(25, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90)), 0);
    EXPECT_EQ(duct::DuctEngine().preview.lastBranchMode, 1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"片側分岐 平面:"), std::wstring::npos);
    // Redrawn in the same mode, the preview says nothing more.
    host::Transcript::Get().Clear();
    ASSERT_EQ(Draw(25, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90)), 0);
    // The last mode is already 1, the value that 5 gives in situation 25, so neither of the two
    // draws may print a branch message.
    ASSERT_EQ(Draw(25, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90)), 0);
    EXPECT_EQ(host::Transcript::Get().Text().find(L"分岐"), std::wstring::npos);
    // A round duct or the direct form print nothing and keep the last mode.
    host::Transcript::Get().Clear();
    UseRound(true);
    // Mode 0 differs from the stored 1, so if the round duct took part, the last mode would become
    // 0 and a message would appear.
    Palette().m_nBranchMode = 0;
    ASSERT_EQ(Draw(1, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90)), 0);
    EXPECT_EQ(duct::DuctEngine().preview.lastBranchMode, 1);
    EXPECT_EQ(host::Transcript::Get().Text().find(L"分岐"), std::wstring::npos);
}

// The flag stays 1 once it is set: the last draw here, in mode 0, does not clear it. The cases
// that must leave it at 0 therefore come first, and moving them behind the rectangular draw of
// situation 5 would make them fail.
TEST_F(RoutePreviewCases, OnlySituation5MarksTheThreeWayModeThree)
{
    // A reference, so each check below reads the engine's current value and not one copied before
    // the draws.
    auto& flag = duct::DuctEngine().preview.threeWayMode3;
    Palette().m_nBranchMode = 7;  // modulo 4: 3
    for (const int situation : {21, 22}) {
        ASSERT_EQ(Draw(situation, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90)), 0);
        EXPECT_EQ(flag, 0) << situation;
    }
    UseRound(true);
    ASSERT_EQ(Draw(5, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90)), 0);
    EXPECT_EQ(flag, 0);  // rectangular ducts only
    UseRound(false);
    ASSERT_EQ(Draw(5, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90)), 0);
    EXPECT_EQ(flag, 1);
    Palette().m_nBranchMode = 0;  // another mode leaves the flag as it is
    ASSERT_EQ(Draw(5, kPreviewJoint, kPreviewBack, PreviewLeg(0), PreviewLeg(90)), 0);
    EXPECT_EQ(flag, 1);
}

TEST_F(RoutePreviewCases, TheParameterListsAreRefilledForTheNewPieces)
{
    auto& engine = duct::DuctEngine();
    // Text in list 4 and the slot at 4 stand for what an earlier preview has left. Situation 24
    // builds no pieces, so after it each list has to be empty, which shows that the clearing does
    // not depend on new pieces arriving.
    engine.ductParaLists[4] = {L"left over"};
    engine.ductParaSlot = 4;
    ASSERT_EQ(Draw(24, kPreviewJoint, kPreviewBack, PreviewLeg(0)), 0);
    for (const auto& list : engine.ductParaLists)
        EXPECT_TRUE(list.empty());
    // The slot has to go back to 0 together with the lists, as the corner drawn next is expected
    // to fill list 0.
    EXPECT_EQ(engine.ductParaSlot, 0);
    ASSERT_EQ(Draw(0, kPreviewJoint, kPreviewBack, PreviewLeg(90)), 0);
    EXPECT_FALSE(engine.ductParaLists[0].empty());
}

// The commit and the drag updates read a piece's parameter list at its place in the drag. The up
// and down elbows of a corner level change find their own lists whichever comes first; the 90-degree
// rise and drop pieces, which record no list, find none of the corner's dropped hopper or 45-degree
// halves.
TEST_F(RoutePreviewCases, EachPieceFindsItsParameterListAtItsPlace)
{
    // One row per order of the pieces. singleLine has one entry for each place in the drag, and a
    // null entry means that the list at that place must be empty.
    struct Case {
        const char* what;
        int situation;
        int levelFlag;
        bool routeJoin;
        std::vector<const wchar_t*> singleLine;  // "単線PG:" of the list at each place
    };
    // The names follow the order of the pieces: with the level and join flags equal, SDX comes
    // second and its list names SDElbow; with only the level flag set, SUX and SUElbow take that
    // place. In 14 and 15 only the slope piece at index 0 records a list.
    const Case cases[] = {
        {"4, down piece first", 4, 0, false, {L"Elbow", L"SDElbow", L"SUElbow"}},
        {"4, up piece first", 4, 1, false, {L"Elbow", L"SUElbow", L"SDElbow"}},
        {"4, joined, down piece first", 4, 1, true, {L"Elbow", L"SDElbow", L"SUElbow"}},
        {"14, 9DX first", 14, 0, false, {L"Elbow", nullptr, nullptr}},
        {"15, 9UX first", 15, 1, false, {L"Elbow", nullptr, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(ResetRow());
        // Set after the reset, which clears both flags.
        duct::DuctEngine().preview.levelFlag = c.levelFlag;
        duct::DuctEngine().routeJoin = c.routeJoin;
        ASSERT_EQ(Draw(c.situation, kPreviewJoint, kPreviewBack, PreviewLeg(90)), 0);
        // The loop uses one index for the pieces, the lists and the expected names, so the counts
        // have to agree before it starts.
        ASSERT_EQ(Pieces().size(), c.singleLine.size());
        for (std::size_t i = 0; i < c.singleLine.size(); ++i) {
            SCOPED_TRACE(i);
            const host::StringList& para = duct::DuctEngine().ductParaLists[i];
            // A list left from a piece that was dropped while the preview was built would show up
            // here; its first entry goes into the message.
            if (c.singleLine[i] == nullptr) {
                EXPECT_TRUE(para.empty()) << Utf8(para.empty() ? L"" : para.front());
                continue;
            }
            // The entry is found by its prefix because a list may hold others, and the test does
            // not depend on where it stands among them.
            const auto item = std::find_if(para.begin(), para.end(), [](const std::wstring& x) {
                return x.rfind(L"単線PG:", 0) == 0;
            });
            ASSERT_NE(item, para.end());
            EXPECT_EQ(Utf8(*item), Utf8(std::wstring(L"単線PG:") + c.singleLine[i]));
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
