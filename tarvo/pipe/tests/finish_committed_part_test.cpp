// The finish of a committed part: programmed fittings marked, and a header the route starts from
// switched to the view of a pipe leaving higher or lower, or mirrored for a level pipe leaving on
// the other side of its axis.
#include "tarvo/pipe/engine/finish_committed_part.h"

#include "fitting_library_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "pipe_route_builder.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using pipe::PartAttribute;

class FinishCommittedPartTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        builder.emplace(Db());
        ResetPipeDragState();
    }
    void TearDown() override
    {
        builder.reset();
        ResetPipeDragState();
        FittingLibraryTest::TearDown();
    }
    // A double-line header at the origin, view "01", at height 2000, its drawings named "HDR"
    // and its size 50 (SDNM and SSP1): port 1 at
    // (100, 50), port 2 at (-100, 0), so its axis for port 1 is the x axis.
    host::ObjectId Header()
    {
        return builder->Header({0, 0, 0}, {{100, 50, 0}, {-100, 0, 0}},
                               {{L"S401", L"2000"}, {L"SDNM", L"HDR"}, {L"SSP1", L"50"}});
    }
    // The header's view drawing in the route-parts index folder.
    void ProvideView(const std::string& view)
    {
        fs::copy_file(kSampleRouteParts / "配管継手" / "その他部品" / "M-01.dxf",
                      Installation() / "Parts" / "配管部品" / ("HDR50-" + view + ".dxf"));
    }
    static std::vector<host::ObjectId> BlockEntities(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return {};
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        return block ? block->EntityIds() : std::vector<host::ObjectId>{};
    }
    static double Rotation(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->RotationRad() : -1.0;
    }
    // The block's connection points in block coordinates.
    static std::vector<host::Point3d> BlockPorts(host::ObjectId part)
    {
        std::vector<host::Point3d> ports;
        for (const host::ObjectId id : BlockEntities(part))
            if (auto point = host::OpenForRead<host::PointEntity>(id);
                point && point->Layer() == KXCONECT_LAYER)
                ports.push_back(point->Position());
        return ports;
    }

    std::optional<pipe::testing::PipeRouteBuilder> builder;
};

struct ViewCase {
    const char* name;
    const wchar_t* pieceHeight;
    const char* provided;  // the view drawing that exists; empty none
    const wchar_t* view;   // the header's view afterwards
    double rotation;
    bool entitiesReplaced;
};

TEST_F(FinishCommittedPartTest, AHeaderTakesTheViewOfAPipeLeavingAtAnotherHeight)
{
    const ViewCase cases[] = {
        {"higher", L"2500", "05", L"05", 0.0, true},
        {"lower", L"1500", "06", L"06", std::numbers::pi, true},
        // The view drawing is read before the header is touched: without it nothing changes.
        {"unreadable view", L"2500", "", L"01", 0.0, false},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.provided != '\0')
            ProvideView(c.provided);
        const host::ObjectId header = Header();
        host::ObjectId piece = builder->Pipe({100, 50, 0}, {1000, 50, 0}, c.pieceHeight);
        host::ObjectIdList placed{header, piece};
        PipeDrag().m_startPartID = header;
        const std::vector<host::ObjectId> before = BlockEntities(header);
        ASSERT_EQ(before.size() >= 2, true);
        tarvo::MirrorWatch() = true;
        PipeComn_FinishCommittedPart(nullptr, placed, palette.get(), piece);
        EXPECT_TRUE(tarvo::MirrorWatch()) << "the reactor's switch is given back";
        EXPECT_EQ(CPipeRoot().GetLinkItem5(header), c.view);
        EXPECT_NEAR(Rotation(header), c.rotation, 1e-9);
        const std::vector<host::ObjectId> after = BlockEntities(header);
        ASSERT_FALSE(after.empty()) << "the header keeps a drawing";
        const bool kept = after == before;
        EXPECT_EQ(!kept, c.entitiesReplaced);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(placed.back(), piece) << "the placed list holds the rebuilt piece";
        fs::remove(Installation() / "Parts" / "配管部品" / ("HDR50-" + std::string(c.provided) + ".dxf"));
    }
}

TEST_F(FinishCommittedPartTest, ALevelPipeOnTheOtherSideOfTheAxisMirrorsTheHeader)
{
    struct MirrorCase {
        const char* name;
        host::Point3d end;
        const wchar_t* view;
        double rotation;
        double firstPortX;  // in block coordinates
    };
    const MirrorCase cases[] = {
        // Port 1 lies above the x axis; a pipe leaving below it mirrors and turns the header.
        {"other side", {100, -1000, 0}, L"02", std::numbers::pi, -100.0},
        {"same side", {1000, 50, 0}, L"01", 0.0, 100.0},
    };
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId header = Header();
        host::ObjectId piece = builder->Pipe({100, 50, 0}, c.end, L"2000");
        host::ObjectIdList placed{header, piece};
        PipeDrag().m_startPartID = header;
        PipeComn_FinishCommittedPart(nullptr, placed, palette.get(), piece);
        EXPECT_EQ(CPipeRoot().GetLinkItem5(header), c.view);
        EXPECT_NEAR(Rotation(header), c.rotation, 1e-9);
        const std::vector<host::Point3d> ports = BlockPorts(header);
        ASSERT_EQ(ports.size(), 2u);
        EXPECT_NEAR(ports[0].x, c.firstPortX, 1e-9);
        EXPECT_NEAR(ports[0].y, 50.0, 1e-9);
    }
}

TEST_F(FinishCommittedPartTest, OnlyAHeaderStartIsTurned)
{
    ProvideView("05");
    // A start part without SHDR 1 is left alone.
    const host::ObjectId elbow = builder->Elbow({0, 0, 0}, {{100, 50, 0}, {-100, 0, 0}},
                                                {{L"S401", L"2000"}, {L"SSNM", L"HDR"}});
    host::ObjectId piece = builder->Pipe({100, 50, 0}, {1000, 50, 0}, L"2500");
    host::ObjectIdList placed{elbow, piece};
    PipeDrag().m_startPartID = elbow;
    const std::vector<host::ObjectId> before = BlockEntities(elbow);
    PipeComn_FinishCommittedPart(nullptr, placed, palette.get(), piece);
    EXPECT_EQ(BlockEntities(elbow), before);
    EXPECT_EQ(CPipeRoot().GetLinkItem5(elbow), L"03");
}

TEST_F(FinishCommittedPartTest, AHeaderTheRouteDidNotStartFromIsLeftAlone)
{
    ProvideView("05");
    // The header is the route's first part, but the route was not started from it (it was
    // drawn on from the part at its end): its view stays and the piece is not rebuilt to it.
    const host::ObjectId header = Header();
    host::ObjectId piece = builder->Pipe({100, 50, 0}, {1000, 50, 0}, L"2500");
    const host::ObjectId drawn = piece;
    host::ObjectIdList placed{header, piece};
    PipeDrag().m_startPartID = host::ObjectId{};
    const std::vector<host::ObjectId> before = BlockEntities(header);
    PipeComn_FinishCommittedPart(nullptr, placed, palette.get(), piece);
    EXPECT_EQ(BlockEntities(header), before);
    EXPECT_EQ(CPipeRoot().GetLinkItem5(header), L"01");
    EXPECT_EQ(piece, drawn);
    // Started from it, the same piece turns it.
    PipeDrag().m_startPartID = header;
    PipeComn_FinishCommittedPart(nullptr, placed, palette.get(), piece);
    EXPECT_EQ(CPipeRoot().GetLinkItem5(header), L"05");
    fs::remove(Installation() / "Parts" / "配管部品" / "HDR50-05.dxf");
}

TEST_F(FinishCommittedPartTest, AProgrammedFittingIsMarkedEvenWithoutItsRow)
{
    host::ObjectId programmed = builder->ProgrammedElbow({0, 0, 0}, {{50, 0, 0}, {0, 50, 0}});
    ASSERT_EQ(PartAttribute(programmed, L"PROG"), L"");
    host::ObjectIdList placed{programmed};
    PipeComn_FinishCommittedPart(nullptr, placed, palette.get(), programmed);
    EXPECT_EQ(PartAttribute(programmed, L"PROG"), L"1");

    host::ObjectId plain = builder->Elbow({500, 0, 0}, {{550, 0, 0}, {500, 50, 0}});
    placed.push_back(plain);
    PipeComn_FinishCommittedPart(nullptr, placed, palette.get(), plain);
    EXPECT_EQ(PartAttribute(plain, L"PROG"), L"");
}

}  // namespace
}  // namespace tarvo::testing
