// Annotations in a drawing: texts, multiline texts, the five dimension kinds and a leader with
// each arrowhead, added to model space, saved as DXF (audited with the run's other drawings),
// read back, and rendered to a picture whose pixels show them.
#include "hostutil/annotation.h"
#include "host/base/paths.h"

#include "host/db/entities/dimension.h"
#include "host/db/entities/leader.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"
#include "host/ui/image.h"
#include "hostutil/tests/annotation_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace hostutil::testing {
namespace {

using host::Point3d;

std::filesystem::path OutputDir()
{
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "annotation_drawing";
    std::filesystem::create_directories(dir);
    return dir;
}

// Pixels darker than a light grey inside the box around p (pixels).
int InkAround(const host::Bitmap& image, const host::Matrix3d& toPixel, const Point3d& p,
              int radiusPx)
{
    const Point3d at = toPixel * p;
    int ink = 0;
    for (int y = static_cast<int>(at.y) - radiusPx; y <= static_cast<int>(at.y) + radiusPx; ++y) {
        for (int x = static_cast<int>(at.x) - radiusPx; x <= static_cast<int>(at.x) + radiusPx;
             ++x) {
            const host::Rgba c = image.At(x, y);
            if (image.Contains(x, y) && c.r + c.g + c.b < 3 * 200)
                ++ink;
        }
    }
    return ink;
}

class AnnotationDrawing : public AnnotationTest {
protected:
    std::map<std::wstring, int> CountKinds(const host::Database& db)
    {
        std::map<std::wstring, int> kinds;
        auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds()) {
            auto entity = db.OpenForRead<host::Entity>(id);
            ++kinds[std::wstring(entity->Class().DxfName())];
        }
        return kinds;
    }
    void Add(host::Entity* made)
    {
        ASSERT_NE(made, nullptr);
        const host::ObjectId id = AddToModelSpace(std::unique_ptr<host::Entity>(made));
        if (auto dim = Db().OpenForWrite<host::Dimension>(id)) {
            ASSERT_EQ(dim->RecomputeBlock(), host::Status::Ok);
        }
    }
};

TEST_F(AnnotationDrawing, SavesAndShowsTextsDimensionsAndEveryArrowhead)
{
    SetCurrentTextStyle(0.0, 1.0);
    const host::ObjectId textStyle = Db().CurrentTextStyle();
    const host::ObjectId dimStyle = Db().CurrentDimStyle();

    // Texts along the top: single-line and multiline.
    for (int code : {0, 7, 13}) {
        host::Entity* made = nullptr;
        ASSERT_EQ(ApiComn_CreateText(&made, Point3d(code * 12.0, 130, 0), L"TEXT 文字", 0.0,
                                     code, 4.0, 0.8, true),
                  0);
        Add(made);
        made = nullptr;
        ASSERT_EQ(ApiComn_CreateText(&made, Point3d(code * 12.0, 115, 0), L"MTEXT", 0.0, code,
                                     4.0, 0.8, false),
                  0);
        Add(made);
    }
    // The five dimension kinds in a row.
    const std::vector<std::vector<Point3d>> dimPoints = {
        {Point3d(0, 80, 0), Point3d(30, 80, 0), Point3d(30, 95, 0)},
        {Point3d(40, 80, 0), Point3d(60, 95, 0), Point3d(60, 105, 0)},
        {Point3d(85, 90, 0), Point3d(95, 90, 0), Point3d(100, 90, 0)},
        {Point3d(105, 90, 0), Point3d(125, 90, 0), Point3d(130, 90, 0)},
        {Point3d(140, 80, 0), Point3d(165, 80, 0), Point3d(140, 105, 0), Point3d(158, 98, 0)},
    };
    for (int kind = 0; kind < 5; ++kind) {
        dimdata d = Description();
        d.kind = kind;
        d.arrow1 = 9;
        d.arrow2 = 13;
        d.suffix = L"mm";
        host::Entity* made = nullptr;
        ASSERT_EQ(ApiComn_CreateDimension(&made, dimPoints[kind], &d), 0);
        Add(made);
    }
    // A leader with each arrowhead, tips on two rows, each pointing right to left.
    std::vector<Point3d> tips;
    for (int index = 0; index < 20; ++index) {
        const Point3d tip((index % 10) * 18.0, index < 10 ? 50.0 : 20.0, 0);
        tips.push_back(tip);
        dimdata d = Description();
        d.arrow1 = index;
        d.arrowSize = 5.0;
        d.text = index % 2 == 0 ? L"注記" : nullptr;
        d.textHeight = 3.0;
        std::vector<host::Entity*> list;
        ASSERT_EQ(ApiComn_CreateLeader(
                      list, {tip, tip + host::Vector3d(12, 0, 0), tip + host::Vector3d(12, 12, 0)},
                      &d),
                  0);
        for (host::Entity* e : list)
            Add(e);
    }
    EXPECT_EQ(Db().CurrentTextStyle(), textStyle);
    EXPECT_EQ(CurrentTextStyle().textSize, 0.0);
    EXPECT_EQ(Db().CurrentDimStyle(), dimStyle);

    // Saved, and read back with what was drawn.
    const auto dxfPath = OutputDir() / "annotations.dxf";
    ASSERT_EQ(host::dxf::Write(Db(), dxfPath).status(), host::Status::Ok);
    auto back = host::dxf::Read(dxfPath);
    ASSERT_TRUE(back);
    const auto kinds = CountKinds(back->db);
    EXPECT_EQ(kinds.at(L"TEXT"), 3);
    EXPECT_EQ(kinds.at(L"MTEXT"), 3 + 10);
    // The reader keeps DIMENSION records as opaque entities: count them in the file itself.
    std::ifstream file(dxfPath);
    const std::string dxfText((std::istreambuf_iterator<char>(file)), {});
    int dimensions = 0;
    for (auto at = dxfText.find("\n  0\nDIMENSION\n"); at != std::string::npos;
         at = dxfText.find("\n  0\nDIMENSION\n", at + 1))
        ++dimensions;
    EXPECT_EQ(dimensions, 5);
    EXPECT_EQ(kinds.at(L"LEADER"), 20);

    // The picture: every arrowhead but "_None" adds ink around its tip to what the bare
    // leader line gives.
    host::DrawingPicture picture;
    picture.size = {1000, 800};
    picture.window = host::Extents2d(host::Point2d(-20, 0), host::Point2d(200, 145));
    const auto pngPath = OutputDir() / "annotations.png";
    ASSERT_EQ(host::RenderDrawing(Db(), picture, pngPath), host::Status::Ok);
    auto image = host::ReadImageFile(host::PathToText(pngPath));
    ASSERT_TRUE(image);
    const host::Matrix3d toPixel = host::WindowToPixel(*picture.window, picture.size);
    const int bare = InkAround(*image, toPixel, tips[11], 6);  // "_None": the line alone
    EXPECT_GT(bare, 0);
    for (int index = 0; index < 20; ++index) {
        SCOPED_TRACE(index);
        if (index != 11) {
            EXPECT_GT(InkAround(*image, toPixel, tips[index], 6), bare);
        }
    }
    // Texts and dimensions show too.
    EXPECT_GT(InkAround(*image, toPixel, Point3d(10, 127, 0), 8), 0);
    EXPECT_GT(InkAround(*image, toPixel, Point3d(15, 95, 0), 6), 0);
    EXPECT_GT(InkAround(*image, toPixel, Point3d(140, 80, 0), 6), 0);
}

}  // namespace
}  // namespace hostutil::testing
