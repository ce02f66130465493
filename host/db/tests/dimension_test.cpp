// Dimensions: measurements, the shown text with "<>", DIM* overrides, the anonymous block, and
// the DIMENSION fields of every kind.
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dim_style_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/solid.h"
#include "host/db/symbol_table.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace host {
namespace {

using test::AppendTo;
using test::ExpectPointNear;
using test::GroupsWithCode;

// One table for all kinds. Lengths come back in drawing units and angles in radians, before any
// rounding, factor or prefix used for display.
TEST(Dimension, MeasuresEachKind)
{
    struct Case {
        const char* name;
        // A factory instead of a finished object, since the case array is const and copied from
        // its initializers, which a unique_ptr does not allow.
        std::function<std::unique_ptr<Dimension>()> make;
        double expected;
    };
    // The points form a 3-4-5 triangle: 30 along X, 40 along Y and 50 directly, so each kind of
    // length gives a different number and a mix-up shows.
    const Point3d a(0, 0, 0), b(30, 40, 0), far(0, 60, 0);
    const Case cases[] = {
        {"rotated 0", [&] { return std::make_unique<RotatedDimension>(0.0, a, b, far); }, 30.0},
        {"rotated 90", [&] { return std::make_unique<RotatedDimension>(kPi / 2.0, a, b, far); },
         40.0},
        {"aligned", [&] { return std::make_unique<AlignedDimension>(a, b, far); }, 50.0},
        {"radial",
         [&] { return std::make_unique<RadialDimension>(Point3d(1, 1, 0), Point3d(4, 5, 0), 2.0); },
         5.0},
        {"diametric",
         [&] {
             return std::make_unique<DiametricDimension>(Point3d(-5, 0, 0), Point3d(5, 0, 0), 0.0);
         },
         10.0},
        {"angular",
         [&] {
             return std::make_unique<Angular3PointDimension>(a, Point3d(10, 0, 0),
                                                             Point3d(0, 10, 0), Point3d(7, 7, 0));
         },
         kPi / 2.0},
        {"angular reflex",
         [&] {
             // The same two rays as before, but the arc point lies on the far side, so the angle
             // is the remaining 270 degrees. The arc point decides which of the two angles is
             // measured.
             return std::make_unique<Angular3PointDimension>(a, Point3d(0, 10, 0),
                                                             Point3d(10, 0, 0), Point3d(-7, -7, 0));
         },
         1.5 * kPi},
        {"two-line angular, crossing beyond the lines",
         [&] {
             // The segments run from 10 to 20 on each axis and do not touch. Their extensions
             // cross at the origin, and the arc point at 45 degrees lies between them, giving 90
             // degrees.
             return std::make_unique<Angular2LineDimension>(
                 Point3d(10, 0, 0), Point3d(20, 0, 0), Point3d(0, 10, 0), Point3d(0, 20, 0),
                 Point3d(7, 7, 0));
         },
         kPi / 2.0},
        {"two-line angular, the arc in the obtuse sector",
         [&] {
             // The lines run at 0 and 45 degrees. The arc point (-1, 5) lies at about 101 degrees,
             // between 45 and 180, so the obtuse sector of 135 degrees is measured.
             return std::make_unique<Angular2LineDimension>(
                 Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(0, 0, 0), Point3d(10, 10, 0),
                 Point3d(-1, 5, 0));
         },
         0.75 * kPi},
        {"two-line angular, the arc behind both lines",
         [&] {
             // The arc point (-5, -1) lies at about 191 degrees, between the backward extensions
             // at 180 and 225, so the angle is 45 degrees again.
             return std::make_unique<Angular2LineDimension>(
                 Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(0, 0, 0), Point3d(10, 10, 0),
                 Point3d(-5, -1, 0));
         },
         kPi / 4.0},
        {"two-line angular, parallel lines",
         [&] {
             // Parallel lines have no crossing and so no angle; the measurement is 0 instead of an
             // error or a NaN.
             return std::make_unique<Angular2LineDimension>(
                 Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(0, 5, 0), Point3d(10, 5, 0),
                 Point3d(5, 2, 0));
         },
         0.0},
        {"ordinate x",
         [&] { return std::make_unique<OrdinateDimension>(true, b, Point3d(30, 60, 0)); }, 30.0},
        {"ordinate y",
         [&] { return std::make_unique<OrdinateDimension>(false, b, Point3d(60, 40, 0)); }, 40.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.make()->Measurement(), c.expected, 1e-9);
    }
}

// Empty text shows the measurement alone, each "<>" is replaced by it, and text without "<>"
// replaces it entirely. DIMPOST shapes the number, and DIMLFAC multiplies it before it is rounded
// to DIMDEC places: 1234.5 times 2 gives 2469, shown twice in the last case.
TEST(Dimension, ShowsTheMeasurementWhereTheTextSaysSo)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* post;
        int decimals;
        double linearFactor;
        const wchar_t* shown;
    };
    // The points are 1234.5 apart.
    const Case cases[] = {
        {L"", L"", 2, 1.0, L"1234.50"},
        {L"<>", L"", 0, 1.0, L"1234"},  // half to even in printf: 1234.5 -> 1234
        {L"L=<> mm", L"", 1, 1.0, L"L=1234.5 mm"},
        {L"fixed", L"", 2, 1.0, L"fixed"},
        {L"", L"<>mm", 1, 1.0, L"1234.5mm"},
        {L"", L"W", 1, 1.0, L"1234.5W"},  // without "<>" DIMPOST is a suffix
        {L"<> (<>)", L"", 0, 2.0, L"2469 (2469)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text) + " / " + ToUtf8(c.post));
        AlignedDimension dim(Point3d(0, 0, 0), Point3d(1234.5, 0, 0), Point3d(0, 10, 0), c.text);
        // DIMPOST is left unset when the case has none, so those cases run without an override for
        // it.
        if (*c.post != L'\0') {
            ASSERT_EQ(dim.SetDimVar(L"DIMPOST", std::wstring(c.post)), Status::Ok);
        }
        // The cast picks the 16-bit integer kind for the value, as the case holds a plain int.
        ASSERT_EQ(dim.SetDimVar(L"DIMDEC", std::int16_t(c.decimals)), Status::Ok);
        ASSERT_EQ(dim.SetDimVar(L"DIMLFAC", c.linearFactor), Status::Ok);
        EXPECT_EQ(dim.DisplayedText(), c.shown);
    }
}

TEST(Dimension, PrefixesRadiiDiametersAndAngles)
{
    // With no style and no overrides the default of two decimals applies, hence "R12.50".
    RadialDimension radius(Point3d(0, 0, 0), Point3d(12.5, 0, 0), 0.0);
    EXPECT_EQ(radius.DisplayedText(), L"R12.50");
    DiametricDimension diameter(Point3d(-5, 0, 0), Point3d(5, 0, 0), 0.0, L"<> TYP");
    ASSERT_EQ(diameter.SetDimVar(L"DIMDEC", 0), Status::Ok);
    // The diameter sign is written as the text code "%%c". It belongs to the number, so it goes in
    // at "<>" and the user's " TYP" follows it.
    EXPECT_EQ(diameter.DisplayedText(), L"%%c10 TYP");
    Angular3PointDimension angle(Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(1, 1, 0),
                                 Point3d(2, 1, 0));
    ASSERT_EQ(angle.SetDimVar(L"DIMADEC", 1), Status::Ok);
    // The number of decimals of an angle comes from DIMADEC, not DIMDEC. The rays point at 0 and
    // 45 degrees, and "%%d" is the text code for the degree sign.
    EXPECT_EQ(angle.DisplayedText(), L"45.0%%d");
    RotatedDimension rounded(0.0, Point3d(0, 0, 0), Point3d(12.3, 0, 0), Point3d(0, 5, 0));
    ASSERT_EQ(rounded.SetDimVar(L"DIMRND", 0.5), Status::Ok);
    ASSERT_EQ(rounded.SetDimVar(L"DIMDEC", 1), Status::Ok);
    // DIMRND rounds to a multiple of its value before the decimals are applied: 12.3 / 0.5 is
    // 24.6, which rounds to 25, and 25 times 0.5 is 12.5. One decimal alone would show 12.3.
    EXPECT_EQ(rounded.DisplayedText(), L"12.5");
}

TEST(Dimension, TakesVariablesFromOverridesThenStyleThenDefaults)
{
    Database db = Database::CreateDefault();
    ObjectId styleId;
    {
        auto table = db.OpenForWrite<DimStyleTable>(db.DimStyleTableId());
        auto style = std::make_unique<DimStyleRecord>(L"BIG");
        ASSERT_EQ(style->SetVar(L"DIMASZ", 5.0), Status::Ok);
        ASSERT_EQ(style->SetVar(L"DIMTXT", 7.0), Status::Ok);
        auto added = table->Add(std::move(style));
        ASSERT_TRUE(added);
        styleId = *added;
    }
    // The dimension is not in the drawing. It finds its style through the id alone, since the id
    // knows its database.
    AlignedDimension dim(Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(0, 5, 0), L"", styleId);
    ASSERT_EQ(dim.SetDimVar(L"dimtxt", 3.5), Status::Ok);  // caseless
    EXPECT_EQ(RealOf(*dim.DimVar(L"DIMTXT")), 3.5);        // the override
    EXPECT_EQ(RealOf(*dim.DimVar(L"DIMASZ")), 5.0);        // the style
    EXPECT_EQ(RealOf(*dim.DimVar(L"DIMEXO")), 0.625);      // the default
    // Reading an unknown variable gives no value, while setting it gives KeyNotFound. A known name
    // with a value of the wrong kind is InvalidInput instead.
    EXPECT_FALSE(dim.DimVar(L"DIMNOPE"));
    EXPECT_EQ(dim.SetDimVar(L"DIMNOPE", 1.0), Status::KeyNotFound);
    EXPECT_EQ(dim.SetDimVar(L"DIMASZ", std::wstring(L"big")), Status::InvalidInput);
    ASSERT_EQ(dim.SetDimVar(L"DIMSAH", std::int16_t{1}), Status::Ok);
    ASSERT_EQ(dim.SetDimVar(L"DIMBLK1", std::wstring(L"_DOT")), Status::Ok);

    // Kept as "ACAD" extended data: DSTYLE { code value ... } in the order of the variables.
    const CodedList xdata = dim.XData(L"ACAD");
    // Ten entries are the least for three overrides: three at the start up to and including "{",
    // two for each override (the code, then the value) and the closing "}".
    ASSERT_GE(xdata.size(), 10u);
    EXPECT_EQ(TextOf(xdata[1].value), std::wstring(L"DSTYLE"));
    EXPECT_EQ(TextOf(xdata[2].value), std::wstring(L"{"));
    EXPECT_EQ(IntOf(xdata[3].value), 140);  // DIMTXT
    EXPECT_EQ(xdata[4].code, 1040);
    EXPECT_EQ(TextOf(xdata.back().value), std::wstring(L"}"));
    const auto overrides = dim.DimVarOverrides();
    ASSERT_EQ(overrides.size(), 3u);
    EXPECT_EQ(overrides[0].first, L"DIMTXT");

    // Removing takes away the override and uncovers the style's 7.0. A second removal finds no
    // override and fails, although the variable still has a value from the style.
    ASSERT_EQ(dim.RemoveDimVar(L"DIMTXT"), Status::Ok);
    EXPECT_EQ(RealOf(*dim.DimVar(L"DIMTXT")), 7.0);
    EXPECT_EQ(dim.RemoveDimVar(L"DIMTXT"), Status::KeyNotFound);
    // A copy keeps them: they travel with the extended data.
    auto copy = dim.Clone();
    EXPECT_EQ(TextOf(*static_cast<Dimension*>(copy.get())->DimVar(L"DIMBLK1")),
              std::wstring(L"_DOT"));
}

// Several variables set at once leave the data one Set after another leaves, and stop at the
// first refusal with what came before it set.
TEST(Dimension, SettingSeveralVariablesAtOnceIsSettingEachInTurn)
{
    // DIMTXT is given twice to check that a later value replaces the earlier one, and that the
    // list is handled in its order.
    const std::pair<std::wstring_view, Value> values[] = {{L"DIMTXT", 3.5},
                                                          {L"DIMSAH", std::int16_t{1}},
                                                          {L"DIMASZ", 2.0},
                                                          {L"DIMTXT", 4.0},
                                                          {L"DIMBLK1", std::wstring(L"_DOT")}};
    AlignedDimension inTurn(Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(0, 5, 0));
    for (const auto& [name, value] : values)
        ASSERT_EQ(inTurn.SetDimVar(name, value), Status::Ok);
    AlignedDimension atOnce(Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(0, 5, 0));
    ASSERT_EQ(atOnce.SetDimVars(values), Status::Ok);
    // Comparing the extended data also compares order, codes and value widths, which comparing the
    // variables one by one would miss.
    EXPECT_EQ(atOnce.XData(L"ACAD"), inTurn.XData(L"ACAD"));
    EXPECT_EQ(RealOf(*atOnce.DimVar(L"DIMTXT")), 4.0);  // the later of two

    // The unknown name stands in the middle: DIMGAP before it is kept, and DIMEXE after it is not
    // reached. The call is therefore not all or nothing, and a caller that needs that must undo
    // the first part itself.
    const std::pair<std::wstring_view, Value> refused[] = {
        {L"DIMGAP", 1.5}, {L"DIMNOPE", 1.0}, {L"DIMEXE", 9.0}};
    AlignedDimension stopped(Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(0, 5, 0));
    EXPECT_EQ(stopped.SetDimVars(refused), Status::KeyNotFound);
    EXPECT_EQ(RealOf(*stopped.DimVar(L"DIMGAP")), 1.5);
    ASSERT_EQ(stopped.DimVarOverrides().size(), 1u);
    const std::pair<std::wstring_view, Value> wrongKind[] = {{L"DIMASZ", std::wstring(L"big")}};
    EXPECT_EQ(stopped.SetDimVars(wrongKind), Status::InvalidInput);
    // A refusal on the first value leaves the earlier DIMGAP override as it was.
    EXPECT_EQ(stopped.DimVarOverrides().size(), 1u);
}

TEST(Dimension, BuildsItsAnonymousBlock)
{
    Database db = Database::CreateDefault();
    auto made = std::make_unique<RotatedDimension>(0.0, Point3d(0, 0, 0), Point3d(100, 0, 0),
                                                   Point3d(50, 20, 0), L"<> mm");
    // With no decimals the text becomes "100 mm", which is looked for in the block below.
    ASSERT_EQ(made->SetDimVar(L"DIMDEC", 0), Status::Ok);
    const ObjectId id = AppendTo(db, db.ModelSpaceId(), std::move(made));
    ObjectId firstBlock;
    {
        // The dimension is open for write just within this scope. The block is then read on its
        // own, and the dimension opened again for the transform.
        auto dim = db.OpenForWrite<RotatedDimension>(id);
        ASSERT_EQ(dim->RecomputeBlock(), Status::Ok);
        firstBlock = dim->DimBlockId();
        // Above the middle of the dimension line: DIMGAP plus half the text height.
        ExpectPointNear(dim->TextPosition(), Point3d(50, 20 + 0.625 + 1.25, 0));
        auto box = dim->GeomExtents();
        ASSERT_TRUE(box);
        // The block's box: the points at y 0, the text (2.5 high) on top.
        EXPECT_NEAR(box->Min().y, 0.0, 1e-9);
        // The text is centered at 21.875, and half its height of 2.5 above that gives the top at
        // 23.125.
        EXPECT_NEAR(box->Max().y, 20 + 0.625 + 1.25 + 1.25, 1e-9);
        EXPECT_NEAR(box->Min().x, 0.0, 1e-9);
        EXPECT_NEAR(box->Max().x, 100.0, 1e-9);
    }
    {
        auto block = db.OpenForRead<BlockRecord>(firstBlock);
        ASSERT_TRUE(block);
        // Blocks built for dimensions are anonymous and get names that begin with "*D".
        EXPECT_TRUE(block->IsAnonymous());
        EXPECT_EQ(block->Name().rfind(L"*D", 0), 0u);
        int lines = 0, arrows = 0, texts = 0, points = 0;
        for (ObjectId part : block->EntityIds()) {
            auto entity = db.OpenForRead<Entity>(part);
            // Cast gives null for another kind, so each test stands alone. They are not chained
            // with else because the layer test below must see every entity, whatever its kind.
            if (Cast<Line>(entity.get()))
                ++lines;
            if (Cast<Solid>(entity.get()))
                ++arrows;
            if (auto* text = Cast<MText>(entity.get())) {
                ++texts;
                EXPECT_EQ(text->Contents(), L"100 mm");
            }
            // The entities on Defpoints mark the defining points, one for each of the three points
            // the dimension was made from.
            if (entity->Layer() == L"Defpoints")
                ++points;
        }
        EXPECT_EQ(lines, 2 + 1);  // extension lines, dimension line
        EXPECT_EQ(arrows, 2);
        EXPECT_EQ(texts, 1);
        EXPECT_EQ(points, 3);
    }
    {
        auto dim = db.OpenForWrite<RotatedDimension>(id);
        ASSERT_EQ(dim->TransformBy(Matrix3d::Scaling(2.0)), Status::Ok);
        // The transform replaces the block by a new one instead of changing the old one, so an id
        // kept from before refers to an erased record.
        EXPECT_NE(dim->DimBlockId(), firstBlock);  // built again
        EXPECT_NEAR(dim->Measurement(), 200.0, 1e-9);
    }
    // The second argument allows an erased object to be opened; without it the record could not be
    // examined here.
    auto old = db.OpenForRead<BlockRecord>(firstBlock, true);
    EXPECT_TRUE(old->IsErased());
}

// Every point follows a move and a turn; the measured angle stays and the block is built again
// with its arc about the moved crossing.
TEST(Dimension, TwoLineAngularFollowsATransformAndRebuildsItsBlock)
{
    Database db = Database::CreateDefault();
    const ObjectId id = AppendTo(db, db.ModelSpaceId(),
                                 std::make_unique<Angular2LineDimension>(
                                     Point3d(10, 0, 0), Point3d(20, 0, 0), Point3d(0, 10, 0),
                                     Point3d(0, 20, 0), Point3d(14, 14, 0)));
    auto dim = db.OpenForWrite<Angular2LineDimension>(id);
    ASSERT_TRUE(dim);
    ASSERT_EQ(dim->RecomputeBlock(), Status::Ok);
    const ObjectId firstBlock = dim->DimBlockId();
    // The product applies the rotation first and the translation second: (10, 0) turns to (0, 10)
    // and moves to (100, 60). In the other order the points would land elsewhere.
    const Matrix3d m =
        Matrix3d::Translation(Vector3d(100, 50, 0)) * Matrix3d::Rotation(kPi / 2.0, Vector3d::kZAxis);
    ASSERT_EQ(dim->TransformBy(m), Status::Ok);
    ExpectPointNear(dim->Line1Start(), Point3d(100, 60, 0));
    ExpectPointNear(dim->Line1End(), Point3d(100, 70, 0));
    ExpectPointNear(dim->Line2Start(), Point3d(90, 50, 0));
    ExpectPointNear(dim->Line2End(), Point3d(80, 50, 0));
    ExpectPointNear(dim->ArcPoint(), Point3d(86, 64, 0));
    EXPECT_NEAR(dim->Measurement(), kPi / 2.0, 1e-9);
    EXPECT_NE(dim->DimBlockId(), firstBlock);
    auto block = db.OpenForRead<BlockRecord>(dim->DimBlockId());
    ASSERT_TRUE(block);
    int arcs = 0;
    for (ObjectId part : block->EntityIds()) {
        // Opening as Arc fails for parts of another kind, so the condition picks out the arcs. The
        // count after the loop makes sure one was found.
        if (auto arc = db.OpenForRead<Arc>(part)) {
            ++arcs;
            // The crossing starts at the origin and so moves to (100, 50). The radius is the
            // distance from the crossing to the arc point (14, 14), about 19.8, which a move and a
            // turn leave alone.
            ExpectPointNear(arc->Center(), Point3d(100, 50, 0));
            EXPECT_NEAR(arc->Radius(), std::hypot(14.0, 14.0), 1e-9);
        }
    }
    EXPECT_EQ(arcs, 1);
}

// A rotated dimension turned out of its plane keeps measuring along its run: the angle is read
// in the plane it is carried into.
TEST(Dimension, ARotatedDimensionTurnedOutOfItsPlaneMeasuresTheSameRun)
{
    struct Case {
        const char* what;
        Vector3d axis;
        Vector3d run;  // where the run along +X lies after a quarter turn about the axis
    };
    const Case cases[] = {
        {"about the run itself", Vector3d::kXAxis, Vector3d::kXAxis},
        {"about Y: the run stands up", Vector3d::kYAxis, -Vector3d::kZAxis},
        {"about a slanted axis", Vector3d(1, 1, 0).Normal(), Vector3d(0.5, 0.5, -std::sqrt(0.5))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The run is along X with length 1000. If the rotation angle were kept as it was while the
        // normal changes, the measuring direction could leave the run and the measurement would
        // shrink.
        RotatedDimension dim(0.0, Point3d(0, 0, 0), Point3d(1000, 0, 0), Point3d(1000, -10, 0));
        ASSERT_EQ(dim.TransformBy(Matrix3d::Rotation(kPi / 2.0, c.axis, Point3d::kOrigin)),
                  Status::Ok);
        EXPECT_NEAR(dim.Measurement(), 1000.0, 1e-9);
        // The rotation angle is counted from the X axis of the dimension's own plane, so it means
        // nothing without the normal. Taking it back to world coordinates shows where the
        // dimension really measures.
        const Vector3d along = Matrix3d::PlaneToWorld(dim.Normal()) *
                               Vector3d(std::cos(dim.RotationRad()), std::sin(dim.RotationRad()), 0);
        EXPECT_NEAR(along.x, c.run.x, 1e-9);
        EXPECT_NEAR(along.y, c.run.y, 1e-9);
        EXPECT_NEAR(along.z, c.run.z, 1e-9);
    }
}

TEST(Dimension, NeedsADrawingForItsBlock)
{
    AlignedDimension dim(Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(0, 1, 0));
    // The block has to be added to a database, and this dimension is in none, so the call is
    // refused.
    EXPECT_EQ(dim.RecomputeBlock(), Status::InvalidInput);
    std::vector<std::unique_ptr<Entity>> parts;
    // Explode hands the parts to the caller without making a block, so it works outside a drawing
    // as well.
    ASSERT_EQ(dim.Explode(parts), Status::Ok);
    EXPECT_FALSE(parts.empty());
}

TEST(Dimension, KeepsEveryKindThroughDxf)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Dimension>()> make;
        // The value of group 70 before the flag for the text position is added. For the ordinate
        // kind the 64 is the flag for measuring X, giving 6 | 64 = 70.
        int kind;
        const wchar_t* marker;
    };
    const Case cases[] = {
        {"rotated",
         [] {
             return std::make_unique<RotatedDimension>(kPi / 6.0, Point3d(1, 2, 0),
                                                       Point3d(5, 2, 0), Point3d(3, 9, 0), L"<>");
         },
         0, L"AcDbRotatedDimension"},
        {"aligned",
         [] {
             return std::make_unique<AlignedDimension>(Point3d(1, 2, 0), Point3d(5, 6, 0),
                                                       Point3d(3, 9, 0));
         },
         1, L"AcDbAlignedDimension"},
        {"diametric",
         [] {
             return std::make_unique<DiametricDimension>(Point3d(1, 2, 0), Point3d(5, 6, 0), 3.0);
         },
         3, L"AcDbDiametricDimension"},
        {"radial",
         [] { return std::make_unique<RadialDimension>(Point3d(1, 2, 0), Point3d(5, 6, 0), 3.0); },
         4, L"AcDbRadialDimension"},
        {"angular",
         [] {
             return std::make_unique<Angular3PointDimension>(Point3d(0, 0, 0), Point3d(4, 0, 0),
                                                             Point3d(0, 4, 0), Point3d(3, 3, 0));
         },
         5, L"AcDb3PointAngularDimension"},
        {"two-line angular",
         [] {
             return std::make_unique<Angular2LineDimension>(Point3d(1, 0, 0), Point3d(4, 0, 0),
                                                            Point3d(0, 1, 0), Point3d(0, 4, 0),
                                                            Point3d(3, 3, 0));
         },
         2, L"AcDb2LineAngularDimension"},
        {"ordinate",
         [] {
             return std::make_unique<OrdinateDimension>(true, Point3d(4, 5, 0), Point3d(4, 9, 0));
         },
         6 | 64, L"AcDbOrdinateDimension"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Dimension> dim = c.make();
        // A text position set by hand turns on the 128 flag in group 70, so a two-line angular
        // dimension writes 2 | 128 = 130. Reading has to strip the flags before it takes the kind.
        ASSERT_EQ(dim->SetTextPosition(Point3d(7, 8, 0)), Status::Ok);
        CodedList groups;
        dim->AppendDxfFields(groups);
        EXPECT_EQ(IntOf(FindCode(groups, 70)->value), c.kind | 128);  // user text position
        // Several group 100 markers are written, from the base class to the most derived one, so
        // the last names the kind itself.
        EXPECT_EQ(TextOf(GroupsWithCode(groups, 100).back()->value), std::wstring(c.marker));

        // The class has to be chosen from the record before there is an object to read into.
        // ReadDxfFields then fills the object from the same groups.
        std::unique_ptr<Dimension> back = Dimension::CreateForDxf(DxfRecord(groups));
        ASSERT_NE(back, nullptr);
        // Classes are compared by address: each class has one descriptor object, so equal
        // addresses mean the same class.
        EXPECT_EQ(&back->Class(), &dim->Class());
        ASSERT_EQ(back->ReadDxfFields(DxfRecord(groups)), Status::Ok);
        EXPECT_NEAR(back->Measurement(), dim->Measurement(), 1e-9);
        EXPECT_EQ(back->DimensionText(), dim->DimensionText());
        EXPECT_FALSE(back->IsUsingDefaultTextPosition());
        ExpectPointNear(back->TextPosition(), Point3d(7, 8, 0));
        CodedList again;
        back->AppendDxfFields(again);
        // The same number of groups on the second writing shows that no field was dropped or added
        // on the way; the values are covered by the checks above.
        EXPECT_EQ(again.size(), groups.size());
    }
    // A record of another kind is refused.
    RadialDimension radial;
    const CodedList rotated = {{100, std::wstring(L"AcDbDimension")}, {70, std::int16_t{0}}};
    // Kind 0 is a rotated dimension. A radial one must refuse the record instead of reading points
    // that mean something else there.
    EXPECT_EQ(radial.ReadDxfFields(DxfRecord(rotated)), Status::WrongKind);
    // 7 matches no dimension kind, so there is no class to create and the result is null.
    EXPECT_EQ(Dimension::CreateForDxf(
                  DxfRecord({{100, std::wstring(L"AcDbDimension")}, {70, std::int16_t{7}}})),
              nullptr);
}

TEST(Dimension, KeepsItsHorizontalRotationInDegrees)
{
    RotatedDimension dim(0.0, Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(5, 5, 0));
    CodedList plain;
    dim.AppendDxfFields(plain);
    EXPECT_EQ(FindCode(plain, 51), nullptr) << "no group 51 while the rotation is 0";
    // Radians in the object, degrees in the file: -kPi / 6 is written as -30 and must come back
    // with its sign.
    ASSERT_EQ(dim.SetHorizontalRotationRad(-kPi / 6.0), Status::Ok);
    CodedList groups;
    dim.AppendDxfFields(groups);
    ASSERT_NE(FindCode(groups, 51), nullptr);
    EXPECT_NEAR(*RealOf(FindCode(groups, 51)->value), -30.0, 1e-9);
    RotatedDimension back;
    ASSERT_EQ(back.ReadDxfFields(DxfRecord(groups)), Status::Ok);
    EXPECT_NEAR(back.HorizontalRotationRad(), -kPi / 6.0, 1e-12);
}

// The text of the built block: turned from the horizontal direction when it has a rotation, and
// read from its other end with DIMTXTDIRECTION 1.
TEST(Dimension, DrawsItsTextFromTheHorizontalDirection)
{
    struct Case {
        const char* name;
        double textDeg;
        double horizontalDeg;
        int readingDirection;
        // The direction expected in the block: textDeg minus horizontalDeg when textDeg is not 0,
        // plus 180 for readingDirection 1. So 30 and -60 give 90, or 270 when read from the other
        // end, while the horizontal 40 of the first case has no effect as that text has no
        // rotation.
        double drawnDeg;
    };
    const Case cases[] = {
        {"along the line", 0, 40, 0, 0},
        {"rotated, no horizontal turn", 30, 0, 0, 30},
        {"rotated from the horizontal direction", 30, -60, 0, 90},
        {"right to left", 0, 0, 1, 180},
        {"rotated and right to left", 30, -60, 1, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Database db = Database::CreateDefault();
        auto made = std::make_unique<RotatedDimension>(0.0, Point3d(0, 0, 0), Point3d(100, 0, 0),
                                                       Point3d(50, 20, 0));
        ASSERT_EQ(made->SetTextRotationRad(c.textDeg * kPi / 180.0), Status::Ok);
        ASSERT_EQ(made->SetHorizontalRotationRad(c.horizontalDeg * kPi / 180.0), Status::Ok);
        if (c.readingDirection != 0)
            ASSERT_EQ(made->SetDimVar(L"DIMTXTDIRECTION", c.readingDirection), Status::Ok);
        const ObjectId id = AppendTo(db, db.ModelSpaceId(), std::move(made));
        auto dim = db.OpenForWrite<RotatedDimension>(id);
        ASSERT_EQ(dim->RecomputeBlock(), Status::Ok);
        auto block = db.OpenForRead<BlockRecord>(dim->DimBlockId());
        ASSERT_TRUE(block);
        // Without this flag the test would pass on a block that holds no text, because the check
        // sits inside the loop.
        bool found = false;
        for (ObjectId part : block->EntityIds()) {
            auto entity = db.OpenForRead<Entity>(part);
            if (auto* text = Cast<MText>(entity.get())) {
                found = true;
                const Vector3d expected(std::cos(c.drawnDeg * kPi / 180.0),
                                        std::sin(c.drawnDeg * kPi / 180.0), 0);
                // Unit vectors are compared instead of angles, so that 270 and -90 degrees count
                // as the same direction.
                EXPECT_NEAR((text->Direction().Normal() - expected).Length(), 0.0, 1e-9);
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST(Dimension, WritesItsRotationInDegrees)
{
    RotatedDimension dim(kPi / 2.0, Point3d(0, 0, 0), Point3d(0, 10, 0), Point3d(5, 0, 0));
    CodedList groups;
    dim.AppendDxfFields(groups);
    // The rotation is held in radians, while group 50 carries degrees, so kPi / 2 must be written
    // as 90.
    EXPECT_NEAR(*RealOf(FindCode(groups, 50)->value), 90.0, 1e-9);
}

}  // namespace
}  // namespace host
