// The contact sheet of the cable-rack branches and cross: every view of the six codes at both
// unit factors and the rung-set rows as blocks, the rung sets drawn as their widths ask, the
// library state put back, and a drawing that an independent reader audits clean.
#include "ductform/sheet/rack_branch_sheet.h"

#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/sheet_check.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {
namespace rack_branch_sheet_cases {

// The lines of the block across the rack at the height y (within 1e-9), counted.
int LinesAtY(host::Database& db, const std::wstring& block, double y)
{
    int count = 0;
    for (const host::ObjectId& id : ductform::test::SheetBlockEntities(db, block)) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        const auto* line = host::Cast<host::Line>(&*entity);
        if (line != nullptr && std::fabs(line->Start().y - y) < 1e-9 &&
            std::fabs(line->End().y - y) < 1e-9)
            ++count;
    }
    return count;
}

TEST(RackBranchSheet, EveryViewAndRungSetIsABlockAndTheDrawingAuditsClean)
{
    ductform::ResetLibraryState();
    KXSetProject(2);
    host::Database db = host::Database::CreateDefault();
    auto blocks = ductform::sheet::WriteRackBranchSheet(db, ductform::test::SheetLinetypes());
    ASSERT_TRUE(blocks) << host::ToUtf8(blocks.error().message);
    EXPECT_EQ(ductform::State().projectFactor, 10);
    // Six codes, six views, two units, each record valid; then the rung-set plans at two units.
    int rungSets = 0;
    for (const ductform::sheet::RungSetRow& row : ductform::sheet::RungSetRows())
        rungSets += static_cast<int>(row.widths.size());
    EXPECT_EQ(rungSets, 12);
    EXPECT_EQ(*blocks, 6 * 6 * 2 + 2 * rungSets);
    for (const wchar_t* name : {L"KXRACKBR_LJDF50_U1_1", L"KXRACKBR_LJDF7C_U10_6",
                                L"KXRACKBR_LJDF6A_U10_W1000", L"KXRACKBR_LJDF5A_U1_W602"})
        EXPECT_FALSE(ductform::test::SheetBlockEntities(db, name).empty()) << host::ToUtf8(name);
    // The two-sided branch of width 602 has a third run rung each side, its outer line at 770;
    // at width 600 none reaches past 470.
    EXPECT_EQ(LinesAtY(db, L"KXRACKBR_LJDF5A_U1_W602", 770.0), 1);
    EXPECT_EQ(LinesAtY(db, L"KXRACKBR_LJDF5A_U1_W600", 770.0), 0);
    EXPECT_EQ(LinesAtY(db, L"KXRACKBR_LJDF5A_U10_W602", 7700.0), 1);

    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "rack_branch_sheet";
    auto in = ductform::test::SaveSheetAndAudit(db, dir, "fittings-racks-2.dxf", "KXRACKBR_");
    ASSERT_TRUE(in);
    ductform::test::ExpectSheetPicture(db, dir / "fittings-racks-2.png", 2400, 2000);
}

TEST(RackBranchSheet, RungSetRecordsVaryTheWidthThePartsCount)
{
    using ductform::sheet::RungSetRecord;
    const auto two = RungSetRecord("LJDF5A", 602);
    EXPECT_EQ(two[0], 602);
    EXPECT_EQ(two[2], 602);
    EXPECT_EQ(two[4], 602);
    const auto one = RungSetRecord("LJDF6A", 641);
    EXPECT_EQ(one[0], 600);
    EXPECT_EQ(one[2], 641);
    EXPECT_EQ(one[4], 600);
    const auto cross = RungSetRecord("LJDF7C", 601);
    EXPECT_EQ(cross[0], 600);
    EXPECT_EQ(cross[2], 601);
    EXPECT_EQ(cross[6], 601);
    EXPECT_EQ(cross[7], 100);
}

}  // namespace rack_branch_sheet_cases
}  // namespace
