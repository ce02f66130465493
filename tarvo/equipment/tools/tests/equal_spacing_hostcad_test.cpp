// The equal spacing as a user runs it in hostcad: a drawing with a pump whose three pipes stand
// bunched at its bottom face, KX_KIKI_EQUALITY with that face picked, and the chain of
// KX_STEP_EQUALITY and the route edit's KX_REJOB1 worked off by the host's command queue, all of
// it Tarvo.arx's own. Each run ends with KXTEST_CHAIN_STATE of a probe loaded beside it, which
// prints the command watchers still attached and the drawing's open undo groups.
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/equipment/tools/equipment_connect_points.h"
#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class EqualSpacingHostcadTest : public EquipmentToolsTest {
protected:
    void SetUp() override
    {
        EquipmentToolsTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        // The pump at the origin with its three pipes ending on its bottom face at x -250, -200
        // and -150, all in one route group.
        const BoxPart box = PlaceBox({0, 0, 0});
        const host::StringList attributes{L"2|KK-PUMP|1|", L"S501|P|1|0|99|1|"};
        ASSERT_EQ(ApiComn_appendAttributesArray(box.reference, kxcomn::kAttributeApp, &attributes,
                                                false),
                  0);
        host::ObjectIdList members{box.reference};
        for (const double x : {-250.0, -200.0, -150.0}) {
            ASSERT_EQ(tarvo::equipment::tools::AddEquipmentConnectPoint(box.reference,
                                                                        {x, -200, 0}, false),
                      0);
            members.push_back(builder->Piece(L"RT-001", {x, -1000, 0}, {x, -200, 0}, 1));
        }
        builder->Group(L"RTGR1", members);
        ASSERT_TRUE(host::dxf::Write(doc->GetDatabase(), Drawing()));
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Drawing() const { return Root() / "bunched.dxf"; }

    // The script on the drawing in hostcad with the plug-in and the probe, saved as saved.dxf.
    host::test::HostcadRun RunJob(const std::string& script)
    {
        // The edition file goes with the plug-in's temporary files at each unload.
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", "ZOOM W -1500,-1500 1500,1000\n" + script +
                                                    "KXTEST_CHAIN_STATE\n");
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Data().string(), "--open", Drawing().string(), "--load",
             KX_TARVO_MODULE_PATH, "--load", KX_CHAIN_PROBE_MODULE_PATH, "--script",
             (Root() / "root" / "job.scr").string(), "--save-as", (Root() / "saved.dxf").string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }

    // What the saved drawing holds: the pump's connection points (drawing coordinates, by x),
    // the x of every pipe (by x) and each pipe's two ends; the pump missing gives no points.
    struct Saved {
        bool pump = false;
        std::vector<double> pumpPoints;
        std::vector<double> pipes;
        std::vector<std::vector<host::Point3d>> pipeEnds;
    };
    Saved ReadSaved()
    {
        Saved saved;
        auto read = host::dxf::Read(Root() / "saved.dxf");
        EXPECT_TRUE(read);
        if (!read)
            return saved;
        host::Document* opened = host::DocumentManager::Get().Adopt(std::move(read->db));
        host::SetWorkingDatabase(&opened->GetDatabase());
        auto model = host::OpenForRead<host::BlockRecord>(opened->GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : model->EntityIds()) {
            auto part = host::OpenForRead<host::BlockReference>(id);
            if (!part || !hostutil::HasXData(id, L"KX_LINK"))
                continue;
            std::vector<host::Point3d> points;
            host::ObjectId at = id;
            (void)KxComn_GetConnectPoint(at, points, KXCONECT_LAYER.c_str(), nullptr);
            if (host::StartsWithCaseless(duct::PartNameOf(id), L"KK")) {
                saved.pump = true;
                for (const host::Point3d& p : points)
                    if (std::abs(p.y + 200) < 1e-6)
                        saved.pumpPoints.push_back(p.x);
            } else if (!points.empty()) {
                saved.pipes.push_back(points.front().x);
                saved.pipeEnds.push_back(points);
            }
        }
        std::sort(saved.pumpPoints.begin(), saved.pumpPoints.end());
        std::sort(saved.pipes.begin(), saved.pipes.end());
        return saved;
    }
};

void ExpectValues(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6) << i;
}

// How often the route edit took a point.
int RouteEditRuns(const std::string& transcript)
{
    int runs = 0;
    for (std::size_t at = transcript.find("経路編集"); at != std::string::npos;
         at = transcript.find("経路編集", at + 1))
        ++runs;
    return runs;
}

// Every pipe stands between the pump's face (y -200) and its old foot (y -1000), straight up.
void ExpectPipesStanding(const std::vector<std::vector<host::Point3d>>& pipes)
{
    for (const auto& ends : pipes) {
        ASSERT_EQ(ends.size(), 2u);
        const double low = std::min(ends[0].y, ends[1].y), high = std::max(ends[0].y, ends[1].y);
        EXPECT_NEAR(ends[0].x, ends[1].x, 0.1) << "a pipe at x " << ends[0].x << " lies askew";
        EXPECT_NEAR(low, -1000, 0.1) << "x " << ends[0].x;
        EXPECT_NEAR(high, -200, 0.1) << "x " << ends[0].x;
    }
}

constexpr char kSpreadTheBottomFace[] = "KX_KIKI_EQUALITY\n@pick 100,-200\n\n";

TEST_F(EqualSpacingHostcadTest, ThePipesSpreadOverTheFaceAndOneUndoTakesTheChainBack)
{
    auto run = RunJob(kSpreadTheBottomFace);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("KXTEST_CHAIN_STATE 0 0"), std::string::npos) << run.out;
    EXPECT_EQ(RouteEditRuns(run.out), 3) << "one move per pipe\n" << run.out;
    Saved saved = ReadSaved();
    EXPECT_TRUE(saved.pump) << "shown again after its last pipe";
    ExpectValues(saved.pipes, {-150, 0, 150});
    ExpectPipesStanding(saved.pipeEnds);
    ExpectValues(saved.pumpPoints, {-250, -200, -150, 0, 150});

    // One U takes the whole chain back: the pipes where they were, no point added.
    run = RunJob(std::string(kSpreadTheBottomFace) + "U\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    saved = ReadSaved();
    EXPECT_TRUE(saved.pump);
    ExpectValues(saved.pipes, {-250, -200, -150});
    ExpectPipesStanding(saved.pipeEnds);
    ExpectValues(saved.pumpPoints, {-250, -200, -150});
}

}  // namespace
}  // namespace tarvo::testing
