// Part outlines: the members of part blocks as entity groups, the converters' edge cases, and
// groups turned back into entities with their layer, line type and weight.
#include "tarvo/common/hide/part_outline.h"

#include "tarvo/common/hide/hide_model.h"

#include "ductform/model/entity_model.h"
#include "hostutil/xdata_core.h"
#include "new_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/regapp_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <cmath>
#include <cwchar>
#include <functional>
#include <memory>
#include <numbers>

namespace tarvo::testing {
namespace {

using EntityMaker = std::function<std::unique_ptr<host::Entity>()>;

// Takes the entity over, sets its layer and hands it back, so that a member can be built and
// placed on a layer in one expression.
std::unique_ptr<host::Entity> On(std::unique_ptr<host::Entity> entity, const wchar_t* layer)
{
    EXPECT_EQ(entity->SetLayer(layer), host::Status::Ok);
    return entity;
}

// A closed 100 by 50 rectangle, optionally with a fifth vertex equal to the first. As the closed
// flag is set either way, the repeated vertex makes the closing side zero long, which a converter
// must not turn into a fifth line.
std::unique_ptr<host::Entity> Rectangle(bool repeatFirst)
{
    auto polyline = std::make_unique<host::Polyline>();
    const host::Point2d corners[] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}};
    for (int i = 0; i < (repeatFirst ? 5 : 4); ++i)
        EXPECT_EQ(polyline->AddVertexAt(i, corners[i]), host::Status::Ok);
    EXPECT_EQ(polyline->SetClosed(true), host::Status::Ok);
    return polyline;
}

// KXFreeGroupAll takes the address of the head pointer and frees the whole chain. The address
// passed is that of the parameter, which is enough because unique_ptr gives up its own pointer.
struct OutlineFree {
    void operator()(KXGroup* group) const { KXFreeGroupAll(&group); }
};
using Outline = std::unique_ptr<KXGroup, OutlineFree>;

// Collects the chain in order for counting and indexing. The pointers are borrowed and stay valid
// only as long as the group does.
std::vector<const KXGroup*> Nodes(const KXGroup* group)
{
    std::vector<const KXGroup*> nodes;
    for (const KXGroup* node = group; node != nullptr; node = node->next)
        nodes.push_back(node);
    return nodes;
}

// Builds parts from given members and compares their outlines, which are chains of KXGroup nodes,
// with the geometry that went in. Several tests then turn such chains back into entities.
class PartOutlineTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        for (const wchar_t* layer : {L"PIPE", L"USER", L"_KX_HIDE", L"_KX_細線", L"_KX_1_200"})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        // Extended data is stored under an application name that must be registered in the drawing
        // first, so both names are registered before a test marks any member.
        ASSERT_EQ(host::RegisterApp(Db(), kHideMarkApp), host::Status::Ok);
        ASSERT_EQ(host::RegisterApp(Db(), kHideAttributesApp), host::Status::Ok);
    }

    // A part on layer PIPE whose definition holds the members; their ids go to memberIds.
    host::ObjectId Part(std::vector<std::unique_ptr<host::Entity>> members,
                        const host::Scale3d& scale = host::Scale3d(1.0))
    {
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        // The list describes the latest part only. A test that needs a member's id has to use it
        // before it builds the next part.
        m_memberIds.clear();
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            for (auto& member : members)
                m_memberIds.push_back(*record->AppendEntity(std::move(member)));
        }
        // Standing at x 1000 makes block and drawing coordinates easy to tell apart: a member
        // starting at x 0 must show up in the outline at 1000.
        auto reference = std::make_unique<host::BlockReference>(host::Point3d(1000, 0, 0), block);
        (void)reference->SetScaleFactors(scale);
        (void)reference->SetLayer(L"PIPE");
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(reference));
    }

    host::ObjectIdList m_memberIds;
};

// Without a layer argument, members on layers foreign to the part and members carrying a hide mark
// are skipped, and their ids go to the third argument. If nothing remains, the outline is null and
// not an empty group.
TEST_F(PartOutlineTest, MembersOnForeignLayersAndHideMarksAreLeftOutAndListed)
{
    std::vector<std::unique_ptr<host::Entity>> members;
    members.push_back(On(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                      host::Point3d(10, 0, 0)), L"USER"));
    members.push_back(On(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                      host::Point3d(0, 10, 0)), L"_KX_HIDE"));
    const host::ObjectId foreign = Part(std::move(members));
    host::ObjectIdList notTaken;
    EXPECT_EQ(KxceComn_GetBlockOutline(foreign, nullptr, &notTaken), nullptr);
    EXPECT_EQ(notTaken, m_memberIds);

    // A hide mark on the part's own layer is never part of the outline.
    members.clear();
    members.push_back(On(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                      host::Point3d(10, 0, 0)), L"PIPE"));
    members.push_back(On(std::make_unique<host::Line>(host::Point3d(5, -5, 0),
                                                      host::Point3d(5, 5, 0)), L"PIPE"));
    const host::ObjectId marked = Part(std::move(members));
    // The second line is on the part's own layer, so its layer would let it in. The mark alone is
    // what keeps it out of the outline.
    ASSERT_EQ(hostutil::WriteXDataStrings(m_memberIds[1], kHideMarkApp, {L"1"}),
              hostutil::XDataWrite::Written);
    notTaken.clear();
    Outline outline(KxceComn_GetBlockOutline(marked, nullptr, &notTaken));
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(Nodes(outline.get()).size(), 1u);
    // In drawing coordinates: the reference stands at x 1000.
    EXPECT_DOUBLE_EQ(outline->item->value[0], 1000.0);
    // The line's end: block x 10 plus the reference's 1000. Values 0 and 3 are the start and end x
    // of a line item.
    EXPECT_DOUBLE_EQ(outline->item->value[3], 1010.0);
    EXPECT_EQ(notTaken, host::ObjectIdList{m_memberIds[1]});

    // With a layer given only that layer is taken.
    Outline hide(KxceComn_GetBlockOutline(foreign, L"_kx_hide", nullptr));
    // Naming the layer admits the very member that the first call refused. The name is given in
    // lower case while the layer is _KX_HIDE, so the match ignores case.
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(Nodes(hide.get()).size(), 1u);
    EXPECT_EQ(KxceComn_GetBlockOutline(host::ObjectId{}, nullptr, nullptr), nullptr);
}

// Three rectangles that must give four line nodes each. The layer code is -1 for a member on the
// part's own layer and 16 for one on the fine-line layer.
TEST_F(PartOutlineTest, ClosedPolylinesGiveOneLinePerSide)
{
    struct Case {
        const char* what;
        bool repeatFirst;
        const wchar_t* layer;
        int layerCode;
    };
    const Case cases[] = {
        {"four vertices", false, L"PIPE", -1},
        {"five vertices, the last repeating the first", true, L"PIPE", -1},
        {"on the fine-line layer", false, L"_KX_細線", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<host::Entity>> members;
        members.push_back(On(Rectangle(c.repeatFirst), c.layer));
        Outline outline(KxceComn_GetBlockOutline(Part(std::move(members)), nullptr, nullptr));
        ASSERT_NE(outline, nullptr);
        const auto nodes = Nodes(outline.get());
        ASSERT_EQ(nodes.size(), 4u);
        for (const KXGroup* node : nodes) {
            EXPECT_EQ(node->item->kind, ductform::kKindLine);
            EXPECT_EQ(node->layerCode, c.layerCode);
        }
        // The last side closes the ring back to the first vertex.
        EXPECT_DOUBLE_EQ(nodes[3]->item->value[3], 1000.0);
        EXPECT_DOUBLE_EQ(nodes[3]->item->value[4], 0.0);
    }
}

// Reaches a mirrored arc in two ways, through a normal pointing down and through an X scale of -1,
// and expects the same angles from both. Arc items store the start angle and the sweep in degrees,
// not the end angle.
TEST_F(PartOutlineTest, AnArcWhosePlaneFacesDownIsMirrored)
{
    // An arc from 30 to 90 degrees around a normal pointing down.
    const host::Arc down(host::Point3d(0, 0, 0), host::Vector3d(0, 0, -1), 10,
                         30 * std::numbers::pi / 180, 90 * std::numbers::pi / 180);
    // The converter returns an item owned by the caller, hence the explicit free below. For an arc
    // inside a part, the outline's deleter does this work.
    KXEntity* item = KxceComn_ArcToShape(down);
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->value[4], 180.0 - 90.0, 1e-9);  // start = 180 - end
    EXPECT_NEAR(item->value[5], 60.0, 1e-9);          // swept from there to 180 - start
    KXFreeEntity(&item);

    // The same arc inserted mirrored: the item describes the arc where it is drawn.
    std::vector<std::unique_ptr<host::Entity>> members;
    members.push_back(On(std::make_unique<host::Arc>(host::Point3d(0, 0, 0),
                                                     host::Vector3d(0, 0, 1), 10,
                                                     30 * std::numbers::pi / 180,
                                                     90 * std::numbers::pi / 180),
                         L"PIPE"));
    Outline outline(
        KxceComn_GetBlockOutline(Part(std::move(members), host::Scale3d(-1, 1, 1)), nullptr,
                                 nullptr));
    ASSERT_NE(outline, nullptr);
    const double* v = outline->item->value;
    EXPECT_EQ(outline->item->kind, ductform::kKindArc);
    // Mirrored about x = 1000: the drawn arc runs from 90 to 150 degrees.
    EXPECT_NEAR(v[0], 1000.0, 1e-9);
    // Mirroring turns an angle a into 180 - a and swaps the ends: 90 becomes the start at 90, and
    // 30 becomes the end at 150. An unmirrored arc would start at 30, while its sweep of 60 would
    // be the same, so the start angle is what tells them apart.
    EXPECT_NEAR(v[4], 90.0, 1e-9);
    EXPECT_NEAR(v[5], 60.0, 1e-9);
}

// Takes a part through its outline and back into entities. Members on special layers keep their
// layer, hidden ones get a hidden line type, zero weight and a text naming the type, and a node of
// unknown kind is dropped without failing the call.
TEST_F(PartOutlineTest, GroupsBecomeEntitiesWithTheirLayerLinetypeAndWeight)
{
    // This setting supplies the line type for HIDE-DOTX1: the third entity is expected with
    // HIDDEN, while its text still says HIDE-DOTX1. HIDE-DOTX2 is used under its own name.
    Settings().autoHideLinetype = L"HIDDEN";
    {
        auto table = host::OpenForWrite<host::LinetypeTable>(Db().LinetypeTableId());
        for (const wchar_t* name : {L"HIDDEN", L"DASHED", L"HIDE-DOTX2"})
            ASSERT_TRUE(table->Add(std::make_unique<host::LinetypeRecord>(name)));
    }
    std::vector<std::unique_ptr<host::Entity>> members;
    auto fine = On(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)),
                   L"_KX_細線");
    (void)fine->SetLinetype(L"DASHED");
    (void)fine->SetLineWeight(host::LineWeight::W015);
    members.push_back(std::move(fine));
    members.push_back(On(std::make_unique<host::Circle>(host::Point3d(0, 0, 0),
                                                        host::Vector3d(0, 0, 1), 5),
                         L"_KX_1_200"));
    members.push_back(On(std::make_unique<host::Line>(host::Point3d(0, 5, 0),
                                                      host::Point3d(10, 5, 0)), L"PIPE"));
    members.push_back(On(std::make_unique<host::Line>(host::Point3d(0, 9, 0),
                                                      host::Point3d(10, 9, 0)), L"PIPE"));
    const host::ObjectId part = Part(std::move(members));
    // Members 2 and 3 are both lines on the part's own layer and differ only in this text.
    // HIDE-DOTX1 selects the line type from the settings; the unrecognised "other" falls back to
    // HIDE-DOTX2.
    ASSERT_EQ(hostutil::WriteXDataStrings(m_memberIds[2], kHideAttributesApp, {L"HIDE-DOTX1"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(m_memberIds[3], kHideAttributesApp, {L"other"}),
              hostutil::XDataWrite::Written);
    Outline outline(KxceComn_GetBlockOutline(part, nullptr, nullptr));
    ASSERT_NE(outline, nullptr);
    // A point node keeps the values of its own node.
    KXEntity* pointItem = KXAllocEntity();
    pointItem->kind = ductform::kKindPoint;
    pointItem->value[0] = 7;
    // Appending returns the new node, and the node holds the layer code and line type. The item is
    // freed straight afterwards although the group is still used, so the group does not depend on
    // the caller's item.
    KXGroup* pointNode = KXGrpAppendEntity(outline.get(), pointItem);
    KXFreeEntity(&pointItem);
    ASSERT_NE(pointNode, nullptr);
    pointNode->layerCode = kOthersLayerCode;
    pointNode->lineType = kHiddenDotX2Linetype;
    // A node of no known kind is reported and skipped.
    KXEntity* textItem = KXAllocEntity();
    textItem->kind = ductform::kKindText;
    ASSERT_NE(KXGrpAppendEntity(outline.get(), textItem), nullptr);
    KXFreeEntity(&textItem);

    std::vector<std::unique_ptr<host::Entity>> entities;
    ASSERT_EQ(KxceComn_GroupToEntities(outline.get(), entities, nullptr, host::ObjectId{}), 0);
    // Four members from the part plus the point make five. The text node is the sixth in the
    // chain, yet the result is still 0.
    ASSERT_EQ(entities.size(), 5u);
    struct Expected {
        const wchar_t* layer;
        const wchar_t* linetype;
        host::LineWeight weight;
        const wchar_t* hideText;  // KX_HIDE_ATTRIBUTES, or null
    };
    // One row per entity in chain order. The fine line comes back as ByBlock although it was given
    // weight W015, so the member's own weight is not carried over, whereas its DASHED line type
    // is.
    const Expected expected[] = {
        {L"_KX_細線", L"DASHED", host::LineWeight::ByBlock, nullptr},
        {L"_KX_1_200", L"ByLayer", host::LineWeight::ByBlock, nullptr},
        {L"0", L"HIDDEN", host::LineWeight::W000, L"HIDE-DOTX1"},
        {L"0", L"HIDE-DOTX2", host::LineWeight::W000, L"HIDE-DOTX2"},
        {L"_KX_OTHERS", L"HIDE-DOTX2", host::LineWeight::W000, L"HIDE-DOTX2"},
    };
    for (std::size_t i = 0; i < entities.size(); ++i) {
        SCOPED_TRACE(i);
        const host::Entity& e = *entities[i];
        EXPECT_TRUE(IsLayerName(e.Layer(), expected[i].layer)) << host::ToUtf8(e.Layer());
        EXPECT_TRUE(IsLayerName(e.Linetype(), expected[i].linetype)) << host::ToUtf8(e.Linetype());
        EXPECT_EQ(e.GetLineWeight(), expected[i].weight);
        // Read from the entities before they belong to a drawing. Visible lines must carry no text
        // at all, as its presence marks a line as hidden.
        const auto text = hostutil::XDataStrings(e, kHideAttributesApp);
        if (expected[i].hideText == nullptr)
            EXPECT_FALSE(text);
        else
            EXPECT_EQ(text, host::StringList{expected[i].hideText});
    }
    EXPECT_NE(dynamic_cast<const host::PointEntity*>(entities[4].get()), nullptr);
    // A null group is reported as -1, which differs from the 0 given for a group in which some
    // node was skipped.
    EXPECT_EQ(KxceComn_GroupToEntities(nullptr, entities, nullptr, host::ObjectId{}), -1);
}

// Builds a group by hand and writes it into a block. With no layer code on the nodes, the meaning
// picks the layer: hiding goes to _KX_HIDE and connection to _KX_CONNECT.
TEST_F(PartOutlineTest, GroupsGoIntoABlockAndReportTheirConnectionPoints)
{
    KXGroup* group = nullptr;
    const std::pair<std::int32_t, std::int32_t> nodes[] = {
        {ductform::kKindLine, ductform::kMeanHiding},
        {ductform::kKindPoint, ductform::kMeanConnection},
        {ductform::kKindPoint, ductform::kMeanHiding},
    };
    for (const auto& [kind, meaning] : nodes) {
        KXEntity* item = KXAllocEntity();
        item->kind = kind;
        // For the line these are start x 5 and end x 10, so it has length. For the points the
        // first value is the x that the connection list must report.
        item->value[0] = 5;
        item->value[3] = 10;
        // The first append gets a null group and creates the chain. Its node is then kept as the
        // head, and later appends go through that head.
        KXGroup* node = KXGrpAppendEntity(group, item);
        KXFreeEntity(&item);
        ASSERT_NE(node, nullptr);
        if (group == nullptr)
            group = node;
        node->meaning = meaning;
        node->layerCode = kNoLayerCode;
        std::wcscpy(node->textArea, L"DASHED");  // names are not applied in blocks
    }
    // Takes ownership once the chain is complete. The raw pointer stays usable for the calls
    // below, since the group is freed only at the end of the test.
    Outline owned(group);
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
    }
    // Starts with a point that does not belong to the group. One entry with x 5 afterwards shows
    // that the list is replaced and not extended, and that the point meant for hiding is not
    // reported as a connection.
    std::vector<host::Point3d> connections{{1, 1, 1}};
    ASSERT_EQ(KxceComn_GroupToBlock(block, group, &connections), 0);
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_DOUBLE_EQ(connections[0].x, 5.0);
    auto record = host::OpenForRead<host::BlockRecord>(block);
    const host::ObjectIdList members = record->EntityIds();
    ASSERT_EQ(members.size(), 3u);
    // In the order of the nodes above: hiding line, connection point, hiding point. The two points
    // land on different layers, so the meaning decides and not the kind.
    const wchar_t* layers[] = {L"_KX_HIDE", L"_KX_CONNECT", L"_KX_HIDE"};
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto member = host::OpenForRead<host::Entity>(members[i]);
        EXPECT_TRUE(IsLayerName(member->Layer(), layers[i])) << i;
        EXPECT_FALSE(IsLayerName(member->Linetype(), L"DASHED")) << i;
    }
    // As with GroupToEntities, a null group gives -1. Leaving out the connection list by passing
    // null is allowed for by the signature, though here the group is what is refused.
    EXPECT_EQ(KxceComn_GroupToBlock(block, nullptr, nullptr), -1);
}

}  // namespace
}  // namespace tarvo::testing
