// The wire-group hit through the real load: hostcad with Tarvo.arx on a drawing of a wiring
// bundle, the command asking again at a pipe, selecting the group and dragging it until Esc; the
// plug-in lists neither the command nor the end collection as a stand-in.
#include "tarvo/app/tests/tarvo_fixture.h"

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace tarvo::testing {
namespace {

class WireGroupJobTest : public TarvoTest {
protected:
    // The handles a nested pick of the part names: the reference and its block's first member.
    static std::string NestedHandles(host::ObjectId reference)
    {
        auto ref = host::OpenForRead<host::BlockReference>(reference);
        auto block = host::OpenForRead<host::BlockRecord>(ref->ReferencedBlockId());
        return host::ToUtf8(reference.GetHandle().ToText() + L"/" +
                            block->EntityIds().front().GetHandle().ToText());
    }
};

TEST_F(WireGroupJobTest, TheLoadedPlugInRunsTheWireGroupHitAndLeavesTheDrawingOnEsc)
{
    UseSettingsText("", "");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    std::string pipePick, wirePick;
    {
        kxcomn_test::RouteDrawingBuilder builder;
        for (int i = 0; i < 3; ++i) {
            const double y = 100.0 * i;
            const host::ObjectId wire =
                builder.Piece(L"RT-001", {0, y, 0}, {1000, y, 0}, 3);
            if (i == 0)
                wirePick = NestedHandles(wire);
            (void)builder.PartAt(L"RBL-001", {1000, y, 0}, {{1000, y, 0}, {1020, y + 20, 0}}, 3);
            (void)builder.Piece(L"RT-001", {1020, y + 20, 0}, {1020, y + 80, 0}, 3);
        }
        pipePick = NestedHandles(builder.Piece(L"RT-001", {0, -500, 0}, {800, -500, 0}, 1));
        ASSERT_TRUE(host::dxf::Write(builder.Db(), Root() / "in.dxf"));
    }
    fs::create_directories(Root() / "out");
    WriteBytes(Root() / "job.scr", "KX_ROOT_WIREGROUPEDHIT\n"
                                   "@pick " + pipePick + "\n"
                                   "@pick " + wirePick + "\n"
                                   "@crossing -100,-100 1400,400\n"
                                   "\n"
                                   "@move 300,40\n"
                                   "@esc\n");
    const fs::path listing = Root() / "stand-ins.tsv";
    const auto run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--stand-ins",
         listing.string(), "--save-as", (Root() / "out" / "after.dxf").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::string out = run.out;
    const std::size_t asked = out.find("配線経路をロケートしてください。");
    EXPECT_NE(asked, std::string::npos) << out;
    EXPECT_NE(out.find("配線一括移動", asked), std::string::npos) << "the drag ran\n" << out;
    EXPECT_EQ(out.find("is not available yet"), std::string::npos) << out;

    const std::string stands = ReadBytes(listing);
    EXPECT_FALSE(stands.empty());
    EXPECT_EQ(stands.find("KX_ROOT_WIREGROUPEDHIT"), std::string::npos) << stands;
    EXPECT_EQ(stands.find("RouteEdit_CollectParallelEnds"), std::string::npos) << stands;

    // Esc: every part is where it was.
    const auto before = host::dxf::Read(Root() / "in.dxf");
    const auto after = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(before && after);
    std::size_t compared = 0;
    auto space = host::OpenForRead<host::BlockRecord>(after->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto moved = host::OpenForRead<host::BlockReference>(id);
        const auto old = before->db.IdFromHandle(id.GetHandle());
        if (!moved || !old)
            continue;
        auto was = host::OpenForRead<host::BlockReference>(*old);
        ASSERT_TRUE(was);
        EXPECT_TRUE(moved->Position().IsEqualTo(was->Position()));
        ++compared;
    }
    EXPECT_EQ(compared, 10u);
}

}  // namespace
}  // namespace tarvo::testing
