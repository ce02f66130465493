// A rack route started on a bend, in hostcad: the test plug-in's KXTEST_RACK_BEND_START builds the
// start preview at a bend as the rack drag does, and the joint builder the plug-in's load
// installed turns the bend into a tee toward the drag's current point.
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

#include <regex>
#include <string>

namespace tarvo::rack {
namespace {

namespace fs = std::filesystem;
using tarvo::testing::WriteBytes;

class RackBendStartHostcadTest : public tarvo::testing::TarvoTest {};

TEST_F(RackBendStartHostcadTest, ThePreviewOfARouteStartedOnABendIsATee)
{
    UseSettingsFixture("debug");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    std::string bend;
    {
        host::Database drawing = host::Database::CreateDefault();
        kxcomn_test::RouteDrawingBuilder builder(drawing);
        const host::ObjectId id =
            builder.PartAt(L"RBL-001", {5000, 0, 0}, {{4700, 0, 0}, {5000, 300, 0}}, 4);
        bend = host::ToUtf8(id.GetHandle().ToText());
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "bend.dxf"));
    }
    WriteBytes(Root() / "job.scr", "KXTEST_RACK_BEND_START\n" + bend + "\n5600,0\n");
    const auto run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "bend.dxf").string(), "--load",
         KX_TARVO_RACK_HANDOVER_MODULE_PATH, "--script", (Root() / "job.scr").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        run.out, found, std::regex("KXTEST_RACK_BEND_START: code (\\S+) then (\\S+), text (.*)")))
        << run.out;
    EXPECT_TRUE(found[1].str().starts_with("LJDF2")) << found[1].str() << ": the bend preview";
    const std::string code = found[2].str();
    EXPECT_TRUE(code.starts_with("LJDF5") || code.starts_with("LJDF6"))
        << code << ": a one-sided or two-sided branch";
    EXPECT_EQ(found[3].str(), "the fitting table") << "the preview is named after its table";
}

}  // namespace
}  // namespace tarvo::rack
