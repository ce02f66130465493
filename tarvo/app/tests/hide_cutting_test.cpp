// Cutting a part under a cover on a drawing of two crossing single-line pipe pieces: the gap,
// the recover layer and its records, hidden pieces kept in the hidden line type, a second cut,
// and the parts that are never cut.
#include "tarvo/common/hide/hide_cutting.h"

#include "hide_fixture.h"

#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/hidden/hide_marks.h"
#include "tarvo/routeedit/hidden/hide_settings_store.h"

#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "hostutil/xdata_core.h"

#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

class HideCuttingTest : public HideDrawingTest {
protected:
    // The members of a piece's block: their count and, for each hide mark, its layer and data.
    std::pair<std::size_t, std::vector<std::pair<std::wstring, host::StringList>>> BlockMarks(
        host::ObjectId piece)
    {
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(piece))
            block = reference->BlockRecordId();
        host::ObjectIdList members;
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            members = record->EntityIds();
        std::vector<std::pair<std::wstring, host::StringList>> marks;
        for (const host::ObjectId id : members)
            if (auto data = hostutil::XDataStrings(id, kHideMarkApp))
                if (auto entity = host::OpenForRead<host::Entity>(id))
                    marks.emplace_back(entity->Layer(), *data);
        return {members.size(), marks};
    }
};

TEST_F(HideCuttingTest, TheLowerPieceIsCutWithTheGapAndItsOriginalsGoToTheRecoverLayer)
{
    KxComn_SetScale(2.0);  // the gap is the single-line width × the global scale
    const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0}, L"2800");
    std::vector<host::Point3d> cutPoints;
    EXPECT_EQ(KxceComn_HideUnderObject(upper, lower, &cutPoints, false), 0);

    const auto lines = Lines(lower);
    const auto recovered = On(lines, L"_KX_RECOVER");
    ASSERT_EQ(recovered.size(), 2u);
    ExpectRanges(recovered, {{0, 1000}, {0, 1000}});
    // Only the fine line records where it came from.
    int primaries = 0;
    for (const HideMember& m : recovered)
        if (m.primary) {
            EXPECT_EQ(*m.primary, host::StringList{L"_KX_細線"});
            ++primaries;
        }
    EXPECT_EQ(primaries, 1);
    ExpectRanges(On(lines, L"PIPE"), {{0, 400}, {600, 1000}});
    const auto fine = On(lines, L"_KX_細線");
    ExpectRanges(fine, {{0, 400}, {600, 1000}});
    for (const HideMember& m : fine)
        EXPECT_EQ(m.weight, host::LineWeight::W015);
    EXPECT_EQ(cutPoints.size(), 8u);  // two points per cut line end
}

TEST_F(HideCuttingTest, TheFineLineOptionStylesTheFinePiecesAndNeverLosesThem)
{
    struct Case {
        const char* options;
        host::LineWeight weight;
        const wchar_t* linetype;  // null: the piece keeps its own
    };
    const Case cases[] = {
        {"HIGE_LAYER=3,5,ByBlock", host::LineWeight::W005, L"ByBlock"},
        // A line type the drawing lacks is left out; the pieces stay.
        {"HIGE_LAYER=3,5,7", host::LineWeight::W005, nullptr},
        {"HIGE_LAYER=3", host::LineWeight::W015, nullptr},
    };
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        UseSettingsText("", c.options);
        host::ClearFileCache();
        const host::ObjectId lower = Piece({0, y, 0}, {1000, y, 0}, L"2500");
        const host::ObjectId upper = Piece({500, y - 500, 0}, {500, y + 500, 0}, L"2800");
        y += 5000.0;
        EXPECT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
        const auto fine = On(Lines(lower), L"_KX_細線");
        ASSERT_EQ(fine.size(), 2u);
        for (const HideMember& m : fine) {
            EXPECT_EQ(m.weight, c.weight);
            if (c.linetype != nullptr)
                EXPECT_EQ(m.linetype, c.linetype);
            else
                EXPECT_NE(m.linetype, L"7");
        }
    }
}

TEST_F(HideCuttingTest, KeptHiddenPiecesAndASecondCutKeepOneSetOfOriginals)
{
    Settings().autoHideErase = 0;
    const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0}, L"2800");
    ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
    auto body = On(Lines(lower), L"PIPE");
    ExpectRanges(body, {{0, 450}, {450, 550}, {550, 1000}});
    int hidden = 0;
    for (const HideMember& m : body) {
        if (!m.hideText)
            continue;
        ++hidden;
        EXPECT_EQ(*m.hideText, host::StringList{L"HIDE-DOTX1"});
        EXPECT_TRUE(IsLayerName(m.linetype, L"HIDE-DOTX1"));
        EXPECT_EQ(m.weight, host::LineWeight::W000);
    }
    EXPECT_EQ(hidden, 1);

    Settings().autoHideErase = 1;
    const host::ObjectId second = Piece({800, -500, 0}, {800, 500, 0}, L"2800");
    ASSERT_EQ(KxceComn_HideUnderObject(second, lower, nullptr, false), 0);
    const auto lines = Lines(lower);
    EXPECT_EQ(On(lines, L"_KX_RECOVER").size(), 2u);
    ExpectRanges(On(lines, L"PIPE"), {{0, 450}, {450, 550}, {550, 750}, {850, 1000}});
}

TEST_F(HideCuttingTest, ExemptLockedAndUntouchedPartsStayAsTheyAre)
{
    struct Case {
        const char* what;
        const wchar_t* pmsk;
        bool lockLayer;
        double coverX;
        int result;
    };
    const Case cases[] = {
        {"PMSK 0", L"0", false, 500, 0},
        {"locked layer", L"1", true, 500, 0},
        {"cover beyond the piece", L"1", false, 2000, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", c.pmsk);
        const host::ObjectId upper = Piece({c.coverX, -500, 0}, {c.coverX, 500, 0}, L"2800");
        const host::ObjectId pipeLayer = *host::FindOrAddLayer(Db(), L"PIPE");
        if (c.lockLayer) {
            ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(pipeLayer)->SetLocked(true),
                      host::Status::Ok);
        }
        EXPECT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), c.result);
        if (c.lockLayer) {
            ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(pipeLayer)->SetLocked(false),
                      host::Status::Ok);
        }
        const auto lines = Lines(lower);
        EXPECT_TRUE(On(lines, L"_KX_RECOVER").empty());
        ExpectRanges(On(lines, L"PIPE"), {{0, 1000}});
    }
}

TEST_F(HideCuttingTest, EquipmentCoversWithItsOutlineByWhetherTheRouteEndsAtIt)
{
    struct Case {
        const char* what;
        host::Point3d end;
        std::vector<std::pair<double, double>> kept;
    };
    const Case cases[] = {
        // Passing by: the second outline (350-650) and the single-line gap of 50.
        {"route passing by", {1000, 0, 0}, {{0, 300}, {700, 1000}}},
        // Ending at the equipment's connection point: the cover outline, no gap.
        {"route ending at it", {500, 0, 0}, {{0, 400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId route = Piece({0, 0, 0}, c.end, L"2500");
        const host::ObjectId equipment = Equipment();
        KxceComn_HidePair(equipment, route, nullptr);
        ExpectRanges(On(Lines(route), L"PIPE"), c.kept);
    }
}

TEST_F(HideCuttingTest, WiringGoesUnderEquipmentAndUnderSymbolsByTheirJoint)
{
    constexpr const wchar_t* kWire = L"3|0|0|0|01|0";
    // A wire given as the upper part of a pair with equipment goes under it.
    const host::ObjectId wire = Piece({0, 0, 0}, {1000, 0, 0}, L"2800", L"1", kWire);
    KxceComn_HidePair(wire, Equipment(), nullptr);
    ExpectRanges(On(Lines(wire), L"PIPE"), {{0, 300}, {700, 1000}});

    struct Case {
        const char* what;
        host::Point3d symbolConnection;
        std::vector<std::pair<double, double>> kept;
    };
    const Case cases[] = {
        // Joined at the wire's end: the symbol's cover outline and no gap.
        {"joined symbol", {1000, 0, 0}, {{0, 400}, {600, 1000}}},
        // Not joined: the single-line gap of 50 on each side.
        {"unjoined symbol", {500, 300, 0}, {{0, 350}, {650, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId lowerWire = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", kWire);
        const host::ObjectId symbol = Equipment(L"RBSW", kWire, c.symbolConnection);
        KxceComn_HidePair(symbol, lowerWire, nullptr);
        ExpectRanges(On(Lines(lowerWire), L"PIPE"), c.kept);
    }
}

TEST_F(HideCuttingTest, TheGapFollowsTheLowerPiecesLineKind)
{
    KxComn_SetScale(2.0);
    struct Case {
        const char* what;
        const wchar_t* lowerName;
        std::vector<std::pair<double, double>> kept;
    };
    const Case cases[] = {
        {"single-line piece: 50 × 2", L"RT-P", {{0, 400}, {600, 1000}}},
        {"double-line piece: 100 × 2", L"RTM-P", {{0, 300}, {700, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId lower =
            Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0", c.lowerName);
        const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0}, L"2800", L"1",
                                           L"1|0|0|0|01|0", L"RT-Q");
        KxceComn_HidePair(upper, lower, nullptr);
        ExpectRanges(On(Lines(lower), L"PIPE"), c.kept);
    }
}

TEST_F(HideCuttingTest, WiringIsNeverCutUnderACableRack)
{
    const host::ObjectId wire = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"3|0|0|0|01|0");
    const host::ObjectId rack = Piece({500, -500, 0}, {500, 500, 0}, L"2800", L"1", L"4|0|0|0|01|0");
    KxceComn_HidePair(rack, wire, nullptr);
    ExpectRanges(On(Lines(wire), L"PIPE"), {{0, 1000}});
    // The same pieces as pipes are cut.
    const host::ObjectId pipe = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    KxceComn_HidePair(rack, pipe, nullptr);
    ExpectRanges(On(Lines(pipe), L"PIPE"), {{0, 450}, {550, 1000}});
}

TEST_F(HideCuttingTest, PartsShareAConnectionPointWithinOneUnit)
{
    const host::ObjectId a = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId b = Piece({1000.5, 0, 0}, {1000.5, 800, 0}, L"2500");
    const host::ObjectId c = Piece({500, -500, 0}, {500, 500, 0}, L"2500");
    EXPECT_EQ(KxceComn_ArePartsJoined(a, b, 1, 1), 1);
    EXPECT_EQ(KxceComn_ArePartsJoined(a, c, 1, 1), 0);
    EXPECT_EQ(KxceComn_HideUnderObject(host::ObjectId{}, a, nullptr, false), -1);
}

TEST_F(HideCuttingTest, APartInLineWithTheRoutePieceCountsAsSuch)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    struct Case {
        const char* what;
        host::Point3d at, q0, q1;
        int joined;
    };
    const Case cases[] = {
        // A symbol on the piece's line, its points along it: in line.
        {"along the line", {300, 0, 0}, {250, 0, 0}, {350, 0, 0}, -1},
        // On the line but standing across it.
        {"across the line", {300, 50, 0}, {300, 0, 0}, {300, 100, 0}, 0},
        // Beside the line, parallel to it.
        {"beside the line", {300, 200, 0}, {250, 200, 0}, {350, 200, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HidePartSpec spec;
        spec.name = L"RBVA";
        spec.at = c.at;
        spec.connects = {c.q0, c.q1};
        const host::ObjectId symbol = Part(spec);
        EXPECT_EQ(KxceComn_ArePartsJoined(piece, symbol, 1, PipeComn_PgetPartsType(symbol)),
                  c.joined);
    }
}

TEST_F(HideCuttingTest, ARouteEnteringTheEquipmentTouchesIt)
{
    const host::ObjectId equipment = Equipment(L"KK-E", L"0|0|0|0|01|0", {900, 0, 0});
    struct Case {
        const char* what;
        host::Point3d end;
        bool touches;
    };
    const Case cases[] = {
        {"ends inside the cover outline", {450, 0, 0}, true},
        {"ends at the connection point", {900, 0, 0}, true},
        {"passes by", {1000, 300, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId route = Piece({0, 300, 0}, c.end, L"2500");
        EXPECT_EQ(KxceComn_IsRouteAtEquipment(equipment, route), c.touches);
    }
}

TEST_F(HideCuttingTest, EquipmentJoinedBeyondAnEndFittingCoversWithItsOwnOutline)
{
    // The piece passes the equipment and ends at an elbow; the piece beyond the elbow ends at the
    // equipment's connection point.
    const host::ObjectId route = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId equipment = Equipment(L"KK-E", L"0|0|0|0|01|0", {1000, 400, 0});
    KxceComn_HidePair(equipment, route, nullptr);
    ExpectRanges(On(Lines(route), L"PIPE"), {{0, 300}, {700, 1000}});

    const host::ObjectId joinedRoute = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    HidePartSpec elbow;
    elbow.name = L"RBL-1";
    elbow.connects = {{1000, 0, 0}};
    elbow.attributes = {{L"S401", L"2500"}};
    (void)Part(elbow);
    (void)Piece({1000, 0, 0}, {1000, 400, 0}, L"2500");
    KxceComn_HidePair(equipment, joinedRoute, nullptr);
    // Joined: the cover outline; the piece itself neither touches nor enters the equipment, so
    // it keeps its single-line gap.
    ExpectRanges(On(Lines(joinedRoute), L"PIPE"), {{0, 350}, {650, 1000}});
}

TEST_F(HideCuttingTest, TheCurrentCommandDecidesConduitAndRackPairs)
{
    // A conduit drawn into the equipment goes under its second outline while conduits are
    // being drawn, under its cover outline otherwise.
    UseSettingsText("", "DENRO_KIKI=ON");
    struct Case {
        const char* what;
        const wchar_t* command;
        std::vector<std::pair<double, double>> kept;
    };
    const Case cases[] = {
        {"drawing conduits", L"KX_MAKE_DENRO", {{0, 350}}},
        {"drawing pipes", L"KX_MAKE_PIPE", {{0, 400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCurrentCmdName(c.command);
        const host::ObjectId conduit = Piece({0, 0, 0}, {500, 0, 0}, L"2500");
        KxceComn_HidePair(Equipment(), conduit, nullptr);
        ExpectRanges(On(Lines(conduit), L"PIPE"), c.kept);
    }

    // For the customer variant that keeps racks out, nothing is cut while racks are drawn.
    Settings().ormundCustomer = true;
    SetCurrentCmdName(L"KX_MAKE_CRACK");
    const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    KxceComn_HidePair(Piece({500, -500, 0}, {500, 500, 0}, L"2800"), lower, nullptr);
    EXPECT_FALSE(IsCut(lower));
    SetCurrentCmdName(L"KX_MAKE_PIPE");
    KxceComn_HidePair(Piece({500, -500, 0}, {500, 500, 0}, L"2800"), lower, nullptr);
    EXPECT_TRUE(IsCut(lower));
}

TEST_F(HideCuttingTest, AWireCutUnderARoutePieceGetsTheChosenHideMarks)
{
    // The marks of the mark type chosen in the hidden-line tool, on the wire's own layer with
    // their type recorded; a pipe cut the same way gets none.
    UseSettingsText("");
    ASSERT_TRUE(WriteHideChoice(kHideMarkChoice, L"2"));
    InstallHideMarkDrawing();
    constexpr const wchar_t* kWire = L"3|0|0|0|01|0|";
    const host::ObjectId wire = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", kWire);
    const host::ObjectId pipe = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
    KxceComn_HidePair(Piece({500, -500, 0}, {500, 500, 0}, L"2800"), wire, nullptr);
    KxceComn_HidePair(Piece({500, -500, 0}, {500, 500, 0}, L"2800"), pipe, nullptr);
    SetHideMarkDrawer(nullptr);
    EXPECT_TRUE(IsCut(wire));
    EXPECT_TRUE(IsCut(pipe));
    const auto wireMarks = BlockMarks(wire).second;
    ASSERT_FALSE(wireMarks.empty());
    for (const auto& [layer, data] : wireMarks) {
        EXPECT_EQ(layer, L"PIPE");
        EXPECT_EQ(data, host::StringList{L"2"});
    }
    EXPECT_TRUE(BlockMarks(pipe).second.empty());
}

TEST_F(HideCuttingTest, NoMarksAreDrawnWithoutAChosenMarkType)
{
    UseSettingsText("");
    InstallHideMarkDrawing();
    const host::ObjectId wire = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"3|0|0|0|01|0|");
    const std::size_t before = BlockMarks(wire).first;
    std::vector<host::Point3d> points{{400, 0, 0}, {600, 0, 0}};
    DrawHideMarkIfEnabled(wire, points);
    ASSERT_TRUE(WriteHideChoice(kHideMarkChoice, L"0"));
    points = {{400, 0, 0}, {600, 0, 0}};
    DrawHideMarkIfEnabled(wire, points);
    SetHideMarkDrawer(nullptr);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(BlockMarks(wire).first, before);
}

}  // namespace
}  // namespace tarvo::testing
