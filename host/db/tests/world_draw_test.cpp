// Entities drawn through the world-drawing context: the primitives each kind gives, block
// references with their transforms and nesting, colours and layers resolved as the format
// defines them, traits and viewport drawing of an entity that draws itself.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/draw_context.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/ray.h"
#include "host/db/entities/solid.h"
#include "host/db/entities/text.h"
#include "host/db/entities/xline.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/matrix.h"
#include "host/geom/scale3d.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace host {
namespace {

using test::AddBlock;
using test::AppendTo;
using test::Entities;
using test::ExpectPointNear;
using Kind = DrawnItem::Kind;

std::vector<DrawnItem> Record(const Database& db, const Entity& entity)
{
    DrawRecorder recorder(&db);
    recorder.Draw(entity);
    return recorder.Items();
}

std::vector<DrawnItem> Record(const Database& db, ObjectId id)
{
    auto entity = OpenForRead<Entity>(id);
    EXPECT_TRUE(entity);
    return entity ? Record(db, *entity) : std::vector<DrawnItem>{};
}

ObjectId AddLayer(Database& db, std::wstring_view name, int aci, bool off = false,
                  bool frozen = false)
{
    auto table = db.OpenForWrite<LayerTable>(db.LayerTableId());
    auto record = std::make_unique<LayerRecord>(name);
    EXPECT_EQ(record->SetColor(Color::FromIndex(aci)), Status::Ok);
    EXPECT_EQ(record->SetOff(off), Status::Ok);
    EXPECT_EQ(record->SetFrozen(frozen), Status::Ok);
    auto id = table->Add(std::move(record));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId{};
}

template <class T>
std::unique_ptr<T> On(std::unique_ptr<T> entity, std::wstring_view layer, Color color)
{
    EXPECT_EQ(entity->SetLayer(layer), Status::Ok);
    EXPECT_EQ(entity->SetColor(color), Status::Ok);
    return entity;
}

TEST(WorldDraw, EachKindGivesItsPrimitive)
{
    Database db = Database::CreateDefault();
    auto square = std::make_unique<Polyline>();
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(square->AddVertexAt(i, Point2d(i == 1 || i == 2 ? 4 : 0, i >= 2 ? 4 : 0)),
                  Status::Ok);
    ASSERT_EQ(square->SetClosed(true), Status::Ok);

    struct Case {
        const char* name;
        std::unique_ptr<Entity> entity;
        Kind kind;
        std::size_t points;
        bool closed;
        Point3d first;
        Point3d last;
    };
    std::vector<Case> cases;
    cases.push_back({"line", std::make_unique<Line>(Point3d(1, 2, 0), Point3d(5, 6, 0)),
                     Kind::Path, 2, false, {1, 2, 0}, {5, 6, 0}});
    cases.push_back({"closed polyline", std::move(square), Kind::Path, 4, true, {0, 0, 0},
                     {0, 4, 0}});
    cases.push_back({"circle", std::make_unique<Circle>(Point3d(1, 1, 0), Vector3d::kZAxis, 2.0),
                     Kind::Path, 128, true, {3, 1, 0}, {3, 1, 0}});
    cases.push_back({"quarter arc",
                     std::make_unique<Arc>(Point3d(0, 0, 0), Vector3d::kZAxis, 1.0, 0.0,
                                           std::numbers::pi / 2),
                     Kind::Path, 33, false, {1, 0, 0}, {0, 1, 0}});
    cases.push_back({"point", std::make_unique<PointEntity>(Point3d(7, 8, 0)), Kind::Dot, 1,
                     false, {7, 8, 0}, {7, 8, 0}});
    cases.push_back({"solid",
                     std::make_unique<Solid>(Point3d(0, 0, 0), Point3d(2, 0, 0),
                                             Point3d(0, 2, 0), Point3d(2, 2, 0)),
                     Kind::Fill, 4, true, {0, 0, 0}, {0, 2, 0}});
    cases.push_back({"construction line",
                     std::make_unique<Xline>(Point3d(1, 1, 0), Vector3d(1, 0, 0)),
                     Kind::Unbounded, 1, false, {1, 1, 0}, {1, 1, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = Record(db, *c.entity);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].kind, c.kind);
        ASSERT_EQ(items[0].points.size(), c.points);
        EXPECT_EQ(items[0].closed, c.closed);
        ExpectPointNear(items[0].points.front(), c.first, 1e-9);
        if (c.kind != Kind::Path || !c.closed || c.points != 128)
            ExpectPointNear(items[0].points.back(), c.last, 1e-9);
    }
}

TEST(WorldDraw, CirclePointsLieOnTheCircleAndRaysGoOneWay)
{
    Database db = Database::CreateDefault();
    Circle circle(Point3d(1, 1, 0), Vector3d::kZAxis, 2.0);
    const auto items = Record(db, circle);
    ASSERT_EQ(items.size(), 1u);
    for (const Point3d& p : items[0].points)
        EXPECT_NEAR(p.DistanceTo(Point3d(1, 1, 0)), 2.0, 1e-9);

    Ray ray(Point3d(1, 1, 0), Vector3d(0, 1, 0));
    Xline xline(Point3d(1, 1, 0), Vector3d(0, 1, 0));
    EXPECT_TRUE(Record(db, ray).at(0).oneWay);
    EXPECT_FALSE(Record(db, xline).at(0).oneWay);
}

TEST(WorldDraw, TextIsPlacedByJustificationRotationAndHeight)
{
    Database db = Database::CreateDefault();
    Text text(Point3d(2, 3, 0), L"A%%dB", 2.5, std::numbers::pi / 2);
    ASSERT_EQ(text.SetHorizontalMode(TextHorzMode::Center), Status::Ok);
    ASSERT_EQ(text.SetAlignmentPoint(Point3d(10, 20, 0)), Status::Ok);
    const auto items = Record(db, text);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].kind, Kind::Text);
    const DrawnText& drawn = items[0].text;
    EXPECT_EQ(drawn.text, L"A\u00B0B");
    EXPECT_EQ(drawn.look.horz, TextLook::Horz::Center);
    ExpectPointNear(drawn.anchor, Point3d(10, 20, 0), 1e-9);
    // Turned a quarter: the baseline runs up, the up direction to the left.
    ExpectPointNear(Point3d::kOrigin + drawn.xAxis, Point3d(0, 2.5, 0), 1e-9);
    ExpectPointNear(Point3d::kOrigin + drawn.yAxis, Point3d(-2.5, 0, 0), 1e-9);
}

// Block "IN": a unit line along X. Block "OUT": IN at (5, 0), twice as large, turned 90
// degrees. Model space: OUT at (100, 100), three times as large.
TEST(WorldDraw, BlockReferencesDrawTheirBlocksThroughTheirTransforms)
{
    Database db = Database::CreateDefault();
    const ObjectId inner =
        AddBlock(db, L"IN", Entities(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0))));
    auto placed = std::make_unique<BlockReference>(Point3d(5, 0, 0), inner);
    ASSERT_EQ(placed->SetScaleFactors(Scale3d(2.0)), Status::Ok);
    ASSERT_EQ(placed->SetRotationRad(std::numbers::pi / 2), Status::Ok);
    const ObjectId outer = AddBlock(db, L"OUT", Entities(std::move(placed)));
    auto top = std::make_unique<BlockReference>(Point3d(100, 100, 0), outer);
    ASSERT_EQ(top->SetScaleFactors(Scale3d(3.0)), Status::Ok);
    const ObjectId topId = AppendTo(db, db.ModelSpaceId(), std::move(top));

    const auto items = Record(db, topId);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].points.size(), 2u);
    ExpectPointNear(items[0].points[0], Point3d(115, 100, 0), 1e-9);
    ExpectPointNear(items[0].points[1], Point3d(115, 106, 0), 1e-9);
}

TEST(WorldDraw, ColoursAndLayersResolveAsTheFormatDefines)
{
    Database db = Database::CreateDefault();
    AddLayer(db, L"RED", 1);
    AddLayer(db, L"OFF", 3, /*off=*/true);
    AddLayer(db, L"ICE", 5, /*off=*/false, /*frozen=*/true);
    AddLayer(db, L"BLUE", 5);
    const ObjectId block = AddBlock(
        db, L"B",
        Entities(On(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)), L"0",
                    Color::ByBlock()),
                 On(std::make_unique<Line>(Point3d(0, 1, 0), Point3d(1, 1, 0)), L"0",
                    Color::ByLayer()),
                 On(std::make_unique<Line>(Point3d(0, 2, 0), Point3d(1, 2, 0)), L"ICE",
                    Color::FromIndex(6)),
                 On(std::make_unique<Line>(Point3d(0, 3, 0), Point3d(1, 3, 0)), L"BLUE",
                    Color::ByLayer())));

    {
        SCOPED_TRACE("a reference on layer RED");
        const ObjectId ref = AppendTo(
            db, db.ModelSpaceId(),
            On(std::make_unique<BlockReference>(Point3d(0, 0, 0), block), L"RED",
               Color::ByLayer()));
        const auto items = Record(db, ref);
        ASSERT_EQ(items.size(), 3u);  // the frozen layer's line is left out
        EXPECT_EQ(items[0].look.color, Color::FromIndex(1));  // ByBlock: the reference's colour
        EXPECT_EQ(items[0].look.layer, L"RED");               // layer 0: the reference's layer
        EXPECT_EQ(items[1].look.color, Color::FromIndex(1));  // ByLayer on 0 inside: RED's
        EXPECT_EQ(items[2].look.color, Color::FromIndex(5));
        EXPECT_EQ(items[2].look.layer, L"BLUE");
    }
    {
        SCOPED_TRACE("a reference on a layer that is off shows what lies on other layers");
        const ObjectId ref = AppendTo(
            db, db.ModelSpaceId(),
            On(std::make_unique<BlockReference>(Point3d(0, 0, 0), block), L"OFF",
               Color::FromIndex(2)));
        const auto items = Record(db, ref);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].look.layer, L"BLUE");
    }
    {
        SCOPED_TRACE("ByBlock at the top level is the foreground");
        Line line(Point3d(0, 0, 0), Point3d(1, 0, 0));
        ASSERT_EQ(line.SetColor(Color::ByBlock()), Status::Ok);
        EXPECT_EQ(Record(db, line).at(0).look.color, Color::FromIndex(7));
    }
}

// A context keeps what it worked out for one entity for the next (the nesting of each depth,
// the look, the linetype's pattern): nothing of it may show in an entity drawn after it.
TEST(WorldDraw, OneContextDrawingEntityAfterEntityGivesEachItsOwnLook)
{
    Database db = Database::CreateDefault();
    AddLayer(db, L"RED", 1);
    AddLayer(db, L"BLUE", 5);
    AddLayer(db, L"GREEN", 3);
    {
        auto linetypes = db.OpenForWrite<LinetypeTable>(db.LinetypeTableId());
        auto dashed = std::make_unique<LinetypeRecord>(L"DASHED");
        ASSERT_EQ(dashed->SetDashes({5.0, -2.0}), Status::Ok);
        ASSERT_TRUE(linetypes->Add(std::move(dashed)));
    }
    const auto line = [](double y, std::wstring_view layer, Color color) {
        return On(std::make_unique<Line>(Point3d(0, y, 0), Point3d(1, y, 0)), layer, color);
    };
    const ObjectId innermost = AddBlock(db, L"INNER", Entities(line(0, L"0", Color::ByBlock())));
    const ObjectId middle =
        AddBlock(db, L"MIDDLE",
                 Entities(On(std::make_unique<BlockReference>(Point3d(0, 0, 0), innermost), L"BLUE",
                             Color::FromIndex(4))));
    const ObjectId shallow = AddBlock(db, L"SHALLOW", Entities(line(0, L"0", Color::ByLayer())));
    const ObjectId deep = AppendTo(
        db, db.ModelSpaceId(),
        On(std::make_unique<BlockReference>(Point3d(0, 0, 0), middle), L"RED", Color::ByLayer()));
    auto dashedLine = line(1, L"GREEN", Color::ByLayer());
    ASSERT_EQ(dashedLine->SetLinetype(L"DASHED"), Status::Ok);
    const ObjectId dashed = AppendTo(db, db.ModelSpaceId(), std::move(dashedLine));
    const ObjectId plain = AppendTo(db, db.ModelSpaceId(), line(2, L"0", Color::ByBlock()));
    const ObjectId once = AppendTo(db, db.ModelSpaceId(),
                                   On(std::make_unique<BlockReference>(Point3d(0, 0, 0), shallow),
                                      L"GREEN", Color::FromIndex(2)));

    DrawRecorder recorder(&db);
    for (const ObjectId id : {deep, dashed, plain, once, deep, plain}) {
        auto entity = OpenForRead<Entity>(id);
        ASSERT_TRUE(entity);
        recorder.Draw(*entity);
    }
    struct Expected {
        const wchar_t* layer;
        Color color;
        bool dashes;
    };
    const Expected expected[] = {
        {L"BLUE", Color::FromIndex(4), false},  // two deep: the inner reference's layer and colour
        {L"GREEN", Color::FromIndex(3), true},
        {L"0", Color::FromIndex(7), false},      // at the top, nothing of the references before
        {L"GREEN", Color::FromIndex(3), false},  // one deep: its own reference's layer
        {L"BLUE", Color::FromIndex(4), false},
        {L"0", Color::FromIndex(7), false},
    };
    const auto& items = recorder.Items();
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].look.layer, expected[i].layer);
        EXPECT_EQ(items[i].look.color, expected[i].color);
        EXPECT_EQ(!items[i].look.dashes.empty(), expected[i].dashes);
    }
    EXPECT_EQ(items[1].look.dashes, (std::vector<double>{5.0, -2.0}));
}

TEST(WorldDraw, ABlockThatHoldsItselfStopsAtTheNestingLimit)
{
    Database db = Database::CreateDefault();
    const ObjectId block =
        AddBlock(db, L"LOOP", Entities(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0))));
    AppendTo(db, block, std::make_unique<BlockReference>(Point3d(0, 0, 0), block));
    const ObjectId top =
        AppendTo(db, db.ModelSpaceId(), std::make_unique<BlockReference>(Point3d(0, 0, 0), block));
    EXPECT_EQ(Record(db, top).size(), static_cast<std::size_t>(kMaxDrawNesting));
}

TEST(WorldDraw, ModelTransformsComposeAndPop)
{
    DrawRecorder recorder;
    recorder.PushModelTransform(Matrix3d::Translation(Vector3d(10, 0, 0)));
    recorder.PushModelTransform(Matrix3d::Scaling(2.0));
    const Point3d one[] = {Point3d(1, 1, 0)};
    recorder.Polyline(one);
    recorder.PopModelTransform();
    recorder.Polyline(one);
    recorder.PopModelTransform();
    recorder.PopModelTransform();  // one too many changes nothing
    recorder.Polyline(one);
    const auto& items = recorder.Items();
    ASSERT_EQ(items.size(), 3u);
    ExpectPointNear(items[0].points[0], Point3d(12, 2, 0));
    ExpectPointNear(items[1].points[0], Point3d(11, 1, 0));
    ExpectPointNear(items[2].points[0], Point3d(1, 1, 0));
}

// An entity that draws itself: its traits set colour 4, it answers false from Draw (asking for
// the viewport drawing), and it can declare itself invisible.
class SelfDrawn final : public Entity {
public:
    static const ClassInfo& Type()
    {
        static const ClassInfo& info =
            ClassInfo::Register({L"TestSelfDrawn", L"", &Entity::Type(), nullptr});
        return info;
    }
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override { return std::make_unique<SelfDrawn>(*this); }

    unsigned SetTraits(DrawTraits& traits) const override
    {
        Entity::SetTraits(traits);
        traits.SetColor(4);
        return invisible ? draw_flags::kDrawableIsInvisible : draw_flags::kNone;
    }
    bool Draw(WorldDraw& draw) const override
    {
        worldDepth = draw.NestingDepth();
        const Point3d at[] = {Point3d(1, 0, 0)};
        draw.Geometry().Polyline(at);
        return false;
    }
    void DrawInViewport(ViewportDraw& draw) const override
    {
        viewNumber = draw.Viewport().number;
        draw.Geometry().Circle(Point3d(0, 0, 0), 1.0, Vector3d::kZAxis);
    }

    bool invisible = false;
    mutable int worldDepth = -1;
    mutable int viewNumber = 0;
};

TEST(WorldDraw, AnEntityDrawsItselfWithItsTraitsAndInTheViewportWhenAsked)
{
    SelfDrawn entity;
    {
        SCOPED_TRACE("a world context: Draw only");
        DrawRecorder recorder;
        EXPECT_TRUE(recorder.Draw(entity));
        ASSERT_EQ(recorder.Items().size(), 1u);
        EXPECT_EQ(recorder.Items()[0].look.color, Color::FromIndex(4));
        EXPECT_EQ(entity.worldDepth, 0);
    }
    {
        SCOPED_TRACE("a viewport context: DrawInViewport follows");
        DrawRecorder recorder;
        ViewportInfo viewport;
        viewport.number = 3;
        recorder.SetViewport(viewport);
        EXPECT_TRUE(recorder.Draw(entity));
        ASSERT_EQ(recorder.Items().size(), 2u);
        EXPECT_EQ(recorder.Items()[1].points.size(), 128u);
        EXPECT_EQ(recorder.Items()[1].look.color, Color::FromIndex(4));
        EXPECT_EQ(entity.viewNumber, 3);
    }
    {
        SCOPED_TRACE("invisible by its traits");
        entity.invisible = true;
        DrawRecorder recorder;
        EXPECT_FALSE(recorder.Draw(entity));
        EXPECT_TRUE(recorder.Items().empty());
    }
}

TEST(WorldDraw, PointsShowTheirMarkInAView)
{
    struct Case {
        const char* what;
        int pdmode;
        double pdsize;
        std::vector<Point3d> strokeEnds;  // from and to of each stroke after the dot
    };
    // Half of PDSIZE each way; PDSIZE 0 gives four pixels of half a drawing unit.
    const Case cases[] = {
        {"PDMODE 2: an upright cross", 2, 0.0, {{8, 10, 0}, {12, 10, 0}, {10, 8, 0}, {10, 12, 0}}},
        {"PDSIZE gives its width", 2, 10.0, {{5, 10, 0}, {15, 10, 0}, {10, 5, 0}, {10, 15, 0}}},
        {"PDMODE 3: a diagonal cross", 3, 6.0, {{7, 7, 0}, {13, 13, 0}, {7, 13, 0}, {13, 7, 0}}},
        {"PDMODE 35: its figure 3 with a circle bit", 35, 6.0,
         {{7, 7, 0}, {13, 13, 0}, {7, 13, 0}, {13, 7, 0}}},
        {"PDMODE 0: the dot alone", 0, 10.0, {}},
        {"PDMODE 1: no mark", 1, 0.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Database db = Database::CreateDefault();
        const auto pdmode = static_cast<std::int16_t>(c.pdmode);
        ASSERT_EQ(db.SetHeaderVar(L"PDMODE", {70, pdmode}), Status::Ok);
        ASSERT_EQ(db.SetHeaderVar(L"PDSIZE", {40, c.pdsize}), Status::Ok);
        DrawRecorder recorder(&db);
        ViewportInfo viewport;
        viewport.pixelSize = 0.5;
        recorder.SetViewport(viewport);
        const PointEntity point(Point3d(10, 10, 0));
        EXPECT_TRUE(recorder.Draw(point));
        const auto& items = recorder.Items();
        ASSERT_EQ(items.size(), 1 + c.strokeEnds.size() / 2);
        EXPECT_EQ(items[0].kind, Kind::Dot);
        for (std::size_t i = 1; i < items.size(); ++i) {
            ASSERT_EQ(items[i].points.size(), 2u);
            ExpectPointNear(items[i].points[0], c.strokeEnds[2 * (i - 1)], 1e-9);
            ExpectPointNear(items[i].points[1], c.strokeEnds[2 * (i - 1) + 1], 1e-9);
        }
    }
}

TEST(WorldDraw, APointsMarkInAScaledBlockKeepsItsDrawingSize)
{
    Database db = Database::CreateDefault();
    ASSERT_EQ(db.SetHeaderVar(L"PDMODE", {70, std::int16_t{2}}), Status::Ok);
    ASSERT_EQ(db.SetHeaderVar(L"PDSIZE", {40, 10.0}), Status::Ok);
    DrawRecorder recorder(&db);
    recorder.SetViewport(ViewportInfo{});
    // As a block reference at scale 200 draws its members.
    recorder.PushModelTransform(Matrix3d::Scaling(200.0));
    const PointEntity point(Point3d(10, 10, 0));
    EXPECT_TRUE(recorder.Draw(point));
    recorder.PopModelTransform();
    const auto& items = recorder.Items();
    ASSERT_EQ(items.size(), 3u);
    const Point3d strokeEnds[] = {
        {1995, 2000, 0}, {2005, 2000, 0}, {2000, 1995, 0}, {2000, 2005, 0}};
    for (std::size_t i = 1; i < items.size(); ++i) {
        ASSERT_EQ(items[i].points.size(), 2u);
        ExpectPointNear(items[i].points[0], strokeEnds[2 * (i - 1)], 1e-9);
        ExpectPointNear(items[i].points[1], strokeEnds[2 * (i - 1) + 1], 1e-9);
    }
}

// The sides a solid's drawing shows, as point pairs.
std::vector<std::pair<Point3d, Point3d>> DrawnSides(const Database& db, ObjectId id)
{
    std::vector<std::pair<Point3d, Point3d>> sides;
    for (const DrawnItem& item : Record(db, id)) {
        EXPECT_EQ(item.kind, Kind::Path);
        EXPECT_EQ(item.points.size(), 2u);
        if (item.points.size() == 2)
            sides.emplace_back(item.points[0], item.points[1]);
    }
    return sides;
}

void ExpectSidesMoved(const std::vector<std::pair<Point3d, Point3d>>& actual,
                      const std::vector<std::pair<Point3d, Point3d>>& before, const Vector3d& by)
{
    ASSERT_EQ(actual.size(), before.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        ExpectPointNear(actual[i].first, before[i].first + by);
        ExpectPointNear(actual[i].second, before[i].second + by);
    }
}

TEST(WorldDraw, ASolidDrawnAgainShowsItsModelAsItIsNow)
{
    Database db = Database::CreateDefault();
    const ObjectId id =
        AppendTo(db, db.ModelSpaceId(), std::make_unique<Solid3d>(*SolidModel::Box(10, 20, 30)));
    const auto first = DrawnSides(db, id);
    ASSERT_FALSE(first.empty());
    ExpectSidesMoved(DrawnSides(db, id), first, {});

    // Moved: the same sides where it went.
    const Vector3d by(100, 0, 5);
    {
        auto solid = OpenForWrite<Solid3d>(id);
        ASSERT_TRUE(solid);
        ASSERT_EQ(solid->TransformBy(Matrix3d::Translation(by)), Status::Ok);
    }
    ExpectSidesMoved(DrawnSides(db, id), first, by);

    // Another model: its own sides, and a copy shows them too.
    {
        auto solid = OpenForWrite<Solid3d>(id);
        ASSERT_TRUE(solid);
        ASSERT_EQ(solid->SetModel(*SolidModel::Prism(10, 3, 5)), Status::Ok);
    }
    // The prism's sides lie around the origin (corners at 5, ends at 5 up and down), where the
    // box was never drawn.
    const auto prism = DrawnSides(db, id);
    ASSERT_FALSE(prism.empty());
    for (const auto& [from, to] : prism) {
        for (const Point3d& p : {from, to}) {
            EXPECT_LE(std::hypot(p.x, p.y), 5.0 + 1e-9);
            EXPECT_LE(std::abs(p.z), 5.0 + 1e-9);
        }
    }
    auto copy = OpenForRead<Solid3d>(id)->Clone();
    const ObjectId copied = AppendTo(db, db.ModelSpaceId(),
                                     std::unique_ptr<Entity>(static_cast<Entity*>(copy.release())));
    ExpectSidesMoved(DrawnSides(db, copied), prism, {});
}

}  // namespace
}  // namespace host
