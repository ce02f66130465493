// The wire notation texts of wiring route pieces: what each text of the corpus parses into,
// the messages its faults write to the take-off's log, and the items the bookings make.
#include "tarvo/ui/takeoff/wire_spec.h"

#include "tarvo/ui/takeoff/takeoff_tables.h"
#include "tarvo_fixture.h"

#include "kxcomn/data/settings.h"

#include "host/base/text.h"
#include "host/base/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Fixture shared by the tests below. It gives the parser two small tables and a log file, so a
// test can check both the fields a text leaves in CWireSpec and the messages the parse wrote.
class WireSpecTest : public TarvoTest {
protected:
    // The base SetUp runs first, so the values set here go on top of what it prepares.
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The two tables hold their pairs in opposite order: a wire kind row is item name then
        // code, a conduit material row is code then name. Texts below use codes from neither
        // table, such as abc and GP, to show what happens to them.
        TakeOff().wireKinds = {{L"電線", L"IV"}, {L"ケーブル", L"VVF"}, {L"ケーブル", L"CV"}};
        TakeOff().conduitMaterials = {{L"E", L"薄鋼電線管"}, {L"PF", L"合成樹脂可とう電線管"}};
        TakeOff().logFile = host::PathToText(Root() / "takeoff.log");
    }

    // The log's text; empty without a log.
    std::wstring LogText() const
    {
        host::TextFile file;
        // Any status but Ok gives the empty string, so a test expecting L"" also passes when no
        // log file was ever created.
        if (file.Open(TakeOff().logFile, L"r") != host::Status::Ok)
            return {};
        std::wstring text;
        // Lines are read with their line ends kept; the trace test searches for texts ending in
        // \n.
        while (const auto line = file.ReadLine(true))
            text += *line;
        return text;
    }

    // Parses one text into a freshly reset spec. ExtractString returns true for a fault, not for
    // success, and callers that do not need the answer leave out the pointer.
    CWireSpec Parsed(const std::wstring& text, bool* fault = nullptr)
    {
        CWireSpec spec;
        spec.Reset();
        const bool result = spec.ExtractString(text);
        if (fault != nullptr)
            *fault = result;
        return spec;
    }
};

// One text and the fields expected from it. The cases are brace-initialised by position, so the
// field order must match the rows. A text that states no wire or set count expects 1 for it, not
// 0.
struct ParseCase {
    const wchar_t* text;
    const wchar_t* type;
    const wchar_t* size;
    std::vector<std::wstring> cores;
    int wires;
    const wchar_t* earth;
    const wchar_t* material;
    const wchar_t* conduitSize;
    int sets;
    bool fault;
};

TEST_F(WireSpecTest, EachTextOfTheCorpusGivesItsFields)
{
    // Position decides what a part means. In "IV5.5x3 E5.5(E25)x2" the x3 before the conduit is
    // the wire count 3, E5.5 outside the brackets is earth size 5.5, (E25) is material E with size
    // 25, and the x2 after the bracket is the set count 2.
    const ParseCase cases[] = {
        {L"IV5.5", L"IV", L"5.5", {}, 1, L"", L"", L"", 1, false},
        {L"IV5.5x3", L"IV", L"5.5", {}, 3, L"", L"", L"", 1, false},
        {L"CV8-3C", L"CV", L"8", {L"3C"}, 1, L"", L"", L"", 1, false},
        {L"CV8-3C(E25)", L"CV", L"8", {L"3C"}, 1, L"", L"E", L"25", 1, false},
        {L"IV5.5x3 E5.5(E25)x2", L"IV", L"5.5", {}, 3, L"5.5", L"E", L"25", 2, false},
        {L"(E19)x2", L"", L"", {}, 1, L"", L"E", L"19", 2, false},
        {L"E5.5", L"", L"", {}, 1, L"5.5", L"", L"", 1, false},
        {L"CV5.5-2C+3C", L"CV", L"5.5", {L"2C", L"3C"}, 1, L"", L"", L"", 1, false},
        // A conduit not closed by ")" still reads its sets, with a warning line only.
        {L"(E19x2", L"", L"", {}, 1, L"", L"E", L"19", 2, false},
        {L"(E19", L"", L"", {}, 1, L"", L"E", L"19", 1, false},
        {L"(E19)x0", L"", L"", {}, 1, L"", L"E", L"19", 1, false},
        // Faults: the wire kind then holds the whole text as passed.
        {L"IV5.5xA", L"IV5.5xA", L"5.5", {}, 1, L"", L"", L"", 1, true},
        {L"(E19)abc", L"(E19)abc", L"", {}, 1, L"", L"E", L"19", 1, true},
        {L"(E19)x-2", L"(E19)x-2", L"", {}, 1, L"", L"E", L"19", 1, true},
        // Cores that fail a test are emptied.
        {L"CV8-10C+2c", L"CV8-10C+2c", L"8", {L"", L""}, 1, L"", L"", L"", 1, true},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        bool fault = false;
        const CWireSpec spec = Parsed(c.text, &fault);
        EXPECT_EQ(spec.m_WireType, c.type);
        EXPECT_EQ(spec.m_WireSize, c.size);
        // The whole vector is compared, so refused cores must stay as empty entries: two of them
        // are not equal to an empty list.
        EXPECT_EQ(spec.m_Core, c.cores);
        EXPECT_EQ(spec.m_WireCount, c.wires);
        EXPECT_EQ(spec.m_EirthSize, c.earth);
        EXPECT_EQ(spec.m_ElecPipeMatr, c.material);
        EXPECT_EQ(spec.m_ElecPipeSize, c.conduitSize);
        // A set count of zero and a negative one differ: x0 gives 1 without a fault, while x-2
        // also leaves 1 but reports a fault.
        EXPECT_EQ(spec.m_SetCount, c.sets);
        EXPECT_EQ(fault, c.fault);
    }
}

TEST_F(WireSpecTest, TextsMeaningNoWiringAreKeptWholeWithoutAFault)
{
    for (const wchar_t* text : {L"-", L"－", L"x"}) {
        // Starts as true so that the check for false proves the parse answered.
        bool fault = true;
        EXPECT_EQ(Parsed(text, &fault).m_WireType, text);
        EXPECT_FALSE(fault);
    }
    // Blank texts differ from the marks above: the wire kind stays empty instead of keeping the
    // text.
    for (const wchar_t* text : {L"", L"   "}) {
        bool fault = true;
        const CWireSpec spec = Parsed(text, &fault);
        EXPECT_FALSE(fault);
        EXPECT_TRUE(spec.m_WireType.empty());
        EXPECT_EQ(spec.m_WireCount, 1);
    }
    // Read after both loops, so one check covers all five texts.
    EXPECT_EQ(LogText(), L"") << "nothing is logged for them";
}

TEST_F(WireSpecTest, AWireCountThatIsNoNumberWritesTheSyntaxErrorAndMessage678)
{
    bool fault = false;
    const CWireSpec spec = Parsed(L"IV5.5xA", &fault);
    EXPECT_TRUE(fault);
    EXPECT_EQ(spec.m_WireCount, 1);
    const std::wstring log = LogText();
    EXPECT_NE(log.find(L"-Error- syntax error:[A]"), std::wstring::npos) << host::ToUtf8(log);
    // The message says the wire count is invalid and quotes 0, the value refused, whereas
    // m_WireCount ends up as 1. The syntax error line quotes the text after the x instead.
    EXPECT_NE(log.find(L"-Error- 条数[0]が不正な値です"), std::wstring::npos) << host::ToUtf8(log);
}

TEST_F(WireSpecTest, AnOpenConduitWritesAWarningLineAndANegativeSetCountMessage682)
{
    (void)Parsed(L"(E19x2");
    std::wstring log = LogText();
    EXPECT_NE(log.find(L"-Warning- syntax error:[x2]"), std::wstring::npos) << host::ToUtf8(log);
    // This check has to come before the next parse, which does write -Error- lines.
    EXPECT_EQ(log.find(L"-Error-"), std::wstring::npos) << host::ToUtf8(log);

    (void)Parsed(L"(E19)x-2");
    log = LogText();
    // The quoted rest starts after the x here, but includes it for the open conduit above, where
    // reading stopped at the missing bracket.
    EXPECT_NE(log.find(L"-Error- syntax error:[-2]"), std::wstring::npos) << host::ToUtf8(log);
    EXPECT_NE(log.find(L"-Error- セット数[-2]が不正な値です"), std::wstring::npos)
        << host::ToUtf8(log);
}

TEST_F(WireSpecTest, TheTextAfterAConduitIsReadAsTheWireKindAndRefusedByTheTable)
{
    (void)Parsed(L"(E19)abc");
    const std::wstring log = LogText();
    EXPECT_NE(log.find(L"syntax error:[abc]"), std::wstring::npos) << host::ToUtf8(log);
    // The message says that wire kind abc is not defined. It quotes only the part after the
    // conduit, although m_WireType then holds the whole text.
    EXPECT_NE(log.find(L"配線種別[abc]が定義されていません"), std::wstring::npos)
        << host::ToUtf8(log);
}

TEST_F(WireSpecTest, TraceLinesAreWrittenOnlyWithTheTraceLevelSet)
{
    (void)Parsed(L"IV5.5x3");
    EXPECT_EQ(LogText(), L"");
    // The same text is parsed before and after this line, so the trace level alone accounts for
    // the new lines.
    TakeOff().traceLevel = 1;
    (void)Parsed(L"IV5.5x3");
    const std::wstring log = LogText();
    EXPECT_NE(log.find(L"ExtractString buff = [IV5.5x3]\n"), std::wstring::npos);
    EXPECT_NE(log.find(L"m_WireCount    =3\n"), std::wstring::npos) << host::ToUtf8(log);
}

TEST_F(WireSpecTest, AConduitWithoutMaterialIsNamedByItsSize)
{
    // Only a text without a material has its name chosen by size: 19 gives the thin-steel name, 16
    // the thick-steel name and 28 the general one. With material E the caller's name is left as it
    // was.
    const struct {
        const wchar_t* text;
        const wchar_t* name;
    } cases[] = {{L"(19)", L"薄鋼電線管"}, {L"(16)", L"厚鋼電線管"}, {L"(28)", L"電線管"},
                 {L"(E28)", L"as given"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring name = L"as given";
        Parsed(c.text).ConduitNameBySize(name);
        EXPECT_EQ(name, c.name);
    }
}

TEST_F(WireSpecTest, BendConduitsOfSize28OrMoreOfTheListedMaterialsNeedANormalBend)
{
    // Answer 0 means a normal bend is needed, 1 that it is not. E25 fails on size and PF36 on
    // material. Were 104 cut to its first two digits, it would read as 10 and wrongly answer 1.
    const struct {
        const wchar_t* s002;
        const wchar_t* material;
        const wchar_t* size;
        int answer;
    } cases[] = {
        {L"IV5.5(E31)", L"E", L"31", 0},
        // The whole size is taken, however many digits it has: 104 is a thick-steel size.
        {L"(GP104)", L"GP", L"104", 0},
        {L"IV5.5(VE104)", L"VE", L"104", 0},
        {L"(HIVE36)", L"HIVE", L"36", 0},
        {L"(E25)", L"E", L"25", 1},
        {L"(PF36)", L"PF", L"36", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.s002));
        std::wstring material, size;
        EXPECT_EQ(CWireSpec::ReadBendConduitText(c.s002, material, size), c.answer);
        // Material and size are filled in for both answers, so a 1 does not mean that no conduit
        // was read.
        EXPECT_EQ(material, c.material);
        EXPECT_EQ(size, c.size);
    }
    // Without a conduit in the text the answer is also 1, but the material passed in keeps its
    // value.
    std::wstring material = L"kept", size = L"kept";
    EXPECT_EQ(CWireSpec::ReadBendConduitText(L"IV5.5", material, size), 1);
    EXPECT_EQ(material, L"kept");
}

// A bend's conduit is read as the wire text of its run reads it, so that its normal
// bend is counted under the conduit the run books.
TEST_F(WireSpecTest, ABendsConduitSplitsAsItsRunsWireTextDoes)
{
    // Several of these materials are missing from the fixture's table, and the last text has a set
    // count, which must not become part of the conduit: "(E19)x2" gives E and 19.
    for (const wchar_t* s002 :
         {L"IV5.5(VE104)", L"(GP104)", L"CV8-3C(E31)", L"(HIVE36)", L"(PE28)", L"(E19)x2"}) {
        SCOPED_TRACE(host::ToUtf8(s002));
        const CWireSpec spec = Parsed(s002);
        std::wstring material, size;
        (void)CWireSpec::ReadBendConduitText(s002, material, size);
        // The material as the text wrote it (the check of the material table may empty the
        // parsed one) and the size as parsed.
        EXPECT_EQ(material + size, spec.m_ElecPipe);
        EXPECT_EQ(size, spec.m_ElecPipeSize);
    }
}

TEST_F(WireSpecTest, TheBookingsMakeTheirItemsWithTheStatedFields)
{
    CWireSpec spec = Parsed(L"CV5.5-2C+3C(E25)x2");
    // Set before booking, because the items take their owner from it.
    spec.m_RouteId = host::ObjectId::Make(1, 7);
    QuantityItems items;
    spec.AddWireItems(items, L"ケーブル", 10.0, L"S315");
    // Stops the test here on a wrong size, since the lines below index into the list.
    ASSERT_EQ(items.size(), 2u) << "one item per core";
    const auto& values = items[0]->columns[wiring::kItemValueBlock];
    EXPECT_EQ(items[0]->name, L"ケーブル");
    EXPECT_EQ(items[0]->unit, L"m");
    EXPECT_EQ(values[0], L"CV");
    EXPECT_EQ(values[1], L"5.5");
    EXPECT_EQ(values[2], L"2C");
    EXPECT_EQ(items[1]->columns[wiring::kItemValueBlock][2], L"3C");
    EXPECT_EQ(items[0]->quantityMode, 1);
    // Lengths are booked in quantity with count left at 0; normal bends are counted in count
    // instead.
    EXPECT_EQ(items[0]->count, 0);
    // Each core's item carries the full length; it is not divided between the cores.
    EXPECT_DOUBLE_EQ(items[0]->quantity, 20.0) << "1 wire x 10 m x 2 sets";
    EXPECT_EQ(items[0]->remark, L"S315");
    EXPECT_EQ(items[0]->owner, spec.m_RouteId);

    QuantityItems conduits;
    spec.AddConduitItems(conduits, L"薄鋼電線管", 10.0, L"");
    spec.AddConduitItems(conduits, L"薄鋼電線管", 5.0, L"");
    ASSERT_EQ(conduits.size(), 1u) << "the second booking adds to the matching item";
    // The set count applies to each booking before they are added: 10 x 2 + 5 x 2 = 30.
    EXPECT_DOUBLE_EQ(conduits[0]->quantity, 30.0);

    QuantityItems raw;
    // Static, so it needs no parsed spec: the text itself becomes the item name and the length is
    // booked unmultiplied.
    CWireSpec::AddRawItem(raw, L"IV5.5xA", 4.0);
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0]->name, L"IV5.5xA");
    EXPECT_DOUBLE_EQ(raw[0]->quantity, 4.0);
}

TEST_F(WireSpecTest, ANormalBendOfAnExistingItemRaisesItsCountAndOthersInsertInOrder)
{
    QuantityItems items;
    CWireSpec e31 = Parsed(L"(E31)");
    e31.CountNormalBend(items);
    e31.CountNormalBend(items);
    // The second call found the item of the first and raised its count to 2 rather than adding
    // another.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->count, 2);
    EXPECT_EQ(items[0]->unit, L"個");
    CWireSpec e28 = Parsed(L"(E28)");
    e28.CountNormalBend(items);
    ASSERT_EQ(items.size(), 2u);
    // E28 was counted last yet stands at index 0, so new items are inserted in size order, not
    // appended.
    EXPECT_EQ(items[0]->columns[wiring::kItemValueBlock][1], L"28") << "28 sorts before 31";
}

TEST_F(WireSpecTest, TheTakeOffTablesLogAndTraceLevelAreReadAsTheTakeOffGivesThem)
{
    // Drops the rows SetUp put in. They hold the same names for VVF and E, so without this the
    // lookups could pass without the loaded files.
    ResetTakeOffTables();
    LoadTakeOffTables(host::PathToText(fs::path(KX_SOURCE_ROOT) / "data" / "System"));
    std::wstring name = L"unchanged";
    EXPECT_EQ(LookUpWireKindName(L"VVF", name), 0);
    EXPECT_EQ(name, L"ケーブル");
    // Puts the marker back, because the lookup above overwrote it; a failed lookup returns 1 and
    // must leave the name alone.
    name = L"unchanged";
    EXPECT_EQ(LookUpWireKindName(L"X", name), 1) << "a row starting with # is dropped";
    EXPECT_EQ(name, L"unchanged");
    EXPECT_EQ(LookUpConduitMaterialName(L"E", name), 0);
    EXPECT_EQ(name, L"薄鋼電線管");
    // A .csv ending is replaced by .log, while the .txt path below keeps its ending and has .log
    // added.
    EXPECT_EQ(TakeOffLogPath(L"C:\\out\\report.csv"), L"C:\\out\\report.log");
    EXPECT_EQ(TakeOffLogPath(L"C:\\out\\report.txt"), L"C:\\out\\report.txt.log");
    UseSettingsText("集計出力=-3");
    KxComn_SetIniFile(L"QZMEAEEEE2017.ini");  // as the plug-in's load names the settings file
    // A negative level is read as 0.
    EXPECT_EQ(ReadTakeOffTraceLevel(), 0);
    UseSettingsText("集計出力=2");
    EXPECT_EQ(ReadTakeOffTraceLevel(), 2);
}

TEST_F(WireSpecTest, AttributeValuesCompareByTheirType)
{
    EXPECT_LT(CWireSpec::CompareByAttributeType(L"A", L"B", 1), 0);
    // Type 4 compares as numbers and returns the difference, 10 - 4 = 6; as text, "10" would come
    // before "4".
    EXPECT_EQ(CWireSpec::CompareByAttributeType(L"10", L"4", 4), 6);
    // Type 6 compares values, so a trailing zero makes no difference.
    EXPECT_EQ(CWireSpec::CompareByAttributeType(L"5.50", L"5.5", 6), 0);
    // Type 9 reports even different texts as equal.
    EXPECT_EQ(CWireSpec::CompareByAttributeType(L"x", L"y", 9), 0);
}

}  // namespace
}  // namespace tarvo::testing
