// The project readers: finding the project file, the walk, the height choice and floor
// correction, the duct, pipe, floor and wiring readers and their fall-backs to the parts tree.
#include "kxcomn/data/tables.h"
#include "project_files_fixture.h"
#include "tarvo/common/files/duct_readers.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/files/pipe_readers.h"
#include "tarvo/common/files/project_file.h"

#include <optional>

namespace tarvo::testing {
namespace {

// Runs the project readers on the sample store and on small project files written by the tests,
// mostly as tables of cases with the expected result beside the input. A reader turns the project
// name into a file, walks its numbered sections and, for many lists and heights, falls back to the
// parts tree when the project gives nothing. The outcome also depends on shared state: the
// rvmCustomer setting, the store folder in KxConfig.ini and the current duct folder. Output
// arguments are often filled with "stale" or "keep" first, to tell a cleared result from an
// untouched one.
std::wstring Title(const std::wstring& path)
{
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // returned.
    const auto slash = path.find_last_of(L"\\/");
    return path.substr(slash + 1);
}

TEST_F(ProjectFilesTest, TheProjectFileIsFoundFromThePlainProjectName)
{
    struct Case {
        const wchar_t* project;
        bool rvm;
        const char* store;    // KxConfig.ini's store folder
        const wchar_t* file;  // "" for none
    };
    // The name ends at the first bar: "P1|0|0" reads as P1, while "|P1" leaves an empty name and
    // so no file. A store folder with a closing backslash must not give a doubled one in the path.
    const Case cases[] = {
        {L"P1", false, "C:\\kx\\Projects", L"C:\\kx\\Projects\\P1.prj"},
        {L"P1|3F", false, "C:\\kx\\Projects", L"C:\\kx\\Projects\\P1.prj"},
        {L"P1|0|0", false, "C:\\kx\\Projects\\", L"C:\\kx\\Projects\\P1.prj"},
        {L"P1U", false, "C:\\kx\\Projects", L"C:\\kx\\Projects\\P1U.prj"},
        {L"P1", true, "C:\\kx\\Projects", L"C:\\kx\\System\\Custom\\P1\\RVM.prj"},
        {L"", false, "C:\\kx\\Projects", L""},
        {L"|P1", false, "C:\\kx\\Projects", L""},
        {L"P1", false, "", L""},                      // no store folder
        {L"NOFILE", false, "C:\\kx\\Projects", L""},  // no file: no [PROJECT] NAME
        // Path-like names from a drawing read as no project.
        {L"..\\Projects\\P1", false, "C:\\kx\\Projects", L""},
        {L"../P1", false, "C:\\kx\\Projects", L""},
        {L"..", false, "C:\\kx\\Projects", L""},
        {L"C:P1", false, "C:\\kx\\Projects", L""},
        {L"sub/P1|0|0", false, "C:\\kx\\Projects", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.project) + (c.rvm ? " rvm" : ""));
        Settings().rvmCustomer = c.rvm;
        // Rewrites KxConfig.ini for the case, so a store folder remembered from the case before
        // would fail the one with no store.
        UseStore(c.store);
        EXPECT_EQ(project::CheckedFile(c.project), c.file);
    }
}

TEST_F(ProjectFilesTest, TheHeightOfASectionFollowsItsReferenceAndTheFloor)
{
    // KIKI-001 supplies the floor: 天井 counts from its HEIGHT of 2700, 上階 from its ELEV of 4000.
    // DUCT-001 falls back to a HEIGHT that is taken as it stands, so the result is 2100 and not
    // 2700 + 2100. DUCT-004 gives 4000 + 1200 = 5200, the .5 being dropped.
    WriteProject("Q",
                 "[PROJECT]\nNAME=Q\n"
                 "[DUCT-001]\nCARDINAL=天井\nHEIGHT-2=\nHEIGHT=2100\n"
                 "[DUCT-002]\nCARDINAL=天井\n"
                 "[DUCT-003]\nHEIGHT=1900\n"
                 "[DUCT-004]\nCARDINAL=上階\nHEIGHT-3=1200.5\n"
                 "[KIKI-001]\nFLOOR=1F\nELEV=4000\nHEIGHT=2700\n");
    const std::wstring p1 = L"C:\\kx\\Projects\\P1.prj", q = L"C:\\kx\\Projects\\Q.prj";
    struct Case {
        const std::wstring* file;
        const wchar_t* section;
        const wchar_t* floor;
        const wchar_t* height;
    };
    const Case cases[] = {
        {&p1, L"DUCT-001", L"1F", L"3000"},  // 天井 300 on a ceiling of 2700
        {&p1, L"DUCT-003", L"1F", L"3500"},  // 上階 -500 on a storey of 4000
        {&p1, L"DUCT-001", L"9F", L"300"},   // a floor the project lacks: uncorrected
        {&p1, L"DUCT-001", L"", L"300"},
        {&q, L"DUCT-001", L"1F", L"2100"},  // 天井 with an empty HEIGHT-2: HEIGHT
        {&q, L"DUCT-002", L"1F", L"0"},     // ... and "0" without HEIGHT
        {&q, L"DUCT-003", L"1F", L"1900"},  // no CARDINAL: HEIGHT
        {&q, L"DUCT-004", L"1F", L"5200"},  // decimals count with their whole part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(Title(*c.file) + L" " + c.section + L" " + c.floor));
        // Comparing addresses is enough, as the table holds nothing but &p1 and &q. The P1 cases
        // also pass the longer form of the name, whose tail must not disturb the floor search.
        const std::wstring project = c.file == &p1 ? L"P1|0|0" : L"Q";
        EXPECT_EQ(project::ChooseHeight(*c.file, c.section, project, c.floor), c.height);
    }
    // A failed correction may also discard the value (the pipe-system list does).
    EXPECT_EQ(project::ChooseHeight(p1, L"DUCT-001", L"P1", L"9F", 128,
                                    project::OnFailedCorrection::ReadHeight),
              L"2400");

    int corrected = -1;
    // Reference 1 counts from the ceiling height and 2 from the storey height: on 2F the first
    // gives 2700 + 100 = 2800.
    EXPECT_TRUE(KxPrj_GetFloorBasedHeight(L"P1", L"2F", 1, 100, &corrected));
    EXPECT_EQ(corrected, 2800);
    EXPECT_TRUE(KxPrj_GetFloorBasedHeight(L"P1", L"2F", 2, 100, &corrected));
    EXPECT_EQ(corrected, 100);  // an empty ELEV counts 0
    // Reset so that the check at the end shows that no refused call wrote to it. Refused are an
    // unknown reference number, an empty project, a floor the project lacks and a null output.
    corrected = -1;
    EXPECT_FALSE(KxPrj_GetFloorBasedHeight(L"P1", L"1F", 3, 100, &corrected));
    EXPECT_FALSE(KxPrj_GetFloorBasedHeight(L"", L"1F", 1, 100, &corrected));
    EXPECT_FALSE(KxPrj_GetFloorBasedHeight(L"P1", L"9F", 1, 100, &corrected));
    EXPECT_FALSE(KxPrj_GetFloorBasedHeight(L"P1", L"1F", 1, 100, nullptr));
    EXPECT_EQ(corrected, -1);
}

TEST_F(ProjectFilesTest, TheDuctListsComeFromTheProjectOrTheDuctPartsTree)
{
    // K1 and U1 appear in several sections but are listed once. DUCT-004 has an empty USED, so it
    // adds no use, and its T2 stays out of the types of K1/U1. DUCT-005 repeats DUCT-001 and must
    // not give the M1 table twice.
    WriteProject("Q",
                 "[PROJECT]\nNAME=Q\n"
                 "[DUCT-001]\nKIND=K1\nUSED=U1\nMAT1=T1\nMAT2=M1\n"
                 "[DUCT-002]\nKIND=K2\nUSED=U2\n"
                 "[DUCT-003]\nKIND=K1\nUSED=U1\nMAT1=T1\nMAT2=M2\n"
                 "[DUCT-004]\nKIND=K1\nUSED=\nMAT1=T2\n"
                 "[DUCT-005]\nKIND=K1\nUSED=U1\nMAT1=T1\nMAT2=M1\n");
    WriteProject("EMPTY", "[PROJECT]\nNAME=EMPTY\n");
    // Has a duct section but no [PROJECT] NAME, so K9 must not show up and the parts tree is read
    // instead.
    WriteProject("NONAME", "[DUCT-001]\nKIND=K9\n");
    const std::wstring parts = L"C:\\kx\\Parts\\経路\\ダクト\\";
    struct Case {
        const wchar_t* project;
        host::StringList kinds, uses, types, tables;  // of K1/空調, U1/給気, T1/角
    };
    const Case cases[] = {
        // The gap at DUCT-002 hides DUCT-003.
        {L"P1", {L"空調"}, {L"給気"}, {L"角"}, {parts + L"空調\\給気\\角\\亜鉛\\亜鉛.csv"}},
        {L"Q|1F",
         {L"K1", L"K2"},
         {L"U1"},
         {L"T1"},
         {L"C:\\kx\\Parts\\経路\\ダクト\\K1\\U1\\T1\\M1\\M1.csv",
          L"C:\\kx\\Parts\\経路\\ダクト\\K1\\U1\\T1\\M2\\M2.csv"}},
        // No project, no sections, no [PROJECT] NAME, a path-like name: the parts tree in the
        // order of its order files.
        {L"",
         {L"排煙", L"空調"},
         {L"給気"},
         {L"角"},
         {parts + L"空調\\給気\\角\\SUS\\SUS.csv", parts + L"空調\\給気\\角\\亜鉛\\亜鉛.csv"}},
        {L"EMPTY",
         {L"排煙", L"空調"},
         {L"給気"},
         {L"角"},
         {parts + L"空調\\給気\\角\\SUS\\SUS.csv", parts + L"空調\\給気\\角\\亜鉛\\亜鉛.csv"}},
        {L"NONAME", {L"排煙", L"空調"}, {L"給気"}, {L"角"}, {}},
        {L"..\\Projects\\Q", {L"排煙", L"空調"}, {L"給気"}, {L"角"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.project));
        // 排煙 comes first in the parts tree's list and in no project's, so it marks the fall-back
        // cases. Their expected uses, types and tables are those of 空調, which is therefore asked
        // for in place of the first kind.
        const bool fromProject = c.kinds.front() != L"排煙";
        const wchar_t* kind = fromProject ? c.kinds.front().c_str() : L"空調";
        const wchar_t* use = c.uses.front().c_str();
        const wchar_t* type = c.types.front().c_str();
        // The first read must replace this entry; the later reads reuse the list and must replace
        // the result before them.
        host::StringList list{L"stale"};
        EXPECT_EQ(KxPrj_ReadDuctSystems(c.project, list), static_cast<int>(c.kinds.size()));
        EXPECT_EQ(list, c.kinds);
        EXPECT_EQ(KxPrj_ReadDuctUses(c.project, kind, list), static_cast<int>(c.uses.size()));
        EXPECT_EQ(list, c.uses);
        EXPECT_EQ(KxPrj_ReadDuctMaterial1(c.project, kind, use, list), 1);
        EXPECT_EQ(list, c.types);
        // An empty tables column means that the case leaves the tables unchecked, not that an
        // empty list is expected.
        if (!c.tables.empty()) {
            EXPECT_EQ(KxPrj_ReadDuctMaterials(c.project, kind, use, type, list),
                      static_cast<int>(c.tables.size()));
            EXPECT_EQ(list, c.tables);
        }
    }
    // The reads above named no folder, so the default one is current.
    EXPECT_EQ(project::CurrentDuctFolder(), L"\\経路\\ダクト");
    // A needed value missing: 0, the list untouched.
    host::StringList untouched{L"keep"};
    // Empty and null both count as missing; the three calls lack the kind, the use and the type in
    // turn.
    EXPECT_EQ(KxPrj_ReadDuctUses(L"Q", L"", untouched), 0);
    EXPECT_EQ(KxPrj_ReadDuctMaterial1(L"Q", L"K1", nullptr, untouched), 0);
    EXPECT_EQ(KxPrj_ReadDuctMaterials(L"Q", L"K1", L"U1", L"", untouched), 0);
    EXPECT_EQ(untouched, host::StringList{L"keep"});
    // Another duct folder becomes the current one.
    host::StringList kinds;
    // No kinds are found below this folder, yet it becomes the current one all the same. Code that
    // relies on the current folder has to reckon with the last read, even one that returned 0.
    EXPECT_EQ(KxPrj_ReadDuctSystems(L"", kinds, L"\\経路\\フレキ"), 0);
    EXPECT_EQ(project::CurrentDuctFolder(), L"\\経路\\フレキ");
}

TEST_F(ProjectFilesTest, TheDuctHeightComesFromTheProjectElseFromTheSizeTable)
{
    struct Case {
        const wchar_t* project;
        const wchar_t* material;
        const wchar_t* floor;
        bool result;
        const wchar_t* height;
    };
    // 亜鉛 on 1F is 2700 + 300 = 3000, and on the missing 9F the bare 300. For SUS the project file
    // exists but has no matching section, and that too leads to the size table.
    const Case cases[] = {
        {L"P1", L"亜鉛", L"1F", true, L"3000"}, {L"P1", L"亜鉛", L"9F", true, L"300"},
        {L"", L"亜鉛", L"1F", true, L"2800"},   // no project: S401 of the size table
        {L"P1", L"SUS", L"1F", true, L"2900"},  // no such section
        {L"P1", L"銅", L"1F", false, L""},      // no size table either
        {L"P1", L"", L"1F", false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.project) + L" " + c.material + L" " + c.floor));
        std::wstring height = L"stale";
        EXPECT_EQ(
            KxPrj_GetDuctHeight(c.project, L"空調", L"給気", L"角", c.material, height, c.floor),
            c.result);
        // For an empty material the result alone is checked. 銅 fails as well, but there the stale
        // text must have been cleared to an empty one.
        if (*c.material != L'\0') {
            EXPECT_EQ(height, c.height);
        }
    }
}

TEST_F(ProjectFilesTest, TheCustomerVariantReadsItsOwnFileAndItsSystemRecords)
{
    // The same name P1 now leads to RVM.prj below System\Custom, whose duct system and storey
    // height differ from those in the store's P1.prj.
    Settings().rvmCustomer = true;
    host::StringList kinds;
    EXPECT_EQ(KxPrj_ReadDuctSystems(L"P1", kinds), 1);
    EXPECT_EQ(kinds, host::StringList{L"RVM空調"});
    std::wstring storey;
    // Either height may be left out: a null ceiling pointer is accepted.
    EXPECT_TRUE(KxPrj_GetFloorHeight(L"P1", L"1F", &storey, nullptr));
    EXPECT_EQ(storey, L"3800");

    Settings().rvmCustomer = false;
    // Eight parallel lists, one entry in each for a matching section. They start with a stale
    // entry to show that the reader replaces what it is given.
    host::StringList lists[8];
    for (auto& list : lists)
        list = {L"stale"};
    // Keeps the four duct keys fixed, so that the calls below differ in project and reference
    // alone.
    auto read = [&](const wchar_t* project, const wchar_t* reference) {
        KxPrj_ReadDuctSystemRecords(project, L"空調", L"給気", L"角", L"亜鉛", reference, lists[0],
                                    lists[1], lists[2], lists[3], lists[4], lists[5], lists[6],
                                    lists[7]);
    };
    read(L"P1|0|0", L"");
    // The first list joins the four keys and the system name into one text. The seventh holds an
    // empty string rather than nothing, which keeps the lists equally long and their indexes
    // matched.
    const host::StringList expected[8] = {{L"空調給気角亜鉛SA-1"},
                                          {L"SA-1"},
                                          {L"DSA"},
                                          {L"3"},
                                          {L"2400"},
                                          {L"300"},
                                          {L""},
                                          {L"天井"}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(lists[i], expected[i]) << i;
    // The one matching section has 天井 as its reference, so asking for 上階 must empty all eight
    // lists, not leave the previous result.
    read(L"P1", L"上階");  // the reference filter
    for (const auto& list : lists)
        EXPECT_TRUE(list.empty());
    read(L"P1", L"天井");
    EXPECT_EQ(lists[1], host::StringList{L"SA-1"});
    // Without a project there are no records and no fall-back to the parts tree, unlike the plain
    // duct lists.
    read(L"", L"");
    EXPECT_TRUE(lists[0].empty());
}

TEST_F(ProjectFilesTest, PipeSystemsKindsAndHeightsFollowTheSectionsOrTheRouteParts)
{
    host::StringList list;
    EXPECT_EQ(KxPrj_ReadPipeSystems(L"P1", list), 1);
    EXPECT_EQ(list, host::StringList{L"給水"});
    EXPECT_EQ(KxPrj_ReadPipeSystems(L"P1U|0|0", list), 1);  // the UTF-8 twin reads the same
    EXPECT_EQ(list, host::StringList{L"給水"});
    EXPECT_EQ(KxPrj_ReadPipeSystems(L"", list), 1);  // the uses of the parts tree
    EXPECT_EQ(list, host::StringList{L"給水"});
    EXPECT_EQ(KxPrj_ReadPipeSystems(L"P1", list, L"電線管"), 1);  // conduits: always the tree
    EXPECT_EQ(list, host::StringList{L"ケーブル"});

    struct KindCase {
        const wchar_t* project;
        const wchar_t* system;
        const wchar_t* routeKind;
        host::StringList kinds;
    };
    // P1 has three sections of system A, and the kinds come back one for each section in file
    // order, hence SGP twice. The parts tree's definition file gives the two kinds once.
    const KindCase kindCases[] = {
        {L"P1", L"A", nullptr, {L"SGP", L"VLP", L"SGP"}},  // repeats included
        {L"P1", L"B", nullptr, {L"VLP"}},
        {L"P1", L"Z", nullptr, {}},              // a project with sections: no fall-back
        {L"", L"A", nullptr, {L"SGP", L"VLP"}},  // the material definition file
        {L"P1", L"C1", L"電線管", {L"CD", L"PF"}},
    };
    for (const KindCase& c : kindCases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.project) + L" " + c.system));
        // The use has to exist below the route kind: the conduit branch of the parts tree has
        // ケーブル, the pipe branch 給水.
        const wchar_t* use = c.routeKind != nullptr ? L"ケーブル" : L"給水";
        EXPECT_EQ(KxPrj_ReadPipeKinds(c.project, use, c.system, list, c.routeKind),
                  static_cast<int>(c.kinds.size()));
        EXPECT_EQ(list, c.kinds);
    }

    struct HeightCase {
        const wchar_t* project;
        const wchar_t* system;
        const wchar_t* kind;
        bool result;
        const wchar_t* height;
    };
    // A with SGP occurs twice in P1, at 2500 and 2700, and the first wins. True means that a
    // section or route table was found, not that it holds a height: HIVP returns true with an
    // empty text.
    const HeightCase heightCases[] = {
        {L"P1", L"A", L"SGP", true, L"2500"},  // the first matching section
        {L"P1", L"B", L"VLP", true, L"3000"},  // 天井 300 on 1F
        {L"", L"A", L"SGP", true, L"2400"},    // the route table's S401
        {L"", L"B", L"HIVP", true, L""},       // a route table without S401
        {L"", L"Z", L"SGP", false, L""},       // no route table
    };
    for (const HeightCase& c : heightCases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.project) + L" " + c.system));
        std::wstring height = L"stale";
        EXPECT_EQ(KxPrj_GetPipeHeight(c.project, L"給水", c.system, c.kind, height, L"1F"),
                  c.result);
        // On failure the content of height is left open here; the result alone counts.
        if (c.result) {
            EXPECT_EQ(height, c.height);
        }
    }
}

TEST_F(ProjectFilesTest, ThePipeSystemListMergesTheSectionsOfOneSystem)
{
    struct Record {
        std::wstring name;
        host::StringList kinds;
        std::vector<unsigned> heights;
    };
    struct Case {
        const wchar_t* project;
        const wchar_t* floor;
        const wchar_t* routeKind;
        std::vector<Record> records;
    };
    // Kinds and heights are not parallel lists: in P1 system A has two kinds but three heights, as
    // a repeated kind is dropped while its height is kept. B is 2700 + 300 = 3000 on 1F; on 9F the
    // correction fails and its missing HEIGHT gives 0.
    const Case cases[] = {
        // A, B, A, A: A holds the kinds once and every height; B is corrected by its floor.
        {L"P1",
         L"1F",
         nullptr,
         {{L"A", {L"SGP", L"VLP"}, {2500, 2600, 2700}}, {L"B", {L"VLP"}, {3000}}}},
        // A failed correction reads HEIGHT ("0" when missing).
        {L"P1",
         L"9F",
         nullptr,
         {{L"A", {L"SGP", L"VLP"}, {2500, 2600, 2700}}, {L"B", {L"VLP"}, {0}}}},
        // The parts tree, in its order file's order: B (no S401: 0) before A.
        {L"", L"1F", nullptr, {{L"B", {L"HIVP"}, {0}}, {L"A", {L"SGP", L"VLP"}, {2400, 2400}}}},
        {L"P1", L"1F", L"電線管", {}},  // no use 給水 below the conduits: an empty list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.project) + L" " + c.floor));
        // Stays null when the read succeeds but finds no system, as in the conduit case, so true
        // does not promise a node.
        KxPrjPipeSystemNode* first = nullptr;
        ASSERT_TRUE(KxPrj_ReadPipeSystem(c.project, L"給水", &first, c.floor, c.routeKind));
        std::vector<Record> records;
        for (KxPrjPipeSystemNode* node = first; node != nullptr; node = node->next) {
            // Every node points back to the head, so any node can lead to the whole list.
            EXPECT_EQ(node->first, first);
            records.push_back({node->record->name, node->record->kinds, node->record->heights});
        }
        // Must stop the test on a mismatch, as the loop below indexes both vectors by the same
        // count.
        ASSERT_EQ(records.size(), c.records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].name, c.records[i].name);
            EXPECT_EQ(records[i].kinds, c.records[i].kinds);
            EXPECT_EQ(records[i].heights, c.records[i].heights);
        }
        if (first != nullptr) {
            // The lists that get here have two nodes, so the last expected name must be found in
            // the second. What is returned is the node's own record, not a copy, and must not be
            // used once the list is freed.
            EXPECT_EQ(KxPrj_FindPipeSystem(first, c.records.back().name.c_str()),
                      first->next == nullptr ? first->record : first->next->record);
            KxPrj_FreePipeSystemList(first->next != nullptr ? first->next : first);  // any node
        }
    }
    KxPrjPipeSystemNode* first = nullptr;
    // An empty use is refused with false, whereas a use that merely has no match gives true and an
    // empty list.
    EXPECT_FALSE(KxPrj_ReadPipeSystem(L"P1", L"", &first));
    EXPECT_EQ(KxPrj_FindPipeSystem(nullptr, L"A"), nullptr);
}

TEST_F(ProjectFilesTest, CustomerParametersKeepEntriesOfOneFirstValueTogether)
{
    // The vector holds raw pointers to lists made with new. The old entry must be gone after the
    // read: three entries are expected, not four.
    std::vector<host::StringList*> entries{new host::StringList{L"old"}};
    EXPECT_EQ(KxPrj_ReadPipeMvParams(L"P1", L"給水", L"A", nullptr, entries), 3);
    ASSERT_EQ(entries.size(), 3u);
    // An entry is three parameter values followed by the pipe kind, with an empty text for a
    // missing value, so it has four elements in each case. The two X entries stand together, ahead
    // of Y.
    EXPECT_EQ(*entries[0], (host::StringList{L"X", L"p", L"q1", L"SGP"}));
    EXPECT_EQ(*entries[1], (host::StringList{L"X", L"r", L"", L"SGP"}));
    EXPECT_EQ(*entries[2], (host::StringList{L"Y", L"p", L"", L"VLP"}));
    // The filter compares the second value: "p" keeps X/p and Y/p and drops X/r, which moves Y up
    // to index 1.
    EXPECT_EQ(KxPrj_ReadPipeMvParams(L"P1", L"給水", L"A", L"p", entries), 2);
    EXPECT_EQ((*entries[1])[0], L"Y");
    // With an empty system the count is 0, but the two entries of the read before stay; a caller
    // must go by the count, not by the vector's size.
    EXPECT_EQ(KxPrj_ReadPipeMvParams(L"P1", L"給水", L"", nullptr, entries), 0);
    EXPECT_EQ(entries.size(), 2u);  // untouched
    // Always the store's file, also for the customer variant.
    Settings().rvmCustomer = true;
    EXPECT_EQ(KxPrj_ReadPipeMvParams(L"P1", L"給水", L"B", nullptr, entries), 1);
    // Releases the entries left by the last read; the vector's own destructor would drop the
    // pointers without freeing the lists.
    KxComn_RemoveAllFree(entries);
}

TEST_F(ProjectFilesTest, TheFloorReadersDifferOnAnEmptyStoreyHeight)
{
    host::StringList floors{L"stale"}, heights;
    // The part after the bar does not select a floor: the walk starts at 1F whatever it names.
    KxPrj_ReadFloors(L"P1|3F", floors, heights);
    EXPECT_EQ(floors, host::StringList{L"1F"});  // stops at 2F, whose ELEV is empty
    EXPECT_EQ(heights, host::StringList{L"4000"});
    std::vector<unsigned> numbers;
    // This reader goes on past the empty ELEV, counts it as 0 and so reaches 3F, giving three
    // floors where the other gives one.
    EXPECT_EQ(KxPrj_ReadFloorList(L"P1", floors, numbers), 3);
    EXPECT_EQ(floors, (host::StringList{L"1F", L"2F", L"3F"}));
    EXPECT_EQ(numbers, (std::vector<unsigned>{4000, 0, 3000}));
    floors = {L"keep"};
    // With no project, or a path-like name as below, this reader returns early and keeps the
    // caller's list, although it clears "stale" for a project it can read.
    KxPrj_ReadFloors(L"", floors, heights);
    EXPECT_EQ(floors, host::StringList{L"keep"});
    KxPrj_ReadFloors(L"../P1", floors, heights);
    EXPECT_EQ(floors, host::StringList{L"keep"});

    std::wstring storey, ceiling;
    // Looks the floor up by name, so 3F is found although KxPrj_ReadFloors stops before it.
    EXPECT_TRUE(KxPrj_GetFloorHeight(L"P1", L"3F", &storey, &ceiling));
    EXPECT_EQ(storey + L"/" + ceiling, L"3000/2700");
    EXPECT_FALSE(KxPrj_GetFloorHeight(L"P1", L"9F", &storey, &ceiling));
}

TEST_F(ProjectFilesTest, WiringListsComeFromThePartsAndHeightsFromTheProjectFirst)
{
    host::StringList list;
    // The division list takes no project here and comes from the parts tree; a null first argument
    // is accepted.
    EXPECT_EQ(KxPrj_ReadWiringDivisions(nullptr, list), 1);
    EXPECT_EQ(list, host::StringList{L"電気"});
    EXPECT_EQ(KxPrj_ReadWiringDivisionsOf(L"電気", list), 1);
    EXPECT_EQ(list, host::StringList{L"照明"});
    // An empty division gives 0 rather than the list of all divisions.
    EXPECT_EQ(KxPrj_ReadWiringDivisionsOf(L"", list), 0);
    EXPECT_EQ(KxPrj_ReadWiringKinds(nullptr, nullptr, L"電気", L"照明", list), 2);
    EXPECT_EQ(list, (host::StringList{L"電灯", L"非常灯"}));

    struct Case {
        const wchar_t* project;
        const wchar_t* floor;
        const wchar_t* kind;
        bool result;
        const wchar_t* height;
    };
    // An empty HEIGHT-2 counts 0 here, so 電灯 is 2700 + 0 = 2700, whereas the duct reader turns to
    // HEIGHT in that case. For コンセント the section is found but holds no height: the result is true
    // with an empty text, and the table is not asked. 動力 is 4000 - 500 = 3500, or the bare -500
    // when the floor is missing.
    const Case cases[] = {
        {L"P1", L"1F", L"電灯", true, L"2700"},    // 天井, empty HEIGHT-2, ceiling 2700
        {L"P1", L"1F", L"コンセント", true, L""},  // no BASE, no HEIGHT
        {L"P1", L"1F", L"動力", true, L"3500"},    // 上階 -500 on 4000
        {L"P1", L"9F", L"動力", true, L"-500"},    // a floor the project lacks
        {L"P1", L"", L"電灯", true, L"2300"},      // no floor in the drawing: the table
        {L"", L"1F", L"非常灯", true, L"2200"},
        {L"P1", L"1F", L"非常灯", true, L"2200"},    // no section of that kind
        {L"P1", L"1F", L"誘導灯", false, L"stale"},  // no table
        {L"P1", L"1F", L"", false, L"stale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.project) + L" " + c.floor + L" " + c.kind));
        std::wstring height = L"stale";
        EXPECT_EQ(KxPrj_ReadWiringHeight(c.project, c.floor, L"電気", L"照明", c.kind, height),
                  c.result);
        // Checked on failure too: this reader leaves the height untouched when it returns false,
        // while the duct reader clears it for a material without a table.
        EXPECT_EQ(height, c.height);
    }
}

}  // namespace
}  // namespace tarvo::testing
