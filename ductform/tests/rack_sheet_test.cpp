// The contact sheet of the cable-rack codes: every rack code of the generator table at both unit
// factors and three bend angles, the views a code refuses left out, the free elbow's bend
// following the angle, dashed marks in their linetype, the library state put back, and a drawing
// that an independent reader audits clean.
#include "ductform/sheet/rack_sheet.h"

#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/sheet_check.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

namespace {

const std::filesystem::path kRackLinetypes = ductform::test::SheetLinetypes();

TEST(RackSheet, EveryRackCodeAtBothUnitsAndThreeAnglesIsABlockPerViewItDraws)
{
    ductform::ResetLibraryState();
    KXSetProject(2);
    host::Database db = host::Database::CreateDefault();
    auto blocks = ductform::sheet::WriteRackFittingSheet(db, kRackLinetypes);
    ASSERT_TRUE(blocks) << host::ToUtf8(blocks.error().message);
    EXPECT_EQ(ductform::State().projectFactor, 10);

    // As many blocks as views the rack codes draw on the sheet's records, counted call by call.
    int expected = 0;
    int codes = 0;
    for (const ductform::GeneratorRow& row : ductform::GeneratorTable()) {
        const ductform::gen::FrameRow* frame = ductform::gen::FindFrameRow(row.code);
        if (frame == nullptr || !ductform::sheet::IsRackCode(row.code))
            continue;
        ++codes;
        for (const double angle : {90.0, 45.0, 10.0}) {
            for (std::uint32_t type = 1; type <= 6; ++type) {
                ductform::ResetLibraryState();
                const auto record = ductform::sheet::RackSheetRecord(*frame, type, angle);
                KXGroup* list = nullptr;
                expected += row.generator(type, record.data(), &list) == 0 ? 2 : 0;
                KXFreeGroupAll(&list);
            }
        }
    }
    ductform::ResetLibraryState();
    EXPECT_GE(codes, 9);
    EXPECT_EQ(*blocks, expected);
    // The vertical tee's branch must be square: only the 90-degree rows draw it.
    EXPECT_FALSE(ductform::test::SheetBlockEntities(db, L"KXRACK_LJDF40_U1_90_1").empty());
    auto table = db.OpenForRead<host::BlockTable>(db.BlockTableId());
    EXPECT_FALSE(table->GetId(L"KXRACK_LJDF40_U1_45_1"));
    table.Close();

    // The free elbow's outer arc turns through the sheet's angle, ten times larger at unit 10.
    for (const auto& [name, sweep, radius] :
         {std::tuple{L"KXRACK_LJDF30_U1_45_1", 45.0, 110.0},
          std::tuple{L"KXRACK_LJDF30_U10_10_1", 10.0, 1100.0}}) {
        SCOPED_TRACE(host::ToUtf8(name));
        int outerArcs = 0;
        for (const host::ObjectId& id : ductform::test::SheetBlockEntities(db, name)) {
            auto entity = host::OpenForRead<host::Entity>(id);
            ASSERT_TRUE(entity);
            const auto* arc = host::Cast<host::Arc>(&*entity);
            if (arc == nullptr || std::fabs(arc->Radius() - radius) > 1e-9)
                continue;
            double swept = (arc->EndAngleRad() - arc->StartAngleRad()) * 180.0 / std::numbers::pi;
            if (swept < 0)
                swept += 360.0;
            EXPECT_NEAR(swept, sweep, 1e-6);
            ++outerArcs;
        }
        EXPECT_EQ(outerArcs, 2) << "the outer rail and the hiding outline";
    }

    // The outside vertical elbow's plan marks the vertical arm's edge dashed.
    int dashed = 0;
    for (const host::ObjectId& id :
         ductform::test::SheetBlockEntities(db, L"KXRACK_LJDF21_U1_90_3")) {
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        dashed += host::EqualCaseless(entity->Linetype(), L"D") ? 1 : 0;
    }
    EXPECT_EQ(dashed, 2);

    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "rack_sheet";
    auto in = ductform::test::SaveSheetAndAudit(db, dir, "fittings-racks.dxf", "KXRACK_");
    ASSERT_TRUE(in);
    ductform::test::ExpectSheetPicture(db, dir / "fittings-racks.png", 2400, 2000);
}

}  // namespace
