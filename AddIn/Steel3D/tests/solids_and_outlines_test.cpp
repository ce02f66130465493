// Regions, revolved solids, materials, arc points, extruded outlines and steel layers.
#include "AddIn/Steel3D/arc_points.h"
#include "AddIn/Steel3D/layers.h"
#include "AddIn/Steel3D/solids.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/color.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/material.h"
#include "host/db/symbol_table.h"
#include "host/solid/solid_model.h"
#include "host/ui/aci_colors.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>

namespace steel3d::test {
namespace {

// Checks how steel parts become solids: a curve gives a region, the region is extruded or
// revolved, and a single call takes an outline all the way to a coloured solid in model space. Arc
// points are compared with positions the test computes itself. Materials and layers are looked up
// in the drawing afterwards, under the rule that one which exists already is reused unchanged. The
// outline test depends on the tower layer in Steel3D_State and on the transcript, which it clears
// before each case.
constexpr double kTestPi = 3.141592653589793;
constexpr wchar_t kRegionLine[] = L"リージョンが生成出来ません。";

// The order of the corners sets the normal of the region they bound. Counter-clockwise seen from
// above points it up along z, and the reversed list points it down.
std::vector<host::Point3d> Square(double size, bool counterClockwise)
{
    std::vector<host::Point3d> points = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}};
    if (!counterClockwise)
        std::reverse(points.begin(), points.end());
    return points;
}

using SteelSolidsTest = SteelTest;

TEST_F(SteelSolidsTest, OnlyACurveGivesARegionAndTheRevolveAngleIsInDegrees)
{
    std::optional<host::SolidRegion> region;
    host::Text text;
    // Text is no curve at all; the line that follows is one but encloses no area. Both are
    // refused, and the region stays empty.
    EXPECT_FALSE(Steel3D_RegionFromCurve(text, region));
    EXPECT_FALSE(Steel3D_RegionFromCurve(host::Line({0, 0, 0}, {1, 0, 0}), region));
    EXPECT_FALSE(region);
    // A 10 by 10 profile from x 100 to 110, in the plane y = 0, turned about the z axis.
    const host::Polyline3d profile({{100, 0, 0}, {110, 0, 0}, {110, 0, 10}, {100, 0, 10}}, true);
    ASSERT_TRUE(Steel3D_RegionFromCurve(profile, region));
    ASSERT_TRUE(region);
    EXPECT_NEAR(region->Area(), 100.0, 1e-9);
    std::unique_ptr<host::Solid3d> solid;
    // For 90 degrees the expected volume is 5250 pi, about 16493.
    ASSERT_TRUE(Steel3D_RevolveRegion(*region, {0, 0, 0}, {0, 0, 1}, 90, solid));
    ASSERT_TRUE(solid && solid->Model());
    // A quarter of the ring's volume: pi (110^2 - 100^2) 10 / 4.
    EXPECT_NEAR(solid->Model()->Volume(), kTestPi * (110 * 110 - 100 * 100) * 10 / 4, 1.0);
    // The axis at x 105 runs between the profile's edges at 100 and 110, so a turn would sweep the
    // region through itself. The refusal leaves the pointer null.
    std::unique_ptr<host::Solid3d> none;
    EXPECT_FALSE(Steel3D_RevolveRegion(*region, {105, 0, 0}, {0, 0, 1}, 90, none))
        << "an axis through the region";
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(Steel3D_AsEntity(&text), &text);
    host::Material material(L"m");
    // A material is a database object but not a drawing entity, so the cast gives null, as it does
    // for a null input.
    EXPECT_EQ(Steel3D_AsEntity(&material), nullptr);
    EXPECT_EQ(Steel3D_AsEntity(nullptr), nullptr);
}

TEST_F(SteelSolidsTest, ARegionIsExtrudedAlongItsNormalUpOrDown)
{
    std::optional<host::SolidRegion> region;
    const host::Polyline3d board({{0, 0, 0}, {500, 0, 0}, {500, 400, 0}, {0, 400, 0}}, true);
    ASSERT_TRUE(Steel3D_RegionFromCurve(board, region));
    // The sign of the height picks the direction and nothing else: the volume is 500 x 400 x 30 =
    // 6,000,000 both ways.
    for (const double height : {30.0, -30.0}) {
        SCOPED_TRACE(height);
        std::unique_ptr<host::Solid3d> solid;
        ASSERT_TRUE(Steel3D_ExtrudeRegion(*region, height, solid));
        ASSERT_TRUE(solid && solid->Model());
        EXPECT_NEAR(solid->Model()->Volume(), 500.0 * 400.0 * 30.0, 1.0);
        // The solid comes back outside the database, owned by the caller's pointer until someone
        // appends it.
        EXPECT_FALSE(solid->IsDatabaseResident());
    }
    std::unique_ptr<host::Solid3d> none;
    EXPECT_FALSE(Steel3D_ExtrudeRegion(*region, 0.0, none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(SteelSolidsTest, AMaterialIsAddedOnceWithItsColourAndOpacity)
{
    // The red part 0x1FF is out of range for a byte and is masked to 0xFF. With 128 as 0x80 and 64
    // as 0x40 the packed colour is 0xFF8040.
    ASSERT_TRUE(Steel3D_CreateMaterial(L"Rail", 0.65, 0x1FF, 128, 64));
    auto id = host::FindMaterial(Db(), L"Rail");
    ASSERT_TRUE(id);
    {
        auto material = host::OpenForRead<host::Material>(*id);
        EXPECT_EQ(material->Diffuse().method, host::MaterialColorMethod::Override);
        EXPECT_EQ(material->Diffuse().factor, 1.0);
        EXPECT_EQ(material->Diffuse().rgb, 0xFF8040u) << "the low byte of each part";
        EXPECT_EQ(material->Opacity(), 0.65);
    }
    // True means that a material of this name is there, not that the given values were applied:
    // the opacity stays 0.65, not 0.1.
    EXPECT_TRUE(Steel3D_CreateMaterial(L"Rail", 0.1, 0, 0, 0));
    auto again = host::OpenForRead<host::Material>(*host::FindMaterial(Db(), L"Rail"));
    EXPECT_EQ(again->Opacity(), 0.65) << "an existing material is left unchanged";
    // An opacity of 2.0 makes the call fail, and no half-made entry may remain under the name.
    EXPECT_FALSE(Steel3D_CreateMaterial(L"Bad", 2.0, 0, 0, 0));
    EXPECT_FALSE(host::FindMaterial(Db(), L"Bad"));
}

TEST_F(SteelSolidsTest, ArcPointsRunCounterClockwiseFromStartToEnd)
{
    // An end angle not greater than the start gets a full turn added: 245 + 360 - 295 = 310
    // degrees, which 31 segments divide into steps of 10. A count of n gives n + 1 points, since
    // both ends are included.
    const struct {
        const char* what;
        double rx, ry, start, end;
        int count;
        int result;
        std::size_t points;
        double sweepDeg;
    } cases[] = {
        {"295 to 245 sweeps 310 through 90", 100, 100, 295, 245, 31, 0, 32, 310},
        {"equal angles: a full turn", 100, 100, 45, 45, 8, 0, 9, 360},
        {"50 segments, the most", 100, 100, 0, 90, 50, 0, 51, 90},
        {"51 segments are refused", 100, 100, 0, 90, 51, 1, 0, 0},
        {"one segment is refused", 100, 100, 0, 90, 1, 1, 0, 0},
        {"an ellipse", 200, 100, 0, 180, 4, 0, 5, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The leftover point must vanish even when the call refuses, where the expected size is 0.
        std::vector<host::Point3d> points = {{9, 9, 9}};
        EXPECT_EQ(Steel3D_GetArcPoints(points, c.rx, c.ry, 10, 20, 0, c.start, c.end, c.count),
                  c.result);
        ASSERT_EQ(points.size(), c.points);
        for (std::size_t j = 0; j < points.size(); ++j) {
            const double thetaDeg = c.start + c.sweepDeg * j / c.count;
            const double theta = thetaDeg * kTestPi / 180.0;
            // This is the ellipse's radius at the true angle seen from the centre, not at the
            // parametric angle. For radii 200 and 100 at 45 degrees it is 20000 / sqrt(20000 +
            // 5000), about 126.5, while the parametric point would lie about 158.1 away.
            const double radius = c.rx * c.ry /
                                  std::sqrt(std::pow(c.rx * std::sin(theta), 2) +
                                            std::pow(c.ry * std::cos(theta), 2));
            EXPECT_NEAR(points[j].x, 10 + radius * std::cos(theta), 1e-9) << j;
            EXPECT_NEAR(points[j].y, 20 + radius * std::sin(theta), 1e-9) << j;
            EXPECT_EQ(points[j].z, 0.0);
            if (c.rx == c.ry)
                EXPECT_NEAR(points[j].DistanceTo({10, 20, 0}), c.rx, 1e-9);
        }
    }
    // The arc through 90: its middle point lies straight above the centre.
    std::vector<host::Point3d> arc;
    // Two segments of 155 degrees put the middle point at 295 + 155 = 450, which is 90 after a
    // full turn.
    ASSERT_EQ(Steel3D_GetArcPoints(arc, 50, 50, 0, 0, 0, 295, 245, 2), 0);
    EXPECT_NEAR(arc[1].x, 0.0, 1e-9);
    EXPECT_NEAR(arc[1].y, 50.0, 1e-9);
    // The last point is exactly the end angle's.
    ASSERT_EQ(Steel3D_GetArcPoints(arc, 50, 50, 0, 0, 0, 0, 100, 3), 0);
    // The comparison is exact on purpose of the rule above: steps of 100 / 3 degrees are not exact
    // in binary, so adding them up could miss the end by a rounding error.
    EXPECT_EQ(arc.back().x, 50 * std::cos(100 * kTestPi / 180.0));
    // A turned arc: its start lies at start + rotation.
    ASSERT_EQ(Steel3D_GetArcPoints(arc, 50, 50, 0, 0, 30, 0, 60, 2), 0);
    EXPECT_NEAR(arc.front().x, 50 * std::cos(30 * kTestPi / 180.0), 1e-9);
}

TEST_F(SteelSolidsTest, AnOutlineIsExtrudedUpOrDownByItsDirectionOnTheTowerLayer)
{
    // The layer name reaches the call through the shared state, not as an argument.
    Steel3D_State().towerLayer = L"3DMAST";
    // The base height is 100, so a height of 30 spans 100 to 130 upwards or 70 to 100 downwards.
    // The smallest height drawn lies above 0.4 and no higher than 0.5. Too low a height is silent,
    // while an outline without area prints the region line.
    const struct {
        const char* what;
        std::vector<host::Point3d> outline;
        double height;
        bool made;
        double bottom, top;
        const wchar_t* line;  // printed; null: nothing
    } cases[] = {
        {"counter-clockwise grows up", Square(50, true), 30, true, 100, 130, nullptr},
        {"clockwise grows down", Square(50, false), 30, true, 70, 100, nullptr},
        {"height 0.5 is extruded", Square(50, true), 0.5, true, 100, 100.5, nullptr},
        {"height 0.4 makes nothing, silently", Square(50, true), 0.4, false, 0, 0, nullptr},
        {"two points bound no region", {{0, 0, 0}, {10, 0, 0}}, 30, false, 0, 0, kRegionLine},
        {"a repeated point does not make a third",
         {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}},
         30,
         false,
         0,
         0,
         kRegionLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::Transcript::Get().Clear();
        // The call empties the vector it is given, so it works on a copy and the case stays
        // intact.
        std::vector<host::Point3d> points = c.outline;
        const host::ObjectId id = Steel3D_ExtrudeOutline(points, 100, c.height, 41, nullptr);
        EXPECT_TRUE(points.empty());
        // clear() alone would keep the capacity; 0 here means that the memory was given back as
        // well.
        EXPECT_EQ(points.capacity(), 0u) << "the storage is released";
        const auto& lines = host::Transcript::Get().Lines();
        if (c.line == nullptr)
            EXPECT_TRUE(lines.empty()) << host::ToUtf8(host::Transcript::Get().Text());
        else
            EXPECT_EQ(lines, std::vector<std::wstring>{c.line});
        EXPECT_EQ(id.IsNull(), !c.made);
        if (!c.made)
            continue;
        auto solid = host::OpenForRead<host::Solid3d>(id);
        ASSERT_TRUE(solid && solid->Model());
        EXPECT_EQ(solid->OwnerId(), Db().ModelSpaceId());
        const host::Extents3d box = solid->Model()->GetExtents();
        EXPECT_NEAR(box.Min().z, c.bottom, 1e-6);
        EXPECT_NEAR(box.Max().z, c.top, 1e-6);
        EXPECT_EQ(solid->Layer(), L"3DMAST");
        // The solid stores the palette's RGB value as a true colour instead of index 41, packed
        // with red in the high byte.
        const host::Rgb palette = host::AciToRgb(41);
        EXPECT_TRUE(solid->GetColor().IsTrueColor());
        EXPECT_EQ(solid->GetColor().TrueColor(),
                  (std::uint32_t{palette.r} << 16) | (std::uint32_t{palette.g} << 8) | palette.b);
    }
}

TEST_F(SteelSolidsTest, AnExistingLayerOfTheNameInAnyCaseIsReusedElseOneIsMade)
{
    host::ObjectId steel;
    {
        // The inner block ends the write access to the layer table before Steel_EnsureLayer is
        // called.
        auto table = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        auto added = table->Add(std::make_unique<host::LayerRecord>(L"STEEL"));
        ASSERT_TRUE(added);
        steel = *added;
    }
    host::ObjectId id;
    EXPECT_TRUE(Steel_EnsureLayer(L"steel", id));
    EXPECT_EQ(id, steel);
    EXPECT_TRUE(Steel_EnsureLayer(L"NEWSTEEL", id));
    ASSERT_FALSE(id.IsNull());
    EXPECT_NE(id, steel);
    EXPECT_EQ(host::OpenForRead<host::LayerRecord>(id)->Name(), L"NEWSTEEL");
    // A failed call must leave the caller's id as it was, so the last good one is kept for
    // comparison.
    const host::ObjectId kept = id;
    EXPECT_FALSE(Steel_EnsureLayer(L"bad|name", id)) << "a name the host refuses";
    EXPECT_EQ(id, kept);
    auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
    EXPECT_FALSE(table->Has(L"bad|name"));
}

TEST_F(SteelSolidsTest, ANewLayerIsMadeContinuousWithItsColourAndAnExistingOneIsLeftAlone)
{
    {
        auto table = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        auto mine = std::make_unique<host::LayerRecord>(L"MINE");
        // Colour 3 differs from both the default 7 and the 41 asked for later, so either kind of
        // overwriting would show.
        ASSERT_EQ(mine->SetColor(host::Color::FromIndex(3)), host::Status::Ok);
        ASSERT_EQ(mine->SetLocked(false), host::Status::Ok);
        ASSERT_TRUE(table->Add(std::move(mine)));
    }
    // colorIndex is what the call asks for and layerColor is what the layer must have afterwards.
    // They differ for -1, which requests no colour, and for the layer that exists already.
    const struct {
        const char* what;
        const wchar_t* layer;
        int colorIndex;
        int layerColor;
    } cases[] = {
        {"-1 keeps the default colour", L"NEW1", -1, 7},
        {"41 gives 41", L"NEW41", 41, 41},
        {"an existing layer is untouched", L"MINE", 41, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId id =
            Append(std::make_unique<host::Circle>(host::Point3d(), host::Vector3d(0, 0, 1), 5.0));
        {
            auto circle = host::OpenForRead<host::Circle>(id);
            EXPECT_EQ(Steel3D_SetLayer(*circle, c.layer, c.colorIndex), 0);
        }
        EXPECT_EQ(host::OpenForRead<host::Circle>(id)->Layer(), c.layer);
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        auto layer = host::OpenForRead<host::LayerRecord>(*table->GetId(c.layer));
        EXPECT_EQ(layer->GetColor().Index(), c.layerColor);
        EXPECT_EQ(layer->Linetype(), L"Continuous");
        EXPECT_FALSE(layer->IsOff() || layer->IsFrozen() || layer->IsLocked());
        // MINE was made by the test itself, so its line weight says nothing about how new layers
        // are set up.
        if (std::wstring(c.layer) != L"MINE")
            EXPECT_EQ(layer->GetLineWeight(), host::LineWeight::Default);
    }
    const host::ObjectId id =
        Append(std::make_unique<host::Circle>(host::Point3d(), host::Vector3d(0, 0, 1), 5.0));
    auto circle = host::OpenForWrite<host::Circle>(id);
    EXPECT_EQ(Steel3D_SetLayerColor(*circle, L"TRUE", host::Color::FromRgb(1, 2, 3)), 0);
    auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
    EXPECT_EQ(host::OpenForRead<host::LayerRecord>(*table->GetId(L"TRUE"))->GetColor().TrueColor(),
              0x010203u);
}

}  // namespace
}  // namespace steel3d::test
