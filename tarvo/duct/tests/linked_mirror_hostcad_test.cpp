// The section-to-plan mirroring in hostcad: the test plug-in's KXTEST_SECTION_MIRROR opens a
// section drawing beside the plan, links its level piece with the plan run for side B and
// mirrors a level-then-vertical route into the plan. Both drawings are saved and audited in
// ezdxf; the plan holds the run at 90 degrees reaching the bend's plan point and the riser symbol
// there, its heights as the mirroring works them out; every KX_PLANE handle resolves in the other
// drawing. The plan picture is written under the test's output folder for people to look at.
#include "duct_route_builder.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

std::string Utf8Handle(host::ObjectId id)
{
    return host::ToUtf8(id.GetHandle().ToText());
}

bool ResolvesIn(const host::Database& db, const std::wstring& text)
{
    const auto handle = host::Handle::FromText(text);
    return handle && db.IdFromHandle(*handle).HasValue();
}

host::StringList PlaneRecord(host::ObjectId id)
{
    return hostutil::XDataStrings(id, L"KX_PLANE").value_or(host::StringList{});
}

class SectionMirrorHostcadTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("ﾀﾞｸﾄ部品視方向=C:\\kx\\System\\view_directions.txt");
        fs::copy_file(fs::path(KX_DUCT_TEST_DATA_DIR) / "view_directions.txt",
                      SystemDir() / "view_directions.txt", fs::copy_options::overwrite_existing);
        ASSERT_NO_FATAL_FAILURE(WriteDrawings());
    }

    static void AddLayers(host::Database& db)
    {
        for (const std::wstring& layer :
             {KXHIDE_LAYER, KXCONECT_LAYER, STANDPIPE_LAYER, KXARRANGE_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(db, layer));
    }

    // A section piece as the route engine draws it: its length in S304.
    static host::ObjectId SectionPiece(tarvo_test::DuctRouteBuilder& builder,
                                       const std::wstring& name, host::Point3d a, host::Point3d b)
    {
        const host::ObjectId piece =
            builder.DuctPiece(name, a, b, 400, 300, static_cast<int>(std::min(a.y, b.y)));
        host::StringList attrs =
            hostutil::XDataStrings(piece, L"KX_ATTR").value_or(host::StringList{});
        duct::SetOrAppendAttr(attrs, L"S304", std::to_wstring(std::lround(a.DistanceTo(b))),
                              L"%s|%s|2|1|99|1|");
        EXPECT_EQ(hostutil::WriteXDataStrings(piece, L"KX_ATTR", attrs),
                  hostutil::XDataWrite::Written);
        return piece;
    }

    // The plan: a run along y at level 2500 in a duct route group. The section: a level piece
    // at 2500, the bend and a vertical piece up to 3500.
    void WriteDrawings()
    {
        host::Database plan = host::Database::CreateDefault();
        ASSERT_NO_FATAL_FAILURE(AddLayers(plan));
        tarvo_test::DuctRouteBuilder planDuct(plan);
        const host::ObjectId run =
            planDuct.DuctPiece(L"RT-P01", {500, 0, 0}, {500, 1000, 0}, 400, 300, 2500);
        (void)planDuct.Group(L"RTGR00001", {run});
        planRun = Utf8Handle(run);
        ASSERT_TRUE(host::dxf::Write(plan, Root() / "plan.dxf"));

        host::Database section = host::Database::CreateDefault();
        ASSERT_NO_FATAL_FAILURE(AddLayers(section));
        tarvo_test::DuctRouteBuilder sectionDuct(section);
        const host::ObjectId level =
            SectionPiece(sectionDuct, L"RT-S01", {0, 2500, 0}, {1000, 2500, 0});
        // A bend drawn without a plan view (no representation): its plan counterpart is a
        // stand symbol.
        const host::ObjectId bend =
            sectionDuct.Fitting(L"RBL-S01", {1000, 2500, 0}, {{1000, 2500, 0}},
                                {L"角立ﾀﾞｸﾄ", L"材質:0"}, 400, 300, 2500);
        const host::ObjectId rise =
            SectionPiece(sectionDuct, L"RT-S02", {1000, 2500, 0}, {1000, 3500, 0});
        sectionRoute = Utf8Handle(level) + " " + Utf8Handle(bend) + " " + Utf8Handle(rise);
        riseHandle = rise.GetHandle().ToText();
        ASSERT_TRUE(host::dxf::Write(section, Root() / "section.dxf"));
    }

    std::string planRun;
    std::string sectionRoute;
    std::wstring riseHandle;
};

TEST_F(SectionMirrorHostcadTest, ALevelThenVerticalRouteOfSideBReachesThePlan)
{
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "section_mirror_hostcad";
    fs::remove_all(out);
    fs::create_directories(out);
    const fs::path planOut = out / "plan.dxf";
    const fs::path sectionOut = out / "section.dxf";
    const fs::path picture = out / "plan.png";
    const std::string script = "KXTEST_SECTION_MIRROR\n\"" + (Root() / "section.dxf").string() +
                               "\"\n\"" + sectionOut.string() + "\"\n\"" + planOut.string() +
                               "\"\n\"" + picture.string() + "\"\n" + planRun + "\n\"" +
                               sectionRoute + "\"\n1000,3500\n";
    WriteBytes(Root() / "job.scr", script);
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    const auto result = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "plan.dxf").string(), "--load",
         KX_TARVO_SECTION_MIRROR_MODULE_PATH, "--script", (Root() / "job.scr").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(result.out, m,
                                  std::regex("KXTEST_SECTION_MIRROR: (\\d+) made, section current "
                                             "after the call (\\w+), locks kept (\\w+), both "
                                             "saved (\\w+), plan pictured (\\w+)")))
        << result.out;
    EXPECT_GE(std::stoi(m[1]), 1);
    EXPECT_EQ(m[2], "yes") << "the call leaves the current document as it was";
    EXPECT_EQ(m[3], "yes");
    EXPECT_EQ(m[4], "yes");
    EXPECT_EQ(m[5], "yes");
    ASSERT_TRUE(fs::exists(picture));
    EXPECT_GT(fs::file_size(picture), 1000u);

    const fs::path report = out / "audit.txt";
    const std::string audit = "/usr/bin/python3 " + std::string(KX_SOURCE_ROOT) +
                              "/tools/audit_dxf.py '" + out.string() + "' > '" + report.string() +
                              "' 2>&1";
    EXPECT_EQ(std::system(audit.c_str()), 0) << std::ifstream(report).rdbuf();

    auto planRead = host::dxf::Read(planOut);
    auto sectionRead = host::dxf::Read(sectionOut);
    ASSERT_TRUE(planRead.HasValue());
    ASSERT_TRUE(sectionRead.HasValue());
    host::Database& planDb = planRead->db;
    host::Database& sectionDb = sectionRead->db;

    host::Database* const working = host::WorkingDatabase();
    host::SetWorkingDatabase(&planDb);
    int risers = 0;
    int levelPieces = 0;
    int planLinks = 0;
    {
        auto space = host::OpenForRead<host::BlockRecord>(planDb.ModelSpaceId());
        ASSERT_TRUE(space);
        for (host::ObjectId id : space->EntityIds()) {
            const std::wstring name = duct::PartNameOf(id);
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            const host::StringList plane = PlaneRecord(id);
            if (!plane.empty()) {
                ++planLinks;
                EXPECT_TRUE(ResolvesIn(sectionDb, plane[0])) << host::ToUtf8(name);
            }
            if (name.starts_with(L"RBS-") && !plane.empty() && plane[0] == riseHandle) {
                // The riser of the vertical run, at the bend's plan point. S401: the bend's
                // height less half the duct's height; S304: from there to the picked height.
                ++risers;
                EXPECT_NEAR(reference->Position().x, 500.0, 0.5);
                EXPECT_NEAR(reference->Position().y, 1000.0, 0.5);
                EXPECT_DOUBLE_EQ(host::WtoF(CAttributeData().GetValueAttID(id, L"S401")), 2350.0);
                EXPECT_DOUBLE_EQ(host::WtoF(CAttributeData().GetValueAttID(id, L"S304")), 1150.0);
            } else if (name.starts_with(L"RT")) {
                // The plan run rebuilt up to the bend: along y, at 90 degrees.
                const std::vector<host::Point3d> ends = duct::ConnectPointsOf(id);
                if (ends.size() == 2) {
                    const double deg = std::atan2(ends[1].y - ends[0].y, ends[1].x - ends[0].x) *
                                       180.0 / std::numbers::pi;
                    if (std::abs(std::abs(deg) - 90.0) < 0.01 &&
                        (ends[0].DistanceTo({500, 1000, 0}) < 0.5 ||
                         ends[1].DistanceTo({500, 1000, 0}) < 0.5))
                        ++levelPieces;
                }
            }
        }
    }
    EXPECT_EQ(risers, 1);
    EXPECT_EQ(levelPieces, 1) << "a plan piece at 90 degrees reaching the bend";
    EXPECT_GE(planLinks, 2);

    host::SetWorkingDatabase(&sectionDb);
    int sectionLinks = 0;
    {
        auto space = host::OpenForRead<host::BlockRecord>(sectionDb.ModelSpaceId());
        ASSERT_TRUE(space);
        for (host::ObjectId id : space->EntityIds()) {
            const host::StringList plane = PlaneRecord(id);
            if (plane.empty())
                continue;
            ++sectionLinks;
            EXPECT_TRUE(ResolvesIn(planDb, plane[0])) << host::ToUtf8(duct::PartNameOf(id));
        }
    }
    EXPECT_GE(sectionLinks, 2);
    host::SetWorkingDatabase(working);
}

}  // namespace
}  // namespace tarvo::testing
