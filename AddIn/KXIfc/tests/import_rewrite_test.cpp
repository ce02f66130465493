// The rewrite of the import's working copy over small.ifc and its variants: one table of option
// and table set-ups with the rebuild entries and the lines each leaves in the text; then the
// files that stay as they are, a storey outside the containment, and the damaged copy.
#include "AddIn/KXIfc/import/import_rewrite.h"

#include "AddIn/KXIfc/tests/import_fixture.h"
#include "kxcomn/data/data_warnings.h"

#include "host/ui/transcript.h"

#include <algorithm>

namespace {

using namespace kxifc_test;

std::wstring ValueOf(const host::StringList& list, std::wstring_view name)
{
    const auto at = std::find(list.begin(), list.end(), name);
    return at == list.end() || at + 1 == list.end() ? L"<none>" : *(at + 1);
}

// Set names stand in the same flat list as the properties and are told from them by their prefix
// alone. List order and repeats are kept, so a comparison also fails when a set is missing,
// doubled or out of place.
host::StringList SetNames(const host::StringList& list)
{
    host::StringList names;
    for (const std::wstring& e : list)
        if (e.starts_with(L"Pset_"))
            names.push_back(e);
    return names;
}

class ImportRewrite : public ImportFixture {
protected:
    // The picked file copied to the working copy of the system folder.
    fs::path WorkingCopyOf(const fs::path& picked)
    {
        // The working copy has one fixed name, so a second call in the same test replaces the
        // first copy, and a path returned earlier then leads to the new content. Read the bytes of
        // one copy before making the next.
        const fs::path copy = root / "System" / "temp_$1$.ifc";
        fs::copy_file(picked, copy, fs::copy_options::overwrite_existing);
        return copy;
    }
    // Runs the rewrite without its progress window. The copy is what gets changed; the picked path
    // is passed as well because messages name the file the user chose.
    kxifc::ImportRewriteOutcome Rewrite(const fs::path& copy, const fs::path& picked)
    {
        return kxifc::RewriteIfcForImport(host::PathToText(copy), host::PathToText(picked), false);
    }
    static bool Holds(const fs::path& file, const std::string& id)
    {
        // The line break before the id and the "= " after it restrict the match to the record's
        // own line. A reference such as (#104,#119) in another record does not count, and #10 is
        // not found inside #104. An indented record, or one after a bare LF, is not found either.
        const std::string bytes = FileBytes(file);
        return bytes.find("\r\n" + id + "= ") != std::string::npos;
    }
    // Where the web-ifc check of the build finds the rewritten copy.
    static fs::path KeptForTheReader(const fs::path& copy, const char* name)
    {
        const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "ifc_import";
        fs::create_directories(dir);
        // Overwriting lets the tests run again over the output folder of an earlier run, where a
        // plain copy would fail on the existing file.
        fs::copy_file(copy, dir / name, fs::copy_options::overwrite_existing);
        return dir / name;
    }
};

// One set-up of the rewrite with its expected result. Ids in removed must have lost their record
// line and ids in kept must still have it; an id in neither list is not checked in that case. The
// boxes field is the expected length of the box list, which is separate from the rebuild entries.
struct RewriteCase {
    const char* name;
    const char* file;
    std::map<std::wstring, std::wstring> options;
    bool equipmentBox;
    std::vector<std::string> removed;
    std::vector<std::string> kept;
    std::vector<host::StringList> entrySets;  // the set names of each rebuild entry, in order
    std::size_t boxes;
};

TEST_F(ImportRewrite, RebuiltObjectsLeaveTheTextWithTheirSets)
{
    // These name lists are compared element by element with what SetNames finds, so their order is
    // part of the expectation: the Common set comes first, then the set of the trade, then the
    // special one.
    const host::StringList duct{L"Pset_BE-Bridge_Common", L"Pset_BE-Bridge_DuctCommon",
                                L"Pset_BE-Bridge_DuctRectangleFitting"};
    const host::StringList pipe{L"Pset_BE-Bridge_Common", L"Pset_BE-Bridge_PipeCommon"};
    const host::StringList flexible{L"Pset_BE-Bridge_Common", L"Pset_BE-Bridge_PipeCommon",
                                    L"Pset_BE-Bridge_FlexibleSegment"};
    const host::StringList pump{L"Pset_BE-Bridge_Common", L"Pset_BE-Bridge_EquipmentData"};
    // Among these lines are the objects themselves, such as the duct #104, the pipe run #134 and
    // the flexible pipe #149. The ids belong to the sample's text, so renumbering small.ifc means
    // changing them here, and small_variant.ifc has to use the same numbers because its case
    // shares the list.
    const std::vector<std::string> taken{"#104", "#109", "#110", "#114", "#115", "#119",
                                         "#125", "#130", "#134", "#144", "#145", "#149",
                                         "#161", "#206", "#207", "#215", "#216"};
    const std::vector<std::string> pumpLines{"#166", "#169", "#170", "#172", "#173"};
    const std::vector<std::string> boxLines{"#192", "#193", "#198", "#199", "#177", "#200"};
    // Without options or a box table, the pump and the box object must both survive, #189
    // included. That id is kept apart from boxLines because the box table case expects it to go.
    std::vector<std::string> keptPlain = pumpLines;
    keptPlain.insert(keptPlain.end(), boxLines.begin(), boxLines.end());
    keptPlain.push_back("#189");
    std::vector<std::string> takenAndPump = taken;
    takenAndPump.insert(takenAndPump.end(), pumpLines.begin(), pumpLines.end());
    std::vector<std::string> takenAndBox = taken;
    takenAndBox.push_back("#189");

    // Each later case changes one thing against the first: the file, the option or the box table.
    // The value xTARVO contains TARVO and still leaves the pump in the text, so a plain substring
    // search for the option would fail here. In the box case the list of kept lines holds the pump
    // alone, so the case makes no statement about the lines of boxLines.
    const RewriteCase cases[] = {
        {"no options, no box table",
         "small.ifc",
         {},
         false,
         taken,
         keptPlain,
         {duct, duct, pipe, flexible},
         0},
        {"the variant file reads alike",
         "small_variant.ifc",
         {},
         false,
         taken,
         keptPlain,
         {duct, duct, pipe, flexible},
         0},
        {"TARVO takes the pump too",
         "small.ifc",
         {{L"IFC", L"TARVO"}},
         false,
         takenAndPump,
         boxLines,
         {duct, duct, pipe, flexible, pump},
         0},
        {"TARVO among other words does not",
         "small.ifc",
         {{L"IFC", L"xTARVO"}},
         false,
         taken,
         keptPlain,
         {duct, duct, pipe, flexible},
         0},
        {"the box table boxes the box object",
         "small.ifc",
         {},
         true,
         takenAndBox,
         pumpLines,
         {duct, duct, pipe, flexible},
         1},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture clears the import lists once per test, while this loop runs several rewrites
        // in one test. Clearing them here keeps the entries counted below to those of the present
        // case.
        kxifc::ResetImportState();
        UseOptions(c.options);
        // All cases share one test folder, so a table left by an earlier case would box the object
        // in a case meant to run without it. Removing a file that is not there is no error, and
        // the copy below has no overwrite option, so it needs the place free.
        fs::remove(root / "System" / "IFC" / "EquipmentBox.csv");
        if (c.equipmentBox)
            fs::copy_file(SampleData("System/IFC/EquipmentBox.csv"),
                          root / "System" / "IFC" / "EquipmentBox.csv");
        const fs::path picked = SampleData(std::string("Drawings/ifc/") + c.file);
        // The picked file is the sample itself, not a copy of it, so a rewrite that wrote to the
        // wrong path would damage the test data. These bytes are compared after the run.
        const std::string before = FileBytes(picked);
        const fs::path copy = WorkingCopyOf(picked);
        kxcomn::ResetDataWarnings();
        // The transcript gathers text across cases. Clearing it right before the rewrite makes
        // sure that a "not found" line seen below comes from this run; otherwise the box table
        // case would find the line of an earlier one.
        host::Transcript::Get().Clear();
        const auto outcome = Rewrite(copy, picked);
        // Without the box table the box object goes to the host import as it is, which is said.
        EXPECT_EQ(host::Transcript::Get().Text().find(L"EquipmentBox.csv: not found") !=
                      std::wstring::npos,
                  !c.equipmentBox)
            << host::ToUtf8(host::Transcript::Get().Text());
        EXPECT_FALSE(outcome.damaged);
        EXPECT_TRUE(outcome.written);
        EXPECT_EQ(FileBytes(picked), before) << "the user's file is never written";
        for (const std::string& id : c.removed)
            EXPECT_FALSE(Holds(copy, id)) << id;
        for (const std::string& id : c.kept)
            EXPECT_TRUE(Holds(copy, id)) << id;
        const auto& entries = kxifc::ImportLists().rebuildList;
        // The size has to stop the test when it differs, since the loop below uses the index of
        // one list on the other and would read past the end of the shorter.
        ASSERT_EQ(entries.size(), c.entrySets.size());
        for (std::size_t n = 0; n < entries.size(); ++n)
            EXPECT_EQ(SetNames(entries[n]), c.entrySets[n]) << "entry " << n;
        EXPECT_EQ(kxifc::ImportLists().boxList.size(), c.boxes);
        if (c.equipmentBox && std::string(c.file) == "small.ifc")
            KeptForTheReader(copy, "small_rewritten.ifc");
    }
}

TEST_F(ImportRewrite, WithItsProgressWindowTheRewriteTakesTheSame)
{
    const fs::path picked = SampleData("Drawings/ifc/small.ifc");
    const fs::path copy = WorkingCopyOf(picked);
    const auto outcome =
        kxifc::RewriteIfcForImport(host::PathToText(copy), host::PathToText(picked), true);
    EXPECT_TRUE(outcome.written);
    // Four entries is the result of the plain case in the table above (duct, duct, pipe,
    // flexible), so showing the window must change nothing in what is taken.
    EXPECT_EQ(kxifc::ImportLists().rebuildList.size(), 4u);
    EXPECT_FALSE(Holds(copy, "#104"));
}

TEST_F(ImportRewrite, TheStoreyElevationRaisesThePointsOfItsObjects)
{
    const fs::path picked = SampleData("Drawings/ifc/small.ifc");
    ASSERT_FALSE(Rewrite(WorkingCopyOf(picked), picked).damaged);
    const auto& entries = kxifc::ImportLists().rebuildList;
    ASSERT_EQ(entries.size(), 4u);
    // The duct's own height is 2700 and its storey lies at 3000, which gives 5700. The basis point
    // goes from 0 to 3000 in the same way. A raised height is printed with six decimals while x
    // and y keep their text, so the strings also show which number was recalculated.
    EXPECT_EQ(ValueOf(entries[0], L"connecting_point_1"), L"0,0,5700.000000");
    EXPECT_EQ(ValueOf(entries[0], L"setting_basis_point"), L"0,0,3000.000000");
    // A width is a size and not a position, so it must come through without the storey's
    // elevation.
    EXPECT_EQ(ValueOf(entries[0], L"wa"), L"400");
    EXPECT_EQ(ValueOf(entries[3], L"cp"), L"500,2000,5400.000000");

    // The same duct outside every containment keeps its heights.
    kxifc::ResetImportState();
    std::string bytes = FileBytes(picked);
    const std::string contained = "(#104,#119,";
    const std::size_t at = bytes.find(contained);
    ASSERT_NE(at, std::string::npos);
    // Only #104 is taken out of the containment list. The list stays well formed and #119 stays in
    // its storey, so one rewrite shows both behaviours: entry 0 keeps its height as the plain text
    // 2700, and entry 1 is still raised to 5700.000000.
    bytes.replace(at, contained.size(), "(#119,");
    const fs::path outside = root / "outside.ifc";
    std::ofstream(outside, std::ios::binary) << bytes;
    ASSERT_FALSE(Rewrite(WorkingCopyOf(outside), outside).damaged);
    ASSERT_EQ(kxifc::ImportLists().rebuildList.size(), 4u);
    EXPECT_EQ(ValueOf(kxifc::ImportLists().rebuildList[0], L"connecting_point_1"), L"0,0,2700");
    EXPECT_EQ(ValueOf(kxifc::ImportLists().rebuildList[1], L"connecting_point_1"),
              L"2000,0,5700.000000");
}

TEST_F(ImportRewrite, TheMaterialCheckKeepsAnUnknownPipeSetAndItsObject)
{
    SystemFile("IFC/PipeComnMaterial.csv", L"*|||A|10|01|SGP\n-|S040|short\nEND\n");
    UseOptions({{L"IFC", L"LMSCodeCheck"}, {L"IfcPipeComnMaterial", L""}});  // the default table
    const fs::path picked = SampleData("Drawings/ifc/small.ifc");
    const fs::path copy = WorkingCopyOf(picked);
    const auto outcome = Rewrite(copy, picked);
    ASSERT_EQ(outcome.messages.size(), 1u) << "the short row is noted";
    EXPECT_NE(outcome.messages[0].find(L"PipeComnMaterial.csv:2: 3 fields"), std::wstring::npos);
    EXPECT_FALSE(Holds(copy, "#134")) << "the pipe run's codes are known";
    EXPECT_FALSE(Holds(copy, "#144"));
    // In the option table above #149 leaves the text. Here its PipeCommon set fails the material
    // check, so that set stays, and the object line must stay with it or the set would describe an
    // object that no longer exists.
    EXPECT_TRUE(Holds(copy, "#149")) << "the flexible pipe's object line comes back";
    EXPECT_TRUE(Holds(copy, "#159")) << "its PipeCommon set stays";
    EXPECT_TRUE(Holds(copy, "#160"));
    const auto& entries = kxifc::ImportLists().rebuildList;
    // The flexible pipe is still rebuilt although its object remains in the text. Its entry has
    // just the sets that were taken, so compared with the plain case PipeCommon is missing from
    // it.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(SetNames(entries[3]),
              (host::StringList{L"Pset_BE-Bridge_Common", L"Pset_BE-Bridge_FlexibleSegment"}));
}

TEST_F(ImportRewrite, ThePartsTheSuiteExportedAreTakenByTheirSetsWhateverTheirIfcClass)
{
    // one exported part: its class, its Common set's Category and Part, its second set
    struct Case {
        const char* name;
        // The object's record without its number and semicolon; the file text below puts #10 in
        // front and closes it.
        std::wstring object;
        std::wstring category, part;
        std::wstring secondSet;  // the set and its properties, "#30"...
        bool taken;
    };
    // The duct and the pipe variant both use #30 to #32 with the set itself at #32, so the common
    // relation #33 fits whichever is inserted.
    const std::wstring duct =
        L"#30= IFCPROPERTYSINGLEVALUE('Width',$,IFCTEXT('400'),$);\n"
        L"#31= IFCPROPERTYSINGLEVALUE('Height',$,IFCTEXT('300'),$);\n"
        L"#32= IFCPROPERTYSET('d',#5,'Pset_BE-Bridge_DuctCommon',$,(#30,#31));";
    const std::wstring pipe =
        L"#30= IFCPROPERTYSINGLEVALUE('Material',$,IFCTEXT('SGP'),$);\n"
        L"#31= IFCPROPERTYSINGLEVALUE('Size',$,IFCTEXT('50A'),$);\n"
        L"#32= IFCPROPERTYSET('d',#5,'Pset_BE-Bridge_PipeCommon',$,(#30,#31));";
    // Category and Part vary separately from the IFC class. The same straight duct is taken both
    // as a proxy and as a flow segment, which would fail if the class decided. The last two cases
    // have complete BE-Bridge sets as well, and still have to stay because of their part.
    const Case cases[] = {
        {"a duct written as a proxy", L"IFCBUILDINGELEMENTPROXY('g',#5,'duct',$,$,$,$,$,$)",
         L"Duct", L"Straight", duct, true},
        {"a duct written as a flow segment", L"IFCFLOWSEGMENT('g',#5,'duct',$,$,$,$,$)", L"Duct",
         L"Straight", duct, true},
        {"an elbow written as a flow fitting", L"IFCFLOWFITTING('g',#5,'elbow',$,$,$,$,$)", L"Duct",
         L"Elbow", duct, true},
        {"a pipe written as a flow segment", L"IFCFLOWSEGMENT('g',#5,'pipe',$,$,$,$,$)", L"Pipe",
         L"Straight", pipe, true},
        {"a valve written as a flow controller: no rebuild makes it, so it stays",
         L"IFCFLOWCONTROLLER('g',#5,'valve',$,$,$,$,$)", L"Pipe", L"Valve", pipe, false},
        {"a damper the rebuild has no kind for stays", L"IFCFLOWCONTROLLER('g',#5,'vd',$,$,$,$,$)",
         L"Duct", L"Damper", duct, false},
    };
    // The pipe's records give the material SGP but no large_material_code. This row holds SGP
    // together with A, which is the code expected in the entry below, so without the table the
    // pipe case has no source for it.
    SystemFile("IFC/ImportPipeMaterial.csv", L"-|S040|*|A|10|01|給水\\鋼管|SGP|-\nEND\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kxifc::ResetImportState();
        // The records form the smallest file with a part: the object #10, its Common set #25 tied
        // to it by #26, and the second set tied by #33. There is no storey, so the heights stay as
        // written. The text has SetKind and Width, while the entry is asked for data_class and wa,
        // so the test also covers the change from exported names to those of the rebuild.
        const fs::path picked = IfcOf(
            "exported.ifc",
            {L"#10= " + c.object + L";",
             L"#20= IFCPROPERTYSINGLEVALUE('Category',$,IFCTEXT('" + c.category + L"'),$);",
             L"#21= IFCPROPERTYSINGLEVALUE('Part',$,IFCTEXT('" + c.part + L"'),$);",
             L"#22= IFCPROPERTYSINGLEVALUE('SetKind',$,IFCTEXT('" +
                 std::wstring(c.category == L"Duct" ? L"D" : L"P") + L"'),$);",
             L"#23= IFCPROPERTYSINGLEVALUE('connecting_point_1',$,IFCTEXT('0,0,2850,0'),$);",
             L"#24= IFCPROPERTYSINGLEVALUE('connecting_point_2',$,IFCTEXT('900,0,2850,0'),$);",
             L"#25= IFCPROPERTYSET('c',#5,'Pset_BE-Bridge_Common',$,(#20,#21,#22,#23,#24));",
             L"#26= IFCRELDEFINESBYPROPERTIES('r',#5,$,$,(#10),#25);", c.secondSet,
             L"#33= IFCRELDEFINESBYPROPERTIES('r',#5,$,$,(#10),#32);"});
        const fs::path copy = WorkingCopyOf(picked);
        ASSERT_FALSE(Rewrite(copy, picked).damaged);
        const auto& entries = kxifc::ImportLists().rebuildList;
        EXPECT_EQ(entries.size(), c.taken ? 1u : 0u);
        EXPECT_EQ(Holds(copy, "#10"), !c.taken) << "the object leaves only when it is rebuilt";
        EXPECT_EQ(Holds(copy, "#25"), !c.taken) << "and its sets with it";
        // A failed EXPECT does not end the test, so the empty list is checked again here before
        // entries[0] is read.
        if (!c.taken || entries.empty())
            continue;
        EXPECT_EQ(ValueOf(entries[0], L"data_class"), c.category == L"Duct" ? L"D" : L"P");
        EXPECT_EQ(ValueOf(entries[0], L"connecting_point_2"), L"900,0,2850,0");
        if (c.category == L"Duct")
            EXPECT_EQ(ValueOf(entries[0], L"wa"), L"400");
        else
            EXPECT_EQ(ValueOf(entries[0], L"large_material_code"), L"A");
    }
}

TEST_F(ImportRewrite, AFileWithoutRelationsOrBoxTableStaysByteForByte)
{
    // The second record is indented on purpose: a rewrite that read the file and wrote it back in
    // tidied form would lose the blanks and fail the byte comparison.
    const fs::path picked = IfcOf(
        "plain.ifc", {L"#1= IFCPERSON($,$,'',$,$,$,$,$);", L"   #2= IFCORGANIZATION($,'',$,$,$);"});
    const fs::path copy = WorkingCopyOf(picked);
    const std::string before = FileBytes(copy);
    const auto outcome = Rewrite(copy, picked);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(FileBytes(copy), before);
    EXPECT_TRUE(kxifc::ImportLists().rebuildList.empty());

    // Non-BE-Bridge sets only: nothing taken, nothing written.
    const fs::path other =
        IfcOf("other.ifc", {L"#5= IFCFLOWSEGMENT('g',$,'run',$,$,$,$,$);",
                            L"#6= IFCRELDEFINESBYPROPERTIES('r',$,$,$,(#5),#20);",
                            L"#10= IFCPROPERTYSINGLEVALUE('data_class',$,IFCTEXT('P'),$);",
                            L"#20= IFCPROPERTYSET('s',#1,'Pset_Other',$,(#10));"});
    // This is the same path as the first working copy, now holding the second file, which is why
    // its bytes are read anew. The file has a relation and even a data_class property, but the set
    // name Pset_Other lacks the BE-Bridge prefix and nothing may be taken.
    const fs::path otherCopy = WorkingCopyOf(other);
    const std::string otherBefore = FileBytes(otherCopy);
    EXPECT_FALSE(Rewrite(otherCopy, other).written);
    EXPECT_EQ(FileBytes(otherCopy), otherBefore);
}

TEST_F(ImportRewrite, ADamagedCopyIsReportedByNameAndNothingIsLeftOfIt)
{
    // Two kinds of damage are run: the damaged sample file, and a text whose quote before KX is
    // never closed, so that the string runs on to the end of the file.
    for (const char* damage : {"cut", "string"}) {
        SCOPED_TRACE(damage);
        fs::path picked = SampleData("Drawings/ifc/small_damaged.ifc");
        if (std::string(damage) == "string")
            picked = IfcOf("unterminated.ifc", {L"#1= IFCPERSON($,$,'',$,$,$,$,$);",
                                                L"#2= IFCORGANIZATION($,'KX,$,$,$);"});
        const std::string before = FileBytes(picked);
        const fs::path copy = WorkingCopyOf(picked);
        const auto outcome = Rewrite(copy, picked);
        EXPECT_TRUE(outcome.damaged);
        EXPECT_FALSE(outcome.written);
        ASSERT_EQ(outcome.messages.size(), 1u);
        // The message has to give the file the user picked. The working copy's name would mean
        // nothing to the user, and that copy is gone by then.
        EXPECT_NE(outcome.messages[0].find(host::PathToText(picked)), std::wstring::npos)
            << outcome.messages[0];
        EXPECT_EQ(FileBytes(picked), before);
        EXPECT_FALSE(fs::exists(copy)) << "no working copy is left for the host import";
        // Searching for the name as a part of each file name also finds side files of the rewrite,
        // such as a copy with another ending, which the exact check above would miss.
        for (const auto& entry : fs::directory_iterator(root / "System"))
            EXPECT_EQ(entry.path().filename().string().find("temp_$1$"), std::string::npos)
                << entry.path();
        EXPECT_TRUE(kxifc::ImportLists().rebuildList.empty());
    }
}

}  // namespace
