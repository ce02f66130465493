// Pattern hatches in a drawing file: their definition lines are written in model space and in
// block definitions, the file reads back, and the run's audit of written files checks them with
// an independent reader.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/hatch.h"
#include "host/db/hatch_pattern.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

namespace host::dxf {
namespace {

std::unique_ptr<Hatch> PatternHatch(HatchPatternType type, const wchar_t* name, double x)
{
    auto h = std::make_unique<Hatch>();
    EXPECT_EQ(h->SetPattern(type, name), Status::Ok);
    if (type == HatchPatternType::UserDefined) {
        EXPECT_EQ(h->SetPatternSpace(5.0), Status::Ok);
        EXPECT_EQ(h->SetPatternDouble(true), Status::Ok);
    }
    EXPECT_EQ(h->SetPatternAngleRad(0.3), Status::Ok);
    // A square with a bulged side and a square island.
    EXPECT_EQ(h->AppendLoop(hatch_loop::kExternal | hatch_loop::kPolyline,
                            {{x, 0}, {x + 100, 0}, {x + 100, 100}, {x, 100}}, {0, 0.4, 0, 0}),
              Status::Ok);
    EXPECT_EQ(h->AppendLoop(hatch_loop::kPolyline,
                            {{x + 30, 30}, {x + 60, 30}, {x + 60, 60}, {x + 30, 60}}, {}),
              Status::Ok);
    return h;
}

TEST(HatchPatternFile, WritesDefinitionLinesInModelSpaceAndBlocks)
{
    auto patterns =
        ParseHatchPatternFile(L"*CROSS,x\n45, 0,0, 0,4\n135, 0,0, 0,4, 3,-1\n", L"test.pat");
    ASSERT_TRUE(patterns);
    SetHatchPatterns(std::move(*patterns));

    Database db = Database::CreateDefault();
    ObjectId block;
    {
        auto table = db.OpenForWrite<SymbolTable>(db.BlockTableId());
        auto id = table->Add(std::make_unique<BlockRecord>(L"HATCHED"));
        ASSERT_TRUE(id);
        block = *id;
    }
    for (ObjectId owner : {db.ModelSpaceId(), block}) {
        auto record = db.OpenForWrite<BlockRecord>(owner);
        ASSERT_TRUE(record->AppendEntity(PatternHatch(HatchPatternType::Predefined, L"CROSS", 0)));
        ASSERT_TRUE(
            record->AppendEntity(PatternHatch(HatchPatternType::UserDefined, L"_USER", 200)));
    }
    const auto path = testing::OutputDir() / "pattern_hatches.dxf";
    ASSERT_TRUE(Write(db, path));
    SetHatchPatterns({});

    const std::string text = testing::ReadBytes(path);
    // Two families per hatch, four hatches; the dashed family carries its two lengths.
    std::size_t families = 0;
    for (std::size_t at = text.find("\n 53\n"); at != std::string::npos;
         at = text.find("\n 53\n", at + 1))
        ++families;
    EXPECT_EQ(families, 8u);
    auto read = Read(path);
    ASSERT_TRUE(read) << read.error().message;
}

}  // namespace
}  // namespace host::dxf
