// The take-off writer over a tree built here: take-off sheets in metres and millimetres, with and
// without serial numbers, the continuation lines of a long group, the aggregate sheet, the code
// output's main, aggregate and error files, and every failure of the run. Sheets are compared
// byte for byte with the golden files of tests/data/report (CP932, CRLF).
#include "AddIn/KxAinReport/output/code_tables.h"
#include "AddIn/KxAinReport/output/report_writer.h"
#include "AddIn/KxAinReport/takeoff/item_comparison.h"
#include "AddIn/KxAinReport/takeoff/item_tree.h"
#include "AddIn/KxAinReport/tests/takeoff_fixture.h"

#include "host/base/format.h"

#include <map>
#include <sys/stat.h>

namespace kxreport::testing {
namespace {

// Build turns lists of these specs into a seven-level group tree with chained items, and Write
// runs the writer over it with the settings and hooks of the fixture. The hooks stand in for the
// drawing: they tell which items belong together and give serial numbers, code lines or link
// records, mostly chosen by the item's handle, which counts up from 1 in build order. The results
// are read back as bytes. The tree belongs to the test and not to the writer, so a test that
// writes several times either frees and rebuilds it or uses it again.
struct ItemSpec {
    std::wstring name;
    std::wstring material;
    std::wstring size;
    std::wstring suffix;
    double height = 0;
    double length = -1;  // -1: a count item
    int count = 0;
};

class ReportWriterTest : public TakeOffFixture {
protected:
    void SetUp() override
    {
        TakeOffFixture::SetUp();
        m_previous = fs::current_path();
        // The output paths in the settings are relative, so the files land in the test's own
        // folder.
        fs::current_path(m_root);
        // A filter equal to this title lets everything through; all of them start that way.
        m_settings.allTitles = L"すべて";
        m_settings.filters.fill(L"すべて");
        m_settings.floorName = L"1F";
        m_settings.outputPath = L"sheet.csv";
        m_settings.decimals = 1;
        // ItemsDiffer gives 0 for items that belong together, so the hook turns its answer round.
        m_hooks.sameGroup = [](const TakeOffItem& a, const TakeOffItem& b) {
            return ItemsDiffer(a, b) == 0;
        };
    }
    // The current folder is put back because it belongs to the process. Tests that freed the tree
    // themselves have set m_root1 to null, so it is not freed twice here.
    void TearDown() override
    {
        fs::current_path(m_previous);
        FreeGroupList(m_root1);
        TakeOffFixture::TearDown();
    }

    static TakeOffGroup* Node(const std::wstring& title)
    {
        TakeOffGroup* node = NewGroupNode();
        node->key = title;
        node->title = title;
        return node;
    }
    // The sign of the length decides the kind of item. 0 is still a length item, with flag 1 and
    // an empty unit; -1 makes a count item, with length 0 and the unit 個. The handle is set so
    // that the hooks can tell items apart.
    static TakeOffItem* Item(const ItemSpec& spec, std::uint32_t handle)
    {
        TakeOffItem* item = NewTakeOffItem();
        item->handleLow = handle;
        item->name = spec.name;
        item->attributeTexts[0] = spec.material;
        item->attributeTexts[1] = spec.size;
        item->attributeSuffixes[1] = spec.suffix;
        item->installationHeight = spec.height;
        item->lengthFlag = spec.length >= 0 ? 1 : 0;
        item->aggregateLengthFlag = item->lengthFlag;
        item->length = spec.length >= 0 ? spec.length : 0;
        item->count = spec.count;
        item->unit = spec.length >= 0 ? L"" : L"個";
        item->s315 = spec.length >= 0 ? L"本" : L"";
        return item;
    }
    // Links the items in the order of the specs. The handle is passed by reference and counts on,
    // so a second chain does not repeat the handles of the first.
    static void Chain(TakeOffGroup* level7, const std::vector<ItemSpec>& specs, std::uint32_t& handle)
    {
        // Points at the link to be filled next: first the group's firstItem, then the next field
        // of the item just added. No special case is needed for the first one.
        TakeOffItem** next = &level7->firstItem;
        for (const ItemSpec& spec : specs) {
            *next = Item(spec, ++handle);
            next = &(*next)->next;
        }
    }
    // 衛生 / 給水 / 配管 / 1F / discipline 衛生 / two level-6 nodes, each with its 共通 node.
    void Build(const std::vector<ItemSpec>& steel, const std::vector<ItemSpec>& stainless)
    {
        m_root1 = Node(L"衛生");
        TakeOffGroup* at = m_root1;
        // Goes down one level per title, so that at ends on the fifth level, the discipline.
        for (const wchar_t* title : {L"給水", L"配管", L"1F", L"衛生"}) {
            at->firstChild = Node(title);
            at = at->firstChild;
        }
        at->firstChild = Node(L"鋼管");
        at->firstChild->firstChild = Node(L"共通");
        std::uint32_t handle = 0;
        Chain(at->firstChild->firstChild, steel, handle);
        if (stainless.empty())
            return;
        // The second material is a sibling of 鋼管 on level 6, with its own 共通 node on level 7.
        at->firstChild->next = Node(L"ステンレス管");
        at->firstChild->next->firstChild = Node(L"共通");
        Chain(at->firstChild->next->firstChild, stainless, handle);
    }
    void BuildSample()
    {
        // Handles 1 to 3 are the pipes, 4 is the valve, 5 and 6 the fittings. The pipe lengths
        // include fractions of a millimetre and a zero, which is a length and not a count.
        Build({{L"配管", L"SGP", L"50", L"A", 2500, 1000.4},
               {L"配管", L"SGP", L"50", L"A", 2500, 999.9},
               {L"配管", L"SGP", L"50", L"A", 2500, 0},
               {L"バルブ", L"GV", L"", L"", 1200, -1, 2}},
              {{L"継手", L"SUS", L"20", L"A", 0, -1, 1}, {L"継手", L"SUS", L"20", L"A", 0, -1, 3}});
    }
    ReportResult Write() { return WriteTakeOffReport(m_root1, m_settings, m_hooks); }
    // A file that does not exist gives an empty string, the same as an empty file.
    static std::string Bytes(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string Golden(const char* name)
    {
        const fs::path path = fs::path(KX_SOURCE_ROOT) / "AddIn/KxAinReport/tests/data/report" / name;
        const std::string bytes = Bytes(path);
        // Without this check a missing golden file would equal a missing output, since both read
        // as empty.
        EXPECT_FALSE(bytes.empty()) << path;
        return bytes;
    }
    static std::string Cp932(const std::wstring& text)
    {
        const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        return bytes ? *bytes : std::string();
    }

    fs::path m_previous;
    // Root of the tree that the test owns; null while there is none.
    TakeOffGroup* m_root1 = nullptr;
    ReportSettings m_settings;
    ReportHooks m_hooks;
};

TEST_F(ReportWriterTest, TakeOffSheetsMatchTheirGoldenFiles)
{
    struct Case {
        const char* golden;
        int unit;
        int serials;
        int outputClass;
        std::wstring firstFilter;
        unsigned message;
    };
    // Unit 0 writes metres and 1 millimetres; output class 0 is the take-off sheet and 1 the
    // aggregate. A filter that matches no title is no failure: the file is still written and
    // reported as done.
    const Case cases[] = {
        {"sheet_metres.csv", 0, 0, 0, L"すべて", res::kTakeOffSheetDone},
        {"sheet_millimetres.csv", 1, 0, 0, L"すべて", res::kTakeOffSheetDone},
        {"sheet_serials.csv", 0, 1, 0, L"すべて", res::kTakeOffSheetDone},
        {"sheet_no_match.csv", 0, 0, 0, L"空調", res::kTakeOffSheetDone},
        {"aggregate.csv", 0, 0, 1, L"すべて", res::kAggregateSheetDone},
    };
    const std::map<std::uint32_t, int> serials{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    // Set for every case, though one alone switches serial numbers on. A handle outside the
    // sample's 1 to 6 would throw.
    m_hooks.serialNumber = [&](const TakeOffItem& item) { return serials.at(item.handleLow); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        BuildSample();
        m_settings.unit = c.unit;
        m_settings.serialNumbers = c.serials;
        m_settings.outputClass = c.outputClass;
        m_settings.filters[0] = c.firstFilter;
        const ReportResult result = Write();
        EXPECT_EQ(result.messageId, c.message);
        EXPECT_FALSE(result.error);
        // The writer only tells its caller that the tree may go; it does not free it, so the test
        // does so below and builds a new one for the next case.
        EXPECT_TRUE(result.freeTree);
        EXPECT_EQ(Bytes(m_root / "sheet.csv"), Golden(c.golden));
        FreeGroupList(m_root1);
        m_root1 = nullptr;
    }
}

TEST_F(ReportWriterTest, ALongGroupContinuesOnLinesOfEightCommas)
{
    // With 20 quantities to a line, 45 equal items need three lines: 20, 20 and 5.
    Build(std::vector<ItemSpec>(45, {L"配管", L"SGP", L"50", L"A", 2500, 1000}), {});
    m_settings.outputClass = 0;
    m_settings.quantityColumns = 20;
    ASSERT_EQ(Write().messageId, res::kTakeOffSheetDone);
    EXPECT_EQ(Bytes(m_root / "sheet.csv"), Golden("sheet_45.csv"));
}

TEST_F(ReportWriterTest, AnItemWithoutSerialNumberWritesNothingButTheGroupStillCloses)
{
    BuildSample();
    m_settings.outputClass = 0;
    m_settings.serialNumbers = 1;
    // Handle 4 is the valve, the one item of its group; 0 means that it has no serial number.
    m_hooks.serialNumber = [](const TakeOffItem& item) { return item.handleLow == 4 ? 0 : 9; };
    ASSERT_EQ(Write().messageId, res::kTakeOffSheetDone);
    const std::string sheet = Bytes(m_root / "sheet.csv");
    EXPECT_EQ(sheet.find(Cp932(L"バルブ")), std::string::npos) << sheet;
    // The 0 belongs to the valve's group, whose count of 2 was left out. The fittings also count
    // in 個, but their 1 and 3 could not give 0.
    EXPECT_NE(sheet.find(Cp932(L"小計,,,,,,,,,,0,個\r\n")), std::string::npos)
        << "its sub-total closes the group: " << sheet;
}

TEST_F(ReportWriterTest, TheZolmSheetWritesOneLinePerKeyWithSummedQuantities)
{
    BuildSample();
    m_settings.outputClass = 1;
    m_settings.zolm = true;
    // 配管 and 継手 items name K1, the valve K2 with its texts and K3 with its code.
    m_hooks.zolmNames = [](const TakeOffItem& item, int& named) {
        // Each item counts as named. The valve gives two keys and so takes part in two sums.
        named = 1;
        if (item.name == L"バルブ")
            return std::vector<std::wstring>{L"K2", L"K3"};
        return std::vector<std::wstring>{L"K1"};
    };
    // A row with # heads the keys below it: K1 and K2 stand under #A01, K3 under #B02.
    const TableRows zolm = {{L"#A01"}, {L"K1"}, {L"K2"}, {L"#B02"}, {L"K3"}};
    m_hooks.zolmCode = [&](const std::wstring& key) {
        std::wstring code;
        (void)ZolmCodeFor(zolm, key, code);
        // The result of the lookup is dropped; the code starts out empty for a key that is not
        // found.
        return code;
    };
    ASSERT_EQ(Write().messageId, res::kAggregateSheetDone);
    EXPECT_EQ(Bytes(m_root / "sheet.csv"), Golden("zolm.csv"));
}

// Sets the writer to output class 2, the code files. The code lines come from m_lines instead of a
// drawing, so a test states for each handle exactly what its item contributes.
class CodeOutputTest : public ReportWriterTest {
protected:
    void SetUp() override
    {
        ReportWriterTest::SetUp();
        // S304 in the key's row marks the quantity column; the failure test replaces it to take
        // that column away. The untitled column does not show in the written title line.
        m_table = {{L"インデックス", L"名称", L"", L"数量"}, {L"K1", L"\"A\"", L"S304"}};
        // The hook keeps a pointer to the member, so a test can change m_table in place before it
        // writes.
        m_hooks.ciNetCodes = &m_table;
        m_settings.outputClass = 2;
        m_settings.separator = L",";
        m_settings.outputPath = L"codes.txt";
        // Each item's code line is given by its handle.
        m_hooks.codeLines = [this](const TakeOffItem& item, std::vector<std::wstring>& lines,
                                   std::vector<std::wstring>& errors) {
            // An item without an entry adds nothing. A text that begins with Z goes to the errors,
            // the others to the code lines.
            const auto found = m_lines.find(item.handleLow);
            if (found == m_lines.end())
                return;
            (found->second.starts_with(L"Z") ? errors : lines).push_back(found->second);
        };
    }
    TableRows m_table;
    std::map<std::uint32_t, std::wstring> m_lines;
};

TEST_F(CodeOutputTest, EqualLinesAreSummedInTheFormOfTheLaterLine)
{
    struct Case {
        std::vector<std::wstring> lines;
        std::wstring aggregate;
    };
    // The later line sets the number of decimals: 2.5 and 1 make 3, cut and not rounded, while 2.5
    // and 1.25 make 3.75. Quotes round the quantity are kept. Sums stand in the order in which
    // their lines first came, and lines that differ after the quantity, as A,2,X does, stay apart.
    const Case cases[] = {
        {{L"A,1", L"A,2"}, L"名称,数量\nA,3\n"},
        {{L"A,2.5", L"A,1.25"}, L"名称,数量\nA,3.75\n"},
        {{L"A,2.5", L"A,1"}, L"名称,数量\nA,3\n"},
        {{L"A,\"1.5\"", L"A,\"2.0\""}, L"名称,数量\nA,\"3.5\"\n"},
        {{L"A,1", L"B,2", L"A,4"}, L"名称,数量\nA,5\nB,2\n"},
        {{L"A,1", L"A,2,X"}, L"名称,数量\nA,1\nA,2,X\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.aggregate));
        // One item per code line; their own texts and lengths do not matter here.
        std::vector<ItemSpec> items(c.lines.size(), {L"配管", L"SGP", L"50", L"A", 0, 1000});
        m_lines.clear();
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            m_lines[static_cast<std::uint32_t>(i + 1)] = c.lines[i];
        // Build numbers the items from 1, which matches the i + 1 used as key above.
        Build(items, {});
        const ReportResult result = Write();
        EXPECT_EQ(result.messageId, res::kCiNetDone);
        EXPECT_FALSE(fs::exists(m_root / "codes.txt")) << "the CI-NET output switch is off";
        std::wstring expected = c.aggregate;
        // The cases are written with plain line feeds, the files with CR LF.
        host::ReplaceAll(expected, L"\n", L"\r\n");
        EXPECT_EQ(Bytes(m_root / "codes集計.txt"), Cp932(expected));
        FreeGroupList(m_root1);
        m_root1 = nullptr;
    }
}

TEST_F(CodeOutputTest, TheSwitchOnWritesTheMainFileAndErrorsGoBesideIt)
{
    Build({{L"配管", L"SGP", L"50", L"A", 0, 1000}, {L"配管", L"SGP", L"50", L"A", 0, 1000},
           {L"配管", L"SGP", L"50", L"A", 0, 1000}}, {});
    m_lines = {{1, L"A,1"}, {2, L"Z9999999999999,1"}, {3, L"A,2"}};
    m_settings.ciNetOutput = true;
    // With this mark the aggregate file ends in .csv instead of the .txt of the output path.
    m_settings.trailingMark = true;
    ASSERT_EQ(Write().messageId, res::kCiNetDone);
    EXPECT_EQ(Bytes(m_root / "codes.txt"), Cp932(L"名称,数量\r\nA,1\r\nA,2\r\n"));
    // A,1 and A,2 are summed to A,3; the error line between them takes no part and goes to the
    // .err file alone.
    EXPECT_EQ(Bytes(m_root / "codes集計.csv"), Cp932(L"名称,数量\r\nA,3\r\n"));
    EXPECT_EQ(Bytes(m_root / "codes.err"), Cp932(L"Z9999999999999,1\r\n"));
}

TEST_F(CodeOutputTest, EachFailureGivesItsBoxAndWritesNothingFurther)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        unsigned message;
        bool freeTree;
        std::vector<const char*> absent;
    };
    // The cases follow the order of the writer's steps. A bad table stops it before any file is
    // made, and then come the main, the aggregate and the error file. Up to the main file the tree
    // is to be kept; once that file is written, a later failure lets it go. A folder under the
    // file's name is what makes the last two unwritable.
    const Case cases[] = {
        {"no index row", [this] { m_table.erase(m_table.begin()); }, res::kNoIndexRow, false,
         {"codes.txt", "codes集計.txt", "codes.err"}},
        {"no quantity column", [this] { m_table[1][2] = L"S120"; }, res::kNoIndexRow, false,
         {"codes.txt", "codes集計.txt", "codes.err"}},
        {"main file in a missing folder",
         [this] { m_settings.outputPath = L"missing/codes.txt"; }, res::kCannotWriteOutput, false,
         {"missing"}},
        {"aggregate file is a folder",
         [this] { fs::create_directories(m_root / "codes集計.txt"); }, res::kCannotWriteAggregate,
         true, {"codes.err"}},
        {"error file is a folder", [this] { fs::create_directories(m_root / "codes.err" / "x"); },
         res::kCannotWriteErrors, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Table and path are set again for each case, because the case before may have changed
        // them.
        m_table = {{L"インデックス", L"名称", L"", L"数量"}, {L"K1", L"\"A\"", L"S304"}};
        m_settings.outputPath = L"codes.txt";
        Build({{L"配管", L"SGP", L"50", L"A", 0, 1000}, {L"配管", L"SGP", L"50", L"A", 0, 1000}},
              {});
        // The second item gives an error line, so that the error file has something to hold.
        m_lines = {{1, L"A,1"}, {2, L"Z9999999999999,1"}};
        m_settings.ciNetOutput = true;
        // Runs after the defaults above, which would otherwise undo the change.
        c.arrange();
        const ReportResult result = Write();
        EXPECT_EQ(result.messageId, c.message);
        EXPECT_TRUE(result.error);
        EXPECT_EQ(result.freeTree, c.freeTree);
        for (const char* file : c.absent)
            EXPECT_FALSE(fs::exists(m_root / fs::u8path(file))) << file;
        FreeGroupList(m_root1);
        m_root1 = nullptr;
        // Files and folders of this case would make the next one fail or pass for the wrong
        // reason; names that do not exist are passed over.
        for (const char* left : {"codes.txt", "codes集計.txt", "codes.err", "missing"})
            fs::remove_all(m_root / fs::u8path(left));
    }
}

TEST_F(ReportWriterTest, TheMorvanLinkFileReplacesTheCodeFiles)
{
    const TableRows table = {{L"インデックス", L"材料", L"数量", L"サイズ", L"用途", L"部材"},
                             {L"W1", L"SNET", L"S304", L"S120", L"SC01", L"SXXX"}};
    Build({{L"配管", L"SGP", L"50", L"A", 0, 1000}, {L"配管", L"SGP", L"50", L"A", 0, 2000}}, {});
    m_settings.outputClass = 2;
    m_settings.morvan = true;
    m_settings.ciNetOutput = true;
    m_settings.separator = L",";
    m_settings.outputPath = L"link.txt";
    m_hooks.ciNetCodes = &table;
    m_hooks.linkRecords = [](const TakeOffItem& item, const LinkColumns&,
                             std::vector<LinkRecord>& records) {
        LinkRecord record;
        // The two items' records differ in the quantity alone, 1.0 and 2.0, so they end up as one
        // line with 3.0.
        record.fields = {L"1", L"A1", L"D1", L"M1", L"1", L"P03", L"M1",
                         host::Format(L"%.1lf", item.length / 1000), L"20", L"4", L"x"};
        records.push_back(record);
    };
    ReportResult result = Write();
    EXPECT_EQ(result.messageId, res::kCiNetDone);
    EXPECT_EQ(Bytes(m_root / "link.csv"), Cp932(L"材料,数量,サイズ,用途,部材\r\n17,3.0,20,4,x\r\n"));
    // The code files stay away even though the CI-NET output switch is on.
    for (const char* none : {"link.txt", "link集計.txt", "link.err"})
        EXPECT_FALSE(fs::exists(m_root / fs::u8path(none))) << none;
    // The same kind of table without the 部材 column and its SXXX cell.
    const TableRows withoutMember = {{L"インデックス", L"材料"}, {L"W1", L"S304", L"S120", L"SC01"}};
    m_hooks.ciNetCodes = &withoutMember;
    // Removed so that the last check speaks of the second run and not of the first.
    fs::remove(m_root / "link.csv");
    // Uses the same tree once more, which works because the writer has not freed it.
    result = Write();
    EXPECT_EQ(result.messageId, res::kNoMorvanIndexRow);
    EXPECT_TRUE(result.error);
    EXPECT_FALSE(fs::exists(m_root / "link.csv"));
}

TEST_F(ReportWriterTest, AnUnwritableTargetLeavesThePreviousFileWhole)
{
    BuildSample();
    m_settings.outputClass = 0;
    std::ofstream(m_root / "sheet.csv", std::ios::binary) << "previous";
    // Read-only, so the writer cannot replace the contents; the mode is given back at the end for
    // the next clean-up.
    ASSERT_EQ(::chmod((m_root / "sheet.csv").c_str(), 0444), 0);
    const ReportResult result = Write();
    EXPECT_EQ(result.messageId, res::kCannotWriteOutput);
    EXPECT_TRUE(result.error);
    EXPECT_FALSE(result.freeTree) << "the tree stays for another try";
    // The old contents must be whole: a file emptied before the failure was noticed would show
    // here.
    EXPECT_EQ(Bytes(m_root / "sheet.csv"), "previous");
    (void)::chmod((m_root / "sheet.csv").c_str(), 0644);
}

TEST_F(ReportWriterTest, TheFilesBesideTheOutputCutItsExtension)
{
    // 集計 goes between the name and the extension. The flag picks .csv in place of .txt, and the
    // folder is left as it was.
    EXPECT_EQ(AggregateFileName(L"C:\\out\\floor.txt", false), L"C:\\out\\floor集計.txt");
    EXPECT_EQ(AggregateFileName(L"C:\\out\\floor.csv", true), L"C:\\out\\floor集計.csv");
    EXPECT_EQ(ErrorFileName(L"C:\\out\\floor.txt"), L"C:\\out\\floor.err");
}

}  // namespace
}  // namespace kxreport::testing
