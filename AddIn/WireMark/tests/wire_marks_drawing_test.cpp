// A wiring drawing as a user leaves it: marks, a size text, a raceway's size text, a mark on a
// bend and the legend placed on the sample run, saved as DXF that an independent reader audits
// clean, and pictured. The unmarked sample is written too: data/Drawings/wire_marks.dxf is that
// file, the drawing the pattern palette's job marks.
#include "AddIn/WireMark/linetypes/wire_linetype_table.h"
#include "AddIn/WireMark/patterns/wiring_pattern.h"
#include "AddIn/WireMark/tests/placement_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"

namespace {

using wiremark_test::PlacementFixture;

class WireMarksDrawingTest : public PlacementFixture {
protected:
    // Two straight pieces joined by a quarter bend, and a raceway beside them.
    struct Sample {
        host::ObjectId first, bend, second, raceway;
    };
    Sample BuildSample()
    {
        Sample s;
        s.first = Wire({0, 0, 0}, {3000, 0, 0});
        s.bend = Bend({3000, 500, 0}, 500, 270, 360);
        s.second = Wire({3500, 500, 0}, {3500, 3500, 0});
        Group({s.first, s.bend, s.second});
        s.raceway = Raceway({0, 2000, 0}, {2500, 2000, 0}, 60);
        return s;
    }
};

TEST_F(WireMarksDrawingTest, TheMarkedRunIsSavedAuditedCleanAndPictured)
{
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"WIREARC_JOSUKIGO", L"ON"));
    const Sample s = BuildSample();
    const auto out = Folder() / "out";
    wiremark_test::fs::create_directories(out);
    ASSERT_TRUE(host::dxf::Write(m_builder->Db(), out / "wire_marks_sample.dxf"));
    int number = 0;
    auto place = [&](int mode, host::ObjectId piece, host::Point3d at, int routeKind = 3) {
        auto context = Context(mode, piece, routeKind);
        context->symbolPath = mode == wiremark::kMarkMode ? SymbolPath(L"3.dxf") : L"";
        context->sizeText = L"IV1.6-3(PF16)";
        context->textHeight = 3.0;
        context->linetypeIndex = 0;
        context->markIndex = ++number;
        context->fixedPoint = at;
        EXPECT_EQ(context->Place(), 0);
    };
    place(wiremark::kMarkMode, s.first, {1000, 80, 0});
    place(wiremark::kMarkMode, s.first, {2000, 80, 0});
    place(wiremark::kMarkMode, s.bend, {3300, 100, 0});
    place(wiremark::kMarkMode, s.second, {3400, 2500, 0});
    place(wiremark::kSizeTextMode, s.raceway, {1200, 1900, 0}, wiremark::kPipeRoute);
    EXPECT_FALSE(Marks(s.first).empty());
    EXPECT_FALSE(Marks(s.bend).empty()) << "the arc option is on";
    EXPECT_EQ(Marks(s.raceway).size(), 1u);

    wiremark::WireLinetypeTable().names = {L"Continuous"};
    wiremark::WiringPattern pattern;
    pattern.name = L"P1";
    pattern.rows[0] = {L"IV1.6-3(PF16)", 0, L"3.dxf"};
    auto legend = std::make_unique<CDrawJosu>(wiremark::kLegendMode, nullptr);
    legend->pattern = &pattern;
    legend->linetypeNames = &wiremark::WireLinetypeTable().names;
    legend->globalScale = 100.0;
    legend->interactive = 0;
    legend->fixedPoint = {0, 6000, 0};
    ASSERT_EQ(legend->Place(), 0);
    ASSERT_FALSE(legend->placedLegend.IsNull());

    ASSERT_TRUE(host::dxf::Write(m_builder->Db(), out / "wire_marks.dxf"));
    host::DrawingPicture picture;
    picture.size = {1200, 900};
    host::ApplyPictureStyle(picture, host::PictureStyle::Paper);
    ASSERT_EQ(host::RenderDrawing(m_builder->Db(), picture, out / "wire_marks.png"),
              host::Status::Ok);
    EXPECT_GT(wiremark_test::fs::file_size(out / "wire_marks.png"), 1000u);
    EXPECT_EQ(host::test::RunReaderScript(
                  wiremark_test::fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                  {out.string()}, Folder() / "audit.txt"),
              0)
        << ReadBytes(Folder() / "audit.txt");
}

}  // namespace
