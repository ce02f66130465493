// The route preview at the joints of the sample duct run: for each situation the pieces in
// append order with their tags, the folders of their references and their enabled flags, the
// texts of straight pieces, the bus-duct folders, the reducer option and the situation stored.
#include "route_preview_fixture.h"

#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/palette/duct_palette_state.h"

#include "host/base/paths.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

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
enum class Ref { Rect, Round, Flex, BusDuct, Route, RoutePiece };

struct Expected {
    const wchar_t* tag;
    Ref ref;
    int enabled;
};

using Setup = std::function<void(RoutePreviewTest&)>;

struct Case {
    const char* what;
    int situation;
    Setup setup;
    Point3d a, b, c, d, e;
    std::vector<Expected> pieces;
};

// The joint of the sample run's first piece and the far end of the leg arriving at it.
const Point3d kJoint{2000, 0, 0};
const Point3d kBack{500, 0, 0};

// The point 1500 from the joint at angleDeg.
Point3d Leg(double angleDeg)
{
    const double rad = angleDeg * std::numbers::pi / 180.0;
    return {kJoint.x + 1500.0 * std::cos(rad), kJoint.y + 1500.0 * std::sin(rad), 0.0};
}

void Nothing(RoutePreviewTest&) {}

class RoutePreviewCases : public RoutePreviewTest {
protected:
    const wchar_t* Folder(Ref ref) const
    {
        switch (ref) {
        case Ref::Rect: return kRectFolder;
        case Ref::Round: return kRoundFolder;
        case Ref::Flex: return kFlexFolder;
        case Ref::BusDuct: return kBusDuctFolder;
        case Ref::Route: return kSizeTable;
        case Ref::RoutePiece: return kRoutePieceReference;
        }
        return L"";
    }

    // The pieces against the expected ones: tag, enabled flag and reference (a fitting reference
    // is its folder and a table file of the sample library, found caselessly).
    void ExpectPieces(const std::vector<Expected>& expected)
    {
        const std::vector<PreviewPiece> pieces = Pieces();
        ASSERT_EQ(pieces.size(), expected.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Utf8(pieces[i].tag), Utf8(expected[i].tag));
            EXPECT_EQ(pieces[i].enabled, expected[i].enabled);
            const std::wstring folder = Folder(expected[i].ref);
            if (expected[i].ref == Ref::Route || expected[i].ref == Ref::RoutePiece) {
                EXPECT_EQ(Utf8(pieces[i].reference), Utf8(folder));
                continue;
            }
            ASSERT_EQ(pieces[i].reference.rfind(folder, 0), 0u) << Utf8(pieces[i].reference);
            const std::wstring table = pieces[i].reference.substr(folder.size());
            EXPECT_NE(table.find(L".csv"), std::wstring::npos) << Utf8(table);
            EXPECT_EQ(table.find(L'\\'), std::wstring::npos) << Utf8(table);
            EXPECT_TRUE(host::FindCaseless(pieces[i].reference)) << Utf8(pieces[i].reference);
        }
    }

    void Run(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_NO_FATAL_FAILURE(c.setup(*this));
            EXPECT_EQ(Draw(c.situation, c.a, c.b, c.c, c.d, c.e), 0);
            EXPECT_EQ(duct::DuctEngine().preview.situation, c.situation);
            ExpectPieces(c.pieces);
        }
    }
};

Setup Round(bool doubleLine = false)
{
    return [doubleLine](RoutePreviewTest& t) {
        t.UseRound(true);
        t.UseDoubleLine(doubleLine);
    };
}

TEST_F(RoutePreviewCases, CornerShowsTheElbowForATurnAndTheHopperForASmallOne)
{
    const Setup fifteenDegreeSwitch = [](RoutePreviewTest& t) {
        t.SetChecked(ids::kHopperElbowCheck, true);
    };
    const Setup afterHopperCorner = [](RoutePreviewTest&) {
        duct::DuctEngine().preview.hopperCorner = true;
    };
    const auto rect = [](int elbow, int hopper) {
        return std::vector<Expected>{{L"LXX", Ref::Rect, elbow},
                                     {L"HXX", Ref::Rect, hopper},
                                     {L"LXX", Ref::Rect, 0},
                                     {L"LXX", Ref::Rect, 0}};
    };
    Run({
        {"straight on: neither", 0, Nothing, kJoint, kBack, Leg(0), {}, {}, rect(0, 0)},
        {"10 degrees left: the hopper", 0, Nothing, kJoint, kBack, Leg(10), {}, {}, rect(0, 1)},
        {"10 degrees right alike", 0, Nothing, kJoint, kBack, Leg(-10), {}, {}, rect(0, 1)},
        {"15 degrees still the hopper", 0, Nothing, kJoint, kBack, Leg(15), {}, {}, rect(0, 1)},
        {"a right angle: the elbow", 0, Nothing, kJoint, kBack, Leg(90), {}, {}, rect(1, 0)},
        {"16 degrees: the elbow", 0, Nothing, kJoint, kBack, Leg(-16), {}, {}, rect(1, 0)},
        {"15-degree switch: 10 degrees as an elbow", 0, fifteenDegreeSwitch, kJoint, kBack,
         Leg(10), {}, {}, rect(1, 0)},
        {"15-degree switch, straight on: neither", 0, fifteenDegreeSwitch, kJoint, kBack, Leg(0),
         {}, {}, rect(0, 0)},
        {"after a hopper corner: neither at 10 degrees", 0, afterHopperCorner, kJoint, kBack,
         Leg(10), {}, {}, rect(0, 0)},
        {"after a hopper corner: neither at 90 degrees", 0, afterHopperCorner, kJoint, kBack,
         Leg(90), {}, {}, rect(0, 0)},
    });
}

TEST_F(RoutePreviewCases, RoundCornerShowsTheJointPieceOfAStraightRun)
{
    const auto round = [](int elbow, int joint) {
        return std::vector<Expected>{{L"LXX", Ref::Round, elbow},
                                     {L"BXX", Ref::Round, joint},
                                     {L"LXX", Ref::Round, 0},
                                     {L"LXX", Ref::Round, 0}};
    };
    const Setup reducerOff = [](RoutePreviewTest& t) {
        t.UseRound(true);
        t.UseOptions("REDUCER=OFF");
    };
    const Setup reducerOffDouble = [](RoutePreviewTest& t) {
        t.UseRound(true);
        t.UseDoubleLine(true);
        t.UseOptions("REDUCER=OFF");
    };
    const Setup joined = [](RoutePreviewTest& t) {
        t.UseRound(true);
        duct::DuctEngine().routeJoin = true;
    };
    Run({
        {"straight on: the joint piece", 0, Round(), kJoint, kBack, Leg(0), {}, {}, round(0, 1)},
        {"a turn: the elbow", 0, Round(), kJoint, kBack, Leg(10), {}, {}, round(1, 0)},
        {"joined, straight on: neither", 0, joined, kJoint, kBack, Leg(0), {}, {}, round(0, 0)},
        {"reducer off, single-line: neither", 0, reducerOff, kJoint, kBack, Leg(0), {}, {},
         round(0, 0)},
        {"reducer off, double-line: the joint piece", 0, reducerOffDouble, kJoint, kBack, Leg(0),
         {}, {}, round(0, 1)},
    });
}

TEST_F(RoutePreviewCases, TeesAndCrossesTakeTheShapeFolder)
{
    Run({
        {"tee", 1, Nothing, kJoint, kBack, Leg(0), Leg(90), {}, {{L"TXX", Ref::Rect, 1}}},
        {"tee at a piece end", 2, Nothing, kJoint, kBack, Leg(0), Leg(-90), {}, {{L"TXX", Ref::Rect, 1}}},
        {"tee of two branch modes", 25, Nothing, kJoint, kBack, Leg(0), Leg(90), {},
         {{L"TXX", Ref::Rect, 1}}},
        {"round tee", 1, Round(), kJoint, kBack, Leg(0), Leg(90), {}, {{L"TXX", Ref::Round, 1}}},
        {"cross", 3, Nothing, kJoint, kBack, Leg(0), Leg(90), Leg(-90), {{L"CXX", Ref::Rect, 1}}},
        {"round cross", 3, Round(), kJoint, kBack, Leg(0), Leg(90), Leg(-90),
         {{L"CXX", Ref::Round, 1}}},
    });
}

TEST_F(RoutePreviewCases, NothingIsBuiltFor24AndOutside0To26ButTheSituationIsStored)
{
    // A preview left from the previous cursor position goes too.
    ASSERT_EQ(Draw(1, kJoint, kBack, Leg(0), Leg(90)), 0);
    ASSERT_GT(drag->Length(), 0);
    Run({
        {"24", 24, Nothing, kJoint, kBack, Leg(0), {}, {}, {}},
        {"27", 27, Nothing, kJoint, kBack, Leg(0), {}, {}, {}},
        {"100", 100, Nothing, kJoint, kBack, Leg(0), {}, {}, {}},
        {"-1", -1, Nothing, kJoint, kBack, Leg(0), {}, {}, {}},
    });
}

TEST_F(RoutePreviewCases, HopperFittingsCarryTheRouteReferenceOnTheirStubs)
{
    const Setup doubleLine = [](RoutePreviewTest& t) { t.UseDoubleLine(true); };
    const Setup joined = [](RoutePreviewTest&) { duct::DuctEngine().routeJoin = true; };
    const Setup joinedDouble = [](RoutePreviewTest& t) {
        t.UseDoubleLine(true);
        duct::DuctEngine().routeJoin = true;
    };
    const auto stubbed = [](const wchar_t* tag, int fitting, int stub, int line, int end) {
        return std::vector<Expected>{{tag, Ref::Rect, fitting},
                                     {L"RT", Ref::Route, stub},
                                     {L"RT", Ref::Route, line},
                                     {L"HXX", Ref::Rect, end}};
    };
    Run({
        // Single-line drawing makes no stub line: the hopper moves up to index 2.
        {"tee with hopper, single-line: stub and end hidden", 7, Nothing, kJoint, kBack, Leg(0),
         Leg(90), {}, {{L"HTX", Ref::Rect, 1}, {L"RT", Ref::Route, 0}, {L"HXX", Ref::Rect, 0}}},
        {"tee with hopper, double-line: the line hidden too", 7, doubleLine, kJoint, kBack,
         Leg(0), Leg(90), {}, stubbed(L"HTX", 1, 0, 0, 0)},
        {"cross with hopper, not joined: no rule", 8, doubleLine, kJoint, kBack, Leg(0), Leg(90),
         Leg(-90), stubbed(L"HCX", 1, 1, 1, 1)},
        {"cross with hopper, joined, double-line", 8, joinedDouble, kJoint, kBack, Leg(0), Leg(90),
         Leg(-90), stubbed(L"HCX", 1, 1, 0, 1)},
        {"elbow with hopper, joined, double-line", 19, joinedDouble, kJoint, kBack, Leg(90), {},
         {}, stubbed(L"HLX", 1, 0, 0, 0)},
        {"offset elbow, joined, double-line", 20, joinedDouble, kJoint, kBack, Leg(90), {}, {},
         stubbed(L"HLS", 1, 1, 0, 1)},
        {"offset elbow, joined, single-line", 20, joined, kJoint, kBack, Leg(90), {}, {},
         {{L"HLS", Ref::Rect, 1}, {L"RT", Ref::Route, 1}, {L"HXX", Ref::Rect, 1}}},
    });
}

TEST_F(RoutePreviewCases, TransitionsTakeTheOtherShapesFolder)
{
    const Setup reducerOff = [](RoutePreviewTest& t) { t.UseOptions("REDUCER=OFF"); };
    const Setup reducerOffDouble = [](RoutePreviewTest& t) {
        t.UseDoubleLine(true);
        t.UseOptions("REDUCER=OFF");
    };
    Run({
        {"9 rectangular: the round folder", 9, Nothing, kJoint, kBack, Leg(90), {}, {},
         {{L"VLX", Ref::Round, 1}, {L"RT", Ref::RoutePiece, 1}, {L"VXX", Ref::Round, 1}}},
        // Three pieces: nothing at index 3 to hide.
        {"9 reducer off, three pieces: all kept", 9, reducerOff, kJoint, kBack, Leg(90), {}, {},
         {{L"VLX", Ref::Round, 1}, {L"RT", Ref::RoutePiece, 1}, {L"VXX", Ref::Round, 1}}},
        {"9 reducer off, double-line: the rule is single-line only", 9, reducerOffDouble, kJoint,
         kBack, Leg(90), {}, {},
         {{L"VLX", Ref::Round, 1},
          {L"RT", Ref::RoutePiece, 1},
          {L"RT", Ref::RoutePiece, 1},
          {L"VXX", Ref::Round, 1}}},
        {"11 rectangular: the rectangular folder", 11, Nothing, kJoint, kBack, Leg(0), Leg(90),
         Leg(-90),
         {{L"VCX", Ref::Rect, 1}, {L"RT", Ref::RoutePiece, 1}, {L"VXX", Ref::Rect, 1}}},
        {"11 reducer off: index 2 of three hidden", 11, reducerOff, kJoint, kBack, Leg(0), Leg(90),
         Leg(-90),
         {{L"VCX", Ref::Rect, 1}, {L"RT", Ref::RoutePiece, 1}, {L"VXX", Ref::Rect, 0}}},
        // The round junction makes a rectangular tee and reports it: in branch mode 0 the tee's
        // table is the round folder's.
        {"10 round, not joined: the end piece in the rectangular folder", 10, Round(), kJoint,
         kBack, Leg(0), Leg(90), {},
         {{L"VTX", Ref::Round, 1}, {L"RT", Ref::RoutePiece, 0}, {L"VXX", Ref::Rect, 0}}},
        {"10 rectangular: the tee in the round folder", 10, Nothing, kJoint, kBack, Leg(0),
         Leg(90), {},
         {{L"VTX", Ref::Round, 1}, {L"RT", Ref::RoutePiece, 1}, {L"VXX", Ref::Rect, 1}}},
    });
}

TEST_F(RoutePreviewCases, BusDuctFittingsLieBelowTheBusDuctFolder)
{
    const Setup busDuct = [](RoutePreviewTest&) { duct::DuctPaletteGlobals().busDuctMode = 1; };
    Run({
        {"corner", 0, busDuct, kJoint, kBack, Leg(90), {}, {},
         {{L"LXX", Ref::BusDuct, 1},
          {L"HXX", Ref::BusDuct, 0},
          {L"LXX", Ref::BusDuct, 0},
          {L"LXX", Ref::BusDuct, 0}}},
        {"tee", 1, busDuct, kJoint, kBack, Leg(0), Leg(90), {}, {{L"TXX", Ref::BusDuct, 1}}},
    });
}

TEST_F(RoutePreviewCases, PieceTextsAreTheTagOneBlankAndTheReference)
{
    ASSERT_EQ(Draw(0, kJoint, kBack, Leg(90)), 0);
    std::wstring text;
    (void)drag->At(0, nullptr, &text);
    EXPECT_EQ(Utf8(text), Utf8(std::wstring(L"LXX ") + kRectFolder + L"エルボ９０゜.csv"));
    UseDoubleLine(true);
    ASSERT_EQ(Draw(7, kJoint, kBack, Leg(0), Leg(90)), 0);
    ASSERT_GE(drag->Length(), 2);
    (void)drag->At(1, nullptr, &text);
    EXPECT_EQ(Utf8(text), Utf8(std::wstring(L"RT ") + kSizeTable));
    ASSERT_EQ(Draw(9, kJoint, kBack, Leg(90)), 0);
    (void)drag->At(1, nullptr, &text);
    EXPECT_EQ(Utf8(text), Utf8(std::wstring(L"RT ") + kRoutePieceReference));
}

TEST_F(RoutePreviewCases, BranchModeIsPrintedForARectangularForkedBranch)
{
    duct::DuctEngine().route.DragMode = 1;
    Palette().m_nBranchMode = 4;  // modulo 3: 1
    ASSERT_EQ(Draw(1, kJoint, kBack, Leg(0), Leg(90)), 0);
    EXPECT_EQ(duct::DuctEngine().preview.lastBranchMode, 1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"片側分岐 平面:"), std::wstring::npos);
    host::Transcript::Get().Clear();
    Palette().m_nBranchMode = 5;  // modulo 2 in situation 25: 1; modulo 3: 2
    ASSERT_EQ(Draw(7, kJoint, kBack, Leg(0), Leg(90)), 0);
    EXPECT_EQ(duct::DuctEngine().preview.lastBranchMode, 2);
    EXPECT_NE(host::Transcript::Get().Text().find(L"両側分岐 平面:"), std::wstring::npos);
    EXPECT_NE(host::Transcript::Get().Text().find(L"ダクト経路配置 または [角度(A)/基点(P)"),
              std::wstring::npos);
    host::Transcript::Get().Clear();
    ASSERT_EQ(Draw(25, kJoint, kBack, Leg(0), Leg(90)), 0);
    EXPECT_EQ(duct::DuctEngine().preview.lastBranchMode, 1);
    // A round duct or the direct form print nothing and keep the last mode.
    host::Transcript::Get().Clear();
    UseRound(true);
    Palette().m_nBranchMode = 0;
    ASSERT_EQ(Draw(1, kJoint, kBack, Leg(0), Leg(90)), 0);
    EXPECT_EQ(duct::DuctEngine().preview.lastBranchMode, 1);
    EXPECT_EQ(host::Transcript::Get().Text().find(L"分岐"), std::wstring::npos);
}

TEST_F(RoutePreviewCases, TheParameterListsAreRefilledForTheNewPieces)
{
    auto& engine = duct::DuctEngine();
    engine.ductParaLists[4] = {L"left over"};
    engine.ductParaSlot = 4;
    ASSERT_EQ(Draw(24, kJoint, kBack, Leg(0)), 0);
    for (const auto& list : engine.ductParaLists)
        EXPECT_TRUE(list.empty());
    EXPECT_EQ(engine.ductParaSlot, 0);
    ASSERT_EQ(Draw(0, kJoint, kBack, Leg(90)), 0);
    EXPECT_FALSE(engine.ductParaLists[0].empty());
}

}  // namespace
}  // namespace tarvo::testing
