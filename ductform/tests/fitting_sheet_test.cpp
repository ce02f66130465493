// The fitting contact sheet: every built code in every view becomes a block; the drawing written
// with the blocks audits clean in an independent reader, which finds each block's extents equal
// to the extents of the generated list; the picture of the sheet is inked over its whole area.
#include "ductform/sheet/fitting_sheet.h"
#include "ductform/sheet/sheet_pages.h"

#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/tests/sheet_check.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace sheet = ductform::sheet;

struct SheetExtents {
    double minX, minY, maxX, maxY;
};

TEST(FittingSheet, EveryCodeAndViewIsABlockWithTheListsExtents)
{
    host::Database db = host::Database::CreateDefault();
    // Codes drawn only inside the main plug-in find a module of its name.
    auto mainModule = host::LoadModule(KX_TEST_TARVO_STUB);
    ASSERT_TRUE(mainModule);
    auto blocks = sheet::WriteFittingSheet(db);
    EXPECT_EQ(host::UnloadModule(*mainModule), host::Status::Ok);
    ASSERT_TRUE(blocks) << host::ToUtf8(blocks.error().message);
    // Every view of every code, except the types a code's frame row does not draw.
    std::size_t views = 0;
    for (const ductform::GeneratorRow& row : ductform::GeneratorTable()) {
        const ductform::gen::FrameRow* frame = ductform::gen::FindFrameRow(row.code);
        for (std::uint32_t type = 1; type <= 6; ++type)
            views += frame == nullptr || frame->Accepts(type) ? 1 : 0;
    }
    ASSERT_EQ(blocks->size(), views);

    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "fitting_sheet";
    auto in = ductform::test::SaveSheetAndAudit(db, dir, "fittings.dxf", "KXFIT_");
    ASSERT_TRUE(in);
    std::map<std::string, SheetExtents> read;
    for (std::string line; std::getline(*in, line);) {
        std::istringstream fields(line);
        std::string name;
        SheetExtents e{};
        if (fields >> name >> e.minX >> e.minY >> e.maxX >> e.maxY)
            read[name] = e;
    }
    for (const sheet::SheetBlock& b : *blocks) {
        const std::wstring wide = sheet::BlockName(b.call);
        const std::string name(wide.begin(), wide.end());
        const auto found = read.find(name);
        ASSERT_NE(found, read.end()) << name;
        const host::Extents2d& ours = b.extents;
        const double size = std::max(ours.Max().x - ours.Min().x, ours.Max().y - ours.Min().y);
        // The reader bounds arcs by their curve approximation, a few parts in 10^5 beyond.
        const double tolerance = 1e-4 * size;
        EXPECT_NEAR(found->second.minX, ours.Min().x, tolerance) << name;
        EXPECT_NEAR(found->second.minY, ours.Min().y, tolerance) << name;
        EXPECT_NEAR(found->second.maxX, ours.Max().x, tolerance) << name;
        EXPECT_NEAR(found->second.maxY, ours.Max().y, tolerance) << name;
    }

    // The picture: ink spread over the grid, a coarse look only.
    host::DrawingPicture picture;
    // The picture takes the shape of the sheet's pages (whole rows of six views on each, laid
    // out a few pages across), so the grid fills it in both directions however many codes.
    const int rowsPerPage = sheet::PagesFor(1.0, 6).rowsPerPage;
    const int codes = static_cast<int>(ductform::GeneratorTable().size());
    const int pageCount = (codes + rowsPerPage - 1) / rowsPerPage;
    const int across = std::min(pageCount, sheet::kPagesAcross);
    const int down = (pageCount + sheet::kPagesAcross - 1) / sheet::kPagesAcross;
    picture.size = {1200, 1200 * down * rowsPerPage / (across * 6)};
    const auto png = dir / "fittings.png";
    ASSERT_EQ(host::RenderDrawing(db, picture, png), host::Status::Ok);
    auto image = host::ReadImageFile(host::PathToText(png));
    ASSERT_TRUE(image);
    int left = image->Width(), right = -1, top = image->Height(), bottom = -1;
    for (int y = 0; y < image->Height(); ++y) {
        for (int x = 0; x < image->Width(); ++x) {
            if (image->ColorAt(x, y) == host::Rgb{255, 255, 255})
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, 0);
    EXPECT_GT(right - left, image->Width() / 2);
    EXPECT_GT(bottom - top, image->Height() / 2);
}

}  // namespace
