// The ventilation result tables built from divisions the test writes: the layout of the N-value
// and gas-use tables at scale 1 with the default sizes (origin, title, grid, header and row
// lines), the column widths, the cell texts, and the size dialog's checks.
#include "AddIn/KxKXCAL/ventilation/ventilation_table.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"
#include "AddIn/KxKXCAL/ventilation/division_attr.h"
#include "AddIn/KxKXCAL/ventilation/table_size_dialog.h"

#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <set>

namespace {

namespace sizes = kxcal::table_size_ids;

// Division writes the input into the current drawing as outlines with a record, the table builder
// collects them from there, and Contents with Find reads the finished block back. The drawing is
// the only link between these steps, so the divisions must exist before the table is built.
class VentilationTableTest : public kxcal_test::CalTablesFixture {
protected:
    // A division is a closed outline on the layer of its kind with the room record attached. The
    // kind argument decides both the layer and the record's kind, so the two cannot disagree.
    void Division(int kind, const KankiRoomRecord& values)
    {
        auto outline = std::make_unique<host::Polyline>();
        (void)outline->AddVertexAt(0, {0, 0});
        (void)outline->AddVertexAt(1, {10, 0});
        (void)outline->AddVertexAt(2, {10, 10});
        (void)outline->SetClosed(true);
        // Declared outside the locked scope because the attribute is written after the lock and
        // the model space have been released.
        host::ObjectId id;
        {
            // The lock covers the layer table, the layer name and the append. The inner scope
            // closes the layer table again before the outline is put on that layer.
            host::DocumentLock lock(*host::DocumentManager::Get().Current());
            {
                auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
                if (!layers->Has(Kanki_DivisionLayerName(kind)))
                    (void)layers->Add(
                        std::make_unique<host::LayerRecord>(Kanki_DivisionLayerName(kind)));
            }
            (void)outline->SetLayer(Kanki_DivisionLayerName(kind));
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            // The move hands the outline to the database and leaves the pointer empty, so the
            // layer has to be set before this, and later access goes through the id.
            id = *space->AppendEntity(std::move(outline));
        }
        // The caller's record is left untouched; the copy takes the kind from the argument,
        // whatever the values say.
        KankiRoomRecord record = values;
        record.kind = kind;
        // In a helper a failed ASSERT returns only from the helper. The test goes on, marked as
        // failed.
        ASSERT_TRUE(Kanki_WriteDivisionAttr(id, record));
    }
    struct Cell {
        std::wstring text;
        double x, y;
    };
    // The block's texts at their alignment points (the title at its position) and the y values
    // of its lines.
    void Contents(host::ObjectId block, std::vector<Cell>& texts, std::set<double>& lineYs)
    {
        // The block is opened for reading only, and its entities are sorted by which typed open
        // succeeds; anything that is neither text nor line is passed over.
        auto record = host::OpenForRead<host::BlockRecord>(block);
        ASSERT_TRUE(record);
        for (const host::ObjectId id : record->EntityIds()) {
            if (auto text = host::OpenForRead<host::Text>(id)) {
                // A left, baseline text is located by its position. With another alignment the
                // alignment point is the one the layout has chosen, so that is what gets compared.
                const bool aligned = text->HorizontalMode() != host::TextHorzMode::Left ||
                                     text->VerticalMode() != host::TextVertMode::Base;
                const host::Point3d at = aligned ? text->AlignmentPoint() : text->Position();
                texts.push_back({text->TextString(), at.x, at.y});
                EXPECT_EQ(text->Layer(), L"_KX_作表文字");
                EXPECT_NEAR(text->Height(), 2.0, 1e-12);
                // 0.8 is the character width over the text height the tests pass in: 1.6 / 2.0.
                EXPECT_NEAR(text->WidthFactor(), 0.8, 1e-12);
            } else if (auto line = host::OpenForRead<host::Line>(id)) {
                // Both ends go into a set, so lines at the same height count once and an upright
                // line adds the heights of its two ends.
                lineYs.insert(line->Start().y);
                lineYs.insert(line->End().y);
                EXPECT_EQ(line->Layer(), L"_KX_作表枠");
            }
        }
    }
    // Returns the first cell with exactly this text, or null. The pointer leads into the caller's
    // vector and holds only while that vector is unchanged.
    static const Cell* Find(const std::vector<Cell>& cells, const std::wstring& text)
    {
        const auto at =
            std::find_if(cells.begin(), cells.end(), [&](const Cell& c) { return c.text == text; });
        return at == cells.end() ? nullptr : &*at;
    }
};

TEST_F(VentilationTableTest, TheNValueTableLaysOutItsTitleGridHeadersAndRows)
{
    // At scale 1 the sizes passed to the builder are drawing units as they stand; the coordinates
    // below depend on it.
    ASSERT_EQ(kxcal::CalMain_GetScale(), 1.0);
    // The three rooms are expected from top to bottom in the order they are added here.
    Division(
        1,
        {.roomName = L"事務室", .nValue = 5, .floorArea = 12, .calcVolume = 48, .fixedVolume = 50});
    Division(1, {.roomName = L"会議室", .nValue = 3, .floorArea = 25, .calcVolume = 166.667});
    Division(1, {.roomName = L"倉庫", .nValue = 10, .floorArea = 30, .calcVolume = 60});
    cKXCAL_ComFunc calc(6);
    host::ObjectId block;
    // Text height 2.0, character width 1.6 and row spacing 4.0, for kind 1.
    ASSERT_TRUE(Kanki_BuildTable(1, 2.0, 1.6, 4.0, block, calc));
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        // T 2, R 4, H = 3 R + 2 R + T / 2 = 21; the origin one text height above.
        EXPECT_EQ(record->Origin().x, 0.0);
        // 21 for the height plus the text height of 2.
        EXPECT_EQ(record->Origin().y, 23.0);
    }
    std::vector<Cell> texts;
    std::set<double> lineYs;
    Contents(block, texts, lineYs);
    const Cell* title = Find(texts, L"N値計算表（建築基準法告示に基づく）");
    ASSERT_NE(title, nullptr);
    // Half a character in from the left edge: 1.6 / 2. The title's y of 21 is the grid's top at 20
    // plus half the text height.
    EXPECT_NEAR(title->x, 0.8, 1e-12);
    EXPECT_NEAR(title->y, 21.0, 1e-12);
    // Three rows of 4 reach up to 12, and the header takes two more rows, from 12 to 20. A line at
    // 16 would split the header.
    EXPECT_EQ(lineYs, (std::set<double>{0, 4, 8, 12, 20})) << "no line between the header rows";
    ASSERT_NE(Find(texts, L"室　　名"), nullptr);
    // Each text sits 0.5 above the bottom of its row: the header rows start at 16 and 12, the
    // rooms at 8, 4 and 0.
    EXPECT_NEAR(Find(texts, L"室　　名")->y, 16.5, 1e-12);
    EXPECT_NEAR(Find(texts, L"Af(m2)")->y, 12.5, 1e-12);
    EXPECT_NEAR(Find(texts, L"事務室")->y, 8.5, 1e-12);
    EXPECT_NEAR(Find(texts, L"会議室")->y, 4.5, 1e-12);
    EXPECT_NEAR(Find(texts, L"倉庫")->y, 0.5, 1e-12);
    EXPECT_NEAR(Find(texts, L"事務室")->x, 0.8, 1e-12) << "left, half a character in";
    ASSERT_NE(Find(texts, L"12.00"), nullptr) << "the area with two decimals";
    // The first two columns are 12.8 wide each, so the area column ends at 25.6, and half a
    // character less is 24.8.
    EXPECT_NEAR(Find(texts, L"12.00")->x, 12.8 + 12.8 - 0.8, 1e-12) << "right-aligned";
    // The stored 166.667 is shown with two decimals, while the decided volume below appears as a
    // plain 50.
    EXPECT_NE(Find(texts, L"166.67"), nullptr);
    EXPECT_NE(Find(texts, L"50"), nullptr);

    const std::filesystem::path dxf = Folder() / "ventilation_table.dxf";
    {
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // The table is only a block definition until a reference stands in model space; with it
        // the written DXF shows the table.
        ASSERT_TRUE(space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, block)));
    }
    ASSERT_TRUE(host::dxf::Write(Db(), dxf));
}

TEST_F(VentilationTableTest, ColumnsAreAsWideAsTheirWidestTextAndNoNarrowerThanTheirHeaders)
{
    std::vector<KankiRoomRecord> divisions{{.roomName = L"室", .nValue = 3, .floorArea = 12}};
    KankiColumnWidths widths;
    ASSERT_TRUE(Kanki_NValueColumnWidths(divisions, 1.6, 1.0, widths));
    // In characters of 1.6 these are 8, 8, 5, 8 and 8. The name header, two wide characters and
    // two wide spaces, fills its 8 exactly.
    EXPECT_EQ(widths, (KankiColumnWidths{12.8, 12.8, 8, 12.8, 12.8}));
    divisions.push_back({.roomName = L"一二三四五六七八九十", .floorArea = 123456.5});
    ASSERT_TRUE(Kanki_NValueColumnWidths(divisions, 1.6, 1.0, widths));
    // A full-width character counts as two: 10 x 2 x 1.6 = 32.
    EXPECT_NEAR(widths[0], 32.0, 1e-12) << "ten full-width characters";
    // Six characters need 9.6, less than the 12.8 the column already has, so it does not grow.
    EXPECT_NEAR(widths[1], 1.6 * 8, 1e-12) << "measured as %g: 123456 (six digits)";
    // Without divisions there is nothing to measure, and the call reports failure.
    EXPECT_FALSE(Kanki_NValueColumnWidths({}, 1.6, 1.0, widths));

    ASSERT_TRUE(Kanki_GasColumnWidths(
        {{.roomName = L"厨房", .nValue = 40, .calcVolume = 446.4, .qValue = 12, .qUnit = L"kW"}},
        1.6, 1.0, widths));
    // The formula text 40Kx12=446.4 has 12 characters, but the header V=NxKxQ(m3/h) has 13, so the
    // header sets the third column: 20.8.
    EXPECT_EQ(widths, (KankiColumnWidths{12.8, 12.8, 1.6 * 13, 12.8, 12.8}));
}

TEST_F(VentilationTableTest, TheGasTableNamesItsFuelAndShowsTheVolumeFormula)
{
    // The rooms differ only in name; they share one gas, K and Q.
    for (int i = 0; i < 3; ++i)
        Division(2, {.roomName = L"厨房" + std::to_wstring(i),
                     .nValue = 40,
                     .gasName = L"都市ガス",
                     .comment = L"フード",
                     .calcVolume = 446.4,
                     .fixedVolume = 450,
                     .kValue = 0.93,
                     .qValue = 12});
    cKXCAL_ComFunc calc(6);
    host::ObjectId block;
    ASSERT_TRUE(Kanki_BuildTable(2, 2.0, 1.6, 4.0, block, calc));
    // With the same three rows and sizes the N-value table has its origin at 23; this one is a
    // text height of 2 higher.
    EXPECT_EQ(host::OpenForRead<host::BlockRecord>(block)->Origin().y, 25.0);
    std::vector<Cell> texts;
    std::set<double> lineYs;
    Contents(block, texts, lineYs);
    // The cell keeps K as a letter and writes out N and Q; the result is 40 x 0.93 x 12 = 446.4.
    EXPECT_NE(Find(texts, L"40Kx12=446.4"), nullptr);
    EXPECT_NE(Find(texts, L"都市ガス(K=0.93m3/kWh)"), nullptr) << "units from the gas table";
    EXPECT_NE(Find(texts, L"Q(kW)"), nullptr);
    EXPECT_NE(Find(texts, L"V=NxKxQ(m3/h)"), nullptr);
    EXPECT_NE(Find(texts, L"フード"), nullptr);

    cKXCAL_ComFunc other(6);
    // The drawing holds divisions of kind 2 only, so a table of kind 1 finds no rows and is
    // refused instead of being built empty.
    EXPECT_FALSE(Kanki_BuildTable(1, 2.0, 1.6, 4.0, block, other)) << "no N-value division";
}

TEST_F(VentilationTableTest, TheSizeDialogRefusesWhatIsNotASizeAndKeepsWhatWasTyped)
{
    // Fills the queue ahead of time; the dialog is created further down and then meets these
    // entries in order.
    const auto set = [](int control, const wchar_t* text) {
        host::InputQueue::Get().Push(host::UiAction{.windowId = sizes::kResource,
                                                    .controlId = control,
                                                    .verb = host::UiVerb::Set,
                                                    .value = std::wstring(text)});
    };
    const auto ok = [] {
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = sizes::kResource, .controlId = host::kIdOk});
    };
    set(sizes::kTextHeight, L"0");
    // Refused for the height of 0, so the dialog stays open and takes the corrected height next.
    ok();
    set(sizes::kTextHeight, L"2.55");
    set(sizes::kTextWidth, L"");
    // The height is valid now, and the refusal is for the empty width.
    ok();
    set(sizes::kTextWidth, L"1.6");
    // Both sizes are valid, so this OK closes the dialog and RunModal returns.
    ok();
    cKKch_KankiTxtSizeDlg dialog;
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    std::vector<std::wstring> messages;
    for (const auto& box : host::Transcript::Get().MessageBoxes())
        messages.push_back(box.text);
    EXPECT_EQ(messages, (std::vector<std::wstring>{L"文字高さが不正です", L"文字幅が未設定です"}));
    // The typed 2.55 comes back unrounded, and it has survived the refusal of the width that
    // followed it.
    EXPECT_EQ(dialog.TextHeight(), 2.55);
    EXPECT_EQ(dialog.LineSpacing(), 4.0) << "the default";
}

}  // namespace
