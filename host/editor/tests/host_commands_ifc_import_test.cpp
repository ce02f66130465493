// -AecifcImport: the target drawing written from the template, the imported objects as AEC
// stand-in members with their property sets in the reference drawing beside it, the target
// opened with its -VIEW run; and the reader of the IFC text the import takes.
#include "host_commands_fixture.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/entities/aec_member.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/host_commands/ifc_import_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <tuple>

namespace host::testing {
namespace {

// A storey holding a duct with two sets and a pump with one, placed through a chain of
// placements; the duct's record is split over two lines.
constexpr char kTwoObjects[] =
    "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
    "#8= IFCCARTESIANPOINT((0.,0.,0.));\n"
    "#9= IFCAXIS2PLACEMENT3D(#8,$,$);\n"
    "#10= IFCCARTESIANPOINT((0.,0.,3000.));\n"
    "#11= IFCAXIS2PLACEMENT3D(#10,$,$);\n"
    "#14= IFCLOCALPLACEMENT($,#9);\n"
    "#18= IFCLOCALPLACEMENT(#14,#11);\n"
    "#19= IFCBUILDINGSTOREY('s',$,'1F',$,$,#18,$,$,.ELEMENT.,3000.);\n"
    "#101= IFCCARTESIANPOINT((100.,200.,0));\n"
    "#102= IFCAXIS2PLACEMENT3D(#101,$,$);\n"
    "#103= IFCLOCALPLACEMENT(#18,#102);\n"
    "#104= IFCFLOWSEGMENT('0Duct',$,'duct; 3001',\n  $,$,#103,$,$);\n"
    "#105= IFCPROPERTYSINGLEVALUE('data_class',$,IFCTEXT('D'),$);\n"
    "#106= IFCPROPERTYSINGLEVALUE('name',$,IFCLABEL('it''s \\X2\\30C0\\X0\\'),$);\n"
    "#107= IFCPROPERTYSET('p1',$,'Pset_BE-Bridge_Common',$,(#105,#106));\n"
    "#108= IFCRELDEFINESBYPROPERTIES('r1',$,$,$,(#104),#107);\n"
    "#109= IFCPROPERTYSINGLEVALUE('width',$,IFCLENGTHMEASURE(400.),$);\n"
    "#110= IFCPROPERTYSET('p2',$,'Pset_BE-Bridge_DuctCommon',$,(#109));\n"
    "#111= IFCRELDEFINESBYPROPERTIES('r2',$,$,$,(#104),#110);\n"
    "#120= IFCLOCALPLACEMENT(#18,#9);\n"
    "#121= IFCFLOWMOVINGDEVICE('0Pump',$,'ポンプ',$,$,#120,$,$);\n"
    "#122= IFCPROPERTYSINGLEVALUE('CGRYCODE',$,IFCTEXT('KXPUMP00000001'),$);\n"
    "#123= IFCPROPERTYSET('p3',$,'EquipmentData',$,(#122));\n"
    "#124= IFCRELDEFINESBYPROPERTIES('r3',$,$,$,(#121),#123);\n"
    "ENDSEC;\nEND-ISO-10303-21;\n";

TEST(IfcImportReaderTest, PlacedProductsWithTheirSetsAndTheirPlacementChains)
{
    auto read = commands::ReadIfcImportObjects(kTwoObjects);
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    const auto& objects = read.value();
    ASSERT_EQ(objects.size(), 2u);  // the storey is no imported object
    EXPECT_EQ(objects[0].entity, L"IFCFLOWSEGMENT");
    EXPECT_EQ(objects[0].globalId, L"0Duct");
    EXPECT_EQ(objects[0].name, L"duct; 3001");
    EXPECT_TRUE(objects[0].location.IsEqualTo(Point3d(100, 200, 3000)));
    ASSERT_EQ(objects[0].propertySets.size(), 2u);
    EXPECT_EQ(objects[0].propertySets[0].name, L"Pset_BE-Bridge_Common");
    ASSERT_EQ(objects[0].propertySets[0].properties.size(), 2u);
    EXPECT_EQ(objects[0].propertySets[0].properties[0].value, L"D");
    EXPECT_EQ(objects[0].propertySets[0].properties[1].value, L"it's \u30C0");
    EXPECT_EQ(objects[0].propertySets[1].properties[0].name, L"width");
    EXPECT_EQ(objects[0].propertySets[1].properties[0].value, L"400");
    EXPECT_EQ(objects[1].name, L"ポンプ");  // a UTF-8 text, as IFC4 allows
    EXPECT_TRUE(objects[1].location.IsEqualTo(Point3d(0, 0, 3000)));
    ASSERT_EQ(objects[1].propertySets.size(), 1u);
    EXPECT_EQ(objects[1].propertySets[0].name, L"EquipmentData");
    EXPECT_EQ(objects[1].propertySets[0].properties[0].value, L"KXPUMP00000001");
}

// One product at (1000, 2000, 0) with the body records given, numbered from #20.
std::string ProductWithBody(const std::string& body, const std::string& shape)
{
    return "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n"
           "#1= IFCCARTESIANPOINT((0.,0.,0.));\n"
           "#2= IFCDIRECTION((0.,0.,1.));\n"
           "#3= IFCAXIS2PLACEMENT3D(#1,#2,$);\n"
           "#4= IFCCARTESIANPOINT((1000.,2000.,0.));\n"
           "#5= IFCAXIS2PLACEMENT3D(#4,$,$);\n"
           "#6= IFCLOCALPLACEMENT($,#5);\n"
           "#7= IFCCARTESIANPOINT((0.,0.));\n"
           "#8= IFCAXIS2PLACEMENT2D(#7,$);\n" +
           body + "#10= IFCFLOWTERMINAL('g',$,'unit',$,$,#6," + shape + ",$);\nENDSEC;\n";
}

std::string BrepOfBox(double x0, double y0, double z0, double x1, double y1, double z1)
{
    std::string text;
    const double corners[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                                  {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    for (int i = 0; i < 8; ++i)
        text += "#" + std::to_string(30 + i) + "= IFCCARTESIANPOINT((" +
                std::to_string(corners[i][0]) + "," + std::to_string(corners[i][1]) + "," +
                std::to_string(corners[i][2]) + "));\n";
    text +=
        "#40= IFCPOLYLOOP((#30,#31,#32,#33));\n#41= IFCFACEOUTERBOUND(#40,.T.);\n"
        "#42= IFCFACE((#41));\n#43= IFCPOLYLOOP((#34,#35,#36,#37));\n"
        "#44= IFCFACEOUTERBOUND(#43,.T.);\n#45= IFCFACE((#44));\n"
        "#46= IFCCLOSEDSHELL((#42,#45));\n#47= IFCFACETEDBREP(#46);\n"
        "#48= IFCSHAPEREPRESENTATION($,'Body','Brep',(#47));\n"
        "#49= IFCPRODUCTDEFINITIONSHAPE($,$,(#48));\n";
    return text;
}

TEST(IfcImportReaderTest, ABodySweptFromARectangleOrFacetedGivesItsBox)
{
    struct Case {
        const char* what;
        std::string body;
        std::string shape;
        bool boxed;
        Vector3d centre;
        double xDim, yDim;
        Vector3d sweep;
    };
    const std::string rectangle =
        "#20= IFCRECTANGLEPROFILEDEF(.AREA.,$,#8,600.,400.);\n"
        "#21= IFCEXTRUDEDAREASOLID(#20,#3,#2,300.);\n"
        "#22= IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#21));\n"
        "#23= IFCPRODUCTDEFINITIONSHAPE($,$,(#22));\n";
    const Case cases[] = {
        {"swept rectangle", rectangle, "#23", true, {0, 0, 0}, 600, 400, {0, 0, 300}},
        {"faceted body off its placement",
         BrepOfBox(-400, 0, 100, 400, 500, 700),
         "#49",
         true,
         {0, 250, 100},
         800,
         500,
         {0, 0, 600}},
        {"a flat faceted body is no box",
         BrepOfBox(0, 0, 0, 400, 500, 0),
         "#49",
         false,
         {},
         0,
         0,
         {}},
        {"a circle is no rectangle",
         "#20= IFCCIRCLEPROFILEDEF(.AREA.,$,#8,200.);\n"
         "#21= IFCEXTRUDEDAREASOLID(#20,#3,#2,300.);\n"
         "#22= IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#21));\n"
         "#23= IFCPRODUCTDEFINITIONSHAPE($,$,(#22));\n",
         "#23",
         false,
         {},
         0,
         0,
         {}},
        {"a zero depth",
         "#20= IFCRECTANGLEPROFILEDEF(.AREA.,$,#8,600.,400.);\n"
         "#21= IFCEXTRUDEDAREASOLID(#20,#3,#2,0.);\n"
         "#22= IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#21));\n"
         "#23= IFCPRODUCTDEFINITIONSHAPE($,$,(#22));\n",
         "#23",
         false,
         {},
         0,
         0,
         {}},
        {"no representation", "", "$", false, {}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        auto read = commands::ReadIfcImportObjects(ProductWithBody(c.body, c.shape));
        ASSERT_TRUE(read) << c.what << ": " << ToUtf8(read.error().message);
        ASSERT_EQ(read->size(), 1u) << c.what;
        const auto& body = read->front().body;
        ASSERT_EQ(body.has_value(), c.boxed) << c.what;
        if (!body)
            continue;
        EXPECT_TRUE(body->centre.IsEqualTo(c.centre)) << c.what;
        EXPECT_DOUBLE_EQ(body->xDim, c.xDim) << c.what;
        EXPECT_DOUBLE_EQ(body->yDim, c.yDim) << c.what;
        EXPECT_TRUE(body->sweep.IsEqualTo(c.sweep)) << c.what;
    }
}

TEST(IfcImportReaderTest, ASolidsPositionAndItsProfilesPlacementTurnTheBoxsSides)
{
    struct Case {
        const char* what;
        const char* solidX;    // the solid position's reference direction
        const char* profileX;  // the profile placement's reference direction
        Vector3d xSide;
        Vector3d centre;
    };
    const Case cases[] = {
        {"nothing turned", "1.,0.,0.", "1.,0.", {1, 0, 0}, {100, 0, 0}},
        {"the solid turned 90 degrees", "0.,1.,0.", "1.,0.", {0, 1, 0}, {0, 100, 0}},
        {"the profile turned 90 degrees", "1.,0.,0.", "0.,1.", {0, 1, 0}, {100, 0, 0}},
        {"both turned 90 degrees", "0.,1.,0.", "0.,1.", {-1, 0, 0}, {0, 100, 0}},
    };
    for (const Case& c : cases) {
        const std::string body = std::string("#11= IFCDIRECTION((") + c.solidX + "));\n" +
                                 "#12= IFCAXIS2PLACEMENT3D(#1,#2,#11);\n" + "#13= IFCDIRECTION((" +
                                 c.profileX + "));\n" + "#14= IFCCARTESIANPOINT((100.,0.));\n" +
                                 "#15= IFCAXIS2PLACEMENT2D(#14,#13);\n" +
                                 "#20= IFCRECTANGLEPROFILEDEF(.AREA.,$,#15,600.,400.);\n" +
                                 "#21= IFCEXTRUDEDAREASOLID(#20,#12,#2,300.);\n" +
                                 "#22= IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#21));\n" +
                                 "#23= IFCPRODUCTDEFINITIONSHAPE($,$,(#22));\n";
        auto read = commands::ReadIfcImportObjects(ProductWithBody(body, "#23"));
        ASSERT_TRUE(read) << c.what << ": " << ToUtf8(read.error().message);
        ASSERT_EQ(read->size(), 1u) << c.what;
        const auto& box = read->front().body;
        ASSERT_TRUE(box) << c.what;
        EXPECT_TRUE(box->xSide.IsEqualTo(c.xSide))
            << c.what << ": " << box->xSide.x << "," << box->xSide.y;
        EXPECT_TRUE(box->centre.IsEqualTo(c.centre)) << c.what;
        EXPECT_TRUE(box->sweep.IsEqualTo(Vector3d(0, 0, 300))) << c.what;
    }
}

// A data section of the given records after a header of three lines, so that the first record
// is on line 5.
std::string DataOf(const std::string& records)
{
    return "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n" + records + "ENDSEC;\nEND-ISO-10303-21;\n";
}

// The two-object text with one record replaced.
std::string TwoObjectsWith(const std::string& record, const std::string& replacement)
{
    std::string text = kTwoObjects;
    const std::size_t at = text.find(record);
    EXPECT_NE(at, std::string::npos) << record;
    return text.replace(at, record.size(), replacement);
}

TEST(IfcImportReaderTest, TextsThatAreNoIfcFileNameWhatIsWrong)
{
    const std::string deep =
        "#1= IFCWALL(" + std::string(50'000, '(') + std::string(50'000, ')') + ");\n";
    struct Case {
        std::string text;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"<html>", L"not an ISO 10303-21 text"},
        {"", L"not an ISO 10303-21 text"},
        {"ISO-10303-21;\nHEADER;\nENDSEC;\n", L"no DATA section"},
        {"ISO-10303-21;\nDATA;\n#1= IFCWALL('a',$;\nENDSEC;\n",
         L"line 3: record #1: the record ends inside its parameters"},
        // lines are counted alike in a file with "\r\n" line ends
        {"ISO-10303-21;\r\nHEADER;\r\nENDSEC;\r\nDATA;\r\n#1= IFCWALL('a',$;\r\nENDSEC;\r\n",
         L"line 5: record #1: the record ends inside its parameters"},
        {"ISO-10303-21;\nDATA;\n#1= IFCWALL('a');\n#2= IFCWALL('b'",
         L"line 4: record not ended by ';'"},
        // a list nested far deeper than any file nests one, refused before the stack runs out
        {DataOf(deep), L"line 5: record #1: lists nested deeper than 100 levels"},
        // bytes that are no STEP text, named by their value and line
        {DataOf("#1= IFCWALL('a',\n\x01\xff);\n"), L"line 6: record #1: invalid byte 0x01"},
        {DataOf("#1= IFCWALL('a',$)\xfe;\n"), L"line 5: record #1: invalid byte 0xFE"},
        {DataOf("#1= IFC\xffWALL('a');\n"), L"line 5: record #1: no entity name"},
        // a text in another code page (CP932 bytes of a name) instead of escapes or UTF-8
        {DataOf("#1= IFCWALL('\x95\xc7');\n"), L"line 5: record #1: a text that is not UTF-8"},
        // numbers that are none
        {DataOf("#1= IFCCARTESIANPOINT((1E999,0.,0.));\n"),
         L"line 5: record #1: the number 1E999 is out of range"},
        {DataOf("#1= IFCCARTESIANPOINT((1e999,0.,0.));\n"),
         L"line 5: record #1: the number 1e999 is out of range"},
        {DataOf("#1= IFCCARTESIANPOINT((NaN,0.,0.));\n"), L"line 5: record #1: 'NaN' is no value"},
        {DataOf("#1= IFCCARTESIANPOINT((1.2.3,0.,0.));\n"),
         L"line 5: record #1: '1.2.3' is no number"},
        // the data section ends only at ENDSEC: a stray ";" or the end of the file is said
        {DataOf("#1= IFCWALL('a');\n;\n#2= IFCWALL('b');\n"),
         L"line 6: an empty record (a ';' with nothing before it)"},
        {"ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n#1= IFCWALL('a');\n",
         L"line 6: the DATA section is not ended by ENDSEC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        auto read = commands::ReadIfcImportObjects(c.text);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.status(), Status::InvalidInput);
        EXPECT_EQ(read.error().message, c.message);
    }
}

TEST(IfcImportReaderTest, APlacementChainThatComesBackToItselfIsRefusedWithItsPlacement)
{
    const std::string lastRelation = "#124= IFCRELDEFINESBYPROPERTIES('r3',$,$,$,(#121),#123);\n";
    struct Case {
        std::string text;
        const wchar_t* message;
    };
    const Case cases[] = {
        // the duct's placement its own parent
        {TwoObjectsWith("#103= IFCLOCALPLACEMENT(#18,#102);",
                        "#103= IFCLOCALPLACEMENT(#103,#102);"),
         L"line 15: placement #103 refers back to itself through its chain of placements"},
        // the storey's placement inside the duct's: a cycle of two, which both objects are in
        {TwoObjectsWith("#18= IFCLOCALPLACEMENT(#14,#11);", "#18= IFCLOCALPLACEMENT(#103,#11);"),
         L"line 11: placement #18 refers back to itself through its chain of placements"},
        // a cycle no object is placed by is no placement either
        {TwoObjectsWith(lastRelation, lastRelation + "#300= IFCLOCALPLACEMENT(#301,#9);\n"
                                                     "#301= IFCLOCALPLACEMENT(#300,#9);\n"),
         L"line 30: placement #300 refers back to itself through its chain of placements"},
    };
    for (const Case& c : cases) {
        auto read = commands::ReadIfcImportObjects(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.error().message, c.message);
    }
}

TEST(IfcImportReaderTest, ALongChainOfPlacementsAddsEachOffsetOnce)
{
    // 1,000 placements each 1 along x inside the one before: no depth limit cuts the chain
    std::string records =
        "#1= IFCCARTESIANPOINT((1.,0.,0.));\n#2= IFCAXIS2PLACEMENT3D(#1,$,$);\n"
        "#10= IFCLOCALPLACEMENT($,#2);\n";
    for (int n = 11; n < 1010; ++n)
        records +=
            "#" + std::to_string(n) + "= IFCLOCALPLACEMENT(#" + std::to_string(n - 1) + ",#2);\n";
    records += "#2000= IFCFLOWSEGMENT('d',$,'duct',$,$,#1009,$,$);\n";
    auto read = commands::ReadIfcImportObjects(DataOf(records));
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    ASSERT_EQ(read.value().size(), 1u);
    EXPECT_TRUE(read.value()[0].location.IsEqualTo(Point3d(1000, 0, 0)));
}

TEST(IfcImportReaderTest, RecordsAreFoundByTheirIdsHoweverTheFileNumbersThem)
{
    // two objects sharing one placement 10 along x inside one 5 up; their names in escapes
    const auto records = [](int point, int axis, int outer, int inner, int set) {
        const auto id = [](int n) { return "#" + std::to_string(n); };
        return id(point) + "= IFCCARTESIANPOINT((10.,0.,0.));\n" + id(point + 1) +
               "= IFCCARTESIANPOINT((0.,0.,5.));\n" + id(axis) + "= IFCAXIS2PLACEMENT3D(" +
               id(point) + ",$,$);\n" + id(axis + 1) + "= IFCAXIS2PLACEMENT3D(" + id(point + 1) +
               ",$,$);\n" + id(outer) + "= IFCLOCALPLACEMENT($," + id(axis + 1) + ");\n" +
               id(inner) + "= IFCLOCALPLACEMENT(" + id(outer) + "," + id(axis) + ");\n" +
               "#7= IFCFLOWSEGMENT('a',$,'it''s',$,$," + id(inner) + ",$,$);\n" +
               "#8= IFCFLOWFITTING('b',$,'\\X2\\30C0\\X0\\',$,$," + id(inner) + ",$,$);\n" +
               id(set + 1) + "= IFCPROPERTYSINGLEVALUE('w',$,IFCLENGTHMEASURE(4.),$);\n" + id(set) +
               "= IFCPROPERTYSET('p',$,'S',$,(" + id(set + 1) + "));\n" +
               "#9= IFCRELDEFINESBYPROPERTIES('r',$,$,$,(#8),#" + std::to_string(set) + ");\n";
    };
    struct Case {
        const char* what;
        std::string records;
    };
    const Case cases[] = {
        {"numbered one after another", records(20, 22, 24, 25, 26)},
        {"referred to before they come", records(90, 80, 70, 60, 50)},
        // far more ids than records: found through the map of ids, not a table over them
        {"numbered far apart",
         records(2'000'000'000, 1'500'000'000, 900'000'000, 40'000'000, 1'000'000)},
        // a record of an id given again stands for it from there on, as it always has
        {"an id given twice", "#25= IFCLOCALPLACEMENT($,#23);\n" + records(20, 22, 24, 25, 26)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto read = commands::ReadIfcImportObjects(DataOf(c.records));
        ASSERT_TRUE(read) << ToUtf8(read.error().message);
        ASSERT_EQ(read.value().size(), 2u);
        for (const commands::IfcImportedObject& object : read.value())
            EXPECT_TRUE(object.location.IsEqualTo(Point3d(10, 0, 5))) << ToUtf8(object.name);
        EXPECT_EQ(read.value()[0].name, L"it's");
        EXPECT_EQ(read.value()[1].name, L"\u30C0");
        EXPECT_TRUE(read.value()[0].propertySets.empty());
        ASSERT_EQ(read.value()[1].propertySets.size(), 1u);
        EXPECT_EQ(read.value()[1].propertySets[0].properties[0].value, L"4");
    }
}

TEST(IfcImportReaderTest, ASemicolonOrQuoteInsideATextEndsNoRecord)
{
    const char* names[] = {"a;b", "it''s; ok", "''", ";''", "x'';"};
    const wchar_t* expected[] = {L"a;b", L"it's; ok", L"'", L";'", L"x';"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const std::string records =
            "#1= IFCCARTESIANPOINT((0.,0.,0.));\n"
            "#2= IFCAXIS2PLACEMENT3D(#1,$,$);\n"
            "#3= IFCLOCALPLACEMENT($,#2);\n"
            "#4= IFCFLOWSEGMENT('g',$,'" +
            std::string(names[i]) + "',$,$,#3,$,$);\n";
        auto read = commands::ReadIfcImportObjects(DataOf(records));
        ASSERT_TRUE(read) << names[i] << ": " << ToUtf8(read.error().message);
        ASSERT_EQ(read.value().size(), 1u) << names[i];
        EXPECT_EQ(read.value()[0].name, expected[i]) << names[i];
    }
}

// A file of some megabytes, which is read in runs on several threads: product i at (i, 0, 0)
// named as given, with one set, its seven records starting on line 5 + 7 i.
std::string ManyProducts(int count, const std::string& name)
{
    std::string records;
    for (int i = 0; i < count; ++i) {
        const auto id = [&](int k) { return "#" + std::to_string(10 * i + k + 1); };
        records += id(0) + "= IFCCARTESIANPOINT((" + std::to_string(i) + ".,0.,0.));\n" + id(1) +
                   "= IFCAXIS2PLACEMENT3D(" + id(0) + ",$,$);\n" + id(2) +
                   "= IFCLOCALPLACEMENT($," + id(1) + ");\n" + id(3) + "= IFCFLOWSEGMENT('g" +
                   std::to_string(i) + "',$,'" + name + "',$,$," + id(2) + ",$,$);\n" + id(4) +
                   "= IFCPROPERTYSINGLEVALUE('w',$,IFCLABEL('" + name + "'),$);\n" + id(5) +
                   "= IFCPROPERTYSET('s',$,'S',$,(" + id(4) + "));\n" + id(6) +
                   "= IFCRELDEFINESBYPROPERTIES('r',$,$,$,(" + id(3) + ")," + id(5) + ");\n";
    }
    return records;
}

TEST(IfcImportReaderTest, ALargeFileReadInRunsGivesWhatOneReadGives)
{
    constexpr int kCount = 12'000;
    // texts made mostly of ";" (and a doubled quote), so that the runs start inside them, and
    // plain ones
    const std::string many = ManyProducts(kCount / 4, std::string(600, ';') + "''x");
    const std::string plain = ManyProducts(kCount, "plain");
    ASSERT_GT(many.size(), 4u << 20);
    ASSERT_GT(plain.size(), 2u << 20);
    const std::tuple<const std::string*, int, std::wstring> cases[] = {
        {&many, kCount / 4, std::wstring(600, L';') + L"'x"}, {&plain, kCount, L"plain"}};
    for (const auto& [records, count, expected] : cases) {
        SCOPED_TRACE(count);
        auto objects = commands::ReadIfcImportObjects(DataOf(*records));
        ASSERT_TRUE(objects) << ToUtf8(objects.error().message);
        ASSERT_EQ(objects.value().size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const commands::IfcImportedObject& object = objects.value()[static_cast<std::size_t>(i)];
            ASSERT_EQ(object.globalId, L"g" + std::to_wstring(i));
            ASSERT_TRUE(object.location.IsEqualTo(Point3d(i, 0, 0))) << i;
            ASSERT_EQ(object.name, expected);
            ASSERT_EQ(object.propertySets.size(), 1u);
            ASSERT_EQ(object.propertySets[0].properties[0].value, expected);
        }
    }
    // a later record of an id takes its place for every product before it, in any run
    const std::string moved = plain + "#3= IFCLOCALPLACEMENT($,#" +
                              std::to_string(10 * (kCount - 1) + 2) + ");\n";
    auto objects = commands::ReadIfcImportObjects(DataOf(moved));
    ASSERT_TRUE(objects) << ToUtf8(objects.error().message);
    EXPECT_TRUE(objects.value()[0].location.IsEqualTo(Point3d(kCount - 1, 0, 0)));
    EXPECT_TRUE(objects.value()[1].location.IsEqualTo(Point3d(1, 0, 0)));
}

TEST(IfcImportReaderTest, TheFirstProblemOfALargeFileIsSaidWhereverItLies)
{
    constexpr int kCount = 12'000;
    const std::string many = ManyProducts(kCount, "plain");
    // product i's placement record, the third of its seven, begun as given
    const auto with = [](std::string text, int i, const std::string& begun) {
        const std::string placement = "#" + std::to_string(10 * i + 3) + "= IFCLOCALPLACEMENT($,";
        const std::size_t at = text.find(placement);
        EXPECT_NE(at, std::string::npos);
        return text.replace(at, placement.size(), begun);
    };
    const int line = 5 + 7 * 9'000 + 2;  // product 9,000's placement, in the last run
    struct Case {
        const char* what;
        std::string text;
        std::wstring message;
    };
    const Case cases[] = {
        {"a broken record", DataOf(with(many, 9'000, "#90003= IFCLOCALPLACEMENT($,,")),
         Format(L"line %d: record #90003: unexpected ','", line)},
        {"a broken record in two runs: the first is said",
         DataOf(with(with(many, 9'000, "#90003= IFCLOCALPLACEMENT($,,"), 3'000,
                     "#30003= IFCLOCALPLACEMENT($,,")),
         Format(L"line %d: record #30003: unexpected ','", 5 + 7 * 3'000 + 2)},
        {"a stray semicolon", DataOf(with(many, 9'000, ";#90003= IFCLOCALPLACEMENT($,")),
         Format(L"line %d: an empty record (a ';' with nothing before it)", line)},
        {"no ENDSEC", "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n" + many,
         Format(L"line %d: the DATA section is not ended by ENDSEC", 5 + 7 * kCount)},
        {"a placement inside itself",
         DataOf(with(many, 9'000, "#90003= IFCLOCALPLACEMENT(#90003,")),
         Format(L"line %d: placement #90003 refers back to itself through its chain of "
                L"placements",
                line)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto read = commands::ReadIfcImportObjects(c.text);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().message, c.message);
    }
}

class IfcImportCommandTest : public HostCommandFixture {
protected:
    void SetUp() override
    {
        HostCommandFixture::SetUp();
        m_dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        ASSERT_TRUE(dxf::Write(Database::CreateDefault(), m_dir / "ifc.dxf"));
        ASSERT_EQ(ReplaceFileAtomically(m_dir / "a.ifc", std::string_view(kTwoObjects)), Status::Ok);
    }

    std::wstring In(const char* name) const { return PathToText(m_dir / name); }

    // The import as the add-in sends it, with the template named.
    void Import(const std::wstring& templateName, const wchar_t* last = L"y")
    {
        const std::wstring ifc = In("a.ifc");
        const std::wstring target = In("Target.dwg");
        Type({L"-AecifcImport", ifc.c_str(), L"n", target.c_str(), L"o", L"t",
              templateName.c_str(), L"x", L"i", last});
        RunQueued();
    }

    std::filesystem::path m_dir;
};

TEST_F(IfcImportCommandTest, TheTargetIsWrittenAsDxfOpenedAndItsViewRun)
{
    Import(In("ifc.dwt"));
    const auto target = m_dir / "Target.dxf";
    ASSERT_TRUE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "Target.dwg"));
    EXPECT_TRUE(TranscriptHas(L"The drawing is written as DXF: " + PathToText(target)));
    Document* current = DocumentManager::Get().Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(ToPath(current->FileName()), target);
    // the import ends normally, then -VIEW runs in the opened drawing and ends normally too
    const auto end = std::find(reactor.heard.begin(), reactor.heard.end(), L"end:-AecifcImport");
    ASSERT_NE(end, reactor.heard.end());
    EXPECT_NE(std::find(end, reactor.heard.end(), L"end:-VIEW"), reactor.heard.end());
}

TEST_F(IfcImportCommandTest, TheObjectsStandInTheReferenceWithTheirPropertySets)
{
    Import(In("ifc.dwt"));
    auto read = commands::ReadIfcImportObjects(kTwoObjects);
    ASSERT_TRUE(read);
    auto reference = dxf::Read(m_dir / "Target-ifc.dxf");
    ASSERT_TRUE(reference) << ToUtf8(reference.error().message);
    Database& db = reference.value().db;
    std::vector<std::vector<AecPropertySet>> sets;
    {
        auto space = OpenForRead<BlockRecord>(db.ModelSpaceId());
        ASSERT_TRUE(space);
        for (const ObjectId id : space->EntityIds()) {
            auto member = OpenForRead<AecMember>(id);
            if (member)
                sets.push_back(member->PropertySets());
        }
    }
    ASSERT_EQ(sets.size(), read.value().size());
    for (std::size_t i = 0; i < sets.size(); ++i)
        EXPECT_EQ(sets[i], read.value()[i].propertySets);
    EXPECT_TRUE(TranscriptHas(L"2 IFC objects imported into " + In("Target.dxf")));
    // the target refers to it
    auto target = dxf::Read(m_dir / "Target.dxf");
    ASSERT_TRUE(target);
    auto blocks = OpenForRead<SymbolTable>(target.value().db.BlockTableId());
    ASSERT_TRUE(blocks);
    auto xref = blocks->GetId(L"Target-ifc");
    ASSERT_TRUE(xref);
    auto record = OpenForRead<BlockRecord>(*xref);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->IsFromExternalReference());
    EXPECT_EQ(record->PathName(), L"Target-ifc.dxf");
}

// A storey at height 3000 turned by storeyDeg about z, a group placement 1000 along the storey's
// x, and in it a unit with a 600 x 400 box 300 high and a valve without a body, both 500 along
// the group's x and turned by objectDeg.
std::string TurnedObjects(double storeyDeg, double objectDeg)
{
    auto direction = [](double deg) {
        const double rad = deg * 3.141592653589793 / 180.0;
        char ratios[64];
        std::snprintf(ratios, sizeof ratios, "%.17g,%.17g", std::cos(rad), std::sin(rad));
        return "IFCDIRECTION((" + std::string(ratios) + ",0.))";
    };
    return "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n"
           "#1= IFCCARTESIANPOINT((0.,0.,0.));\n"
           "#2= IFCDIRECTION((0.,0.,1.));\n"
           "#3= IFCAXIS2PLACEMENT3D(#1,$,$);\n"
           "#4= IFCCARTESIANPOINT((0.,0.,3000.));\n"
           "#5= " +
           direction(storeyDeg) +
           ";\n"
           "#6= IFCAXIS2PLACEMENT3D(#4,#2,#5);\n"
           "#7= IFCLOCALPLACEMENT($,#6);\n"
           "#8= IFCBUILDINGSTOREY('s',$,'1F',$,$,#7,$,$,.ELEMENT.,3000.);\n"
           "#9= IFCCARTESIANPOINT((1000.,0.,0.));\n"
           "#10= IFCAXIS2PLACEMENT3D(#9,$,$);\n"
           "#11= IFCLOCALPLACEMENT(#7,#10);\n"
           "#12= IFCCARTESIANPOINT((500.,0.,0.));\n"
           "#13= " +
           direction(objectDeg) +
           ";\n"
           "#14= IFCAXIS2PLACEMENT3D(#12,#2,#13);\n"
           "#15= IFCLOCALPLACEMENT(#11,#14);\n"
           "#16= IFCCARTESIANPOINT((0.,0.));\n"
           "#17= IFCAXIS2PLACEMENT2D(#16,$);\n"
           "#18= IFCRECTANGLEPROFILEDEF(.AREA.,$,#17,600.,400.);\n"
           "#19= IFCEXTRUDEDAREASOLID(#18,#3,#2,300.);\n"
           "#20= IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#19));\n"
           "#21= IFCPRODUCTDEFINITIONSHAPE($,$,(#20));\n"
           "#22= IFCFLOWTERMINAL('unit',$,'unit',$,$,#15,#21,$);\n"
           "#23= IFCFLOWCONTROLLER('valve',$,'valve',$,$,#15,$,$);\n"
           "ENDSEC;\nEND-ISO-10303-21;\n";
}

TEST_F(IfcImportCommandTest, ObjectsTurnedInTheFileAreDrawnTurnedAsTheirPlacementChainTurnsThem)
{
    struct Case {
        const char* what;
        double storeyDeg, objectDeg;
    };
    const Case cases[] = {
        {"an object turned 90 degrees", 0, 90},
        {"an object turned 30 degrees", 0, 30},
        {"a turned object in a turned storey: the turns add up", 90, 30},
        {"a turn back the other way", 30, -30},
        {"nothing turned", 0, 0},
    };
    constexpr double kDegToRad = 3.141592653589793 / 180.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(ReplaceFileAtomically(m_dir / "a.ifc",
                                        std::string_view(TurnedObjects(c.storeyDeg, c.objectDeg))),
                  Status::Ok);
        Import(In("ifc.dwt"));
        auto reference = dxf::Read(m_dir / "Target-ifc.dxf");
        ASSERT_TRUE(reference) << ToUtf8(reference.error().message);
        Database& db = reference.value().db;
        struct Drawn {
            Point3d start, end;
            double rollRad;
            Extents3d extents;
        };
        std::vector<Drawn> members;
        {
            auto space = OpenForRead<BlockRecord>(db.ModelSpaceId());
            ASSERT_TRUE(space);
            for (const ObjectId id : space->EntityIds())
                if (auto member = OpenForRead<AecMember>(id)) {
                    auto extents = member->GeomExtents();
                    ASSERT_TRUE(extents);
                    members.push_back(
                        {member->Start(), member->End(), member->RollRad(), extents.value()});
                }
        }
        ASSERT_EQ(members.size(), 2u);
        const double storeyRad = c.storeyDeg * kDegToRad;
        const double turnRad = (c.storeyDeg + c.objectDeg) * kDegToRad;
        // the storey's turn carries the group's and the object's offsets round with it
        const Point3d at(1500 * std::cos(storeyRad), 1500 * std::sin(storeyRad), 3000);
        const Drawn& box = members[0];
        EXPECT_TRUE(box.start.IsEqualTo(at)) << box.start.x << "," << box.start.y;
        EXPECT_TRUE(box.end.IsEqualTo(at + Vector3d(0, 0, 300)));
        EXPECT_NEAR(std::remainder(box.rollRad - turnRad, 2 * 3.141592653589793), 0.0, 1e-9);
        // the box's 600 side lies along the turned x: its corners' extents in plan
        const double c0 = std::abs(std::cos(turnRad)), s0 = std::abs(std::sin(turnRad));
        EXPECT_NEAR(box.extents.Max().x - box.extents.Min().x, 600 * c0 + 400 * s0, 1e-6);
        EXPECT_NEAR(box.extents.Max().y - box.extents.Min().y, 600 * s0 + 400 * c0, 1e-6);
        const Drawn& valve = members[1];
        EXPECT_TRUE(valve.start.IsEqualTo(at));
        EXPECT_TRUE(
            valve.end.IsEqualTo(at + Vector3d(100 * std::cos(turnRad), 100 * std::sin(turnRad), 0)))
            << valve.end.x << "," << valve.end.y;
    }
}

TEST_F(IfcImportCommandTest, AMissingTemplateOrANoAtTheEndWritesNothing)
{
    const std::wstring missing = In("none.dwt");
    Import(missing);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "Target.dxf"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "Target-ifc.dxf"));
    EXPECT_EQ(reactor.heard.back(), L"fail:-AecifcImport");
    reactor.heard.clear();
    Import(In("ifc.dwt"), L"n");
    EXPECT_EQ(reactor.heard.back(), L"cancel:-AecifcImport");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "Target.dxf"));
    // a drawing started from the default (no template) is not offered: said, nothing written
    reactor.heard.clear();
    Type({L"-AecifcImport", In("a.ifc").c_str(), L"n", In("Target.dwg").c_str(), L"o", L"d", L"x",
          L"i", L"y"});
    RunQueued();
    EXPECT_EQ(reactor.heard.back(), L"fail:-AecifcImport");
    EXPECT_TRUE(
        TranscriptHas(L"Only the import into a new drawing from a template with the objects "
                      L"as an external reference is supported."));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "Target.dxf"));
    EXPECT_EQ(DocumentManager::Get().Current(), &Doc());
}

}  // namespace
}  // namespace host::testing
