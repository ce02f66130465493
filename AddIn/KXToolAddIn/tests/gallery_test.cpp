// The part drawing gallery: its candidates in a folder tree (a hyphen and an attribute table
// beside the drawing), rows of 30 at the pitch, the pitch prompt and the restart switch, and a run
// placing the parts of a folder with their records, an unreadable drawing named and passed over.
#include "AddIn/KXToolAddIn/app/tool_options.h"
#include "AddIn/KXToolAddIn/gallery/gallery_candidates.h"
#include "AddIn/KXToolAddIn/gallery/gallery_commands.h"
#include "AddIn/KXToolAddIn/gallery/gallery_layout.h"
#include "AddIn/KXToolAddIn/gallery/route_layer_table.h"
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The gallery's layout, the loaded options and the settings file are shared by the whole process,
// so this fixture sets them around each case. A run needs WritePumpFolder first, because it writes
// the main.ini that RunGallery names, then any options, then RunGallery, and PlacedParts collects
// what arrived in model space.
class GalleryTest : public kxtool_test::ToolFixture {
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        kxtool::Gallery() = {};
    }
    void TearDown() override
    {
        // Answers a command did not take are dropped here; otherwise the next test's first prompt
        // would receive them.
        host::InputQueue::Get().Clear();
        kxtool::Gallery() = {};
        ToolFixture::TearDown();
    }
    void Touch(const fs::path& file)
    {
        // The parent is created first, so names such as sub/x/BAD-01.dxf can be written without
        // preparing their folders.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "0\nEOF\n";
    }
    // 部品/ポンプ: P100-01 and P100-05 with their table, P100.dxf without a view code, and a
    // drawing BAD-01.dxf that is none; the standard-parts folder of the main settings above it.
    fs::path WritePumpFolder()
    {
        const fs::path folder = m_root / host::ToPath(L"部品") / host::ToPath(L"ポンプ");
        fs::create_directories(folder);
        const fs::path sample = fs::path(KX_SAMPLE_DATA_DIR) / host::ToPath(L"Parts/機器/ポンプ");
        for (const char* name : {"P100-01.dxf", "P100-05.dxf", "P100.csv"})
            fs::copy_file(sample / name, folder / name);
        // This copy is a readable drawing, so if it is not placed the cause is its name without a
        // hyphen and not its content.
        fs::copy_file(sample / "P100-01.dxf", folder / "P100.dxf");
        // BAD-01.dxf needs a table of its own to count as a candidate; without BAD.csv it would be
        // dropped before the run tries to read it.
        fs::copy_file(sample / "P100.csv", folder / "BAD.csv");
        std::ofstream(folder / "BAD-01.dxf") << "not a drawing\n";
        // Attribute tables are read under the standard-parts folder of the main settings.
        EXPECT_TRUE(host::WriteProfileString(m_root / "main.ini", L"環境設定", L"標準部品",
                                             host::PathToText(folder.parent_path())));
        return folder;
    }
    // TOOL_DxfDraw on the folder, with the loaded options as the test set them.
    void RunGallery(const fs::path& folder)
    {
        KxComn_SetIniFile(host::PathToText(m_root / "main.ini").c_str());
        // The folder dialog's answer is queued before the command starts, because the command asks
        // for it while it runs.
        host::InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(folder)}});
        {
            host::DocumentLock lock(*host::DocumentManager::Get().Current());
            kxtool::DxfDraw_Command();
        }
        // TearDown does not reset the options, so they go back to their defaults here. A test must
        // therefore set them again before each run.
        kxtool::LoadedOptions() = {};
        KxComn_SetIniFile(L"");
    }
    std::vector<host::ObjectId> PlacedParts()
    {
        host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
        std::vector<host::ObjectId> parts;
        // Opening an entity as a block reference gives nothing for other types, which filters them
        // out. The ids keep model-space order, so the run test can match parts[0] to view 01 and
        // parts[1] to view 05.
        for (host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id))
                parts.push_back(id);
        return parts;
    }
};

TEST_F(GalleryTest, APartDrawingWithAHyphenAndItsTableBesideItIsACandidate)
{
    const fs::path folder = m_root / "parts";
    // Two names lack a table (VALVE-02.DXF and VALVE-02.txt) and one lacks the hyphen. BAD-01.dxf
    // is still expected below, as candidates are chosen by name and table and not by whether the
    // drawing can be read.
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
    // Paths are compared relative to the searched folder, with forward slashes, so the expected
    // list does not depend on where the test root lies. The view is the text after the hyphen, as
    // A1 in BOX-A1.
    for (const kxtool::GalleryCandidate& c : kxtool::GalleryCandidates(folder))
        seen.push_back({fs::relative(c.drawing, folder).generic_string(),
                        fs::relative(c.table, folder).generic_string(), c.view});
    // PUMP.dxf has no hyphen, VALVE-02.DXF no table VALVE.csv; folders are walked as met.
    const std::vector<Seen> expected = {{"FAN-01.kxf", "FAN.csv", L"01"},
                                        {"PUMP-01.dxf", "PUMP.csv", L"01"},
                                        {"sub/BOX-A1.dxf", "sub/BOX.csv", L"A1"},
                                        {"sub/x/BAD-01.dxf", "sub/x/BAD.csv", L"01"}};
    EXPECT_EQ(seen, expected);
    // A folder that does not exist gives an empty list instead of an exception.
    EXPECT_TRUE(kxtool::GalleryCandidates(m_root / "missing").empty());
}

TEST_F(GalleryTest, ThirtyPartsMakeARowAndTheThirtyFirstStartsTheNextAboveThem)
{
    kxtool::GalleryLayout& layout = kxtool::Gallery();
    kxtool::StartGalleryRun(layout);
    // Parts are 100 wide, so each starts 100 plus the pitch after the one before. With a pitch of
    // 1500, part 2 starts at 1600 and part 30 at 29 * 1600 = 46400.
    for (int part = 1; part <= 31; ++part) {
        SCOPED_TRACE(part);
        // Taken as a copy, since layout refers to the live state that AdvanceGallery changes at
        // the end of the loop body.
        const host::Point3d at = layout.next;
        if (part <= 30) {
            EXPECT_DOUBLE_EQ(at.x, (part - 1) * (100.0 + kxtool::kGalleryPitch));
            EXPECT_DOUBLE_EQ(at.y, 0.0);
        } else {
            // Above the tallest part of the row (80 high), the pitch apart.
            EXPECT_DOUBLE_EQ(at.x, 0.0);
            EXPECT_DOUBLE_EQ(at.y, 80.0 + kxtool::kGalleryPitch);
        }
        // The tall part sits in the middle of the row. The layout has to carry its 80 through the
        // 50-high parts after it; using the height of part 30 would put the next row at 50 plus
        // the pitch.
        const double height = part == 7 ? 80.0 : 50.0;
        host::Extents3d extents;
        extents.AddPoint(at);
        extents.AddPoint({at.x + 100, at.y + height, 0});
        kxtool::AdvanceGallery(layout, extents);
    }
    // A part lying wholly left of the origin does not move the next point.
    const host::Point3d before = layout.next;
    // These extents run from x -500 to -100, so even their right edge is below zero.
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
    // The layout is set by hand to look like an earlier run that ended partway along a row; no
    // parts are placed in this test.
    layout.next = {3200, 0, 0};
    layout.inRow = 3;
    // The command is a switch: the first call turns continuing on, the second turns it off again,
    // and each prints the state it has reached.
    kxtool::DxfContinue_Command();
    EXPECT_NE(host::Transcript::Get().Text().find(L"配置を継続します。"), std::wstring::npos);
    kxtool::StartGalleryRun(layout);
    EXPECT_DOUBLE_EQ(layout.next.x, 3200.0) << "a continued run goes on after the last part";
    // The transcript is cleared so that the second message cannot be confused with text from the
    // first call.
    host::Transcript::Get().Clear();
    kxtool::DxfContinue_Command();
    EXPECT_NE(host::Transcript::Get().Text().find(L"配置を初期化します。"), std::wstring::npos);
    kxtool::StartGalleryRun(layout);
    EXPECT_DOUBLE_EQ(layout.next.x, 0.0);
    // A restart sets the count in the row back as well as the point, and it begins at 1, not 0. A
    // count left at 3 would end the first row too early.
    EXPECT_EQ(layout.inRow, 1);
}

TEST_F(GalleryTest, ThePitchPromptKeepsItsValueOnEnterAndOnCancel)
{
    host::InputQueue::Get().Push(host::TypedText{L"2000"});
    kxtool::DxfPitch_Command();
    EXPECT_DOUBLE_EQ(kxtool::Gallery().pitch, 2000.0);
    // The prompt shows the value held before the answer, with one decimal, so the first call still
    // prints 1500.0 although the pitch is 2000 afterwards.
    EXPECT_NE(host::Transcript::Get().Text().find(L"ﾋﾟｯﾁ: <1500.0>:"), std::wstring::npos);
    host::InputQueue::Get().Push(host::EnterKey{});
    kxtool::DxfPitch_Command();
    EXPECT_DOUBLE_EQ(kxtool::Gallery().pitch, 2000.0);
    // Enter and Escape are tried one after the other on the changed value 2000, so falling back to
    // the default 1500 would be noticed.
    host::InputQueue::Get().Push(host::EscapeKey{});
    kxtool::DxfPitch_Command();
    EXPECT_DOUBLE_EQ(kxtool::Gallery().pitch, 2000.0);
    EXPECT_NE(host::Transcript::Get().Text().find(L"ﾋﾟｯﾁ: <2000.0>:"), std::wstring::npos);
}

TEST_F(GalleryTest, APartTakesTheLayerOfTheLongestFolderTheTableNames)
{
    const fs::path table = m_root / "layers.txt";
    // Two heading lines come first. The SHORT row has five fields where a full row has seven, so
    // it has no folder to match.
    std::ofstream(table) << "layer|colour|r|g|b|-|folder\n--\n"
                            "EQ|3|0|255|0|x|C:\\Parts\n"
                            "PUMP|5|0|0|255|x|c:\\parts\\pump\n"
                            "SHORT|1|255|0|0\n";
    const std::vector<kxtool::RouteLayerRow> rows =
        kxtool::ReadRouteLayerTable(host::PathToText(table));
    ASSERT_EQ(rows.size(), 2u) << "the headings and a short row are passed over";
    // Row 1 is PUMP, which shows that the columns land in the right members: the colour index from
    // the second field and blue from the fifth.
    EXPECT_EQ(rows[1].colorIndex, 5);
    EXPECT_EQ(rows[1].blue, 255);
    struct Case {
        const wchar_t* folder;
        const wchar_t* layer;  // null: no row
    };
    // The first folder lies under both C:\Parts and c:\parts\pump, and the longer entry wins
    // although its letter case differs. The second lies under C:\Parts alone, and the third under
    // neither, which gives a null row.
    for (const Case& c : {Case{L"C:\\Parts\\Pump\\Big", L"PUMP"}, Case{L"C:\\Parts\\Fan", L"EQ"},
                          Case{L"D:\\Other", nullptr}}) {
        SCOPED_TRACE(host::ToUtf8(c.folder));
        const kxtool::RouteLayerRow* row = kxtool::RouteLayerFor(rows, c.folder);
        // Whether a row was found is compared first; the layer name is read only when there is
        // one.
        ASSERT_EQ(row != nullptr, c.layer != nullptr);
        if (row != nullptr)
            EXPECT_EQ(row->layer, c.layer);
    }
    // A missing table file gives no rows, so having no table is an ordinary case and not an error.
    EXPECT_TRUE(kxtool::ReadRouteLayerTable(host::PathToText(m_root / "missing.txt")).empty());
}

TEST_F(GalleryTest, ARunPlacesEachPartWithItsRecordsAndNamesAnUnreadableOne)
{
    const fs::path folder = WritePumpFolder();
    // The test folder's path does not contain 単線, so the KX_LINK record below ends in 1. The next
    // test uses a fragment that does match, and there the field is 0.
    kxtool::LoadedOptions().singleLineEquipment = L"単線;";
    // The parent folder is chosen, so the parts are reached only if the search goes down into ポンプ.
    RunGallery(folder.parent_path());
    const std::wstring printed = host::Transcript::Get().Text();
    EXPECT_NE(printed.find(L"BAD-01.dxf]が読み込めません。"), std::wstring::npos)
        << host::ToUtf8(printed);

    host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
    // Without a route-layer table the parts go on layer 0, made current.
    EXPECT_EQ(host::OpenForRead<host::LayerRecord>(db.CurrentLayer())->Name(), L"0");
    const std::vector<host::ObjectId> parts = PlacedParts();
    // Two of the three candidates arrive: the unreadable drawing leaves no reference behind and
    // does not stop the run.
    ASSERT_EQ(parts.size(), 2u);
    const std::wstring views[] = {L"01", L"05"};
    double lastRight = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        host::StringList link, attributes;
        ASSERT_EQ(hostutil::ReadXDataStrings(parts[i], L"KX_LINK", link),
                  hostutil::XDataRead::Found);
        // One string holds the whole record. For the first part it is 0, two empty fields, 01, the
        // part's own folder and 1, with a bar closing the last field. The folder is ポンプ, not the
        // parent given to the dialog.
        EXPECT_EQ(link, (host::StringList{L"0|||" + views[i] + L"|" + host::PathToText(folder) +
                                          L"|1|"}));
        ASSERT_EQ(hostutil::ReadXDataStrings(parts[i], L"KX_ATTR", attributes),
                  hostutil::XDataRead::Found);
        const auto height = std::find_if(attributes.begin(), attributes.end(),
                                         [](auto& a) { return a.starts_with(L"S401|"); });
        // The iterator is checked before it is read, because a part without an S401 entry would
        // leave it at the end of the list.
        ASSERT_NE(height, attributes.end());
        EXPECT_TRUE(height->starts_with(L"S401|0|")) << host::ToUtf8(*height);
        auto reference = host::OpenForRead<host::Entity>(parts[i]);
        const auto box = reference->GeomExtents();
        ASSERT_TRUE(box);
        // The first part's lower left at the origin, the next the pitch right of it.
        EXPECT_NEAR(box->Min().x, i == 0 ? 0.0 : lastRight + kxtool::kGalleryPitch, 1e-6);
        EXPECT_NEAR(box->Min().y, 0.0, 1e-6);
        lastRight = box->Max().x;
    }
}

TEST_F(GalleryTest, ThePartsOfAFolderTakeItsRouteLayerAndColour)
{
    const fs::path folder = WritePumpFolder();
    const fs::path table = m_root / "layers.txt";
    // The table names the ポンプ folder while the run below starts from its parent, so the layer has
    // to be looked up from each part's own folder. With the picked folder, no row would match.
    std::ofstream(table) << "layer|colour|r|g|b|-|folder\n--\n"
                         << "EQ|3|0|255|0|x|" << host::ToUtf8(host::PathToText(folder)) << "\n";
    // Both options have to be in place before RunGallery, which clears them when it returns.
    kxtool::LoadedOptions().routeLayerFile = host::PathToText(table);
    // A fragment of the folder's name marks single-line equipment.
    kxtool::LoadedOptions().singleLineEquipment = L"ポン";
    RunGallery(folder.parent_path());
    const std::vector<host::ObjectId> parts = PlacedParts();
    ASSERT_EQ(parts.size(), 2u);
    for (host::ObjectId id : parts) {
        auto part = host::OpenForRead<host::Entity>(id);
        EXPECT_EQ(part->Layer(), L"EQ");
        EXPECT_EQ(part->ColorIndex(), 3);
        host::StringList link;
        (void)hostutil::ReadXDataStrings(id, L"KX_LINK", link);
        ASSERT_EQ(link.size(), 1u);
        EXPECT_TRUE(link[0].ends_with(L"|0|")) << host::ToUtf8(link[0]);
    }
    host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
    // The run leaves the parts' layer as the current one, just as the run without a table leaves
    // layer 0 current.
    EXPECT_EQ(host::OpenForRead<host::LayerRecord>(db.CurrentLayer())->Name(), L"EQ");
}

}  // namespace
