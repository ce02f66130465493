// Dimensions from point lists and description records, and the dimension styles of leader arrows.
#include "hostutil/annotation.h"

#include "host/base/text.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/geom/angles.h"
#include "hostutil/tests/annotation_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hostutil::testing {
namespace {

using host::Point3d;

using CreateDimension = AnnotationTest;

// The creation result is checked with EXPECT, so a failed call is recorded and the test carries
// on. Own records a second failure and gives null when the entity is not a dimension, which is why
// most callers assert on the pointer or on the cast made from it before reading anything.
std::unique_ptr<host::Dimension> Make(const std::vector<Point3d>& points, const dimdata& d)
{
    host::Entity* made = nullptr;
    EXPECT_EQ(ApiComn_CreateDimension(&made, points, &d), 0);
    return Own<host::Dimension>(made);
}

// One record is reused for all kinds, with just kind and oblique changed between steps, so a value
// set for one kind is still there for the next.
TEST_F(CreateDimension, MakesEachKindFromItsPoints)
{
    dimdata d = Description();
    // The first two points are the extension line origins and the third lies on the dimension
    // line. From (10, 0) to (10, 5) the direction is 90 degrees, and that angle feeds both the
    // rotation and the slant checked below.
    const std::vector<Point3d> linear = {Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(10, 5, 0)};

    d.kind = 0;  // dimension line point straight above the second point: a horizontal dimension
    auto rotated = Make(linear, d);
    auto* r = host::Cast<host::RotatedDimension>(rotated.get());
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->XLine1Point().IsEqualTo(linear[0]));
    EXPECT_TRUE(r->XLine2Point().IsEqualTo(linear[1]));
    EXPECT_TRUE(r->DimLinePoint().IsEqualTo(linear[2]));
    EXPECT_NEAR(r->RotationRad(), host::kPi, 1e-12);  // 90 degrees plus a quarter turn
    EXPECT_NEAR(r->ObliqueRad(), 0.0, 1e-12);
    // A rotation of pi runs along the x axis just as 0 does, so the measured length is the x
    // distance 10 - 0.
    EXPECT_NEAR(r->Measurement(), 10.0, 1e-9);

    d.oblique = 1;  // the angle slants the extension lines instead
    auto slanted = Make(linear, d);
    auto* s = host::Cast<host::RotatedDimension>(slanted.get());
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->ObliqueRad(), host::kHalfPi, 1e-12);
    EXPECT_NEAR(s->RotationRad(), 0.0, 1e-12);

    d.kind = 1;
    // The first two points span a 6-8-10 triangle, so the aligned length is 10. For the slant,
    // atan2(-8, -6) gives -2.214, while the expected angle is counted from 0 to 2 pi as 4.069.
    // Taking off kTwoPi makes up that difference: 1.571 - 4.069 = -2.498.
    const std::vector<Point3d> diagonal = {Point3d(0, 0, 0), Point3d(6, 8, 0), Point3d(6, 12, 0)};
    auto aligned = Make(diagonal, d);
    auto* a = host::Cast<host::AlignedDimension>(aligned.get());
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->Measurement(), 10.0, 1e-9);
    // 90 degrees (second to third point) less the angle from the second point back to the first.
    EXPECT_NEAR(a->ObliqueRad(), host::kHalfPi - std::atan2(-8.0, -6.0) - host::kTwoPi, 1e-12);
    d.oblique = 2;  // only exactly 1 slants an aligned dimension
    // The dimension returned by Make lives until the end of this full expression, so the cast
    // pointer is still valid when ObliqueRad is read.
    EXPECT_NEAR(host::Cast<host::AlignedDimension>(Make(diagonal, d).get())->ObliqueRad(), 0.0,
                1e-12);

    d.kind = 2;
    // Centre and chord point lie 3 and 4 apart in x and y, which makes the radius 5. The third
    // point enters none of these expectations, but the list needs it: a radial dimension with two
    // points is refused.
    const std::vector<Point3d> circle = {Point3d(5, 5, 0), Point3d(8, 9, 0), Point3d(20, 20, 0)};
    auto radial = Make(circle, d);
    auto* rad = host::Cast<host::RadialDimension>(radial.get());
    ASSERT_NE(rad, nullptr);
    EXPECT_TRUE(rad->Center().IsEqualTo(circle[0]));
    EXPECT_TRUE(rad->ChordPoint().IsEqualTo(circle[1]));
    EXPECT_NEAR(rad->Measurement(), 5.0, 1e-9);

    // The same list reads differently here: the first point is no longer the centre but the chord
    // point on the far side of the circle.
    d.kind = 3;
    auto diametric = Make(circle, d);
    auto* dia = host::Cast<host::DiametricDimension>(diametric.get());
    ASSERT_NE(dia, nullptr);
    EXPECT_TRUE(dia->FarChordPoint().IsEqualTo(circle[0]));
    EXPECT_TRUE(dia->ChordPoint().IsEqualTo(circle[1]));

    d.kind = 4;
    // The order is vertex, one point on each side, then the arc point. (7, 7) lies between the two
    // axes, inside the right angle, and the expected measurement is that quarter turn.
    const std::vector<Point3d> angle = {Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(0, 10, 0),
                                        Point3d(7, 7, 0)};
    auto angular = Make(angle, d);
    auto* ang = host::Cast<host::Angular3PointDimension>(angular.get());
    ASSERT_NE(ang, nullptr);
    EXPECT_TRUE(ang->CenterPoint().IsEqualTo(angle[0]));
    EXPECT_TRUE(ang->XLine1Point().IsEqualTo(angle[1]));
    EXPECT_TRUE(ang->XLine2Point().IsEqualTo(angle[2]));
    EXPECT_TRUE(ang->ArcPoint().IsEqualTo(angle[3]));
    EXPECT_NEAR(ang->Measurement(), host::kHalfPi, 1e-12);
}

// The sizes, gaps, decimals and fit set here differ from those Description() gives, so a value
// read back can be traced to this test's record.
TEST_F(CreateDimension, CarriesTheRecordAsOverridesOfItsOwn)
{
    dimdata d = Description();
    d.arrowSize = 3.0;
    d.arrow1 = 1;   // _DOT
    d.arrow2 = 0;   // the default arrow
    // Just the first extension line is suppressed, so DIMSE1 and DIMSE2 must come back different;
    // a mix-up of the two flags would show.
    d.suppressExtLine1 = true;
    d.forceLineInside = true;
    d.textGap = 0.4;
    d.extBeyondLine = 1.5;
    d.extOffset = 0.2;
    d.textAbove = 0;
    // This one field feeds DIMDEC for lengths and DIMADEC for angles, and it also decides the
    // three places in the "10.000" checked at the end.
    d.decimals = 3;
    d.textFit = 1;
    d.textHeight = 1.8;
    // Block references in the overrides are resolved once the dimension is in the drawing.
    const host::ObjectId id =
        AddToModelSpace(Make({Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(10, 5, 0)}, d));
    auto dim = Db().OpenForRead<host::Dimension>(id);
    ASSERT_TRUE(dim);

    const auto real = [&](const wchar_t* name) { return host::RealOf(*dim->DimVar(name)); };
    const auto integer = [&](const wchar_t* name) { return host::IntOf(*dim->DimVar(name)); };
    // DIMSAH must be 1 for the separate arrows in DIMBLK1 and DIMBLK2 to count; at 0 the single
    // DIMBLK would serve both ends.
    EXPECT_EQ(integer(L"DIMSAH"), 1);
    EXPECT_EQ(real(L"DIMASZ"), 3.0);
    EXPECT_EQ(integer(L"DIMSE1"), 1);
    EXPECT_EQ(integer(L"DIMSE2"), 0);
    EXPECT_EQ(integer(L"DIMTOFL"), 1);
    EXPECT_EQ(real(L"DIMGAP"), 0.4);
    EXPECT_EQ(real(L"DIMEXE"), 1.5);
    EXPECT_EQ(real(L"DIMEXO"), 0.2);
    EXPECT_EQ(integer(L"DIMTAD"), 0);
    EXPECT_EQ(integer(L"DIMDEC"), 3);
    EXPECT_EQ(integer(L"DIMADEC"), 3);
    EXPECT_EQ(integer(L"DIMATFIT"), 1);
    EXPECT_EQ(real(L"DIMTXT"), 1.8);
    // The first arrow is the drawing's "_DOT" block, made for it; the second the default.
    const auto block1 = host::IdOf(*dim->DimVar(L"DIMBLK1"));
    ASSERT_TRUE(block1.has_value());
    EXPECT_TRUE(host::EqualCaseless(BlockNameOf(*block1), L"_DOT"));
    // The default arrow names no block (a null handle).
    const auto block2 = host::IdOf(*dim->DimVar(L"DIMBLK2"));
    EXPECT_TRUE(!block2 || block2->IsNull());
    EXPECT_NE(host::TextOf(*dim->DimVar(L"DIMBLK2")), L"_DOT");
    // The values travel as overrides on the dimension, so it still refers to the drawing's current
    // style and needs no style of its own.
    EXPECT_EQ(dim->DimStyleId(), Db().CurrentDimStyle());
    EXPECT_EQ(dim->FormattedMeasurement(), L"10.000");
}

TEST_F(CreateDimension, FormsTheTextFromTextPrefixAndSuffix)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* prefix;
        const wchar_t* suffix;
        const wchar_t* dimPost;  // null: no override
        const wchar_t* shown;
    };
    // In DIMPOST and in the text, <> stands for the measurement, here 10 shown with one decimal.
    // Prefix "W" and suffix "H" become "W<>H" and show as "W10.0H". In the last case the prefix is
    // still stored as "L=<>", but the text "fixed" has no <> and so replaces the whole display.
    const Case cases[] = {
        {nullptr, L"L=", nullptr, L"L=<>", L"L=10.0"},
        {nullptr, nullptr, L"mm", L"<>mm", L"10.0mm"},
        {nullptr, L"W", L"H", L"W<>H", L"W10.0H"},
        {nullptr, nullptr, nullptr, nullptr, L"10.0"},
        {L"<> (typ.)", nullptr, nullptr, nullptr, L"10.0 (typ.)"},
        {L"fixed", L"L=", nullptr, L"L=<>", L"fixed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.dimPost ? host::ToUtf8(c.dimPost) : "none"));
        dimdata d = Description();
        d.text = c.text;
        d.prefix = c.prefix;
        d.suffix = c.suffix;
        auto dim = Make({Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(10, 5, 0)}, d);
        ASSERT_NE(dim, nullptr);
        EXPECT_EQ(dim->DimensionText(), c.text ? c.text : L"");
        // The list of overrides is searched because reading the variable through DimVar would not
        // show whether the value is the dimension's own or comes from its style.
        bool overridden = false;
        for (const auto& [name, value] : dim->DimVarOverrides()) {
            if (name == L"DIMPOST") {
                overridden = true;
                // Stops an unexpected override from being compared with a null pointer.
                ASSERT_NE(c.dimPost, nullptr);
                EXPECT_EQ(host::TextOf(value), c.dimPost);
            }
        }
        EXPECT_EQ(overridden, c.dimPost != nullptr);
        EXPECT_EQ(dim->DisplayedText(), c.shown);
    }
}

TEST_F(CreateDimension, PlacesTheTextAtTheLastPointUnlessPlacedByDefault)
{
    dimdata d = Description();
    // The third point has two uses: it places the dimension line and, when defaultTextPosition is
    // false, the text as well.
    const std::vector<Point3d> points = {Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(3, 7, 0)};
    d.defaultTextPosition = false;
    auto given = Make(points, d);
    EXPECT_FALSE(given->IsUsingDefaultTextPosition());
    EXPECT_TRUE(given->TextPosition().IsEqualTo(points.back()));
    d.defaultTextPosition = true;
    EXPECT_TRUE(Make(points, d)->IsUsingDefaultTextPosition());
}

TEST_F(CreateDimension, RefusesShortPointListsAndUnknownArrowsMakingNothing)
{
    struct Case {
        const char* what;
        int kind;
        std::size_t points;
        int arrow1, arrow2;
        int expected;
    };
    // Kinds 0 and 2 need more than two points and kind 4 more than three. Arrow numbers -1 and 20
    // fall just outside the accepted range. The last case has no points and arrows of 99 yet
    // expects 0, so an unknown kind must be answered before points and arrows are judged.
    const Case cases[] = {
        {"rotated with two points", 0, 2, 1, 1, -1},
        {"radial with two points", 2, 2, 1, 1, -1},
        {"angular with three points", 4, 3, 1, 1, -1},
        {"no points", 1, 0, 1, 1, -1},
        {"first arrow 20", 0, 3, 20, 1, -1},
        {"second arrow -1", 0, 3, 1, -1, -1},
        {"unknown kind", 5, 3, 1, 1, 0},  // nothing made, as callers expect of other kinds
        {"negative kind", -1, 0, 99, 99, 0},
    };
    // One count serves all cases because none may add a block. The "second arrow -1" case depends
    // on it most: its first arrow is valid, and its block must not be made before the second has
    // been checked.
    const std::size_t blocks = RecordCount(Db().BlockTableId());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dimdata d = Description();
        d.kind = c.kind;
        d.arrow1 = c.arrow1;
        d.arrow2 = c.arrow2;
        const std::vector<Point3d> points(c.points, Point3d(1, 2, 0));
        // The address is never dereferenced; it only gives the function something non-null to
        // overwrite.
        host::Entity* made = reinterpret_cast<host::Entity*>(0x1);  // a stale value is cleared
        EXPECT_EQ(ApiComn_CreateDimension(&made, points, &d), c.expected);
        EXPECT_EQ(made, nullptr);
        EXPECT_EQ(RecordCount(Db().BlockTableId()), blocks);  // no arrow block made either
    }
    host::Entity* made = nullptr;
    EXPECT_EQ(ApiComn_CreateDimension(&made, {Point3d(), Point3d(), Point3d()}, nullptr), -1);
    EXPECT_EQ(ApiComn_CreateDimension(nullptr, {Point3d(), Point3d(), Point3d()}, nullptr), -1);
    // Comes after the other checks because creation needs a working database. The record and the
    // points passed next are acceptable, so -1 can only stem from its absence.
    host::SetWorkingDatabase(nullptr);
    const dimdata d = Description();
    EXPECT_EQ(ApiComn_CreateDimension(&made, {Point3d(), Point3d(), Point3d()}, &d), -1);
    EXPECT_EQ(made, nullptr);
}

TEST_F(CreateDimension, MakesEachArrowBlockOnce)
{
    dimdata d = Description();
    d.arrow1 = 19;
    d.arrow2 = 19;
    // Counted before the first dimension is made, since the arrow block is created along with it.
    // Two dimensions with two arrows each then use style 19 four times, and the table may grow by
    // just one.
    const std::size_t blocks = RecordCount(Db().BlockTableId());
    const host::ObjectId firstId =
        AddToModelSpace(Make({Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(10, 5, 0)}, d));
    const host::ObjectId secondId =
        AddToModelSpace(Make({Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(10, 5, 0)}, d));
    auto first = Db().OpenForRead<host::Dimension>(firstId);
    auto second = Db().OpenForRead<host::Dimension>(secondId);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(RecordCount(Db().BlockTableId()), blocks + 1);
    // Compares the second arrow of one dimension with the first arrow of the other, so sharing is
    // shown across both ends and both dimensions.
    EXPECT_EQ(host::IdOf(*first->DimVar(L"DIMBLK2")), host::IdOf(*second->DimVar(L"DIMBLK1")));
    EXPECT_EQ(BlockNameOf(*host::IdOf(*first->DimVar(L"DIMBLK1"))), L"_ArchTick");
}

using ArrowDimStyle = AnnotationTest;

TEST_F(ArrowDimStyle, CreatesAMissingStyleOnceAndUsesItUnchanged)
{
    const std::size_t styles = RecordCount(Db().DimStyleTableId());
    host::ObjectId id;
    ASSERT_EQ(ApiComn_ArrowDimStyle(L"Leader$OPEN", L"_OPEN", &id, 3.0), 0);
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(RecordCount(Db().DimStyleTableId()), styles + 1);
    {
        // The inner scope lets go of the style before it is asked for again below.
        auto style = Db().OpenForRead<host::DimStyleRecord>(id);
        ASSERT_TRUE(style);
        EXPECT_EQ(style->Name(), L"Leader$OPEN");
        EXPECT_EQ(host::RealOf(style->Var(L"DIMASZ")->value), 3.0);
        const auto arrow = host::IdOf(style->Var(L"DIMLDRBLK")->value);
        ASSERT_TRUE(arrow.has_value());
        // The arrow was requested as "_OPEN" and the block is named "_Open": the request ignores
        // case, while the block gets its own fixed spelling.
        EXPECT_EQ(BlockNameOf(*arrow), L"_Open");
    }
    // Found again, whatever the arrow and size now asked for.
    host::ObjectId again;
    // Found under different capitals as well. A lookup that minded case would add a second style
    // and break the count below.
    ASSERT_EQ(ApiComn_ArrowDimStyle(L"leader$open", L"_DOT", &again, 9.0), 0);
    EXPECT_EQ(again, id);
    // For a style that exists, both the arrow name and the id pointer may be null.
    EXPECT_EQ(ApiComn_ArrowDimStyle(L"Leader$OPEN", nullptr, nullptr, 9.0), 0);
    EXPECT_EQ(RecordCount(Db().DimStyleTableId()), styles + 1);
    EXPECT_EQ(host::RealOf(Db().OpenForRead<host::DimStyleRecord>(id)->Var(L"DIMASZ")->value), 3.0);

    // The default arrow: a style whose leader arrow is left at the default.
    host::ObjectId plain;
    ASSERT_EQ(ApiComn_ArrowDimStyle(L"Leader$", L"", &plain, 2.5), 0);
    EXPECT_TRUE(host::IdOf(Db().OpenForRead<host::DimStyleRecord>(plain)->Var(L"DIMLDRBLK")->value)
                    ->IsNull());
}

TEST_F(ArrowDimStyle, ReportsWhatItCouldNotDo)
{
    const std::size_t styles = RecordCount(Db().DimStyleTableId());
    // Starts with a valid id, so the null found after the next call proves that the function
    // cleared it.
    host::ObjectId id = Db().CurrentDimStyle();
    // Missing and no arrow given: nothing is made, and no id.
    EXPECT_EQ(ApiComn_ArrowDimStyle(L"Nothing", nullptr, &id, 2.5), 0);
    // The call above answers 0 although no style exists, so a caller has to look at the id and not
    // at the result alone.
    EXPECT_TRUE(id.IsNull());
    EXPECT_EQ(ApiComn_ArrowDimStyle(L"Bad<Name", L"_DOT", &id, 2.5), -2);
    EXPECT_EQ(ApiComn_ArrowDimStyle(L"", L"_DOT", &id, 2.5), -2);
    EXPECT_EQ(ApiComn_ArrowDimStyle(nullptr, L"_DOT", &id, 2.5), -2);
    // The style name is acceptable here and the arrow is what fails. The arrow has to be resolved
    // before the style is added, or the count below would rise.
    EXPECT_EQ(ApiComn_ArrowDimStyle(L"Leader$ODD", L"_NoSuchArrow", &id, 2.5), -2);
    EXPECT_EQ(RecordCount(Db().DimStyleTableId()), styles);
    // Without a working database the answer is -1, distinct from the -2 for a bad name or arrow,
    // even though both arguments of the next call are good.
    host::SetWorkingDatabase(nullptr);
    EXPECT_EQ(ApiComn_ArrowDimStyle(L"Leader$DOT", L"_DOT", &id, 2.5), -1);
}

}  // namespace
}  // namespace hostutil::testing
