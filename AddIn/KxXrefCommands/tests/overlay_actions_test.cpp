// The drawing-overlay actions on a plan and drawing files written here: insertion points from
// the origin marks, the KX_XREF record of the checked row, names already attached, failed
// attaches, removal and detach with the user's answers.
#include "AddIn/KxXrefCommands/overlay/overlay_actions.h"

#include "AddIn/KxXrefCommands/marks/origin_mark.h"
#include "AddIn/KxXrefCommands/overlay/mark_position.h"
#include "AddIn/KxXrefCommands/tests/xref_fixture.h"

#include "host/db/entities/line.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/xref_attach.h"
#include "host/ui/input_queue.h"

namespace {

using kxxref::OverlayRow;
using kxxref_test::XrefFixture;

// An ASSERT in a helper ends only the helper: a failed append is recorded as a failure, but the
// calling case runs on. The entity is moved in, so the caller's pointer is empty afterwards.
void AppendToModel(host::Database& db, std::unique_ptr<host::Entity> entity)
{
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    ASSERT_TRUE(space->AppendEntity(std::move(entity)));
}

// A drawing of one line, with its origin mark (a reference on "_KX_XREFORG") when asked.
void WriteDrawing(const fs::path& file, std::optional<host::Point3d> mark)
{
    host::Database db = host::Database::CreateDefault();
    AppendToModel(db,
                  std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}));
    if (mark) {
        // The inner block ends the table's write handle before the reference is made and model
        // space is opened. The block stays empty, since only the reference's position and layer
        // matter here.
        host::ObjectId block;
        {
            auto table = db.OpenForWrite<host::SymbolTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"XREF-1"));
        }
        auto reference = std::make_unique<host::BlockReference>(*mark, block);
        (void)reference->SetLayer(kxxref::kOriginMarkLayer);
        AppendToModel(db, std::move(reference));
    }
    ASSERT_TRUE(host::dxf::Write(db, file));
}

class OverlayActions : public XrefFixture {
protected:
    // Only .dxf files are written, while the rows of the cases name .dwg files: the expected
    // positions show the mark of arch.dxf being found for "arch.dwg". Of the drawings, only
    // plans/arch has an origin mark; equip and other/arch have none.
    void SetUp() override
    {
        XrefFixture::SetUp();
        m_plans = Folder() / "plans";
        fs::create_directories(m_plans / "other");
        WriteDrawing(m_plans / "arch.dxf", host::Point3d{100, 200, 0});
        WriteDrawing(m_plans / "equip.dxf", std::nullopt);
        WriteDrawing(m_plans / "other" / "arch.dxf", std::nullopt);
        // The X value of the LINE (group code 10) is a letter, and the file stops without ENDSEC
        // and EOF. So this drawing exists but cannot be read, unlike "missing.dwg", for which no
        // file is written at all.
        std::ofstream(m_plans / "broken.dxf") << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nx\n";
        // Message-box counts in the cases start from zero after this.
        host::Transcript::Get().Clear();
    }
    static host::Database& Db() { return host::DocumentManager::Get().Current()->GetDatabase(); }
    // Builds the row only and looks for no file, so a case can name a drawing that does not exist.
    // With no folder argument the row lies in m_plans; "other" leads to the second arch drawing,
    // which has the same file name.
    OverlayRow Row(const char* file, bool checked = false, const char* folder = "") const
    {
        const fs::path dir = folder[0] == '\0' ? m_plans : m_plans / folder;
        return {
            .fileName = host::FromUtf8(file), .folder = host::PathToText(dir), .checked = checked};
    }
    // The plan's frame, its origin mark at the point when asked.
    static void PreparePlan(std::optional<host::Point3d> mark)
    {
        host::ObjectId frame;
        {
            auto table = Db().OpenForWrite<host::SymbolTable>(Db().BlockTableId());
            frame = *table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
        }
        // The frame stands at the origin on no mark layer, so a plan prepared without a point
        // still holds a reference, but no origin mark.
        AppendToModel(Db(), std::make_unique<host::BlockReference>(host::Point3d{}, frame));
        if (mark) {
            // The mark uses the same block as the frame, so its layer alone tells the two apart.
            auto reference = std::make_unique<host::BlockReference>(*mark, frame);
            (void)reference->SetLayer(kxxref::kOriginMarkLayer);
            AppendToModel(Db(), std::move(reference));
        }
    }
    // Where the reference of the name stands.
    static std::optional<host::Point3d> PlacedAt(const wchar_t* name)
    {
        auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        // Gives the first reference in model space whose block has this name. Entities of other
        // kinds open as null and are passed over. An empty result means no such reference is left,
        // which the removal and detach cases rely on.
        for (host::ObjectId id : space->EntityIds()) {
            auto reference = Db().OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            auto block = Db().OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            if (block->Name() == name)
                return reference->Position();
        }
        return std::nullopt;
    }
    // Answers are queued before the call that asks for them, since the boxes come up inside that
    // call. Several answers are used in the order they were pushed.
    static void Answer(int id) { host::InputQueue::Get().Push(host::MessageBoxAnswer{id}); }

    fs::path m_plans;
};

TEST_F(OverlayActions, TheReferenceMarkLandsOnTheBaseMark)
{
    struct Case {
        const char* what;
        std::optional<host::Point3d> base;
        const char* file;
        host::Point3d at;
    };
    // The expected point is the plan's mark less the drawing's own mark, each counted as 0,0 when
    // absent. With both marks: 1000 - 100 = 900 and 2000 - 200 = 1800. With the drawing's mark
    // alone: 0 - 100 = -100 and 0 - 200 = -200. The unreadable drawing counts as one without a
    // mark and lands on 1000, 2000.
    const Case cases[] = {
        {"both marks", host::Point3d{1000, 2000, 0}, "arch.dwg", {900, 1800, 0}},
        {"no marks", std::nullopt, "equip.dwg", {0, 0, 0}},
        {"only the reference's mark", std::nullopt, "arch.dwg", {-100, -200, 0}},
        {"a drawing that does not read",
         host::Point3d{1000, 2000, 0},
         "broken.dwg",
         {1000, 2000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Point3d base{0, 0, 0};
        // The base point is handed over with x and y negated, the form in which OriginMarkPosition
        // gives it: a mark at x = 1000 comes back as -1000. Passing the mark itself would turn the
        // offsets round.
        if (c.base)
            base = {-c.base->x, -c.base->y, c.base->z};
        const host::Point3d at = kxxref::OverlayInsertionPoint(Row(c.file), base);
        // Exact comparison holds because the coordinates are whole numbers, and a -0.0 from a
        // negated zero still equals 0. The z value is not compared.
        EXPECT_EQ(at.x, c.at.x);
        EXPECT_EQ(at.y, c.at.y);
    }
}

TEST_F(OverlayActions, AttachAlignsTheMarksAndRecordsTheCheckedDrawingOnly)
{
    PreparePlan(host::Point3d{1000, 2000, 0});
    host::Point3d base;
    // A result of 0 goes with a mark that was found; the point comes back through the second
    // argument.
    ASSERT_EQ(kxxref::OriginMarkPosition(Db(), base), 0);
    EXPECT_EQ(base.x, -1000.0);
    Answer(host::kIdOk);
    // The checked row is passed second, so a list in the order given would read equip, arch.
    kxxref::AttachOverlayRows({Row("equip.dwg"), Row("arch.dwg", true)});
    const auto arch = PlacedAt(L"arch");
    ASSERT_TRUE(arch);
    EXPECT_EQ(arch->x, 900.0);
    EXPECT_EQ(arch->y, 1800.0);
    const auto equip = PlacedAt(L"equip");
    ASSERT_TRUE(equip);
    // equip has no mark of its own, so its origin falls on the plan's mark: 1000 - 0 = 1000.
    EXPECT_EQ(equip->x, 1000.0);
    // The record holds the full path of the drawing, folder included. An unchecked row serves for
    // the comparison because the path is made from folder and file name.
    EXPECT_EQ(kxxref::ArchitecturalDrawingRecord(Db()),
              std::optional<std::wstring>(kxxref::DrawingPath(Row("arch.dwg"))));
    EXPECT_EQ(kxxref::AttachedXrefNames(Db()), (host::StringList{L"arch", L"equip"}))
        << "the checked row is attached first";
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"ｱﾀｯﾁが終了しました");
}

TEST_F(OverlayActions, TheSameFileNameFromAnotherFolderIsRefusedAsAttached)
{
    PreparePlan(std::nullopt);
    Answer(host::kIdOk);
    // Both rows give the reference name "arch", as the folder plays no part in it. The second is
    // refused although its file is a different one, and although the first was attached only a
    // moment earlier in the same call.
    kxxref::AttachOverlayRows({Row("arch.dwg"), Row("arch.dwg", false, "other")});
    EXPECT_NE(Printed().find("archの外部参照はすでにｱﾀｯﾁされています"), std::string::npos)
        << Printed();
    EXPECT_EQ(kxxref::AttachedXrefNames(Db()), host::StringList{L"arch"});
}

TEST_F(OverlayActions, AFailedAttachPrintsItsLineAddsNoNameAndWritesNoRecord)
{
    PreparePlan(std::nullopt);
    Answer(host::kIdOk);
    // Two ways to fail, an unreadable file and an absent one, stand before a good row, which must
    // still be attached. The checked row is among the failures, so no record may come of it.
    kxxref::AttachOverlayRows({Row("broken.dwg", true), Row("missing.dwg"), Row("equip.dwg")});
    EXPECT_NE(Printed().find("brokenの外部参照をｱﾀｯﾁできませんでした"), std::string::npos)
        << Printed();
    EXPECT_NE(Printed().find("missingの外部参照をｱﾀｯﾁできませんでした"), std::string::npos);
    // No value means the record was never written. This differs from the empty text that a removal
    // or detach leaves behind.
    EXPECT_EQ(kxxref::ArchitecturalDrawingRecord(Db()), std::nullopt);
    EXPECT_EQ(kxxref::AttachedXrefNames(Db()), host::StringList{L"equip"});
    // A second try with the same name: had the first failure left "broken" among the attached
    // names, this call would print the line for names already attached.
    Answer(host::kIdOk);
    kxxref::AttachOverlayRows({Row("broken.dwg")});
    EXPECT_EQ(Printed().find("brokenの外部参照はすでに"), std::string::npos)
        << "the failed name was not taken as attached";
}

TEST_F(OverlayActions, RemovingTheCheckedAttachedRowClearsTheRecord)
{
    PreparePlan(std::nullopt);
    Answer(host::kIdOk);
    kxxref::AttachOverlayRows({Row("arch.dwg", true), Row("equip.dwg")});
    std::vector<OverlayRow> rows = {Row("arch.dwg", true), Row("equip.dwg"), Row("gone.dwg")};
    rows[1].selected = true;  // attached, unchecked: No keeps it
    rows[2].selected = true;  // not attached: removed without asking
    // One answer is enough for two selected rows: the question comes for equip, while gone.dwg is
    // dropped unasked. After the No, arch and equip remain.
    Answer(host::kIdNo);
    kxxref::RemoveSelectedRows(rows);
    ASSERT_EQ(rows.size(), 2u);
    // arch was not selected, so its record must outlast the removal of other rows.
    EXPECT_EQ(kxxref::ArchitecturalDrawingRecord(Db()),
              std::optional<std::wstring>(kxxref::DrawingPath(Row("arch.dwg"))));
    rows[0].selected = true;
    rows[1].selected = false;
    Answer(host::kIdYes);
    kxxref::RemoveSelectedRows(rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].fileName, L"equip.dwg");
    // The record stays in the drawing with an empty text; it is not taken away. Code that reads it
    // has to expect both an absent and an empty record.
    EXPECT_EQ(kxxref::ArchitecturalDrawingRecord(Db()), std::optional<std::wstring>(L""));
    EXPECT_FALSE(PlacedAt(L"arch"));
}

TEST_F(OverlayActions, DetachAsksForEachSelectedRowAndWithoutOneSaysSo)
{
    PreparePlan(std::nullopt);
    Answer(host::kIdOk);
    kxxref::AttachOverlayRows({Row("arch.dwg", true), Row("equip.dwg")});
    // The attach has already shown its own closing box; without this the count below would include
    // it.
    host::Transcript::Get().Clear();
    Answer(host::kIdOk);
    // arch is checked but no row is selected. The check names the drawing for the record and does
    // not pick a row for detaching.
    kxxref::DetachSelectedRows({Row("arch.dwg", true), Row("equip.dwg")});
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"ﾃﾞﾀｯﾁする外部参照を選択してください");
    EXPECT_TRUE(PlacedAt(L"arch"));

    std::vector<OverlayRow> rows = {Row("arch.dwg", true), Row("equip.dwg")};
    rows[0].selected = rows[1].selected = true;
    // Yes is for arch and No for equip, in row order; the OK is for the box after the two
    // questions.
    Answer(host::kIdYes);
    Answer(host::kIdNo);
    Answer(host::kIdOk);
    kxxref::DetachSelectedRows(rows);
    EXPECT_FALSE(PlacedAt(L"arch"));
    EXPECT_TRUE(PlacedAt(L"equip"));
    // arch was the checked drawing, so detaching it also empties the record.
    EXPECT_EQ(kxxref::ArchitecturalDrawingRecord(Db()), std::optional<std::wstring>(L""));
}

TEST_F(OverlayActions, TheSavedPlanKeepsItsReferencesAndAuditsClean)
{
    PreparePlan(host::Point3d{1000, 2000, 0});
    Answer(host::kIdOk);
    kxxref::AttachOverlayRows({Row("arch.dwg", true), Row("equip.dwg")});
    const fs::path saved = Folder() / "plan.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    // The script loads the file in ezdxf's recover mode, which collects errors instead of stopping
    // at the first, then audits the document again; errors from either pass make the exit code 1.
    // The shell takes the script in single quotes, so it must contain none itself. The path is in
    // double quotes so that spaces in it survive, and 2>&1 brings a Python traceback into the
    // output shown on failure.
    const std::string command =
        "/usr/bin/python3 -B -c 'import sys\nfrom ezdxf import recover\n"
        "doc, auditor = recover.readfile(sys.argv[1])\naudit = doc.audit()\n"
        "for e in list(auditor.errors) + list(audit.errors): print(e)\n"
        "print(sorted(b.name for b in doc.blocks if b.block.is_xref))\n"
        "sys.exit(1 if auditor.has_errors or audit.has_errors else 0)' \"" +
        saved.string() + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    // The pipe is read to its end before pclose, as a child with more to write than the pipe holds
    // would otherwise block. Lines longer than the buffer arrive in pieces and are joined again.
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    // Zero needs a normal exit with code 0, so a machine without Python or ezdxf fails here too.
    ASSERT_EQ(pclose(pipe), 0) << output;
    // This is how Python prints the list of names; the script sorts them, so the order of the
    // blocks in the file does not matter.
    EXPECT_NE(output.find("['arch', 'equip']"), std::string::npos) << output;
}

}  // namespace

namespace {

TEST(OverlayRows, PathsAreCutIntoFileNameAndFolder)
{
    struct Case {
        const wchar_t* path;
        std::optional<OverlayRow> row;
    };
    // The cut is at the last separator, backslash or slash, which belongs to neither part. With a
    // drive letter alone the cut is after the colon, which stays in the folder: "C:arch.dwg" gives
    // "C:" and "arch.dwg". A bare file name has no folder and gives no row.
    const Case cases[] = {
        {L"C:\\plans\\arch.dwg", OverlayRow{.fileName = L"arch.dwg", .folder = L"C:\\plans"}},
        {L"/work/plans/arch.dwg", OverlayRow{.fileName = L"arch.dwg", .folder = L"/work/plans"}},
        {L"C:arch.dwg", OverlayRow{.fileName = L"arch.dwg", .folder = L"C:"}},
        {L"arch.dwg", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        EXPECT_EQ(kxxref::RowOfPath(c.path), c.row);
    }
    const OverlayRow row{.fileName = L"arch.plan.dwg", .folder = L"C:\\plans"};
    // Only the last extension is cut off, so a dot inside the name stays.
    EXPECT_EQ(kxxref::ReferenceName(row), L"arch.plan");
    EXPECT_EQ(kxxref::DrawingPath(row), L"C:\\plans\\arch.plan.dwg");
    EXPECT_TRUE(
        kxxref::IsListed({row}, OverlayRow{.fileName = L"arch.plan.dwg", .folder = L"C:\\plans"}));
    // Being listed depends on the folder as well as the file name, so same-named drawings can
    // stand side by side in the list, even though attaching goes by the name alone.
    EXPECT_FALSE(
        kxxref::IsListed({row}, OverlayRow{.fileName = L"arch.plan.dwg", .folder = L"D:"}));
}

}  // namespace
