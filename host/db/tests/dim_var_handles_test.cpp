// Block overrides of a dimension made outside a drawing keep their handles through later
// overrides, and resolve once the dimension is in the drawing.
#include "host/db/entities/dim_var_overrides.h"

#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/tests/annotation_test_support.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// The extended-data group that holds the override of this DIMSTYLE group code.
const CodedValue* OverrideGroup(const CodedList& data, int code)
{
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        if (data[i].code == 1070 && IntOf(data[i].value) == code)
            return &data[i + 1];
    }
    return nullptr;
}

TEST(DimVarHandles, SurviveLaterOverridesOutsideTheDrawing)
{
    Database db = Database::CreateDefault();
    const ObjectId arrow = test::AddBlock(
        db, L"_TICK", test::Entities(std::make_unique<Line>(Point3d(-1, 0, 0), Point3d(0, 0, 0))));
    auto dim = std::make_unique<AlignedDimension>(Point3d(0, 0, 0), Point3d(10, 0, 0),
                                                  Point3d(10, 5, 0));
    ASSERT_EQ(dim->SetDimVar(L"DIMBLK1", arrow), Status::Ok);
    ASSERT_EQ(dim->SetDimVar(L"DIMBLK2", std::wstring(L"_NAMED")), Status::Ok);
    // Each later override reads the others back and writes them again.
    ASSERT_EQ(dim->SetDimVar(L"DIMSE1", std::int16_t{1}), Status::Ok);
    ASSERT_EQ(dim->SetDimVar(L"DIMASZ", 3.0), Status::Ok);

    const CodedList data = dim->XData(L"ACAD");
    const CodedValue* block1 = OverrideGroup(data, 343);
    const CodedValue* block2 = OverrideGroup(data, 344);
    ASSERT_NE(block1, nullptr);
    ASSERT_NE(block2, nullptr);
    EXPECT_EQ(block1->code, 1005);
    EXPECT_EQ(TextOf(block1->value), arrow.GetHandle().ToText());
    EXPECT_EQ(block2->code, 1000);  // a name stays a name
    EXPECT_EQ(TextOf(block2->value), L"_NAMED");

    const ObjectId id = test::AppendTo(db, db.ModelSpaceId(), std::move(dim));
    auto placed = db.OpenForRead<Dimension>(id);
    ASSERT_TRUE(placed);
    EXPECT_EQ(IdOf(*placed->DimVar(L"DIMBLK1")), arrow);
    EXPECT_EQ(IntOf(*placed->DimVar(L"DIMSE1")), 1);
}

}  // namespace
}  // namespace host
