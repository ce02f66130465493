// The multiple-wire records on pieces of a drawing, in both builds: the bundle written through
// the piece's line type, a missing panel item told, a marked piece restored, and the records read
// back by the take-off's wire kinds, which read the same layout.
#include "AddIn/WireBundle/common/piece_records.h"

#include "AddIn/KxAinReport/takeoff/entity_items.h"
#include "AddIn/WireBundle/common/color_marks.h"
#include "AddIn/WireBundle/common/drawing_queries.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/db/entities/hatch.h"
#include "host/db/linetype_record.h"
#include "host/editor/redraw.h"
#include "host/ui/transcript.h"

namespace {

namespace fs = std::filesystem;
using wirebundle::BuildKind;
using wirebundle::Wire;
using wirebundle_test::WiringItems;

// Gives the tests a fixed bundle and a way to set a piece's line type, which decides what a write
// puts into the kind and pattern items.
class PieceRecords : public wirebundle_test::WireBundleFixture {
protected:
    static const std::vector<Wire>& ThreeWires()
    {
        // Built once and shared by the tests through a const reference. Only the second wire has a
        // work code of its own, the fourth field, so the other two show how a missing one is
        // filled in.
        static const std::vector<Wire> wires = {{L"1", L"IV2.0(PF22)", L"P-1", L"", L""},
                                                {L"2", L"IV1.6", L"P-2", L"3", L""},
                                                {L"3", L"CV5.5", L"P-3", L"", L""}};
        return wires;
    }
    void SetLinetype(host::ObjectId id, const wchar_t* name)
    {
        {
            // The inner block closes the table before the entity is opened. The line type is added
            // only if it is not there yet, because one test calls this twice on the same drawing.
            // A failed ASSERT leaves only this helper, and the test itself goes on.
            auto table = Db().OpenForWrite<host::LinetypeTable>(Db().LinetypeTableId());
            if (!table->Has(name))
                ASSERT_TRUE(table->Add(std::make_unique<host::LinetypeRecord>(name)));
        }
        auto entity = host::OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->SetLinetype(name), host::Status::Ok);
    }
};

TEST_F(PieceRecords, ABundleIsWrittenThroughThePiecesLineTypeAndReadBack)
{
    struct Case {
        BuildKind build;
        const wchar_t* kind;  // S020 after the write
        const wchar_t* pattern;
    };
    // The same line type E-CENT gives kind 2 and pattern 12 in the general build but 0 and 0 in
    // the customer build, so the two mappings must be kept apart.
    for (const Case& c :
         {Case{BuildKind::General, L"2", L"12"}, Case{BuildKind::Customer, L"0", L"0"}}) {
        SCOPED_TRACE(c.build == BuildKind::General ? "general" : "customer");
        // Each build gets a fresh piece, so the second pass cannot read records left by the first.
        const host::ObjectId piece = Piece(L"RT-001", 0, 0, WiringItems(L"-"));
        // The line type has to be set before the write, which derives S020 and S021 from it.
        SetLinetype(piece, L"E-CENT");
        ASSERT_TRUE(wirebundle::WriteWiresToPiece(c.build, piece, ThreeWires()));
        EXPECT_EQ(Value(piece, L"S020"), c.kind);
        EXPECT_EQ(Value(piece, L"S021"), c.pattern);
        const std::vector<Wire> read = wirebundle::ReadWiresOfPiece(c.build, piece);
        // The size is checked with ASSERT because the lines below index the list directly.
        ASSERT_EQ(read.size(), 3u);
        EXPECT_EQ(read[2].trunk, L"3");
        EXPECT_EQ(read[1].workCode, L"3");
        EXPECT_EQ(read[2].workCode, L"1") << "the piece's own work code lent";
        // The take-off reads the sizes of the same records.
        EXPECT_EQ(kxreport::RouteWireKinds(piece),
                  (std::vector<std::wstring>{L"IV2.0(PF22)", L"IV1.6", L"CV5.5"}));
    }
}

TEST_F(PieceRecords, AMissingPanelItemIsToldByTheGeneralBuildAndTheRestWritten)
{
    // The items given leave out S3B9, the panel item, while S501 holds the work code 1 that the
    // wires without one take over.
    const host::ObjectId piece =
        Piece(L"RT-001", 0, 0, {{L"S004", L"-"}, {L"S002", L""}, {L"S501", L"1"}});
    // A missing panel item is not a failure: the write returns true, reports the item in the
    // transcript and goes on with the others.
    ASSERT_TRUE(wirebundle::WriteWiresToPiece(BuildKind::General, piece, ThreeWires()));
    EXPECT_NE(host::Transcript::Get().Text().find(L"盤名称属性(S3B9)が取得出来ません。"),
              std::wstring::npos);
    EXPECT_EQ(Value(piece, L"S004"), L"1");
    // The third wire's five fields are joined by "!". The fourth is the piece's work code 1, and
    // the text ends in "!" because the fifth field is empty.
    EXPECT_EQ(Value(piece, L"MW03"), L"3!CV5.5!P-3!1!");
    // The transcript is cleared so that the general build's message cannot be taken for one from
    // the customer build, which passes over the missing item silently.
    host::Transcript::Get().Clear();
    ASSERT_TRUE(wirebundle::WriteWiresToPiece(BuildKind::Customer, piece, ThreeWires()));
    EXPECT_TRUE(host::Transcript::Get().Text().empty());
}

TEST_F(PieceRecords, AWriteRestoresAMarkedPieceAndAPieceWithoutRecordsIsRefused)
{
    const host::ObjectId piece = Piece(L"RT-001", 0, 0, WiringItems(L"-"));
    SetColor(piece, 4);
    // Marking changes the colour from 4 to 1 but keeps the old one, and the write below has to
    // bring 4 back.
    ASSERT_TRUE(wirebundle::MarkPieceColor(piece, 1));
    ASSERT_TRUE(wirebundle::WriteWiresToPiece(BuildKind::Customer, piece, {ThreeWires()[0]}));
    EXPECT_EQ(ColorOf(piece), 4);
    EXPECT_EQ(Value(piece, L"$P13"), L"");

    const host::ObjectId bare = m_builder->PartAt(L"RT-009", {0, 50, 0}, {}, 3, {});
    // Taking away the KX_ATTR data leaves a piece without any records, the case that a write must
    // refuse.
    ASSERT_EQ(ApiComn_removeXData(bare, L"KX_ATTR"), 5100);
    host::Transcript::Get().Clear();
    // Unlike the missing panel item, this makes the write return false, with an error text in the
    // transcript.
    EXPECT_FALSE(wirebundle::WriteWiresToPiece(BuildKind::Customer, bare, ThreeWires()));
    EXPECT_NE(host::Transcript::Get().Text().find(L"ERROR:複数配線属性が設定取得出来ません。"),
              std::wstring::npos);
    // Reading such a piece gives an empty list, with no separate sign of failure.
    EXPECT_TRUE(wirebundle::ReadWiresOfPiece(BuildKind::General, bare).empty());
}

TEST_F(PieceRecords, JunctionSymbolsHaveAHatchAndTheCustomersClass)
{
    // Both names are of the customer's class 3, so only the hatch added below can make the
    // difference between the two pieces.
    const host::ObjectId plainTee = Piece(L"RBT-001", 0, 0, WiringItems(L"1"));
    const host::ObjectId junction = Piece(L"RBT-002", 0, 30, WiringItems(L"1"));
    {
        auto reference = host::OpenForRead<host::BlockReference>(junction);
        // The hatch goes into the block definition, not into the reference, so other references to
        // the same block would show it too. The scope closes both objects before the query opens
        // them again.
        auto block = host::OpenForWrite<host::BlockRecord>(reference->ReferencedBlockId());
        auto hatch = std::make_unique<host::Hatch>();
        ASSERT_EQ(hatch->AppendLoop(0, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {}), host::Status::Ok);
        // The block takes over ownership, so hatch must not be used after this line. The loop is
        // added first, while the pointer is still held here.
        ASSERT_TRUE(block->AppendEntity(std::move(hatch)));
    }
    EXPECT_TRUE(wirebundle::IsJunctionSymbol(BuildKind::Customer, junction));
    EXPECT_FALSE(wirebundle::IsJunctionSymbol(BuildKind::Customer, plainTee));
    // The hatch alone is not enough: the general build puts RBT names into class 2, so the same
    // piece is no junction there.
    EXPECT_FALSE(wirebundle::IsJunctionSymbol(BuildKind::General, junction)) << "class 2 there";
}

TEST_F(PieceRecords, TheSmallQueriesOfTheDrawing)
{
    const host::ObjectId a = Piece(L"RT-001", 0, 0, WiringItems(L"1"));
    const host::ObjectId b = Piece(L"RT-002", 100, 0, WiringItems(L"1"));
    wirebundle::HighlightPieces({a, b}, true);
    EXPECT_TRUE(host::IsHighlighted(a));
    EXPECT_TRUE(host::IsHighlighted(b));
    // The same call with false takes the highlight off again, so callers must keep the list of ids
    // they highlighted.
    wirebundle::HighlightPieces({a, b}, false);
    EXPECT_FALSE(host::IsHighlighted(a));

    EXPECT_EQ(wirebundle::GetProjectNameFromFrame(), L"") << "no frame";
    // Without an entry in the main file the path falls back to the default system folder.
    EXPECT_EQ(wirebundle::GetConfigIniPath(host::PathToText(MainFile())),
              L"C:\\kx\\System\\KxConfig.ini");
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ", L"D:\\sys\\"));
    EXPECT_EQ(wirebundle::GetConfigIniPath(host::PathToText(MainFile())), L"D:\\sys\\KxConfig.ini");
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ", L""));
    EXPECT_EQ(wirebundle::GetConfigIniPath(host::PathToText(MainFile())), L"");
}

}  // namespace
