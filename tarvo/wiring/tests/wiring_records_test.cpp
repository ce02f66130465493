// The records of new wiring parts and the equipment end of a route: the record scale by drawing
// scale, the wire table's record with the palette's values, the work division carried from
// the start equipment, S390 and S225 after equipment, the KX_KKWIRING links both ways with the
// wire's length carried to the connection point, their upkeep when a piece is rebuilt or split,
// and the wire kind a part hands to the palette.
#include "route_drawing_fixture.h"
#include "tarvo/wiring/wiring_equipment_end.h"
#include "tarvo/wiring/wiring_piece_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <optional>

namespace tarvo::testing {
namespace {

// Checks the records written to wiring parts by reading them back as extended data strings and
// attributes. WritePartRecords gives a piece its link and attributes from a wire table, overridden
// by the inputs that are filled in. RecordEquipmentEnd then ties the piece to equipment by storing
// each one's handle on the other, and UpdateEquipmentWiringRecord mends those pairs once pieces
// are replaced. The last tests go the other way, from a part or a connection to the kind or use of
// wire it calls for.
constexpr wchar_t kWireTable[] = L"C:\\kx\\Parts\\経路\\配線\\電灯コンセント\\電灯\\天井隠ぺい\\天井隠ぺい.csv";
// The three middle fields repeat the folder names in the path of the wire table and are what
// WireKindOfPart hands back as the kind.
constexpr wchar_t kVvfLink[] = L"3|電灯コンセント|電灯|天井隠ぺい|VVF|";

// The tables come from a copy of the sample parts, so the expected wire names and divisions below
// are values of those sample files.
class WiringRecordsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路", Installation() / "Parts" / "経路",
                 fs::copy_options::recursive);
    }
    void TearDown() override
    {
        KxComn_SetIniFile(nullptr);
        RouteDrawingTest::TearDown();
    }
    static std::wstring Attribute(host::ObjectId id, const wchar_t* attribute)
    {
        return CAttributeData().GetValueAttID(id, attribute);
    }
    // The read status is dropped on purpose: a part without records for the application gives an
    // empty list, which the tests compare directly.
    static host::StringList Strings(host::ObjectId id, const wchar_t* application)
    {
        host::StringList strings;
        (void)hostutil::ReadXDataStrings(id, application, strings);
        return strings;
    }
    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
    // Returns nothing because ASSERT_TRUE leaves the function with a plain return. The tables hold
    // Japanese text and are written in code page 932.
    static void WriteCp932(const fs::path& path, const std::wstring& text)
    {
        auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(path, *bytes);
    }
    // A wiring piece with the wire table's records at the height.
    host::ObjectId Wire(host::Point3d a, host::Point3d b, const wchar_t* height)
    {
        // The piece starts without a link, so its records come from the wire table alone. Scale
        // 100 gives record scale 1, and the empty inputs keep the table's wire name and work
        // division.
        const host::ObjectId piece = builder->Piece(L"RT-W", a, b, std::nullopt);
        wiring::WiringRecordInputs inputs{kWireTable, height, L"", L"", 100};
        EXPECT_TRUE(wiring::WritePartRecords(piece, inputs, a.DistanceTo(b), false));
        return piece;
    }
    // The part's single connection point is its own position, so connection 1 lies exactly at the
    // given point.
    host::ObjectId Equipment(host::Point3d at, std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        return builder->PartAt(L"KK-L", at, {at}, 0, std::move(attributes));
    }
};

TEST_F(WiringRecordsTest, TheRecordScaleFollowsTheDrawingScaleRange)
{
    const struct {
        double drawingScale;
        // The factor does not fall steadily with the scale, so each limit is tested from both
        // sides: 29 gives 1 and 30 gives 1.25, 99 gives 1.25 and 100 gives 1, 199 gives 1 and 200
        // gives 0.8. A scale below 1 gets 0.8 as well.
        double recordScale;
    } cases[] = {{1, 1},   {29, 1},   {30, 1.25},  {50, 1.25}, {99, 1.25},
                 {100, 1}, {199, 1},  {200, 0.8},  {500, 0.8}, {0.5, 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawingScale);
        EXPECT_DOUBLE_EQ(wiring::RecordScaleOfDrawingScale(c.drawingScale), c.recordScale);
    }
}

TEST_F(WiringRecordsTest, ANewPieceTakesTheWireTablesLinkAndRecordWithThePalettesValues)
{
    const host::ObjectId piece = builder->Piece(L"RT-W", {0, 0, 0}, {1000, 0, 0}, std::nullopt);
    // In order: the wire table, the height for S401, the wire name for S002, the work division for
    // S501 and the drawing scale, where 50 leads to the record scale 1.25.
    const wiring::WiringRecordInputs inputs{kWireTable, L"2400", L"VVF2.0-3C", L"E11", 50};
    ASSERT_TRUE(wiring::WritePartRecords(piece, inputs, 1234.5, true));
    EXPECT_EQ(Strings(piece, L"KX_LINK"), host::StringList{kVvfLink});
    EXPECT_EQ(Attribute(piece, L"S401"), L"2400");
    // Line weight and linetype are compared with the current properties rather than with fixed
    // texts, as the record takes them over from there.
    EXPECT_EQ(Attribute(piece, L"S014"), KxComn_GetCurLineWeight());
    EXPECT_EQ(Attribute(piece, L"S013"), KxComn_GetCurCeltype());
    // The length is stored with its fraction here; it is rounded to a whole number only when an
    // equipment end is recorded.
    EXPECT_EQ(Attribute(piece, L"S304"), L"1234.5");
    EXPECT_EQ(Attribute(piece, L"S002"), L"VVF2.0-3C");
    EXPECT_EQ(Attribute(piece, L"S501"), L"E11");
    // The last argument of WritePartRecords decides whether this record is written; the bend below
    // passes false and has none.
    EXPECT_EQ(Strings(piece, L"KX_REPORT"), host::StringList{L"0"});
    EXPECT_NE(Strings(piece, L"KX_ATTR").front().find(L"1.25"), std::wstring::npos)
        << host::ToUtf8(Strings(piece, L"KX_ATTR").front());

    // A bend keeps the wire table's length and wire name when none are given.
    const host::ObjectId bend = builder->Piece(L"RB-W", {0, 0, 0}, {10, 0, 0}, std::nullopt);
    ASSERT_TRUE(wiring::WritePartRecords(bend, {kWireTable, L"2700", L"", L"", 500}, std::nullopt, false));
    EXPECT_EQ(Attribute(bend, L"S304"), L"0");
    EXPECT_EQ(Attribute(bend, L"S002"), L"VVF1.6-2C");
    EXPECT_EQ(Attribute(bend, L"S501"), L"E01") << "the use's category";
    EXPECT_TRUE(Strings(bend, L"KX_REPORT").empty());
    EXPECT_NE(Strings(bend, L"KX_ATTR").front().find(L"0.8"), std::wstring::npos);
}

TEST_F(WiringRecordsTest, TheStartEquipmentsWorkDivisionIsCarriedWithE12AsE11)
{
    const struct {
        const wchar_t* s501;
        const wchar_t* carried;
    } cases[] = {{L"E12", L"E11"}, {L"E11", L"E11"}, {L"P01", L"P01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.s501));
        EXPECT_EQ(wiring::CarriedWorkDivision(Equipment({0, 0, 0}, {{L"S501", c.s501}})), c.carried);
    }
    // Equipment without a work division gives an empty text, and an empty work division makes
    // WritePartRecords keep the one from the wire table.
    EXPECT_EQ(wiring::CarriedWorkDivision(Equipment({0, 0, 0}, {})), L"");
}

TEST_F(WiringRecordsTest, APieceAfterEquipmentGetsTheRiseUnlessTheEquipmentHeightIsFixed)
{
    // The rise is the height difference without its sign, so 2800 and 2000 both give 400 against a
    // wire at 2400. ETAT 2 turns it to 0 although the heights differ by 400. S225 is copied in
    // each case, the fixed height included.
    const struct {
        const char* what;
        const wchar_t* equipmentHeight;
        const wchar_t* etat;
        const wchar_t* rise;
    } cases[] = {
        {"2800 over 2400", L"2800", L"0", L"400"},
        {"2000 under 2400", L"2000", L"0", L"400"},
        {"the same height", L"2400", L"0", L"0"},
        {"a fixed height", L"2800", L"2", L"0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId equipment =
            Equipment({0, 0, 0}, {{L"S401", c.equipmentHeight}, {L"ETAT", c.etat}, {L"S225", L"3"}});
        const host::ObjectId piece = Wire({0, 0, 0}, {1000, 0, 0}, L"2400");
        // The piece needs its height in S401 before this call, which Wire has already written.
        wiring::WriteRiseFromEquipment(piece, equipment);
        EXPECT_EQ(Attribute(piece, L"S390"), c.rise);
        EXPECT_EQ(Attribute(piece, L"S225"), L"3");
    }
}

TEST_F(WiringRecordsTest, AnEndWithEndSymbolsLinksBothWaysAndCarriesTheLengthToTheConnection)
{
    const struct {
        double beyond;
        // The piece is 1000 long and the connection point lies further on by the first number:
        // 2234.4 is stored as 2234 and 2234.5 as 2235, so a half rounds up.
        const wchar_t* length;
    } cases[] = {{1234.4, L"2234"}, {1234.5, L"2235"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beyond);
        const host::ObjectId piece = Wire({0, 0, 0}, {1000, 0, 0}, L"2400");
        const host::ObjectId symbol = builder->PartAt(L"RBE-1", {1000, 0, 0}, {{1000, 0, 0}}, 3);
        const host::ObjectId equipment = Equipment({1000 + c.beyond, 0, 0}, {{L"S401", L"2400"}});
        builder->Group(L"*", {piece, symbol});
        const host::ObjectId carrier =
            wiring::RecordEquipmentEnd({equipment, 1, true}, {piece, symbol});
        // The piece carries the record, not the end symbol passed along with it.
        EXPECT_EQ(carrier, piece);
        EXPECT_EQ(Attribute(piece, L"S304"), c.length);
        // Each side stores the other's handle followed by the connection number, so the link can
        // be followed from either end.
        EXPECT_EQ(Strings(piece, L"KX_KKWIRING"), (host::StringList{Handle(equipment), L"1"}));
        EXPECT_EQ(Strings(equipment, L"KX_KKWIRING"), (host::StringList{Handle(piece), L"1"}));
    }
}

TEST_F(WiringRecordsTest, EquipmentWiredTwiceKeepsBothPairsNewestFirstAndSplitsKeepTheSecondHalf)
{
    const host::ObjectId equipment = Equipment({2000, 0, 0}, {{L"S401", L"2400"}});
    const host::ObjectId first = Wire({0, 0, 0}, {1000, 0, 0}, L"2400");
    const host::ObjectId second = Wire({0, 500, 0}, {1000, 500, 0}, L"2400");
    for (const host::ObjectId piece : {first, second}) {
        const host::ObjectId symbol = builder->PartAt(L"RBE-1", {1000, 0, 0}, {{1000, 0, 0}}, 3);
        (void)wiring::RecordEquipmentEnd({equipment, 1, true}, {piece, symbol});
    }
    // The list is flat, two strings to a wire, and a new pair goes in front of the older ones.
    EXPECT_EQ(Strings(equipment, L"KX_KKWIRING"),
              (host::StringList{Handle(second), L"1", Handle(first), L"1"}));

    // The first wire is split in two: the record goes with the second half only, which the
    // equipment now names first; the erased wire's pair goes.
    const host::ObjectId front = Wire({0, 0, 0}, {400, 0, 0}, L"2400");
    const host::ObjectId back = Wire({600, 0, 0}, {1000, 0, 0}, L"2400");
    // Both halves get the old wire's record, as after a split, and it has to be read before that
    // wire is erased.
    for (const host::ObjectId half : {front, back})
        ASSERT_EQ(hostutil::WriteXDataStrings(half, L"KX_KKWIRING", Strings(first, L"KX_KKWIRING")),
                  hostutil::XDataWrite::Written);
    ASSERT_EQ(host::OpenForWrite<host::Entity>(first)->Erase(), host::Status::Ok);
    // The order of the ids counts: of the two halves naming the same equipment, the later one
    // keeps the record.
    UpdateEquipmentWiringRecord({front, back});
    EXPECT_TRUE(Strings(front, L"KX_KKWIRING").empty());
    EXPECT_EQ(Strings(back, L"KX_KKWIRING"), (host::StringList{Handle(equipment), L"1"}));
    EXPECT_EQ(Attribute(back, L"S304"), L"1400");  // 400 drawn and 1000 to the connection point
    // The rebuilt list puts the back half's pair first, moves the second wire's pair behind it and
    // drops the pair with the erased wire's handle.
    EXPECT_EQ(Strings(equipment, L"KX_KKWIRING"),
              (host::StringList{Handle(back), L"1", Handle(second), L"1"}));
}

TEST_F(WiringRecordsTest, APartNamesItsWireKindByItsLinkOrItsWorkDivision)
{
    // A row maps a work division to a kind written as three names joined by backslashes. The
    // equipment below holds "e11" and still matches, so case is ignored.
    WriteCp932(SystemDir() / "電気工事区分.csv", L"E11|電灯コンセント\\電灯\\天井隠ぺい\r\n");
    const host::ObjectId wire = Wire({0, 0, 0}, {1000, 0, 0}, L"2400");
    const host::ObjectId listed = Equipment({0, 0, 0}, {{L"S501", L"e11"}});
    const host::ObjectId unlisted = Equipment({0, 0, 0}, {{L"S501", L"E99"}});
    const host::ObjectId pipe = builder->Piece(L"RT-P", {0, 0, 0}, {10, 0, 0}, 1);
    const host::ObjectId bare = builder->Piece(L"RT-X", {0, 0, 0}, {10, 0, 0}, std::nullopt);
    const struct {
        const char* what;
        host::ObjectId part;
        // Two kinds of miss are kept apart: equipment whose division is not listed gives a kind
        // with empty names, while a pipe piece or a part without a link gives no kind at all.
        std::optional<wiring::WireKind> kind;
    } cases[] = {
        {"a wiring part by its link", wire, wiring::WireKind{L"電灯コンセント", L"電灯", L"天井隠ぺい"}},
        {"equipment by its listed division", listed,
         wiring::WireKind{L"電灯コンセント", L"電灯", L"天井隠ぺい"}},
        {"equipment without a row", unlisted, wiring::WireKind{}},
        {"a pipe piece", pipe, std::nullopt},
        {"a part without link", bare, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<wiring::WireKind> kind = wiring::WireKindOfPart(c.part);
        ASSERT_EQ(kind.has_value(), c.kind.has_value());
        // Both sides are empty at this point, so there is nothing to compare.
        if (!kind)
            continue;
        EXPECT_EQ(kind->category, c.kind->category);
        EXPECT_EQ(kind->division, c.kind->division);
        EXPECT_EQ(kind->use, c.kind->use);
    }
}

TEST_F(WiringRecordsTest, AConnectionsUseIsLookedUpUnlessItIsADash)
{
    const fs::path parameters = Installation() / "Parts" / "属性IDパラメータ.csv";
    // A row holds attribute, value and use. The connection number picks SPE1, SPE2 or SPE3, and
    // "lt" finds the row with LT whatever its case.
    WriteCp932(parameters, L"SPE1|LT|露出\r\nSPEX|PW|天井隠ぺい\r\n");
    const host::ObjectId equipment =
        Equipment({0, 0, 0}, {{L"SPE1", L"lt"}, {L"SPE2", L"-"}, {L"SPE3", L""}, {L"SPEX", L"PW"}});
    EXPECT_EQ(wiring::UseOfConnection(equipment, 1), L"露出");
    // A dash means no use and stops the lookup, whereas the empty SPE3 of connection 3 falls back
    // to SPEX, whose PW leads to the second row.
    EXPECT_EQ(wiring::UseOfConnection(equipment, 2), L"");
    EXPECT_EQ(wiring::UseOfConnection(equipment, 3), L"天井隠ぺい");
}

}  // namespace
}  // namespace tarvo::testing
