// KX_ISO_BUHIN on a small sheet: refused outside an isometric drawing; one row per group with
// its number, size and name texts and a quantity (route lengths summed as absolutes in metres
// with the pick-up file's unit, counts for parts); keys differing only in case one row; a part
// lacking a template's attribute adding nothing; the viewport fitted along the view; a second
// run replacing balloons and table texts. The column texts' own rules are tested on their own.
#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/sheet/buhin_text.h"
#include "AddIn/KXIsoPipe/sheet/parts_list_command.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/app/script_runner.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/entities/viewport.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace {

using host::ObjectId;
using host::Point3d;

// Runs the parts-list command on a drawing that each test builds, then reads the result back from
// paper space. SetUp writes the column settings and a pick-up file. A test then marks the drawing
// as isometric or leaves it unmarked, draws the table lines and viewport, and adds pipes and
// parts. The command takes no arguments, so everything reaches it through the current document and
// the files under the fixture's folder. Table() and the transcript's message boxes show the
// outcome. The tests at the end call the text helpers directly, the last two without a drawing.
class IsoPartsList : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), kxisopipe::IsoTexts()),
                  host::Status::Ok);
        m_doc = host::DocumentManager::Get().Current();
        m_builder.emplace(m_doc->GetDatabase());
        const std::filesystem::path iso = System() / "KXISO.ini";
        // Routes are grouped by S120 alone, parts by S120 together with SNAM. In the row test both
        // pipes have S120 "50" and share a row, and the two elbows share another.
        ASSERT_TRUE(host::WriteProfileString(iso, L"部品表", L"経路", L"S120"));
        ASSERT_TRUE(host::WriteProfileString(iso, L"部品表", L"部品", L"S120|SNAM"));
        // Only S120 names an attribute here; the A behind it is plain text added after the value.
        // A pipe's 50 becomes 50A, and an elbow's 50a becomes 50aA.
        ASSERT_TRUE(host::WriteProfileString(iso, L"部品表:サイズ", L"経路", L"S120A"));
        ASSERT_TRUE(host::WriteProfileString(iso, L"部品表:サイズ", L"部品", L"S120A"));
        // The pipes have no S999, so neither a value nor the x behind it appears and the name
        // column reads just SGP.
        ASSERT_TRUE(host::WriteProfileString(iso, L"部品表:部材名", L"経路", L"SZAI|S999x"));
        ASSERT_TRUE(host::WriteProfileString(iso, L"部品表:部材名", L"部品", L"SNAM"));
        // The stream below creates the file but not its folder, so the folder has to exist first.
        std::filesystem::create_directories(System() / "拾い");
        // The file name matches the pipes' S502 value, P010. Its first field is matched with SNAM
        // regardless of case ("pipe" against "PIPE"), and the third field, m, is the unit put
        // behind the length.
        std::ofstream(System() / "拾い" / "P010.csv", std::ios::binary) << "pipe|x|m\n";
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the builder works on the current document's
        // database, so it is dropped before the base fixture's own teardown.
        kxisopipe::ResetIsoState();
        m_builder.reset();
        FrameFixture::TearDown();
    }
    std::filesystem::path System() const { return Folder() / "drive-c" / "kx" / "System"; }
    // The revision number in the drawing's summary information is what tells the command that the
    // drawing is isometric. A test that leaves this call out gets the refusal.
    void MarkIsometric()
    {
        host::Database& db = m_builder->Db();
        host::SummaryInfo info = db.GetSummaryInfo();
        info.revisionNumber = L"アイソメ図";
        ASSERT_EQ(db.SetSummaryInfo(info), host::Status::Ok);
    }
    ObjectId Paper(std::unique_ptr<host::Entity> entity, const wchar_t* layer)
    {
        host::Database& db = m_builder->Db();
        (void)entity->SetLayer(layer);
        // The layer is already set when ownership passes to paper space. A failed append comes
        // back as a null id instead of stopping the test.
        auto space = db.OpenForWrite<host::BlockRecord>(db.PaperSpaceId());
        return space->AppendEntity(std::move(entity)).ValueOr(ObjectId{});
    }
    // Rows 10 high from y 100 down to 80, columns at x 0, 10, 30, 60; a viewport beside.
    void Sheet()
    {
        for (double y : {100.0, 90.0, 80.0})
            Paper(std::make_unique<host::Line>(Point3d{0, y, 0}, Point3d{90, y, 0}),
                  L"_KX_TABLE_HORZ");
        // This layer name is in small letters and the horizontal one in capitals; the table must
        // be found with both spellings.
        for (double x : {0.0, 10.0, 30.0, 60.0})
            Paper(std::make_unique<host::Line>(Point3d{x, 100, 0}, Point3d{x, 80, 0}),
                  L"_kx_table_vert");
        m_viewport = Paper(std::make_unique<host::Viewport>(Point3d{200, 100, 0}, 200, 100),
                           L"_KX_ISO_VPORT");
    }
    // The length is given as text in S304, separately from the end points, so a test can pass a
    // negative one.
    ObjectId Pipe(const wchar_t* size, const wchar_t* length, const Point3d& a, const Point3d& b)
    {
        return m_builder->Piece(L"RT-001", a, b, 1,
                                {{L"S120", size},
                                 {L"S304", length},
                                 {L"S502", L"P010"},
                                 {L"SNAM", L"PIPE"},
                                 {L"SZAI", L"SGP"}});
    }
    // Table texts by their rounded position.
    std::map<std::pair<int, int>, std::wstring> Table()
    {
        // Keys are positions in tenths of a drawing unit, rounded to integers so that they compare
        // exactly: a text at x 0.3, y 95 has the key {3, 950}.
        std::map<std::pair<int, int>, std::wstring> texts;
        host::Database& db = m_builder->Db();
        host::ObjectIdList ids;
        if (auto space = db.OpenForRead<host::BlockRecord>(db.PaperSpaceId()))
            ids = space->EntityIds();
        for (ObjectId id : ids)
            if (auto text = host::OpenForRead<host::Text>(id)) {
                // Every text found in paper space must carry this mark, so a text put there
                // without it fails the test that reads the table.
                host::StringList mark;
                (void)hostutil::ReadXDataStrings(id, L"KX_ISOTABLE", mark);
                EXPECT_EQ(mark, host::StringList{L"-"});
                const Point3d at = text->AlignmentPoint();
                texts[{static_cast<int>(std::lround(at.x * 10)),
                       static_cast<int>(std::lround(at.y * 10))}] = text->TextString();
            }
        return texts;
    }
    host::Document* m_doc = nullptr;
    // Optional because it needs the current document's database, which is fetched only after the
    // base SetUp has run.
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    // Set by Sheet(); it stays null in tests that draw no sheet.
    ObjectId m_viewport;
};

// The table lines, the viewport and a pipe are all present, so the missing isometric mark is the
// only reason left for the refusal.
TEST_F(IsoPartsList, OutsideAnIsometricDrawingItIsRefused)
{
    Sheet();
    Pipe(L"50", L"1000", {0, 0, 0}, {1000, 0, 0});
    kxisopipe::PartsListCommand();
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"ｱｲﾒｿの図面ではありません。");
    EXPECT_TRUE(Table().empty());
}

TEST_F(IsoPartsList, RowsHoldNumberSizeNameAndQuantityAndASecondRunReplacesThem)
{
    MarkIsometric();
    Sheet();
    Pipe(L"50", L"1500", {0, 0, 0}, {1500, 0, 0});
    // The negative length must count as 1000, so the row totals 1500 + 1000 = 2500, written as
    // 2.5m; a signed sum would give 0.5m.
    Pipe(L"50", L"-1000", {1500, 0, 0}, {1500, 1000, 0});
    // The two elbows differ only in the case of their size and name. They count as 2 in one row,
    // which keeps the spelling of this first one.
    m_builder->PartAt(L"RBL-01", {1500, 1000, 0}, {}, 2, {{L"S120", L"50a"}, {L"SNAM", L"Elbow"}});
    m_builder->PartAt(L"RBL-02", {0, 1000, 0}, {}, 2, {{L"S120", L"50A"}, {L"SNAM", L"ELBOW"}});
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        kxisopipe::PartsListCommand();
        // The columns start at x 0, 10, 30 and 60, and a gap of 0.3 gives the keys 3, 103, 303 and
        // 603. The row centres at y 95 and 85 give 950 and 850.
        const std::map<std::pair<int, int>, std::wstring> expected = {
            {{3, 950}, L"1"}, {{103, 950}, L"50A"},  {{303, 950}, L"SGP"},   {{603, 950}, L"2.5m"},
            {{3, 850}, L"2"}, {{103, 850}, L"50aA"}, {{303, 850}, L"Elbow"}, {{603, 850}, L"2"}};
        EXPECT_EQ(Table(), expected);
        EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    }
    auto viewport = host::OpenForRead<host::Viewport>(m_viewport);
    ASSERT_TRUE(viewport);
    EXPECT_TRUE(viewport->ViewDirection().IsParallelTo({-1, -1, 1}));
    EXPECT_GT(viewport->ViewHeight(), 0);
}

TEST_F(IsoPartsList, TooFewLinesLeaveTheBalloonsAndSayWhatIsMissing)
{
    MarkIsometric();
    // One horizontal line is fewer than the three a table needs. The vertical lines are missing
    // too, but the single message names the horizontal ones.
    Paper(std::make_unique<host::Line>(Point3d{0, 100, 0}, Point3d{90, 100, 0}), L"_KX_TABLE_HORZ");
    Pipe(L"50", L"1500", {0, 0, 0}, {1500, 0, 0});
    kxisopipe::PartsListCommand();
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"表作成に必要な水平線の取得できません。");
    EXPECT_TRUE(Table().empty());
}

TEST_F(IsoPartsList, ColumnTextsTakeCodedDisplayTextsAndBSizes)
{
    const ObjectId pipe = Pipe(L"50", L"1000", {0, 0, 0}, {1000, 0, 0});
    // This replaces the whole record the builder wrote, so attributes not listed here, such as
    // SNAM, are gone. S120 is left with too few fields to count.
    ASSERT_EQ(hostutil::WriteXDataStrings(pipe, L"KX_ATTR",
                                          {L"3|RT-001|1|", L"SZAI|sgp|9|0|99|1|",
                                           L"SSP1|50A|1|0|99|1|", L"B120|2B|1|0|99|1|", L"S120|x"}),
              hostutil::XDataWrite::Written);
    // A row holds an attribute name, a coded value and the text to display. Name and value match
    // regardless of case: SZAI with sgp finds this row and yields 白管.
    const kxisopipe::BarTable parameters = {{L"szai", L"SGP", L"白管"}};
    const kxisopipe::BarTable bSizes = {{L"50A", L"2B"}};
    EXPECT_EQ(kxisopipe::IsoPipe_FormatBuhinText(pipe, L"SZAI:|SSP1", parameters, false, bSizes),
              L"白管:50A");
    // With B sizes asked for, SSP1's 50A is turned into 2B through the size table, and S120 yields
    // the 2B stored under B120.
    EXPECT_EQ(kxisopipe::IsoPipe_FormatBuhinText(pipe, L"SSP1-|S120", parameters, true, bSizes),
              L"2B-2B");
    EXPECT_EQ(kxisopipe::IsoPipe_FormatBuhinText(pipe, L"SZAI|S120", {}, false, {}), L"")
        << "no display text, and a record of too few fields adds nothing";
    EXPECT_EQ(kxisopipe::IsoPipe_GetPickupUnit(pipe), L"") << "its SNAM went with the record";
    const ObjectId other = Pipe(L"50", L"1000", {0, 0, 0}, {1000, 0, 0});
    EXPECT_EQ(kxisopipe::IsoPipe_GetPickupUnit(other), L"m");
}

TEST(IsoBuhinText, SplittingKeepsEmptyPieces)
{
    host::StringList pieces{L"old"};
    // The old content is discarded and an empty text still leaves one empty piece, although the
    // function returns 0. The return value is therefore not the number of pieces.
    EXPECT_EQ(kxisopipe::IsoPipe_SplitByChar(L"", pieces, L'|'), 0);
    EXPECT_EQ(pieces, host::StringList{L""});
    kxisopipe::IsoPipe_SplitByChar(L"a||b|", pieces, L'|');
    EXPECT_EQ(pieces, (host::StringList{L"a", L"", L"b", L""}));
}

TEST(IsoBuhinText, BSizesReplaceTheRecordsValueExactly)
{
    // The two rows differ only in case. The record's 50A must take 2B from the second row, so this
    // lookup minds case, unlike the one for display texts.
    const kxisopipe::BarTable table = {{L"50a", L"2"}, {L"50A", L"2B"}};
    std::wstring record = L"SSP1|50A|1|0|50A";
    kxisopipe::IsoPipe_ReplaceBSize(record, table);
    // The last field held 50A as well and changes along with the value field.
    EXPECT_EQ(record, L"SSP1|2B|1|0|2B");
    std::wstring other = L"SSP1|65A|1|0";
    kxisopipe::IsoPipe_ReplaceBSize(other, table);
    EXPECT_EQ(other, L"SSP1|65A|1|0");
    // A record without a value field must come through unchanged.
    std::wstring shortRecord = L"SSP1";
    kxisopipe::IsoPipe_ReplaceBSize(shortRecord, table);
    EXPECT_EQ(shortRecord, L"SSP1");
}

}  // namespace
