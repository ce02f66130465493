// The 3D preview of a dragged route segment, as one preview drawing records it: the template of
// the command and shape, the segment as a piece scaled to its length (1 when it has none), the
// rise from the previous piece's height only when it differs by more than 1, lines without a
// template, the straight piece lying or standing by the whole parts of its heights, and the
// template read into the drawing once.
#include "AddIn/KXDrag3D/companion/preview_3d.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/drag_steps.h"
#include "AddIn/KXDrag3D/companion/preview_turns.h"
#include "AddIn/KXDrag3D/records/placement_records.h"
#include "AddIn/KXDrag3D/tests/top_level_draw_recorder.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::Point3d;
using kxdrag3d::CKxDrag3D;

// Where a drawn piece runs: its insertion and the end of its unit length, and its section.
struct DrawnPiece {
    // Both points are images under the block transform, of (0,0,0) and of (1,0,0). Because a
    // template is one unit long along X, their distance is the X scale, which is the drawn length.
    Point3d from, to;
    // The Y scale and the Z scale of the reference, in that order. For a square duct they compare
    // directly with section sizes such as 150 and 120.
    double first = 0, second = 0;
};

// Holds one document, one previous piece and one drag for each test. A test calls Companion() once
// to start the drag, changes the palette fields as it likes, calls Sample() for each preview
// drawing and picks the template's references out of the result with Pieces().
class Preview3dTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process-wide host state is cleared before the document is made, so documents and system
        // variables such as ELEVATION don't carry over from an earlier test.
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(m_doc->GetDatabase());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder carries the test's name, so tests don't overwrite each other's main.ini. It
        // is emptied first because a previous run may have left files in it.
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "drag3d_preview" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        // This is the piece the route continues from. It ends at x 1000 and lies at height 2000,
        // which is the height the palette's is compared with: 2600 on the palette gives a rise of
        // 600. Its 150 and 120 come back as the section of the rise.
        m_previous = m_builder->Piece(
            L"RT-001", Point3d(0, 0, 2000), Point3d(1000, 0, 2000), 1,
            {{L"S401", L"2000"}, {L"S120", L"80"}, {L"S121", L"150"}, {L"S122", L"120"}});
        m_data.drag = &m_drag;
    }
    void TearDown() override
    {
        // The companion is null in a test that never called Companion(). Otherwise the drag is
        // ended while the companion, the drag data and the document still exist. The companion and
        // the builder then go before the host state they work on is reset.
        if (m_companion)
            m_companion->End(m_data);
        m_companion.reset();
        m_builder.reset();
        host::ResetProcessState();
    }
    // A followed route drag in 3D; the system folder is the sample data's unless told.
    CKxDrag3D& Companion(const wchar_t* command, const std::wstring& shape,
                         bool withTemplates = true)
    {
        // The folder "none" is never created, so with withTemplates false no template file can be
        // found and the preview has to do without one.
        const fs::path system =
            withTemplates ? fs::path(KX_SOURCE_ROOT) / "data" / "System" : m_root / "none";
        const fs::path ini = m_root / "main.ini";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the companion is built on it. Binary mode keeps the written \r\n from
        // being translated.
        std::ofstream(ini, std::ios::binary)
            << "[環境設定]\r\nｼｽﾃﾑ=" << system.string() << "\r\n[ｵﾌﾟｼｮﾝ]\r\nROUTE3D=ON\r\n";
        kxdrag3d::CompanionSources sources;
        sources.settingsFile = host::PathToText(ini);
        // Only the pointer is captured, not the text, so command has to outlive the companion. The
        // tests pass string literals, which do.
        sources.runningCommand = [command] { return std::wstring(command); };
        // The fixture's fields are read when this runs, not when Companion() is called. A test can
        // therefore change m_paletteHeight, m_drawingState or m_previous between two samples and
        // the next one sees the new value. The shape is copied and stays fixed for the companion's
        // life.
        sources.readPalette = [this, shape](const host::Window*) {
            kxdrag3d::PaletteRefs refs;
            refs.bound = true;
            refs.parts = {m_previous};
            refs.shape = shape;
            refs.size = L"100";
            refs.height = m_paletteHeight;
            refs.drawingState = m_drawingState;
            refs.cursorStart = m_cursorStart;
            return refs;
        };
        m_companion = std::make_unique<CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(L"ON"));
        // The steps are installed before Prepare and Start, so that the drag begins with them in
        // place. 3D mode is switched on last, once the drag has started.
        m_companion->SetSteps(std::make_unique<kxdrag3d::Drag3dSteps>());
        m_companion->Prepare(m_data);
        m_companion->Start(m_data);
        m_companion->SetIn3dMode(true);
        return *m_companion;
    }
    // One preview drawing of the segment s-e.
    std::vector<std::unique_ptr<host::Entity>> Sample(const Point3d& s, const Point3d& e)
    {
        // The previous segment is taken out first, so the drag holds exactly one line and each
        // sample shows only the segment s-e.
        m_drag.RemoveAll(1);
        m_drag.Append(new host::Line(s, e));
        kxdrag3d_test::TopLevelDrawRecorder recorder(&m_doc->GetDatabase());
        // The drag data points at a local recorder only for the length of this one call. It is set
        // back to null below, because the recorder dies on return and a later call would draw
        // through a dangling pointer.
        m_data.worldDraw = &recorder;
        (void)m_companion->Preview(m_data);
        m_data.worldDraw = nullptr;
        // The move has to be written out: drawn is a member of a local, which a return does not
        // move by itself, and a vector of unique_ptr cannot be copied.
        return std::move(recorder.drawn);
    }
    // Returns a null id when the table has no block of that name. The tests use this to tell
    // whether a template has been read into the drawing yet.
    host::ObjectId Block(const wchar_t* name)
    {
        auto table = host::OpenForRead<host::BlockTable>(m_doc->GetDatabase().BlockTableId());
        const auto id = table->GetId(name);
        return id ? *id : host::ObjectId{};
    }
    // Keeps the order of drawing, which the tests rely on: where a rise is drawn, the segment is
    // at index 0 and the rise at index 1. Lines, solids and references to other blocks are passed
    // over.
    static std::vector<DrawnPiece> Pieces(const std::vector<std::unique_ptr<host::Entity>>& drawn,
                                          host::ObjectId templ)
    {
        std::vector<DrawnPiece> pieces;
        for (const auto& entity : drawn) {
            const auto* piece = host::Cast<host::BlockReference>(entity.get());
            if (piece == nullptr || piece->BlockRecordId() != templ)
                continue;
            // For example, a reference inserted at (1000,0,0), scaled by 3000 along X and turned
            // by 90 degrees, gives from (1000,0,0) and to (1000,3000,0).
            const host::Matrix3d m = piece->BlockTransform();
            pieces.push_back({m * Point3d(0, 0, 0), m * Point3d(1, 0, 0), piece->ScaleFactors().sy,
                              piece->ScaleFactors().sz});
        }
        return pieces;
    }

    // A block definition of the entities, each on its layer.
    host::ObjectId DefineBlock(
        const wchar_t* name,
        std::vector<std::pair<std::unique_ptr<host::Entity>, std::wstring>> entities)
    {
        // A block defined here under a template's name takes the place of the sample data's
        // template, because the preview looks the name up in the drawing before it reads a file.
        // This has to happen before the first sample.
        host::Database& db = m_doc->GetDatabase();
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        const host::ObjectId block = table->Add(std::make_unique<host::BlockRecord>(name)).value();
        // The table is closed as soon as the block is in it, so it is not held open for writing
        // while the record is filled and layers are added.
        table.Close();
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        // The pairs are bound by reference, so that each entity can be moved out of the vector
        // into the record, which then owns it.
        for (auto& [entity, layer] : entities) {
            EXPECT_TRUE(host::FindOrAddLayer(db, layer));
            (void)entity->SetLayer(layer);
            EXPECT_TRUE(record->AppendEntity(std::move(entity)));
        }
        return block;
    }
    host::ObjectId AddToModel(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
        return space->AppendEntity(std::move(entity)).value();
    }

    host::Document* m_doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_builder;
    fs::path m_root;
    host::ObjectId m_previous;
    // The default equals the previous piece's height, so a test that leaves it alone gets no rise
    // and exactly one piece per sample.
    double m_paletteHeight = 2000;
    // With 0 the piece lies; 1 slopes it 45 degrees upward and 2 slopes it 45 degrees downward.
    int m_drawingState = 0;
    bool m_cursorStart = false;
    // Has to be declared before m_data, whose initializer calls Data() on it; members are
    // initialized in the order of their declaration.
    CDrag m_drag;
    dragdata& m_data = m_drag.Data();  // the drag's own record, as its notifications carry
    std::unique_ptr<CKxDrag3D> m_companion;
};

TEST(PreviewTemplates, ByCommandAndShape)
{
    struct Case {
        int row;
        const wchar_t* shape;
        const wchar_t* name;
    };
    // Row and shape decide together: 角ダクト gives the square duct template for rows 2 and 3 but the
    // round one for row 0. Row 12 with an empty shape also ends at the round one.
    const Case cases[] = {
        {2, L"角ダクト", kxdrag3d::kSquareDuctTemplate},
        {3, L"角ダクト", kxdrag3d::kSquareDuctTemplate},
        {2, L"丸ダクト", kxdrag3d::kRoundTemplate},
        {0, L"角ダクト", kxdrag3d::kRoundTemplate},
        {4, L"親桁", kxdrag3d::kMainRackTemplate},
        {5, L"ラック", kxdrag3d::kRackTemplate},
        {12, L"", kxdrag3d::kRoundTemplate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(kxdrag3d::TemplateName(c.row, c.shape), c.name);
    }
}

TEST_F(Preview3dTest, TheSegmentIsASquareDuctPieceAndRisesOnlyByMoreThanOne)
{
    Companion(L"KX_MAKE_DUCT", L"角ダクト");
    struct Case {
        double paletteHeight;
        bool rises;
    };
    // The previous height is 2000, so 2000.5 differs by 0.5 and draws no rise, while 2002 differs
    // by 2 and does. The larger height comes last because the ELEVATION check after the loop
    // expects the value of the last sample.
    for (const Case c : {Case{2000.5, false}, Case{2002, true}}) {
        SCOPED_TRACE(c.paletteHeight);
        m_paletteHeight = c.paletteHeight;
        const auto drawn = Sample(Point3d(1000, 0, 0), Point3d(1000, 3000, 0));
        const host::ObjectId templ = Block(kxdrag3d::kSquareDuctTemplate);
        ASSERT_FALSE(templ.IsNull()) << "read from the sample data";
        // Only the template that the command and shape call for is read; the round one stays out
        // of the drawing.
        EXPECT_TRUE(Block(kxdrag3d::kRoundTemplate).IsNull());
        const auto pieces = Pieces(drawn, templ);
        ASSERT_EQ(pieces.size(), c.rises ? 2u : 1u);
        // The segment stays at the height it was given, z 0. Only the rise is drawn at real
        // heights, from 2000 to 2002 above the segment's start.
        EXPECT_TRUE(pieces[0].from.IsEqualTo(Point3d(1000, 0, 0)));
        EXPECT_TRUE(pieces[0].to.IsEqualTo(Point3d(1000, 3000, 0))) << "scaled to the length";
        EXPECT_DOUBLE_EQ(pieces[0].first, 100);
        EXPECT_EQ(m_drag.Get3DMode(), c.rises ? 2 : 1);
        if (c.rises) {
            EXPECT_TRUE(pieces[1].from.IsEqualTo(Point3d(1000, 0, 2000)));
            EXPECT_TRUE(pieces[1].to.IsEqualTo(Point3d(1000, 0, 2002))) << "a 2 mm rise";
            EXPECT_DOUBLE_EQ(pieces[1].first, 150) << "the previous segment's section";
            EXPECT_DOUBLE_EQ(pieces[1].second, 120);
        }
        // With a template in the drawing, neither the segment nor the rise may fall back to a
        // plain line.
        for (const auto& entity : drawn)
            EXPECT_EQ(host::Cast<host::Line>(entity.get()), nullptr);
    }
    EXPECT_DOUBLE_EQ(host::GetVarReal(L"ELEVATION"), 2002) << "the palette's height";
}

TEST_F(Preview3dTest, OtherShapesUseTheRoundTemplateAndAnEmptySegmentIsOneLong)
{
    Companion(L"KX_MAKE_DUCT", L"丸ダクト");
    const auto drawn = Sample(Point3d(500, 500, 0), Point3d(500, 500, 0));
    const host::ObjectId templ = Block(kxdrag3d::kRoundTemplate);
    ASSERT_FALSE(templ.IsNull());
    const auto pieces = Pieces(drawn, templ);
    ASSERT_EQ(pieces.size(), 1u);
    // Start and end coincide, so the length is 0 and the X scale is taken as 1. A scale of 0 would
    // put both points on the same spot and leave the transform without an inverse.
    EXPECT_NEAR(pieces[0].from.DistanceTo(pieces[0].to), 1.0, 1e-9);
}

TEST_F(Preview3dTest, WithoutATemplateFileTheSegmentAndRiseAreLines)
{
    Companion(L"KX_MAKE_PIPE", L"", false);
    m_paletteHeight = 2600;
    const auto drawn = Sample(Point3d(0, 0, 0), Point3d(2000, 0, 0));
    EXPECT_TRUE(Block(kxdrag3d::kRoundTemplate).IsNull());
    std::vector<std::pair<Point3d, Point3d>> lines;
    for (const auto& entity : drawn)
        if (const auto* line = host::Cast<host::Line>(entity.get()))
            lines.emplace_back(*line->StartPoint(), *line->EndPoint());
    // The segment comes first and the rise second, the same order as with templates.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].second.IsEqualTo(Point3d(2000, 0, 0)));
    // The rise stands at the segment's own start, x 0, and not at the previous piece's end, x
    // 1000. From the previous piece it takes only the lower height, 2000.
    EXPECT_TRUE(lines[1].first.IsEqualTo(Point3d(0, 0, 2000)));
    EXPECT_TRUE(lines[1].second.IsEqualTo(Point3d(0, 0, 2600)));
}

TEST_F(Preview3dTest, TheTemplateIsReadIntoTheDrawingOnce)
{
    Companion(L"KX_MAKE_PIPE", L"");
    (void)Sample(Point3d(0, 0, 0), Point3d(100, 0, 0));
    const host::ObjectId templ = Block(kxdrag3d::kRoundTemplate);
    ASSERT_FALSE(templ.IsNull());
    // Compares the ids of the entities inside the block. Reading the template again would add
    // entities or replace them by ones with other ids, even if the block kept its own id.
    const auto contents = [&] { return host::OpenForRead<host::BlockRecord>(templ)->EntityIds(); };
    const host::ObjectIdList first = contents();
    ASSERT_FALSE(first.empty());
    (void)Sample(Point3d(0, 0, 0), Point3d(200, 0, 0));
    EXPECT_EQ(contents(), first) << "looked up by name, not read again";
    EXPECT_EQ(Block(kxdrag3d::kRoundTemplate), templ);
}

TEST_F(Preview3dTest, AStraightPieceLiesWhileTheWholePartsOfItsHeightsAgree)
{
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE", L"");
    struct Case {
        Point3d p1, p2;
        bool upright;
    };
    // 1999.9 and 1999.2 both have the whole part 1999, so the piece lies although its ends are 0.7
    // apart. 2000.0 and 1999.9 have the whole parts 2000 and 1999, so it stands although they are
    // only 0.1 apart.
    const Case cases[] = {
        {Point3d(0, 0, 1999.9), Point3d(1000, 0, 1999.2), false},
        {Point3d(0, 0, 2000.0), Point3d(0, 0, 1999.9), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upright);
        kxdrag3d_test::TopLevelDrawRecorder recorder(&m_doc->GetDatabase());
        // DrawStraightPiece is called directly here and not through Sample(), so the recorder has
        // to be attached and detached by hand.
        m_data.worldDraw = &recorder;
        kxdrag3d::DrawStraightPiece(companion, m_data, c.p1, c.p2);
        m_data.worldDraw = nullptr;
        const auto pieces = Pieces(recorder.drawn, Block(kxdrag3d::kRoundTemplate));
        ASSERT_EQ(pieces.size(), 1u);
        const host::Vector3d along = (pieces[0].to - pieces[0].from).Normal();
        // Lying or standing, the piece begins exactly at p1. The lying one keeps the height 1999.9
        // over its whole length instead of falling to 1999.2.
        EXPECT_TRUE(pieces[0].from.IsEqualTo(c.p1));
        if (c.upright)
            EXPECT_LT(along.z, -0.99) << "standing, down to the lower end";
        else
            EXPECT_NEAR(along.z, 0.0, 1e-9) << "lying";
    }
}

}  // namespace

namespace {

using host::Vector3d;

// A unit box along X from the origin, the shape of a straight-piece template.
std::unique_ptr<host::Entity> UnitSolid()
{
    auto box = host::SolidModel::Box(1, 1, 1);
    EXPECT_TRUE(box);
    // The box is made centred on the origin, so a shift of 0.5 lets it run from x 0 to 1. Scaling
    // X then lengthens it from its insertion point, while Y and Z still grow evenly about the
    // axis.
    auto moved = box->Transformed(host::Matrix3d::Translation({0.5, 0, 0}));
    EXPECT_TRUE(moved);
    return std::make_unique<host::Solid3d>(*moved);
}

// A solid cube reaching half its size to each side of the centre: centre x 1500 with size 200
// spans x 1400 to 1600.
std::unique_ptr<host::Entity> BoxAt(const Point3d& centre, double size)
{
    auto box = host::SolidModel::Box(size, size, size);
    EXPECT_TRUE(box);
    auto moved = box->Transformed(host::Matrix3d::Translation(centre - Point3d::kOrigin));
    EXPECT_TRUE(moved);
    return std::make_unique<host::Solid3d>(*moved);
}

Vector3d Along(const DrawnPiece& piece)
{
    return (piece.to - piece.from).Normal();
}

TEST_F(Preview3dTest, TheSlopeModeTurnsThePieceBy45DegreesAndTheDragFollowsThePreviousLine)
{
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE", L"");
    // Values that differ from the slope's own 0 and 180, so the checks below can tell whether the
    // drag's angles were replaced and later given back.
    m_drag.SetBaseAngle(30);
    m_drag.SetSnapAngle(15, nullptr);
    m_paletteHeight = 2600;  // a rise the slope leaves out
    struct Case {
        int state;
        double along;  // z of the piece's direction
    };
    // The sine and cosine of 45 degrees, about 0.7071. The piece's direction has this along x in
    // both states, and plus or minus this along z.
    const double half = std::sqrt(0.5);
    for (const Case c : {Case{1, half}, Case{2, -half}}) {
        SCOPED_TRACE(c.state);
        m_drawingState = c.state;
        const auto drawn = Sample(Point3d(1000, 0, 2000), Point3d(2000, 0, 2000));
        const auto pieces = Pieces(drawn, Block(kxdrag3d::kRoundTemplate));
        ASSERT_EQ(pieces.size(), 1u) << "the slope draws no rise";
        EXPECT_TRUE(pieces[0].from.IsEqualTo(Point3d(1000, 0, 2000)));
        EXPECT_NEAR(Along(pieces[0]).z, c.along, 1e-9);
        EXPECT_NEAR(Along(pieces[0]).x, half, 1e-9) << "along the previous piece";
        EXPECT_DOUBLE_EQ(m_drag.GetBaseAngle(), 0) << "the previous piece's direction";
        // Steps of 180 from a base angle of 0 leave only the two ways along the previous piece's
        // line.
        EXPECT_DOUBLE_EQ(m_drag.GetSnapAngle(), 180);
        EXPECT_DOUBLE_EQ(companion.step3d.dimensionOffset, 0);
        EXPECT_TRUE(companion.step3d.turn.slope);
        // Each state in turn starts the slope again, the first saving of the drag kept.
        m_drawingState = 0;
        const auto plain = Pieces(Sample(Point3d(1000, 0, 2000), Point3d(2000, 0, 2000)),
                                  Block(kxdrag3d::kRoundTemplate));
        ASSERT_EQ(plain.size(), 2u) << "lying again, with the rise to the palette's height";
        EXPECT_NEAR(Along(plain[0]).z, 0.0, 1e-9);
        // The second pass matters here: if entering the slope again had saved the slope's own 0
        // and 180, those would come back instead of 30 and 15.
        EXPECT_DOUBLE_EQ(m_drag.GetBaseAngle(), 30) << "given back";
        EXPECT_DOUBLE_EQ(m_drag.GetSnapAngle(), 15);
        EXPECT_FALSE(companion.step3d.turn.slope);
    }
}

TEST_F(Preview3dTest, TheRiseStandsWithItsSectionTurnedAsThePreviousPiece)
{
    Companion(L"KX_MAKE_DUCT", L"角ダクト");
    m_paletteHeight = 2600;
    for (const double degrees : {0.0, 90.0, 30.0, 225.0}) {
        SCOPED_TRACE(degrees);
        const Vector3d direction(std::cos(degrees * std::numbers::pi / 180),
                                 std::sin(degrees * std::numbers::pi / 180), 0);
        // The palette source hands out m_previous when it is called, so assigning it is enough to
        // continue from the new piece. Those of earlier passes stay in the drawing but are no
        // longer referred to.
        m_previous =
            m_builder->Piece(L"RT-001", Point3d(0, 0, 2000), Point3d(0, 0, 2000) + direction * 1000,
                             1, {{L"S401", L"2000"}, {L"S121", L"150"}, {L"S122", L"120"}});
        const Point3d s = Point3d(0, 0, 0) + direction * 1000;
        const auto drawn = Sample(s, s + direction.PerpVector() * 500);
        const host::ObjectId templ = Block(kxdrag3d::kSquareDuctTemplate);
        const host::BlockReference* riser = nullptr;
        // The rise is recognized by its direction: its X axis points upward, while that of a lying
        // segment has no z.
        for (const auto& entity : drawn)
            if (const auto* piece = host::Cast<host::BlockReference>(entity.get());
                piece != nullptr && piece->BlockRecordId() == templ &&
                (piece->BlockTransform() * Vector3d(1, 0, 0)).z > 0)
                riser = piece;
        ASSERT_NE(riser, nullptr);
        // The template's Y axis, which carries the first section size. For a previous piece at 30
        // degrees it has to point along 120 or 300 degrees; the zero dot product below accepts
        // either.
        const Vector3d width = (riser->BlockTransform() * Vector3d(0, 1, 0)).Normal();
        EXPECT_NEAR(width.z, 0.0, 1e-9) << "the width lies flat";
        EXPECT_NEAR(width.DotProduct(direction), 0.0, 1e-9) << "square to the previous piece";
    }
}

TEST_F(Preview3dTest, AContinuationOfARotatedPartIsTurnedByItsRotationAndHandsOnItsPoints)
{
    // A template with its two 3D connection points at its ends.
    std::vector<std::pair<std::unique_ptr<host::Entity>, std::wstring>> contents;
    contents.emplace_back(UnitSolid(), L"0");
    contents.emplace_back(std::make_unique<host::PointEntity>(Point3d(0, 0, 0)),
                          kxdrag3d::kConnect3dLayer);
    contents.emplace_back(std::make_unique<host::PointEntity>(Point3d(1, 0, 0)),
                          kxdrag3d::kConnect3dLayer);
    // Defined before the drag starts, so the preview finds this block by name and uses its two
    // connection points instead of the sample data's template.
    const host::ObjectId templ = DefineBlock(kxdrag3d::kRoundTemplate, std::move(contents));
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE", L"");
    // The two 3D connection points of the previous piece, stored as six strings: x, y and z of
    // (0,0,2000), then of (1000,0,2000). The second is where the turned piece is expected to
    // start.
    ASSERT_EQ(
        hostutil::WriteXDataStrings(m_previous, kxdrag3d::kConnect3dApp,
                                    host::StringList{L"0", L"0", L"2000", L"1000", L"0", L"2000"}),
        hostutil::XDataWrite::Written);
    // The state of a rotated part is set by hand. A turn of 45 degrees about +Y takes the X axis
    // to about (0.707, 0, -0.707), so the turned piece runs downward.
    kxdrag3d::RiseState& rise = companion.Rise();
    rise.active = true;
    rise.angle = std::numbers::pi / 4;
    rise.axis = Vector3d(0, 1, 0);
    rise.base = Point3d(1000, 0, 2000);

    // The test calls Draw3dRoutePreview itself and not Preview, so it has to have the palette read
    // first.
    companion.ReadOwnerPalette();
    m_drag.RemoveAll(1);
    m_drag.Append(new host::Line(Point3d(1000, 0, 0), Point3d(3000, 0, 0)));
    kxdrag3d_test::TopLevelDrawRecorder recorder(&m_doc->GetDatabase());
    m_data.worldDraw = &recorder;
    EXPECT_TRUE(kxdrag3d::Draw3dRoutePreview(companion, m_data)) << "it stops after the turn";
    m_data.worldDraw = nullptr;

    const auto pieces = Pieces(recorder.drawn, templ);
    // The turned copy is drawn first and the lying piece second. Both start at (1000,0,2000)
    // although the segment was given at z 0.
    ASSERT_EQ(pieces.size(), 2u) << "the turned copy and the piece";
    const Vector3d turned = host::Matrix3d::Rotation(rise.angle, rise.axis) * Vector3d(1, 0, 0);
    EXPECT_TRUE(pieces[0].from.IsEqualTo(Point3d(1000, 0, 2000))) << "at the 3D connection";
    EXPECT_TRUE(Along(pieces[0]).IsEqualTo(turned)) << "turned about the rise axis";
    EXPECT_TRUE(pieces[1].from.IsEqualTo(Point3d(1000, 0, 2000)));
    EXPECT_NEAR(Along(pieces[1]).z, 0.0, 1e-9);
    // The template's points carried through the turned copy's transform. The segment is 2000 long,
    // so the far one lies at about (2414.2, 0, 585.8).
    const auto& points = companion.step3d.turn.connectPoints;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(points[0].IsEqualTo(Point3d(1000, 0, 2000)));
    EXPECT_TRUE(points[1].IsEqualTo(Point3d(1000, 0, 2000) + turned * 2000))
        << "the far end of the turned piece";
}

TEST_F(Preview3dTest, InterferenceMarksShowTheSharedVolumeEnlargedInRed)
{
    std::vector<std::pair<std::unique_ptr<host::Entity>, std::wstring>> contents;
    contents.emplace_back(UnitSolid(), L"0");
    const host::ObjectId templ = DefineBlock(kxdrag3d::kRoundTemplate, std::move(contents));
    std::vector<std::pair<std::unique_ptr<host::Entity>, std::wstring>> held;
    // Centred on the block's origin, so the reference inserted at (1500,0,2000) fills the same
    // space as the loose solid. Both cases must therefore give the same mark.
    held.emplace_back(BoxAt(Point3d(0, 0, 0), 200), L"0");
    const host::ObjectId holder = DefineBlock(L"HOLDER", std::move(held));
    const host::ObjectId solid = AddToModel(BoxAt(Point3d(1500, 0, 2000), 200));
    const host::ObjectId inBlock =
        AddToModel(std::make_unique<host::BlockReference>(Point3d(1500, 0, 2000), holder));
    // Spans y 800 to 1000, while the piece reaches only 50 to each side of its axis, so the two
    // share no volume.
    const host::ObjectId away = AddToModel(BoxAt(Point3d(1500, 900, 2000), 200));
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE", L"");
    struct Case {
        const char* what;
        bool switchOn;
        host::ObjectId underCursor;
        Point3d end;
        int marks;
    };
    // The last case ends where it starts; even drawn one unit long it would stop at x 1001, well
    // short of the box at 1400.
    const Case cases[] = {
        {"switch off", false, solid, Point3d(2000, 0, 2000), 0},
        {"a solid", true, solid, Point3d(2000, 0, 2000), 1},
        {"a solid in a block", true, inBlock, Point3d(2000, 0, 2000), 1},
        {"a solid beside the piece", true, away, Point3d(2000, 0, 2000), 0},
        {"a segment of no length", true, solid, Point3d(1000, 0, 2000), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The menu command toggles the switch and the companion lives through all the cases, so it
        // is sent only when the present state differs from the wanted one.
        if ((companion.InterferenceFlag() != 0) != c.switchOn)
            companion.HandleMenu(kxdrag3d::kMenuInterference);
        companion.cursorEntities = {c.underCursor};
        const auto drawn = Sample(Point3d(1000, 0, 2000), c.end);
        std::vector<const host::Solid3d*> marks;
        for (const auto& entity : drawn)
            if (const auto* mark = host::Cast<host::Solid3d>(entity.get()))
                marks.push_back(mark);
        ASSERT_EQ(static_cast<int>(marks.size()), c.marks);
        // Without a mark there is no marks[0] to look at.
        if (c.marks == 0)
            continue;
        EXPECT_EQ(marks[0]->ColorIndex(), 1);
        // The cylinder of radius 50 inside the box from x 1400 to 1600, 2.5 times as large.
        const host::Extents3d box = marks[0]->GeomExtents().value();
        // The shared volume is centred on x 1500 and reaches 100 to each side; 2.5 times that is
        // 250, hence 1250 to 1750. Across the piece, a reach of 50 becomes 125.
        EXPECT_NEAR(box.Min().x, 1250, 1e-6);
        EXPECT_NEAR(box.Max().x, 1750, 1e-6);
        EXPECT_NEAR(box.Max().y, 125, 2.0);
        EXPECT_NEAR(box.Max().z - 2000, 125, 2.0);
        EXPECT_NEAR(box.Min().z - 2000, -125, 2.0);
    }
    EXPECT_EQ(host::OpenForRead<host::BlockRecord>(holder)->EntityIds().size(), 1u)
        << "the block's own solid is only read";
    EXPECT_TRUE(host::OpenForRead<host::Solid3d>(solid)) << "the drawing's solid stays";
    EXPECT_FALSE(templ.IsNull());
}

// While the piece, the cursor's entities and the drawing stay as they were, a sample draws the
// marks the last one made; a piece or an obstacle moved makes them again, and a drag start
// forgets them.
TEST_F(Preview3dTest, InterferenceMarksAreMadeAgainOnlyWhenThePieceOrAnObstacleMoved)
{
    std::vector<std::pair<std::unique_ptr<host::Entity>, std::wstring>> contents;
    contents.emplace_back(UnitSolid(), L"0");
    (void)DefineBlock(kxdrag3d::kRoundTemplate, std::move(contents));
    const host::ObjectId solid = AddToModel(BoxAt(Point3d(1500, 0, 2000), 200));
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE", L"");
    companion.HandleMenu(kxdrag3d::kMenuInterference);
    companion.cursorEntities = {solid};
    // Draws one sample and returns the x range of each mark in it, so both the number of marks and
    // their place can be checked.
    const auto markSpan = [&](const Point3d& end) {
        std::vector<std::pair<double, double>> spans;
        for (const auto& entity : Sample(Point3d(1000, 0, 2000), end))
            if (const auto* mark = host::Cast<host::Solid3d>(entity.get())) {
                const host::Extents3d box = mark->GeomExtents().value();
                spans.emplace_back(box.Min().x, box.Max().x);
            }
        return spans;
    };
    using Spans = std::vector<std::pair<double, double>>;
    // The size check leaves this lambda when it fails, which keeps the loop from reading past the
    // shorter list. It does not end the test itself.
    const auto expectSpans = [](const Spans& got, const Spans& expected) {
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, expected[i].first, 1e-6);
            EXPECT_NEAR(got[i].second, expected[i].second, 1e-6);
        }
    };
    // The cylinder through the box from x 1400 to 1600, 2.5 times as large about x 1500.
    expectSpans(markSpan(Point3d(2000, 0, 2000)), {{1250, 1750}});
    // The address serves as the identity of what was read: as long as it stays the same, the
    // obstacles' solids have not been read again.
    const auto* read = companion.step3d.interference.get();
    ASSERT_NE(read, nullptr);
    expectSpans(markSpan(Point3d(2000, 0, 2000)), {{1250, 1750}});
    EXPECT_EQ(companion.step3d.interference.get(), read) << "nothing moved: nothing read again";

    // The piece lengthened along its line: its end never reached the box, the mark stands.
    expectSpans(markSpan(Point3d(2500, 0, 2000)), {{1250, 1750}});

    // The piece shortened to x 1450: the shared volume from 1400, 125 long about 1425.
    expectSpans(markSpan(Point3d(1450, 0, 2000)), {{1362.5, 1487.5}});
    // Only the piece changed. The marks were made anew, but from the solids already read.
    EXPECT_EQ(companion.step3d.interference.get(), read) << "the drawing as it was";

    // The obstacle moved to x 1700: the drawing changed, its solids are read again.
    {
        // Opened in a scope of its own, so the solid is closed again and the change is complete
        // before the next sample looks at the drawing.
        auto moved = host::OpenForWrite<host::Solid3d>(solid);
        ASSERT_TRUE(moved);
        auto box = BoxAt(Point3d(1700, 0, 2000), 200);
        ASSERT_EQ(moved->SetModel(*host::Cast<host::Solid3d>(box.get())->Model()),
                  host::Status::Ok);
    }
    // The box now spans x 1600 to 1800, still inside the piece, so the mark is 500 long about
    // 1700.
    expectSpans(markSpan(Point3d(2000, 0, 2000)), {{1450, 1950}});
    EXPECT_NE(companion.step3d.interference.get(), read);

    companion.End(m_data);
    companion.Start(m_data);
    EXPECT_EQ(companion.step3d.interference, nullptr) << "a new drag reads the solids afresh";
}

TEST_F(Preview3dTest, EachSolidOfTheTemplateMarksTheSharedVolumes)
{
    std::vector<std::pair<std::unique_ptr<host::Entity>, std::wstring>> contents;
    contents.emplace_back(UnitSolid(), L"0");
    contents.emplace_back(UnitSolid(), L"0");
    (void)DefineBlock(kxdrag3d::kRoundTemplate, std::move(contents));
    const host::ObjectId first = AddToModel(BoxAt(Point3d(1300, 0, 2000), 200));
    const host::ObjectId second = AddToModel(BoxAt(Point3d(1700, 0, 2000), 200));
    const host::ObjectId away = AddToModel(BoxAt(Point3d(1500, 900, 2000), 200));
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE", L"");
    companion.HandleMenu(kxdrag3d::kMenuInterference);
    // The solid that is missed stands between the two that are hit, which shows that it is skipped
    // without ending the search or upsetting the order.
    companion.cursorEntities = {first, away, second};
    const auto drawn = Sample(Point3d(1000, 0, 2000), Point3d(2000, 0, 2000));
    // Enlarging a mark about its centre doesn't move its middle, so the middle tells which
    // obstacle it belongs to.
    std::vector<double> middles;
    for (const auto& entity : drawn)
        if (const auto* mark = host::Cast<host::Solid3d>(entity.get())) {
            const host::Extents3d box = mark->GeomExtents().value();
            middles.push_back((box.Min().x + box.Max().x) / 2);
        }
    // Two solids in the template: each obstacle across the piece marked twice, in cursor order.
    ASSERT_EQ(middles.size(), 4u);
    // All marks of one obstacle come before those of the next: 1300, 1300, 1700, 1700.
    for (std::size_t i = 0; i < middles.size(); ++i)
        EXPECT_NEAR(middles[i], i < 2 ? 1300 : 1700, 1e-6) << i;
}

TEST_F(Preview3dTest, TheSampleTemplatesHoldNoSolidsSoTheyMarkNothing)
{
    const host::ObjectId solid = AddToModel(BoxAt(Point3d(1500, 0, 2000), 200));
    CKxDrag3D& companion = Companion(L"KX_MAKE_PIPE", L"");
    companion.HandleMenu(kxdrag3d::kMenuInterference);
    companion.cursorEntities = {solid};
    const auto drawn = Sample(Point3d(1000, 0, 2000), Point3d(2000, 0, 2000));
    // Makes sure the piece itself was drawn across the box, so that the lack of marks comes from
    // the template and not from an empty drawing.
    ASSERT_EQ(Pieces(drawn, Block(kxdrag3d::kRoundTemplate)).size(), 1u);
    for (const auto& entity : drawn)
        EXPECT_EQ(host::Cast<host::Solid3d>(entity.get()), nullptr);
}

TEST_F(Preview3dTest, ConnectionPointsOfAReferenceAndOfADefinition)
{
    std::vector<std::pair<std::unique_ptr<host::Entity>, std::wstring>> contents;
    contents.emplace_back(std::make_unique<host::PointEntity>(Point3d(0, 0, 0)),
                          kxdrag3d::kConnect3dLayer);
    contents.emplace_back(std::make_unique<host::PointEntity>(Point3d(1, 0, 0)), L"_kx_connect3d");
    contents.emplace_back(std::make_unique<host::PointEntity>(Point3d(5, 5, 5)), L"OTHER");
    contents.emplace_back(std::make_unique<host::PointEntity>(Point3d(0, 0, 0)), KXCONECT_LAYER);
    contents.emplace_back(std::make_unique<host::PointEntity>(Point3d(1, 2, 3)), KXCONECT_LAYER);
    const host::ObjectId block = DefineBlock(L"POINTS", std::move(contents));
    // The reference is never added to the drawing; its own transform and the block's id are
    // enough. The point (1,0,0) is scaled to (10,0,0), turned by 90 degrees to (0,10,0) and moved
    // to (100,60,0).
    host::BlockReference reference(Point3d(100, 50, 0), block);
    ASSERT_EQ(reference.SetScaleFactors(host::Scale3d(10, 10, 10)), host::Status::Ok);
    ASSERT_EQ(reference.SetRotationRad(std::numbers::pi / 2), host::Status::Ok);

    // A point already in the list shows what the last argument does: with false it stays and the
    // new ones follow it, with true the list is emptied first.
    std::vector<Point3d> points{Point3d(-1, -1, -1)};
    ASSERT_EQ(kxdrag3d::ConnectionPoints3d(&reference, points, kxdrag3d::kConnect3dLayer, false),
              0);
    ASSERT_EQ(points.size(), 3u) << "appended, the layer compared without case";
    EXPECT_TRUE(points[1].IsEqualTo(Point3d(100, 50, 0)));
    EXPECT_TRUE(points[2].IsEqualTo(Point3d(100, 60, 0)));
    ASSERT_EQ(kxdrag3d::ConnectionPoints3d(&reference, points, kxdrag3d::kConnect3dLayer, true), 0);
    EXPECT_EQ(points.size(), 2u) << "emptied first";
    host::Line line(Point3d(), Point3d(1, 0, 0));
    // A line has no block definition to take points from, so the result is -1 and not an empty
    // success.
    EXPECT_EQ(kxdrag3d::ConnectionPoints3d(&line, points, kxdrag3d::kConnect3dLayer, true), -1);

    // Both start at values that no point of the block has, so the checks prove that each was
    // written.
    Point3d origin(9, 9, 9), other(9, 9, 9);
    ASSERT_EQ(kxdrag3d::OriginConnectionPoints(block, origin, other), 0);
    EXPECT_TRUE(origin.IsEqualTo(Point3d(0, 0, 0)));
    // The block's point is (1,2,3); its z is dropped.
    EXPECT_TRUE(other.IsEqualTo(Point3d(1, 2, 0))) << "flattened";
    // A null block id is answered with -1.
    EXPECT_EQ(kxdrag3d::OriginConnectionPoints(host::ObjectId{}, origin, other), -1);
}

}  // namespace
