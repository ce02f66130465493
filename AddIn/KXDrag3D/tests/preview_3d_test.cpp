// The 3D preview of a dragged route segment, as one preview drawing records it: the template of
// the command and shape, the segment as a piece scaled to its length (1 when it has none), the
// rise from the previous piece's height only when it differs by more than 1, lines without a
// template, the straight piece lying or standing by the whole parts of its heights, and the
// template read into the drawing once.
#include "AddIn/KXDrag3D/companion/preview_3d.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/drag_steps.h"
#include "AddIn/KXDrag3D/tests/top_level_draw_recorder.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::Point3d;
using kxdrag3d::CKxDrag3D;

// Where a drawn piece runs: its insertion and the end of its unit length, and its section.
struct DrawnPiece {
    Point3d from, to;
    double first = 0, second = 0;
};

class Preview3dTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(m_doc->GetDatabase());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "drag3d_preview" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        m_previous = m_builder->Piece(
            L"RT-001", Point3d(0, 0, 2000), Point3d(1000, 0, 2000), 1,
            {{L"S401", L"2000"}, {L"S120", L"80"}, {L"S121", L"150"}, {L"S122", L"120"}});
        m_data.drag = &m_drag;
    }
    void TearDown() override
    {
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
        const fs::path system =
            withTemplates ? fs::path(KX_SOURCE_ROOT) / "data" / "System" : m_root / "none";
        const fs::path ini = m_root / "main.ini";
        std::ofstream(ini, std::ios::binary)
            << "[環境設定]\r\nｼｽﾃﾑ=" << system.string() << "\r\n[ｵﾌﾟｼｮﾝ]\r\nROUTE3D=ON\r\n";
        kxdrag3d::CompanionSources sources;
        sources.settingsFile = host::PathToText(ini);
        sources.runningCommand = [command] { return std::wstring(command); };
        sources.readPalette = [this, shape](const host::Window*) {
            kxdrag3d::PaletteRefs refs;
            refs.bound = true;
            refs.parts = {m_previous};
            refs.shape = shape;
            refs.size = L"100";
            refs.height = m_paletteHeight;
            return refs;
        };
        m_companion = std::make_unique<CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(L"ON"));
        m_companion->SetSteps(std::make_unique<kxdrag3d::Drag3dSteps>());
        m_companion->Prepare(m_data);
        m_companion->Start(m_data);
        m_companion->SetIn3dMode(true);
        return *m_companion;
    }
    // One preview drawing of the segment s-e.
    std::vector<std::unique_ptr<host::Entity>> Sample(const Point3d& s, const Point3d& e)
    {
        m_drag.RemoveAll(1);
        m_drag.Append(new host::Line(s, e));
        kxdrag3d_test::TopLevelDrawRecorder recorder(&m_doc->GetDatabase());
        m_data.worldDraw = &recorder;
        (void)m_companion->Preview(m_data);
        m_data.worldDraw = nullptr;
        return std::move(recorder.drawn);
    }
    host::ObjectId Block(const wchar_t* name)
    {
        auto table = host::OpenForRead<host::BlockTable>(m_doc->GetDatabase().BlockTableId());
        const auto id = table->GetId(name);
        return id ? *id : host::ObjectId{};
    }
    static std::vector<DrawnPiece> Pieces(const std::vector<std::unique_ptr<host::Entity>>& drawn,
                                          host::ObjectId templ)
    {
        std::vector<DrawnPiece> pieces;
        for (const auto& entity : drawn) {
            const auto* piece = host::Cast<host::BlockReference>(entity.get());
            if (piece == nullptr || piece->BlockRecordId() != templ)
                continue;
            const host::Matrix3d m = piece->BlockTransform();
            pieces.push_back({m * Point3d(0, 0, 0), m * Point3d(1, 0, 0), piece->ScaleFactors().sy,
                              piece->ScaleFactors().sz});
        }
        return pieces;
    }

    host::Document* m_doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_builder;
    fs::path m_root;
    host::ObjectId m_previous;
    double m_paletteHeight = 2000;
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
    for (const Case c : {Case{2000.5, false}, Case{2002, true}}) {
        SCOPED_TRACE(c.paletteHeight);
        m_paletteHeight = c.paletteHeight;
        const auto drawn = Sample(Point3d(1000, 0, 0), Point3d(1000, 3000, 0));
        const host::ObjectId templ = Block(kxdrag3d::kSquareDuctTemplate);
        ASSERT_FALSE(templ.IsNull()) << "read from the sample data";
        EXPECT_TRUE(Block(kxdrag3d::kRoundTemplate).IsNull());
        const auto pieces = Pieces(drawn, templ);
        ASSERT_EQ(pieces.size(), c.rises ? 2u : 1u);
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
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].second.IsEqualTo(Point3d(2000, 0, 0)));
    EXPECT_TRUE(lines[1].first.IsEqualTo(Point3d(0, 0, 2000)));
    EXPECT_TRUE(lines[1].second.IsEqualTo(Point3d(0, 0, 2600)));
}

TEST_F(Preview3dTest, TheTemplateIsReadIntoTheDrawingOnce)
{
    Companion(L"KX_MAKE_PIPE", L"");
    (void)Sample(Point3d(0, 0, 0), Point3d(100, 0, 0));
    const host::ObjectId templ = Block(kxdrag3d::kRoundTemplate);
    ASSERT_FALSE(templ.IsNull());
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
    const Case cases[] = {
        {Point3d(0, 0, 1999.9), Point3d(1000, 0, 1999.2), false},
        {Point3d(0, 0, 2000.0), Point3d(0, 0, 1999.9), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upright);
        kxdrag3d_test::TopLevelDrawRecorder recorder(&m_doc->GetDatabase());
        m_data.worldDraw = &recorder;
        kxdrag3d::DrawStraightPiece(companion, m_data, c.p1, c.p2);
        m_data.worldDraw = nullptr;
        const auto pieces = Pieces(recorder.drawn, Block(kxdrag3d::kRoundTemplate));
        ASSERT_EQ(pieces.size(), 1u);
        const host::Vector3d along = (pieces[0].to - pieces[0].from).Normal();
        EXPECT_TRUE(pieces[0].from.IsEqualTo(c.p1));
        if (c.upright)
            EXPECT_LT(along.z, -0.99) << "standing, down to the lower end";
        else
            EXPECT_NEAR(along.z, 0.0, 1e-9) << "lying";
    }
}

}  // namespace
