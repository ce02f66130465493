// The sample plan of the interference checks (data/Drawings/structure.dxf) opened with the real
// Tarvo.arx loaded: its route pieces gathered with their sleeves, the riser and the box part, and
// the beam lines and girder symbols of the structural drawing it references.
#include "AddIn/KXTA/checks/route_selection.h"
#include "AddIn/KXTA/members/beam_lines.h"
#include "AddIn/KXTA/members/girders.h"
#include "AddIn/KXTA/members/route_collections.h"
#include "AddIn/KXTA/records/route_geometry.h"
#include "AddIn/KXTA/records/route_piece.h"
#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"

#include "host/db/database.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test works on copies in the fixture's folders, so the sample data in the source tree is
// never written to.
class KxtaStructureSampleTest : public kxta_test::TaMainPlugInFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the copying below uses its folders.
        TaMainPlugInFixture::SetUp();
        const kxta_test::fs::path drawings = kxta_test::fs::path(KX_SOURCE_ROOT) / "data" / "Drawings";
        // The structural drawing goes beside the plan, as the plan refers to it.
        for (const char* name : {"structure.dxf", "structure_kutai.dxf"})
            kxta_test::fs::copy_file(drawings / name, Folder() / name);
        // The product's sample sleeve and material tables.
        const kxta_test::fs::path system = kxta_test::fs::path(KX_SOURCE_ROOT) / "data" / "System";
        // The tables have to be in place before any piece is gathered, because the sleeve sizes
        // come from them. Without the recursive option only the files directly in the folder would
        // be copied, not its subfolders.
        kxta_test::fs::copy(system / host::ToPath(L"干渉チェック"), TaFolder(),
                            kxta_test::fs::copy_options::recursive);
        kxta_test::fs::copy(system / host::ToPath(L"材質"), SystemFolder() / host::ToPath(L"材質"),
                            kxta_test::fs::copy_options::recursive);
        auto doc = host::DocumentManager::Get().Open(Folder() / "structure.dxf");
        ASSERT_TRUE(doc);
        m_plan = *doc;
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the plan may never have
        // been opened. It is closed before the base takes its own setup down.
        if (m_plan != nullptr)
            (void)host::DocumentManager::Get().Close(*m_plan, true);
        TaMainPlugInFixture::TearDown();
    }
    // Every piece of the plan that gathers, in drawing order.
    std::vector<kxta::RoutePieceInfo> Pieces()
    {
        host::ObjectIdList ids;
        kxta::SideDrawings sides;
        // EXPECT is used since the ASSERT macros cannot stand in a function that returns a value.
        // After a wrong count the function still returns what it found.
        EXPECT_EQ(kxta::CollectRoutePieces(m_plan->GetDatabase(), ids, sides), 8);
        EXPECT_TRUE(sides.databases.empty()) << "the structural drawing holds no pieces";
        std::vector<kxta::RoutePieceInfo> pieces;
        for (const host::ObjectId id : ids) {
            kxta::RoutePieceInfo piece;
            // A piece that fails to gather is left out without a message. The caller notices it by
            // the count, which has to be the full 8.
            if (kxta::GatherRoutePiece(id, piece))
                pieces.push_back(piece);
        }
        return pieces;
    }
    host::Document* m_plan = nullptr;
};

TEST_F(KxtaStructureSampleTest, PiecesGatheredWithTheirSleeves)
{
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 8u);
    // The kinds add up to the 8 pieces: 4 pipes, 1 rectangular duct, 1 round duct, 1 rack and 1
    // part. The vertical one is the riser, already counted among the pipes.
    int pipes = 0, rectangular = 0, round = 0, racks = 0, vertical = 0, parts = 0;
    for (const kxta::RoutePieceInfo& piece : pieces) {
        switch (piece.shapeKind) {
        case kxta::shape::kPipe:
            ++pipes;
            // SGP 50 (outside 60.5) falls to the pipe table's catch-all, which adds 0.
            EXPECT_DOUBLE_EQ(piece.sleeveSizeX, 60.5);
            EXPECT_EQ(piece.usageSymbol, L"P");
            // The riser is told from the level runs by its level mode, not by its shape. It alone
            // is checked by place, at (1500, 5500), and the other three pipes by their links.
            if (piece.levelMode == kxta::level::kVertical) {
                ++vertical;
                EXPECT_DOUBLE_EQ(piece.start.x, 1500);
                EXPECT_DOUBLE_EQ(piece.end.y, 5500);
            } else {
                EXPECT_FALSE(piece.linkedIds.empty()) << "the run's pieces and valve link";
            }
            break;
        case kxta::shape::kRectDuct:
            ++rectangular;
            EXPECT_DOUBLE_EQ(piece.centreHeight, 2700);
            // The sample duct table's KAKU catch-all: insulation 50, second allowance 0.
            EXPECT_DOUBLE_EQ(piece.sleeveSizeX, 450);
            EXPECT_DOUBLE_EQ(piece.sleeveSizeY, 250);
            break;
        case kxta::shape::kRoundDuct:
            ++round;
            EXPECT_DOUBLE_EQ(piece.sleeveSizeX, 250) << "a standard round size";
            break;
        case kxta::shape::kRack:
            ++racks;
            EXPECT_DOUBLE_EQ(piece.sleeveSizeX, 350);
            EXPECT_DOUBLE_EQ(piece.sleeveSizeY, 150);
            EXPECT_EQ(piece.usageSymbol, L"E");
            break;
        case kxta::shape::kPart:
            ++parts;
            break;
        // Another kind is not counted, so it would show as a shortfall in one of the totals below.
        default:
            break;
        }
    }
    EXPECT_EQ(pipes, 4) << "two straights, the valve and the riser";
    EXPECT_EQ(vertical, 1);
    EXPECT_EQ(rectangular, 1);
    EXPECT_EQ(round, 1);
    EXPECT_EQ(racks, 1);
    EXPECT_EQ(parts, 1);
}

TEST_F(KxtaStructureSampleTest, BeamLinesAndSymbolsOfTheStructuralDrawing)
{
    kxta::BeamLineLists lists;
    ASSERT_TRUE(kxta::KxTa_CollectBeamLines(m_plan->GetDatabase(), {0, 0, 0}, lists));
    // The counts that guard an index used below are fatal, so a short list ends the test before it
    // is read past its end.
    ASSERT_EQ(lists.b32.size(), 4u);
    EXPECT_EQ(lists.a21.size(), 1u);
    ASSERT_EQ(lists.symbols.size(), 2u);
    EXPECT_DOUBLE_EQ(lists.symbols[0].bottomLevel, 3300);
    EXPECT_DOUBLE_EQ(lists.symbols[0].width, 300);
    kxta::BeamLine partner;
    // The search distance is the width of 300 that the first symbol carries, so the partner is the
    // beam's other edge, here at x = 2150.
    ASSERT_TRUE(kxta::FindPartnerLine(lists.b32[0], lists.b32, 300, partner));
    EXPECT_DOUBLE_EQ(partner.start.x, 2150);
    kxta::GirderSymbol symbol;
    // The search takes a direction as well as a point. From (4400, 2500) the expected symbol lies
    // 100 away in x, at 4500.
    ASSERT_TRUE(kxta::NearestGirderSymbol(lists.symbols[1].direction, {4400, 2500, 0},
                                          lists.symbols, symbol));
    EXPECT_DOUBLE_EQ(symbol.position.x, 4500);
}

TEST_F(KxtaStructureSampleTest, TheFrameNamesTheStructuralDrawing)
{
    std::wstring path;
    // The text is expected just as the frame holds it, with .dwg, although the copy beside the
    // plan is a .dxf.
    kxta::GetFrameStructureFile(path);
    EXPECT_EQ(path, L"structure_kutai.dwg");
}

}  // namespace
