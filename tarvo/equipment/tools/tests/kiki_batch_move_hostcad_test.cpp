// The batch move as a user runs it in hostcad with Tarvo.arx on a copy of the sample
// installation: the sample drawing's pump, a frontage line drawn, KX_KIKI_MOVE with its pitch
// dialog, the pump and the line picked and confirmed, the pump selected and placed anew: the saved
// drawing holds the pump there and none where it stood.
#include "tarvo/equipment/engine/tests/placement_script_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The sample drawing (the pump PUMP-A-01 standing at 3000,3000 above pipe A), a frontage line
// drawn below the pump, then the batch move: OK on the pitches, the pump (by its outline) and the
// line each picked and confirmed, the pump selected, and the pump accepted at (5000,4500).
constexpr char kMoveThePumpOfTheSample[] =
    "@open \"data/Drawings/equipment_place.dxf\"\n"
    "ZOOM W -1000,-3500 9000,6000\n"
    "LINE\n0,1500\n6000,1500\n\n"
    "KX_KIKI_MOVE\n@ui #2421 1 click\n@pick 3000,3200\n\n@pick 1000,1500\n\n"
    "@pick 3000,3200\n\n"
    "@move 5010,4490\n@move 5000,4500\n5000,4500\n@esc\n";

using KikiBatchMoveHostcadTest = PlacementScriptFixture;

TEST_F(KikiBatchMoveHostcadTest, ThePumpIsPlacedAnewAndGoneFromWhereItStood)
{
    const fs::path out = Out("batch-move");
    const auto run = Run(kMoveThePumpOfTheSample, out);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("間口奥行.csvがありません"), std::string::npos)
        << "the sample installation holds the pitch table\n"
        << run.out;
    EXPECT_NE(run.out.find("基準機器を選択"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("間口方向の基準線を選択"), std::string::npos) << run.out;
    const std::map<std::string, SavedPart> parts = OpenSaved(out / "route.dxf");
    std::vector<host::Point3d> at;
    for (const host::ObjectId id : Named(parts, L"KK"))
        if (auto pump = host::OpenForRead<host::BlockReference>(id))
            at.push_back(pump->Position());
    std::string where;
    for (const host::Point3d& p : at)
        where += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    ASSERT_EQ(at.size(), 1u) << where << "\n" << run.out;
    EXPECT_TRUE(at[0].IsEqualTo({5000, 4500, 0})) << where;
}

}  // namespace
}  // namespace tarvo::testing
