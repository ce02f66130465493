// The annotation layers a block reference's definition holds entities on, and the line cast.
#include "tarvo/annotation/annotation_layer_flags.h"
#include "tarvo/annotation/entity_casts.h"

#include "route_drawing_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Places block references whose definitions hold entities on chosen layers and checks the bit mask
// that GetBlockAnnotationLayerFlags returns for them. Block() builds such a reference through the
// route drawing fixture, and Append() adds a loose entity for the cases where no block is
// involved. The last test covers the casts from an entity to a line, which need no drawing.
class AnnotationLayerFlagsTest : public RouteDrawingTest {
protected:
    // A block whose definition holds a text on each layer given and a line on each line layer.
    host::ObjectId Block(const std::vector<std::wstring>& textLayers,
                         const std::vector<std::wstring>& lineLayers)
    {
        kxcomn_test::PartSpec spec;
        // The counter gives each definition its own name, RT-1, RT-2 and so on, so the rows of one
        // test do not share a definition.
        spec.name = L"RT-" + std::to_wstring(++m_count);
        for (const std::wstring& layer : textLayers)
            spec.texts.push_back({layer, {0, 0, 0}, L"note"});
        for (const std::wstring& layer : lineLayers)
            spec.codeLayerLines.push_back({layer, {100, 0, 0}});
        return builder->Place(spec);
    }
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        // Model space stays open for writing only until the return. It takes over the entity, and
        // the caller goes on with the id.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(entity)).value();
    }

private:
    int m_count = 0;
};

TEST_F(AnnotationLayerFlagsTest, EachAnnotationLayerSetsItsBit)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> texts;
        std::vector<std::wstring> lines;
        int flags;
    };
    // The bits are 1 for use, 2 for size and 4 for height. Use with height gives 1 + 4 = 5. The
    // row with the size layer twice still gives 1 + 2 + 4 = 7 and not 9, so a layer sets its bit
    // and does not add to a count.
    const Case cases[] = {
        {"nothing on an annotation layer", {L"0"}, {L"0"}, 0},
        {"use", {KXANNOVARIOUS_LAYER}, {}, 1},
        {"size", {KXANNOSIZE_LAYER}, {}, 2},
        {"height, any entity kind", {}, {KXANNOFL_LAYER}, 4},
        {"use and height", {KXANNOVARIOUS_LAYER, L"0"}, {KXANNOFL_LAYER}, 5},
        {"all three, one twice", {KXANNOSIZE_LAYER, KXANNOSIZE_LAYER, KXANNOVARIOUS_LAYER},
         {KXANNOFL_LAYER}, 7},
        {"layer names compare without case", {host::ToLowerAscii(KXANNOFL_LAYER)}, {}, 4},
        {"the wire-size layer is none of them", {KXANNO_LAYER}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetBlockAnnotationLayerFlags(Block(c.texts, c.lines)), c.flags);
    }
}

TEST_F(AnnotationLayerFlagsTest, AnythingButABlockReferenceGivesZero)
{
    const host::ObjectId block = Block({KXANNOSIZE_LAYER}, {});  // also makes the layer
    // Shows first that the size layer exists and is recognised in a block, so the zero for the
    // line below can only come from its being no block reference.
    ASSERT_EQ(GetBlockAnnotationLayerFlags(block), 2);
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    {
        // The inner scope closes the line again before the function under test has to open it.
        auto opened = host::OpenForWrite<host::Entity>(line);
        ASSERT_EQ(opened->SetLayer(KXANNOSIZE_LAYER), host::Status::Ok);
    }
    EXPECT_EQ(GetBlockAnnotationLayerFlags(line), 0) << "a line on the size layer";
    EXPECT_EQ(GetBlockAnnotationLayerFlags(host::ObjectId()), 0) << "a null id";
}

TEST_F(AnnotationLayerFlagsTest, OnlyALineCastsToALine)
{
    host::Line line({0, 0, 0}, {1, 0, 0});
    host::Circle circle({0, 0, 0}, {0, 0, 1}, 5);
    // The casts to Entity hide the real type and select the overload for plain or const pointers.
    // A line comes back as the same address, another kind or a null pointer as null.
    EXPECT_EQ(CastToLine(static_cast<host::Entity*>(&line)), &line);
    EXPECT_EQ(CastToLine(static_cast<const host::Entity*>(&line)), &line);
    EXPECT_EQ(CastToLine(static_cast<host::Entity*>(&circle)), nullptr);
    EXPECT_EQ(CastToLine(static_cast<const host::Entity*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace tarvo::testing
