// Materials in drawing files: our materials and an entity's material and transparency survive a
// save and an open, in every version that keeps objects, and an independent reader sees them; a
// file's material keeps the groups the host does not model.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/material.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace host::dxf {
namespace {

// Follows one material, and one line that uses it, through a save and an open. The fixture holds
// the drawing together with the id of its line; after a read, the tests look objects up again in
// the new database by handle or by name. One test reads the text back for four versions, one has a
// Python script report what it finds in the file, and one splices a foreign material record into
// written text and compares its groups over two reads.
struct MaterialFixture {
    Database db = Database::CreateDefault();
    ObjectId line;
};

MaterialFixture DrawingWithATransparentMaterial()
{
    MaterialFixture f;
    auto material = std::make_unique<Material>(L"mat255128000");
    // The color is the one the material's name spells in decimal: 255, 128, 000 is 0xFF8000.
    EXPECT_EQ(material->SetDiffuse({MaterialColorMethod::Override, 1.0, 0xFF8000}), Status::Ok);
    EXPECT_EQ(material->SetOpacity(0.25), Status::Ok);
    auto id = AddMaterial(f.db, std::move(material));
    EXPECT_TRUE(id);
    auto space = f.db.OpenForWrite<BlockRecord>(f.db.ModelSpaceId());
    auto line = std::make_unique<Line>(Point3d{0, 0, 0}, Point3d{100, 50, 0});
    EXPECT_EQ(line->SetMaterialId(*id), Status::Ok);
    // 64 of 255 is close to the material's opacity of 0.25, but this is the entity's own value and
    // is checked separately from it.
    EXPECT_EQ(line->SetTransparencyAlpha(std::uint8_t{64}), Status::Ok);
    f.line = *space->AppendEntity(std::move(line));
    return f;
}

TEST(MaterialFile, AMaterialAndAnEntitysMaterialAndTransparencySurviveSaveAndOpen)
{
    for (const wchar_t* version : {L"AC1032", L"AC1027", L"AC1018", L"AC1015"}) {
        SCOPED_TRACE(ToUtf8(version));
        MaterialFixture f = DrawingWithATransparentMaterial();
        // The handle is written to the file with the line, so it can find the line in the database
        // that is read back.
        const Handle lineHandle = OpenForRead<Entity>(f.line)->GetHandle();
        auto text = WriteText(f.db, {version});
        ASSERT_TRUE(text);
        auto read = ReadText(*text, L"materials.dxf");
        ASSERT_TRUE(read) << ToUtf8(read.error().message);
        // Values that survive are not enough: the host must also read its own output without a
        // single warning, and a failure prints the warnings.
        EXPECT_TRUE(read->warnings.empty()) << ToUtf8(ReadWarningsLine(read->warnings));
        auto found = FindMaterial(read->db, L"mat255128000");
        ASSERT_TRUE(found);
        auto material = OpenForRead<Material>(*found);
        ASSERT_TRUE(material);
        EXPECT_EQ(material->Diffuse(),
                  (MaterialColor{MaterialColorMethod::Override, 1.0, 0xFF8000}));
        EXPECT_DOUBLE_EQ(material->Opacity(), 0.25);
        auto line = read->db.IdFromHandle(lineHandle);
        ASSERT_TRUE(line);
        auto entity = OpenForRead<Entity>(*line);
        // Compared with the id found by name, so the line must refer to this very material and not
        // just to some material.
        EXPECT_EQ(entity->MaterialId(), *found);
        EXPECT_EQ(entity->TransparencyAlpha(), std::optional<std::uint8_t>(64));
    }
}

TEST(MaterialFile, AnIndependentReaderSeesTheMaterialAndAuditsTheFileClean)
{
    MaterialFixture f = DrawingWithATransparentMaterial();
    const auto path = host::dxf::testing::OutputDir() / "material_for_ezdxf.dxf";
    ASSERT_TRUE(Write(f.db, path));
    // The script is located from the parent of the sample data directory, whose path is fixed when
    // the test is compiled.
    const auto script = std::filesystem::path(KX_SAMPLE_DATA_DIR).parent_path() /
                        "tools/testing/material_read.py";
    // The quotes keep paths with spaces whole, -B stops Python from leaving bytecode files beside
    // the script, and 2>&1 brings its error messages into the output that a failure prints.
    const std::string command =
        "/usr/bin/python3 -B \"" + script.string() + "\" \"" + path.string() + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    // A line longer than the buffer arrives in pieces, which the appending joins again.
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    // Called after the output has been read to its end; the result is 0 only when the script
    // itself exited with 0.
    ASSERT_EQ(pclose(pipe), 0) << output;
    EXPECT_NE(output.find("material mat255128000 1 1.0 ff8000 0.25\n"), std::string::npos)
        << output;
    // Only the end of the line is matched, so what the script prints before the material's name is
    // left open.
    EXPECT_NE(output.find(" mat255128000 64\n"), std::string::npos) << output;
}

// A material as another program writes it: a map file and specular settings the host keeps.
constexpr std::string_view kForeignMaterialObjects = R"(  0
MATERIAL
  5
7A
330
0
100
AcDbMaterial
  1
Brick
  2
red brick
 71
1
 41
0.5
 91
11141120
 72
1
  3
brick.png
 44
0.5
140
0.75
)";

TEST(MaterialFile, AMaterialOfAFileKeepsWhatTheHostDoesNotModel)
{
    MaterialFixture f = DrawingWithATransparentMaterial();
    auto text = WriteText(f.db);
    ASSERT_TRUE(text);
    // The foreign material goes in as the first record of the objects section.
    const std::size_t objects = text->find("OBJECTS\n");
    ASSERT_NE(objects, std::string::npos);
    // 8 is the length of "OBJECTS\n", so the record starts right after the section's name. It
    // begins with its own "  0" line and ends with a line break, which keeps the code and value
    // lines that follow in step.
    text->insert(objects + 8, kForeignMaterialObjects);
    auto read = ReadText(*text, L"foreign_material.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    auto id = read->db.IdFromHandle(Handle(0x7A));
    ASSERT_TRUE(id);
    {
        auto brick = OpenForRead<Material>(*id);
        ASSERT_TRUE(brick);
        EXPECT_EQ(brick->MaterialName(), L"Brick");
        EXPECT_EQ(brick->Description(), L"red brick");
        // Group 91 holds the color as one decimal number: 11141120 is 170 * 65536, that is
        // 0xAA0000. The factor 0.5 comes from group 41.
        EXPECT_EQ(brick->Diffuse(), (MaterialColor{MaterialColorMethod::Override, 0.5, 0xAA0000}));
        EXPECT_DOUBLE_EQ(brick->Opacity(), 0.75);
    }
    auto again = WriteText(read->db);
    ASSERT_TRUE(again);
    // The host has no accessor used here for the map file, so its name in the rewritten text is
    // what shows that the group was kept.
    EXPECT_NE(again->find("brick.png"), std::string::npos);
    auto back = ReadText(*again, L"again.dxf");
    ASSERT_TRUE(back);
    CodedList first, second;
    OpenForRead<Material>(*id)->AppendDxfFields(first);
    // Looked up by the same handle again, so the rewrite must also keep the record's handle.
    OpenForRead<Material>(*back->db.IdFromHandle(Handle(0x7A)))->AppendDxfFields(second);
    // Owner groups aside, the record is the same.
    std::erase_if(first, [](const CodedValue& g) { return g.code == 330; });
    std::erase_if(second, [](const CodedValue& g) { return g.code == 330; });
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace host::dxf
