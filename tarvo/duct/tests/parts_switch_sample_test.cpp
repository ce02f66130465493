// The sample reducer and elbow of the data folder draw with the shape generators as shipped.
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/fitting_block.h"

#include "host/base/text.h"
#include "host/db/block_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

using SamplePartDrawing = RouteDrawingTest;

// Both codes go through the same chain: load the CSV size table, fill the part state, then let the
// block maker draw into a fresh record.
TEST_F(SamplePartDrawing, TheSampleReducerAndElbowDrawInThePlan)
{
    const fs::path folder =
        fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "ダクト継手" / "可変継手";
    for (const char* code : {"LJD110", "LJD120"}) {
        SCOPED_TRACE(code);
        // PartState gives a reference to state that outlives the loop pass, so the fields set
        // below replace what the previous code left there.
        auto& state = duct::PartState();
        state.partTablePath = host::FromUtf8((folder / (std::string(code) + ".csv")).native());
        ASSERT_EQ(duct::LoadSizeTable(state.partTablePath), 0);
        state.programCode = host::FromUtf8(code);
        state.representationType = 1;
        state.fittingKind = DuctParts_GetFittingKind(state.programCode);
        duct::SetSilencerValues(state);
        // The record is not added to a database here. The unique_ptr keeps ownership, and what was
        // drawn is counted through the unadded entities.
        auto record = std::make_unique<host::BlockRecord>(L"RBSAMPLE");
        EXPECT_EQ(DuctParts_MakeFittingBlock(state.programCode, record.get()), 0);
        EXPECT_GT(record->UnaddedEntityCount(), 0u);
    }
}

}  // namespace
}  // namespace tarvo::testing
