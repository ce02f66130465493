// The part drawing gallery: its candidates in a folder tree (a hyphen and an attribute table
// beside the drawing), rows of 30 at the pitch, the pitch prompt and the restart switch.
#include "AddIn/KXToolAddIn/gallery/gallery_candidates.h"
#include "AddIn/KXToolAddIn/gallery/gallery_commands.h"
#include "AddIn/KXToolAddIn/gallery/gallery_layout.h"
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/base/paths.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

class GalleryTest : public kxtool_test::ToolFixture {
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        kxtool::Gallery() = {};
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        kxtool::Gallery() = {};
        ToolFixture::TearDown();
    }
    void Touch(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "0\nEOF\n";
    }
};

TEST_F(GalleryTest, APartDrawingWithAHyphenAndItsTableBesideItIsACandidate)
{
    const fs::path folder = m_root / "parts";
    for (const char* name :
         {"PUMP-01.dxf", "PUMP.csv", "PUMP.dxf", "VALVE-02.DXF", "FAN-01.kxf", "FAN.csv",
          "sub/BOX-A1.dxf", "sub/BOX.csv", "sub/x/BAD-01.dxf", "sub/x/BAD.csv", "VALVE-02.txt"})
        Touch(folder / host::ToPath(host::FromUtf8(name)));
    struct Seen {
        std::string drawing, table;
        std::wstring view;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    for (const kxtool::GalleryCandidate& c : kxtool::GalleryCandidates(folder))
        seen.push_back({fs::relative(c.drawing, folder).generic_string(),
                        fs::relative(c.table, folder).generic_string(), c.view});
    // PUMP.dxf has no hyphen, VALVE-02.DXF no table VALVE.csv; folders are walked as met.
    const std::vector<Seen> expected = {{"FAN-01.kxf", "FAN.csv", L"01"},
                                        {"PUMP-01.dxf", "PUMP.csv", L"01"},
                                        {"sub/BOX-A1.dxf", "sub/BOX.csv", L"A1"},
                                        {"sub/x/BAD-01.dxf", "sub/x/BAD.csv", L"01"}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(kxtool::GalleryCandidates(m_root / "missing").empty());
}

TEST_F(GalleryTest, ThirtyPartsMakeARowAndTheThirtyFirstStartsTheNextAboveThem)
{
    kxtool::GalleryLayout& layout = kxtool::Gallery();
    kxtool::StartGalleryRun(layout);
    for (int part = 1; part <= 31; ++part) {
        SCOPED_TRACE(part);
        const host::Point3d at = layout.next;
        if (part <= 30) {
            EXPECT_DOUBLE_EQ(at.x, (part - 1) * (100.0 + kxtool::kGalleryPitch));
            EXPECT_DOUBLE_EQ(at.y, 0.0);
        } else {
            // Above the tallest part of the row (80 high), the pitch apart.
            EXPECT_DOUBLE_EQ(at.x, 0.0);
            EXPECT_DOUBLE_EQ(at.y, 80.0 + kxtool::kGalleryPitch);
        }
        const double height = part == 7 ? 80.0 : 50.0;
        host::Extents3d extents;
        extents.AddPoint(at);
        extents.AddPoint({at.x + 100, at.y + height, 0});
        kxtool::AdvanceGallery(layout, extents);
    }
    // A part lying wholly left of the origin does not move the next point.
    const host::Point3d before = layout.next;
    host::Extents3d left;
    left.AddPoint({-500, 0, 0});
    left.AddPoint({-100, 50, 0});
    kxtool::AdvanceGallery(layout, left);
    EXPECT_DOUBLE_EQ(layout.next.x, before.x);
    EXPECT_DOUBLE_EQ(layout.next.y, before.y);
}

TEST_F(GalleryTest, ContinueTwiceReturnsToRestartingAtTheOrigin)
{
    kxtool::GalleryLayout& layout = kxtool::Gallery();
    layout.next = {3200, 0, 0};
    layout.inRow = 3;
    kxtool::DxfContinue_Command();
    EXPECT_NE(host::Transcript::Get().Text().find(L"配置を継続します。"), std::wstring::npos);
    kxtool::StartGalleryRun(layout);
    EXPECT_DOUBLE_EQ(layout.next.x, 3200.0) << "a continued run goes on after the last part";
    host::Transcript::Get().Clear();
    kxtool::DxfContinue_Command();
    EXPECT_NE(host::Transcript::Get().Text().find(L"配置を初期化します。"), std::wstring::npos);
    kxtool::StartGalleryRun(layout);
    EXPECT_DOUBLE_EQ(layout.next.x, 0.0);
    EXPECT_EQ(layout.inRow, 1);
}

TEST_F(GalleryTest, ThePitchPromptKeepsItsValueOnEnterAndOnCancel)
{
    host::InputQueue::Get().Push(host::TypedText{L"2000"});
    kxtool::DxfPitch_Command();
    EXPECT_DOUBLE_EQ(kxtool::Gallery().pitch, 2000.0);
    EXPECT_NE(host::Transcript::Get().Text().find(L"ﾋﾟｯﾁ: <1500.0>:"), std::wstring::npos);
    host::InputQueue::Get().Push(host::EnterKey{});
    kxtool::DxfPitch_Command();
    EXPECT_DOUBLE_EQ(kxtool::Gallery().pitch, 2000.0);
    host::InputQueue::Get().Push(host::EscapeKey{});
    kxtool::DxfPitch_Command();
    EXPECT_DOUBLE_EQ(kxtool::Gallery().pitch, 2000.0);
    EXPECT_NE(host::Transcript::Get().Text().find(L"ﾋﾟｯﾁ: <2000.0>:"), std::wstring::npos);
}

}  // namespace
