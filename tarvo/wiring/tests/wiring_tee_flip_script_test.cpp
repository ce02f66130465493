// KX_WIRE_DIRCHG as a user reaches it in hostcad with Tarvo.arx on the sample installation (with
// the option WIRE_DIR_CHANGE on) and drawings/wiring_tee.dxf (an R-branch symbol at 0,0 inside a
// run with a branch, and one at 0,3000 at the end of a run): a window round everything turns the
// first symbol's arc to the other side of its branch and leaves the second as it was. The saved
// drawing is read back.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// A symbol of the saved drawing: where it sits, its arcs' centres and its connection points.
struct SavedTee {
    // World position of the symbol's insertion point. TeeAt looks symbols up by it, since turning
    // keeps it in place while the arc and block change.
    host::Point3d at;
    // Both lists are in world coordinates and in the order the exploded parts came, so tests check
    // a single arc by its centre and look points up with Holds.
    std::vector<host::Point3d> arcCentres, connectPoints;
};

// Each test gets its own copy of the data folder under Root(), so settings can be edited without
// touching the source tree. SetUp prepares that copy, Run starts hostcad on it and saves a
// drawing, and the static helpers read symbols, piece ends and body lines back from the saved
// file.
class WiringTeeFlipScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // Only the parent folder is made here; the recursive copy creates the data folder itself.
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
        // The option section of the sample settings (Shift JIS) gets WIRE_DIR_CHANGE=ON.
        const fs::path settings = Data() / "Windows" / "QZMEAEEEE2017.ini";
        std::string text = ReadBytes(settings);
        // The section name is given as raw bytes because the search runs over the undecoded file.
        // The closing bracket is no hex digit, so it ends the last escape properly.
        const std::string section = "[\xB5\xCC\xDF\xBC\xAE\xDD]\r\n";
        const auto at = text.find(section);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with the
        // option missing.
        ASSERT_NE(at, std::string::npos);
        // Inserting right behind the header's line end puts the option in this section whatever
        // entries follow it.
        text.insert(at + section.size(), "WIRE_DIR_CHANGE=ON\r\n");
        WriteBytes(settings, text);
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Out(const std::string& name) const { return Root() / "out" / name; }

    // Runs a script on a drawing from the test data and returns hostcad's exit code and output.
    // The result is saved as out/wiring_tee.dxf whichever drawing was opened, so a second Run in
    // one test would replace the first result.
    host::test::HostcadRun Run(const std::string& script,
                               const std::string& drawing = "wiring_tee.dxf")
    {
        // The file names the same settings file that SetUp and TurnHiddenLinesOn edit; the three
        // must agree.
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        const std::vector<std::string> args{
            "--root", Data().string(), "--open", (TestData() / "drawings" / drawing).string(),
            "--load", KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
            "--save-as", Out("wiring_tee.dxf").string()};
        // The working directory belongs to the whole process, so the old one is kept and restored
        // after the run for the tests that follow.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    // Collects the symbols by block name: live block references in model space whose name starts
    // with RBT. Bends and straight pieces carry other names and drop out here.
    static std::vector<SavedTee> TeesOf(host::Database& db)
    {
        std::vector<SavedTee> tees;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || id.IsErased())
                continue;
            // The buffer starts zeroed, so if no name is written it reads as empty and the entity
            // fails the prefix test below.
            std::array<wchar_t, 260> name{};
            (void)KxComn_GetIDByBlockName(id, name.data());
            if (!std::wstring_view(name.data()).starts_with(L"RBT"))
                continue;
            SavedTee tee{reference->Position(), {}, {}};
            // Exploding yields copies of the block's members placed in world coordinates. They are
            // owned by this vector, so only their points are kept.
            std::vector<std::unique_ptr<host::Entity>> parts;
            (void)reference->Explode(parts);
            for (const auto& part : parts) {
                if (const auto* arc = dynamic_cast<const host::Arc*>(part.get());
                    arc != nullptr && !arc->Layer().starts_with(L"_KX_"))
                    tee.arcCentres.push_back(arc->Center());
                if (const auto* point = dynamic_cast<const host::PointEntity*>(part.get());
                    point != nullptr && point->Layer() == KXCONECT_LAYER)
                    tee.connectPoints.push_back(point->Position());
            }
            tees.push_back(tee);
        }
        return tees;
    }
    // The ends of the saved drawing's route pieces.
    static std::vector<host::Point3d> PieceEnds(host::Database& db)
    {
        // A flat list, two points per piece. It can tell whether some piece ends at a point, but
        // not which one. RuleComn_rootPoint returning 0 marks an entity whose ends could be read;
        // others are passed over.
        std::vector<host::Point3d> ends;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            host::Point3d a, b;
            if (!id.IsErased() && RuleComn_rootPoint(id, a, b, false) == 0) {
                ends.push_back(a);
                ends.push_back(b);
            }
        }
        return ends;
    }
    static bool Holds(const std::vector<host::Point3d>& points, const host::Point3d& p)
    {
        for (const host::Point3d& point : points)
            if (point.DistanceTo(p) < 1e-3)
                return true;
        return false;
    }
    // The settings' environment section gets 自動隠線=ON: hidden lines are kept automatically.
    void TurnHiddenLinesOn()
    {
        // Call this before Run, because hostcad has to find the changed settings when it starts.
        const fs::path settings = Data() / "Windows" / "QZMEAEEEE2017.ini";
        std::string text = ReadBytes(settings);
        // The settings are searched as CP932 bytes, so the header and the new line are encoded
        // first; a failed encoding stops at the assertion below.
        const auto section = host::Encode(L"[環境設定]\r\n", host::TextEncoding::Cp932);
        const auto line = host::Encode(L"自動隠線=ON\r\n", host::TextEncoding::Cp932);
        ASSERT_TRUE(section && line);
        const std::string head(section->begin(), section->end());
        const auto at = text.find(head);
        ASSERT_NE(at, std::string::npos);
        text.insert(at + head.size(), std::string(line->begin(), line->end()));
        WriteBytes(settings, text);
    }
    // The spans along x, in block coordinates, of the body lines of the straight piece placed at
    // the point, in order.
    static std::vector<std::pair<double, double>> BodySpansAt(host::Database& db,
                                                              const host::Point3d& p)
    {
        // Spans of every piece placed at the point go into the same list, so the point must belong
        // to one piece only for the result to describe a single wire.
        std::vector<std::pair<double, double>> spans;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || id.IsErased() || reference->Position().DistanceTo(p) > 1e-6)
                continue;
            // The block's own members are read instead of exploded copies, so x counts from the
            // piece's start: a wire placed at -500 reaching to 500 gives 0 to 1000.
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId member : block->EntityIds())
                if (auto line = host::OpenForRead<host::Line>(member);
                    line && !member.IsErased() && !line->Layer().starts_with(L"_KX_"))
                    spans.emplace_back(std::min(line->Start().x, line->End().x),
                                       std::max(line->Start().x, line->End().x));
        }
        // Sorted by start, the front span begins at the wire's start and each break between
        // neighbours is a gap.
        std::sort(spans.begin(), spans.end());
        return spans;
    }
    // The pointer refers into the list passed in, so that list must outlive it and stay unchanged.
    // Null means no symbol sits at the point.
    static const SavedTee* TeeAt(const std::vector<SavedTee>& tees, const host::Point3d& p)
    {
        for (const SavedTee& tee : tees)
            if (tee.at.DistanceTo(p) < 1e-6)
                return &tee;
        return nullptr;
    }
};

// The window encloses both symbols, at 0,0 and 0,3000. The text ends with a line break, so two
// copies can be joined to give the command twice.
constexpr char kFlipAll[] = "KX_WIRE_DIRCHG\n@window -2000,-1000 2000,5000\n\n";

TEST_F(WiringTeeFlipScriptTest, AWindowTurnsTheSymbolInARunAndLeavesTheOneAtItsEnd)
{
    const host::test::HostcadRun run = Run(kFlipAll);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("not available"), std::string::npos) << run.out;
    auto read = host::dxf::Read(Out("wiring_tee.dxf"));
    ASSERT_TRUE(read);
    host::Database saved(std::move(read->db));
    const std::vector<SavedTee> tees = TeesOf(saved);
    ASSERT_EQ(tees.size(), 2u) << run.out;
    const SavedTee* turned = TeeAt(tees, {0, 0, 0});
    const SavedTee* kept = TeeAt(tees, {0, 3000, 0});
    ASSERT_TRUE(turned && kept);
    ASSERT_EQ(turned->arcCentres.size(), 1u);
    // Mirroring about the branch, the line x = 0, takes the centre from (100,100) to (-100,100).
    EXPECT_LT(turned->arcCentres[0].DistanceTo({-100, 100, 0}), 1e-3) << "mirrored to -x";
    EXPECT_EQ(turned->connectPoints.size(), 3u);
    // A radius of 100 round (-100,100) touches the run at (-100,0) and the branch at (0,100); the
    // base stays at the origin.
    for (const host::Point3d& p : {host::Point3d{0, 0, 0}, host::Point3d{-100, 0, 0},
                                   host::Point3d{0, 100, 0}})
        EXPECT_TRUE(Holds(turned->connectPoints, p)) << p.x << "," << p.y;
    ASSERT_EQ(kept->arcCentres.size(), 1u);
    // The centre is still 100 to the right of and 100 above the symbol's base, the side it had
    // before the command.
    EXPECT_LT(kept->arcCentres[0].DistanceTo({100, 3100, 0}), 1e-3) << "two joined pieces";
    // The run's pieces were rebuilt to meet the turned arc.
    const std::vector<host::Point3d> ends = PieceEnds(saved);
    EXPECT_TRUE(Holds(ends, {-100, 0, 0}));
    // A piece still ending at (100,0) would belong to the old arc, meaning that the run was not
    // rebuilt.
    EXPECT_FALSE(Holds(ends, {100, 0, 0}));
    EXPECT_TRUE(Holds(ends, {0, 100, 0}));
}

TEST_F(WiringTeeFlipScriptTest, TurnedTwiceTheSymbolIsBackOnItsFirstSide)
{
    // Both commands run in one session, so the second has to work on the symbol and pieces the
    // first one left behind.
    const host::test::HostcadRun run = Run(std::string(kFlipAll) + kFlipAll);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto read = host::dxf::Read(Out("wiring_tee.dxf"));
    ASSERT_TRUE(read);
    host::Database saved(std::move(read->db));
    const std::vector<SavedTee> tees = TeesOf(saved);
    const SavedTee* turned = TeeAt(tees, {0, 0, 0});
    ASSERT_TRUE(turned) << run.out;
    ASSERT_EQ(turned->arcCentres.size(), 1u);
    EXPECT_LT(turned->arcCentres[0].DistanceTo({100, 100, 0}), 1e-3);
    const std::vector<host::Point3d> ends = PieceEnds(saved);
    EXPECT_TRUE(Holds(ends, {100, 0, 0}));
    EXPECT_FALSE(Holds(ends, {-100, 0, 0}));
}

TEST_F(WiringTeeFlipScriptTest, WithHiddenLinesOnACrossingWireIsMendedAndCutAgain)
{
    // drawings/wiring_tee_crossing.dxf: a lower wire from (-500,5) to (500,5) under the symbol,
    // with its hidden-line gap where the old arc crosses it (x 68.8, 568.8 along it). The new
    // arc crosses it at x -68.8, 431.2 along it.
    TurnHiddenLinesOn();
    const host::test::HostcadRun run = Run(kFlipAll, "wiring_tee_crossing.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The output name does not follow the input: the crossing drawing is also saved as
    // wiring_tee.dxf.
    auto read = host::dxf::Read(Out("wiring_tee.dxf"));
    ASSERT_TRUE(read);
    host::Database saved(std::move(read->db));
    const std::vector<SavedTee> tees = TeesOf(saved);
    const SavedTee* turned = TeeAt(tees, {0, 0, 0});
    ASSERT_TRUE(turned) << run.out;
    ASSERT_EQ(turned->arcCentres.size(), 1u);
    EXPECT_LT(turned->arcCentres[0].DistanceTo({-100, 100, 0}), 1e-3) << "mirrored to -x";
    // The wire at y 5 lies 95 below the centre (100,100), so the circle meets it at x = 100 -
    // sqrt(975), about 68.8. Adding 500 measures from the wire's start, giving about 568.8. The
    // circle's other meeting point, near 131.2, is beyond the quarter arc.
    const double oldAt = 500 + 100 - std::sqrt(100.0 * 100.0 - 95.0 * 95.0);
    // Mirroring about x = 0 is mirroring about 500 along the wire, so 568.8 becomes 431.2.
    const double newAt = 1000 - oldAt;
    const auto spans = BodySpansAt(saved, {-500, 5, 0});
    // Two spans mean one gap; an old gap left open beside the new cut would give three.
    ASSERT_EQ(spans.size(), 2u) << "one gap left";
    EXPECT_NEAR(spans.front().first, 0, 1e-6);
    EXPECT_NEAR(spans.back().second, 1000, 1e-6);
    // The first span must end before about 430.2 and the next begin after about 432.2, so the wire
    // is really open at the crossing and not merely split there.
    EXPECT_LT(spans.front().second, newAt - 1) << "cut where the new arc crosses";
    EXPECT_GT(spans.back().first, newAt + 1);
    // The last span has to begin before about 518.8 and reaches 1000, so it covers the old
    // crossing at 568.8.
    EXPECT_LT(spans.back().first, oldAt - 50) << "the old arc's gap is drawn through";
}

TEST_F(WiringTeeFlipScriptTest, ACancelledSelectionChangesNothing)
{
    const host::test::HostcadRun run = Run("KX_WIRE_DIRCHG\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto read = host::dxf::Read(Out("wiring_tee.dxf"));
    ASSERT_TRUE(read);
    host::Database saved(std::move(read->db));
    const std::vector<SavedTee> tees = TeesOf(saved);
    const SavedTee* first = TeeAt(tees, {0, 0, 0});
    ASSERT_TRUE(first) << run.out;
    ASSERT_EQ(first->arcCentres.size(), 1u);
    // This is the unturned state that the other tests measure against: the arc on the +x side,
    // with a piece ending at (100,0).
    EXPECT_LT(first->arcCentres[0].DistanceTo({100, 100, 0}), 1e-3);
    EXPECT_TRUE(Holds(PieceEnds(saved), {100, 0, 0}));
}

}  // namespace
}  // namespace tarvo::testing
