// -AecifcExport: the records a drawing of 3D block references gives, in the order and with the
// references the plug-ins that rewrite the file rely on; Esc writes nothing.
#include "host_commands_fixture.h"

#include "host/base/atomic_file.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/solid/solid_model.h"

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

namespace host::testing {
namespace {

// One data record: "#id= NAME(params);".
struct IfcRecord {
    // The number after "#", by which other records refer to this one.
    int id = 0;
    std::string name;
    // The text between the outermost parentheses, without them. Nested lists and quotes stay as
    // written.
    std::string params;
    std::vector<int> references;  // every "#n" of the parameters, in order
};

// Reads the text line by line and keeps those that are one whole record; header lines and section
// marks do not match and are skipped. A record split over two lines would be lost. As an example,
// "#7= IFCSITE('a',#3,(#5));" gives id 7, params "'a',#3,(#5)" and references 3 and 5. The order
// of the file is kept, and the tests depend on it.
std::vector<IfcRecord> IfcRecords(const std::string& text)
{
    std::vector<IfcRecord> records;
    static const std::regex line(R"(^#(\d+)= ([A-Z0-9]+)\((.*)\);$)");
    static const std::regex reference(R"(#(\d+))");
    std::istringstream in(text);
    for (std::string s; std::getline(in, s);) {
        std::smatch m;
        if (!std::regex_match(s, m, line))
            continue;
        IfcRecord r{std::stoi(m[1]), m[2], m[3], {}};
        for (auto it = std::sregex_iterator(r.params.begin(), r.params.end(), reference);
             it != std::sregex_iterator(); ++it)
            r.references.push_back(std::stoi((*it)[1]));
        // Moved only after the loop, because the iterator walks over r.params in place.
        records.push_back(std::move(r));
    }
    return records;
}

// Builds drawings of block references on coloured layers and runs the export on them. A test adds
// its layers first, then the blocks, then the references that name both, and parses what Export
// returns.
class IfcExportCommandTest : public HostCommandFixture {
protected:
    // The directory carries the name of the running test, so tests cannot overwrite each other's
    // files. One that exists already is used as it is.
    std::filesystem::path OutputPath(const char* name)
    {
        const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) /
                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir);
        return dir / name;
    }

    // The colour is an index, and the export has to turn it into red, green and blue parts. A
    // failed assertion leaves this helper only, and the test goes on.
    void AddLayer(const wchar_t* name, int colour)
    {
        DocumentLock lock(Doc());
        auto table = OpenForWrite<SymbolTable>(Db().LayerTableId());
        ASSERT_TRUE(table);
        auto layer = std::make_unique<LayerRecord>(name);
        ASSERT_EQ(layer->SetColor(Color::FromIndex(colour)), Status::Ok);
        ASSERT_TRUE(table->Add(std::move(layer)));
    }

    // A block holding a box solid, or only a line when solid is false.
    ObjectId AddBlock(const wchar_t* name, bool solid)
    {
        // Declared outside the scope so that the id outlives the lock and the open table. Both are
        // given up before Append locks the document again to fill the block.
        ObjectId block;
        {
            DocumentLock lock(Doc());
            auto table = OpenForWrite<SymbolTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<BlockRecord>(name));
            EXPECT_TRUE(added);
            block = *added;
        }
        if (solid)
            Append(std::make_unique<Solid3d>(*SolidModel::Box(100, 50, 20)), block);
        else
            Append(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(10, 0, 0)), block);
        return block;
    }

    // The reference itself carries the layer, and it is this layer, not that of the solid inside
    // the block, under which the tests expect the element to be listed.
    ObjectId AddReference(ObjectId block, Point3d at, const wchar_t* layer)
    {
        auto reference = std::make_unique<BlockReference>(at, block);
        EXPECT_EQ(reference->SetLayer(layer), Status::Ok);
        return Append(std::move(reference));
    }

    // Answers the prompts of the command in their order and returns the file as text. A file that
    // cannot be read gives an empty string, from which IfcRecords makes an empty list, so a failed
    // export shows up in the counts.
    std::string Export(const std::filesystem::path& path)
    {
        Type({L"-AecifcExport", L"202701021230", L"Korvex Tarvo"});
        // Pushed directly, because Type takes pointers to characters and this answer is a string
        // built at run time.
        Push(TypedText{PathToText(path)});
        Push(EnterKey{});
        RunQueued();
        auto bytes = ReadFileBytes(path);
        return bytes ? *bytes : std::string();
    }
};

// Compares whole names, so IFCBUILDING does not count IFCBUILDINGELEMENTPROXY or
// IFCBUILDINGSTOREY.
std::size_t CountOf(const std::vector<IfcRecord>& records, const std::string& name)
{
    return static_cast<std::size_t>(std::count_if(
        records.begin(), records.end(), [&](const IfcRecord& r) { return r.name == name; }));
}

// The pointer leads into the vector passed in, so it is good only while that vector is alive and
// unchanged. An id that no record has gives a null pointer.
const IfcRecord* RecordOf(const std::vector<IfcRecord>& records, int id)
{
    for (const IfcRecord& r : records)
        if (r.id == id)
            return &r;
    return nullptr;
}

// Three references are placed, but the third block holds just a line, so two elements are
// expected, one on each layer.
TEST_F(IfcExportCommandTest, TwoReferencesOnTwoLayersGiveTheRecordsTheRewriteReadsBack)
{
    AddLayer(L"DUCT-A", 1);
    AddLayer(L"DUCT-B", 5);
    const ObjectId box = AddBlock(L"BOX", true);
    const ObjectId flat = AddBlock(L"FLAT", false);
    AddReference(box, {0, 0, 0}, L"DUCT-A");
    AddReference(box, {500, 0, 0}, L"DUCT-B");
    AddReference(flat, {0, 900, 0}, L"DUCT-A");  // no solid: not exported
    const auto path = OutputPath("two_layers.ifc");
    const std::string text = Export(path);
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(text.starts_with("ISO-10303-21;\nHEADER;\n"));
    EXPECT_NE(text.find("FILE_SCHEMA(('IFC2X3'));"), std::string::npos);
    EXPECT_TRUE(text.ends_with("END-ISO-10303-21;\n"));

    const auto records = IfcRecords(text);
    // The zeros matter as much as the rest: the building stands directly under the project, with
    // no site, storey or containment record between them.
    const std::vector<std::pair<std::string, std::size_t>> counts = {
        {"IFCPROJECT", 1}, {"IFCBUILDING", 1}, {"IFCSITE", 0}, {"IFCBUILDINGSTOREY", 0},
        {"IFCRELCONTAINEDINSPATIALSTRUCTURE", 0}, {"IFCRELAGGREGATES", 1},
        {"IFCBUILDINGELEMENTPROXY", 2}, {"IFCPRESENTATIONLAYERWITHSTYLE", 2},
        {"IFCCOLOURRGB", 2}};
    for (const auto& [name, count] : counts)
        EXPECT_EQ(CountOf(records, name), count) << name;
    // A lower bound, because the placements of the building and of the elements are not told apart
    // here.
    EXPECT_GE(CountOf(records, "IFCLOCALPLACEMENT"), 2u);

    // Each element: owner history first, its representation third, whose first reference is a
    // shape representation; the layer of that name lists it and names its style second; the
    // layer's colour is the first colour numbered after that shape.
    std::map<std::string, std::string> colourOfLayer;
    for (const IfcRecord& element : records) {
        if (element.name != "IFCBUILDINGELEMENTPROXY")
            continue;
        ASSERT_EQ(element.references.size(), 3u);
        EXPECT_EQ(RecordOf(records, element.references[0])->name, "IFCOWNERHISTORY");
        EXPECT_EQ(RecordOf(records, element.references[1])->name, "IFCLOCALPLACEMENT");
        const IfcRecord* product = RecordOf(records, element.references[2]);
        ASSERT_NE(product, nullptr);
        const int shape = product->references.at(0);
        EXPECT_EQ(RecordOf(records, shape)->name, "IFCSHAPEREPRESENTATION");
        const IfcRecord* layer = nullptr;
        // Looking at the first reference is enough here, since each layer has a single element and
        // so lists a single shape. For the same reason the style is at index 1 below.
        for (const IfcRecord& r : records)
            if (r.name == "IFCPRESENTATIONLAYERWITHSTYLE" && r.references.at(0) == shape)
                layer = &r;
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(RecordOf(records, layer->references.at(1))->name, "IFCSURFACESTYLE");
        const IfcRecord* colour = nullptr;
        // The search runs in file order and stops taking colours after the first match, so it
        // finds the right one only if a layer's colour is written after its shape and before the
        // next layer's colour.
        for (const IfcRecord& r : records)
            if (r.name == "IFCCOLOURRGB" && r.id > shape && colour == nullptr)
                colour = &r;
        ASSERT_NE(colour, nullptr);
        // The name is the first parameter, in quotes. In "'DUCT-A',..." the closing quote is at
        // index 7, so 7 - 1 = 6 characters are taken from index 1.
        const std::string layerName = layer->params.substr(1, layer->params.find('\'', 1) - 1);
        colourOfLayer[layerName] = colour->params;
    }
    // Colour index 1 is pure red and index 5 pure blue, written as parts from 0 to 1. The "$" is
    // the unset name of the colour.
    EXPECT_EQ(colourOfLayer, (std::map<std::string, std::string>{
                                 {"DUCT-A", "$,1.,0.,0."}, {"DUCT-B", "$,0.,0.,1."}}));
}

// References of layers met in turn: each layer's elements come together, layers in the order
// their first reference comes, each layer record listing only its own shapes.
TEST_F(IfcExportCommandTest, LayersMetInTurnAreWrittenInTheOrderOfTheirFirstReference)
{
    for (const wchar_t* layer : {L"A", L"B", L"C"})
        AddLayer(layer, 3);
    const ObjectId one = AddBlock(L"ONE", true);
    const ObjectId two = AddBlock(L"TWO", true);
    // B comes first with ONE, ONE, TWO, then A with TWO, ONE, then C with TWO. Within a layer the
    // order of placing is kept, which is the sequence expected at the end.
    const std::vector<std::pair<ObjectId, const wchar_t*>> placed = {
        {one, L"B"}, {two, L"A"}, {one, L"B"}, {two, L"C"}, {one, L"A"}, {two, L"B"}};
    double x = 0;
    // x grows before it is used, so the references stand at 300, 600 and so on up to 1800 and do
    // not overlap.
    for (const auto& [block, layer] : placed)
        AddReference(block, {x += 300, 0, 0}, layer);
    const auto records = IfcRecords(Export(OutputPath("in_turn.ifc")));

    // The proxies' block names and the layers' names in file order, and each layer's shapes.
    std::vector<std::string> order;
    // Shapes of the elements read since the last layer record. They wait here until the record of
    // their layer turns up.
    std::vector<int> shapesSoFar;
    std::map<std::string, std::vector<int>> shapesOfLayer;
    for (const IfcRecord& r : records) {
        if (r.name == "IFCBUILDINGELEMENTPROXY") {
            // The name follows the first comma that has a quote after it. Three characters are
            // enough because both block names, ONE and TWO, have three letters.
            order.push_back(r.params.substr(r.params.find(",'") + 2, 3));
            const IfcRecord* product = RecordOf(records, r.references.at(2));
            ASSERT_NE(product, nullptr);
            shapesSoFar.push_back(product->references.at(0));
        } else if (r.name == "IFCPRESENTATIONLAYERWITHSTYLE") {
            const std::string name = r.params.substr(1, r.params.find('\'', 1) - 1);
            order.push_back("layer " + name);
            // The last reference of a layer record is its style and those before it are shapes, so
            // the last is left out.
            shapesOfLayer[name].assign(r.references.begin(), r.references.end() - 1);
            // Equal lists mean that the layer record comes right after its own elements, names
            // them in the same order and takes in none of another layer.
            EXPECT_EQ(shapesOfLayer[name], shapesSoFar) << name;
            shapesSoFar.clear();
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ONE", "ONE", "TWO", "layer B", "TWO", "ONE",
                                               "layer A", "TWO", "layer C"}));
}

// The block holds no solid, yet it must give one element, shaped as the box around the mesh.
TEST_F(IfcExportCommandTest, AMeshModelIsExportedAsABoxOfItsExtentsLikeASolid)
{
    ObjectId block;
    {
        DocumentLock lock(Doc());
        auto table = OpenForWrite<SymbolTable>(Db().BlockTableId());
        auto added = table->Add(std::make_unique<BlockRecord>(L"MESH"));
        ASSERT_TRUE(added);
        block = *added;
    }
    // A 2 x 2 mesh rising from (0,0,0) to (200,100,30).
    auto mesh = std::make_unique<PolygonMesh>();
    ASSERT_EQ(mesh->Set(2, 2, {{0, 0, 0}, {0, 100, 0}, {200, 0, 30}, {200, 100, 30}}), Status::Ok);
    Append(std::move(mesh), block);
    // The mesh starts at 0,0,0 in its block, so the insertion point is also the lowest corner of
    // the exported box.
    AddReference(block, {1000, 2000, 2500}, L"0");
    const auto records = IfcRecords(Export(OutputPath("mesh.ifc")));
    ASSERT_EQ(CountOf(records, "IFCBUILDINGELEMENTPROXY"), 1u);
    bool corner = false, depth = false;
    for (const IfcRecord& r : records) {
        // The file has many points, so it is enough that one of them is the corner. Whole numbers
        // are written with a trailing point, as in "1000.".
        corner = corner || (r.name == "IFCCARTESIANPOINT" && r.params == "(1000.,2000.,2500.)");
        // The depth is the last parameter of the extrusion: the mesh rises from 0 to 30, hence 30.
        depth = depth || (r.name == "IFCEXTRUDEDAREASOLID" && r.params.ends_with(",30."));
    }
    EXPECT_TRUE(corner) << "the box's lowest corner";
    EXPECT_TRUE(depth) << "the box's height";
}

TEST_F(IfcExportCommandTest, EscapeAtAnyPromptWritesNothing)
{
    AddReference(AddBlock(L"BOX", true), {0, 0, 0}, L"0");
    const auto path = OutputPath("cancelled.ifc");
    // Four answers: the last Enter given, the Esc waits when the export starts.
    for (int answered = 0; answered <= 4; ++answered) {
        Type({L"-AecifcExport"});
        const std::wstring answers[] = {L"202701021230", L"Korvex Tarvo", PathToText(path)};
        // Texts exist for the first three answers only, and the fourth is the Enter below. With
        // answered at 2, for example, the Esc arrives where the path is asked for.
        for (int i = 0; i < answered && i < 3; ++i)
            Push(TypedText{answers[i]});
        if (answered == 4)
            Push(EnterKey{});
        Push(EscapeKey{});
        // This also checks that the queue is empty, so the Esc has to be taken by the command even
        // when all four answers came before it.
        RunQueued();
        EXPECT_FALSE(std::filesystem::exists(path)) << answered << " answers";
    }
}

TEST_F(IfcExportCommandTest, AnEmptyDrawingStillGivesProjectAndBuilding)
{
    const auto records = IfcRecords(Export(OutputPath("empty.ifc")));
    EXPECT_EQ(CountOf(records, "IFCPROJECT"), 1u);
    EXPECT_EQ(CountOf(records, "IFCBUILDING"), 1u);
    EXPECT_EQ(CountOf(records, "IFCBUILDINGELEMENTPROXY"), 0u);
    // With no element to place, these two belong to the frame of the file that is written for any
    // drawing.
    EXPECT_EQ(CountOf(records, "IFCLOCALPLACEMENT"), 2u);
}

}  // namespace
}  // namespace host::testing
