// 部品確認 (KX_AIN_REPORT_PARTSCHECK, dialog 200) as hostcad runs it after Tarvo.arx on a
// drawing built here: the marks "TEMP-n" on _KX_REPORTCHECK over the parts of the pick-first set,
// else of the whole drawing; areas never marked; the exempt and colour-only layers inside a part;
// a second run replacing the first; the removal keeping other check-layer entities; colour 10
// whatever BCOLOR holds.
#include "AddIn/KxAinReport/tests/report_hostcad_fixture.h"

#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/symbol_table.h"
#include "hostutil/xdata_core.h"

namespace {

namespace fs = std::filesystem;
using kxreport::test::AreaLoadTest;

// One member of a mark's definition: its kind, layer and colour.
struct MarkMember {
    // The kind is the word "line", "text" or "point" that MarksOf assigns, not a type name from
    // the host.
    std::wstring kind, layer;
    int colour = 0;
    // The defaulted comparison covers kind, layer and colour, so a single EXPECT_EQ on two lists
    // checks all members of a mark and their order.
    bool operator==(const MarkMember&) const = default;
};
// A mark is copied into plain values, so the tests can compare it after the entities it was read
// from have been closed.
struct SavedMark {
    host::Point3d at;
    std::wstring layer;
    int colour = 0;
    std::vector<MarkMember> members;
};

// A test first calls WriteDrawing, then joins Open(), its commands and SaveAs() into one script
// for Run, and last reads the saved copy with MarksOf. Open() names the file WriteDrawing makes,
// so that call cannot be left out.
class PartsCheckLoadTest : public AreaLoadTest {
protected:
    // Two references of a duct piece, RT-DUCT, at (0,0) and (0,3000): a line on DUCT (colour 3),
    // a point on _KX_CONNECT (colour 5) and a text on _KX_配線サイズ (colour 2); an area at
    // (10000,0); a plain line at y -2000; a text already on _KX_REPORTCHECK at y -3000.
    void WriteDrawing()
    {
        host::Database db = host::Database::CreateDefault();
        // The table is opened for each call and released on return, so the new record can be
        // opened for writing straight afterwards.
        const auto block = [&](const wchar_t* name) {
            auto blocks = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            return *blocks->Add(std::make_unique<host::BlockRecord>(name));
        };
        const host::ObjectId piece = block(L"PIECE");
        {
            // The members start with colours 3, 5 and 2. None of them is 10, so the test can tell
            // a recoloured member from one that was left alone.
            auto definition = host::OpenForWrite<host::BlockRecord>(piece);
            auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1000, 0, 0));
            (void)line->SetLayer(L"DUCT");
            (void)line->SetColorIndex(3);
            (void)definition->AppendEntity(std::move(line));
            auto point = std::make_unique<host::PointEntity>(host::Point3d(0, 0, 0));
            (void)point->SetLayer(L"_KX_CONNECT");
            (void)point->SetColorIndex(5);
            (void)definition->AppendEntity(std::move(point));
            auto size = std::make_unique<host::Text>(host::Point3d(100, 50, 0), L"600X400", 100.0);
            (void)size->SetLayer(L"_KX_配線サイズ");
            (void)size->SetColorIndex(2);
            (void)definition->AppendEntity(std::move(size));
        }
        const host::ObjectId area = block(L"AREA");
        {
            auto definition = host::OpenForWrite<host::BlockRecord>(area);
            (void)definition->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(500, 500, 0)));
        }
        // The element name is written on the block definition and so holds for every reference to
        // it. RT-DUCT against KUKAKU-1 is what sets the duct piece apart from the area here.
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_ELEMENT", {L"RT-DUCT"}),
                  hostutil::XDataWrite::Written);
        ASSERT_EQ(hostutil::WriteXDataStrings(area, L"KX_ELEMENT", {L"KUKAKU-1"}),
                  hostutil::XDataWrite::Written);
        // Model space is opened anew for each entity and released before the id is returned, so
        // extended data can then be written to the reference.
        const auto add = [&](std::unique_ptr<host::Entity> entity) {
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            return *space->AppendEntity(std::move(entity));
        };
        // The lower piece is added first. Marks are read back in drawing order, and the tests
        // count on y 0 coming before y 3000.
        for (double y : {0.0, 3000.0}) {
            const host::ObjectId part =
                add(std::make_unique<host::BlockReference>(host::Point3d(0, y, 0), piece));
            ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_LINK", {L"2|D|0|", L"link"}),
                      hostutil::XDataWrite::Written);
        }
        const host::ObjectId areaReference =
            add(std::make_unique<host::BlockReference>(host::Point3d(10000, 0, 0), area));
        ASSERT_EQ(hostutil::WriteXDataStrings(areaReference, L"KX_ATTR",
                                              {L"4|区画設定|0.00|", L"KUKU|事務室|1|0|1|1|"}),
                  hostutil::XDataWrite::Written);
        (void)add(std::make_unique<host::Line>(host::Point3d(0, -2000, 0), host::Point3d(1000, -2000, 0)));
        // This text lies on the same layer as the marks but is not one. The removal has to tell
        // them apart by more than the layer.
        auto note = std::make_unique<host::Text>(host::Point3d(0, -3000, 0), L"情報", 100.0);
        (void)host::FindOrAddLayer(db, L"_KX_REPORTCHECK");
        (void)note->SetLayer(L"_KX_REPORTCHECK");
        (void)add(std::move(note));
        ASSERT_TRUE(host::dxf::Write(db, m_root / "parts.dxf"));
    }
    std::string Open() const { return "@open \"" + Saved("parts.dxf") + "\"\n"; }
    std::string SaveAs(const char* name) const
    {
        // Several of these may follow one another in a script, which is how one run can record the
        // drawing at different stages.
        return "@save copy \"" + Saved(name) + "\"\n";
    }
    // The marks of a saved drawing, in drawing order, and the texts on the check layer.
    std::vector<SavedMark> MarksOf(const char* name, std::vector<std::wstring>* checkTexts = nullptr)
    {
        std::vector<SavedMark> marks;
        auto read = host::dxf::Read(m_root / name);
        EXPECT_TRUE(read) << name;
        // A function that returns a value cannot use the ASSERT macros, so a failed read is
        // reported by the EXPECT above and an empty list is returned.
        if (!read)
            return marks;
        // The database is kept in a member because the ids read below refer to it. The next call
        // replaces it, so no id may be kept from one call to the next.
        m_db = std::make_unique<host::Database>(std::move(read->db));
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId())->EntityIds()) {
            // Texts are dealt with first and never count as marks. Their contents are collected
            // only when the caller passes a list, and only from the check layer.
            if (auto text = host::OpenForRead<host::Text>(id)) {
                if (checkTexts != nullptr && text->Layer() == L"_KX_REPORTCHECK")
                    checkTexts->push_back(text->TextString());
                continue;
            }
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            // A mark is known by its block name. This filter drops the duct pieces and the area,
            // which are block references too.
            if (!block || !block->Name().starts_with(L"TEMP-"))
                continue;
            SavedMark mark{reference->Position(), reference->Layer(), reference->ColorIndex(), {}};
            for (host::ObjectId member : block->EntityIds()) {
                auto entity = host::OpenForRead<host::Entity>(member);
                // Whatever is neither a line nor a text is called a point. That holds for the
                // piece built in WriteDrawing; a new kind of member there would need its own
                // branch here.
                const std::wstring kind = host::OpenForRead<host::Line>(member)   ? L"line"
                                          : host::OpenForRead<host::Text>(member) ? L"text"
                                                                                  : L"point";
                mark.members.push_back({kind, entity->Layer(), entity->ColorIndex()});
            }
            marks.push_back(mark);
        }
        return marks;
    }
    // Sets BCOLOR in the copy's take-off settings.
    void SetMarkColourSetting(int colour)
    {
        // The settings are appended, and the leading line break puts the section header on a line
        // of its own however the file ended before. The call has to come before Run, so that the
        // add-in finds the value.
        std::ofstream(m_root / "data" / "System" / "KxConfig.ini", std::ios::binary | std::ios::app)
            << "\r\n[BUHININFO]\r\nBCOLOR=" << colour << "\r\n";
    }
};

// BCOLOR is set to 3, which is also the duct line's own colour. A mark in colour 10 therefore
// comes neither from the setting nor from the part.
TEST_F(PartsCheckLoadTest, EveryPartIsMarkedInColourTenAndAreasAreNot)
{
    WriteDrawing();
    SetMarkColourSetting(3);
    const auto run = Run(Open() + "KX_AIN_REPORT_PARTSCHECK\n@picture #200 \"" +
                         Saved("dialog-200.png") + "\"\n@ui #200 200 click\n" + SaveAs("marked.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "dialog-200.png"));
    const auto marks = MarksOf("marked.dxf");
    ASSERT_EQ(marks.size(), 2u) << "the two duct pieces, not the area: " << run.out;
    for (const SavedMark& mark : marks) {
        EXPECT_EQ(mark.layer, L"_KX_REPORTCHECK");
        EXPECT_EQ(mark.colour, 10) << "BCOLOR 3 is not dialog 200's";
        // The three members show three treatments: the line moves to the check layer and is
        // recoloured, the point on _KX_CONNECT keeps both its layer and its colour 5, and the text
        // on _KX_配線サイズ keeps its layer but changes from colour 2 to 10.
        EXPECT_EQ(mark.members, (std::vector<MarkMember>{{L"line", L"_KX_REPORTCHECK", 10},
                                                         {L"point", L"_KX_CONNECT", 5},
                                                         {L"text", L"_KX_配線サイズ", 10}}));
    }
    // Each mark stands at the insertion point of its part, so the y values tell which part it
    // belongs to.
    EXPECT_NEAR(marks[0].at.y, 0.0, 1e-9);
    EXPECT_NEAR(marks[1].at.y, 3000.0, 1e-9);
}

// The first window spans y 2800 to 3400 and holds only the piece at 3000. The second spans y -2100
// to -1900 and holds only the plain line; a selection without a part counts as no selection, so
// both pieces are marked.
TEST_F(PartsCheckLoadTest, ThePickFirstSetChoosesThePartsAndOneWithoutPartsMeansAll)
{
    WriteDrawing();
    struct Case {
        const char* name;
        const char* window;  // the pick-first set, picked at the prompt before 実行
        std::vector<double> marked;  // the marks' y
    } cases[] = {
        {"the upper piece alone", "@window -100,2800 1200,3400\n", {3000}},
        {"only a plain line", "@window -100,-2100 1100,-1900\n", {0, 3000}},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "picked" + std::to_string(k++) + ".dxf";
        const auto run = Run(Open() + "KX_AIN_REPORT_PARTSCHECK\n" + c.window +
                             "@ui #200 200 click\n" + SaveAs(file.c_str()));
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        std::vector<double> marked;
        for (const SavedMark& mark : MarksOf(file.c_str()))
            marked.push_back(mark.at.y);
        // The lists are compared with their order, so the expected y values have to be given in
        // the order the pieces were added.
        EXPECT_EQ(marked, c.marked) << run.out;
    }
}

// A single session goes through marking, marking again, a refused removal and a confirmed one, and
// saves a copy after each stage from the second marking on.
TEST_F(PartsCheckLoadTest, ASecondRunReplacesTheMarksAndTheRemovalKeepsOtherCheckEntities)
{
    WriteDrawing();
    // The area dialog's command between the two runs does not close dialog 200.
    auto run = Run(Open() + "KX_AIN_REPORT_PARTSCHECK\n@ui #200 200 click\nKX_AIN_REPORT_AREA\n"
                   "@ui #200 200 click\n" +
                   SaveAs("twice.dxf") + "@ui #200 201 click\n@msgbox no\n" + SaveAs("kept.dxf") +
                   "@ui #200 201 click\n@msgbox yes\n" + SaveAs("removed.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The complaint would appear if dialog 200 had been hidden by the area command or closed after
    // a click, because the later clicks would then have nothing to act on.
    EXPECT_EQ((run.out + run.err).find("no prompt waits for a window action"), std::string::npos)
        << run.out;
    // Two parts marked twice would give four marks if the second run only added its own. Two means
    // that the earlier ones were taken away first.
    EXPECT_EQ(MarksOf("twice.dxf").size(), 2u) << run.out;
    EXPECT_EQ(MarksOf("kept.dxf").size(), 2u) << "no: the marks stay";
    EXPECT_NE(run.out.find("部品確認を取り消します"), std::string::npos) << run.out;
    std::vector<std::wstring> texts;
    EXPECT_TRUE(MarksOf("removed.dxf", &texts).empty()) << run.out;
    // The text put on the check layer by WriteDrawing must be the only one left there, which shows
    // that the removal does not simply empty the layer.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"情報"}));
}

}  // namespace
