// Table styles: "Standard" made with its dictionary only when asked, found again, and its
// fields and a table's style kept through DXF.
#include "host/db/table_style.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/table.h"
#include "host/db/open.h"
#include "host/db/tests/annotation_test_support.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Asks a new database for its standard table style and checks that plain looking fails with
// KeyNotFound, while asking to make it gives an id that later calls repeat. The style is reached
// from the named objects dictionary through a dictionary of styles, and an object of another kind
// in that place makes the call fail. The last test follows a style's text height and a table's
// reference to its style through DXF groups.
TEST(TableStyle, StandardIsMadeOnlyWhenAskedAndThenFound)
{
    Database db = Database::CreateDefault();
    EXPECT_EQ(StandardTableStyle(db, false).status(), Status::KeyNotFound);
    const Result<ObjectId> made = StandardTableStyle(db, true);
    ASSERT_TRUE(made);
    EXPECT_EQ(*StandardTableStyle(db, false), *made);
    EXPECT_EQ(*StandardTableStyle(db, true), *made);
    auto named = OpenForRead<Dictionary>(db.NamedObjectsDictionaryId());
    auto styles = OpenForRead<Dictionary>(*named->GetAt(kTableStyleDictionary));
    ASSERT_TRUE(styles);
    EXPECT_EQ(*styles->GetAt(kStandardTableStyle), *made);
}

TEST(TableStyle, AnEntryOfAnotherKindIsNoStyle)
{
    Database db = Database::CreateDefault();
    {
        // The braces end the write access before StandardTableStyle looks into the same
        // dictionary.
        auto named = OpenForWrite<Dictionary>(db.NamedObjectsDictionaryId());
        ASSERT_TRUE(named->SetAt(kTableStyleDictionary, std::make_unique<XRecord>()));
    }
    EXPECT_EQ(StandardTableStyle(db, true).status(), Status::WrongKind);
}

TEST(TableStyle, KeepsItsFieldsAndATablesStyleThroughDxf)
{
    TableStyle style;
    ASSERT_EQ(style.SetTextHeight(3.5), Status::Ok);
    // The refused zero must leave 3.5 in place, which is what the second style reads below.
    EXPECT_EQ(style.SetTextHeight(0.0), Status::InvalidInput);
    CodedList groups;
    style.AppendDxfFields(groups);
    TableStyle back;
    ASSERT_EQ(back.ReadDxfFields(DxfRecord(groups)), Status::Ok);
    EXPECT_DOUBLE_EQ(back.TextHeight(), 3.5);

    Database db = Database::CreateDefault();
    const ObjectId standard = *StandardTableStyle(db, true);
    Table table(Point3d(0, 0, 0), 1, 1, 5.0, 10.0);
    ASSERT_EQ(table.SetTableStyle(standard), Status::Ok);
    CodedList tableGroups;
    table.AppendDxfFields(tableGroups);
    bool named = false;
    for (const CodedValue& g : tableGroups)
        named = named || (g.code == 342 && IdOf(g.value) == standard);
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace host
