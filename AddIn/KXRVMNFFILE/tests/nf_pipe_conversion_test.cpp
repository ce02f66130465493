// The NF pipe conversion on elements made in code: the element's setters, join counts and
// crossing heights, lines with their sizes and names, fittings turned and labelled, port vectors
// and valve rotations. The grid and the plain scan are run over the same fixtures.
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_export.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_fittings.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_joins.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_lines.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/records/nf_module_state.h"
#include "AddIn/KXRVMNFFILE/tests/nf_pipe_fixture.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace nf_pipe_conversion_test {

using namespace nf_pipe_test;
using host::Point3d;
using host::Vector3d;

void ExpectPoint(const Point3d& actual, const Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

void ExpectVector(const Vector3d& actual, const Vector3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

std::vector<CNfPipe> Pieces(const std::vector<PieceSpec>& specs, CKXNFDlg* dialog = nullptr)
{
    std::vector<CNfPipe> pipes;
    for (const PieceSpec& spec : specs)
        pipes.push_back(Piece(spec, dialog));
    return pipes;
}

kxrvmnf::NfLineTable OneLine(std::size_t count)
{
    kxrvmnf::NfLineTable table;
    const int line = table.OpenLine();
    for (std::size_t n = 0; n < count; ++n)
        table.Append(line, static_cast<int>(n));
    return table;
}

int JoinCounts(std::vector<CNfPipe>& pipes)
{
    return kxrvmnf::SetPipeJoinCounts(pipes, kxrvmnf::NfPipeCandidates(pipes));
}

PieceSpec Sloped(Point3d a, Point3d b, double slope, int system = 1)
{
    PieceSpec spec = PipeFrom(a, b, system);
    spec.slope = slope;
    return spec;
}

PieceSpec Vertical(Point3d a, Point3d b)
{
    PieceSpec spec = PipeFrom(a, b);
    spec.kind = kxrvmnf::kRiserSymbol;
    return spec;
}

class NfPipeConversion : public ::testing::Test {
protected:
    void SetUp() override { kxrvmnf::ResetModuleState(); }
    void TearDown() override { kxrvmnf::ResetModuleState(); }
    CKXNFDlg dialog;
};

// --- the element ---

TEST(NfPipeElement, SettersRefuseWhatTheRecordCannotHold)
{
    CNfPipe elbow = Piece(Fitting(L"ELL ", {{0, 0, 0}, {100, 100, 0}}));
    CNfPipe tee = Piece(Fitting(L"TEE ", {{0, 0, 0}, {50, 50, 0}, {100, 0, 0}}));
    CNfPipe pipe = Piece(PipeFrom({0, 0, 0}, {1000, 0, 0}, 1, 100));

    EXPECT_FALSE(elbow.SetBranchNumber(0));
    EXPECT_EQ(elbow.element.branchMark, L"        ");
    EXPECT_TRUE(elbow.SetBranchNumber(2));
    EXPECT_EQ(elbow.element.branchMark, L"BR2");

    EXPECT_FALSE(elbow.SetPoint(2, {7, 7, 7}));
    ExpectPoint(elbow.slots.points[2], {100, 100, 0});
    EXPECT_TRUE(tee.SetPoint(2, {7, 7, 7}));
    ExpectPoint(tee.slots.points[2], {7, 7, 7});
    EXPECT_TRUE(tee.SetPoint(1, {8, 8, 8}));
    ExpectPoint(tee.slots.points[3], {8, 8, 8});
    EXPECT_FALSE(tee.SetPoint(3, {9, 9, 9}));

    EXPECT_FALSE(pipe.SetConnectionCode(3, L"CX"));
    EXPECT_EQ(pipe.slots.codes[2], L"C2 ");
    EXPECT_TRUE(pipe.SetConnectionCode(0, L"anything"));
    EXPECT_EQ(pipe.slots.codes[0], L"C2 ");
    EXPECT_EQ(pipe.slots.codes[2], L"C1 ");
    EXPECT_TRUE(tee.SetConnectionCode(0, L""));
    EXPECT_EQ(tee.slots.codes[0], L"C2 ");
    EXPECT_EQ(tee.slots.codes[3], L"C1 ");

    elbow.SetSizeText(L"100");
    elbow.SetOutsideDiameter(114.3);
    EXPECT_EQ(elbow.GetSizeText(), L"0");
    EXPECT_EQ(elbow.GetOutsideDiameter(), 0.0);
    EXPECT_EQ(pipe.GetSizeText(), L"100");

    EXPECT_EQ(pipe.GetLineFileName(1), L"WP1-0001");
    EXPECT_EQ(pipe.GetLineFileName(0), L"WP1 0001");
    EXPECT_FALSE(pipe.SetConnectionCount(3));
    EXPECT_TRUE(pipe.SetConnectionCount(2));
}

TEST(NfPipeElement, SwapPointsByModeAndType)
{
    struct Case {
        const wchar_t* type;
        int mode;
        int first, second;  // the slots exchanged
    } cases[] = {
        {L"TEE ", 2, 2, 3}, {L"TEE ", 0, 0, 3}, {L"TEE ", 5, 0, 3},
        {L"TEE ", 1, 0, 2}, {L"ELL ", 2, 0, 2}, {L"PIPE", 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.type) + " mode " + std::to_string(c.mode));
        CNfPipe pipe = Piece(Fitting(c.type, {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
        pipe.slots.points = {Point3d{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
        pipe.SwapPoints(c.mode);
        EXPECT_EQ(pipe.slots.points[static_cast<std::size_t>(c.first)].x, c.second);
        EXPECT_EQ(pipe.slots.points[static_cast<std::size_t>(c.second)].x, c.first);
    }
}

// --- join counts and crossings ---

TEST_F(NfPipeConversion, LevelPipeKeepsItsCountAndPlace)
{
    auto pipes = Pieces({PipeFrom({0, 0, 0}, {1000, 0, 0}),
                         Fitting(L"ELL ", {{1000, 0, 0}, {1000, 500, 0}})});
    EXPECT_EQ(JoinCounts(pipes), 0);
    EXPECT_EQ(pipes[0].GetConnectionCount(), 1);
    ExpectPoint(pipes[0].slots.points[0], {0, 0, 0});
    ExpectPoint(pipes[0].slots.points[2], {1000, 0, 0});
}

TEST_F(NfPipeConversion, SlopedPipeMeetingAnElbowKeepsItsEnds)
{
    auto pipes = Pieces({Sloped({0, 0, 0}, {1000, 0, 10}, 0.01),
                         Fitting(L"ELL ", {{1000, 0, 10}, {1000, 500, 10}})});
    JoinCounts(pipes);
    EXPECT_EQ(pipes[0].GetConnectionCount(), 1);
    ExpectPoint(pipes[0].slots.points[0], {0, 0, 0});
    ExpectPoint(pipes[0].slots.points[2], {1000, 0, 10});
}

TEST_F(NfPipeConversion, LoneSlopedPipeOnATeeMovesToTheTeeHeight)
{
    auto pipes = Pieces({Sloped({0, 0, 100}, {1000, 0, 108}, 0.008, 2),
                         Fitting(L"TEE ", {{1000, 0, 105}, {1500, 500, 105}, {2000, 0, 105}})});
    JoinCounts(pipes);
    // The end nearer the tee's height goes to it, the other by the same amount.
    ExpectPoint(pipes[0].slots.points[2], {1000, 0, 105});
    ExpectPoint(pipes[0].slots.points[0], {0, 0, 97});
    EXPECT_EQ(pipes[0].GetConnectionCount(), 1);
}

TEST_F(NfPipeConversion, VerticalPipeTakesTheLastCrossing)
{
    auto pipes = Pieces({Vertical({0, 0, 0}, {0, 0, 3000}),
                         Fitting(L"ELL ", {{0, 0, 2200}, {500, 0, 2200}}),
                         Fitting(L"ELL ", {{0, 0, 2600}, {0, 500, 2600}})});
    EXPECT_EQ(kxrvmnf::SnapToCrossing(pipes, kxrvmnf::NfPipeCandidates(pipes), 2, 0), 2);
    ExpectPoint(pipes[0].slots.points[2], {0, 0, 2600});
    ExpectPoint(pipes[0].slots.points[0], {0, 0, 0});
}

TEST_F(NfPipeConversion, TouchingPipesDoNotCountForEachOther)
{
    auto pipes = Pieces({PipeFrom({0, 0, 0}, {1000, 0, 0}), PipeFrom({1000, 0, 0}, {2000, 0, 0})});
    JoinCounts(pipes);
    EXPECT_EQ(pipes[0].GetConnectionCount(), 0);
    EXPECT_EQ(pipes[1].GetConnectionCount(), 0);
}

TEST_F(NfPipeConversion, FittingLevelWithBothPointsAtOneHeight)
{
    auto pipes = Pieces({Vertical({0, 0, 0}, {0, 0, 3000}),
                         Fitting(L"V   ", {{0, 0, 1200}, {400, 0, 1200}})});
    JoinCounts(pipes);
    ExpectPoint(pipes[0].slots.points[0], {0, 0, 1200});
    ExpectPoint(pipes[0].slots.points[2], {0, 0, 3000});
    EXPECT_EQ(pipes[0].GetConnectionCount(), 1);  // counted anew after the move
}

TEST_F(NfPipeConversion, SharesPointOnlyWithAnotherSystem)
{
    auto pipes = Pieces({PipeFrom({0, 0, 0}, {1000, 0, 0}, 1), PipeFrom({0, 0, 0}, {0, 900, 0}, 2)});
    const kxrvmnf::NfPipeCandidates grid(pipes);
    EXPECT_TRUE(kxrvmnf::SharesPointWithOtherSystem(pipes, grid, {{0.3, 0, 0}}, 1));
    EXPECT_FALSE(kxrvmnf::SharesPointWithOtherSystem(pipes, grid, {{1000, 0, 0}}, 1));
    EXPECT_FALSE(kxrvmnf::SharesPointWithOtherSystem(pipes, grid, {{0, 0, 0.6}}, 1));
}

// --- lines ---

TEST_F(NfPipeConversion, PipesSortedBySizeAroundTheOtherElements)
{
    auto pipes = Pieces({PipeFrom({0, 0, 0}, {1, 0, 0}, 1, 50),
                         Fitting(L"TEE ", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}),
                         PipeFrom({0, 0, 0}, {1, 0, 0}, 1, 100),
                         Fitting(L"ELL ", {{0, 0, 0}, {1, 1, 0}}),
                         Fitting(L"ELL ", {{0, 0, 0}, {1, 1, 0}}),
                         PipeFrom({0, 0, 0}, {1, 0, 0}, 1, 80)});
    kxrvmnf::SortPipesBySize(pipes);
    EXPECT_EQ(pipes[0].GetOutsideDiameter(), 100);
    EXPECT_TRUE(pipes[1].IsTee());
    EXPECT_EQ(pipes[2].GetOutsideDiameter(), 80);
    EXPECT_EQ(pipes[5].GetOutsideDiameter(), 50);
}

TEST_F(NfPipeConversion, SystemOfTwoRunsStopsWithItsNumber)
{
    auto pipes = Pieces({PipeFrom({0, 0, 0}, {1000, 0, 0}, 3),
                         Fitting(L"ELL ", {{1000, 0, 0}, {1000, 1000, 0}}, 3),
                         PipeFrom({5000, 0, 0}, {6000, 0, 0}, 3),
                         Fitting(L"ELL ", {{6000, 0, 0}, {6000, 1000, 0}}, 3)});
    kxrvmnf::NfLineTable table;
    JoinCounts(pipes);
    EXPECT_EQ(kxrvmnf::BuildPipeLines(pipes, kxrvmnf::NfPipeCandidates(pipes), table, dialog), -6);
    ASSERT_EQ(dialog.Problems().size(), 1u);
    EXPECT_EQ(dialog.Problems()[0].code, -6);
    EXPECT_EQ(dialog.DuplicatedLineNumber(), 3);
    ASSERT_EQ(table.LineCount(), 1);
    EXPECT_EQ(table.Line(0), (std::vector<int>{0, 1}));
}

TEST_F(NfPipeConversion, WalkFollowsTheFirstMatchInListOrder)
{
    auto pipes = Pieces({Fitting(L"FL  ", {{0, 0, 0}, {100, 0, 0}}),
                         PipeFrom({100, 0, 0}, {1000, 0, 0}),
                         Fitting(L"ELL ", {{100, 0, 0}, {100, 500, 0}})});
    pipes[0].SetConnectionCount(1);
    pipes[1].SetConnectionCount(2);
    pipes[2].SetConnectionCount(1);
    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "grid" : "scan");
        auto copy = pipes;
        kxrvmnf::NfLineTable table;
        const kxrvmnf::NfPipeCandidates candidates =
            grid ? kxrvmnf::NfPipeCandidates(copy) : kxrvmnf::NfPipeCandidates();
        ASSERT_EQ(kxrvmnf::BuildPipeLines(copy, candidates, table, dialog), 0);
        ASSERT_EQ(table.LineCount(), 1);
        EXPECT_EQ(table.Line(0), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(copy[2].element.sequence, 3);
        EXPECT_EQ(copy[2].element.previousSequence, 2);
    }
}

TEST_F(NfPipeConversion, RelatedNamesOnceAndOnlyOfEightCharacters)
{
    PieceSpec second = PipeFrom({1000, 0, 0}, {2000, 0, 0});
    second.related = L"ABCDEFGH,ABCDEFGH,XY,IJKLMNOP";
    auto pipes = Pieces({PipeFrom({0, 0, 0}, {1000, 0, 0}), second});
    pipes[0].header.exclusionText = L"-";
    kxrvmnf::CollectLineNames(pipes, OneLine(2));
    EXPECT_EQ(pipes[0].header.exclusions[0], L"WP1 0001");
    EXPECT_EQ(pipes[0].header.exclusions[1], L"ABCDEFGH");
    EXPECT_EQ(pipes[0].header.exclusions[2], L"IJKLMNOP");
    EXPECT_EQ(pipes[0].header.exclusions[3], L"");
    EXPECT_EQ(pipes[1].header.exclusions[0], L"");
}

TEST_F(NfPipeConversion, ElementsTakeTheSizeOfTheirPipe)
{
    auto pipes = Pieces({Fitting(L"FL  ", {{0, 0, 0}, {100, 0, 0}}),
                         PipeFrom({100, 0, 0}, {1000, 0, 0}, 1, 100),
                         Fitting(L"RD  ", {{1000, 0, 0}, {1100, 0, 0}}),
                         PipeFrom({1100, 0, 0}, {2000, 0, 0}, 1, 50)});
    kxrvmnf::SetLineSizes(pipes, OneLine(4));
    EXPECT_EQ(pipes[0].element.sizeText, L"100");
    EXPECT_EQ(pipes[0].element.elementName, L"N-100A--0001");
    EXPECT_EQ(pipes[2].element.sizeText, L"100");
    EXPECT_EQ(pipes[3].element.sizeText, L"50");
}

TEST_F(NfPipeConversion, MoreLinesThanTheTableStopWithoutWritingPastIt)
{
    std::vector<PieceSpec> specs;
    for (int system = 1; system <= kxrvmnf::NfLineTable::kMaxLines + 1; ++system)
        specs.push_back(PipeFrom({system * 10.0, 0, 0}, {system * 10.0, 5, 0}, system));
    auto pipes = Pieces(specs);
    kxrvmnf::NfLineTable table;
    host::Transcript::Get().Clear();
    EXPECT_EQ(kxrvmnf::ConvertPipeLines(pipes, table, dialog), -14);
    EXPECT_EQ(table.LineCount(), kxrvmnf::NfLineTable::kMaxLines);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"処理できる系統数の最大( 3002 )を超えました。");
}

// --- fittings ---

TEST_F(NfPipeConversion, ReversedLeadingFlangeIsTurnedWithItsLabels)
{
    auto pipes = Pieces({Fitting(L"FL  ", {{100, 0, 0}, {0, 0, 0}}),
                         PipeFrom({100, 0, 0}, {1000, 0, 0})});
    ASSERT_EQ(kxrvmnf::OrientPipeFittings(pipes, kxrvmnf::NfPipeCandidates(pipes), OneLine(2)), 0);
    ExpectPoint(pipes[0].slots.points[0], {0, 0, 0});
    ExpectPoint(pipes[0].slots.points[2], {100, 0, 0});
    EXPECT_EQ(pipes[0].element.endCode1, L"C2 ");
    EXPECT_EQ(pipes[0].element.endCode2, L"C1 ");
    EXPECT_EQ(pipes[0].slots.codes[0], L"C2 ");
    EXPECT_EQ(pipes[0].slots.codes[2], L"C1 ");
    EXPECT_EQ(pipes[0].element.incomingCode, L"");
    EXPECT_EQ(pipes[1].element.incomingCode, L"C1 ");
}

// A tee from (1000,0) to (2000,0) with its branch at (1500,500).
PieceSpec RunTee(int system = 1)
{
    return Fitting(L"TEE ", {{1000, 0, 0}, {1500, 500, 0}, {2000, 0, 0}}, system);
}

TEST_F(NfPipeConversion, TeeEnteredAtItsRunEndAndLeftByItsBranch)
{
    auto pipes = Pieces({PipeFrom({0, 0, 0}, {1000, 0, 0}), RunTee(),
                         PipeFrom({1500, 500, 0}, {1500, 1500, 0})});
    ASSERT_EQ(kxrvmnf::OrientPipeFittings(pipes, kxrvmnf::NfPipeCandidates(pipes), OneLine(3)), 0);
    const CNfPipe& tee = pipes[1];
    EXPECT_EQ(tee.element.endCode1, L"C1");
    EXPECT_EQ(tee.element.endCode2, L"L1");
    EXPECT_EQ(tee.slots.codes[0], L"C1 ");
    EXPECT_EQ(tee.slots.codes[2], L"C2 ");
    EXPECT_EQ(tee.slots.codes[3], L"L1 ");
    ExpectPoint(tee.slots.points[2], {2000, 0, 0});
    ExpectPoint(tee.slots.points[3], {1500, 500, 0});
    EXPECT_EQ(pipes[2].element.incomingCode, L"L1");
}

TEST_F(NfPipeConversion, TeeTableOfEntriesAndExits)
{
    // Each row: the pipe before the tee ends at entry, the one after starts at exit.
    struct Case {
        const char* name;
        Point3d entry, exit;
        const wchar_t* codes[3];  // slots 0, 2, 3 afterwards
        Point3d slot0;
    } cases[] = {
        {"run end to run end", {1000, 0, 0}, {2000, 0, 0}, {L"C1 ", L"L1 ", L"C2 "}, {1000, 0, 0}},
        {"other run end to run end", {2000, 0, 0}, {1000, 0, 0}, {L"C1 ", L"L1 ", L"C2 "},
         {2000, 0, 0}},
        {"other run end to branch", {2000, 0, 0}, {1500, 500, 0}, {L"C1 ", L"C2 ", L"L1 "},
         {2000, 0, 0}},
        {"branch to run end", {1500, 500, 0}, {1000, 0, 0}, {L"L1 ", L"C1 ", L"C2 "},
         {1500, 500, 0}},
        {"branch to other run end", {1500, 500, 0}, {2000, 0, 0}, {L"L1 ", L"C1 ", L"C2 "},
         {1500, 500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pipes = Pieces({PipeFrom({c.entry.x - 7, c.entry.y - 900, 0}, c.entry), RunTee(),
                             PipeFrom(c.exit, {c.exit.x + 3, c.exit.y + 800, 0})});
        ASSERT_EQ(kxrvmnf::OrientPipeFittings(pipes, kxrvmnf::NfPipeCandidates(pipes), OneLine(3)),
                  0);
        const CNfPipe& tee = pipes[1];
        EXPECT_EQ(tee.slots.codes[0], c.codes[0]);
        EXPECT_EQ(tee.slots.codes[2], c.codes[1]);
        EXPECT_EQ(tee.slots.codes[3], c.codes[2]);
        ExpectPoint(tee.slots.points[0], c.slot0);
        // The element after leaves from the tee's last run point.
        ExpectPoint(tee.EndPoints()[1], c.exit);
    }
}

TEST_F(NfPipeConversion, TeeLastOfItsLineKeepsItsLabels)
{
    auto pipes = Pieces({PipeFrom({0, 0, 0}, {500, 0, 0}), PipeFrom({500, 0, 0}, {1000, 0, 0}),
                         RunTee()});
    ASSERT_EQ(kxrvmnf::OrientPipeFittings(pipes, kxrvmnf::NfPipeCandidates(pipes), OneLine(3)), 0);
    EXPECT_EQ(pipes[2].slots.codes, (std::array<std::wstring, 4>{L"C1 ", L"CP ", L"L1 ", L"C2 "}));
    EXPECT_EQ(pipes[2].element.endCode1, L"C1 ");
}

TEST_F(NfPipeConversion, TeesTouchingAnotherSystemAreNumberedInLineOrder)
{
    auto pipes = Pieces({PipeFrom({0, 0, 0}, {1000, 0, 0}), RunTee(),
                         PipeFrom({2000, 0, 0}, {3000, 0, 0}),
                         Fitting(L"TEE ", {{3000, 0, 0}, {3500, 500, 0}, {4000, 0, 0}}),
                         PipeFrom({4000, 0, 0}, {5000, 0, 0}),
                         PipeFrom({1500, 500, 0}, {1500, 900, 0}, 2),
                         PipeFrom({3500, 500, 0}, {3500, 900, 0}, 2)});
    ASSERT_EQ(kxrvmnf::OrientPipeFittings(pipes, kxrvmnf::NfPipeCandidates(pipes), OneLine(5)), 0);
    EXPECT_EQ(pipes[1].element.branchMark, L"BR1");
    EXPECT_EQ(pipes[3].element.branchMark, L"BR2");
    EXPECT_EQ(pipes[1].element.branchEndMark, L"EBCH");
    EXPECT_EQ(pipes[0].element.branchMark, L"        ");
}

TEST_F(NfPipeConversion, TeeOfTwoPointsStopsTheConversion)
{
    auto pipes = Pieces({PipeFrom({0, 0, 0}, {1000, 0, 0}),
                         Fitting(L"TEE ", {{1000, 0, 0}, {1500, 500, 0}, {2000, 0, 0}})});
    pipes[1].pointCount = 2;
    EXPECT_EQ(pipes[1].EndPoints().size(), 2u);
    auto copy = pipes;
    EXPECT_EQ(kxrvmnf::OrientPipeFittings(copy, kxrvmnf::NfPipeCandidates(copy), OneLine(2)), -1);
    kxrvmnf::NfLineTable table;
    EXPECT_EQ(kxrvmnf::ConvertPipeLines(pipes, table, dialog), -9);
}

TEST_F(NfPipeConversion, ElbowWithAVerticalFirstLegStartingALine)
{
    auto pipes = Pieces({Fitting(L"ELL ", {{0, 0, 0}, {500, 0, 1000}}),
                         PipeFrom({500, 0, 1000}, {1500, 0, 1000})});
    pipes[0].slots.points[1] = {0, 0, 1000};
    kxrvmnf::SetPipePortVectors(pipes, OneLine(2));
    ExpectVector(pipes[0].GetDirection(0), {0, 0, 1});
    ExpectVector(pipes[0].GetReference(0), {1, 0, 0});
    ExpectVector(pipes[0].GetReference(1), {1, 0, 0});  // the plan way out of the bend
    ExpectVector(pipes[0].GetDirection(2), {1, 0, 0});
    ExpectVector(pipes[1].GetReference(0), pipes[0].GetReference(2));
}

TEST_F(NfPipeConversion, LevelElbowUpVectorByItsTurn)
{
    for (const double side : {1.0, -1.0}) {
        auto pipes = Pieces({Fitting(L"ELL ", {{0, 0, 0}, {500, 500 * side, 0}})});
        pipes[0].slots.points[1] = {500, 0, 0};
        kxrvmnf::SetPipePortVectors(pipes, OneLine(1));
        ExpectVector(pipes[0].GetReference(0), {0, 1, 0});
        ExpectVector(pipes[0].GetReference(1), {0, side, 0});
        ExpectVector(pipes[0].GetReference(2), {-side, 0, 0});
    }
}

TEST_F(NfPipeConversion, ValveRotationAfterAPipe)
{
    struct Case {
        int attitude;
        double expected;
    } cases[] = {{0, 120.0}, {1, 0.0}, {2, 180.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attitude);
        auto pipes = Pieces({PipeFrom({0, 0, 0}, {1000, 0, 0}),
                             Fitting(L"V   ", {{1000, 0, 0}, {1200, 0, 0}})});
        pipes[1].rotation = 30.0;
        pipes[1].attitude = c.attitude;
        const auto table = OneLine(2);
        kxrvmnf::SetPipePortVectors(pipes, table);
        ExpectVector(pipes[0].GetReference(0), {0, 1, 0});
        kxrvmnf::SetValveRotations(pipes, table);
        EXPECT_NEAR(pipes[1].element.valveAngle, c.expected, 1e-9);
    }
}

TEST_F(NfPipeConversion, SingleVerticalPipeSpansItsRange)
{
    kxcomn_test::RouteDrawingBuilder builder;
    struct Case {
        const wchar_t* rise;
        double bottom, top;
    } cases[] = {{L"0", 1800, 7000}, {L"2000", 3500, 5500}, {L"-2000", 1500, 3500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.rise));
        const host::ObjectId riser = builder.PartAt(
            L"RBS-01", {}, {{0, 0, 0}}, 1, {{L"SELD", L"3000"}, {L"S401", L"500"}, {L"S304", c.rise}});
        std::vector<CNfPipe> pipes{CNfPipe(riser, nullptr)};
        pipes[0].element.type = kxrvmnf::kPipeType;
        pipes[0].kind = kxrvmnf::kRiserSymbol;
        kxrvmnf::SetVerticalPipeRanges(pipes, OneLine(1));
        EXPECT_EQ(pipes[0].slots.points[0].z, c.bottom);
        EXPECT_EQ(pipes[0].slots.points[2].z, c.top);
        EXPECT_EQ(pipes[0].slots.points[1].z, (c.bottom + c.top) / 2);
    }
}

// Copies lying one upon another: pipes never count for pipes, and the count stops at its limit
// however many fittings lie on the point.
TEST_F(NfPipeConversion, TouchingCountsStopAtTheirLimitAmongStackedCopies)
{
    std::vector<PieceSpec> specs;
    for (int copy = 0; copy < 50; ++copy)
        specs.push_back(PipeFrom({0, 0, 0}, {1000, 0, 0}));
    for (int copy = 0; copy < 3; ++copy)
        specs.push_back(Fitting(L"ELL ", {{1000, 0, 0}, {1000, 500, 0}}));
    auto pipes = Pieces(specs);
    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "grid" : "scan");
        const kxrvmnf::NfPipeCandidates candidates =
            grid ? kxrvmnf::NfPipeCandidates(pipes) : kxrvmnf::NfPipeCandidates();
        EXPECT_EQ(kxrvmnf::CountTouching(pipes, candidates, 0), 2);
        EXPECT_EQ(kxrvmnf::CountTouching(pipes, candidates, 0, 10), 3);
        // A fitting counts the 50 pipes and the two other fittings.
        EXPECT_EQ(kxrvmnf::CountTouching(pipes, candidates, 50, 100), 52);
    }
}

TEST_F(NfPipeConversion, GridAndScanAgreeOnEveryFixture)
{
    const std::vector<std::vector<PieceSpec>> fixtures = {
        {Sloped({0, 0, 100}, {1000, 0, 108}, 0.008, 2), RunTee(), PipeFrom({0, 0, 0}, {1000, 0, 0})},
        {Vertical({0, 0, 0}, {0, 0, 3000}), Fitting(L"ELL ", {{0, 0, 2200}, {500, 0, 2200}}),
         Fitting(L"ELL ", {{0, 0, 2600}, {0, 500, 2600}})},
        {PipeFrom({0, 0, 0}, {1000, 0, 0}), RunTee(), PipeFrom({2000, 0, 0}, {3000, 0, 0}),
         PipeFrom({1500, 500, 0}, {1500, 900, 0}), PipeFrom({1500, 500, 0}, {1500, 900, 0}, 2)},
    };
    for (std::size_t n = 0; n < fixtures.size(); ++n) {
        SCOPED_TRACE(n);
        auto scanned = Pieces(fixtures[n]), gridded = scanned;
        kxrvmnf::SetPipeJoinCounts(scanned, kxrvmnf::NfPipeCandidates());
        kxrvmnf::SetPipeJoinCounts(gridded, kxrvmnf::NfPipeCandidates(gridded));
        kxrvmnf::NfLineTable scanLines, gridLines;
        CKXNFDlg other;
        EXPECT_EQ(kxrvmnf::BuildPipeLines(scanned, kxrvmnf::NfPipeCandidates(), scanLines, dialog),
                  kxrvmnf::BuildPipeLines(gridded, kxrvmnf::NfPipeCandidates(gridded), gridLines,
                                          other));
        ASSERT_EQ(scanLines.LineCount(), gridLines.LineCount());
        for (int line = 0; line < scanLines.LineCount(); ++line)
            EXPECT_EQ(scanLines.Line(line), gridLines.Line(line));
        for (std::size_t i = 0; i < scanned.size(); ++i) {
            EXPECT_EQ(scanned[i].GetConnectionCount(), gridded[i].GetConnectionCount());
            for (std::size_t slot = 0; slot < 4; ++slot)
                ExpectPoint(scanned[i].slots.points[slot], gridded[i].slots.points[slot]);
        }
    }
}

}  // namespace nf_pipe_conversion_test
