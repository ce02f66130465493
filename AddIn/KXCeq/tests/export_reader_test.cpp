// The export DXF reader over drawings of program parts written by our host as 2004 DXF.
#include "AddIn/KXCeq/export/export_dxf_reader.h"
#include "AddIn/KXCeq/tests/ceq_test_support.h"
#include "AddIn/KXCeq/tests/export_drawing_support.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/base/format.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

namespace kxceq_test {
namespace {

// Adds one helper to the exchange state and root folder of CeqFixture. The pointers Read returns
// are borrowed from state.exportList. Each read replaces the records of the one before, so a test
// that still needs the first result must do its second reading into another state.
class ExportReader : public CeqFixture {
protected:
    // Writes the parts as a 2004 DXF and reads it back; the records in list order.
    std::vector<const kxceq::ExportElementRecord*> Read(const std::vector<ExportPart>& parts)
    {
        kxcomn_test::RouteDrawingBuilder builder;
        for (const ExportPart& part : parts)
            PlaceExportPart(builder, part);
        const auto path = root / "drawing.dxf";
        WriteAs2004(builder.Db(), path);
        EXPECT_EQ(kxceq::ReadExportDxf(state, host::PathToText(path)), 0);
        std::vector<const kxceq::ExportElementRecord*> records;
        for (auto* r = state.exportList.Head(); r != nullptr; r = r->next)
            records.push_back(r);
        return records;
    }
};

// A duct part whose link and SNAM attribute carry the same name. The leading 2 marks a duct. The
// link's last field is 0, so a variant other than 0 in a record comes from another value of the
// part.
ExportPart Duct(const std::wstring& shape, const std::wstring& snam)
{
    ExportPart part;
    part.link = L"2|" + shape + L"|" + snam + L"|0|";
    part.attributes = {{L"SNAM", snam}, {L"S401", L"2500"}};
    return part;
}

TEST_F(ExportReader, AttributesBeforeTheLinkGiveTheSameRecord)
{
    ExportPart part = Duct(L"角ダクト", L"角ダクトエルボ");
    part.attributes.push_back({L"SSL0", L"500"});
    part.ductParameters = {L"VsNo:3", L"W1:300", L"複線角度:45.0"};
    part.at = {100, 200, 300};
    // Both copies hold the same data and differ only in the order of link and attributes. Either
    // way SSL0 gives LA=500, W1:300 gives WA=300 and w1, VsNo:3 gives the variant and 複線角度 the
    // rotation, so a value met before the link must not be lost.
    ExportPart first = part;
    first.attributesFirst = true;
    const auto records = Read({part, first});
    ASSERT_EQ(records.size(), 2u);
    for (const auto* r : records) {
        SCOPED_TRACE(r->elementId);
        EXPECT_EQ(r->kind, kxceq::kDuctElement);
        EXPECT_EQ(r->snam, L"角ダクトエルボ");
        EXPECT_EQ(r->heightText, L"2500");
        // W1 is a shape parameter of 角ダクトエルボ, so it reaches the lines in either order too.
        EXPECT_EQ(r->parameterLines, L"LA=500\nWA=300\n");
        EXPECT_EQ(r->la, 500.0);
        EXPECT_EQ(r->variant, 3);
        EXPECT_EQ(r->w1, 300.0);
        EXPECT_EQ(r->rotation, 45.0);
        EXPECT_EQ(r->x, 100.0);
        EXPECT_EQ(r->z, 300.0);
    }
    EXPECT_EQ(records[0]->elementId, L"D00001");
    EXPECT_EQ(records[1]->elementId, L"D00002");
}

TEST_F(ExportReader, APartWithoutALinkKeepsNoKindAndNoId)
{
    ExportPart part;
    part.attributes = {{L"SNAM", L"X"}};
    // The reference still makes a record, so a record in the list is not yet a recognised part:
    // kind -1 with an empty id marks one without a link, and its SNAM is not taken over.
    const auto records = Read({part});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->kind, -1);
    EXPECT_TRUE(records[0]->elementId.empty());
    EXPECT_TRUE(records[0]->snam.empty());
}

TEST_F(ExportReader, AttributeValuesAreReadAsTheExchangeTakesThem)
{
    struct Case {
        const wchar_t* shape;
        std::pair<std::wstring, std::wstring> item;
        std::wstring kxceq::ExportElementRecord::*field;
        const wchar_t* expected;
    };
    using R = kxceq::ExportElementRecord;
    // A sign alone is read as a word: S401 turns - into 0 and + into 4000, S304 turns + into 1000
    // and - into -4000, and a lone - in SSP1 gives an empty size. SNAM gets the shape put in front
    // for 丸ダクト but stays as it is for 角ダクト. S121 ends up as a WA line.
    const Case cases[] = {
        {L"丸ダクト", {L"SNAM", L"エルボ９０゜"}, &R::snam, L"丸ダクトエルボ９０゜"},
        {L"角ダクト", {L"SNAM", L"エルボ９０゜"}, &R::snam, L"エルボ９０゜"},
        {L"角ダクト", {L"S401", L"-"}, &R::heightText, L"0"},
        {L"角ダクト", {L"S401", L"+"}, &R::heightText, L"4000"},
        {L"角ダクト", {L"S304", L"+"}, &R::lengthText, L"1000"},
        {L"角ダクト", {L"S304", L"-"}, &R::lengthText, L"-4000"},
        {L"角ダクト", {L"SSP1", L"-"}, &R::sizeText, L""},
        {L"角ダクト", {L"SSP1", L"300x200"}, &R::sizeText, L"300x200"},
        {L"角ダクト", {L"S121", L"400"}, &R::sizeLines, L"WA=400\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.first + L"=" + c.item.second);
        ExportPart part;
        part.link = std::wstring(L"2|") + c.shape + L"|P|";
        part.attributes = {c.item};
        const auto records = Read({part});
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]->*c.field, c.expected);
    }
}

TEST_F(ExportReader, DuctParametersFollowTheShapeTable)
{
    ExportPart part = Duct(L"角ダクト", L"エルボ");
    part.ductParameters = {L"W1:300.50", L"H1:200.0", L"R2:150.0", L"複線PG:立ﾀﾞｸﾄ", L"ARM1:180"};
    const auto records = Read({part});
    ASSERT_EQ(records.size(), 1u);
    // The first エルボ row wins; R2 keeps its point as RA, W1 and H1 lose theirs.
    EXPECT_EQ(records[0]->parameterLines, L"WA=300.5\nHA=200\nRA=150.0\n");
    // Five parameters go in and three become lines: 複線PG with the value 立ﾀﾞｸﾄ sets verticalDuct
    // and ARM1:180 sets armAngle, and neither is counted as a line.
    EXPECT_EQ(records[0]->parameterLineCount, 3);
    EXPECT_EQ(records[0]->verticalDuct, 1);
    EXPECT_EQ(records[0]->armAngle, 180.0);
}

TEST_F(ExportReader, OnlyTheFirstReferenceOfABlockGetsPortsFromConnectionPoints)
{
    kxcomn_test::RouteDrawingBuilder builder;
    ExportPart part = Duct(L"角ダクト", L"ダクト");
    // The first four marks are expected as ports 0 to 3, in the order given here. The ports go to
    // the block's first reference; a later reference of the same block gets none.
    part.connectMarks = {{0, 0, 0}, {100, 0, 0}, {0, 50, 0}, {0, 0, 10}, {9, 9, 9}};
    const host::ObjectId first = PlaceExportPart(builder, part);
    {
        // A POINT on another layer inside the block adds no port.
        auto reference = host::OpenForRead<host::BlockReference>(first);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        auto point = std::make_unique<host::PointEntity>(host::Point3d{7, 7, 7});
        ASSERT_TRUE(block->AppendEntity(std::move(point)));
        reference.Close();
        block.Close();
        // A second reference of the same block.
        auto copy = std::make_unique<host::BlockReference>(host::Point3d{500, 0, 0},
                                                           host::OpenForRead<host::BlockReference>(first)->BlockRecordId());
        auto space = builder.Db().OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
        auto added = space->AppendEntity(std::move(copy));
        ASSERT_TRUE(added);
        space.Close();
        // PlaceExportPart linked the first reference. This one was made by hand from the block's
        // id, so the same link text has to be written to it here.
        ASSERT_EQ(hostutil::WriteXDataStrings(*added, L"KX_LINK", {part.link, L"link"}),
                  hostutil::XDataWrite::Written);
    }
    const auto path = root / "shared.dxf";
    WriteAs2004(builder.Db(), path);
    ASSERT_EQ(kxceq::ReadExportDxf(state, host::PathToText(path)), 0);
    ASSERT_EQ(state.exportList.Size(), 2u);
    const auto& r = *state.exportList.Head();
    const double expected[4][3] = {{0, 0, 0}, {100, 0, 0}, {0, 50, 0}, {0, 0, 10}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.ports[i].present, 1);
        EXPECT_EQ(r.ports[i].x, expected[i][0]);
        EXPECT_EQ(r.ports[i].y, expected[i][1]);
        EXPECT_EQ(r.ports[i].z, expected[i][2]);
    }
    const auto& second = *r.next;
    // The equal block name gives the empty ports below their meaning: the block does hold the
    // marks, and still the second reference takes none.
    EXPECT_EQ(second.blockName, r.blockName);
    EXPECT_EQ(second.x, 500.0);
    for (const auto& port : second.ports)
        EXPECT_EQ(port.present, 0);
}

TEST_F(ExportReader, PipesAndDuctsAreNumberedApart)
{
    ExportPart pipe;
    pipe.link = L"1|給水|SGP|x|y|05|";
    pipe.attributes = {{L"S120", L"25"}, {L"S040", L"SGP"}};
    const ExportPart duct = Duct(L"角ダクト", L"ダクト");
    // Pipes and ducts alternate, so one shared counter would number the first duct D00002. Each
    // letter counts from 1 on its own.
    const auto records = Read({pipe, duct, pipe, duct, duct});
    ASSERT_EQ(records.size(), 5u);
    const wchar_t* ids[] = {L"P00001", L"D00001", L"P00002", L"D00002", L"D00003"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(records[i]->elementId, ids[i]);
    // A pipe's name joins the two fields after the kind with a bar, while a duct's is the link's
    // third field alone. The pipe's variant is its sixth field, 05 read as 5.
    EXPECT_EQ(records[0]->partName, L"給水|SGP");
    EXPECT_EQ(records[0]->variant, 5);
    EXPECT_EQ(records[0]->s120, L"25");
    EXPECT_EQ(records[0]->s040, L"SGP");
    EXPECT_EQ(records[1]->partName, L"ダクト");
}

TEST_F(ExportReader, EquipmentIsRecognisedByItsLibraryPath)
{
    // Links of kind 0 are told apart by the library path in their second field. The box counts as
    // a duct and takes a D number; its name loses the ending 内貼, while the parameter lines hold
    // FG=1. 05a is read up to the letter, giving variant 5. The other path is not recognised and
    // leaves kind -1.
    ExportPart box;
    box.link = L"0|機器\\03制気口取付ボックス\\ラインボックス内貼|x|05a|";
    ExportPart other;
    other.link = L"0|機器\\ポンプ|x|01|";
    const auto records = Read({box, other});
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->kind, kxceq::kDuctElement);
    EXPECT_EQ(records[0]->elementId, L"D00001");
    EXPECT_EQ(records[0]->partName, L"ラインボックス");
    EXPECT_EQ(records[0]->parameterLines, L"FG=1\n");
    EXPECT_EQ(records[0]->variant, 5);
    EXPECT_EQ(records[1]->kind, -1);
}

TEST_F(ExportReader, ADrawingWithoutProgramPartsGivesAnEmptyList)
{
    kxcomn_test::RouteDrawingBuilder builder;
    const auto path = root / "empty.dxf";
    WriteAs2004(builder.Db(), path);
    // An empty result and a failure are different answers: 0 with an empty list for a readable
    // drawing, -1 for a file that is not there.
    EXPECT_EQ(kxceq::ReadExportDxf(state, host::PathToText(path)), 0);
    EXPECT_TRUE(state.exportList.Empty());
    EXPECT_EQ(kxceq::ReadExportDxf(state, host::PathToText(root / "missing.dxf")), -1);
}

TEST_F(ExportReader, TheTextInUtf8GivesTheRecordsOfTheTextInTheJapaneseCodePage)
{
    ExportPart pipe;
    pipe.link = L"1|給水|SGP|x|y|05|";
    pipe.attributes = {{L"S120", L"25"}, {L"S040", L"SGP"}, {L"SNAM", L"ﾊﾞﾙﾌﾞ"}};
    ExportPart duct = Duct(L"角ダクト", L"角ダクトエルボ");
    duct.at = {100, 200, 300};
    // These records live in state, so the second reading below goes into an exchange state of its
    // own and both lists can be walked side by side.
    const auto written = Read({pipe, duct});
    ASSERT_EQ(written.size(), 2u);
    std::ifstream in(root / "drawing.dxf", std::ios::binary);
    const std::string cp932{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_NE(cp932.find("\x8A\x70"), std::string::npos);  // 角 in CP932
    auto decoded = host::Decode(cp932);
    ASSERT_TRUE(decoded.HasValue());
    ASSERT_EQ(decoded->encoding, host::TextEncoding::Cp932);
    // Only the encoding changes: the decoded text is written again as UTF-8, so a difference
    // between the records can only come from how the reader takes the two encodings.
    const std::string utf8 = host::ToUtf8(decoded->text);

    kxceq::ExchangeState other;
    kxceq::ResetExchangeState(other);
    ASSERT_EQ(kxceq::ReadExportText(other, utf8), 0);
    const kxceq::ExportElementRecord* r = other.exportList.Head();
    for (const kxceq::ExportElementRecord* w : written) {
        ASSERT_NE(r, nullptr);
        SCOPED_TRACE(w->elementId);
        EXPECT_EQ(r->elementId, w->elementId);
        EXPECT_EQ(r->blockName, w->blockName);
        EXPECT_EQ(r->partName, w->partName);
        EXPECT_EQ(r->snam, w->snam);
        EXPECT_EQ(r->x, w->x);
        EXPECT_EQ(r->y, w->y);
        r = r->next;
    }
    EXPECT_EQ(r, nullptr);
    // A fixed text is checked as well, since two lists garbled in the same way would still equal
    // each other.
    EXPECT_EQ(written[1]->snam, L"角ダクトエルボ");
}

// The reader's lines leave the solids' bodies out. Read whole, they never made a part: none of
// the host's body lines is one the reader looks for, nor a program block's name.
TEST_F(ExportReader, SolidsInThePartsBlocksGiveTheRecordsOfTheirPartsAlone)
{
    ExportPart duct = Duct(L"角ダクト", L"ダクト");
    duct.connectMarks = {{0, 0, 0}, {100, 0, 0}};
    ExportPart pipe;
    pipe.link = L"1|給水|SGP|x|y|05|";
    pipe.attributes = {{L"S120", L"25"}};
    pipe.connectMarks = {{0, 0, 0}, {0, 0, 50}};
    pipe.at = {10, 20, 30};
    // Builds the same two parts with or without solids and flattens each record to one string of
    // id, block name, part name, position and ports. The strings can be compared as a whole, and
    // they outlive the exchange state, which is local to each call.
    auto read = [&](bool withSolids) {
        kxcomn_test::RouteDrawingBuilder builder;
        for (const ExportPart& part : {duct, pipe}) {
            const host::ObjectId id = PlaceExportPart(builder, part);
            if (!withSolids)
                continue;
            auto reference = host::OpenForRead<host::BlockReference>(id);
            auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
            for (const auto& model : {host::SolidModel::Box(100, 50, 20),
                                      host::SolidModel::Frustum(1000, 30, 30)})
                EXPECT_TRUE(block->AppendEntity(std::make_unique<host::Solid3d>(*model)));
        }
        host::dxf::WriteOptions options;
        options.version = L"AC1018";
        const auto text = host::dxf::WriteText(builder.Db(), options);
        EXPECT_TRUE(text.HasValue());
        if (withSolids) {
            EXPECT_NE(text->find("3DSOLID"), std::string::npos);
            // Every body line, against what the reader looks for.
            const std::set<std::string> looked = {
                " 10",    " 20",    " 30",      " 41",          " 50",     "1000",
                "1001",   "  8",    "INSERT",   "ENDSEC",       "SECTION", "ENTITIES",
                "BLOCKS", "OBJECTS", "POINT",   "AcDbBlockEnd", "KX_LINK", "KX_ATTR",
                "KX_DUCTPARA", "_KX_CONNECT"};
            // DXF alternates a group code line, padded to three characters, and a value line. A 0
            // code starts the next object, so type tells whether the 1 and 3 values passing by
            // belong to a solid's body.
            std::istringstream lines(*text);
            std::string code, value, type;
            int bodyLines = 0;
            while (std::getline(lines, code) && std::getline(lines, value)) {
                if (code == "  0")
                    type = value;
                if (type != "3DSOLID" || (code != "  1" && code != "  3"))
                    continue;
                ++bodyLines;
                EXPECT_EQ(looked.count(value), 0u) << value;
                EXPECT_FALSE(kxceq::IsProgramBlockName(std::wstring(value.begin(), value.end())))
                    << value;
            }
            // Keeps the checks in the loop from passing merely because no body line was seen.
            EXPECT_GT(bodyLines, 20);
        }
        kxceq::ExchangeState other;
        kxceq::ResetExchangeState(other);
        EXPECT_EQ(kxceq::ReadExportText(other, *text), 0);
        std::vector<std::wstring> records;
        for (const auto* r = other.exportList.Head(); r != nullptr; r = r->next) {
            std::wstring ports;
            for (const auto& port : r->ports)
                ports += host::Format(L"%d %g %g %g;", port.present, port.x, port.y, port.z);
            records.push_back(r->elementId + L"|" + r->blockName + L"|" + r->partName + L"|" +
                              host::Format(L"%g %g %g|", r->x, r->y, r->z) + ports);
        }
        other.exportList.Free();
        return records;
    };
    const std::vector<std::wstring> alone = read(false);
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_NE(alone[0].find(L"1 100 0 0;"), std::wstring::npos);
    EXPECT_EQ(read(true), alone);
}

// Two forms are accepted: *U with a number, and D or P with five digits, GP and twelve more
// digits. The rejected names miss one point each: eleven digits after GP, another first letter,
// and a star that is not followed by U and a number.
TEST(ExportReaderNames, ProgramBlockNames)
{
    EXPECT_TRUE(kxceq::IsProgramBlockName(L"*U12"));
    EXPECT_TRUE(kxceq::IsProgramBlockName(L"D00003GP202401311530"));
    EXPECT_TRUE(kxceq::IsProgramBlockName(L"P00003GP202401311530"));
    EXPECT_FALSE(kxceq::IsProgramBlockName(L"D00003GP20240131153"));
    EXPECT_FALSE(kxceq::IsProgramBlockName(L"X00003GP202401311530"));
    EXPECT_FALSE(kxceq::IsProgramBlockName(L"*Model_Space"));
}

}  // namespace
}  // namespace kxceq_test
