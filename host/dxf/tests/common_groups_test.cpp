// Common groups wherever a record puts them: entities whose layer, colour, linetype or weight
// stand after their own subclass marker, before the common one or with no common marker at all,
// and a layer record whose fields stand after the wrong marker. Read, and read again after a save.
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace host::dxf {
namespace {

struct Expected {
    const char* where;  // where the fixture puts the entity's common groups
    std::uint64_t handle;
    const wchar_t* layer;
    int colorIndex;
    std::uint32_t trueColor;  // 0: none
    const wchar_t* linetype;
    int lineWeight;
    double linetypeScale;
};

const Expected kEntities[] = {
    {"after the line's own marker", 0x100, L"WALLS", 1, 0, L"DASHED", 35, 1.0},
    {"before the common marker", 0x101, L"PIPES", 5, 0, L"ByLayer", -1, 1.0},
    {"with no common marker", 0x102, L"WALLS", 2, 0xFF8000, L"ByLayer", 18, 1.0},
    {"among a polyline's vertices", 0x103, L"0", 4, 0, L"Continuous", 50, 2.0},
    {"after the text's own marker", 0x104, L"DUCTS", 6, 0, L"ByLayer", -1, 1.0},
    {"in place, by layer", 0x105, L"DUCTS", 256, 0, L"ByLayer", -1, 1.0},
};

void ExpectFixtureProperties(const Database& db)
{
    for (const Expected& e : kEntities) {
        SCOPED_TRACE(e.where);
        auto id = db.IdFromHandle(Handle(e.handle));
        ASSERT_TRUE(id);
        auto entity = db.OpenForRead<Entity>(*id);
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->Layer(), e.layer);
        EXPECT_EQ(entity->ColorIndex(), e.colorIndex);
        EXPECT_EQ(entity->GetColor().IsTrueColor() ? entity->GetColor().TrueColor() : 0u,
                  e.trueColor);
        EXPECT_TRUE(EqualCaseless(entity->Linetype(), e.linetype)) << ToUtf8(entity->Linetype());
        EXPECT_EQ(static_cast<int>(entity->GetLineWeight()), e.lineWeight);
        EXPECT_EQ(entity->LinetypeScale(), e.linetypeScale);
    }
    // The transparency the host does not use is kept for the next save.
    auto text = db.OpenForRead<Entity>(*db.IdFromHandle(Handle(0x104)));
    CodedList written;
    text->AppendDxfFields(written);
    const CodedValue* transparency = FindCode(written, 440);
    ASSERT_NE(transparency, nullptr);
    EXPECT_EQ(IntOf(transparency->value), 33554534);

    auto layers = db.OpenForRead<SymbolTable>(db.LayerTableId());
    auto ducts = db.OpenForRead<LayerRecord>(*layers->GetId(L"DUCTS"));
    ASSERT_TRUE(ducts);
    EXPECT_EQ(ducts->GetColor().Index(), 3);
    EXPECT_EQ(ducts->Linetype(), L"DASHED");
    EXPECT_EQ(static_cast<int>(ducts->GetLineWeight()), 35);
}

TEST(DxfCommonGroups, AreReadWhereverTheRecordPutsThemAndSavedInPlace)
{
    auto read = Read(testing::DataDir() / "common_groups_after_subclass.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    for (const Diagnostic& w : read->warnings)
        ADD_FAILURE() << "warning: line " << w.line << ": " << ToUtf8(w.message);
    {
        SCOPED_TRACE("as read");
        ExpectFixtureProperties(read->db);
    }
    auto text = WriteText(read->db);
    ASSERT_TRUE(text) << ToUtf8(text.error().message);
    auto again = ReadText(*text, L"saved.dxf");
    ASSERT_TRUE(again) << ToUtf8(again.error().message);
    SCOPED_TRACE("saved and read again");
    ExpectFixtureProperties(again->db);
}

// A type the host does not know keeps its own groups, whatever their codes.
TEST(DxfCommonGroups, StayWithTheSubclassOfAnUnknownType)
{
    const std::string dxf =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nKX_GADGET\n  5\n200\n100\nAcDbEntity\n  8\nWALLS\n100\nKxGadget\n 62\n3\n"
        "  0\nENDSEC\n  0\nEOF\n";
    auto read = ReadText(dxf, L"gadget.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    auto gadget = read->db.OpenForRead<Entity>(*read->db.IdFromHandle(Handle(0x200)));
    ASSERT_TRUE(gadget);
    EXPECT_EQ(gadget->Layer(), L"WALLS");
    EXPECT_EQ(gadget->ColorIndex(), 256);
    CodedList written;
    gadget->AppendDxfFields(written);
    auto marker = std::find_if(written.begin(), written.end(), [](const CodedValue& g) {
        return g.code == 100 && TextOf(g.value) == std::wstring(L"KxGadget");
    });
    ASSERT_NE(marker, written.end());
    ASSERT_NE(marker + 1, written.end());
    EXPECT_EQ(marker[1].code, 62);
    EXPECT_EQ(IntOf(marker[1].value), 3);
}

// An object's reactors are its own wherever the record lists them.
TEST(DxfCommonGroups, ReactorsAfterAnObjectsMarkerAreKept)
{
    const std::string dxf =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nOBJECTS\n"
        "  0\nDICTIONARY\n  5\nC\n330\n0\n100\nAcDbDictionary\n  3\nKX\n350\nE0\n"
        "  0\nDICTIONARY\n  5\nE0\n330\nC\n100\nAcDbDictionary\n"
        "102\n{ACAD_REACTORS\n330\nC\n102\n}\n"
        "  0\nENDSEC\n  0\nEOF\n";
    auto read = ReadText(dxf, L"reactors.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    auto inner = read->db.OpenForRead<DbObject>(*read->db.IdFromHandle(Handle(0xE0)));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->PersistentReactors(), ObjectIdList{*read->db.IdFromHandle(Handle(0xC))});
}

}  // namespace
}  // namespace host::dxf
