// The shared wiring floor, built in code and kept as data/Drawings/wiring_floor.dxf for the jobs
// (rewritten with KX_UPDATE_GOLDENS=1): the stored copy holds the same parts and records as a
// fresh build, and the check marks exactly its pieces without a trunk number.
#include "AddIn/WireBundle/tests/wiring_floor.h"

#include "AddIn/WireBundle/common/bundle_run.h"
#include "AddIn/WireBundle/common/color_marks.h"
#include "AddIn/WireBundle/common/drawing_queries.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// Part name and KX_ATTR record of every reference carrying KX_LINK, in model-space order.
host::ObjectIdList Sorted(host::ObjectIdList ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<std::pair<std::wstring, host::StringList>> RecordsOf(host::Database& db)
{
    std::vector<std::pair<std::wstring, host::StringList>> records;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    const host::ObjectIdList ids = space->EntityIds();
    space.Close();
    for (host::ObjectId id : ids)
        if (hostutil::XDataStrings(id, L"KX_LINK"))
            records.emplace_back(
                wirebundle::PartNameOfPiece(id),
                hostutil::XDataStrings(id, L"KX_ATTR").value_or(host::StringList{}));
    return records;
}

class WiringFloorTest : public wirebundle_test::WireBundleFixture {};

TEST_F(WiringFloorTest, TheStoredFloorMatchesAFreshBuild)
{
    const auto floor = wirebundle_test::BuildWiringFloor(*m_builder);
    EXPECT_TRUE(wirebundle::IsJunctionSymbol(wirebundle::BuildKind::Customer, floor.junction));
    const fs::path saved = Folder() / "wiring_floor.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    const fs::path stored = fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "wiring_floor.dxf";
    if (std::getenv("KX_UPDATE_GOLDENS") != nullptr)
        fs::copy_file(saved, stored, fs::copy_options::overwrite_existing);
    const auto built = RecordsOf(Db());
    EXPECT_EQ(built.size(), 20u);
    ASSERT_TRUE(fs::exists(stored));
    EXPECT_LT(fs::file_size(stored), 200u * 1024u);
    auto read = host::dxf::Read(stored);
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    EXPECT_EQ(RecordsOf(read->db), built);
}

TEST_F(WiringFloorTest, TheCheckMarksTheFloorsPiecesWithoutATrunkNumber)
{
    const auto floor = wirebundle_test::BuildWiringFloor(*m_builder);
    wirebundle::CheckTrunkNumbers(wirebundle::BuildKind::General, 1);
    EXPECT_EQ(ColorOf(floor.runToBox[0]), 1) << "\"-\"";
    EXPECT_EQ(ColorOf(floor.runToBox[1]), 1) << "empty";
    EXPECT_NE(ColorOf(floor.runToTee[0]), 1) << "\"3\"";
    EXPECT_NE(ColorOf(floor.runToJunction[0]), 1) << "no S004";
    EXPECT_NE(ColorOf(floor.junction), 1) << "an RBT symbol";
    EXPECT_EQ(ColorOf(floor.pullBox), 1) << "equipment marked ETAT 3, in the general build";
    EXPECT_NE(ColorOf(floor.panel1), 1) << "a panel without ETAT carries no wiring";
}

// The runs the jobs pick on: five pieces between the second and third tee, and the pieces on both
// sides of the pull box, between the first panel and the first tee.
TEST_F(WiringFloorTest, TheFloorsRunsStopAtTheTeesAndThePanel)
{
    const auto floor = wirebundle_test::BuildWiringFloor(*m_builder);
    host::ObjectIdList pieces;
    EXPECT_NE(wirebundle::CollectBundlePieces(floor.runOfFive[2], pieces), 0);
    EXPECT_EQ(Sorted(pieces), Sorted(floor.runOfFive));

    EXPECT_NE(wirebundle::CollectBundlePieces(floor.runToBox[0], pieces), 0);
    EXPECT_EQ(Sorted(pieces),
              Sorted({floor.runToBox[0], floor.runToBox[1], floor.pullBox, floor.runToTee[0]}));
}

}  // namespace
