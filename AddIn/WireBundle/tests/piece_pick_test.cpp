// Picking wiring pieces as a user does, in both builds: plain entities and blocks without links
// ask again, locked layers refuse with the box naming them, program layers are freed by the
// first accepted pick; and the part classes and the perpendicular foot.
#include "AddIn/WireBundle/common/piece_pick.h"

#include "AddIn/WireBundle/tests/wirebundle_fixture.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/entities/line.h"
#include "host/ui/transcript.h"

namespace {

namespace fs = std::filesystem;
using wirebundle::BuildKind;
using wirebundle_test::WireBundleFixture;

// The tests queue the picks first and then call PickWiringPiece, which takes them in order until
// one is accepted or a key ends the pick.
class PiecePick : public WireBundleFixture {
protected:
    host::ObjectId PlainLine()
    {
        std::unique_ptr<host::Entity> line =
            std::make_unique<host::Line>(host::Point3d{0, 50, 0}, host::Point3d{10, 50, 0});
        host::ObjectId id{};
        // EXPECT is used because the ASSERT macros cannot stand in a function that returns a
        // value. The id is filled in by the call.
        EXPECT_EQ(hostutil::AddToModelSpace(line, id), hostutil::EntityAdding::Added);
        return id;
    }
    // Collects the boxes of the whole transcript, in the order shown, not only those since the
    // last pick.
    static std::vector<std::wstring> BoxTexts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(PiecePick, APlainLineAsksAgainSilently)
{
    const host::ObjectId piece = Piece(L"RT-001", 0, 0, wirebundle_test::WiringItems(L"1"));
    // The plain line is queued ahead of the piece. The piece can come back only if the first pick
    // is passed over and the question asked again.
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(PlainLine())}});
    QueuePick(piece);
    const auto pick = wirebundle::PickWiringPiece(BuildKind::Customer);
    EXPECT_EQ(pick.status, host::Status::Normal);
    EXPECT_EQ(pick.piece, piece);
    EXPECT_EQ(pick.inner, InnerOf(piece));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(PiecePick, EnterAndEscEndThePick)
{
    host::InputQueue::Get().Push(host::EnterKey{});
    // The cast pins the numbers themselves: Enter gives 5000 and Esc gives -5002, so a caller can
    // tell the two ends apart.
    EXPECT_EQ(static_cast<int>(wirebundle::PickWiringPiece(BuildKind::General).status), 5000);
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(static_cast<int>(wirebundle::PickWiringPiece(BuildKind::General).status), -5002);
}

TEST_F(PiecePick, ALockedPieceLayerIsNamedAndThePickAcceptedAfterUnlocking)
{
    AddLayer(L"E-POWER", false);
    const host::ObjectId piece = Piece(L"RT-001", 0, 0, wirebundle_test::WiringItems(L"1"));
    MoveToLayer(piece, L"E-POWER");
    SetLocked(L"E-POWER", true);
    QueuePick(piece);
    // A refused pick asks again, so the queue needs an Esc after it to end the call.
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(wirebundle::PickWiringPiece(BuildKind::General).status, host::Status::Cancel);
    // One refused pick shows one box; the Esc adds none.
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0], L"画層 E-POWER がﾛｯｸされています、確認してください。");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Error);

    SetLocked(L"E-POWER", false);
    QueuePick(piece);
    // The lock is looked up at each pick, so the same piece is accepted once its layer is
    // unlocked.
    EXPECT_EQ(wirebundle::PickWiringPiece(BuildKind::General).piece, piece);
    // The customer build takes the piece on a locked layer: its pick checks no locks.
    SetLocked(L"E-POWER", true);
    QueuePick(piece);
    EXPECT_EQ(wirebundle::PickWiringPiece(BuildKind::Customer).piece, piece);
}

TEST_F(PiecePick, ALockedCurrentLayerRefusesEveryPickNamingIt)
{
    AddLayer(L"WORK", false);
    const host::ObjectId piece = Piece(L"RT-001", 0, 0, wirebundle_test::WiringItems(L"1"));
    {
        auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        // The id is copied out so that the table can be closed before the current layer is
        // changed. The dereference relies on WORK having been added above.
        const host::ObjectId work = *table->GetId(L"WORK");
        table.Close();
        ASSERT_EQ(Db().SetCurrentLayer(work), host::Status::Ok);
    }
    SetLocked(L"WORK", true);
    // Both picks are refused with a box each, which gives the count of 2 below, and the Esc then
    // ends the call.
    QueuePick(piece);
    QueuePick(piece);
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(wirebundle::PickWiringPiece(BuildKind::General).status, host::Status::Cancel);
    ASSERT_EQ(BoxTexts().size(), 2u);
    // The box names the current layer WORK. The piece was drawn before WORK became current, so it
    // is not the piece's own layer that refuses here.
    EXPECT_EQ(BoxTexts()[1], L"画層 WORK がﾛｯｸされています、確認してください。");
}

TEST_F(PiecePick, TheFirstAcceptedPickFreesTheProgramLayersOnly)
{
    // The second argument locks the layer from the start. Layer 5 and KXCONECT_LAYER are freed by
    // the pick, while ARCH belongs to the user and must stay locked.
    AddLayer(L"5", true);
    AddLayer(L"ARCH", true);
    SetLocked(KXCONECT_LAYER, true);
    const host::ObjectId piece = Piece(L"RT-001", 0, 0, wirebundle_test::WiringItems(L"1"));
    QueuePick(piece);
    EXPECT_EQ(wirebundle::PickWiringPiece(BuildKind::General).piece, piece);
    EXPECT_FALSE(IsLocked(KXCONECT_LAYER));
    EXPECT_FALSE(IsLocked(L"5"));
    EXPECT_TRUE(IsLocked(L"ARCH"));
    // The program layers are unlocked without a box, although one of them was locked by hand just
    // before.
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(PiecePick, PartClassesFollowTheNamesInEachBuild)
{
    struct Case {
        const wchar_t* name;
        int general, customer;
    };
    // Only the RBT name differs between the builds, 2 against 3. RBS and RBT names also begin with
    // RB, so they have to be told apart from a plain RB name, which is class 2. A name of no known
    // kind gives -1.
    const Case cases[] = {
        {L"KK-PANEL", 0, 0}, {L"RT-001", 1, 1}, {L"RBS-01", 7, 7}, {L"RBT-01", 2, 3},
        {L"RB-ELBOW", 2, 2}, {L"XX-1", -1, -1}, {L"", -1, -1},
    };
    for (const Case& c : cases) {
        // Names the failing case in the test output, as every case runs through the same two
        // checks.
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(wirebundle::PartClassOfName(BuildKind::General, c.name), c.general);
        EXPECT_EQ(wirebundle::PartClassOfName(BuildKind::Customer, c.name), c.customer);
    }
    const host::ObjectId tee = Piece(L"RBT-01", 0, 0, wirebundle_test::WiringItems(L"1"));
    // The class of a drawn piece must agree with the class of its name, in both builds.
    EXPECT_EQ(wirebundle::GetPartClass(BuildKind::General, tee), 2);
    EXPECT_EQ(wirebundle::GetPartClass(BuildKind::Customer, tee), 3);
    // A null id is answered with -1, and with false by HasLinkRecord below, so callers need not
    // test for it first.
    EXPECT_EQ(wirebundle::GetPartClass(BuildKind::General, host::ObjectId{}), -1);
    EXPECT_FALSE(wirebundle::HasLinkRecord(host::ObjectId{}));
    EXPECT_TRUE(wirebundle::HasLinkRecord(tee));
}

TEST_F(PiecePick, ThePerpendicularFootLiesOnTheSegmentOrIsThePointItself)
{
    host::Point3d foot;
    // The foot lies 4 along a segment of length 10, a fraction of 0.4, so it is on the segment:
    // the result is 0 and the foot is (4, 0).
    EXPECT_EQ(wirebundle::PerpendicularFootOnSegment({0, 0, 0}, {10, 0, 0}, {4, 3, 0}, foot), 0);
    EXPECT_NEAR(foot.x, 4, 1e-9);
    EXPECT_NEAR(foot.y, 0, 1e-9);
    // Here the fraction is 14 / 10 = 1.4, beyond the end. The result is 1 and foot receives the
    // point itself, not the nearer end (10, 0), so a caller must look at the result before using
    // foot as a foot.
    EXPECT_EQ(wirebundle::PerpendicularFootOnSegment({0, 0, 0}, {10, 0, 0}, {14, 3, 0}, foot), 1);
    // An exact comparison is enough because the point is handed back unchanged, with no
    // calculation in between.
    EXPECT_EQ(foot.x, 14);
    EXPECT_EQ(foot.y, 3);
}

}  // namespace
