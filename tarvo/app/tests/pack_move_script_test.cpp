// KX_PACK_MOVE run by hostcad from a script over pack.dxf (documents/make_documents.py): the two
// picked pumps take the typed angle and the offset of the typed point, the picked valve stays,
// and the saved drawing shows it.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/angles.h"

namespace tarvo::testing {
namespace {

using PackMoveScriptTest = TarvoTest;

TEST_F(PackMoveScriptTest, ThePickedPumpsMoveAndTurnInTheSavedDrawing)
{
    UseSettingsFixture("debug");
    fs::copy_file(TestData() / "documents" / "pack.dxf", Root() / "in.dxf");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    // Pumps 39 (at 0,0) and 3B (at 20,0), valve 3D (at 40,0); base point 5,5; 30 degrees by IR.
    WriteBytes(Root() / "job.scr",
               "@pick 39\n@pick 3D\n@pick 3B\nKX_PACK_MOVE\n5,5\nIR\n30\n15,10\n");
    const auto run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
         (Root() / "out.dxf").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto read = host::dxf::Read(Root() / "out.dxf");
    ASSERT_TRUE(read);
    struct Expected {
        const wchar_t* handle;
        host::Point3d position;
        double rotationDeg;
    };
    const Expected parts[] = {
        {L"39", {10, 5, 0}, 30.0}, {L"3B", {30, 5, 0}, 30.0}, {L"3D", {40, 0, 0}, 0.0}};
    for (const Expected& e : parts) {
        SCOPED_TRACE(host::ToUtf8(e.handle));
        auto id = read->db.IdFromHandle(*host::Handle::FromText(e.handle));
        ASSERT_TRUE(id);
        auto part = host::OpenForRead<host::BlockReference>(*id);
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->Position().IsEqualTo(e.position))
            << part->Position().x << "," << part->Position().y;
        EXPECT_NEAR(host::RadToDeg(part->RotationRad()), e.rotationDeg, 1e-9);
        EXPECT_TRUE(part->IsVisible());
    }
}

}  // namespace
}  // namespace tarvo::testing
