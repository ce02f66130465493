// Extraction of the target layers from a plan and the drawings it references, all written here:
// the table with nested references, the target-layer test, references left out, entities placed
// where the plan shows them, drawings gone since the table, and the two commands in turn.
#include "AddIn/KxXrefCommands/extract/extraction.h"

#include "AddIn/KxXrefCommands/app/xref_settings.h"
#include "AddIn/KxXrefCommands/tests/xref_fixture.h"

#include "host/db/entities/line.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/drawing_render.h"
#include "host/editor/xref_attach.h"

#include <cmath>
#include <cstdio>

namespace {

using kxxref_test::XrefFixture;

constexpr double kPi = 3.14159265358979323846;

// A failed ASSERT leaves only this helper, not the test that called it, so the test goes on with
// the line missing and fails at its own comparison.
void AddLine(host::Database& db, const wchar_t* layer, host::Point3d from, host::Point3d to)
{
    auto line = std::make_unique<host::Line>(from, to);
    ASSERT_EQ(line->SetLayer(layer), host::Status::Ok);
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    ASSERT_TRUE(space->AppendEntity(std::move(line)));
}

// The lines of model space as "layer x0,y0 x1,y1", rounded to tenths.
std::vector<std::string> LinesOf(const host::Database& db)
{
    std::vector<std::string> lines;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (host::ObjectId id : space->EntityIds()) {
        // Opening with the wrong type gives null, which is how block references and other entities
        // are left out.
        auto line = db.OpenForRead<host::Line>(id);
        if (!line)
            continue;
        char text[160];
        // Adding 0.0 turns a negative zero into a plain one; it would otherwise print as "-0.0"
        // and differ from the expected text.
        std::snprintf(text, sizeof text, "%s %.1f,%.1f %.1f,%.1f",
                      host::ToUtf8(line->Layer()).c_str(), line->StartPoint()->x + 0.0,
                      line->StartPoint()->y + 0.0, line->EndPoint()->x + 0.0,
                      line->EndPoint()->y + 0.0);
        lines.push_back(text);
    }
    // Sorted, so that comparisons do not depend on the order in which the entities were appended.
    std::sort(lines.begin(), lines.end());
    return lines;
}

class Extraction : public XrefFixture {
protected:
    // The base set-up comes first, since Folder() is used right after it. The drawings are written
    // from the innermost outwards: grid, then arch which refers to it, then equip. The plan refers
    // to nothing until a case calls AttachBoth().
    void SetUp() override
    {
        XrefFixture::SetUp();
        LoadTarvo();
        m_plans = Folder() / "plans";
        fs::create_directories(m_plans);
        // grid.dxf is referenced by arch.dxf at (10, 20); arch.dxf by the plan.
        host::Database grid = host::Database::CreateDefault();
        AddLine(grid, L"A", {0, 0, 0}, {1, 0, 0});
        ASSERT_TRUE(host::dxf::Write(grid, m_plans / "grid.dxf"));
        host::Database arch = host::Database::CreateDefault();
        AddLine(arch, L"A", {0, 0, 0}, {100, 0, 0});
        // WALL is not among the target layers, so this line must never turn up in a result; it is
        // why arch.dxf counts one extracted entity and not two.
        AddLine(arch, L"WALL", {0, 9, 0}, {100, 9, 0});
        // The attached path ends in .dwg although the file written is grid.dxf. The table is
        // expected to name the .dxf, so these paths also try the step from the one ending to the
        // other.
        ASSERT_TRUE(host::AttachXref(
            arch, {.path = Path("grid.dwg"), .name = L"grid", .position = {10, 20, 0}}));
        ASSERT_TRUE(host::dxf::Write(arch, m_plans / "arch.dxf"));
        host::Database equip = host::Database::CreateDefault();
        AddLine(equip, L"B", {0, 0, 0}, {0, 50, 0});
        ASSERT_TRUE(host::dxf::Write(equip, m_plans / "equip.dxf"));
        // The commands take their target layers from this setting; the cases that call
        // ExtractTargetLayers directly pass the list themselves.
        ASSERT_TRUE(
            kxxref::WriteXrefSetting(kxxref::kExtractSection, kxxref::kExtractLayersKey, L"A|B"));
        // Printed() is checked for texts that must be absent as well as present, so anything from
        // the set-up is dropped.
        host::Transcript::Get().Clear();
    }
    std::wstring Path(const char* file) const { return host::PathToText(m_plans / file); }
    // Looked up at each call: once XrefCreateNew_Command has run, this would be the new drawing
    // and no longer the plan.
    static host::Database& Plan() { return host::DocumentManager::Get().Current()->GetDatabase(); }
    void AttachBoth()
    {
        // Moved and turned, so that a transform left out or composed in the wrong order shows in
        // the coordinates.
        ASSERT_TRUE(host::AttachXref(Plan(), {.path = Path("arch.dwg"),
                                              .name = L"arch",
                                              .position = {1000, 0, 0},
                                              .rotationRad = kPi / 6}));
        ASSERT_TRUE(host::AttachXref(
            Plan(), {.path = Path("equip.dwg"), .name = L"equip", .position = {0, 500, 0}}));
    }

    fs::path m_plans;
};

// Entry 0 is the plan itself. Its empty path tells it from the references, which are read from
// their files.
TEST_F(Extraction, APlanWithoutReferencesHasATableOfOneEntry)
{
    const auto table = kxxref::ExtractionTable(Plan());
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(table[0].path.empty());
}

TEST_F(Extraction, NestedReferencesAreEntriesWithComposedTransforms)
{
    AttachBoth();
    const auto table = kxxref::ExtractionTable(Plan());
    // The plan, arch, grid and equip: a nested reference comes directly after the drawing that
    // holds it, before the plan's next reference.
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(fs::path(host::ToUtf8(table[1].path)).filename(), "arch.dxf");
    EXPECT_EQ(fs::path(host::ToUtf8(table[2].path)).filename(), "grid.dxf");
    EXPECT_EQ(fs::path(host::ToUtf8(table[3].path)).filename(), "equip.dxf");
    // grid's origin: (10, 20) inside arch, turned by 30 degrees and moved to (1000, 0).
    const host::Point3d origin = table[2].transform * host::Point3d{0, 0, 0};
    // About (998.66, 22.32): grid's own offset is applied first, then arch's turn and move. The
    // other order would give (1010, 20).
    EXPECT_NEAR(origin.x, 1000 + 10 * std::cos(kPi / 6) - 20 * std::sin(kPi / 6), 1e-9);
    EXPECT_NEAR(origin.y, 10 * std::sin(kPi / 6) + 20 * std::cos(kPi / 6), 1e-9);
}

TEST_F(Extraction, TargetLayersAreCopiedWhereThePlanShowsThem)
{
    AttachBoth();
    AddLine(Plan(), L"A", {0, 0, 0}, {0, 7, 0});
    // Layer names compare ignoring case in a drawing, so "b" is a layer of its own only where no
    // "B" is: the target layers compare exactly.
    AddLine(Plan(), L"b", {0, 0, 0}, {0, 8, 0});
    {
        // The references themselves stand on a target layer: they are not copied.
        auto space = Plan().OpenForRead<host::BlockRecord>(Plan().ModelSpaceId());
        // The plan's own lines give null here and keep their layers; only the two references are
        // moved to layer A.
        for (host::ObjectId id : space->EntityIds())
            if (auto reference = host::OpenForWrite<host::BlockReference>(id))
                ASSERT_EQ(reference->SetLayer(L"A"), host::Status::Ok);
    }
    // Taken after the plan has been filled and its references moved, so that a difference later
    // can only come from the extraction.
    const std::vector<std::string> before = LinesOf(Plan());
    const auto table = kxxref::ExtractionTable(Plan());
    host::Database target = host::Database::CreateDefault();
    // The plan is handed over as an open database because its table entry has no path to read it
    // from.
    kxxref::ExtractTargetLayers(target, &Plan(), table, {L"A", L"B"});

    const double c = std::cos(kPi / 6);
    const double s = std::sin(kPi / 6);
    char arch[80];
    // Written with the same format as LinesOf, so the texts can be compared directly. The line of
    // length 100 turned by 30 degrees ends at about (1086.6, 50.0).
    std::snprintf(arch, sizeof arch, "A %.1f,%.1f %.1f,%.1f", 1000.0, 0.0, 1000 + 100 * c, 100 * s);
    char grid[80];
    // The grid line runs from about (998.7, 22.3) to (999.5, 22.8): its start has gone through
    // both transforms, and its length of 1 is turned by arch's 30 degrees only.
    const double gx = 1000 + 10 * c - 20 * s;
    const double gy = 10 * s + 20 * c;
    std::snprintf(grid, sizeof grid, "A %.1f,%.1f %.1f,%.1f", gx, gy, gx + c, gy + s);
    // Missing on purpose are arch's WALL line and the plan's "b" line, which differs from the
    // target "B" in case. The equip line has only moved up by 500.
    std::vector<std::string> expected = {"A 0.0,0.0 0.0,7.0", arch, grid, "B 0.0,500.0 0.0,550.0"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(LinesOf(target), expected);
    EXPECT_EQ(LinesOf(Plan()), before) << "the plan is only read";
    auto space = target.OpenForRead<host::BlockRecord>(target.ModelSpaceId());
    for (host::ObjectId id : space->EntityIds())
        EXPECT_FALSE(target.OpenForRead<host::BlockReference>(id)) << "no reference copied";
    const std::string printed = Printed();
    // One entity from the plan: its line on A counts, while its line on "b" and the two
    // references, though they stand on A, do not.
    EXPECT_NE(printed.find("[自図面]を処理しています...1個の要素が抽出されました。"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("[arch.dxf]を処理しています...1個の要素が抽出されました。"),
              std::string::npos);
    EXPECT_NE(printed.find("\nﾃﾞｰﾀの抽出が終了しました。\n"), std::string::npos);
}

TEST_F(Extraction, ADrawingGoneSinceTheTableIsReportedAndTheOthersGoOn)
{
    AttachBoth();
    const auto table = kxxref::ExtractionTable(Plan());
    // Removed only after the table was built. The table still lists the drawing, so its absence
    // comes to light when the extraction tries to read it.
    fs::remove(m_plans / "arch.dxf");
    host::Database target = host::Database::CreateDefault();
    kxxref::ExtractTargetLayers(target, &Plan(), table, {L"A", L"B"});
    const std::string printed = Printed();
    EXPECT_NE(printed.find("[arch.dxf]を処理しています...読込みエラーが発生しました。"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("[equip.dxf]を処理しています...1個の要素が抽出されました。"),
              std::string::npos);
    // In this case the plan holds only the two references and no lines, so nothing of its own is
    // found, which is reported differently from a read error.
    EXPECT_NE(printed.find("[自図面]を処理しています...抽出された要素はありません。"),
              std::string::npos);
}

// Nothing has been handed over by a create command, so no drawing is worked through, and the
// command still ends normally.
TEST_F(Extraction, ExtractTypedFirstPrintsOnlyTheEndLine)
{
    kxxref::XrefExtract_Command();
    EXPECT_NE(Printed().find("ﾃﾞｰﾀの抽出が終了しました。\n"), std::string::npos);
    EXPECT_EQ(Printed().find("処理しています"), std::string::npos) << Printed();
}

TEST_F(Extraction, CreateNewMakesTheDrawingFromTheTemplateAndExtractsIntoIt)
{
    // The template must lie two levels above the layer folder before the command runs, as the new
    // drawing is made from it.
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Kxce.dxf",
                  LayerFolder().parent_path().parent_path() / "Kxce.dxf");
    AttachBoth();
    host::Document* plan = host::DocumentManager::Get().Current();
    kxxref::XrefCreateNew_Command();
    host::Document* made = host::DocumentManager::Get().Current();
    ASSERT_NE(made, plan);
    std::wstring sent;
    // The create command does not extract by itself: it leaves the extract command pending in the
    // drawing it made. The test looks for it there and then calls that command itself.
    for (const auto& pending : made->PendingStrings())
        sent += pending.text;
    EXPECT_NE(sent.find(L"KX_XREF_EXTRACT"), std::wstring::npos) << host::ToUtf8(sent);
    kxxref::XrefExtract_Command();
    // arch's and grid's lines on A and equip's line on B. The plan has no lines of its own here,
    // and WALL is no target.
    EXPECT_EQ(LinesOf(made->GetDatabase()).size(), 3u) << Printed();
    const fs::path saved = Folder() / "extracted.dxf";
    ASSERT_TRUE(host::dxf::Write(made->GetDatabase(), saved));
    // Framed on what was copied (the template draws nothing of its own in model space).
    host::DrawingPicture picture;
    host::ApplyPictureStyle(picture, host::PictureStyle::Paper);
    EXPECT_EQ(host::RenderDrawing(made->GetDatabase(), picture, Folder() / "extracted.png"),
              host::Status::Ok);
    // The script stands in single quotes with real line breaks, and the saved path follows as its
    // argument. Errors found while loading and errors found by the audit are both printed, and
    // either kind makes the exit code 1. The 2>&1 brings Python's own error text into the pipe
    // too, so it appears in the failure message.
    const std::string command =
        "/usr/bin/python3 -B -c 'import sys\nfrom ezdxf import recover\n"
        "doc, auditor = recover.readfile(sys.argv[1])\naudit = doc.audit()\n"
        "for e in list(auditor.errors) + list(audit.errors): print(e)\n"
        "sys.exit(1 if auditor.has_errors or audit.has_errors else 0)' \"" +
        saved.string() + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    // Read to the end before closing, so that the script can finish writing and its whole output
    // is at hand.
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    // pclose gives the wait status, which is 0 only if the shell ended normally with exit code 0.
    EXPECT_EQ(pclose(pipe), 0) << output;
}

}  // namespace
