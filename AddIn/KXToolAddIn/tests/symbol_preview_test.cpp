// The symbol button's picture: the symbol's strokes on layer "1" only, a narrow symbol framed on
// layer "15", drawn at the asked size; tmp.dxf beside the symbol is gone afterwards.
#include "AddIn/KXToolAddIn/quickfind/symbol_preview.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

constexpr host::SizePx kButtonPx{90, 36};
constexpr host::SizePx kSquarePx{64, 64};

struct SymbolLine {
    double x0, y0, x1, y1;
    const wchar_t* layer;
};

class SymbolPreviewTest : public kxtool_test::ToolFixture {
protected:
    fs::path WriteSymbol(const wchar_t* name, const std::vector<SymbolLine>& strokes,
                         const wchar_t* text = nullptr)
    {
        host::Database db = host::Database::CreateDefault();
        {
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            for (const SymbolLine& s : strokes) {
                auto line = std::make_unique<host::Line>(host::Point3d(s.x0, s.y0, 0),
                                                         host::Point3d(s.x1, s.y1, 0));
                (void)line->SetLayer(s.layer);
                EXPECT_TRUE(space->AppendEntity(std::move(line)));
            }
            if (text != nullptr) {
                auto label = std::make_unique<host::Text>();
                (void)label->SetTextString(text);
                (void)label->SetHeight(400);
                (void)label->SetLayer(L"1");
                EXPECT_TRUE(space->AppendEntity(std::move(label)));
            }
        }
        const fs::path path = m_root / host::ToPath(name);
        EXPECT_TRUE(host::dxf::Write(db, path));
        return path;
    }
    // The dark pixels of the row, and of the whole picture.
    static int DarkInRow(const host::Bitmap& image, int y)
    {
        int dark = 0;
        for (int x = 0; x < image.Width(); ++x)
            if (const host::Rgb c = image.ColorAt(x, y); c.r + c.g + c.b < 300)
                ++dark;
        return dark;
    }
    static int Dark(const host::Bitmap& image)
    {
        int dark = 0;
        for (int y = 0; y < image.Height(); ++y)
            dark += DarkInRow(image, y);
        return dark;
    }
    // How many columns from the first to the last that hold a dark pixel.
    static int InkWidth(const host::Bitmap& image)
    {
        int first = image.Width(), last = -1;
        for (int x = 0; x < image.Width(); ++x)
            for (int y = 0; y < image.Height(); ++y)
                if (const host::Rgb c = image.ColorAt(x, y); c.r + c.g + c.b < 300) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return last < first ? 0 : last - first + 1;
    }
};

// Three short strokes are narrow: an unseen frame widens them, so that in a square picture they
// take half its width at most, where a wide symbol fills it.
TEST_F(SymbolPreviewTest, ANarrowSymbolIsFramedWiderAndAWideOneIsNot)
{
    const fs::path narrow = WriteSymbol(
        L"J3.dxf",
        {{-175, -130, -25, 130, L"1"}, {-75, -130, 75, 130, L"1"}, {25, -130, 175, 130, L"1"}});
    const fs::path wide =
        WriteSymbol(L"W.dxf", {{-2000, -130, -1850, 130, L"1"}, {1850, -130, 2000, 130, L"1"}});
    const auto framed = kxtool::WireCountSymbolPreview(narrow, {}, kSquarePx);
    const auto unframed = kxtool::WireCountSymbolPreview(wide, {}, kSquarePx);
    ASSERT_TRUE(framed && unframed);
    EXPECT_EQ(framed->image.Size(), kSquarePx);
    EXPECT_GT(InkWidth(framed->image), 0);
    EXPECT_LE(InkWidth(framed->image), kSquarePx.cx / 2);
    EXPECT_GT(InkWidth(unframed->image), kSquarePx.cx * 3 / 4);
    EXPECT_FALSE(fs::exists(m_root / "tmp.dxf"));
    EXPECT_TRUE(host::dxf::Read(narrow)) << "the symbol itself is left as it was";
}

// Only the strokes on layer "1" are drawn: a text there and strokes elsewhere leave the
// background alone.
TEST_F(SymbolPreviewTest, TextsAndOtherLayersAreLeftOut)
{
    const fs::path symbol =
        WriteSymbol(L"T.dxf", {{0, 0, 500, 500, L"7"}, {0, 500, 500, 0, L"15"}}, L"EM");
    const auto preview = kxtool::WireCountSymbolPreview(symbol, {}, kButtonPx);
    ASSERT_TRUE(preview);
    EXPECT_EQ(Dark(preview->image), 0);
}

TEST_F(SymbolPreviewTest, AnUnreadableSymbolGivesNoPicture)
{
    const fs::path broken = m_root / "BAD.dxf";
    std::ofstream(broken) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnot a number\n";
    EXPECT_FALSE(kxtool::WireCountSymbolPreview(broken, {}, kButtonPx));
    EXPECT_FALSE(kxtool::WireCountSymbolPreview(m_root / "missing.dxf", {}, kButtonPx));
    EXPECT_FALSE(fs::exists(m_root / "tmp.dxf"));
}

}  // namespace
