// Colours of duct parts and the drag preview, and layers with line properties.
#include "tarvo/duct/core/entity_colours.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <map>

namespace tarvo::testing {
namespace {

// Tests how colours, layers and line properties reach placed parts, free entities and the drag
// preview. A part is a block reference, and colouring it changes entities inside its block, so the
// helpers look at the two separately: BlockColours reads the definition, ReferenceColour the
// reference. The layer tests read the properties from the reference itself.
class EntityColoursTest : public RouteDrawingTest {
protected:
    // A part whose block holds a line on layer "1", one on the hidden-line layer and its
    // connection mark.
    host::ObjectId Part()
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RB-120";
        spec.connectMarks = {{0, 0, 0}};
        spec.codeLayerLines = {{L"1", {100, 0, 0}}, {KXHIDE_LAYER, {0, 100, 0}}};
        spec.linkKind = 2;
        return builder->Place(spec);
    }
    // Colour index of each entity of the part's block, by layer.
    std::map<std::wstring, int> BlockColours(host::ObjectId part)
    {
        // Keyed by layer, so a second entity on a layer would overwrite the first. Part() gives
        // each entity a layer of its own, which keeps the map complete.
        std::map<std::wstring, int> colours;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            colours[entity->Layer()] = entity->ColorIndex();
        }
        return colours;
    }
    int ReferenceColour(host::ObjectId part)
    {
        return host::OpenForRead<host::Entity>(part)->ColorIndex();
    }
};

TEST_F(EntityColoursTest, APartsBlockIsColouredExceptOnProgramLayers)
{
    const host::ObjectId part = Part();
    // Both colour readings are taken before the change, because what must stay is compared with
    // the colours the builder gave, not with fixed numbers.
    const int before = ReferenceColour(part);
    const auto old = BlockColours(part);
    {
        // The inner scope closes the write handle before the block and the reference are opened
        // again for reading.
        auto reference = host::OpenForWrite<host::Entity>(part);
        DuctCore_SetEntityColor(*reference, 3);
    }
    const auto colours = BlockColours(part);
    EXPECT_EQ(colours.at(L"1"), 3);
    EXPECT_EQ(colours.at(KXHIDE_LAYER), old.at(KXHIDE_LAYER)) << "program layers keep theirs";
    EXPECT_EQ(colours.at(KXCONECT_LAYER), old.at(KXCONECT_LAYER));
    EXPECT_EQ(ReferenceColour(part), before) << "the reference keeps its own colour";
}

TEST_F(EntityColoursTest, OtherEntitiesAndObjectsByKind)
{
    host::Line line({0, 0, 0}, {1, 0, 0});
    DuctCore_SetEntityColor(line, 5);
    EXPECT_EQ(line.ColorIndex(), 5);
    host::Line checked({0, 0, 0}, {1, 0, 0});
    DuctCore_SetEntityColorChecked(checked, 6);
    EXPECT_EQ(checked.ColorIndex(), 6);
    // A layer record is a database object but no entity. The unchanged name shows that the checked
    // call passed over it.
    host::LayerRecord notAnEntity(L"X");
    DuctCore_SetEntityColorChecked(notAnEntity, 6);  // nothing to colour, nothing happens
    EXPECT_EQ(notAnEntity.Name(), L"X");
}

TEST_F(EntityColoursTest, TheDragPreviewIsColouredEntityByEntity)
{
    CDrag drag;
    auto* first = new host::Line({0, 0, 0}, {1, 0, 0});
    auto* second = new host::Line({0, 0, 0}, {0, 1, 0});
    drag.Append(first, L"LXX 1");
    drag.Append(second, L"BXX 2");
    DuctCore_SetDragColor(drag, 1);
    EXPECT_EQ(drag.At(0)->ColorIndex(), 1);
    EXPECT_EQ(drag.At(1)->ColorIndex(), 1);
}

TEST_F(EntityColoursTest, LayerLinetypeWeightAndColour)
{
    const host::ObjectId part = builder->PartAt(L"RB-120", {0, 0, 0}, {{0, 0, 0}}, 2);
    struct Case {
        const char* what;
        std::wstring layer, linetype;
        int weight, colour;
        std::wstring expectedLayer;
        host::LineWeight expectedWeight;
        int expectedColour;
    };
    // The cases share one part and must keep their order. The second gives no layer and colour -1,
    // so it still expects layer 2 and colour 4 from the first. The fourth passes 33, which is no
    // weight of the host, and so expects the ByBlock that the third set with -2.
    const Case cases[] = {
        {"all given", L"2", L"CONTINUOUS", 30, 4, L"2", host::LineWeight::W030, 4},
        {"colour -1 keeps it, no layer keeps it", L"", L"", 50, -1, L"2", host::LineWeight::W050,
         4},
        {"ByBlock weight", L"1", L"", -2, 7, L"1", host::LineWeight::ByBlock, 7},
        {"a weight the host does not know is left", L"1", L"", 33, 7, L"1",
         host::LineWeight::ByBlock, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuctCore_SetEntityLayer(part, c.layer, c.linetype, c.weight, c.colour);
        // This read handle closes at the end of each round, before the next call changes the same
        // part.
        auto entity = host::OpenForRead<host::Entity>(part);
        EXPECT_EQ(entity->Layer(), c.expectedLayer);
        EXPECT_EQ(entity->GetLineWeight(), c.expectedWeight);
        EXPECT_EQ(entity->ColorIndex(), c.expectedColour);
    }
}

TEST_F(EntityColoursTest, AMissingLayerIsMadeOnlyOutsideTheCurrentDrawing)
{
    const host::ObjectId part = builder->PartAt(L"RB-120", {0, 0, 0}, {{0, 0, 0}}, 2);
    auto hasLayer = [](host::Database& db, const wchar_t* name) {
        return db.OpenForRead<host::LayerTable>(db.LayerTableId())->Has(name);
    };
    // The layer name exists in neither drawing at first, so the two halves of the test differ only
    // in which drawing the part belongs to.
    DuctCore_SetEntityLayer(part, L"NEWDUCT", L"", -1, -1);
    EXPECT_FALSE(hasLayer(Db(), L"NEWDUCT")) << "the current drawing makes no layer";

    host::Database other = host::Database::CreateDefault();
    kxcomn_test::RouteDrawingBuilder otherBuilder(other);
    const host::ObjectId foreign = otherBuilder.PartAt(L"RB-120", {0, 0, 0}, {{0, 0, 0}}, 2);
    // The foreign part is changed while its own drawing is the working one.
    host::SetWorkingDatabase(&other);
    DuctCore_SetEntityLayer(foreign, L"NEWDUCT", L"", -1, -1);
    // Put back before the test ends: other is a local object, and the working database must not
    // point to it after it is destroyed.
    host::SetWorkingDatabase(&Db());
    EXPECT_TRUE(hasLayer(other, L"NEWDUCT"));
    EXPECT_EQ(other.OpenForRead<host::Entity>(foreign)->Layer(), L"NEWDUCT");
}

}  // namespace
}  // namespace tarvo::testing
