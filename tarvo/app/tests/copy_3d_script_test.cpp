// COPY of a route piece as a user runs it: hostcad with the plug-in over the route-piece drawing
// and a 3D view add-in named in the Addin folder's list. The copy gets a block of its own and is
// reported to the 3D view as changed, which the add-in prints when the queue is handed over; the
// saved drawing is audited by an independent reader.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <cmath>
#include <string>

namespace tarvo::testing {
namespace {

class Copy3DScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
        const fs::path addins = Installation() / "Program" / "Addin";
        fs::create_directories(addins);
        fs::copy_file(KX_VIEW3D_ADDIN_PATH, addins / "View3dTest.arx");
        WriteBytes(addins / "QZMEAEEEE2017.ain", "View3dTest.arx|KX3D|TestRefresh3D\n");
        fs::copy_file(TestData() / "drawings" / "route_pieces.dxf", Root() / "in.dxf");
        fs::create_directories(Root() / "out");
    }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
             (Root() / "out" / "after.dxf").string()},
            Root() / "stderr.txt");
    }
};

TEST_F(Copy3DScriptTest, ACopiedRoutePieceIsReportedToThe3DViewWithItsOwnBlock)
{
    // The pipe at y 0, picked over its right end, copied 1000 up.
    const auto run = Run("COPY\n@crossing 900,-50 1100,50\n\n0,0 0,1000\n\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    auto read = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(read);
    host::Database& saved = read->db;
    host::ObjectId original, copy;
    {
        auto space = host::OpenForRead<host::BlockRecord>(saved.ModelSpaceId());
        ASSERT_TRUE(space);
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            if (std::abs(reference->Position().y) < 1e-6)
                original = id;
            if (std::abs(reference->Position().y - 1000) < 1e-6)
                copy = id;
        }
    }
    ASSERT_FALSE(original.IsNull());
    ASSERT_FALSE(copy.IsNull());
    auto blockOf = [](host::ObjectId reference) {
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        auto block = host::OpenForRead<host::BlockRecord>(opened->BlockRecordId());
        return host::ToUtf8(block->Name());
    };
    const std::string copyBlock = blockOf(copy);
    EXPECT_TRUE(copyBlock.starts_with("*U")) << copyBlock;
    EXPECT_NE(copyBlock, blockOf(original));

    // Handed over once, with refresh: the one copy, its own block, as a changed object (2).
    const std::string handedOver = "TestRefresh3D 1: " + host::ToUtf8(copy.GetHandle().ToText()) +
                                   "/" + copyBlock + "/2\n";
    EXPECT_NE(run.out.find(handedOver), std::string::npos) << handedOver << run.out;
    EXPECT_EQ(run.out.find("TestRefresh3D 1:"), run.out.rfind("TestRefresh3D")) << run.out;

    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

}  // namespace
}  // namespace tarvo::testing
