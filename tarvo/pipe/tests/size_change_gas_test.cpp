// The gas-material check of a pipe size change: outside the gas-supplier variant the change
// never asks; inside it a part whose new size has no gas-material row shows the warning once
// and takes the whole change back to the mark set where it started, nothing queued, the port of
// a header joined at the run's end included.
#include "pipe_route_builder.h"
#include "level_library_fixture.h"

#include "tarvo/pipe/edit/pipe_size_change.h"
#include "tarvo/pipe/edit/size_change_apply.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/undo_history.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

using pipe::testing::PipeRouteBuilder;

class SizeChangeGasTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        InstallLevelLibrary(Installation());
        // The drawing of a header whose first port takes 65.
        const fs::path joints = Installation() / "Parts" / "配管部品" / "複線";
        fs::copy_file(joints / "T50x50x50-01.dxf", joints / "H65x50-01.dxf");
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    void UseGasVariant()
    {
        std::filesystem::copy(std::filesystem::path(KX_PIPE_TEST_DATA_DIR) / "gas" / "Custom",
                              SystemDir() / "Custom", std::filesystem::copy_options::recursive);
        UseSettingsText(std::string(kLevelLibrarySetting) + "\n[CUSTOM]\nCUSTOMNAME=ヴァルトン\n",
                        "IKEIELBOW=ON");
    }
    // A stainless gas pipe of 50, whose family has gas-material rows for 25 and 50, none for 65.
    host::ObjectId GasPiece()
    {
        return pipes->PieceWith(
            {0, 0, 0}, {1000, 0, 0}, L"RT-001",
            {{L"S401", L"1000"}, {L"S120", L"50"}, {L"SNAM", L"SUS,ﾊﾟｲﾌﾟ/SUS304-50"}});
    }
    // The size change of the piece to size inside a command's undo step.
    host::ObjectIdList ChangeSize(host::ObjectId piece, const wchar_t* size)
    {
        host::BeginUndoStep(Db());
        host::ObjectIdList parents{piece}, branches, changed;
        PipeComn_SizeChangeApply(size, {piece}, {}, parents, branches, 0, true, &changed);
        return changed;
    }
    static std::wstring Attribute(host::ObjectId part, const std::wstring& id)
    {
        return AttributeValue(AttributesOf(part), id).value_or(L"(none)");
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
};

TEST_F(SizeChangeGasTest, OutsideTheGasVariantTheChangeNeverAsks)
{
    UseSettingsText("");
    const host::ObjectId piece = GasPiece();
    const host::ObjectIdList changed = ChangeSize(piece, L"65");
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_FALSE(changed.empty());
    EXPECT_EQ(Attribute(piece, L"S120"), L"65");
}

TEST_F(SizeChangeGasTest, ASizeWithoutItsGasRowWarnsOnceAndTakesTheChangeBack)
{
    UseGasVariant();
    const host::ObjectId piece = GasPiece();
    const host::StringList before = AttributesOf(piece);
    const host::ObjectIdList changed = ChangeSize(piece, L"65");
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text, L"第一候補の中に合致するサイズがありません。");
    EXPECT_TRUE(changed.empty()) << "nothing reported as changed";
    EXPECT_EQ(AttributesOf(piece), before) << "taken back";
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "no undo typed for the user";
}

TEST_F(SizeChangeGasTest, ASizeWithItsGasRowChangesWithoutAsking)
{
    UseGasVariant();
    const host::ObjectId piece = GasPiece();
    const host::ObjectIdList changed = ChangeSize(piece, L"25");
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_FALSE(changed.empty());
    EXPECT_EQ(Attribute(piece, L"S120"), L"25");
}

TEST_F(SizeChangeGasTest, ARefusedSizeTakesBackTheHeaderAtTheRunsEndToo)
{
    for (const bool gas : {false, true}) {
        SCOPED_TRACE(gas ? "the gas variant" : "no gas variant");
        if (gas)
            UseGasVariant();
        else
            UseSettingsText(kLevelLibrarySetting, "IKEIELBOW=ON");
        const double y = gas ? 5000.0 : 0.0;
        const host::ObjectId header =
            pipes->Header({0, y, 0}, {{-100, y, 0}, {100, y, 0}, {0, y + 100, 0}},
                          {{L"S401", L"1000"}, {L"SSP1", L"50x50"}, {L"SDNM", L"複線/H"}});
        const host::ObjectId piece = pipes->PieceWith(
            {-100, y, 0}, {-1100, y, 0}, L"RT-001",
            {{L"S401", L"1000"}, {L"S120", L"50"}, {L"SNAM", L"SUS,ﾊﾟｲﾌﾟ/SUS304-50"}});
        host::BeginUndoStep(Db());
        host::ObjectIdList parents{header, piece}, branches;
        PipeComn_PipeSizeChange(L"65", {piece}, {}, parents, branches, 0);
        EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), gas ? 1u : 0u);
        EXPECT_EQ(Attribute(piece, L"S120"), gas ? L"50" : L"65");
        EXPECT_EQ(Attribute(header, L"SSP1"), gas ? L"50x50" : L"65x50") << "the header's port";
    }
}

}  // namespace
}  // namespace tarvo::testing
