// The material, hatch and double-line angle items written into a piece's KX_DUCTPARA record.
#include "tarvo/duct/fitting/duct_para_items.h"

#include "duct_palette_drawing_fixture.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/duct/core/para_record.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

// Gives each test one plain line entity in model space as its piece. A test stores an item list,
// calls a DuctCore_ setter and compares the whole list read back, so the order of the items and
// the ones left untouched are checked too.
class DuctParaItems : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function; the macro carries the
        // stop over, so nothing below runs without a palette and drawing.
        ASSERT_NO_FATAL_FAILURE(DuctPaletteDrawingTest::SetUp());
        Palette().m_strHatchPattern = L"ANSI37";
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto line = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
        ASSERT_TRUE(line);
        m_piece = *line;
    }
    void Store(const host::StringList& items)
    {
        ASSERT_TRUE(duct::StoreDuctParaRecord(m_piece, items));
    }
    host::StringList Stored() const
    {
        host::StringList items;
        (void)duct::ReadDuctParaRecord(m_piece, items);
        return items;
    }

    host::ObjectId m_piece;
};

// In these cases a material item is replaced where it stands or else appended. Then a hatch item
// is appended if the list has none and either the material is 3 or the switch is set.
TEST_F(DuctParaItems, TheMaterialItemAndAMissingHatchItemAreWrittenByTheRules)
{
    struct Case {
        const char* name;
        host::StringList before;
        int material;
        int hatchSwitch;
        host::StringList after;
    };
    const Case cases[] = {
        {"material 3 appends the material and the palette's pattern",
         {L"RTM-1", L"W1:400"},
         3,
         0,
         {L"RTM-1", L"W1:400", L"材質:3", L"Hatch:ANSI37"}},
        {"an existing hatch item stays as it was",
         {L"RTM-1", L"Hatch:ANSI31", L"材質:1"},
         3,
         1,
         {L"RTM-1", L"Hatch:ANSI31", L"材質:3"}},
        {"material 1 with the hatch switch clear writes no hatch item",
         {L"RTM-1"},
         1,
         0,
         {L"RTM-1", L"材質:1"}},
        {"the hatch switch on hatches any material",
         {L"RTM-1"},
         1,
         1,
         {L"RTM-1", L"材質:1", L"Hatch:ANSI37"}},
        {"a piece without a record gets one of the items written",
         {},
         3,
         0,
         {L"材質:3", L"Hatch:ANSI37"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before.empty())
            ASSERT_TRUE(duct::StoreDuctParaRecord(m_piece, {}));
        else
            Store(c.before);
        // The switch is global and the piece is shared by all cases, so each case sets both the
        // switch and the list, even to 0 or empty.
        duct::DuctPaletteGlobals().ductHatch = c.hatchSwitch;
        DuctCore_SetMaterialNo(m_piece, c.material);
        EXPECT_EQ(Stored(), c.after);
    }
}

// Builds on the plain drawing fixture, so no palette exists that could supply a hatch pattern.
// Material 3 then yields the material item alone.
class DuctParaItemsWithoutPalette : public NewDrawingTest {};

TEST_F(DuctParaItemsWithoutPalette, NoHatchItemIsWritten)
{
    ASSERT_EQ(duct::DuctPalette(), nullptr);
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const host::ObjectId piece =
        *space->AppendEntity(std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0)));
    space.Close();
    ASSERT_TRUE(duct::StoreDuctParaRecord(piece, {L"RTM-1"}));
    DuctCore_SetMaterialNo(piece, 3);
    host::StringList items;
    ASSERT_TRUE(duct::ReadDuctParaRecord(piece, items));
    EXPECT_EQ(items, (host::StringList{L"RTM-1", L"材質:3"}));
}

// Trailing zeros go but one decimal stays: 45.0 gives "45.0", 12.5 gives "12.5" and 90.25 keeps
// both digits. An existing item keeps its index; a missing one is appended.
TEST_F(DuctParaItems, TheDoubleLineAngleIsTrimmedAndReplacedInPlace)
{
    Store({L"RTM-1", L"複線角度:0.0", L"W1:400"});
    DuctCore_SetDoubleLineAngle(m_piece, 45.0);
    EXPECT_EQ(Stored(), (host::StringList{L"RTM-1", L"複線角度:45.0", L"W1:400"}));
    DuctCore_SetDoubleLineAngle(m_piece, 12.5);
    EXPECT_EQ(Stored(), (host::StringList{L"RTM-1", L"複線角度:12.5", L"W1:400"}));
    Store({L"RTM-1"});
    DuctCore_SetDoubleLineAngle(m_piece, 90.25);
    EXPECT_EQ(Stored(), (host::StringList{L"RTM-1", L"複線角度:90.25"}));
}

// Covers two ways an open can fail: a null id, and the id of an erased line. The setters return
// nothing, so the closing read shows that no record can be had from the erased piece.
TEST_F(DuctParaItems, AnObjectThatCannotBeOpenedIsLeftAlone)
{
    DuctCore_SetMaterialNo(host::ObjectId(), 3);
    DuctCore_SetDoubleLineAngle(host::ObjectId(), 45.0);
    {
        // The inner scope ends the write access before the setter tries to open the same line.
        auto line = host::OpenForWrite<host::Entity>(m_piece);
        ASSERT_EQ(line->Erase(), host::Status::Ok);
    }
    DuctCore_SetMaterialNo(m_piece, 3);
    host::StringList items;
    EXPECT_FALSE(duct::ReadDuctParaRecord(m_piece, items));
}

}  // namespace
}  // namespace tarvo::testing
