// The dimension of one isometric piece: a level pipe dimensioned in the plan below it with its
// length and linked to it, the text turned as the view direction asks, a part measured between
// its connection points showing the host's value, a piece without two points refused, a sloped
// run with its two legs and its true length, or with the offset box its fitting and the pipe
// beyond call for (with a fitting at each end, the one the side test chooses), a vertical pipe
// dimensioned in its own plane, a text turned back with its run keeping its reading direction,
// and the text-direction option reading a half-turned text from its other end.
#include "AddIn/KXIsoPipe/dims/draw_dimension.h"

#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <cmath>

namespace {

using host::ObjectId;
using host::Point3d;

// One dimension copied out of model space, so a test can sort and compare the values once the
// entity itself is closed again. Dimensions() fills the fields by position, so a change of their
// order must be made there too.
struct Drawn {
    ObjectId id;
    // The dimension's own text. When it is empty the host shows its measured value instead.
    std::wstring text;
    // The distance the host measures, which can differ from what the text says.
    double measurement = 0;
    host::Vector3d normal;
    Point3d dimLine;
    double textRotationRad = 0;
    std::wstring layer;
};

// Each test places pieces through m_builder, calls DrawDimension with m_context and reads the
// result back out of model space. The context lasts for the whole test, so a test that loops over
// cases sets again whatever its cases vary.
class IsoDrawDimension : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The builder is made after the base fixture's set-up and, in TearDown, dropped before the
        // base takes its own part down.
        m_builder.emplace();
    }
    void TearDown() override
    {
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // Places a piece whose marks are offsets from `at`: a mark of (1500, 0, 0) on a piece at
    // height 2500 lies at height 2500. With `connection` the marks go in as connection points,
    // otherwise as length points, so a test decides which kind the dimension has to work from.
    ObjectId Piece(const wchar_t* name, const Point3d& at, std::vector<Point3d> marks,
                   std::vector<std::pair<std::wstring, std::wstring>> attributes,
                   bool connection = false)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = at;
        (connection ? spec.connectMarks : spec.lengthMarks) = std::move(marks);
        spec.linkKind = 1;
        spec.attributes = std::move(attributes);
        return m_builder->Place(spec);
    }
    // The ids are copied out first, so the model space record is closed before the entities are
    // opened one by one. Entities other than rotated dimensions are passed over. The result is in
    // block order, so tests that expect several dimensions sort them or search for the one they
    // need.
    std::vector<Drawn> Dimensions()
    {
        std::vector<Drawn> found;
        host::ObjectIdList members;
        if (auto space = host::OpenForRead<host::BlockRecord>(m_builder->Db().ModelSpaceId()))
            members = space->EntityIds();
        for (ObjectId id : members)
            if (auto dim = host::OpenForRead<host::RotatedDimension>(id))
                found.push_back({id, dim->DimensionText(), dim->Measurement(), dim->Normal(),
                                 dim->DimLinePoint(), dim->TextRotationRad(), dim->Layer()});
        return found;
    }
    // Gives the first string of the link data. A failed read and missing data both come out as an
    // empty text, which is what the tests compare with for an unlinked entity.
    static std::wstring Link(ObjectId id)
    {
        host::StringList strings;
        (void)hostutil::ReadXDataStrings(id, L"KX_ISO_DIMLINK", strings);
        return strings.empty() ? L"" : strings.front();
    }
    // The ASSERT leaves only this helper: a failed write marks the test as failed, but the test
    // itself runs on.
    void Save(const char* name) { ASSERT_TRUE(host::dxf::Write(m_builder->Db(), Folder() / name)); }
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    kxisopipe::IsoDimContext m_context;
};

TEST_F(IsoDrawDimension, ALevelPipeIsDimensionedBelowItWithItsLengthAndLinked)
{
    // The height of 2500 shows that the dimension is drawn at the pipe's own level and not at
    // zero.
    const ObjectId pipe =
        Piece(L"RT-001", {0, 0, 2500}, {{0, 0, 0}, {1500, 0, 0}}, {{L"S304", L"1500"}});
    ASSERT_TRUE(kxisopipe::DrawDimension(pipe, m_context));
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(dims[0].text, L"1500");
    EXPECT_NEAR(dims[0].measurement, 1500, 1e-6);
    EXPECT_NEAR(dims[0].dimLine.y, -10, 1e-6) << "the extension length below the pipe";
    EXPECT_NEAR(dims[0].dimLine.z, 2500, 1e-6);
    EXPECT_NEAR(dims[0].textRotationRad, 0, 1e-12);
    EXPECT_EQ(dims[0].layer, L"KX_ISODIM");
    // The link is checked both ways: the dimension holds the pipe's handle and the pipe holds the
    // dimension's.
    EXPECT_EQ(Link(dims[0].id), kxisopipe::IdHandleText(pipe));
    EXPECT_EQ(Link(pipe), kxisopipe::IdHandleText(dims[0].id));
    Save("level_pipe.dxf");
}

TEST_F(IsoDrawDimension, TheTextTurnsAsTheViewDirectionAsks)
{
    // planDeg is the pipe's heading in plan and rotationDeg the text rotation expected for it. The
    // rotation is compared as a positive angle, so a quarter turn clockwise is 270 and not -90.
    struct Case {
        const char* what;
        int view;
        double planDeg, rotationDeg;
    };
    const Case cases[] = {
        {"30 degrees from view 0", 0, 30, 30},
        {"90 degrees from view 0", 0, 90, 270},
        {"along +X from view 2", 2, 0, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new builder for each case gives a fresh drawing, so the single dimension found below
        // belongs to this case.
        m_builder.emplace();
        m_context.viewDir = c.view;
        // The far end is worked out from the heading, so the pipe is 1000 long in each case and
        // only its direction changes.
        const double rad = c.planDeg * M_PI / 180;
        const ObjectId pipe = Piece(L"RT-001", {0, 0, 0},
                                    {{0, 0, 0}, {1000 * std::cos(rad), 1000 * std::sin(rad), 0}},
                                    {{L"S304", L"1000"}});
        ASSERT_TRUE(kxisopipe::DrawDimension(pipe, m_context));
        const auto dims = Dimensions();
        ASSERT_EQ(dims.size(), 1u);
        EXPECT_NEAR(dims[0].textRotationRad, c.rotationDeg * M_PI / 180, 1e-9);
    }
}

// Uses two of the situations from the test above. Without the option they turn the text by 180 and
// 30 degrees. With it the rotation stays 0 in both, and only the half turn is passed on, through
// DIMTXTDIRECTION.
TEST_F(IsoDrawDimension, WithTheTextDirectionOptionAHalfTurnReadsTheTextFromItsOtherEnd)
{
    struct Case {
        const char* what;
        int view;
        int readingDirection;
    };
    const Case cases[] = {
        {"180 degrees from view 2: read from the other end", 2, 1},
        {"30 degrees from view 0: left as it is", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_builder.emplace();
        m_context.viewDir = c.view;
        m_context.textDirectionOption = true;
        // The view 0 case runs at 30 degrees and the view 2 case along +X, which is the half turn.
        const double rad = c.view == 0 ? M_PI / 6 : 0.0;
        const ObjectId pipe = Piece(L"RT-001", {0, 0, 0},
                                    {{0, 0, 0}, {1000 * std::cos(rad), 1000 * std::sin(rad), 0}},
                                    {{L"S304", L"1000"}});
        ASSERT_TRUE(kxisopipe::DrawDimension(pipe, m_context));
        const auto dims = Dimensions();
        ASSERT_EQ(dims.size(), 1u);
        EXPECT_NEAR(dims[0].textRotationRad, 0, 1e-12) << "no rotation with the option";
        auto dim = host::OpenForRead<host::RotatedDimension>(dims[0].id);
        ASSERT_TRUE(dim);
        // A variable that is not set, or holds no integer, is read as -1. It then fails both cases
        // and cannot pass for the expected 0.
        EXPECT_EQ(host::IntOf(dim->DimVar(L"DIMTXTDIRECTION").value_or(host::Value())).value_or(-1),
                  c.readingDirection);
    }
}

// Turned into the plan, dimensioned with its text along the run and turned back: the text lies
// along the sloped run, wherever the new plane's own X axis falls.
TEST_F(IsoDrawDimension, TheTextOfASlopedRunTurnedBackKeepsItsReadingDirection)
{
    // The run heads 30 degrees in plan, covers 1000 there and climbs 1000, so it is about 1414.2
    // long.
    const double rad = M_PI / 6;
    const Point3d upper{1000 * std::cos(rad), 1000 * std::sin(rad), 1000};
    const ObjectId run =
        Piece(L"RT-003", {0, 0, 0}, {{0, 0, 0}, upper}, {{L"S304", L"1000"}, {L"S402", L"1"}});
    ASSERT_TRUE(kxisopipe::DrawDimension(run, m_context));
    auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 3u);
    // The run's own dimension is the longest of the three: about 1414.2 against 1000 for each leg.
    const auto own = std::max_element(dims.begin(), dims.end(), [](const Drawn& a, const Drawn& b) {
        return a.measurement < b.measurement;
    });
    // The stored rotation is the heading in plan, 30 degrees, as for a level pipe seen from view
    // 0.
    EXPECT_NEAR(own->textRotationRad, rad, 1e-9);
    auto dim = host::OpenForRead<host::RotatedDimension>(own->id);
    ASSERT_TRUE(dim);
    // The check on the text's direction means something only if the plane's X axis has moved. With
    // no horizontal rotation this case would not reach the behaviour it is here for.
    EXPECT_GT(std::fabs(dim->HorizontalRotationRad()), 1e-6) << "the plane's axis moved";
    auto block = host::OpenForRead<host::BlockRecord>(dim->DimBlockId());
    ASSERT_TRUE(block);
    // The direction is read from the MText in the dimension's own block, which is the text as
    // drawn and not a setting of the dimension. It stays empty if the block has no MText, and the
    // assertion below then stops the test.
    std::optional<host::Vector3d> direction;
    for (ObjectId part : block->EntityIds())
        if (auto text = host::OpenForRead<host::MText>(part))
            direction = text->Direction().Normal();
    ASSERT_TRUE(direction);
    const host::Vector3d along = (upper - Point3d{0, 0, 0}).Normal();
    // The cross product of two unit vectors is 0 when they are parallel or opposite, so this shows
    // that the text lies along the run but not which way it reads.
    EXPECT_NEAR(direction->CrossProduct(along).Length(), 0, 1e-6) << "along the run";
}

TEST_F(IsoDrawDimension, APartShowsTheMeasuredValueAndAPieceWithoutTwoPointsIsRefused)
{
    // S304 says 999 while the connection points lie 200 apart, so a text taken from the attribute
    // would show up at once.
    const ObjectId part = Piece(L"RBR-01", {0, 0, 1000}, {{-100, 0, 0}, {100, 0, 0}},
                                {{L"S304", L"999"}}, true);
    ASSERT_TRUE(kxisopipe::DrawDimension(part, m_context));
    // With a single mark there is no distance to measure, and DrawDimension has to return false.
    const ObjectId lonely = Piece(L"RT-002", {0, 0, 0}, {{0, 0, 0}}, {{L"S304", L"10"}});
    EXPECT_FALSE(kxisopipe::DrawDimension(lonely, m_context));
    // Read after both calls, so the count of one also shows that the refused piece left no
    // dimension behind.
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(dims[0].text, L"") << "the host's measured value";
    EXPECT_NEAR(dims[0].measurement, 200, 1e-6);
}

TEST_F(IsoDrawDimension, ASlopedRunGetsItsTwoLegsAndItsTrueLength)
{
    // The run goes 1000 along x and 1000 up, so both legs measure 1000 and the sloped length is
    // about 1414.2.
    const ObjectId run = Piece(L"RT-003", {0, 0, 1000}, {{0, 0, 0}, {1000, 0, 1000}},
                               {{L"S304", L"1000"}, {L"S402", L"1"}});
    ASSERT_TRUE(kxisopipe::DrawDimension(run, m_context));
    auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 3u);
    // Sorting puts the two legs first and the run's own dimension last. The legs are equal, so
    // their order between themselves does not matter to the checks.
    std::sort(dims.begin(), dims.end(),
              [](const Drawn& a, const Drawn& b) { return a.measurement < b.measurement; });
    EXPECT_EQ(dims[0].text, L"1000");
    EXPECT_EQ(dims[1].text, L"1000");
    // 1414.21 and 0.4 make 1414.61, whose whole part is 1414.
    EXPECT_EQ(dims[2].text, L"1414") << "the true length, its whole part after 0.4";
    EXPECT_NEAR(dims[2].measurement, 1000 * std::sqrt(2.0), 1e-6);
    EXPECT_EQ(Link(run), kxisopipe::IdHandleText(dims[2].id)) << "only the run's own is linked";
    EXPECT_EQ(Link(dims[0].id), L"");
    Save("sloped_run.dxf");
}

TEST_F(IsoDrawDimension, AVerticalPipeIsDimensionedInAnUprightPlane)
{
    // Both ends share the same x and y, so the riser is a single point in plan and a dimension
    // lying in the plan would measure 0.
    const ObjectId riser = Piece(L"RBS-01", {500, 500, 1000}, {{0, 0, 0}, {0, 0, 1000}},
                                 {{L"S304", L"1000"}});
    ASSERT_TRUE(kxisopipe::DrawDimension(riser, m_context));
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(dims[0].text, L"1000");
    EXPECT_NEAR(dims[0].measurement, 1000, 1e-6);
    EXPECT_NEAR(dims[0].normal.z, 0, 1e-9) << "turned out of the plan";
    // Turned into the plan about the X axis and back: the dimension stands in the plane that
    // holds the X axis and the riser.
    EXPECT_NEAR(std::fabs(dims[0].normal.y), 1, 1e-9);
    Save("vertical_pipe.dxf");
}

TEST_F(IsoDrawDimension, AnOffsetGetsItsBoxAndThreeDimensionsWhereAPipeGoesOnBeyondItsFitting)
{
    // `texts` holds the texts of all the dimensions drawn and `boxes` the number of solids in
    // model space.
    struct Case {
        const char* what;
        bool fitting;
        std::vector<std::wstring> texts;  // sorted
        std::size_t boxes;
    };
    // The run covers 1000 by 500 in plan and rises 1000. Without a fitting, 1118 is its length in
    // plan, the root of 1250000, and 1000 its rise. The 1414 matches the diagonal of 1000 by 1000,
    // while the points themselves lie 1500 apart. With the fitting, the offset of 500 across the
    // pipe's line gets a dimension of its own.
    const Case cases[] = {
        {"no fitting at the run: its legs and true length", false, {L"1000", L"1118", L"1414"}, 0},
        {"a fitting with a pipe beyond: the offset, its legs and the box",
         true,
         {L"1000", L"1000", L"500"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_builder.emplace();
        // The ids live in one shared object that outlasts the drawing. They are cleared before
        // each case, because ids from an earlier drawing mean nothing in the new one.
        kxisopipe::ConversionIds& ids = kxisopipe::Conversion();
        ids.Clear();
        // The option is on in both cases, so the first one shows that the option by itself does
        // not bring a box.
        m_context.offsetBox = L"ON";
        // A run rising from (0, 0, 0) to (1000, 500, 1000) off a level pipe along x.
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-003";
        spec.lengthMarks = {{0, 0, 0}, {1000, 500, 1000}};
        // The run carries the same two points as length marks and as connection marks, so the
        // result does not depend on which kind is read.
        spec.connectMarks = spec.lengthMarks;
        spec.linkKind = 1;
        spec.attributes = {{L"S304", L"1000"}, {L"S402", L"1"}};
        const ObjectId run = m_builder->Place(spec);
        ids.isoObjIds = {run};
        if (c.fitting) {
            // The fitting sits on the run's lower end. The pipe added after it arrives from x =
            // -2000 and ends at the same point, so it continues beyond the fitting.
            ids.isoObjIds.push_back(
                m_builder->PartAt(L"RBL-01", {0, 0, 0}, {{0, 0, 0}}, 1, {{L"S401", L"0"}}));
            ids.isoObjIds.push_back(
                m_builder->PartAt(L"RT-004", {-2000, 0, 0}, {{-2000, 0, 0}, {0, 0, 0}}, 1));
        }
        ASSERT_TRUE(kxisopipe::DrawDimension(run, m_context));
        std::vector<std::wstring> texts;
        for (const Drawn& d : Dimensions())
            texts.push_back(d.text);
        // These are sorted as texts, so "500" comes after "1000". The expected list gets the same
        // sort, and the order in the case table is free.
        std::sort(texts.begin(), texts.end());
        std::vector<std::wstring> expected = c.texts;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
        std::size_t boxes = 0;
        host::ObjectIdList members;
        if (auto model = host::OpenForRead<host::BlockRecord>(m_builder->Db().ModelSpaceId()))
            members = model->EntityIds();
        for (ObjectId id : members)
            if (auto solid = host::OpenForRead<host::Solid3d>(id)) {
                ++boxes;
                EXPECT_EQ(solid->Layer(), L"KX_ISOSQUAREBOX");
            }
        EXPECT_EQ(boxes, c.boxes);
        ids.Clear();
    }
}

// A fitting at each end of the offset: the one level with the run's lower end comes first unless
// its far joint lies right of the run, which turns the run round to the upper fitting.
TEST_F(IsoDrawDimension, WithAFittingAtEachEndTheSideOfTheLowerOnesFarJointChoosesTheFitting)
{
    struct Case {
        const char* what;
        // A world position, as PartAt takes its marks, and the second joint of the fitting at the
        // origin.
        Point3d lowerFarJoint;
        // This is the level of the run's other end: 1000 when the lower fitting is chosen and 0
        // when the upper one is.
        double offsetHeight;  // the offset's dimension lies at the level the box is taken from
    };
    // The side follows from the cross product of the run's plan direction (1000, 500) with the
    // joint. For (-100, 0) it is 1000 * 0 - 500 * -100 = 50000, which is positive and so left. For
    // (0, -100) it is 1000 * -100 - 500 * 0 = -100000, which is right.
    const Case cases[] = {
        {"far joint on the left: the lower fitting and the pipe beyond it", {-100, 0, 0}, 1000},
        {"far joint on the right: the upper fitting and the pipe beyond it", {0, -100, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_builder.emplace();
        kxisopipe::ConversionIds& ids = kxisopipe::Conversion();
        ids.Clear();
        m_context.offsetBox = L"ON";
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-003";
        spec.lengthMarks = {{0, 0, 0}, {1000, 500, 1000}};
        spec.connectMarks = spec.lengthMarks;
        spec.linkKind = 1;
        spec.attributes = {{L"S304", L"1000"}, {L"S402", L"1"}};
        const ObjectId run = m_builder->Place(spec);
        // Of the two joints in the table only the left one has y = 0, so y is enough to tell the
        // cases apart.
        const bool leftJoint = c.lowerFarJoint.y == 0;
        ids.isoObjIds = {
            run,
            m_builder->PartAt(L"RBL-01", {0, 0, 0}, {{0, 0, 0}, c.lowerFarJoint}, 1),
            m_builder->PartAt(L"RBL-02", {1000, 500, 1000}, {{1000, 500, 1000}}, 1),
        };
        // Only the fitting the side test should choose has a pipe beyond it.
        if (leftJoint)
            ids.isoObjIds.push_back(
                m_builder->PartAt(L"RT-004", {-2000, 0, 0}, {{-2000, 0, 0}, {0, 0, 0}}, 1));
        else
            ids.isoObjIds.push_back(m_builder->PartAt(L"RT-004", {1000, 500, 1000},
                                                      {{1000, 500, 1000}, {3000, 500, 1000}}, 1));
        ASSERT_TRUE(kxisopipe::DrawDimension(run, m_context));
        std::vector<std::wstring> texts;
        // Stays empty until a dimension reading "500" turns up. A missing offset dimension is thus
        // told apart from one at height 0, which is a valid result in the second case.
        std::optional<double> offsetHeight;
        for (const Drawn& d : Dimensions()) {
            texts.push_back(d.text);
            if (d.text == L"500")
                offsetHeight = d.dimLine.z;
        }
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, (std::vector<std::wstring>{L"1000", L"1000", L"500"}))
            << "the offset, its legs and no true length";
        ASSERT_TRUE(offsetHeight);
        EXPECT_NEAR(*offsetHeight, c.offsetHeight, 1e-6);
        ids.Clear();
    }
}

}  // namespace
