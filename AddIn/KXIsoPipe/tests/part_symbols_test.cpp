// The isometric part symbols and their records: the records copied with $ISO, the KX_ISOMETRIC
// text, the view code with its mirror codes, the turn table of vertical and 45-degree parts, a
// vertical valve made from its view drawing in the parts library, parts named with "L" inserted
// by the main plug-in, and parametric RBR parts built from their parameter table.
#include "AddIn/KXIsoPipe/symbols/part_symbols.h"

#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/symbols/iso_records.h"
#include "AddIn/KXIsoPipe/symbols/part_view.h"
#include "AddIn/KXIsoPipe/symbols/rbr_symbols.h"
#include "AddIn/KXIsoPipe/symbols/vertical_turn.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <cmath>
#include <fstream>

namespace {

using host::ObjectId;

host::StringList Strings(ObjectId id, const wchar_t* app)
{
    host::StringList strings;
    (void)hostutil::ReadXDataStrings(id, app, strings);
    return strings;
}

kxcomn_test::PartSpec Valve(const wchar_t* view, double rotationDeg = 0)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RBV-01";
    spec.codeLayerLines = {{L"1", {100, 0, 0}}};
    spec.at = {1000, 2000, 0};
    spec.rotationDeg = rotationDeg;
    spec.linkRecord = std::wstring(L"1|P|0|0|0|") + view + L"|0|";
    spec.attributes = {{L"SSNM", L"VALVE"}, {L"S401", L"1200"}};
    return spec;
}

TEST(IsoRecords, TheIsometricRecordHoldsViewAngleAndReversal)
{
    EXPECT_EQ(kxisopipe::IsometricRecordText(3, 0.0), L"3|0.00|0");
    EXPECT_EQ(kxisopipe::IsometricRecordText(13, 45.5, 1), L"13|45.50|1");
    EXPECT_EQ(kxisopipe::JoinedFields({L"1", L"P", L"02"}), L"1|P|02|");
}

TEST(IsoVerticalTurn, EachCodeHasItsViewRotationAndTurn)
{
    struct Case {
        int code, a, variant, rotation;
        host::Vector3d axis;
        double angle;
    };
    const double r = M_PI / 2, h = M_PI / 4, c = std::cos(M_PI / 4);
    const Case cases[] = {
        {3, 0, 2, 90, {1, 0, 0}, r},      {4, 0, 2, 270, {1, 0, 0}, r},
        {5, 0, 1, 0, {1, 0, 0}, -r},      {6, 90, 1, 270, {0, 1, 0}, -r},
        {13, 90, 1, 90, {1, 0, 0}, h},    {13, 45, 1, 45, {c, -c, 0}, h},
        {13, 0, 1, 0, {0, 1, 0}, -h},     {14, 0, 2, 0, {0, 1, 0}, h},
        {15, 0, 2, 90, {1, 0, 0}, h},     {16, 0, 1, 90, {1, 0, 0}, -h},
        {16, 45, 1, 135, {-c, -c, 0}, h},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.code << " at " << k.a);
        EXPECT_EQ(kxisopipe::VerticalVariant(k.code), k.variant);
        EXPECT_EQ(kxisopipe::VerticalPlanRotation(k.code, k.a), k.rotation);
        const kxisopipe::SymbolTurn turn = kxisopipe::VerticalTurn(k.code, k.a);
        EXPECT_NEAR(turn.axis.x, k.axis.x, 1e-12);
        EXPECT_NEAR(turn.axis.y, k.axis.y, 1e-12);
        EXPECT_NEAR(turn.angleRad, k.angle, 1e-12);
    }
}

TEST(IsoRbr, TheVariantFollowsTheApparentAngleAndTheSizeTakesTheLargerFirst)
{
    // At 45 degrees in the view (-1, -1, 1) the apparent angle is 45 + 45 = 90.
    EXPECT_EQ(kxisopipe::RbrVariant(90, L"01"), L"01");
    EXPECT_EQ(kxisopipe::RbrVariant(45, L"01"), L"05");
    EXPECT_EQ(kxisopipe::RbrVariant(0, L"06"), L"06");
    EXPECT_EQ(kxisopipe::RbrSizeText(L"25x50"), L"50x25");
    EXPECT_EQ(kxisopipe::RbrSizeText(L"50x25"), L"50x25");
    EXPECT_EQ(kxisopipe::RbrSizeText(L"50"), L"50");
}

class IsoSymbols : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"経路部品索引",
                                             L"C:\\kx\\Parts\\経路"));
        m_folder = Folder() / "drive-c" / "kx" / "Parts" / host::ToPath(L"経路");
        fs::create_directories(m_folder);
    }
    // A part drawing of one line along x on code layer "1".
    void WriteDrawing(const char* name) const
    {
        std::ofstream(m_folder / name, std::ios::binary)
            << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n1\n10\n0\n20\n0\n30\n0\n11\n100\n21\n0\n31\n"
               "0\n0\nENDSEC\n0\nEOF\n";
    }
    // The symbol's block name of a reference not yet in the drawing.
    static std::wstring BlockNameOf(const host::Entity& entity)
    {
        const auto* reference = host::Cast<host::BlockReference>(&entity);
        if (reference == nullptr)
            return L"(no reference)";
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        return block ? block->Name() : L"(no block)";
    }
    fs::path m_folder;
};

TEST_F(IsoSymbols, CopiedRecordsEndWithTheIsoElementAndTheElementNameGoesOnTheBlock)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const ObjectId source = drawing.Place(Valve(L"03"));
    const ObjectId target = drawing.PartAt(L"RBL-09", {0, 0, 0}, {}, std::nullopt);
    kxisopipe::CopyIsoRecords(source, target);
    EXPECT_EQ(Strings(target, L"KX_LINK"), Strings(source, L"KX_LINK"));
    host::StringList attributes = Strings(source, L"KX_ATTR");
    attributes.push_back(L"$ISO|1|6|0|99|0|");
    EXPECT_EQ(Strings(target, L"KX_ATTR"), attributes);
    kxisopipe::SetElementRecord(target, L"RBV-77");
    wchar_t name[260] = {};
    ASSERT_EQ(KxComn_GetIDByBlockName(target, name), 0);
    EXPECT_EQ(std::wstring(name), L"RBV-77");
    host::StringList none;
    EXPECT_EQ(kxisopipe::ReadProgPartsRecord(target, none), -1);
}

TEST_F(IsoSymbols, TheViewCodeIsFieldFiveAndAMirrorCodeIsTurnedIntoItsPlainCode)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    int code = -1;
    EXPECT_TRUE(kxisopipe::GetPartViewCode(drawing.Place(Valve(L"03")), code));
    EXPECT_EQ(code, 3);
    const ObjectId mirrored = drawing.Place(Valve(L"22", 30));
    ASSERT_TRUE(kxisopipe::GetPartViewCode(mirrored, code));
    EXPECT_EQ(code, 3);
    EXPECT_EQ(kxisopipe::LinkFields(mirrored)[5], L"03");
    int angle = -1;
    ASSERT_TRUE(kxisopipe::GetPartAngle(mirrored, angle));
    EXPECT_EQ(angle, 210) << "turned by a half round";
    kxcomn_test::PartSpec shortLink = Valve(L"03");
    shortLink.linkRecord = L"1|P|0|";
    EXPECT_FALSE(kxisopipe::GetPartViewCode(drawing.Place(shortLink), code));
}

TEST_F(IsoSymbols, AVerticalValveIsDrawnFromItsSideViewAndTurnedUp)
{
    WriteDrawing("VALVE-02.dxf");
    kxcomn_test::RouteDrawingBuilder drawing;
    const ObjectId source = drawing.Place(Valve(L"03"));
    ObjectId symbol;
    kxisopipe::MakeVerticalPartSymbol(source, 3, kxisopipe::VerticalVariant(3), 0, symbol);
    ASSERT_FALSE(symbol.IsNull());
    EXPECT_EQ(Strings(symbol, L"KX_ISOMETRIC"), host::StringList{L"3|0.00|0"});
    EXPECT_EQ(kxisopipe::LinkFields(symbol)[5], L"02");
    EXPECT_EQ(Strings(symbol, L"KX_ATTR").back(), L"$ISO|1|6|0|99|0|");
    wchar_t name[260] = {};
    ASSERT_EQ(KxComn_GetIDByBlockName(symbol, name), 0);
    EXPECT_EQ(std::wstring(name), L"RBV-01");
    auto reference = host::OpenForRead<host::BlockReference>(symbol);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->Position().x, 1000, 1e-9);
    EXPECT_NEAR(reference->Position().y, 2000, 1e-9);
    EXPECT_NEAR(reference->ScaleFactors().sx, 0.8, 1e-12);
    // Turned a right angle about x: the symbol's normal lies along -y.
    EXPECT_NEAR(reference->Normal().y, -1.0, 1e-9);
}

TEST_F(IsoSymbols, NoSymbolWithoutTheDrawingOrTheFolder)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const ObjectId source = drawing.Place(Valve(L"03"));
    ObjectId symbol;
    kxisopipe::MakeVerticalPartSymbol(source, 3, 2, 0, symbol);
    EXPECT_TRUE(symbol.IsNull()) << "no VALVE-02.dxf";
    EXPECT_FALSE(kxisopipe::MakeViewPartSymbol(source, 7, 0, symbol));
    WriteDrawing("VALVE-07.dxf");
    EXPECT_TRUE(kxisopipe::MakeViewPartSymbol(source, 7, 0, symbol));
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"経路部品索引", L""));
    EXPECT_FALSE(kxisopipe::MakeViewPartSymbol(source, 7, 0, symbol));
}

TEST_F(IsoSymbols, ABlockWithoutEntitiesOnTheLayerIsErased)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const ObjectId part = drawing.Place(Valve(L"03"));
    std::wstring blockName;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        blockName = block->Name();
    }
    EXPECT_TRUE(kxisopipe::BlockHasLayerEntity(blockName, L"1"));
    EXPECT_FALSE(kxisopipe::BlockHasLayerEntity(L"NO-SUCH-BLOCK", L"1"));
    EXPECT_FALSE(kxisopipe::BlockHasLayerEntity(blockName, L"0"));
    host::Database* db = host::WorkingDatabase();
    auto table = db->OpenForRead<host::BlockTable>(db->BlockTableId());
    EXPECT_FALSE(table->GetId(blockName)) << "erased";
}

TEST_F(IsoSymbols, AProgrammedPartIsDrawnFromTheViewAndSlopeItsBlockRecords)
{
    WriteDrawing("PV50-02.dxf");
    kxcomn_test::RouteDrawingBuilder drawing;
    kxcomn_test::PartSpec spec = Valve(L"01");
    spec.attributes = {{L"SSNM", L"VALVE"}, {L"$PP1", L"1"}, {L"SDNM", L"PV"}, {L"SSP1", L"50"}};
    const ObjectId source = drawing.Place(spec);
    auto writeRecord = [&](const host::StringList& strings) {
        auto reference = host::OpenForRead<host::BlockReference>(source);
        ASSERT_EQ(
            hostutil::WriteXDataStrings(reference->BlockRecordId(), L"KX_PROG_PARTS", strings),
            hostutil::XDataWrite::Written);
    };
    ObjectId symbol;
    EXPECT_FALSE(kxisopipe::MakeProgPartSymbol(source, 1, 0, symbol)) << "no record";
    writeRecord({L"VsNo:1", L"UA:30"});
    EXPECT_FALSE(kxisopipe::MakeProgPartSymbol(source, 1, 0, symbol)) << "the plan's own view";
    writeRecord({L"VsNo:2", L"UA:15", L"UA:30"});
    ASSERT_TRUE(kxisopipe::MakeProgPartSymbol(source, 1, 0, symbol));
    EXPECT_EQ(Strings(symbol, L"KX_ISOMETRIC"), host::StringList{L"2|0.00|0"});
    auto reference = host::OpenForRead<host::BlockReference>(symbol);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->ScaleFactors().sx, 1.0, 1e-12) << "a programmed part";
    EXPECT_NEAR(reference->Normal().y, -0.5, 1e-9) << "turned 30 degrees about x";
    EXPECT_NEAR(reference->Normal().z, std::sqrt(3.0) / 2, 1e-9);
}

TEST_F(IsoSymbols, RbrPartsGetTheirDrawingOrACopyOfTheirBlockLiftedToTheirHeight)
{
    std::ofstream(m_folder / "ELB50x25-05.dxf", std::ios::binary)
        << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n100\n21\n0\n31\n"
           "0\n0\nENDSEC\n0\nEOF\n";
    kxcomn_test::RouteDrawingBuilder drawing;
    kxcomn_test::PartSpec spec = Valve(L"01");
    spec.name = L"RBR-01";
    spec.attributes = {{L"SDNM", L"ELB"}, {L"SSP1", L"25x50"}, {L"S401", L"900"}};
    const ObjectId drawn = drawing.Place(spec);
    spec.name = L"RBR-02";
    spec.attributes = {{L"S401", L"600"}};
    const ObjectId copied = drawing.Place(spec);
    kxisopipe::ConversionIds& ids = kxisopipe::Conversion();
    ids.Clear();
    ids.rbrIds = {drawn, copied};
    kxisopipe::PlaceRbrSymbols();
    ASSERT_EQ(ids.symbolSrcIds, (host::ObjectIdList{drawn, copied}));
    ASSERT_EQ(ids.symbolIsoIds.size(), 2u);
    EXPECT_EQ(ids.isoObjIds, ids.symbolIsoIds);
    const double heights[] = {900, 600};
    for (std::size_t i = 0; i < 2; ++i) {
        auto reference = host::OpenForRead<host::BlockReference>(ids.symbolIsoIds[i]);
        ASSERT_TRUE(reference) << i;
        EXPECT_NEAR(reference->Position().z, heights[i], 1e-9) << i;
        EXPECT_EQ(Strings(ids.symbolIsoIds[i], L"KX_ATTR").back(), L"$ISO|1|6|0|99|0|") << i;
    }
    auto symbol = host::OpenForRead<host::BlockReference>(ids.symbolIsoIds[0]);
    EXPECT_NEAR(symbol->Normal().y, -1.0, 1e-9) << "view 01 in variant 05: turned up";
    wchar_t name[260] = {};
    ASSERT_EQ(KxComn_GetIDByBlockName(ids.symbolIsoIds[1], name), 0);
    EXPECT_EQ(std::wstring(name), L"RBR-02");
    ids.Clear();
}

TEST_F(IsoSymbols, APartNamedWithLIsInsertedByTheMainPlugInUnderItsOwnPrefix)
{
    WriteDrawing("VALVE-07.dxf");
    struct Case {
        const char* what;
        const wchar_t* partName;
        bool mainPlugIn;
        const wchar_t* prefix;
    };
    const Case cases[] = {
        {"an L part without the main plug-in: the common library", L"RBL-01", false, L"ISO-"},
        {"an L part with the main plug-in: its program-part insertion", L"RBL-01", true, L"ISOL-"},
        {"another part with the main plug-in: the common library", L"RBV-01", true, L"ISO-"},
    };
    std::optional<kxcomn_test::RouteDrawingBuilder> drawing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.mainPlugIn && !host::FindPlugIn(L"Tarvo.arx")) {
            drawing.reset();
            ASSERT_NO_FATAL_FAILURE(LoadTarvo());
        }
        if (!drawing)
            drawing.emplace();
        kxcomn_test::PartSpec spec = Valve(L"07");
        spec.name = c.partName;
        const ObjectId source = drawing->Place(spec);
        std::unique_ptr<host::Entity> made;
        ASSERT_EQ(kxisopipe::MakePartEntityFromDxf(source, made,
                                                   host::PathToText(m_folder / "VALVE-07.dxf"),
                                                   L"ISO", {1000, 2000, 0}, false, 0),
                  0);
        ASSERT_TRUE(made);
        const std::wstring name = BlockNameOf(*made);
        EXPECT_TRUE(name.starts_with(c.prefix)) << host::ToUtf8(name);
    }
}

TEST_F(IsoSymbols, AParametricRbrPartIsBuiltFromItsParameterTableByTheMainPlugIn)
{
    const fs::path parts = Folder() / "drive-c" / "kx" / "Parts" / "Paramcsv";
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "Paramcsv", parts,
             fs::copy_options::recursive);
    kxcomn_test::PartSpec spec = Valve(L"01");
    spec.name = L"RBR-01";
    spec.attributes = {{L"SSNM", L"P001"},
                       {L"SDNM", L"P001"},
                       {L"SPRM", L"P001"},
                       {L"SSP1", L"200A"},
                       {L"S401", L"900"}};
    struct Case {
        const char* what;
        bool mainPlugIn;
        bool built;  // from the table; else a copy of the plan block
    };
    const Case cases[] = {
        {"without the main plug-in the plan block is copied", false, false},
        {"with it the block comes from the table's row", true, true},
    };
    std::optional<kxcomn_test::RouteDrawingBuilder> drawing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.mainPlugIn) {
            drawing.reset();
            ASSERT_NO_FATAL_FAILURE(LoadTarvo());
        }
        drawing.emplace();
        const ObjectId part = drawing->Place(spec);
        kxisopipe::ConversionIds& ids = kxisopipe::Conversion();
        ids.Clear();
        ids.rbrIds = {part};
        kxisopipe::PlaceRbrSymbols();
        ASSERT_EQ(ids.symbolIsoIds.size(), 1u);
        auto symbol = host::OpenForRead<host::BlockReference>(ids.symbolIsoIds[0]);
        ASSERT_TRUE(symbol);
        EXPECT_NEAR(symbol->Position().z, 900, 1e-9);
        // Built, the symbol stands turned up as its view 01 in variant 05 asks; a copy is flat.
        EXPECT_NEAR(symbol->Normal().y, c.built ? -1.0 : 0.0, 1e-9);
        auto block = host::OpenForRead<host::BlockRecord>(symbol->BlockRecordId());
        ASSERT_TRUE(block);
        EXPECT_FALSE(block->EntityIds().empty());
        ids.Clear();
    }
}

}  // namespace
