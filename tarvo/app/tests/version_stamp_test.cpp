// The version values built into the module, KX_VERNUM, the drawing stamp with its one-time
// conversion of older drawings, and the old layer names.
#include "tarvo/app/shell/version_stamp.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/app/shell/version_values.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <algorithm>

namespace tarvo::testing {
namespace {

// Each drawing test opens a prepared drawing, may overwrite the revision number in its summary
// information, and checks what CheckVersionStamp does to the stamp, the block definitions and the
// transcript. The helpers work on the current working database, so a test has to open its drawing
// before it calls them. Conversion is seen from outside: the named definition is gone, its linked
// reference points to a name starting with *U, and the line below is in the transcript. The
// remaining tests cover the built-in version values, the reading of a number from a stamp, and the
// renaming of old layers.
constexpr wchar_t kV15ConvertedLine[] = L"KXD-15000 図面に変換しました.....";

class VersionStampTest : public TarvoTest {
protected:
    host::Document& Open(const char* drawing)
    {
        auto doc = host::DocumentManager::Get().Open(TestData() / "conversion" / drawing);
        EXPECT_TRUE(doc);
        return **doc;
    }
    static host::Database& Db() { return *host::WorkingDatabase(); }

    // Reads the whole summary, changes one field and writes everything back, so that the title and
    // the other fields survive. It returns void because ASSERT_EQ can only be used in a void
    // function.
    static void SetStamp(const std::wstring& stamp)
    {
        host::SummaryInfo info = Db().GetSummaryInfo();
        info.revisionNumber = stamp;
        ASSERT_EQ(Db().SetSummaryInfo(info), host::Status::Ok);
    }
    static std::wstring Stamp() { return Db().GetSummaryInfo().revisionNumber; }

    // Lists the names in table order, which lets a test compare two snapshots for equality to show
    // that no definition was added, removed or renamed between them.
    static std::vector<std::wstring> BlockNames()
    {
        std::vector<std::wstring> names;
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        for (const host::ObjectId id : table->Records())
            if (auto block = host::OpenForRead<host::BlockRecord>(id))
                names.push_back(block->Name());
        return names;
    }
    static bool HasBlock(std::wstring_view name)
    {
        const auto names = BlockNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The definition every linked reference of model space points to, by the reference's link.
    static std::map<std::wstring, std::wstring> DefinitionsByLink()
    {
        // Keyed by the first string of KX_LINK, so two references with the same link leave only
        // the later one in the map. Entities that are no block reference, or carry no link, are
        // passed over.
        std::map<std::wstring, std::wstring> result;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            auto link = hostutil::XDataStrings(id, L"KX_LINK");
            if (!reference || !link)
                continue;
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            result[(*link)[0]] = block->Name();
        }
        return result;
    }
    // Counts over all the text since the transcript was last cleared, so several checks within one
    // test add up.
    static int CountV15ConvertedLines()
    {
        const std::wstring text = host::Transcript::Get().Text();
        int count = 0;
        for (auto at = text.find(kV15ConvertedLine); at != std::wstring::npos;
             at = text.find(kV15ConvertedLine, at + 1))
            ++count;
        return count;
    }
};

TEST_F(VersionStampTest, TheBuiltVersionValuesAreRead)
{
    std::wstring version, date, revision;
    GetVersionValues(version, date, revision);
    EXPECT_EQ(version, L"V3.0R0S1P0");
    EXPECT_EQ(date, L"2017/12/27");
    EXPECT_EQ(revision, L"KXD-30000");

    // A block without the values, or with an empty one, reads "unknown" for each.
    const VersionEntry partial[] = {{L"KX_VERSION", L"V9"}, {L"KX_VERDATE", L""}};
    // KX_VERDATE is present with an empty value while the revision has no entry at all, so the two
    // "unknown" results below come from different conditions.
    const VersionValues fromPartial = ReadVersionValues(partial);
    EXPECT_EQ(fromPartial.version, L"V9");
    EXPECT_EQ(fromPartial.date, L"unknown");
    EXPECT_EQ(fromPartial.revision, L"unknown");
    EXPECT_EQ(ReadVersionValues({}).revision, L"unknown");
}

TEST_F(VersionStampTest, VernumPrintsTheProductInformation)
{
    PrintVersionNumber();
    // Compares the whole transcript rather than searching it, so an additional line or a changed
    // space fails the test.
    EXPECT_EQ(host::Transcript::Get().Text(),
              L"Korvex 製品情報....\n"
              L"ﾊﾞｰｼﾞｮﾝ:\"V3.0R0S1P0\"   作成日:\"2017/12/27\"   改訂番号:\"KXD-30000\"\n");
}

TEST_F(VersionStampTest, RevisionNumbersAreReadFromTheFifthCharacter)
{
    struct Case {
        const wchar_t* stamp;
        int number;
    };
    // Four characters are skipped whatever they are: "ABCD12x" leaves "12x", and reading stops at
    // the x with 12. "KXD-" leaves nothing and the three-character stamps have no fifth character,
    // so they give 0.
    const Case cases[] = {{L"KXD-10000", 10000}, {L"KXD-", 0},     {L"KXD", 0},
                          {L"断面図", 0},        {L"ABCD12x", 12}, {L"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.stamp));
        EXPECT_EQ(RevisionNumberOf(c.stamp), c.number);
    }
}

TEST_F(VersionStampTest, TheStampDecidesRestampingAndConversion)
{
    struct Case {
        const char* what;
        const wchar_t* stamp;
        const wchar_t* stampAfter;
        bool converted;
    };
    // Two decisions are separated here. A stamp equal to the current one, ignoring case, is left
    // exactly as spelled, hence the lower-case stampAfter. Any other stamp is replaced, and its
    // number decides on conversion: 14999 is below 15000 and converts, 20000 does not, and "KXD"
    // reads as 0 and so converts like an empty stamp.
    const Case cases[] = {
        {"no stamp: stamped and converted", L"", L"KXD-30000", true},
        {"the current revision: untouched", L"KXD-30000", L"KXD-30000", false},
        {"compared upper-cased", L"kxd-30000", L"kxd-30000", false},
        {"below 15000: restamped and converted", L"KXD-10000", L"KXD-30000", true},
        {"14999 still converts", L"KXD-14999", L"KXD-30000", true},
        {"another revision at 15000 or above: restamped only", L"KXD-20000", L"KXD-30000", false},
        {"a short stamp reads 0", L"KXD", L"KXD-30000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A converted drawing has lost its named definitions and the transcript keeps growing, so
        // each case needs a newly opened drawing and an empty transcript.
        host::DocumentManager::Get().CloseAll();
        host::Transcript::Get().Clear();
        Open("old_drawing.dxf");
        SetStamp(c.stamp);
        CheckVersionStamp();
        EXPECT_EQ(Stamp(), c.stampAfter);
        const auto definitions = DefinitionsByLink();
        EXPECT_EQ(HasBlock(L"KK-FAN"), !c.converted);
        // at() throws when the link is absent, so this also shows that the reference kept its
        // KX_LINK record through the conversion.
        EXPECT_EQ(definitions.at(L"機器/空調機器/FAN-01").starts_with(L"*U"), c.converted);
        // The anonymous definition is never touched.
        EXPECT_EQ(definitions.at(L"経路/配管/エルボ"), L"*U1");
        EXPECT_TRUE(HasBlock(L"PLAIN"));
        EXPECT_EQ(CountV15ConvertedLines(), c.converted ? 1 : 0);
    }
}

TEST_F(VersionStampTest, AnOldDrawingIsConvertedOnceKeepingTheOldName)
{
    Open("old_drawing.dxf");
    EXPECT_EQ(Stamp(), L"KXD-10000");
    CheckVersionStamp();
    EXPECT_EQ(Stamp(), L"KXD-30000");
    const std::wstring renamed = DefinitionsByLink().at(L"機器/空調機器/FAN-01");
    ASSERT_TRUE(renamed.starts_with(L"*U"));
    // *U1 already belongs to the elbow's definition, so the converted one must get another
    // anonymous name.
    EXPECT_NE(renamed, L"*U1");
    auto definition = host::OpenForRead<host::BlockTable>(Db().BlockTableId())->GetId(renamed);
    ASSERT_TRUE(definition);
    // The old name lives on as extended data on the definition itself, the only place checked here
    // where KK-FAN can still be found after the renaming.
    EXPECT_EQ(hostutil::XDataStrings(*definition, L"KX_ELEMENT"),
              std::optional<host::StringList>({L"KK-FAN"}));
    auto untouched = host::OpenForRead<host::BlockTable>(Db().BlockTableId())->GetId(L"*U1");
    ASSERT_TRUE(untouched);
    EXPECT_FALSE(hostutil::HasXData(*untouched, L"KX_ELEMENT"));

    // The next set-up finds the current stamp: nothing more happens.
    const auto blocks = BlockNames();
    CheckVersionStamp();
    EXPECT_EQ(BlockNames(), blocks);
    // The transcript was not cleared between the two checks, so a total of 1 means that the second
    // one printed no conversion line.
    EXPECT_EQ(CountV15ConvertedLines(), 1);
}

TEST_F(VersionStampTest, ALinkedSectionDrawingIsRestampedAndConvertedEveryTime)
{
    host::Document& plan = Open("old_drawing.dxf");
    host::Document& section = Open("section_drawing.dxf");
    CSecCtrl::RegisterPlan({&plan, {L"A-A"}, {&section}});
    // The stamp check works on the current drawing, so the section has to be opened after the
    // plan.
    ASSERT_EQ(host::DocumentManager::Get().Current(), &section);

    CheckVersionStamp();
    // A linked section gets this word instead of the revision. RevisionNumberOf reads it as 0,
    // below the 15000 limit, which fits the repeated conversion below.
    EXPECT_EQ(Stamp(), L"断面図");
    EXPECT_FALSE(HasBlock(L"KK-DUCT"));
    EXPECT_EQ(CountV15ConvertedLines(), 1);

    // The conversion runs again on the next set-up: a named definition added since is converted.
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"KK-NEW"));
        ASSERT_TRUE(added);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto reference = space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d{500, 0, 0}, *added));
        ASSERT_TRUE(reference);
        // Lets go of the model space record before the new reference is written to through its id.
        space = {};
        ASSERT_EQ(hostutil::WriteXDataStrings(*reference, L"KX_LINK", {L"新規"}),
                  hostutil::XDataWrite::Written);
    }
    CheckVersionStamp();
    EXPECT_EQ(Stamp(), L"断面図");
    EXPECT_FALSE(HasBlock(L"KK-NEW"));
    EXPECT_EQ(CountV15ConvertedLines(), 2);
    // The registration is shared state that refers to this test's documents, so it must not
    // outlast the test.
    CSecCtrl::Clear();
}

TEST_F(VersionStampTest, OldLayerNamesBecomeTheCurrentOnes)
{
    Open("old_drawing.dxf");
    RenameOldLayers();
    auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
    EXPECT_FALSE(table->Has(L"接続"));
    EXPECT_FALSE(table->Has(L"注記ｻｲｽﾞ"));
    EXPECT_TRUE(table->Has(KXCONECT_LAYER));
    EXPECT_TRUE(table->Has(KXANNOSIZE_LAYER));
    // Pins the text of the constant, since the checks above would follow it if it were changed.
    EXPECT_EQ(KXANNOSIZE_LAYER, L"_KX_経路サイズ");
    // A name that only contains an old name stays.
    EXPECT_TRUE(table->Has(L"旧注記ｻｲｽﾞ"));
}

}  // namespace
}  // namespace tarvo::testing
