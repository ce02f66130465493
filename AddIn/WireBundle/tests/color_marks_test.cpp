// The trunk-number check and the colour recovery over a wiring drawing, in both builds: which
// pieces are marked, the colour kept in $P13 across checks, recovery of the whole drawing or of
// the pick-first selection, a wire write restoring one piece, Esc in mid-pass; the marked drawing
// saved for the audit and pictured.
#include "AddIn/WireBundle/common/color_marks.h"

#include "AddIn/WireBundle/common/wire_texts.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"
#include "hostutil/xdata.h"

#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_render.h"
#include "host/geom/extents.h"
#include "host/ui/status_progress.h"
#include "host/ui/transcript.h"

namespace {

namespace fs = std::filesystem;
using wirebundle::BuildKind;
using wirebundle_test::WiringItems;

// Lays seven parts in a drawing, paints them in one colour, then runs the trunk-number check and
// the colour recovery over them. Two things are read back per part: its colour and the value kept
// under kSavedColorId. A check is expected to change the first and fill the second, a recovery to
// copy the second back and empty it, so a case's result depends on the order of the two. The
// transcript shows which message a pass ended with, and key events queued beforehand play the
// user. A second fixture name, NoWiring, runs the check without the seven parts.
constexpr int kOwnColor = 5;

class ColorMarks : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        // A staircase of pieces, one row each, so that the picture tells them apart.
        dash = Piece(L"RT-001", 0, 0, WiringItems(L"-"));
        empty = Piece(L"RT-002", 100, 20, WiringItems(L""));
        numbered = Piece(L"RT-003", 200, 40, WiringItems(L"3"));
        // Without the trunk item at all a piece keeps its colour in the check, while empty and
        // dash, which do have the item, are marked.
        noTrunk = Piece(L"RT-004", 300, 60, WiringItems(std::nullopt));
        tee = Piece(L"RBT-001", 400, 80, WiringItems(L"-"));
        panel = Piece(L"KK-PANEL", 500, 100, Etat(L"1"), 0);
        passThrough = Piece(L"KK-BOX", 600, 120, Etat(L"3"), 0);
        // One shared colour, 5, differs from the marking colours 1 and 3 used below, so a mark
        // shows as a changed colour and a kept value of 5 must come from before the check.
        for (host::ObjectId id : {dash, empty, numbered, noTrunk, tee, panel, passThrough})
            SetColor(id, kOwnColor);
    }
    // The trunk is "-" in both parts made with this, so the trunk alone would have both marked;
    // the cases turn on the ETAT value, 1 for panel and 3 for passThrough.
    static wirebundle_test::Attributes Etat(const wchar_t* etat)
    {
        wirebundle_test::Attributes items = WiringItems(L"-");
        items.emplace_back(L"ETAT", etat);
        return items;
    }
    static std::wstring Saved(host::ObjectId id)
    {
        return Value(id, wirebundle::kSavedColorId).value_or(L"<none>");
    }

    host::ObjectId dash, empty, numbered, noTrunk, tee, panel, passThrough;
};

TEST_F(ColorMarks, PiecesWithoutATrunkNumberAreMarkedInEachBuild)
{
    struct Case {
        BuildKind build;
        bool passThroughMarked;  // ETAT 3 carries wiring in the general build only
    };
    for (const Case& c : {Case{BuildKind::General, true}, Case{BuildKind::Customer, false}}) {
        SCOPED_TRACE(c.build == BuildKind::General ? "general" : "customer");
        // The second round begins with the marks of the first. The recovery in the general build
        // follows because that build marks passThrough too; a mark left there would still read 1
        // in the customer round, where kOwnColor is expected.
        wirebundle::RecoverMarkedColors(c.build);
        wirebundle::RecoverMarkedColors(BuildKind::General);
        // Both rounds write the same message, so the text of the round before has to go or the
        // search below would prove nothing.
        host::Transcript::Get().Clear();
        wirebundle::CheckTrunkNumbers(c.build, 1);
        EXPECT_EQ(ColorOf(dash), 1);
        EXPECT_EQ(ColorOf(empty), 1);
        EXPECT_EQ(ColorOf(numbered), kOwnColor);
        EXPECT_EQ(ColorOf(noTrunk), kOwnColor);
        EXPECT_EQ(ColorOf(tee), kOwnColor) << "RBT symbols are never marked";
        EXPECT_EQ(ColorOf(panel), 1);
        EXPECT_EQ(ColorOf(passThrough), c.passThroughMarked ? 1 : kOwnColor);
        EXPECT_EQ(Saved(dash), L"5");
        // The saved colour comes into being with the mark: numbered was passed over and so has no
        // such item.
        EXPECT_EQ(Saved(numbered), L"<none>");
        EXPECT_NE(
            host::Transcript::Get().Text().find(L"幹線番号が設定されていない要素が見つかりました."),
            std::wstring::npos);
    }
}

TEST_F(ColorMarks, ASecondCheckKeepsThePreCheckColourAndOneRecoveryRestoresIt)
{
    wirebundle::CheckTrunkNumbers(BuildKind::General, 1);
    // This check meets dash at colour 1, not 5. Were the current colour saved again, the kept
    // value would become 1 and the colour from before the first check would be lost.
    wirebundle::CheckTrunkNumbers(BuildKind::General, 3);
    EXPECT_EQ(ColorOf(dash), 3);
    EXPECT_EQ(Saved(dash), L"5") << "the marking colour never replaces the kept one";
    wirebundle::RecoverMarkedColors(BuildKind::General);
    EXPECT_EQ(ColorOf(dash), kOwnColor);
    EXPECT_EQ(Saved(dash), L"") << "the item stays, emptied";
    // A colour chosen after the recovery has to survive the next one. If 5 were still kept, dash
    // would go from 2 back to 5.
    SetColor(dash, 2);
    wirebundle::RecoverMarkedColors(BuildKind::General);
    EXPECT_EQ(ColorOf(dash), 2) << "restored exactly once";
}

TEST_F(ColorMarks, RecoveryOfAPickFirstSelectionTouchesOnlyThose)
{
    wirebundle::CheckTrunkNumbers(BuildKind::Customer, 1);
    host::Document* doc = host::DocumentManager::Get().Current();
    ASSERT_NE(doc, nullptr);
    // The selection mixes two marked pieces with numbered, which has no saved colour, and leaves
    // out panel, which has one.
    doc->SetPickFirst({dash, empty, numbered});
    wirebundle::RecoverMarkedColors(BuildKind::Customer);
    EXPECT_EQ(ColorOf(dash), kOwnColor);
    EXPECT_EQ(ColorOf(empty), kOwnColor);
    EXPECT_EQ(ColorOf(panel), 1) << "outside the selection";
    EXPECT_EQ(Saved(panel), L"5");
}

TEST_F(ColorMarks, AWireWriteRestoresThePieceAndTheNextCheckLeavesIt)
{
    wirebundle::CheckTrunkNumbers(BuildKind::General, 1);
    // The items are read into a list, WriteBundle changes that list, and the append call puts it
    // on the piece. Restoring the colour is a separate step after the write.
    host::StringList items = Items(dash);
    (void)wirebundle::WriteBundle(BuildKind::General, {{L"7", L"IV2.0", L"P-1", L"", L""}}, L"",
                                  items);
    ASSERT_EQ(ApiComn_appendAttributesArray(dash, L"KX_ATTR", &items, false), 0);
    wirebundle::RestorePieceColor(dash);
    EXPECT_EQ(ColorOf(dash), kOwnColor);
    EXPECT_EQ(Saved(dash), L"");
    // The piece now has a trunk number, so a fresh check must pass it over; a new mark would show
    // as colour 1.
    wirebundle::CheckTrunkNumbers(BuildKind::General, 1);
    EXPECT_EQ(ColorOf(dash), kOwnColor);
    wirebundle::RestorePieceColor(numbered);  // nothing saved: nothing changes
    EXPECT_EQ(ColorOf(numbered), kOwnColor);
}

TEST_F(ColorMarks, EscStopsThePassAndTheStatusBarComesBack)
{
    // The key is queued before the pass starts, so the pass finds it waiting before it has marked
    // a piece.
    host::InputQueue::Get().Push(host::EscapeKey{});
    wirebundle::CheckTrunkNumbers(BuildKind::General, 1);
    EXPECT_FALSE(host::StatusProgress().IsShown());
    EXPECT_EQ(ColorOf(dash), kOwnColor) << "stopped before the first piece";
    EXPECT_NE(host::Transcript::Get().Text().find(L"幹線番号が設定されていない要素はありません."),
              std::wstring::npos);
    // The first pass used up the Escape, so this one runs to its end. The recovery below needs a
    // key of its own.
    wirebundle::CheckTrunkNumbers(BuildKind::General, 1);
    EXPECT_EQ(ColorOf(dash), 1);
    host::InputQueue::Get().Push(host::EscapeKey{});
    wirebundle::RecoverMarkedColors(BuildKind::General);
    EXPECT_FALSE(host::StatusProgress().IsShown());
    EXPECT_EQ(ColorOf(dash), 1) << "what the check did stays done";
}

using NoWiring = wirebundle_test::WireBundleFixture;

TEST_F(NoWiring, ADrawingWithoutWiringHasNothingToCheck)
{
    host::Transcript::Get().Clear();
    wirebundle::CheckTrunkNumbers(BuildKind::General, 1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"確認する要素はありません."),
              std::wstring::npos);
    EXPECT_FALSE(host::StatusProgress().IsShown());
}

TEST_F(NoWiring, TheGeneralBuildTakesItsTextsFromItsResourceModuleTheCustomerItsOwn)
{
    const host::StringEntry english[] = {
        {wirebundle::text::kNothingToCheck, L"\nNothing to check.\n"}};
    ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), english), host::Status::Ok);
    host::Transcript::Get().Clear();
    wirebundle::CheckTrunkNumbers(BuildKind::General, 1);
    // EXPECT lets the case run on after a mismatch, so the add-in's texts are still put back at
    // the end.
    EXPECT_NE(host::Transcript::Get().Text().find(L"Nothing to check."), std::wstring::npos);
    host::Transcript::Get().Clear();
    wirebundle::CheckTrunkNumbers(BuildKind::Customer, 1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"確認する要素はありません."),
              std::wstring::npos);
    // The program's table replaced as a whole: the add-in's own texts again for the cases after.
    ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), wirebundle::GeneralTexts()),
              host::Status::Ok);
}

TEST_F(ColorMarks, TheMarkedDrawingIsSavedAndPictured)
{
    wirebundle::CheckTrunkNumbers(BuildKind::Customer, 1);
    {
        // The inner scope gives up the layer table before the drawing is written out.
        auto layers = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        EXPECT_TRUE(layers->Has(wirebundle::kCheckLayer)) << "made by the pass";
    }
    const fs::path dxf = Folder() / "marked.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), dxf));
    auto read = host::dxf::Read(dxf);
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    host::DrawingPicture picture;
    // The parts stand from (0, 0) to (600, 120), so this window leaves 20 units around the rows
    // and 120 to the right of the last part.
    picture.window = host::Extents2d{{-20, -20}, {720, 140}};
    EXPECT_EQ(host::RenderDrawing(Db(), picture, Folder() / "marked.png"), host::Status::Ok);
    EXPECT_TRUE(fs::exists(Folder() / "marked.png"));
}

}  // namespace
