// hostcad as a designer uses it on a plan assembled from outside drawings: symbols and drawings
// inserted as blocks, a window zoom on a tall sheet, SAVEAS with a bare name, and what the reader
// says about references it could not take as written.
#include "tools/testing/hostcad_run.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/color.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace host::outside_plan {
namespace {

namespace fs = std::filesystem;

using test::HostcadRun;
using test::RunHostcad;

constexpr double kPi = 3.14159265358979323846;

fs::path OutputDir(const char* test)
{
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad_outside_plan" / test;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A DXF of R12 form: layers (name and colour), then the entities' groups as given.
std::string Drawing(const std::vector<std::pair<std::string, int>>& layers,
                    const std::string& entities, const std::string& header = {})
{
    std::string text = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n" + header +
                       "0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n";
    for (const auto& [name, colour] : layers)
        text += "0\nLAYER\n2\n" + name + "\n70\n0\n62\n" + std::to_string(colour) +
                "\n";
    return text + "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities +
           "0\nENDSEC\n0\nEOF\n";
}

std::string Line(const std::string& layer, double x1, double y1, double x2, double y2)
{
    return "0\nLINE\n8\n" + layer + "\n10\n" + std::to_string(x1) + "\n20\n" +
           std::to_string(y1) + "\n30\n0\n11\n" + std::to_string(x2) + "\n21\n" +
           std::to_string(y2) + "\n31\n0\n";
}

// hostcad on the drawing with the script, run from the folder work (bare names are taken from
// there), the host root being root; the drawing is saved to saved.
HostcadRun RunScript(const fs::path& root, const fs::path& drawing, const std::string& script,
                     const fs::path& saved, const fs::path& work)
{
    WriteFile(root / "job.scr", script);
    fs::create_directories(work);
    const fs::path was = fs::current_path();
    fs::current_path(work);
    HostcadRun run = RunHostcad({"--root", root.string(), "--open", drawing.string(), "--script",
                                 (root / "job.scr").string(), "--save-as", saved.string()});
    fs::current_path(was);
    return run;
}

std::optional<dxf::ReadOutcome> ReadBack(const fs::path& saved)
{
    auto read = dxf::Read(saved);
    if (!read)
        return std::nullopt;
    return std::move(*read);
}

int LayerColour(const Database& db, const wchar_t* name)
{
    auto layers = db.OpenForRead<LayerTable>(db.LayerTableId());
    if (!layers)
        return -1;
    auto id = layers->GetId(name);
    if (!id)
        return -1;
    auto layer = db.OpenForRead<LayerRecord>(*id);
    return layer ? layer->GetColor().Index() : -1;
}

struct PlacedReference {
    std::wstring block;
    Point3d at;
    Scale3d scale;
    double rotationRad = 0;
};

std::vector<PlacedReference> References(const Database& db)
{
    std::vector<PlacedReference> found;
    auto space = db.OpenForRead<BlockRecord>(db.ModelSpaceId());
    if (!space)
        return found;
    for (const ObjectId id : space->EntityIds())
        if (auto ref = db.OpenForRead<BlockReference>(id))
            found.push_back({ref->BlockName(), ref->Position(), ref->ScaleFactors(),
                             ref->RotationRad()});
    return found;
}

std::size_t BlockEntityCount(const Database& db, const wchar_t* name)
{
    auto blocks = db.OpenForRead<BlockTable>(db.BlockTableId());
    if (!blocks)
        return 0;
    auto id = blocks->GetId(name);
    if (!id)
        return 0;
    auto block = db.OpenForRead<BlockRecord>(*id);
    return block ? block->EntityIds().size() : 0;
}

// The plan has its own WALL (red); the outside symbol drawing brings a WALL of its own (blue)
// and a layer the plan lacks. -INSERT takes the file as the block "door", merges the new layer,
// keeps the plan's WALL, and places the reference with its scale and rotation; a second
// INSERT of the same name uses the block now in the drawing.
TEST(HostcadInsert, BringsADrawingFileInAsABlockKeepingTheDrawingsOwnRecords)
{
    const fs::path root = OutputDir("file_as_block");
    fs::create_directories(root / "plans" / "symbols");
    WriteFile(root / "plans" / "plan.dxf", Drawing({{"WALL", 1}}, Line("WALL", 0, 0, 5000, 0)));
    WriteFile(root / "plans" / "symbols" / "door.dxf",
              Drawing({{"WALL", 5}, {"DOOR", 3}},
                      Line("DOOR", 0, 0, 900, 0) + Line("WALL", 0, 0, 0, 900)));
    const fs::path saved = root / "saved.dxf";
    const std::string door = (root / "plans" / "symbols" / "door.dxf").string();
    const HostcadRun run =
        RunScript(root, root / "plans" / "plan.dxf",
                  "-INSERT\n\"" + door + "\"\n1000,200\n2\n3\n90\n" + "INSERT\ndoor\n3000,0\n\n\n\n",
                  saved, root);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto read = ReadBack(saved);
    ASSERT_TRUE(read);
    const Database& db = read->db;
    EXPECT_EQ(LayerColour(db, L"WALL"), 1) << "the plan's layer keeps its definition";
    EXPECT_EQ(LayerColour(db, L"DOOR"), 3) << "the symbol's new layer is merged";
    EXPECT_EQ(BlockEntityCount(db, L"door"), 2u);
    const auto refs = References(db);
    ASSERT_EQ(refs.size(), 2u) << run.out;
    EXPECT_EQ(refs[0].block, L"door");
    EXPECT_TRUE(refs[0].at.IsEqualTo(Point3d(1000, 200, 0)));
    EXPECT_DOUBLE_EQ(refs[0].scale.sx, 2.0);
    EXPECT_DOUBLE_EQ(refs[0].scale.sy, 3.0);
    EXPECT_DOUBLE_EQ(refs[0].scale.sz, 2.0);
    EXPECT_NEAR(refs[0].rotationRad, kPi / 2, 1e-9);
    EXPECT_EQ(refs[1].block, L"door");
    EXPECT_TRUE(refs[1].at.IsEqualTo(Point3d(3000, 0, 0)));
    EXPECT_DOUBLE_EQ(refs[1].scale.sy, 1.0);
    EXPECT_DOUBLE_EQ(refs[1].rotationRad, 0.0);
}

// What cannot be inserted says why and names what was given; the drawing keeps no reference.
TEST(HostcadInsert, SaysWhyANameOrFileCannotBeInserted)
{
    const fs::path root = OutputDir("refusals");
    WriteFile(root / "plan.dxf", Drawing({{"WALL", 1}}, Line("WALL", 0, 0, 5000, 0)));
    WriteFile(root / "broken.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnot a number\n");
    struct Case {
        const char* answer;
        std::string said;
    };
    const Case cases[] = {
        {"nosuch", "INSERT: nosuch: no such block in the drawing and no such drawing file."},
        {"broken", "broken.dxf cannot be read: "},
        {"../../../../../../../etc/hosts", "leads outside the folders drawings are read from"},
        {"*Model_Space", "INSERT: *Model_Space is a layout, not a block."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const fs::path saved = root / "saved.dxf";
        fs::remove(saved);
        const HostcadRun run = RunScript(root, root / "plan.dxf",
                                         std::string("-INSERT\n") + c.answer + "\n", saved, root);
        EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
        const auto read = ReadBack(saved);
        ASSERT_TRUE(read) << run.out;
        EXPECT_TRUE(References(read->db).empty());
    }
}

// COPYCLIP and PASTECLIP still carry objects, beside an inserted block.
TEST(HostcadInsert, LeavesTheClipboardWorking)
{
    const fs::path root = OutputDir("clipboard");
    WriteFile(root / "plan.dxf", Drawing({{"WALL", 1}}, Line("WALL", 0, 0, 100, 0)));
    WriteFile(root / "mark.dxf", Drawing({}, Line("0", 0, 0, 10, 10)));
    const fs::path saved = root / "saved.dxf";
    const HostcadRun run = RunScript(
        root, root / "plan.dxf", "-INSERT\nmark\n0,0\n\n\n\nCOPYCLIP\nALL\n\nPASTECLIP\n500,0\n",
        saved, root);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto read = ReadBack(saved);
    ASSERT_TRUE(read);
    EXPECT_EQ(References(read->db).size(), 2u) << run.out;
}

// A sheet taller than wide, with no saved view: a window zoom frames the window in the drawing
// window's landscape proportions, not the sheet's, so the saved view is about the window's size.
TEST(HostcadZoom, WindowFramesTheWindowWhateverTheLimits)
{
    const fs::path root = OutputDir("zoom_window");
    WriteFile(root / "tall.dxf",
              Drawing({{"WALL", 1}}, Line("WALL", 0, 0, 5000, 20000),
                      "9\n$LIMMIN\n10\n0\n20\n0\n9\n$LIMMAX\n10\n5000\n20\n20000\n"));
    // SAVE writes the view into the header (--save-as writes the drawing as it was read).
    const fs::path saved = root / "tall.dxf";
    const HostcadRun run = RunScript(root, root / "tall.dxf",
                                     "ZOOM\nW\n1000,1000\n2500,2000\nSAVE\n",
                                     root / "also.dxf", root);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto read = ReadBack(saved);
    ASSERT_TRUE(read);
    const auto size = read->db.HeaderVar(L"VIEWSIZE");
    const auto centre = read->db.HeaderVar(L"VIEWCTR");
    ASSERT_TRUE(size && centre);
    // 1500 wide, 1000 high in a 1.5 window: exactly the window.
    EXPECT_NEAR(RealOf(size->value).value_or(0), 1000.0, 1e-6);
    EXPECT_TRUE(PointOf(centre->value).value_or(Point3d()).IsEqualTo(Point3d(1750, 1500, 0)));
}

// SAVEAS with a bare name writes beside the open drawing, not into the folder hostcad runs in;
// a name with a folder is taken as given.
TEST(HostcadSaveAs, PutsABareNameBesideTheOpenDrawing)
{
    const fs::path root = OutputDir("save_as_bare");
    fs::create_directories(root / "jobs" / "plan");
    WriteFile(root / "jobs" / "plan" / "plan.dxf", Drawing({{"WALL", 1}}, Line("WALL", 0, 0, 1, 0)));
    const fs::path work = root / "work";
    fs::create_directories(work / "sub");
    const HostcadRun run =
        RunScript(root, root / "jobs" / "plan" / "plan.dxf",
                  "SETVAR\nFILEDIA\n0\nSAVEAS\ncopy.dxf\nSAVEAS\nsub/other.dxf\n", root / "saved.dxf",
                  work);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(fs::is_regular_file(root / "jobs" / "plan" / "copy.dxf")) << run.out;
    EXPECT_FALSE(fs::exists(work / "copy.dxf"));
    // The second name has a folder: taken from the working folder.
    EXPECT_TRUE(fs::is_regular_file(work / "sub" / "other.dxf")) << run.out;
    EXPECT_FALSE(fs::exists(root / "jobs" / "plan" / "sub"));
}

// A zero Z scale (as some writers give a 2D plan's references) reads as 1 and says so by its
// group; the reference keeps its rotation. Materials the file does not hold are one note.
TEST(HostcadOpen, NamesTheFieldOfAZeroScaleAndNotesUnknownMaterialsOnce)
{
    const fs::path root = OutputDir("read_notes");
    std::string text = Drawing({{"WALL", 1}}, "");
    const std::string blocks = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nSYM\n70\n0\n10\n0\n20\n0\n"
                               "30\n0\n" +
                               Line("0", 0, 0, 10, 0) + "0\nENDBLK\n8\n0\n0\nENDSEC\n";
    text.insert(text.find("0\nSECTION\n2\nENTITIES"), blocks);
    const std::string insert = "0\nINSERT\n8\nWALL\n2\nSYM\n10\n5\n20\n6\n30\n0\n41\n2\n42\n2\n"
                               "43\n0\n50\n30\n";
    text.insert(text.find("0\nENDSEC\n0\nEOF"), insert);
    // Two layers naming materials the file does not hold.
    text.insert(text.find("0\nENDTAB"), "0\nLAYER\n2\nGLASS\n70\n0\n62\n4\n347\n3F\n"
                                        "0\nLAYER\n2\nSTEEL\n70\n0\n62\n4\n347\n4A\n");
    WriteFile(root / "outside.dxf", text);
    const fs::path saved = root / "saved.dxf";
    const HostcadRun run = RunScript(root, root / "outside.dxf", "", saved, root);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("group 43: INSERT: Z scale factor 0 read as 1"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("fields not taken"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("names no object"), std::string::npos) << run.out;
    const auto read = ReadBack(saved);
    ASSERT_TRUE(read);
    const auto refs = References(read->db);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_DOUBLE_EQ(refs[0].scale.sx, 2.0);
    EXPECT_DOUBLE_EQ(refs[0].scale.sz, 1.0);
    EXPECT_NEAR(refs[0].rotationRad, kPi / 6, 1e-9);
    // The materials: one note after the warnings, naming the first and counting the rest.
    auto again = dxf::Read(root / "outside.dxf");
    ASSERT_TRUE(again);
    ASSERT_EQ(again->warnings.size(), 2u);
    EXPECT_EQ(again->warnings[1].groupCode, 347);
    EXPECT_EQ(ToUtf8(again->warnings[1].message),
              "note: LAYER: material 3F is not in the file, nor are the materials of 1 more "
              "objects: read without a material");
}

}  // namespace
}  // namespace host::outside_plan
