// The records the palette writes on a part it places: pipe ports from the size, the maker test
// and riser search, the riser's view, the table flags, extended data and element names, and the
// names of route symbols placed in side views.
#include "tarvo/equipment/palette/kiki_attribute_records.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/db/entities/line.h"

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment;

// Drives the palette's record functions against parts built in a drawing and part tables written
// under the installation folder. The tests hand over record lists of the form id|value|flags and
// compare the rewritten entries as exact text, so a change of number format or flags shows up
// here. The current part is held by KikiPlacement() and not by the fixture, so a test that depends
// on the part's symbol sets it first through CurrentPartSymbol.
class KikiAttributeRecordsTest : public PartBlocksTest {
protected:
    // A part table under C:\kx\Parts\機器 with the given rows; its host path.
    std::wstring Table(const char* name, const std::string& rows)
    {
        // The bytes go below Installation(), while the caller gets the C:\kx spelling of the same
        // place. The code under test opens the table by that host path, so both spellings must
        // keep naming one file.
        WriteBytes(Installation() / "Parts" / "機器" / name, rows);
        return L"C:\\kx\\Parts\\機器\\" + host::FromUtf8(name);
    }
    // The current part with a table whose single-line symbol is symbol.
    void CurrentPartSymbol(const std::string& symbol)
    {
        // The table has one fixed name, so a second call in a test overwrites the first table. The
        // pipe port test depends on this: it changes the symbol while the path in tablePaths[0]
        // stays the same.
        KikiPlacement().currentPart.tablePaths[0] =
            Table("部品.csv", "SSNM|" + symbol + "|6|0|99|0|\nSDNM|X|6|0|99|0|\n");
    }
    // The id is matched together with its bar at the start of the entry, so SPP1 cannot pick up an
    // id that merely begins with SPP1. A missing entry comes back as "(none)", which makes a
    // failed comparison readable.
    static std::wstring Entry(const host::StringList& list, const std::wstring& id)
    {
        for (const std::wstring& entry : list)
            if (entry.rfind(id + L"|", 0) == 0)
                return entry;
        return L"(none)";
    }
    // An empty maker leaves the part without attributes, "-" gives it an SMFG with no value, and
    // other text becomes the value itself. The marks lie 100 apart along x, so risers placed at x
    // 0, 100 and 200 touch end to end. The sixth field of the link record is the view, 01 by
    // default.
    host::ObjectId Riser(const wchar_t* name, host::Point3d at, const std::wstring& maker,
                         const std::wstring& link = L"1|a|b|||01|0|")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
        spec.linkRecord = link;
        if (!maker.empty())
            spec.attributes = {{L"SMFG", maker == L"-" ? L"" : maker}, {L"S401", L"1200"},
                               {L"SNAM", L"R-1"}};
        return builder->Place(spec);
    }

    CKikiDlg palette;
};

TEST_F(KikiAttributeRecordsTest, APipeSizePartGainsItsPortRecords)
{
    CurrentPartSymbol("PQV10031-A");
    host::StringList list = {L"2|管|1.00|", L"SSD0|50|6|0|99|1|"};
    WritePipePortRecords(palette, list);
    // The nominal diameter 50 goes into the fifth comma field of SPP1, and the outer diameter 60.5
    // that PipeSizeOfDiameter gives for 50 goes into the same field of SPP2.
    EXPECT_EQ(Entry(list, L"SPP1"), L"SPP1|P,,,,50,103.400000,E|6|0|99|1|");
    EXPECT_EQ(Entry(list, L"SPP2"), L"SPP2|P,,,,60.500000,0,D|6|0|99|1|");

    CurrentPartSymbol("PQV10001-A");
    host::StringList other = {L"2|管|1.00|", L"SSD0|50|6|0|99|1|"};
    WritePipePortRecords(palette, other);
    EXPECT_EQ(other.size(), 2u) << "a part of another symbol keeps its list";
}

TEST_F(KikiAttributeRecordsTest, ThePipeSizeTableGivesNominalAndOuterDiameters)
{
    struct Case {
        double diameter;
        int nominal;
        double outer;
    };
    // A diameter between two table sizes takes the larger one: 16 lies above 15 and becomes
    // nominal 20 with 27.2 outside. A diameter beyond the table is its own outer diameter, and its
    // nominal is cut to a whole number, so 612.7 gives 612 and not 613.
    const Case cases[] = {{15, 15, 21.7},   {16, 20, 27.2},   {50, 50, 60.5},  {300, 300, 318.5},
                          {330, 330, 355.6}, {600, 600, 609.6}, {700, 700, 700}, {612.7, 612, 612.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        const PipeSize size = PipeSizeOfDiameter(c.diameter);
        EXPECT_EQ(size.nominal, c.nominal);
        EXPECT_DOUBLE_EQ(size.outer, c.outer);
    }
}

TEST_F(KikiAttributeRecordsTest, ExistingPortRecordsOfSevenFieldsAreRewrittenOthersStay)
{
    // A record is rewritten when its value has seven comma fields. SPP1 keeps a, b, c and the
    // final X while fields five and six change from 0,0 to 330,339.480000.
    host::StringList list = {L"2|管|1.00|", L"SSD0|330|6|0|99|1|",
                             L"SPP1|P,a,b,c,0,0,X|6|0|99|1|", L"SPP2|P,a,b|6|0|99|1|"};
    WritePortRecordsOfSize(list);
    EXPECT_EQ(Entry(list, L"SPP1"), L"SPP1|P,a,b,c,330,339.480000,X|6|0|99|1|");
    EXPECT_EQ(Entry(list, L"SPP2"), L"SPP2|P,a,b|6|0|99|1|") << "three fields stay";

    // Here SPP2 has its fifth field replaced by 700 and keeps the 12 in the sixth, unlike SPP1,
    // where both fields are set. SPP1 is absent from the list and is therefore added whole.
    host::StringList second = {L"2|管|1.00|", L"SSD0|700|6|0|99|1|",
                               L"SPP2|P,a,b,c,0,12,E|6|0|99|1|"};
    WritePortRecordsOfSize(second);
    EXPECT_EQ(Entry(second, L"SPP2"), L"SPP2|P,a,b,c,700,12,E|6|0|99|1|");
    EXPECT_EQ(Entry(second, L"SPP1"), L"SPP1|P,,,,700,615.000000,E|6|0|99|1|");

    host::StringList without = {L"2|管|1.00|"};
    WritePortRecordsOfSize(without);
    EXPECT_EQ(without.size(), 1u) << "no SSD0, no ports";
}

TEST_F(KikiAttributeRecordsTest, TheMakerTestWantsAnSmfgThatIsNoRate)
{
    struct Case {
        host::StringList list;
        bool maker;
    };
    // The word rate is recognised in either case and also with text after it. An SMFG without a
    // value counts the same as no SMFG at all.
    const Case cases[] = {
        {{L"2|R|1|", L"SMFG|ACME|6|0|99|1|"}, true},
        {{L"2|R|1|", L"SMFG|rate 3|6|0|99|1|"}, false},
        {{L"2|R|1|", L"SMFG|RATE|6|0|99|1|"}, false},
        {{L"2|R|1|", L"SMFG||6|0|99|1|"}, false},
        {{L"2|R|1|", L"S401|0|6|0|99|1|"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.list[1]));
        EXPECT_EQ(IsMakerRecord(c.list), c.maker);
    }
}

TEST_F(KikiAttributeRecordsTest, TheRiserSearchFindsTheMakerRecordTwoLevelsAway)
{
    // RBRD-1 (rate) touches RBL9-2 (rate), which touches RBRD-3 (the maker); RBRD-4 has none.
    const host::ObjectId first = Riser(L"RBRD-1", {0, 0, 0}, L"rate");
    const host::ObjectId second = Riser(L"RBL9-2", {100, 0, 0}, L"RATE");
    const host::ObjectId maker = Riser(L"RBRD-3", {200, 0, 0}, L"ACME");
    // The three parts share connection points at x 100 and x 200 and belong to one group. The
    // search starts at a rate riser and has to pass through a second part, itself a rate, before
    // it meets ACME.
    builder->Group(L"*", {first, second, maker});
    host::StringList found;
    // The id starts as the part the search begins from, so the check below proves that the call
    // replaced it with the maker's part.
    host::ObjectId riser = first;
    ASSERT_TRUE(FindRiserRecords(first, found, riser));
    EXPECT_EQ(riser, maker);
    EXPECT_EQ(Entry(found, L"SMFG").rfind(L"SMFG|ACME|", 0), 0u) << "the maker's record is read";

    const host::ObjectId alone = Riser(L"RBRD-4", {0, 500, 0}, L"-");
    riser = alone;
    EXPECT_FALSE(FindRiserRecords(alone, found, riser));
    // This part has a proper maker, so the result rests on its name alone.
    EXPECT_FALSE(FindRiserRecords(Riser(L"RBL9-5", {0, 900, 0}, L"ACME"), found, riser))
        << "only RBRD parts are risers";
}

TEST_F(KikiAttributeRecordsTest, ARiserUnderTheCursorGivesThePartItsView)
{
    CurrentPartSymbol("PQV10001-A");
    struct Case {
        const wchar_t* link;
        int view;
    };
    // The view is read from the sixth link field. 22 becomes view 6 and 24 becomes view 5, while
    // 03 and 9 are taken as the numbers they spell, with or without the leading zero.
    const Case cases[] = {{L"1|a|b|||22|0|", 6}, {L"1|a|b|||24|0|", 5}, {L"1|a|b|||03|0|", 3},
                          {L"1|a|b|||9|0|", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.link));
        const host::ObjectId riser = Riser(L"RBRD-1", {0, 0, 0}, L"ACME", c.link);
        dragdata data;
        // The part view starts at 1, which no case expects, and found starts at 7, so both checks
        // fail if the call leaves the values untouched.
        palette.m_partView = 1;
        int found = 7;
        EXPECT_EQ(TrackRiserUnderCursor(palette, data, riser, found), 1);
        EXPECT_EQ(palette.m_riserFound, 1);
        EXPECT_EQ(palette.m_contactKind, 1);
        ASSERT_NE(palette.m_riserId, nullptr);
        EXPECT_EQ(*palette.m_riserId, riser);
        EXPECT_EQ(palette.m_partView, c.view);
        EXPECT_EQ(found, 0);
    }
    dragdata data;
    int found = 0;
    // The palette still holds the riser of the last case here, so this call proves that a rate
    // riser clears the pointer and does not just leave it unset.
    EXPECT_EQ(TrackRiserUnderCursor(palette, data, Riser(L"RBRD-2", {5000, 0, 0}, L"rate"), found), 0);
    EXPECT_EQ(palette.m_riserId, nullptr) << "no riser clears the held one";
}

TEST_F(KikiAttributeRecordsTest, APlacementOnARiserCopiesItsRecords)
{
    CurrentPartSymbol("PQV10001-A");
    palette.m_mode = 5;
    host::StringList list = {L"2|P|1|", L"SELV|0|6|0|99|1|"};
    int skip = 0;
    EXPECT_TRUE(CopyRiserRecords(palette, list, skip)) << "without a riser nothing is placed";
    EXPECT_EQ(skip, 1);

    host::ObjectId riser = Riser(L"RBRD-1", {}, L"ACME");
    // The palette is lent the address of a local variable. CopyRiserRecords may reset the pointer
    // but must not delete what it points to.
    palette.m_riserId = &riser;
    skip = 0;
    EXPECT_FALSE(CopyRiserRecords(palette, list, skip));
    EXPECT_EQ(skip, 0);
    // The list had no SNAM before the call, so the riser's entry is added to it. The height comes
    // from the riser's S401, which Riser writes as 1200.
    EXPECT_EQ(Entry(list, L"SNAM"), L"SNAM|R-1|6|0|99|1|");
    EXPECT_DOUBLE_EQ(palette.m_height, 1200);
    EXPECT_EQ(palette.m_riserId, nullptr) << "the riser is released";
}

TEST_F(KikiAttributeRecordsTest, ValueListsAndTableFlags)
{
    host::StringList list = {L"2|P|1|", L"S004|a|6|0|99|1|", L"SC02|b|6|0|99|1|"};
    // The first list is read as pairs of id and value: S004 takes "new", S999 is not in the target
    // and is not added, and "odd" has no partner and is dropped. The second list goes by position,
    // so its second element reaches SC02 and the empty first one adds nothing.
    CopyEquipmentAttributes({L"S004", L"new", L"S999", L"x", L"odd"}, {L"", L"two"}, list);
    EXPECT_EQ(list, (host::StringList{L"2|P|1|", L"S004|new|6|0|99|1|", L"SC02|two|6|0|99|1|"}));

    // The same file also carries SPOS, which the next check reads, so these two lines must stay in
    // this order.
    EXPECT_EQ(ReadTableInteger(Table("a.csv", "SPLT|12|6|0|99|0|\nSPOS|wall|6|0|99|0|\n")), 12);
    EXPECT_EQ(IsWallTable(L"C:\\kx\\Parts\\機器\\a.csv"), 1);
    EXPECT_EQ(ReadTableInteger(L""), 0);
    // A table that does not exist gives the same -1 as a part that stands on the floor.
    EXPECT_EQ(IsWallTable(L"C:\\kx\\Parts\\機器\\無い.csv"), -1);
    EXPECT_EQ(IsWallPart(builder->PartAt(L"KK-1", {}, {}, 0, {{L"SPOS", L"WALL"}})), 1);
    EXPECT_EQ(IsWallPart(builder->PartAt(L"KK-2", {}, {}, 0, {{L"SPOS", L"FLOOR"}})), -1);
}

TEST_F(KikiAttributeRecordsTest, ExtendedDataAndTheElementName)
{
    const host::ObjectId part = builder->PartAt(L"KK-1", {}, {}, 0);
    {
        // The inner scope closes the part opened for writing before the lines below open it again
        // to read.
        auto entity = host::OpenForWrite<host::Entity>(part);
        const host::StringList strings = {L"a", L"b"};
        EXPECT_EQ(PipeComn_SetXDataStrings(*entity, L"KX_TEST", &strings), 0);
    }
    EXPECT_EQ(hostutil::XDataStrings(part, L"KX_TEST"), (host::StringList{L"a", L"b"}));
    WriteElementName(part, L"RBSTD-12");
    // The element name is stored on the block definition and not on the reference, so all
    // references to one block share it.
    host::ObjectId block = host::OpenForRead<host::BlockReference>(part)->BlockRecordId();
    EXPECT_EQ(hostutil::XDataStrings(block, kKxElementApp),
              (host::StringList{L"RBSTD-12"}));
}

TEST_F(KikiAttributeRecordsTest, RouteSymbolsTakeTheNameOfTheView)
{
    struct Case {
        const wchar_t* name;
        int kind, partClass, view;
        const wchar_t* renamed;
    };
    // The number after the hyphen is carried over while the prefix follows the view. The same view
    // can give different letters by class: view 5 turns RBTH into RBSTD but RBL9 into RBSLU. Views
    // 1 and 2 return the name unchanged. An empty result means no name applies: an unknown view,
    // kind or class, a name with something before RB, or one without a hyphen.
    const Case cases[] = {
        {L"RBTH-12", 2, 52, 5, L"RBSTD-12"}, {L"RBTH-12", 2, 52, 3, L"RBSTH-12"},
        {L"RBTD-12", 2, 3, 4, L"RBSTN-12"},  {L"RBT-7", 2, 53, 6, L"RBSTU-7"},
        {L"RBL-1", 2, 51, 1, L"RBL-1"},      {L"RBL4-1", 1, 2, 2, L"RBL4-1"},
        {L"RBL9-1", 1, 5, 5, L"RBSLU-1"},    {L"RBT9-1", 1, 6, 3, L"RBST9-1"},
        {L"RBTH-12", 2, 52, 7, L""},         {L"SEC-RBTH-12", 2, 52, 5, L""},
        {L"RBTH12", 2, 52, 5, L""},          {L"RBTH-12", 3, 52, 5, L""},
        {L"RBTH-12", 2, 9, 5, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name) + " view " + std::to_string(c.view));
        EXPECT_EQ(RouteSymbolNameForView(c.name, c.kind, c.partClass, c.view), c.renamed);
    }
}

}  // namespace
}  // namespace tarvo::testing
