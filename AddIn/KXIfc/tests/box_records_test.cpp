// Box records from the shape representations of one object: one table of representations and
// options with the records they give (walked last item first), and whether the object leaves.
#include "AddIn/KXIfc/import/box_records.h"

#include "AddIn/KXIfc/ifctext/step_text.h"
#include "AddIn/KXIfc/import/storey_elevation.h"
#include "AddIn/KXIfc/tests/import_fixture.h"
#include "kxcomn/data/data_warnings.h"

#include "host/ui/transcript.h"

#include <optional>

namespace {

using namespace kxifc_test;

// The object #50 with a body of three extruded rectangles in storey #7 (3000.), the first item
// styled orange, the representation on an escaped layer.
std::map<int, std::wstring> BoxText()
{
    // The chain runs from object #50 through shape #41 and representation #40 to the solids #31 to
    // #33, which share rectangle #20. Placement #10 hangs on the storey's #6, and #60 ties the
    // object to storey #7. The map keys are the record numbers, so a test can swap one link by its
    // number.
    return {
        {1, L"IFCCARTESIANPOINT((0.,0.,0.))"},
        {2, L"IFCDIRECTION((0.,0.,1.))"},
        {3, L"IFCDIRECTION((1.,0.,0.))"},
        {4, L"IFCAXIS2PLACEMENT3D(#1,#2,#3)"},
        {5, L"IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#4,$)"},
        {6, L"IFCLOCALPLACEMENT($,#4)"},
        {7, L"IFCBUILDINGSTOREY('s',$,'1F',$,$,#6,$,$,.ELEMENT.,3000.)"},
        {8, L"IFCCARTESIANPOINT((1000.,2000.,0.))"},
        {9, L"IFCAXIS2PLACEMENT3D(#8,#2,#3)"},
        {10, L"IFCLOCALPLACEMENT(#6,#9)"},
        {11, L"IFCCARTESIANPOINT((0.,0.))"},
        {12, L"IFCAXIS2PLACEMENT2D(#11,$)"},
        {13, L"IFCCARTESIANPOINT((0.,0.,50.))"},
        {14, L"IFCAXIS2PLACEMENT3D(#13,#2,#3)"},
        {20, L"IFCRECTANGLEPROFILEDEF(.AREA.,$,#12,600.,400.)"},
        {31, L"IFCEXTRUDEDAREASOLID(#20,#4,#2,100.)"},
        {32, L"IFCEXTRUDEDAREASOLID(#20,#14,#2,200.)"},
        {33, L"IFCEXTRUDEDAREASOLID(#20,#4,#2,300.)"},
        {40, L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31,#32,#33))"},
        {41, L"IFCPRODUCTDEFINITIONSHAPE($,$,(#40))"},
        {50, L"IFCFLOWTERMINAL('g',$,'box',$,$,#10,#41,$)"},
        {60, L"IFCRELCONTAINEDINSPATIALSTRUCTURE('c',$,$,$,(#50),#7)"},
        {70, L"IFCCOLOURRGB($,1.,0.5,0.)"},
        {71, L"IFCSURFACESTYLERENDERING(#70,0.,$,$,$,$,$,$,.FLAT.)"},
        {72, L"IFCSURFACESTYLE('s',.BOTH.,(#71))"},
        {73, L"IFCPRESENTATIONSTYLEASSIGNMENT((#72))"},
        {74, L"IFCSTYLEDITEM(#31,(#73),$)"},
        {80,
         L"IFCPRESENTATIONLAYERASSIGNMENT('" + kxifc::EncodeStepText(L"設備/箱") + L"',$,(#40),$)"},
    };
}

// One expected box record, compared as text, so "600." and "600.000000" would differ. The field
// red decides the whole colour: with "-1" green and blue must be "-1" too, otherwise they must be
// 0.5 and 0. as in #70.
struct Expected {
    std::wstring extrusion, a, b, solidPlacement, red, layer;
};

// A variation on BoxText. The expected records stand in box list order, and objectLeaves is
// checked twice: as the result of CollectBoxRecords and by #50 being gone from the text.
struct BoxCase {
    const char* name;
    std::map<int, std::wstring> changes;  // records replaced or added; empty text removes one
    std::wstring option;
    std::vector<Expected> records;
    bool objectLeaves;
    // Points expected in the shared point store; rectangles and circles put none there.
    std::size_t profilePoints = 0;
};

class BoxRecords : public ImportFixture {};

TEST_F(BoxRecords, RepresentationsGiveTheirRecords)
{
    // Record #80 holds this name in escaped form, so a match shows that it was decoded. The slash
    // is still there at this stage; CleanLayerName is what drops it.
    const std::wstring layer = L"設備/箱";
    const std::wstring origin = L"0.,0.,0.,0.,0.,1.,1.,0.,0.";
    // Solid #32 stands on #14, 50 above the object's own origin, and this offset stays in the
    // solid's field instead of being added to the object's placement.
    const std::wstring raised = L"0.,0.,50.,0.,0.,1.,1.,0.,0.";
    // The extrusion field is the depth followed by the direction: 100. along #2 gives
    // "100.,0.,0.,1.". The styled item #74 points to #31 alone, so the other two solids have no
    // colour.
    const Expected first{L"100.,0.,0.,1.", L"600.", L"400.", origin, L"1.", layer};
    const Expected second{L"200.,0.,0.,1.", L"600.", L"400.", raised, L"-1", layer};
    const Expected third{L"300.,0.,0.,1.", L"600.", L"400.", origin, L"-1", layer};
    // A circle gives 0 and its radius, while an arbitrary profile gives the same range text twice:
    // "0,0,4" goes with four stored points, the closing one included. In the mapped case the style
    // is on the mapped item #44 and the layer on the outer #40, and both still reach the record.
    // In the case of short records #31 is intact, yet the unusable #33 keeps the whole object from
    // being converted. A direction that is missing gives "0,0,1" without the points a direction
    // read from the file has.
    const BoxCase cases[] = {
        {"three extruded items, last to first", {}, L"", {third, second, first}, true},
        {"another representation type",
         {{40, L"IFCSHAPEREPRESENTATION(#5,'Body','Brep',(#31))"},
          {31, L"IFCFACETEDBREP(#90)"},
          {90, L"IFCCLOSEDSHELL(())"}},
         L"",
         {},
         false},
        {"a representation that is no body",
         {{40, L"IFCSHAPEREPRESENTATION(#5,'Axis','SweptSolid',(#31))"}},
         L"",
         {},
         false},
        {"a zero Y dimension",
         {{40, L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))"},
          {20, L"IFCRECTANGLEPROFILEDEF(.AREA.,$,#12,600.,0.)"}},
         L"",
         {},
         false},
        {"a circle",
         {{40, L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))"},
          {20, L"IFCCIRCLEPROFILEDEF(.AREA.,$,#12,150.)"}},
         L"",
         {{L"100.,0.,0.,1.", L"0", L"150.", origin, L"1.", layer}},
         true},
        {"a mapped representation",
         {{40, L"IFCSHAPEREPRESENTATION(#5,'Body','MappedRepresentation',(#44))"},
          {42, L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))"},
          {43, L"IFCREPRESENTATIONMAP(#4,#42)"},
          {44, L"IFCMAPPEDITEM(#43,#45)"},
          {45, L"IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#1,1.,$)"},
          {74, L"IFCSTYLEDITEM(#44,(#73),$)"}},
         L"",
         {{L"100.,0.,0.,1.", L"600.", L"400.", origin, L"1.", layer}},
         true},
        {"arbitrary profiles only with their option word",
         {{40, L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))"},
          {20, L"IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#21)"},
          {21, L"IFCPOLYLINE((#22,#23,#24,#22))"},
          {22, L"IFCCARTESIANPOINT((0.,0.,0.))"},
          {23, L"IFCCARTESIANPOINT((100.,0.,0.))"},
          {24, L"IFCCARTESIANPOINT((0.,100.,0.))"}},
         L"",
         {},
         false},
        {"an arbitrary profile of points with three coordinates",
         {{40, L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))"},
          {20, L"IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#21)"},
          {21, L"IFCPOLYLINE((#22,#23,#24,#22))"},
          {22, L"IFCCARTESIANPOINT((0.,0.,0.))"},
          {23, L"IFCCARTESIANPOINT((100.,0.,0.))"},
          {24, L"IFCCARTESIANPOINT((0.,100.,0.))"}},
         L"ArbitraryClosedProFileDef",
         {{L"100.,0.,0.,1.", L"0,0,4", L"0,0,4", origin, L"1.", layer}},
         true,
         4},
        {"an arbitrary profile of points with two coordinates",
         {{40, L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))"},
          {20, L"IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#21)"},
          {21, L"IFCPOLYLINE((#22,#23,#24,#22))"},
          {22, L"IFCCARTESIANPOINT((0.,0.))"},
          {23, L"IFCCARTESIANPOINT((100.,0.))"},
          {24, L"IFCCARTESIANPOINT((0.,100.))"}},
         L"ArbitraryClosedProFileDef",
         {},
         false},
        {"LayerOther: no colour and the other layer",
         {{40, L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))"}},
         L"BoxOnly LayerOther",
         {{L"100.,0.,0.,1.", L"600.", L"400.", origin, L"-1", L"_IFC_OTHER"}},
         true},
        {"short records are never read past",
         {{40, L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31,#33))"},
          {33, L"IFCEXTRUDEDAREASOLID(#20,#4,300.)"},
          {70, L"IFCCOLOURRGB($,1.,0.5)"},
          {80, L"IFCPRESENTATIONLAYERASSIGNMENT($,$,$,$)"}},
         L"",
         {},
         false},
        {"a short colour and a layer assignment without a name",
         {{40, L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))"},
          {70, L"IFCCOLOURRGB($,1.,0.5)"},
          {80, L"IFCPRESENTATIONLAYERASSIGNMENT($,$,(#40),$)"}},
         L"",
         {{L"100.,0.,0.,1.", L"600.", L"400.", origin, L"-1", L""}},
         true},
        {"a missing extrusion direction is the z axis",
         {{40, L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))"},
          {31, L"IFCEXTRUDEDAREASOLID(#20,#4,#99,100.)"}},
         L"",
         {{L"100.,0,0,1", L"600.", L"400.", origin, L"1.", layer}},
         true},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The box list and the point store outlive a case; without the reset the counts below
        // would include earlier cases, and the group key could not be G1 each time.
        kxifc::ResetImportState();
        UseOptions({{L"IFC", c.option}});
        std::map<int, std::wstring> records = BoxText();
        for (const auto& [n, text] : c.changes)
            records[n] = text;
        std::vector<std::wstring> lines;
        for (const auto& [n, text] : records)
            if (!text.empty())
                lines.push_back(L"#" + std::to_wstring(n) + L"= " + text + L";");
        auto text = Numbered(IfcOf("box.ifc", lines));
        // These line lists let StoreyElevations tie #50 to storey #7 and its 3000.; tests that do
        // not check the height pass empty lists.
        std::vector<std::size_t> containments, storeys;
        text.CollectLines(L"IFCRELCONTAINEDINSPATIALSTRUCTURE", containments);
        text.CollectLines(L"IFCBUILDINGSTOREY", storeys);
        EXPECT_EQ(kxifc::CollectBoxRecords(
                      text, kxifc::StoreyElevations(text, containments, storeys), {L"#50"}),
                  c.objectLeaves);
        // A negative line means the number is no longer in the text. A converted object must be
        // gone, and one that gave no box must still be there for the rest of the import.
        EXPECT_EQ(text.FindEntityLine(L"#50") < 0, c.objectLeaves);
        const auto& boxes = kxifc::ImportLists().boxList;
        // A wrong count has to end the test here, because the loop indexes c.records by the
        // position in boxes.
        ASSERT_EQ(boxes.size(), c.records.size());
        for (std::size_t n = 0; n < boxes.size(); ++n) {
            SCOPED_TRACE(n);
            const host::StringList& r = boxes[n];
            ASSERT_EQ(r.size(), kxifc::box_field::kCount);
            const Expected& e = c.records[n];
            EXPECT_EQ(r[0], e.extrusion);
            EXPECT_EQ(r[1], e.a);
            EXPECT_EQ(r[2], e.b);
            // The point of #8 is computed and printed with six decimals, its z being 0 plus the
            // storey's 3000. The directions keep the text of the file here; under a further
            // placement, as in the next test, they are computed as well.
            EXPECT_EQ(r[3], L"1000.000000,2000.000000,3000.000000,0.,0.,1.,1.,0.,0.")
                << "the storey's 3000. raises the object";
            EXPECT_EQ(r[4].substr(0, 3), L"G1,") << "one group for every item";
            EXPECT_EQ(r[5], e.solidPlacement);
            EXPECT_EQ(r[6], e.red);
            EXPECT_EQ(r[7], e.red == L"-1" ? L"-1" : L"0.5");
            EXPECT_EQ(r[8], e.red == L"-1" ? L"-1" : L"0.");
            EXPECT_EQ(r[9], e.layer);
        }
        EXPECT_EQ(kxifc::ImportLists().profilePoints.size(), c.profilePoints);
    }
}

// The inner point is turned first and then moved by the outer origin. At 90 degrees (1000, 2000)
// becomes (-2000, 1000), and adding (500, 0) gives (-1500, 1000). At 30 degrees x is 866.025404 -
// 1000 + 500 = 366.025404 and y is 500 + 1732.050808 = 2232.050808.
TEST_F(BoxRecords, AnObjectPlacedInsideAnotherPlacementIsTurnedAndMovedByIt)
{
    // The box's placement (1000, 2000) lies in a group placement at (500, 0) on the storey,
    // turned by the angle given; the storey's 3000. raises the result.
    struct Case {
        const char* name;
        const wchar_t* groupX;  // the group's reference direction
        const wchar_t* placement;
    };
    // The last three numbers are the reference direction after the turn: (1, 0, 0) becomes (0, 1,
    // 0) at 90 degrees. The z axis before them stays 0, 0, 1 because the turn is about it.
    const Case cases[] = {
        {"turned 90 degrees", L"0.,1.,0.",
         L"-1500.000000,1000.000000,3000.000000,0.000000,0.000000,1.000000,0.000000,1.000000,"
         L"0.000000"},
        {"turned 30 degrees", L"0.8660254037844387,0.5,0.",
         L"366.025404,2232.050808,3000.000000,0.000000,0.000000,1.000000,0.866025,0.500000,"
         L"0.000000"},
        {"not turned", L"1.,0.,0.",
         L"1500.000000,2000.000000,3000.000000,0.000000,0.000000,1.000000,1.000000,0.000000,"
         L"0.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kxifc::ResetImportState();
        std::map<int, std::wstring> records = BoxText();
        // One solid is enough, as the items of an object share the placement field checked here.
        records[40] = L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))";
        // #10 is moved from the storey's #6 onto #15, which itself hangs on #6, so the chain of
        // placements is one step longer than in BoxText.
        records[10] = L"IFCLOCALPLACEMENT(#15,#9)";
        records[15] = L"IFCLOCALPLACEMENT(#6,#17)";
        records[16] = L"IFCCARTESIANPOINT((500.,0.,0.))";
        records[17] = L"IFCAXIS2PLACEMENT3D(#16,#2,#18)";
        records[18] = std::wstring(L"IFCDIRECTION((") + c.groupX + L"))";
        std::vector<std::wstring> lines;
        for (const auto& [n, text] : records)
            lines.push_back(L"#" + std::to_wstring(n) + L"= " + text + L";");
        auto text = Numbered(IfcOf("nested.ifc", lines));
        std::vector<std::size_t> containments, storeys;
        text.CollectLines(L"IFCRELCONTAINEDINSPATIALSTRUCTURE", containments);
        text.CollectLines(L"IFCBUILDINGSTOREY", storeys);
        EXPECT_TRUE(kxifc::CollectBoxRecords(
            text, kxifc::StoreyElevations(text, containments, storeys), {L"#50"}));
        const auto& boxes = kxifc::ImportLists().boxList;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0][3], c.placement);
    }
}

// The setting names shapes, not objects: #41 is the shape of #50 and lets it through, while #99
// and #98 match nothing in the file and the object stays, although its solid could be converted.
TEST_F(BoxRecords, TheBoxListOfTheSettingsLimitsTheRepresentations)
{
    std::map<int, std::wstring> records = BoxText();
    records[40] = L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))";
    std::vector<std::wstring> lines;
    for (const auto& [n, text] : records)
        lines.push_back(L"#" + std::to_wstring(n) + L"= " + text + L";");
    for (const auto& [listed, boxed] :
         {std::pair{L"#99,#98", false}, std::pair{L"#98,#41", true}}) {
        SCOPED_TRACE(testing::Message() << host::ToUtf8(listed));
        kxifc::ResetImportState();
        UseOptions({{L"IFCBOX", listed}});
        // The text is built anew for each round because a successful run takes the line of #50 out
        // of it.
        auto text = Numbered(IfcOf("listed.ifc", lines));
        EXPECT_EQ(kxifc::CollectBoxRecords(text, kxifc::StoreyElevations(text, {}, {}), {L"#50"}),
                  boxed);
        EXPECT_EQ(kxifc::ImportLists().boxList.size(), boxed ? 1u : 0u);
        EXPECT_EQ(text.FindEntityLine(L"#50") >= 0, !boxed);
    }
}

// No object ids are passed in, so the class word alone brings the proxies in. #50 and #51 share
// shape #41: the first becomes the box and leaves, the second stays. #52 has $ in place of a shape
// and is left alone.
TEST_F(BoxRecords, BoxObjectWordsAddObjectsWithAShapeOncePerShape)
{
    // The word is in lower case and the records are in upper case, so the match must ignore case.
    SystemFile("IFC/BoxObject.csv", L"# words\nifcbuildingelementproxy\nEND\n");
    std::map<int, std::wstring> records = BoxText();
    records[50] = L"IFCBUILDINGELEMENTPROXY('g',$,'box',$,$,#10,#41,$,$)";
    records[51] = L"IFCBUILDINGELEMENTPROXY('h',$,'same shape',$,$,#10,#41,$,$)";
    records[52] = L"IFCBUILDINGELEMENTPROXY('i',$,'no shape',$,$,#10,$,$,$)";
    records[40] = L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))";
    std::vector<std::wstring> lines;
    for (const auto& [n, text] : records)
        lines.push_back(L"#" + std::to_wstring(n) + L"= " + text + L";");
    auto text = Numbered(IfcOf("listed.ifc", lines));
    EXPECT_TRUE(kxifc::CollectBoxRecords(text, kxifc::StoreyElevations(text, {}, {}), {}));
    ASSERT_EQ(kxifc::ImportLists().boxList.size(), 1u);
    // The key joins the group number with the number of the shape, not of the object.
    EXPECT_EQ(kxifc::ImportLists().boxList[0][4], L"G1,#41");
    EXPECT_LT(text.FindEntityLine(L"#50"), 0);
    EXPECT_GE(text.FindEntityLine(L"#51"), 0) << "only the first object of a shape";
    EXPECT_GE(text.FindEntityLine(L"#52"), 0);
}

}  // namespace

// The sample's class-word file, whole and damaged: a damaged copy is said once, naming the file,
// and the import goes on with the words it holds.
TEST_F(BoxRecords, DamagedBoxObjectFileIsSaidAndItsWordsRead)
{
    const std::string sample = FileBytes(SampleData("System/IFC/BoxObject.csv"));
    // The search runs from the back so that the cut falls at the last END and not at the same
    // letters inside an earlier word.
    const std::size_t end = sample.rfind("END");
    ASSERT_NE(end, std::string::npos);
    // The cut adds 8, the length of "|IFCFURN", so the shortened file ends right after these
    // letters.
    const std::size_t furnishing = sample.find("|IFCFURN");
    ASSERT_NE(furnishing, std::string::npos);
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // nullopt: no file
        const wchar_t* said;               // nullptr: nothing said
        bool boxed;
    };
    // A file that is absent and one that is empty are told apart by different messages. In the
    // last two cases the words before the cut still count, so the proxy is boxed even though a
    // message is given.
    const Case cases[] = {
        {"the sample", sample, nullptr, true},
        {"no file", std::nullopt, L"BoxObject.csv: not found; no object is taken", false},
        {"emptied", std::string(), L"BoxObject.csv: holds no class word; no object", false},
        {"only its comment", sample.substr(0, sample.find('\n') + 1),
         L"BoxObject.csv: holds no class word", false},
        {"cut short", sample.substr(0, furnishing + 8),
         L"BoxObject.csv: has no END line; the file looks cut short; only the 2 class words", true},
        {"its END line cut", sample.substr(0, end), L"BoxObject.csv: has no END line", true},
    };
    const fs::path file = root / "System" / "IFC" / "BoxObject.csv";
    fs::create_directories(file.parent_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxifc::ResetImportState();
        // A warning is given once, so what has been said must be forgotten between cases;
        // otherwise a later case would wait for a message that stays out.
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        // The file of the round before has to go, or the case without bytes would still find it.
        // Removing a file that does not exist is no error.
        fs::remove(file);
        if (c.bytes) {
            // Binary mode keeps the sample's line ends as they are, and the block closes the
            // stream before the import reads the file.
            std::ofstream out(file, std::ios::binary);
            out << *c.bytes;
        }
        std::map<int, std::wstring> records = BoxText();
        records[50] = L"IFCBUILDINGELEMENTPROXY('g',$,'box',$,$,#10,#41,$,$)";
        records[40] = L"IFCSHAPEREPRESENTATION(#5,'Body','SweptSolid',(#31))";
        std::vector<std::wstring> lines;
        for (const auto& [n, text] : records)
            lines.push_back(L"#" + std::to_wstring(n) + L"= " + text + L";");
        auto text = Numbered(IfcOf("listed.ifc", lines));
        EXPECT_EQ(kxifc::CollectBoxRecords(text, kxifc::StoreyElevations(text, {}, {}), {}),
                  c.boxed);
        EXPECT_EQ(kxifc::ImportLists().boxList.size(), c.boxed ? 1u : 0u);
        // Each line that names the file is counted, so a repeated message fails, and so does one
        // given for the undamaged sample.
        int said = 0;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(L"BoxObject.csv") != std::wstring::npos) {
                ++said;
                if (c.said)
                    EXPECT_NE(line.find(c.said), std::wstring::npos) << host::ToUtf8(line);
            }
        EXPECT_EQ(said, c.said ? 1 : 0);
    }
}
