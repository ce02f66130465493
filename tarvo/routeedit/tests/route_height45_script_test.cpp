// KX_REJOB4 as the user meets it in hostcad with the plug-in loaded, on a pipe run and a round
// duct run that branch off a main route at a tee: picked on the branch next to the tee, the
// branch rises to the typed height through 45-degree fittings (the tee turned into a 45-degree
// tee at the old height, a slope, a 45-degree elbow at the new one), the parts beyond it follow,
// and the main route keeps its height. With 任意角接続 the whole first piece becomes the slope;
// one UNDO takes the whole change back; a rectangular shape changes nothing.
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/rework/height45_change.h"
#include "tarvo/pipe/tests/level_library_fixture.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// A main route along x through a tee at (1000,0) and a branch from the tee's third port up to an
// elbow and on along x.
struct BranchRun {
    host::ObjectId mainLeft, tee, mainRight, branch, elbow, beyond;
};

class RouteHeight45ScriptTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        InstallLevelLibrary(Installation());
        // The 45-degree views the sample library lacks: the plain fittings' drawings under their
        // numbers.
        const fs::path lines = Installation() / "Parts" / "配管部品" / "単線";
        for (const char* view : {"07", "08", "11", "12"}) {
            fs::copy_file(lines / "L-01.dxf", lines / (std::string("L-") + view + ".dxf"));
            fs::copy_file(lines / "T-01.dxf", lines / (std::string("T-") + view + ".dxf"));
        }
        ASSERT_NO_FATAL_FAILURE(CopySampleFolders({"Parts/経路部品"}));
        UseSettingsText(kLevelLibrarySetting);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        pipes = std::make_unique<pipe::testing::PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        pipes.reset();
        RouteDrawingTest::TearDown();
    }

    BranchRun PipeRun()
    {
        auto piece = [&](Point3d a, Point3d b) {
            return pipes->PieceWith(a, b, L"RT-001",
                                    {{L"S401", L"1000"},
                                     {L"S330", L"SGP"},
                                     {L"S304", host::Format(L"%g", a.DistanceTo(b))}});
        };
        BranchRun run;
        run.mainLeft = piece({0, 0, 0}, {950, 0, 0});
        run.tee = pipes->Tee({1000, 0, 0}, {{950, 0, 0}, {1050, 0, 0}, {1000, 50, 0}},
                             {{L"S401", L"1000"}, {L"SSP1", L"50x50x50"}});
        run.mainRight = piece({1050, 0, 0}, {2000, 0, 0});
        run.branch = piece({1000, 50, 0}, {1000, 950, 0});
        run.elbow = pipes->Elbow({1000, 1000, 0}, {{1000, 950, 0}, {1050, 1000, 0}},
                                 {{L"S401", L"1000"}, {L"SSP1", L"50x50"}});
        run.beyond = piece({1050, 1000, 0}, {2000, 1000, 0});
        Group(run);
        return run;
    }

    // The same in round duct (S016 other than KAKU) of diameter 200 at 2500, ports 200 out.
    BranchRun RoundDuctRun()
    {
        auto part = [&](const std::wstring& name, Point3d at, const std::vector<Point3d>& ports) {
            kxcomn_test::PartSpec spec;
            spec.name = name;
            spec.at = at;
            for (const Point3d& port : ports)
                spec.connectMarks.push_back(port - at.AsVector());
            spec.linkRecord = L"2|丸ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|";
            spec.attributes = {
                {L"S016", L"MARU"}, {L"S120", L"200"}, {L"S401", L"2500"}, {L"S303", L"SA"}};
            if (name.starts_with(L"RT")) {
                spec.lengthMarks = spec.connectMarks;
                spec.codeLayerLines = {{L"1", spec.connectMarks[1]}, {L"2", spec.connectMarks[1]}};
                spec.attributes.push_back(
                    {L"S304", host::Format(L"%g", ports[0].DistanceTo(ports[1]))});
            }
            return builder->Place(spec);
        };
        BranchRun run;
        run.mainLeft = part(L"RT-1", {0, 0, 0}, {{0, 0, 0}, {800, 0, 0}});
        run.tee = part(L"RBT-1", {1000, 0, 0}, {{800, 0, 0}, {1200, 0, 0}, {1000, 200, 0}});
        run.mainRight = part(L"RT-2", {1200, 0, 0}, {{1200, 0, 0}, {3000, 0, 0}});
        run.branch = part(L"RT-3", {1000, 200, 0}, {{1000, 200, 0}, {1000, 1800, 0}});
        run.elbow = part(L"RBL-2", {1000, 2000, 0}, {{1000, 1800, 0}, {1200, 2000, 0}});
        run.beyond = part(L"RT-4", {1200, 2000, 0}, {{1200, 2000, 0}, {3000, 2000, 0}});
        Group(run);
        return run;
    }

    void Group(const BranchRun& run)
    {
        (void)builder->Group(L"*", {run.mainLeft, run.tee, run.mainRight, run.branch, run.elbow,
                                    run.beyond});
    }

    // Saves the drawing, runs the script over it in hostcad and reads the drawing it saved.
    decltype(host::dxf::Read(fs::path{})) Run(const std::string& script)
    {
        EXPECT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));
        WriteBytes(Root() / "job.scr", script);
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
             (Root() / "out.dxf").string()},
            Root() / "stderr.txt");
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        transcript = run.out;
        return host::dxf::Read(Root() / "out.dxf");
    }

    // KX_REJOB4 picked at `at`, the height typed, 任意角接続 checked when asked.
    static std::string Job(const char* at, const char* height, bool freeAngle = false)
    {
        return std::string("KX_REJOB4\n@pick ") + at + "\n" +
               (freeAngle ? "@ui #10020 10038 check 1\n" : "") + "@ui #10020 10028 set \"" +
               height + "\"\n@ui #10020 10021 click\n";
    }

    // The saved drawing audited by an independent reader, and the anonymous blocks nothing
    // references any more (the replaced fittings' must go with them); the complaints, empty
    // when clean.
    std::string SavedAudit() const
    {
        const fs::path folder = Root() / "saved";
        fs::create_directories(folder);
        fs::copy_file(Root() / "out.dxf", folder / "out.dxf", fs::copy_options::overwrite_existing);
        const fs::path tools = fs::path(KX_SOURCE_ROOT) / "tools";
        std::string complaints;
        if (host::test::RunReaderScript(tools / "audit_dxf.py", {folder.string()},
                                        Root() / "audit.txt") != 0)
            complaints += ReadBytes(Root() / "audit.txt");
        if (host::test::RunReaderScript(tools / "testing" / "unreferenced_blocks.py",
                                        {(folder / "out.dxf").string(), "*U"},
                                        Root() / "orphans.txt") != 0)
            complaints += "unreferenced blocks: " + ReadBytes(Root() / "orphans.txt");
        return complaints;
    }

    std::unique_ptr<pipe::testing::PipeRouteBuilder> pipes;
    std::string transcript;
};

// The saved drawing's route parts, by handle and by name.
class Saved {
public:
    explicit Saved(host::Database& db) : m_db(db) {}

    // The part the in-process id had, when it is still in the drawing.
    host::ObjectId Same(host::ObjectId built) const
    {
        const auto id = m_db.IdFromHandle(built.GetHandle());
        return id && !id->IsErased() ? *id : host::ObjectId{};
    }
    std::wstring Attribute(host::ObjectId id, const wchar_t* key) const
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, key);
    }
    std::wstring Height(host::ObjectId built) const
    {
        const host::ObjectId id = Same(built);
        return id.IsNull() ? L"(gone)" : Attribute(id, L"S401");
    }
    // The parts whose name begins with prefix.
    host::ObjectIdList Named(const std::wstring& prefix) const
    {
        host::ObjectIdList found;
        auto space = host::OpenForRead<host::BlockRecord>(m_db.ModelSpaceId());
        if (!space)
            return found;
        for (host::ObjectId id : space->EntityIds())
            if (!id.IsErased() && PartNameOf(id).starts_with(prefix))
                found.push_back(id);
        return found;
    }
    host::ObjectId NamedAt(const std::wstring& prefix, Point3d at) const
    {
        for (host::ObjectId id : Named(prefix))
            if (RuleComn_getInsertPos(id).DistanceTo(at) < 0.01)
                return id;
        return {};
    }
    // The route piece with a connection point at `at`; null when none.
    host::ObjectId PieceEndingAt(Point3d at) const
    {
        for (host::ObjectId id : Named(L"RT"))
            for (const Point3d& end : ConnectPointsOf(id))
                if (end.DistanceTo(at) < 0.01)
                    return id;
        return {};
    }
    // The route pieces sloped (S402 not 0).
    host::ObjectIdList Slopes() const
    {
        host::ObjectIdList found;
        for (host::ObjectId id : Named(L"RT"))
            if (host::WtoF(Attribute(id, L"S402")) != 0.0)
                found.push_back(id);
        return found;
    }
    // Every part, for a failure's message.
    std::string Listing() const
    {
        std::string text;
        for (host::ObjectId id : Named(L"R")) {
            const Point3d at = RuleComn_getInsertPos(id);
            text += host::ToUtf8(host::Format(L"%ls at %g,%g S401 %ls S402 %ls S304 %ls\n",
                                              PartNameOf(id).c_str(), at.x, at.y,
                                              Attribute(id, L"S401").c_str(),
                                              Attribute(id, L"S402").c_str(),
                                              Attribute(id, L"S304").c_str()));
        }
        return text;
    }

private:
    host::Database& m_db;
};

TEST_F(RouteHeight45ScriptTest, APipeBranchRisesThroughAFortyFiveDegreeTeeAndElbow)
{
    const BranchRun run = PipeRun();
    auto read = Run(Job("1000,200", "1300"));
    ASSERT_TRUE(read) << transcript;
    const Saved saved(read->db);
    SCOPED_TRACE(saved.Listing());
    EXPECT_EQ(transcript.find("is not available yet"), std::string::npos) << transcript;
    EXPECT_TRUE(saved.Same(run.tee).IsNull()) << "the 90-degree tee is replaced";
    const host::ObjectId tee45 = saved.NamedAt(L"RB45T", {1000, 0, 0});
    ASSERT_FALSE(tee45.IsNull());
    EXPECT_EQ(saved.Attribute(tee45, L"S401"), L"1000") << "at the main route's height";
    const host::ObjectId rise = saved.NamedAt(L"RB45", {1000, 300, 0});
    ASSERT_FALSE(rise.IsNull()) << "the second fitting where the slope meets the new height";
    EXPECT_EQ(saved.Attribute(rise, L"S401"), L"1300");
    const host::ObjectIdList slopes = saved.Slopes();
    ASSERT_EQ(slopes.size(), 1u);
    EXPECT_EQ(saved.Attribute(slopes[0], L"S402"), L"1") << "45 degrees";
    EXPECT_EQ(saved.Attribute(slopes[0], L"S401"), L"1150") << "its middle height";
    EXPECT_EQ(saved.Attribute(slopes[0], L"S304"), L"300.5");
    const host::ObjectId rest = saved.PieceEndingAt({1000, 950, 0});
    ASSERT_FALSE(rest.IsNull()) << "the branch piece from the new elbow on";
    EXPECT_EQ(saved.Attribute(rest, L"S401"), L"1300");
    EXPECT_EQ(saved.Attribute(rest, L"S402"), L"0");
    EXPECT_EQ(saved.Height(run.elbow), L"1300");
    EXPECT_EQ(saved.Height(run.beyond), L"1300");
    EXPECT_EQ(saved.Height(run.mainLeft), L"1000");
    EXPECT_EQ(saved.Height(run.mainRight), L"1000");
    EXPECT_EQ(SavedAudit(), "");
}

// The whole change is one step: UNDO 1 gives the drawing back as it was.
TEST_F(RouteHeight45ScriptTest, OneUndoTakesTheWholeChangeBack)
{
    const BranchRun run = PipeRun();
    auto read = Run(Job("1000,200", "1300") + "_UNDO\n1\n");
    ASSERT_TRUE(read) << transcript;
    const Saved saved(read->db);
    SCOPED_TRACE(saved.Listing());
    EXPECT_TRUE(saved.Named(L"RB45").empty());
    EXPECT_TRUE(saved.Slopes().empty());
    for (host::ObjectId part :
         {run.mainLeft, run.tee, run.mainRight, run.branch, run.elbow, run.beyond})
        EXPECT_EQ(saved.Height(part), L"1000");
}

// 任意角接続: the branch piece itself is the slope at whatever angle its length gives, and the
// elbow at its far end becomes the second 45-degree fitting.
TEST_F(RouteHeight45ScriptTest, AFreeAngleTurnsTheWholeFirstPieceIntoTheSlope)
{
    const BranchRun run = PipeRun();
    auto read = Run(Job("1000,200", "1300", true));
    ASSERT_TRUE(read) << transcript;
    const Saved saved(read->db);
    SCOPED_TRACE(saved.Listing());
    EXPECT_FALSE(saved.NamedAt(L"RB45T", {1000, 0, 0}).IsNull());
    EXPECT_TRUE(saved.Same(run.elbow).IsNull()) << "the far elbow is replaced";
    const host::ObjectId far45 = saved.NamedAt(L"RB45L", {1000, 1000, 0});
    ASSERT_FALSE(far45.IsNull());
    EXPECT_EQ(saved.Attribute(far45, L"S401"), L"1300");
    const host::ObjectIdList slopes = saved.Slopes();
    ASSERT_FALSE(slopes.empty());
    for (host::ObjectId slope : slopes) {
        EXPECT_NEAR(host::WtoF(saved.Attribute(slope, L"S402")), 300.0 / 900.0, 1e-3)
            << "the rise over the piece's length";
        EXPECT_EQ(saved.Attribute(slope, L"S401"), L"1150");
    }
    const host::ObjectId beyond = saved.PieceEndingAt({2000, 1000, 0});
    ASSERT_FALSE(beyond.IsNull());
    EXPECT_EQ(saved.Attribute(beyond, L"S401"), L"1300");
    EXPECT_EQ(saved.Height(run.mainLeft), L"1000");
    EXPECT_EQ(saved.Height(run.mainRight), L"1000");
}

TEST_F(RouteHeight45ScriptTest, ARoundDuctBranchRisesThroughAFortyFiveDegreeTeeAndElbow)
{
    const BranchRun run = RoundDuctRun();
    auto read = Run(Job("1000,500", "2800"));
    ASSERT_TRUE(read) << transcript;
    const Saved saved(read->db);
    SCOPED_TRACE(saved.Listing());
    EXPECT_TRUE(saved.Same(run.tee).IsNull()) << "the tee is replaced";
    const host::ObjectId tee45 = saved.NamedAt(L"RB45T", {1000, 0, 0});
    ASSERT_FALSE(tee45.IsNull());
    const host::ObjectId rise = saved.NamedAt(L"RB45L", {1000, 400, 0});
    ASSERT_FALSE(rise.IsNull()) << "100 beyond the slope's end, up the branch";
    const host::ObjectIdList slopes = saved.Slopes();
    ASSERT_EQ(slopes.size(), 1u);
    EXPECT_EQ(saved.Attribute(slopes[0], L"S402"), L"1");
    EXPECT_EQ(saved.Attribute(slopes[0], L"S401"), L"2650");
    EXPECT_EQ(saved.Attribute(slopes[0], L"S304"), L"300");
    EXPECT_NEAR(RuleComn_getInsertPos(slopes[0]).DistanceTo({1000, 200, 0}), 0, 0.01)
        << "the slope runs up the branch from the tee's port";
    EXPECT_EQ(saved.Height(run.branch), L"2800");
    EXPECT_EQ(saved.Height(run.elbow), L"2800");
    EXPECT_EQ(saved.Height(run.beyond), L"2800");
    EXPECT_EQ(saved.Height(run.mainLeft), L"2500");
    EXPECT_EQ(saved.Height(run.mainRight), L"2500");
    EXPECT_EQ(SavedAudit(), "");
}

// Only round ducts take 45-degree offsets: the entry handed a rectangular shape flag (which
// KX_REJOB4 never hands it) changes nothing and says so.
TEST_F(RouteHeight45ScriptTest, ARectangularShapeFlagChangesNothing)
{
    const BranchRun run = RoundDuctRun();
    host::ObjectIdList listA{run.tee, run.branch, run.elbow, run.beyond};
    host::ObjectIdList listB{run.mainLeft, run.mainRight};
    EXPECT_EQ(DuctCore_ChangeDuctHeight45(1, 2800, {run.branch}, {{1000, 500, 0}}, listA, listB),
              -1);
    const Saved drawing(Db());
    EXPECT_TRUE(drawing.Named(L"RB45").empty());
    for (host::ObjectId part :
         {run.mainLeft, run.tee, run.mainRight, run.branch, run.elbow, run.beyond})
        EXPECT_EQ(drawing.Height(part), L"2500");
}

}  // namespace
}  // namespace tarvo::testing
