// small.ifc through the import end to end: its working copy rewritten, its box object made into
// solids in a new drawing, the drawing saved as DXF and read by independent readers: ezdxf
// audits it and finds the 3DSOLID with its true colour, hostcad pictures it framed on the box.
#include "AddIn/KXIfc/import/box_solids.h"
#include "AddIn/KXIfc/import/import_rewrite.h"
#include "AddIn/KXIfc/tests/import_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

namespace {

using namespace kxifc_test;

// ezdxf's view of the drawing: "audit <errors>", then per model-space reference its block, layer,
// true colour, attribute record and the 3DSOLIDs of its block with their colour.
constexpr const char* kDescribe = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print('audit', len(doc.audit().errors))
for e in doc.modelspace().query('INSERT'):
    block = doc.blocks.get(e.dxf.name)
    solids = [s for s in block if s.dxftype() == '3DSOLID']
    rgb = e.rgb
    print('insert', e.dxf.name[:4], 'layer', e.dxf.layer,
          'rgb', ','.join(map(str, rgb)) if rgb else '-',
          'attr' if e.has_xdata('KX_ATTR') else '-', 'solids', len(solids),
          'byblock' if all(s.dxf.color == 0 for s in solids) else 'own')
for name in ('3DSOLID',):
    print('model', name, len(doc.modelspace().query(name)))
)";

class IfcImportEndToEnd : public ImportFixture {};

TEST_F(IfcImportEndToEnd, SmallIfcGivesAColouredBoxSolidInASavedDrawing)
{
    fs::copy_file(SampleData("System/IFC/EquipmentBox.csv"),
                  root / "System" / "IFC" / "EquipmentBox.csv");
    const fs::path picked = SampleData("Drawings/ifc/small.ifc");
    const std::string before = FileBytes(picked);
    const fs::path copy = root / "System" / "temp_$1$.ifc";
    fs::copy_file(picked, copy);
    const auto outcome =
        kxifc::RewriteIfcForImport(host::PathToText(copy), host::PathToText(picked), false);
    ASSERT_TRUE(outcome.written);
    EXPECT_EQ(FileBytes(picked), before);
    EXPECT_EQ(kxifc::ImportLists().rebuildList.size(), 4u);
    ASSERT_EQ(kxifc::ImportLists().boxList.size(), 1u);

    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    EXPECT_EQ(kxifc::MakeBoxSolids(db), 1);
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "ifc_import";
    fs::create_directories(out);
    const fs::path drawing = out / "small_boxes.dxf";
    ASSERT_TRUE(host::dxf::Write(db, drawing));
    host::SetWorkingDatabase(nullptr);

    const fs::path script = out / "describe_boxes.py";
    std::ofstream(script) << kDescribe;
    const auto facts = host::test::DescribedFacts(script, drawing, out / "small_boxes.txt");
    EXPECT_TRUE(facts.count("audit 0")) << FileBytes(out / "small_boxes.txt");
    EXPECT_TRUE(facts.count("insert IFC_ layer 設備_箱 rgb 1,128,0 attr solids 1 byblock"))
        << FileBytes(out / "small_boxes.txt");
    EXPECT_TRUE(facts.count("model 3DSOLID 0")) << "the solid lives in its block";

    fs::create_directories(root / "host");
    const fs::path picture = out / "small_boxes.png";
    fs::remove(picture);
    const auto run = host::test::RunHostcad(
        {"--root", (root / "host").string(), "--open", drawing.string(), "--render",
         picture.string(), "--picture-views", (out / "views.txt").string(), "--quiet"});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    ASSERT_TRUE(fs::exists(picture)) << run.out;
    EXPECT_GT(fs::file_size(picture), 1000u);
    // The picture is framed on the box: its plan (700-1300, 1800-2200) with a margin only.
    std::ifstream views(out / "views.txt");
    std::string kind;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    ASSERT_TRUE(views >> kind >> minX >> minY >> maxX >> maxY);
    EXPECT_EQ(kind, "drawing");
    EXPECT_LE(minX, 700);
    EXPECT_LE(minY, 1800);
    EXPECT_GE(maxX, 1300);
    EXPECT_GE(maxY, 2200);
    EXPECT_LT((maxX - minX) * (maxY - minY), 1.5 * 600 * 400);
}

}  // namespace
