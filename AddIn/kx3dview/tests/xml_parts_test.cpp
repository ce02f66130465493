// Parts from XML definitions read through the parts library's two style sheets: parameters, the
// order of placements, type names, the builders' argument order, refusals, and the read on the
// part builder's worker thread.
#include "AddIn/kx3dview/xmlparts/xml_parts.h"

#include "AddIn/kx3dview/tests/builder_checks.h"
#include "AddIn/kx3dview/xml/xml_document.h"
#include "AddIn/kx3dview/xmlparts/reader_thread.h"

#include "host/base/text.h"
#include "host/db/entity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

namespace kx3d {
namespace {

namespace fs = std::filesystem;

std::wstring WidePartPath(const fs::path& path)
{
    return host::FromUtf8(path.string());
}

// The sheets are the ones of the parts library in the source tree, so a change to them shows in
// these tests.
const fs::path kSheets = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "KX3D" / "xsl";

// A definition of one part whose Shape holds the given elements.
std::string PartDefinition(const std::string& shape, const std::string& params = "")
{
    // A second, empty Part follows the first, so each definition built here has more than one.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parts><Part name=\"t\"><Params>" + params +
           "</Params><Shape>" + shape + "</Shape></Part><Part name=\"second\"/></Parts>\n";
}

std::wstring WriteDefinition(const std::string& name, const std::string& text)
{
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "xmlparts";
    fs::create_directories(folder);
    // Binary keeps the line ends as given, and trunc replaces a file of an earlier run. The stream
    // is a temporary that closes at the end of the statement, so the text is written out before
    // the path is returned. All tests share this folder, so each needs its own file names.
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << text;
    return WidePartPath(folder / name);
}

Cxmlparts PartReaderOf(const std::wstring& file, const PartParameters* parameters)
{
    // A null pointer stands for no parameter map, which is not the same as a map that lacks a
    // name: see the first two cases. The callers here keep their map alive until after readFile.
    Cxmlparts parts(file, parameters);
    // Set before readFile, which runs the definition through both sheets.
    parts.setStyleSheets(WidePartPath(kSheets / "elements_step1.xsl"),
                         WidePartPath(kSheets / "elements_step2.xsl"));
    return parts;
}

host::Point3d PlacedBy(const host::Matrix3d& m, const host::Point3d& p)
{
    // The cases check a matrix by where it puts a point, which also shows the order of the turns
    // and moves in it.
    return m * p;
}

// One row of the table: a definition, the parameters to read it with, and what must come out.
struct XmlPartCase {
    const char* says;
    std::string definition;
    // nullopt is handed to the reader as a null pointer.
    std::optional<PartParameters> parameters;
    bool read;  // readFile's answer
    // Runs after the read even when that answered false, so it can also check that no elements
    // were left.
    std::function<void(const Cxmlparts&)> check;
};

// The radius is an expression over a parameter: with D at 100 it reads 50.
const std::string kCylinder =
    "<Element type=\"Cylinder\"><Radius>$D div 2</Radius><Length>$L</Length></Element>";
const std::string kCylinderParams =
    "<var name=\"D\" default=\"100\"/><var name=\"L\" default=\"500\"/>";

// Cases with an unusual definition write it out whole; the others go through PartDefinition.
std::vector<XmlPartCase> XmlPartCases()
{
    return {
        {"the definition's defaults stand without a parameter map",
         PartDefinition(kCylinder, kCylinderParams), std::nullopt, true,
         [](const Cxmlparts& p) {
             // A failed ASSERT leaves just this lambda, so the remaining cases still run; it also
             // guards the index below.
             ASSERT_EQ(p.elements().size(), 1u);
             EXPECT_EQ(p.elements()[0].type, 0);
             // 100 div 2 gives 50, and L keeps its default of 500.
             EXPECT_EQ(p.elements()[0].parameters, (std::vector<double>{50, 500}));
         }},
        {"a parameter the drawing part does not give reads 0, not its default",
         PartDefinition(kCylinder, kCylinderParams), PartParameters{{L"L", L"300"}}, true,
         [](const Cxmlparts& p) {
             ASSERT_EQ(p.elements().size(), 1u);
             // The map holds L alone, so D counts as 0 and the radius is 0 div 2, not the 50 of
             // the default.
             EXPECT_EQ(p.elements()[0].parameters, (std::vector<double>{0, 300}));
         }},
        {"a parameter value is text, never an expression of the style sheet",
         PartDefinition(kCylinder, kCylinderParams),
         PartParameters{{L"D", L"document('/etc/passwd')"}, {L"L", L"300"}}, true,
         [](const Cxmlparts& p) {
             ASSERT_EQ(p.elements().size(), 1u);
             // The value of D is no number, so the radius reads 0 while L still comes through as
             // 300.
             EXPECT_EQ(p.elements()[0].parameters, (std::vector<double>{0, 300}));
         }},
        {"a Rotate of X 90 and Z 90 turns about X first",
         PartDefinition(
             "<Element type=\"Sphere\"><Radius>5</Radius><Rotate><X>90</X><Y>0</Y><Z>90</Z>"
             "</Rotate></Element>"),
         std::nullopt, true,
         [](const Cxmlparts& p) {
             ASSERT_EQ(p.elements().size(), 1u);
             // Y turns to Z about X, and the turn about Z leaves it there. With Z first the point
             // would end at (-1, 0, 0).
             EXPECT_TRUE(PlacedBy(p.elements()[0].matrix, {0, 1, 0}).IsEqualTo({0, 0, 1}));
             // X is untouched by the turn about X and then goes to Y about Z.
             EXPECT_TRUE(PlacedBy(p.elements()[0].matrix, {1, 0, 0}).IsEqualTo({0, 1, 0}));
         }},
        {"a Translate then a Rotate turns the translation too",
         PartDefinition("<Element type=\"Sphere\"><Radius>5</Radius><Translate><X>100</X><Y>0</Y>"
                        "<Z>0</Z></Translate><Rotate><Z>90</Z></Rotate></Element>"),
         std::nullopt, true,
         [](const Cxmlparts& p) {
             ASSERT_EQ(p.elements().size(), 1u);
             // The origin moves to (100, 0, 0) and is then turned to (0, 100, 0); the other order
             // would leave it at (100, 0, 0). The Rotate gives Z alone, so its missing X and Y
             // count as no turn.
             EXPECT_TRUE(PlacedBy(p.elements()[0].matrix, {0, 0, 0}).IsEqualTo({0, 100, 0}));
         }},
        {"a type name in lower case is skipped, the others stay",
         PartDefinition(
             "<Element type=\"cylinder\"><Radius>5</Radius><Length>9</Length></Element>" +
                 kCylinder,
             kCylinderParams),
         std::nullopt, true,
         [](const Cxmlparts& p) {
             ASSERT_EQ(p.elements().size(), 1u);
             // A radius of 50 shows that the element kept is the second one; the skipped one has
             // 5.
             EXPECT_EQ(p.elements()[0].parameters[0], 50);
         }},
        {"one valid element and one of an unknown type read as one element",
         PartDefinition("<Element type=\"Torus\"><Radius>5</Radius></Element><Element><Radius>1"
                        "</Radius></Element>" +
                            kCylinder,
                        kCylinderParams),
         std::nullopt, true, [](const Cxmlparts& p) { EXPECT_EQ(p.elements().size(), 1u); }},
        {"a result without any Element reads false", PartDefinition("", kCylinderParams),
         std::nullopt, false, [](const Cxmlparts& p) { EXPECT_TRUE(p.elements().empty()); }},
        {"a Pillar without points is skipped",
         PartDefinition("<Element type=\"Pillar\"><Length>10</Length></Element>"), std::nullopt,
         false, [](const Cxmlparts& p) { EXPECT_TRUE(p.elements().empty()); }},
        {"a Pillar keeps its bottom points in order",
         PartDefinition("<Element type=\"Pillar\"><Bottom><Point><X>0</X><Y>0</Y><Z>0</Z></Point>"
                        "<Point><X>$A</X><Y>0</Y><Z>0</Z></Point><Point><X>0</X><Y>$A</Y><Z>0</Z>"
                        "</Point></Bottom><Length>10</Length></Element>",
                        "<var name=\"A\" default=\"40\"/>"),
         std::nullopt, true,
         [](const Cxmlparts& p) {
             ASSERT_EQ(p.elements().size(), 1u);
             ASSERT_EQ(p.elements()[0].bottom.size(), 3u);
             // The second point lies on X and the third on Y, so a change of order would show
             // here.
             EXPECT_TRUE(p.elements()[0].bottom[1].IsEqualTo({40, 0, 0}));
             // The points go to bottom alone; parameters holds just the length.
             EXPECT_EQ(p.elements()[0].parameters, (std::vector<double>{10}));
         }},
        {"the part's own placement is read from the Elements list",
         PartDefinition("<Translate><X>0</X><Y>0</Y><Z>1000</Z></Translate>" + kCylinder,
                        kCylinderParams),
         std::nullopt, true,
         [](const Cxmlparts& p) {
             // The Translate stands beside the Element in the Shape, not inside it, so it goes to
             // the part's matrix.
             EXPECT_TRUE(PlacedBy(p.partMatrix(), {0, 0, 0}).IsEqualTo({0, 0, 1000}));
         }},
        {"a definition that is not well-formed reads false", "<Parts><Part>", std::nullopt, false,
         [](const Cxmlparts& p) { EXPECT_TRUE(p.elements().empty()); }},
        {"a definition without Parts/Part reads false",
         "<?xml version=\"1.0\"?><Other><Part/></Other>", std::nullopt, false,
         [](const Cxmlparts& p) { EXPECT_TRUE(p.elements().empty()); }},
    };
}

TEST(XmlParts, EachDefinitionReadsAsItsElements)
{
    int index = 0;
    for (const XmlPartCase& c : XmlPartCases()) {
        SCOPED_TRACE(c.says);
        // The running number gives each case its own file.
        const std::wstring file =
            WriteDefinition("case" + std::to_string(index++) + ".kxx", c.definition);
        // The pointer leads into the case itself, which lives until the loop ends.
        Cxmlparts parts = PartReaderOf(file, c.parameters ? &*c.parameters : nullptr);
        EXPECT_EQ(parts.readFile(), c.read);
        c.check(parts);
    }
}

TEST(XmlParts, AFailedReadTellsTheStyleSheetAtFault)
{
    const std::wstring file =
        WriteDefinition("sheetless.kxx", PartDefinition(kCylinder, kCylinderParams));
    // The start tag is not closed, so this sheet is not well-formed XML.
    const std::wstring broken = WriteDefinition("broken.xsl", "<xsl:stylesheet");
    const std::wstring first = WidePartPath(kSheets / "elements_step1.xsl");
    const std::wstring second = WidePartPath(kSheets / "elements_step2.xsl");
    const std::wstring missingSheet = WidePartPath(kSheets / "no_such_step.xsl");
    const std::wstring missingPart =
        WidePartPath(fs::path(KX_TEST_OUTPUT_DIR) / "no_such_part.kxx");
    struct Case {
        const char* what;
        std::wstring definition, first, second;
        bool read;
        std::wstring failedSheet;  // empty: the definition is at fault, or nothing is
    };
    // Each row after the first spoils one input. A bad sheet must be named in failedSheet, while a
    // missing definition leaves it empty.
    const Case cases[] = {
        {"both sheets sound", file, first, second, true, L""},
        {"the first sheet missing", file, missingSheet, second, false, missingSheet},
        {"the first sheet cut", file, broken, second, false, broken},
        {"the second sheet missing", file, first, missingSheet, false, missingSheet},
        {"the second sheet cut", file, first, broken, false, broken},
        {"the definition missing", missingPart, first, second, false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // PartReaderOf is not used here, as it would set the library's own sheets.
        Cxmlparts parts(c.definition, nullptr);
        parts.setStyleSheets(c.first, c.second);
        EXPECT_EQ(parts.readFile(), c.read);
        EXPECT_EQ(parts.failedSheet(), c.failedSheet);
    }
}

TEST(XmlParts, TheBuildersGetTheirArgumentsInTheirOwnOrder)
{
    // OctagonPillar Width 150, Height 200 builds as makeOctagonPillar(200, 150, L) (at Width 100
    // the diagonal sides would cut the straight ones away: no octagon); SquareToCircle
    // YGapOfCenter 10 builds with -10, which puts the circle's centre at y = +10.
    const std::wstring file = WriteDefinition(
        "order.kxx",
        PartDefinition("<Element type=\"OctagonPillar\"><Width>150</Width><Height>200</Height>"
                       "<Length>50</Length></Element><Element type=\"SquareToCircle\"><InWidth>200"
                       "</InWidth><InHeight>100</InHeight><OutDiameter>80</OutDiameter><Length>300"
                       "</Length><YGapOfCenter>10</YGapOfCenter><ZGapOfCenter>0</ZGapOfCenter>"
                       "</Element>"));
    Cxmlparts parts = PartReaderOf(file, nullptr);
    ASSERT_TRUE(parts.readFile());
    ASSERT_EQ(parts.elements().size(), 2u);
    const MeshSteps steps{32, 20, 90};
    const ElementEntity octagon = parts.makeElement(steps, 0);
    const ElementEntity direct = makeOctagonPillar(200, 150, 50);
    // Solids are checked for null before use, since makeElement answers null when nothing could be
    // built.
    ASSERT_NE(test::SolidOf(octagon), nullptr);
    ASSERT_NE(test::SolidOf(direct), nullptr);
    EXPECT_NEAR(test::SolidOf(octagon)->Volume(), test::SolidOf(direct)->Volume(), 1e-6);
    EXPECT_NEAR(test::SolidOf(octagon)->GetExtents().Max().y, 200, 1e-6);
    // The same two sizes the other way round make another pillar: its extent differs (the two
    // volumes are the same by their formula, so only the shape tells the order).
    EXPECT_GT(std::abs(test::SolidOf(makeOctagonPillar(150, 200, 50))->GetExtents().Max().y -
                       test::SolidOf(octagon)->GetExtents().Max().y),
              1.0);

    // The transition is sampled as a tube and handed out as its solid: the circle's corners at
    // x = 300 reach from centre - 40 to centre + 40.
    const ElementEntity transition = parts.makeElement(steps, 1);
    ASSERT_NE(test::SolidOf(transition), nullptr);
    // The start values lie far outside the shape, so the first matching point replaces both. If no
    // point lay at x = 300, both checks below would fail.
    double lowY = 1e9, highY = -1e9;
    for (const host::Point3d& p : test::SolidOf(transition)->Triangulated(0.5).points)
        if (std::abs(p.x - 300) < 1e-6) {
            lowY = std::min(lowY, p.y);
            highY = std::max(highY, p.y);
        }
    // The diameter of 80 gives a radius of 40 about y = 10, so -30 to 50. With the gap's sign not
    // turned the range would be -50 to 30.
    EXPECT_NEAR(lowY, -30, 1e-6);
    EXPECT_NEAR(highY, 50, 1e-6);

    // The definition has two elements, so 2 is the first index past the end; it and a negative
    // index give null.
    EXPECT_EQ(parts.makeElement(steps, 2), nullptr);
    EXPECT_EQ(parts.makeElement(steps, -1), nullptr);
}

TEST(XmlParts, MakeElementPlacesByTheElementFirstThenThePart)
{
    const std::wstring file = WriteDefinition(
        "placed.kxx",
        PartDefinition("<Rotate><Z>90</Z></Rotate><Element type=\"Cylinder\"><Radius>10</Radius>"
                       "<Length>100</Length><Translate><X>500</X><Y>0</Y><Z>0</Z></Translate>"
                       "</Element><Element type=\"Cylinder\"><Radius>0</Radius><Length>100</Length>"
                       "</Element>"));
    Cxmlparts parts = PartReaderOf(file, nullptr);
    ASSERT_TRUE(parts.readFile());
    const ElementEntity placed = parts.makeElement({}, 0);
    ASSERT_NE(test::SolidOf(placed), nullptr);
    const host::Extents3d box = test::SolidOf(placed)->GetExtents();
    // Moved to x = 500, then the whole part turned a quarter about z: at y = 500.
    EXPECT_NEAR(box.Min().y, 490, 1e-6);
    // The radius of 10 about y = 500 gives 490 to 510.
    EXPECT_NEAR(box.Max().y, 510, 1e-6);
    // The axis now lies at x = 0. Had the part's turn come before the element's move, the cylinder
    // would still be around x = 500.
    EXPECT_NEAR(box.Min().x, -10, 1e-6);
    // A builder's refusal leaves the element out.
    EXPECT_EQ(parts.makeElement({}, 1), nullptr);
    // The reader gives back the path it was made with.
    EXPECT_EQ(parts.fileName(), file);
}

TEST(XmlParts, ReadsOnAThreadOfAMillionByteStack)
{
    const std::wstring file = WidePartPath(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "KX3D" /
                                           "parts" / "square_duct_flange.kxx");
    const PartParameters parameters{{L"W", L"500"}, {L"H", L"250"}, {L"L", L"900"}, {L"F", L"40"}};
    Cxmlparts parts = PartReaderOf(file, &parameters);
    // Written on the other thread and read here after RunOnReaderThread has returned.
    bool read = false;
    // The return value tells about the run on the thread; whether the definition was read is in
    // the flag, so both are checked.
    ASSERT_TRUE(RunOnReaderThread([&] { read = parts.readFile(); }, kPartReaderStackBytes));
    ASSERT_TRUE(read);
    ASSERT_EQ(parts.elements().size(), 3u);
    // The values of W, H and L from the map, in that order.
    EXPECT_EQ(parts.elements()[0].parameters, (std::vector<double>{500, 250, 900}));
    EXPECT_TRUE(PlacedBy(parts.elements()[2].matrix, {0, 0, 0}).IsEqualTo({-25, -25, 860}));
}

// Every definition of the sample parts library reads and builds every element.
TEST(XmlParts, TheSampleDefinitionsBuildEveryElement)
{
    const fs::path folder = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "KX3D" / "parts";
    int definitions = 0;
    // The order of a directory iterator is unspecified, so the trace names the file.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".kxx")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++definitions;
        const std::wstring file = WidePartPath(entry.path());
        Cxmlparts parts = PartReaderOf(file, nullptr);
        // A definition that does not read stops the test here, while an element that is not built
        // is reported and the loop goes on.
        ASSERT_TRUE(parts.readFile());
        for (int i = 0; i < static_cast<int>(parts.elements().size()); ++i)
            EXPECT_NE(parts.makeElement({}, i), nullptr) << "element " << i;
    }
    // Among them the round elbow (in plan and upright), the rack bend and the straight rack, the
    // tees, the reducers (the round one too), the transition fitted between its neighbours, the
    // rectangular S-offset, the pipe route's own fittings, valve and risers and the equipment box.
    EXPECT_EQ(definitions, 32);
}

}  // namespace
}  // namespace kx3d
