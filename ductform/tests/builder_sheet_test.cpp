// The contact sheet of the side-view and end-view builders: a block per row of their table, each
// with its visible lines off the hiding layer and its silhouette on it, dashed pieces in their
// linetype, the library state put back, and a drawing that an independent reader audits clean.
#include "ductform/sheet/builder_sheet.h"

#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/sheet/builder_rows.h"
#include "ductform/sheet/sheet_blocks.h"
#include "ductform/tests/sheet_check.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(BuilderSheet, EveryRowIsABlockWithItsLinesAndItsSilhouetteApart)
{
    ductform::ResetLibraryState();
    KXSetDrawStyle(L"D", L"N");
    host::Database db = host::Database::CreateDefault();
    auto blocks = ductform::sheet::WriteBuilderSheet(db, ductform::test::SheetLinetypes());
    ASSERT_TRUE(blocks) << host::ToUtf8(blocks.error().message);
    EXPECT_EQ(*blocks, static_cast<int>(ductform::sheet::BuilderRows().size()));
    EXPECT_EQ(ductform::State().lineType, ductform::LineTypeCode(L"D", true));
    EXPECT_EQ(ductform::State().projectFactor, 1);
    EXPECT_EQ(ductform::State().rvmFlag, 0);

    int dashedBlocks = 0;
    for (int i = 0; i < *blocks; ++i) {
        const std::wstring name = L"KXBUILDER_" + std::to_wstring(i);
        SCOPED_TRACE(host::ToUtf8(name));
        int hiding = 0, visible = 0, dashed = 0;
        for (const host::ObjectId& id : ductform::test::SheetBlockEntities(db, name)) {
            auto entity = host::OpenForRead<host::Entity>(id);
            ASSERT_TRUE(entity);
            const bool onHiding =
                host::EqualCaseless(entity->Layer(), ductform::sheet::kHidingLayer);
            (onHiding ? hiding : visible)++;
            dashed += !onHiding && host::EqualCaseless(entity->Linetype(), L"D") ? 1 : 0;
        }
        EXPECT_GT(visible, 0);
        EXPECT_GT(hiding, 0);
        dashedBlocks += dashed > 0 ? 1 : 0;
    }
    // The ports behind runs, the clipped ports and the offset tee's corner lines show dashes.
    EXPECT_GE(dashedBlocks, 5);

    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "builder_sheet";
    auto in = ductform::test::SaveSheetAndAudit(db, dir, "builders.dxf", "KXBUILDER_");
    ASSERT_TRUE(in);
    ductform::test::ExpectSheetPicture(db, dir / "builders.png", 2400, 1600);
}

}  // namespace
