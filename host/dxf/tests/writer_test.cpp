// The writer: a new drawing written, its sections and key groups.
#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

namespace host::dxf {
namespace {

TEST(DxfWriter, WritesEveryStandardSectionOfANewDrawing)
{
    Database db = Database::CreateDefault();
    auto text = WriteText(db);
    ASSERT_TRUE(text) << ToUtf8(text.error().message);
    for (const char* part : {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS",
                             "$ACADVER\n  1\nAC1032", "*Model_Space", "*Paper_Space"})
        EXPECT_NE(text->find(part), std::string::npos) << part;
    ASSERT_EQ(Write(db, testing::OutputDir() / "new.dxf"), Status::Ok);
}

}  // namespace
}  // namespace host::dxf
