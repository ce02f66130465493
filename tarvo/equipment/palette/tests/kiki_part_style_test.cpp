// The style of a placed part's members, the normalising of new definitions, the construction
// entities erased, the snap of a connection point and the kinds the handlers tell apart.
#include "tarvo/equipment/palette/kiki_part_style.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_part_outline.h"
#include "tarvo/equipment/palette/kiki_placement_drag.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"

#include <numbers>

namespace tarvo::testing {
namespace {

// The palette is used without being opened: the tests call its methods, or functions that take it,
// on blocks they build themselves.
class KikiPartStyleTest : public PartBlocksTest {
protected:
    // Colour 1 is neither by block nor by layer, so a member that was restyled can be told from
    // one left alone. The height y merely keeps several lines apart.
    std::unique_ptr<host::Entity> LineOn(const wchar_t* layer, double y = 0)
    {
        auto line = On<host::Line>(layer, host::Point3d{0, y, 0}, host::Point3d{100, y, 0});
        (void)line->SetColorIndex(1);
        (void)line->SetLinetype(L"ByBlock");
        return line;
    }
    // Reads as a plain entity unless a kind is named, which is enough for layer, colour, linetype
    // and weight.
    template <class Kind = host::Entity>
    host::Opened<Kind> Read(host::ObjectId id)
    {
        return host::OpenForRead<Kind>(id);
    }
    // The reference is open for writing during this call alone; it is closed again on return, so
    // the tests can read it and its members. The colour goes in as the text "3" and comes back as
    // index 3.
    void Prepare(host::ObjectId part)
    {
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        palette.PreparePartMembers(*reference, L"機器", L"3", L"", false);
    }

    CKikiDlg palette;
};

// The reference is inserted on X, so the member on X moves to 機器 with colour 3 while the one on
// "0" keeps both. The two special layers differ: one takes the colour but not the layer, the other
// takes neither.
TEST_F(KikiPartStyleTest, OnlyTheMembersOnThePartsLayerTakeThePalettesLayerAndColour)
{
    EnsureLayer(L"機器");
    host::ObjectIdList members;
    const host::ObjectId block =
        MakeBlock(L"KK1",
                  List(LineOn(L"X"), LineOn(L"0", 10), LineOn(KXSLENDER_LAYER.c_str(), 20),
                       LineOn(KXHIDE_LAYER.c_str(), 30)),
                  &members);
    const host::ObjectId part = Insert(block, {0, 0, 0}, L"X");
    Prepare(part);
    EXPECT_EQ(Read(members[0])->Layer(), L"機器");
    EXPECT_EQ(Read(members[0])->ColorIndex(), 3);
    EXPECT_EQ(Read(members[1])->Layer(), L"0") << "another layer is left alone";
    EXPECT_EQ(Read(members[1])->ColorIndex(), 1);
    EXPECT_EQ(Read(members[2])->Layer(), KXSLENDER_LAYER) << "fine lines keep their layer";
    EXPECT_EQ(Read(members[2])->ColorIndex(), 3) << "and take the colour";
    EXPECT_EQ(Read(members[3])->ColorIndex(), 1) << "a special layer keeps its style";
    EXPECT_EQ(Read(part)->Layer(), L"機器");
}

// The line starts with colour 1, linetype ByBlock and weight W050, so all three checks show a
// change. Index 256 is the by-layer colour.
TEST_F(KikiPartStyleTest, ABasisLayerMemberEndsByLayer)
{
    EnsureLayer(L"機器");
    host::ObjectIdList members;
    auto basis = LineOn(KXBASIS_LAYER.c_str());
    (void)basis->SetLineWeight(host::LineWeight::W050);
    const host::ObjectId part = Insert(MakeBlock(L"KK2", List(std::move(basis)), &members));
    Prepare(part);
    auto line = Read(members[0]);
    EXPECT_EQ(line->ColorIndex(), 256);
    EXPECT_EQ(line->Linetype(), L"ByLayer");
    EXPECT_EQ(line->GetLineWeight(), host::LineWeight::ByLayer);
}

// At the top level a line moves only from the part's own layer. Inside a nested block that limit
// does not hold: the line on Y and the reference on Z both end on 機器.
TEST_F(KikiPartStyleTest, NestedBlocksTakeThePalettesStyleOnEveryOrdinaryLayer)
{
    EnsureLayer(L"機器");
    host::ObjectIdList inner;
    const host::ObjectId innerBlock = MakeBlock(L"IN", List(LineOn(L"Y")), &inner);
    auto nested = std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, innerBlock);
    EnsureLayer(L"Z");
    (void)nested->SetLayer(L"Z");
    host::ObjectIdList outer;
    // The inner list holds the line of the nested definition, the outer one the nested reference
    // itself.
    const host::ObjectId part = Insert(MakeBlock(L"OUT", List(std::move(nested)), &outer));
    Prepare(part);
    EXPECT_EQ(Read(inner[0])->Layer(), L"機器");
    EXPECT_EQ(Read(inner[0])->ColorIndex(), 3);
    EXPECT_EQ(Read(outer[0])->Layer(), L"機器") << "the nested reference moves too";
}

// Ordinary entities move to the target layer and become by block, so they follow the reference.
// Those on the two special layers stay there and become by layer, the hidden ones with a fixed
// CONTINUOUS linetype.
TEST_F(KikiPartStyleTest, NewDefinitionsAreNormalisedByLayer)
{
    EnsureLayer(L"T");
    struct Case {
        const char* name;
        const std::wstring* layer;
        const wchar_t* linetype;
        int colour;
        host::LineWeight weight;
        // Null means that the entity stays on the layer it started on.
        const wchar_t* finalLayer;
    };
    const std::wstring ordinary = L"0";
    const Case cases[] = {
        {"hidden lines", &KXHIDE_LAYER, L"CONTINUOUS", 256, host::LineWeight::ByLayer, nullptr},
        {"connection points", &KXCONECT_LAYER, L"ByLayer", 256, host::LineWeight::ByLayer, nullptr},
        {"an ordinary layer", &ordinary, L"ByBlock", 0, host::LineWeight::ByBlock, L"T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnsureLayer(*c.layer);
        // The line is never added to the drawing; the function works on the entity passed to it.
        auto entity =
            On<host::Line>(c.layer->c_str(), host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0});
        (void)entity->SetLinetype(L"Continuous");
        // The target layer comes first and the layer the entity has now second.
        NormaliseDefinitionEntity(L"T", *c.layer, *entity);
        EXPECT_EQ(entity->ColorIndex(), c.colour);
        EXPECT_TRUE(host::EqualCaseless(entity->Linetype(), c.linetype))
            << host::ToUtf8(entity->Linetype());
        EXPECT_EQ(entity->GetLineWeight(), c.weight);
        EXPECT_EQ(entity->Layer(), c.finalLayer != nullptr ? std::wstring(c.finalLayer) : *c.layer);
    }
}

// The id passed is that of the reference, but the entities erased are those in its definition.
TEST_F(KikiPartStyleTest, BasisLayerMembersAreErased)
{
    host::ObjectIdList members;
    const host::ObjectId part =
        Insert(MakeBlock(L"KK3", List(LineOn(KXBASIS_LAYER.c_str()), LineOn(L"0")), &members));
    EraseBasisLayerEntities(part);
    // An erased entity can no longer be opened, so the empty result is the proof; the line on "0"
    // still opens.
    EXPECT_FALSE(host::OpenForRead<host::Entity>(members[0]));
    EXPECT_TRUE(host::OpenForRead<host::Entity>(members[1]));
}

// Two things stop the move although the call returns 0: a connection point of the other part
// already within 1.0, and a part whose record lacks $3SA.
TEST_F(KikiPartStyleTest, TheSnapMovesTheNearestConnectionPointUnlessThePartsTouch)
{
    EnsureLayer(KXCONECT_LAYER);
    // Each part has connection points 10 to the left and 10 to the right of its insertion point.
    // The record with $3SA is attached only on request.
    auto part = [&](const wchar_t* name, host::Point3d at, bool snaps, host::ObjectIdList* points) {
        const host::ObjectId id = Insert(
            MakeBlock(name,
                      List(On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{-10, 0, 0}),
                           On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{10, 0, 0})),
                      points),
            at);
        if (snaps) {
            const host::StringList record = {L"1|弁|1", L"$3SA|1|"};
            EXPECT_EQ(ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &record, false), 0);
        }
        return id;
    };
    host::ObjectIdList own, other;
    const host::ObjectId valve = part(L"V", {0, 0, 0}, true, &own);
    // Its left point lies at 20.5 - 10 = 10.5, which is 0.5 from the valve's right point at 10.
    const host::ObjectId touching = part(L"T1", {20.5, 0, 0}, false, &other);
    EXPECT_EQ(SnapPartConnectionPoint(palette, valve, touching), 0);
    EXPECT_DOUBLE_EQ(host::OpenForRead<host::PointEntity>(own[1])->Position().x, 10)
        << "within 1.0: already connected";
    // Its left point lies at (25 - 10, 3) = (15, 3), about 5.8 from the valve's right point and
    // beyond the limit, so that point is moved onto it.
    const host::ObjectId apart = part(L"T2", {25, 3, 0}, false, &other);
    EXPECT_EQ(SnapPartConnectionPoint(palette, valve, apart), 0);
    const host::Point3d moved = host::OpenForRead<host::PointEntity>(own[1])->Position();
    // The position is read from the definition. With the valve inserted at the origin, unturned,
    // it equals the position in the drawing.
    EXPECT_DOUBLE_EQ(moved.x, 15);
    EXPECT_DOUBLE_EQ(moved.y, 3);
    // The point on the far side stays, so the move is of one point and not of the whole part.
    EXPECT_DOUBLE_EQ(host::OpenForRead<host::PointEntity>(own[0])->Position().x, -10);

    host::ObjectIdList plainPoints;
    // Inserted well away from the others, so the parts do not touch and the missing $3SA is the
    // one reason left for not moving.
    const host::ObjectId plain = part(L"P", {100, 0, 0}, false, &plainPoints);
    EXPECT_EQ(SnapPartConnectionPoint(palette, plain, apart), 0);
    EXPECT_DOUBLE_EQ(host::OpenForRead<host::PointEntity>(plainPoints[0])->Position().x, -10)
        << "without $3SA nothing moves";
}

// Both insertions share one block. The first in the set has no attribute record and is passed
// over; the second has one and is taken.
TEST_F(KikiPartStyleTest, ThePartPickTakesTheFirstPartOfThePickFirstSet)
{
    const host::ObjectId block = MakeBlock(L"ポンプ", List(LineOn(L"0")));
    const host::ObjectId plain = Insert(block);
    const host::ObjectId part = Insert(block, {100, 0, 0}, L"0", std::numbers::pi / 2);
    {
        // The inner scope closes the reference before the record is attached to it.
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        ASSERT_EQ(reference->SetScaleFactors({2, 2, 2}), host::Status::Ok);
    }
    const host::StringList record = {L"1|ポンプ|2"};
    ASSERT_EQ(ApiComn_appendAttributesArray(part, kxcomn::kAttributeApp, &record, false), 0);
    host::ObjectId foundBlock, entity;
    std::wstring name;
    // Start values that no successful pick gives here, so an output left unset would be noticed.
    double angle = -1, scale = -1;
    EXPECT_EQ(palette.PickPartFromImpliedSelection(foundBlock, name, angle, scale, &entity), -1)
        << "no pick-first set";
    doc->SetPickFirst({plain, part});
    EXPECT_EQ(palette.PickPartFromImpliedSelection(foundBlock, name, angle, scale, &entity), 0);
    EXPECT_EQ(foundBlock, block);
    EXPECT_EQ(name, L"ポンプ");
    // The rotation was set in radians and comes back in degrees: pi / 2 gives 90.
    EXPECT_DOUBLE_EQ(angle, 90);
    EXPECT_DOUBLE_EQ(scale, 2);
    EXPECT_EQ(entity, part);
}

// The codes are 1 for a block reference, 2 for a line, 3 for an arc and 4 for a circle. A point
// entity and a null id both give 0, so 0 does not tell the two apart.
TEST_F(KikiPartStyleTest, EntityKindsAreToldApart)
{
    // The entities are put into model space first, because the function takes an id and not an
    // object.
    auto model = [&](std::unique_ptr<host::Entity> entity) {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(entity));
    };
    EXPECT_EQ(ClassifyEntityKind(model(LineOn(L"0"))), 2);
    EXPECT_EQ(ClassifyEntityKind(model(
                  On<host::Circle>(L"0", host::Point3d{0, 0, 0}, host::Vector3d::kZAxis, 1.0))),
              4);
    EXPECT_EQ(ClassifyEntityKind(model(On<host::Arc>(L"0", host::Point3d{0, 0, 0},
                                                     host::Vector3d::kZAxis, 1.0, 0.0, 1.0))),
              3);
    EXPECT_EQ(ClassifyEntityKind(Insert(MakeBlock(L"B", {}))), 1);
    EXPECT_EQ(ClassifyEntityKind(model(On<host::PointEntity>(L"0", host::Point3d{0, 0, 0}))), 0);
    EXPECT_EQ(ClassifyEntityKind({}), 0);
}

TEST_F(KikiPartStyleTest, NestedPartsTakeTheLinePropertiesFirstThePartLast)
{
    EnsureLayer(L"P");
    host::ObjectIdList outer;
    // An empty definition will do, since the properties go to the nested reference and not to what
    // it contains.
    const host::ObjectId inner = MakeBlock(L"N", {});
    const host::ObjectId part = Insert(MakeBlock(
        L"W",
        List(std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, inner), LineOn(L"0")),
        &outer));
    // The line beside the nested reference keeps its layer, but the part's own reference does
    // receive the values, as the weight check at the end shows.
    SetNestedPartProperties(part, L"P", L"ByLayer", host::LineWeight::W025, 4);
    EXPECT_EQ(Read(outer[0])->Layer(), L"P");
    EXPECT_EQ(Read(outer[0])->ColorIndex(), 4);
    EXPECT_EQ(Read(outer[1])->Layer(), L"0") << "a line is no nested part";
    EXPECT_EQ(Read(part)->GetLineWeight(), host::LineWeight::W025);
}

// The outline is 100 by 50. Turned level, the two long texts at x = 80 have 20 units left to the
// right edge, too little for ten letters of height 5. The first one found goes below the outline
// and the next to its right; the short text fits and is turned where it stands.
TEST_F(KikiPartStyleTest, TurnedTextsThatStickOutGoBelowAndRightOfTheOutline)
{
    host::ObjectIdList members;
    auto text = [&](double y, const wchar_t* string) {
        auto made =
            On<host::Text>(L"0", host::Point3d{80, y, 0}, string, 5.0, std::numbers::pi / 2);
        return made;
    };
    // The four edges take the indexes 0 to 3, so the texts read back below are members 4, 5 and 6.
    const host::ObjectId part = Insert(MakeBlock(
        L"TT",
        List(On<host::Line>(L"0", host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}),
             On<host::Line>(L"0", host::Point3d{100, 0, 0}, host::Point3d{100, 50, 0}),
             On<host::Line>(L"0", host::Point3d{100, 50, 0}, host::Point3d{0, 50, 0}),
             On<host::Line>(L"0", host::Point3d{0, 50, 0}, host::Point3d{0, 0, 0}),
             text(10, L"ABCDEFGHIJ"), text(30, L"KLMNOPQRST"),
             On<host::Text>(L"0", host::Point3d{10, 10, 0}, L"in", 5.0, std::numbers::pi / 2)),
        &members));
    TurnPartTexts(part, 0);
    auto first = host::OpenForRead<host::Text>(members[4]);
    auto second = host::OpenForRead<host::Text>(members[5]);
    auto inside = host::OpenForRead<host::Text>(members[6]);
    EXPECT_NEAR(first->RotationRad(), 0, 1e-9);
    // Aligned by its top at the lower left corner, the text hangs down from the outline.
    EXPECT_TRUE(first->AlignmentPoint().IsEqualTo({0, 0, 0})) << "below the outline";
    EXPECT_EQ(first->VerticalMode(), host::TextVertMode::Top);
    // Aligned by its left and bottom at the lower right corner, the text starts where the outline
    // ends.
    EXPECT_TRUE(second->AlignmentPoint().IsEqualTo({100, 0, 0})) << "to its right";
    EXPECT_EQ(second->HorizontalMode(), host::TextHorzMode::Left);
    EXPECT_EQ(second->VerticalMode(), host::TextVertMode::Bottom);
    EXPECT_TRUE(inside->Position().IsEqualTo({10, 10, 0})) << "a text inside stays";
    EXPECT_NEAR(inside->RotationRad(), 0, 1e-9);
}

TEST_F(KikiPartStyleTest, PointsInsideAClosedOutlineAreKept)
{
    // The corners are given as two opposite pairs and not in the order one would walk around the
    // square.
    const auto outline = MakeOutlinePolyline({0, 0, 0}, {100, 100, 0}, {100, 0, 0}, {0, 100, 0});
    ASSERT_EQ(outline->NumVerts(), 4);
    std::vector<host::Point3d> kept;
    // The point at x = 150 is outside and dropped. The others keep their order, so the third point
    // given ends up at index 1.
    EXPECT_EQ(
        PointsInsideOutline(*outline, 1141, 30, {{50, 50, 0}, {150, 50, 0}, {10, 90, 0}}, kept), 2);
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[1].IsEqualTo({10, 90, 0}));

    palette.m_work.outlineCorners = {host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0},
                                     host::Point3d{0, 5, 0}, host::Point3d{10, 5, 0}};
    std::unique_ptr<host::Line> edge;
    // Edge 3 starts at the corner with index 2, (0, 5). With corner set 1 the far end is the point
    // passed in.
    ASSERT_EQ(MakeArrangementEdge(palette, edge, {20, 20, 0}, 3, 1), 0);
    EXPECT_TRUE(edge->Start().IsEqualTo({0, 5, 0}));
    EXPECT_TRUE(edge->End().IsEqualTo({20, 20, 0})) << "corner set 1 takes the given point";
    // With corner set 2 the point passed in is ignored and edge 2 ends at the stored corner with
    // index 3, (10, 5). The earlier line in the pointer is replaced.
    ASSERT_EQ(MakeArrangementEdge(palette, edge, {20, 20, 0}, 2, 2), 0);
    EXPECT_TRUE(edge->End().IsEqualTo({10, 5, 0}));
    // Corner set 2 was accepted just before, so the -1 comes from the edge number 4.
    EXPECT_EQ(MakeArrangementEdge(palette, edge, {}, 4, 2), -1);
}

}  // namespace
}  // namespace tarvo::testing
