// Composites placed as one block reference split into their parts: flanged equipment, equipment
// with accompanying parts and route pieces, report data, and the route pieces and risers fitted
// to the new parts.
#include "tarvo/equipment/palette/kiki_composite_split.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/db/entities/line.h"
#include "host/dxf/dxf_file.h"
#include "host/db/entities/point_entity.h"

#include <numbers>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment;

// Builds composites from nested block references, places them as one reference with extended data,
// and checks what splitting leaves in the drawing. Nested makes the members, Composite wraps them
// in a block and attaches the records, and Request carries the placed part into SplitPlacedPart,
// which lists the new parts in the order of the members. The helpers then read views and
// attributes back from those parts. The palette and the current part of KikiPlacement() are inputs
// as well, so a test that needs a certain body table sets it before splitting.
class KikiCompositeSplitTest : public PartBlocksTest {
protected:
    // A nested part: a block with connection marks and a line, referenced at `at`.
    std::unique_ptr<host::Entity> Nested(const std::wstring& name, host::Point3d at,
                                         std::vector<host::Point3d> marks,
                                         const host::StringList& attributeFile,
                                         double lineLength = 10)
    {
        // The line is there to be measured: its end point tells whether a scale went into the
        // block definition or stayed on the reference. The block joins the drawing at once, while
        // the reference stays in memory until Composite or MakeBlock takes it over.
        std::vector<std::unique_ptr<host::Entity>> members;
        members.push_back(On<host::Line>(L"0", host::Point3d{0, 0, 0},
                                         host::Point3d{lineLength, 0, 0}));
        for (const host::Point3d& mark : marks)
            members.push_back(On<host::PointEntity>(KXCONECT_LAYER.c_str(), mark));
        const host::ObjectId block = MakeBlock(name, std::move(members));
        auto reference = std::make_unique<host::BlockReference>(at, block);
        // The record names the source table and the view of the member's drawing. It is left off
        // when the list is empty, as for bodies and flanges, which are told apart without it.
        if (!attributeFile.empty())
            EXPECT_EQ(PipeComn_SetXDataStrings(*reference, kAttributeFileApp, &attributeFile), 0);
        return reference;
    }
    host::ObjectId Composite(const std::wstring& name,
                             std::vector<std::unique_ptr<host::Entity>> members,
                             const std::vector<std::pair<std::wstring, host::StringList>>& records,
                             host::Point3d at = {}, double rotationRad = 0)
    {
        const host::ObjectId part = Insert(MakeBlock(name, std::move(members)), at, L"0",
                                           rotationRad);
        // Each pair is an application name and its strings. The records go onto the placed
        // reference and not into its block, which is where the split looks for them.
        for (const auto& [app, strings] : records)
            EXPECT_EQ(hostutil::WriteXDataStrings(part, app, strings),
                      hostutil::XDataWrite::Written);
        return part;
    }
    static std::wstring LinkView(host::ObjectId part)
    {
        const auto link = hostutil::XDataStrings(part, kxcomn::kLinkApp);
        if (!link || link->empty())
            return L"(none)";
        std::wstring record = link->front();
        // Five fields are dropped so that the sixth is left: "1|a|b|||05|0|" gives 05. If a bar is
        // missing, find returns npos and adding one wraps to 0, so the record stays as it is and
        // substr does not throw.
        for (int i = 0; i < 5; ++i)
            record = record.substr(record.find(L'|') + 1);
        return record.substr(0, record.find(L'|'));
    }
    static std::wstring Attribute(host::ObjectId part, const wchar_t* id)
    {
        // A part without an attribute record is read as an empty list, so a missing record shows
        // as a failed comparison and not as an access to an empty optional.
        return tarvo::duct::AttrItemValue(
            hostutil::XDataStrings(part, kxcomn::kAttributeApp).value_or(host::StringList()),
            std::wstring(id) + L"|");
    }
    static SplitRequest Request(host::ObjectId part, int heightFlag = 0)
    {
        SplitRequest request;
        request.part = part;
        request.heightFlag = heightFlag;
        return request;
    }
    // Saves the drawing and has an independent reader audit it: nothing unattached or dangling.
    void SaveAndAudit()
    {
        // The audit script is given the whole test folder, and its output is kept in audit.txt so
        // that a failure prints the reader's findings. The ASSERT ends this helper only, and the
        // calling test goes on.
        const fs::path out = Root() / "split.dxf";
        ASSERT_TRUE(host::dxf::Write(Db(), out));
        const std::string command = "/usr/bin/python3 " + std::string(KX_SOURCE_ROOT) +
                                    "/tools/audit_dxf.py " + Root().string() + " > " +
                                    (Root() / "audit.txt").string() + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadBytes(Root() / "audit.txt");
    }
    std::size_t ModelSpaceCount()
    {
        return host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds().size();
    }

    CKikiDlg palette;
};

TEST_F(KikiCompositeSplitTest, APartThatIsNoCompositeIsLeftAloneApartFromItsSectionStretch)
{
    // The section record holds the scale the part was last worked at, 1 on each axis. The
    // reference is then set to 2, and the difference is what the split has to move into the block.
    const host::ObjectId part = Composite(L"KK-1", List(On<host::Line>(L"0", host::Point3d{},
                                                                       host::Point3d{10, 0, 0})),
                                          {{kSectionWorkApp, {L"1.000000", L"1.000000",
                                                              L"1.000000"}}});
    (void)host::OpenForWrite<host::BlockReference>(part)->SetScaleFactors(host::Scale3d(2.0));
    host::ObjectIdList made;
    // A return value of 1 means the part was no composite and still stands in the drawing. The
    // stretch is applied all the same: the line grows from 10 to 20 and the reference returns to
    // scale 1.
    EXPECT_EQ(SplitPlacedPart(palette, Request(part), &made), 1);
    EXPECT_TRUE(made.empty());
    auto reference = host::OpenForRead<host::BlockReference>(part);
    ASSERT_TRUE(reference) << "the part stays";
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    auto line = host::OpenForRead<host::Line>(block->EntityIds().front());
    EXPECT_DOUBLE_EQ(line->End().x, 20) << "the stretch went into the definition";
}

TEST_F(KikiCompositeSplitTest, ANestedPartOfAStretchedPartKeepsItsScaleAndMovesOut)
{
    host::ObjectIdList inner, outer;
    // The two lists collect the ids of the block members, so the nested reference and the line
    // inside it can be opened again after the composite has been built.
    const host::ObjectId innerBlock =
        MakeBlock(L"INNER", List(On<host::Line>(L"0", host::Point3d{}, host::Point3d{1, 0, 0})),
                  &inner);
    auto nested = std::make_unique<host::BlockReference>(host::Point3d{5, 0, 0}, innerBlock);
    const host::ObjectId part = Insert(MakeBlock(L"KK-SW", List(std::move(nested)), &outer));
    ASSERT_EQ(hostutil::WriteXDataStrings(part, kSectionWorkApp,
                                          {L"1.000000", L"1.000000", L"1.000000"}),
              hostutil::XDataWrite::Written);
    (void)host::OpenForWrite<host::BlockReference>(part)->SetScaleFactors(host::Scale3d(2.0));
    ApplySectionWorkScale(part);
    EXPECT_DOUBLE_EQ(host::OpenForRead<host::BlockReference>(part)->ScaleFactors().sx, 1.0);
    // The stretch of 2 moves the nested reference from x 5 to 10 and lengthens the line in its own
    // block from 1 to 2. The nested scale stays 1; if it changed as well, the line would be
    // stretched twice.
    auto moved = host::OpenForRead<host::BlockReference>(outer.front());
    EXPECT_DOUBLE_EQ(moved->Position().x, 10);
    EXPECT_DOUBLE_EQ(moved->ScaleFactors().sx, 1.0);
    EXPECT_DOUBLE_EQ(host::OpenForRead<host::Line>(inner.front())->End().x, 2);

    const host::ObjectId plain = Insert(MakeBlock(L"KK-PLAIN", {}));
    (void)host::OpenForWrite<host::BlockReference>(plain)->SetScaleFactors(host::Scale3d(3.0));
    ApplySectionWorkScale(plain);
    EXPECT_DOUBLE_EQ(host::OpenForRead<host::BlockReference>(plain)->ScaleFactors().sx, 3.0)
        << "without SEC_WORK nothing changes";
}

TEST_F(KikiCompositeSplitTest, FlangesStackedVerticallyGetTheLowerAndUpperViews)
{
    // Counted before the composite is placed, so the later sum of three parts also proves that the
    // composite itself and its two loose connection marks are gone.
    const std::size_t before = ModelSpaceCount();
    // The body runs from y 0 to y 200. One flange continues it down to -10 and the other up to
    // 210, and the composite's own marks sit on those outer ends.
    const host::ObjectId part = Composite(
        L"KK-FLANGED",
        List(Nested(L"BODY", {}, {{0, 0, 0}, {0, 200, 0}}, {}),
             Nested(L"FLANGE-A", {}, {{0, 0, 0}, {0, -10, 0}}, {}),
             Nested(L"FLANGE-B", {}, {{0, 200, 0}, {0, 210, 0}}, {}),
             On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{0, -10, 0}),
             On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{0, 210, 0})),
        {{kFlangeApp, {L"06", L"05"}},
         {kxcomn::kLinkApp, {L"1|a|b|||05|0|"}},
         {kxcomn::kAttributeApp, {L"3|KK|1.00|", L"S401|1000|6|0|99|1|", L"S004|x|6|0|99|1|"}}},
        {500, 0, 0});
    host::ObjectIdList made;
    // With the height flag set, the flanges take their views from where they stand, 03 below and
    // 04 above, and not from the flange record, which says 06 and 05.
    ASSERT_EQ(SplitPlacedPart(palette, Request(part, 1), &made), 0);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(part)) << "the composite is gone";
    EXPECT_EQ(LinkView(made[0]), L"05") << "the body keeps the composite's record";
    EXPECT_EQ(LinkView(made[1]), L"03") << "the lower flange";
    EXPECT_EQ(LinkView(made[2]), L"04") << "the upper flange";
    EXPECT_EQ(ModelSpaceCount(), before + 3) << "nothing of the composite remains beside them";

    // Without the height flag the flanges keep the records of their drawings.
    const host::ObjectId flat = Composite(
        L"KK-FLAT",
        List(Nested(L"BODY2", {}, {{0, 0, 0}, {0, 200, 0}}, {}),
             Nested(L"FLANGE-C", {}, {{0, 0, 0}, {0, -10, 0}}, {}),
             Nested(L"FLANGE-D", {}, {{0, 200, 0}, {0, 210, 0}}, {})),
        {{kFlangeApp, {L"06", L"05"}}, {kxcomn::kLinkApp, {L"1|a|b|||05|0|"}}});
    made.clear();
    ASSERT_EQ(SplitPlacedPart(palette, Request(flat, 0), &made), 0);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(LinkView(made[1]), L"05");
    EXPECT_EQ(LinkView(made[2]), L"06") << "the second flange's drawing view";
    SaveAndAudit();

    const host::ObjectId bodyOnly = Composite(
        L"KK-BODY-ONLY", List(Nested(L"BODY3", {}, {{0, 0, 0}, {0, 200, 0}}, {})),
        {{kFlangeApp, {L"06", L"05"}}});
    made.clear();
    // A failed split returns -1 and must leave the drawing as it was, because the composite is
    // then the one copy of the equipment.
    EXPECT_EQ(SplitPlacedPart(palette, Request(bodyOnly), &made), -1);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(host::OpenForRead<host::Entity>(bodyOnly)) << "a composite without flanges stays";
}

TEST_F(KikiCompositeSplitTest, AMirroredCompositeSplitsUnmirroredWithItsBodyTurnedHalfAround)
{
    const std::wstring bodyTable = L"C:\\kx\\Parts\\機器\\ポンプ.csv";
    // The body is recognised by its table: the path in its source record equals that of the
    // current part. The valve names another table and so counts as an accompanying part.
    KikiPlacement().currentPart.tablePaths[0] = bodyTable;
    const host::ObjectId part = Composite(
        L"KK-WITH",
        List(Nested(L"PUMP", {}, {{0, 0, 0}, {100, 0, 0}}, {bodyTable, L"01"}),
             Nested(L"VALVE", {100, 0, 0}, {{0, 0, 0}, {50, 0, 0}},
                    {L"C:\\kx\\Parts\\機器\\弁.csv", L"03"})),
        {{kWithPartsApp, {bodyTable}}, {kxcomn::kLinkApp, {L"1|a|b|||01|0|"}}}, {0, 0, 0},
        std::numbers::pi / 6);
    (void)host::OpenForWrite<host::BlockReference>(part)->SetScaleFactors({1, -1, 1});
    host::ObjectIdList made;
    ASSERT_EQ(SplitPlacedPart(palette, Request(part), &made), 0);
    ASSERT_EQ(made.size(), 2u);
    auto body = host::OpenForRead<host::BlockReference>(made[0]);
    // The composite stands at 30 degrees and is mirrored in y. The body is turned by a further 180
    // and ends at 210 degrees with a positive y scale.
    EXPECT_NEAR(body->RotationRad(), 210 * std::numbers::pi / 180, 1e-9);
    EXPECT_GT(body->ScaleFactors().sy, 0) << "split unmirrored";
    // The view comes from the second string of the valve's source record. That record is needed
    // during the split alone and is removed from the new part afterwards.
    EXPECT_EQ(LinkView(made[1]), L"03") << "the accompanying part's drawing view";
    EXPECT_FALSE(hostutil::HasXData(made[1], kAttributeFileApp)) << "its source record goes";
    SaveAndAudit();
}

// The palette placing a part of the parts library, drawn from its drawing: the palette then
// reads the part from the table beside that drawing (C:\kx\Parts\機器\ポンプ.csv).
class KikiLibraryCompositeSplitTest : public KikiCompositeSplitTest {
protected:
    // Writes the settings, the drawing and its table first, since making the preview reads them,
    // and then has the palette build the part. The settings file is passed to KxComn_SetIniFile as
    // well, so that the bar is the separator when the table is read.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KikiCompositeSplitTest::SetUp());
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        // A minimal drawing of two lines that meet at the origin, 300 and 400 long. The tests do
        // not look at its geometry; it just has to load.
        WriteBytes(Installation() / "Parts" / "機器" / "ポンプ-01.kxf",
                   "H 0 0 400 300\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n2 0 0 0\r\n0 400 0 0\r\n");
        ASSERT_EQ(
            host::WriteTextFile(host::PathArg(kTable),
                                L"ポンプ|機器|S001|P-1|1|0|1|1|\nポンプ|機器|SSCL|1|1|0|1|1|\n",
                                host::TextEncoding::Cp932),
            host::Status::Ok);
        palette.m_partRecord.drawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
        std::unique_ptr<host::Entity> preview;
        // The preview itself is thrown away. The call is made for what it leaves in the palette's
        // work data, above all the folder text checked on the next line, from which the split
        // later finds the table.
        ASSERT_EQ(KikiDlg_MakePartEntity(palette, preview, 0), 0);
        ASSERT_FALSE(palette.m_work.partFolderText.empty()) << "a part of the library's folders";
    }
    void TearDown() override
    {
        // The current part and the settings path live outside the fixture, so they are reset here
        // before the base class tears down. Otherwise the next test would start with this one's
        // part and with a settings path from a finished test.
        KikiPlacement().currentPart = {};
        KxComn_SetIniFile(L"");
        KikiCompositeSplitTest::TearDown();
    }
    static constexpr wchar_t kTable[] = L"C:\\kx\\Parts\\機器\\ポンプ.csv";
};

TEST_F(KikiLibraryCompositeSplitTest, TheFlangedPartsBodyTakesTheRecordsOfTheTableBesideItsDrawing)
{
    // The members carry no source records and no current part is set, so the body's attributes can
    // come from nowhere but the table beside the palette's drawing.
    const host::ObjectId part =
        Composite(L"KK-LIBRARY",
                  List(Nested(L"LBODY", {}, {{0, 0, 0}, {200, 0, 0}}, {}),
                       Nested(L"LFLANGE-A", {}, {{0, 0, 0}, {-10, 0, 0}}, {}),
                       Nested(L"LFLANGE-B", {}, {{200, 0, 0}, {210, 0, 0}}, {})),
                  {{kFlangeApp, {L"02", L"01"}}, {kxcomn::kLinkApp, {L"0|a|b|01|\\機器\\|0|"}}});
    host::ObjectIdList made;
    ASSERT_EQ(SplitPlacedPart(palette, Request(part), &made), 0);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(Attribute(made[0], L"S001"), L"P-1") << "the body's records from its table";
}

TEST_F(KikiLibraryCompositeSplitTest, AMirroredBodyFromTheTableBesideItsDrawingTurnsHalfAround)
{
    // The setup matches the earlier mirrored composite except that tablePaths[0] is not filled.
    // The body has to be recognised through the palette's own part, and the result must be the
    // same 210 degrees.
    const host::ObjectId part =
        Composite(L"KK-LWITH",
                  List(Nested(L"LPUMP", {}, {{0, 0, 0}, {100, 0, 0}}, {kTable, L"01"}),
                       Nested(L"LVALVE", {100, 0, 0}, {{0, 0, 0}, {50, 0, 0}},
                              {L"C:\\kx\\Parts\\機器\\弁.csv", L"03"})),
                  {{kWithPartsApp, {kTable}}, {kxcomn::kLinkApp, {L"1|a|b|||01|0|"}}}, {0, 0, 0},
                  std::numbers::pi / 6);
    (void)host::OpenForWrite<host::BlockReference>(part)->SetScaleFactors({1, -1, 1});
    host::ObjectIdList made;
    ASSERT_EQ(SplitPlacedPart(palette, Request(part), &made), 0);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NEAR(host::OpenForRead<host::BlockReference>(made[0])->RotationRad(),
                210 * std::numbers::pi / 180, 1e-9)
        << "the body, told by its table, turned half around";
}

TEST_F(KikiCompositeSplitTest, ARoutePieceOfACompositeAtScaleTwoKeepsItsDrawnLength)
{
    // The line is 100 long to match the distance between the piece's marks. The source record
    // holds a single string, the view, since a route piece has no part table to name.
    auto piece = Nested(L"RT-9", {100, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, {L"01"}, 100);
    const host::StringList link = {L"1|a|b|||01|0|"};
    const host::StringList attributes = {L"2|RT|1.00|", L"S304|100|6|0|99|1|"};
    // The link and attribute records are written while the piece is still in memory, because the
    // composite takes ownership of it below.
    ASSERT_EQ(PipeComn_SetXDataStrings(*piece, kxcomn::kLinkApp, &link), 0);
    ASSERT_EQ(PipeComn_SetXDataStrings(*piece, kxcomn::kAttributeApp, &attributes), 0);
    const host::ObjectId part = Composite(
        L"KK-PIPED",
        List(Nested(L"PUMP2", {}, {{0, 0, 0}, {100, 0, 0}}, {L"C:\\kx\\Parts\\機器\\ポ.csv", L"01"}),
             std::move(piece)),
        {{kWithPartsApp, {L"x"}}});
    (void)host::OpenForWrite<host::BlockReference>(part)->SetScaleFactors(host::Scale3d(2.0));
    host::ObjectIdList made;
    ASSERT_EQ(SplitPlacedPart(palette, Request(part), &made), 0);
    ASSERT_EQ(made.size(), 2u);
    // Scale 2 is worked into the piece's own block: the line becomes 200 long, the reference stays
    // at scale 1, and its insertion point moves from x 100 to x 200, the far end of the scaled
    // pump.
    auto reference = host::OpenForRead<host::BlockReference>(made[1]);
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    auto line = host::OpenForRead<host::Line>(block->EntityIds().front());
    EXPECT_DOUBLE_EQ(line->End().x, 200) << "the drawn length of the composite's scale";
    EXPECT_NEAR(reference->Position().x, 200, 1e-9);
}

TEST_F(KikiCompositeSplitTest, BeforeTheCompositeIsScaledItsRoutePiecesTakeTheInverseScale)
{
    host::ObjectIdList members;
    // Pump, route piece and valve form a chain along x from 0 to 100, to 200 and to 250, where the
    // composite's own mark closes it.
    const host::ObjectId block = MakeBlock(
        L"KK-DRAGGED",
        List(Nested(L"PUMP3", {}, {{0, 0, 0}, {100, 0, 0}}, {}),
             Nested(L"RT-3", {100, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, {}),
             Nested(L"VALVE3", {200, 0, 0}, {{0, 0, 0}, {50, 0, 0}}, {}),
             On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{250, 0, 0})),
        &members);
    auto preview = std::make_unique<host::BlockReference>(host::Point3d{}, block);
    const host::StringList sources = {L"x"};
    ASSERT_EQ(PipeComn_SetXDataStrings(*preview, kWithPartsApp, &sources), 0);
    // The composite will be drawn at twice its size, so a route piece has to be halved beforehand
    // to end at its true length.
    palette.m_work.effectiveScale = 2.0;
    dragdata data;
    // The preview is not in the drawing, but its block is, so the changes to the members can be
    // read back through their ids.
    data.entities.push_back(preview.get());
    PrepareNestedRoutePieces(palette, data);
    data.entities.clear();  // the preview stays the test's

    EXPECT_NEAR(host::OpenForRead<host::BlockReference>(members[0])->Position().x, 0, 1e-9);
    auto piece = host::OpenForRead<host::BlockReference>(members[1]);
    // At scale 0.5 the piece reaches from x 100 to 150 instead of 200. The valve therefore moves
    // back by 50 to 150, and the mark at its far end from 250 to 200. Without that shift a gap
    // would open behind the shortened piece.
    EXPECT_DOUBLE_EQ(piece->ScaleFactors().sx, 0.5) << "the route piece keeps its true length";
    EXPECT_NEAR(piece->Position().x, 100, 1e-9);
    EXPECT_NEAR(host::OpenForRead<host::BlockReference>(members[2])->Position().x, 150, 1e-9)
        << "the valve follows the shortened piece";
    EXPECT_NEAR(host::OpenForRead<host::PointEntity>(members[3])->Position().x, 200, 1e-9)
        << "the composite's mark sits on the valve's far end";
}

TEST_F(KikiCompositeSplitTest, OnlyAReportWhoseFirstElementIsZeroGoesToTheNewParts)
{
    for (const wchar_t* first : {L"0", L"1"}) {
        SCOPED_TRACE(host::ToUtf8(first));
        // The block names carry the report's first element, so each round defines its own blocks
        // and does not meet those of the round before.
        const host::ObjectId part = Composite(
            std::wstring(L"KK-R") + first,
            List(Nested(std::wstring(L"B") + first, {}, {{0, 0, 0}}, {L"C:\\kx\\a.csv", L"01"})),
            {{kWithPartsApp, {L"x"}}, {kReportApp, {first, L"report"}}});
        host::ObjectIdList made;
        ASSERT_EQ(SplitPlacedPart(palette, Request(part), &made), 0);
        ASSERT_EQ(made.size(), 1u);
        // The comparison builds a wstring so that the text is compared and not the address of the
        // literal.
        EXPECT_EQ(hostutil::HasXData(made[0], kReportApp), first == std::wstring(L"0"));
    }
}

TEST_F(KikiCompositeSplitTest, ARiserFittedToAPartKeepsTheEndFarthestFromIt)
{
    struct Case {
        const wchar_t* height;
        const wchar_t* s401;
        const wchar_t* s304;
    };
    // The riser starts at 1000 and is 4000 long, so it ends at 5000. A part at 1500 is nearer the
    // bottom: the top stays and the riser becomes 1500 with length 3500. A part at 4500 is nearer
    // the top: the bottom stays and the length becomes 4500 - 1000 = 3500. A part at 6000 lies
    // beyond the riser, which keeps both values.
    const Case cases[] = {{L"1500", L"1500", L"3500"}, {L"4500", L"1000", L"3500"},
                          {L"6000", L"1000", L"4000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.height));
        // Part and riser are made anew for each case, because fitting rewrites the riser's
        // attributes and the next case counts on 1000 and 4000 again.
        const host::ObjectId part = builder->PartAt(L"KK-1", {}, {{0, 0, 0}}, 1);
        const host::ObjectId riser = builder->PartAt(L"RBSR-1", {}, {{0, 0, 0}}, 1,
                                                     {{L"S401", L"1000"}, {L"S304", L"4000"}});
        // The riser has its mark at the same point as the part and is in the same group, which is
        // passed to the call along with the part.
        const host::ObjectId group = builder->Group(L"*", {part, riser});
        FitConnectedRouteToPart(part, group, 1, c.height, false);
        EXPECT_EQ(Attribute(riser, L"S401"), c.s401);
        EXPECT_EQ(Attribute(riser, L"S304"), c.s304);
    }
}

}  // namespace
}  // namespace tarvo::testing
