// The duct route core's record readers, number texts and view record.
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/duct_view_record.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "tarvo/common/section/plan_links.h"

#include "linked_drawings_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/editor/view.h"

#include <array>

namespace tarvo::testing {
namespace {

// The decimal point decides whether the text is touched at all. With one, the blanks around the
// number go and trailing zeros are cut down to one decimal. Without one, the text comes back as it
// was, blanks included.
TEST(DuctTrimDecimalText, DropsTrailingZerosButKeepsOneDecimal)
{
    struct Case {
        const wchar_t* text;
        bool keepWhole;
        const wchar_t* expected;
    };
    // Traced: " 12.50 " loses its blanks and one zero and gives 12.5, and 12.000 stops at 12.0.
    // "12." has no decimal to keep and gets none added. With keepWhole, 12.75 is cut at the point
    // to 12, where rounding would give 13.
    const Case cases[] = {
        {L"12.500", false, L"12.5"},   {L"12.000", false, L"12.0"},
        {L" 12.50 ", false, L"12.5"},  {L"12.", false, L"12."},
        {L"0.0100", false, L"0.01"},   {L"12", false, L"12"},
        {L" 12 ", false, L" 12 "},     // no point: left exactly as it was
        {L"12.75", true, L"12"},       {L" 3.5 ", true, L"3"},
        {L"1200", true, L"1200"},      {L"", false, L""},
        {L"1.500", false, L"1.5"},     {L"2.000", false, L"2.0"},
        {L"1500", false, L"1500"},     {L" 3.20 ", false, L"3.2"},
        {L" 32 ", true, L" 32 "},      {L"\t-0.50\n", false, L"-0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring text = c.text;
        DuctCore_TrimDecimalText(text, c.keepWhole);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(DuctBaseAngleText, IsTheEnginesReferenceAngleTrimmed)
{
    struct Case {
        double angleDeg;
        const wchar_t* expected;
    };
    const Case cases[] = {{30.0, L"30.0"}, {22.5, L"22.5"}, {-45.25, L"-45.25"}, {0.0, L"0.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleDeg);
        // The angle is set in the engine state that DuctEngine() hands out, so it stays there
        // after the loop until the reset below.
        duct::DuctEngine().baseAngleDeg = c.angleDeg;
        // Old content shows that the reader replaces the text: appending would give "old30.0", and
        // a skipped write would leave "old".
        std::wstring text = L"old";
        DuctCore_GetBaseAngleText(text);
        EXPECT_EQ(text, c.expected);
    }
    // Puts the shared state back to its starting values, so that the last angle set here does not
    // reach a test that runs later in the same process.
    duct::ResetDuctEngineState();
    EXPECT_EQ(duct::DuctEngine().baseAngleDeg, 0.0);
}

class DuctRecordReadersTest : public LinkedDrawingsTest {
protected:
    // Places a part in the linked plan drawing, under edit locks that end with this call. The
    // readers under test therefore start without a lock held from here.
    host::ObjectId Duct(std::vector<std::pair<std::wstring, std::wstring>> attributes,
                        const host::StringList& para = {})
    {
        const EditLocks locks(*this);
        const host::ObjectId id =
            planParts->PartAt(L"RT-001", {0, 0, 0}, {}, 2, std::move(attributes));
        // An empty list writes no extended data at all, which is how the tests get a part without
        // a parameter list.
        if (!para.empty()) {
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", para),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }
};

TEST_F(DuctRecordReadersTest, RoundUnlessTheShapeIsKaku)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        int expected;
    };
    // S016 is looked at first, and S041 counts only when S016 is absent or empty. The whole value
    // must be KAKU, in upper or lower case, to give 0. Whatever else is found, or nothing at all,
    // gives 1, so round is the fallback.
    const Case cases[] = {
        {"rectangular", {{L"S016", L"KAKU"}}, 0},
        {"round", {{L"S016", L"MARU"}}, 1},
        {"no shape attribute", {}, 1},
        {"S041 when S016 is empty", {{L"S016", L""}, {L"S041", L"KAKU"}}, 0},
        {"S016 wins over S041", {{L"S016", L"MARU"}, {L"S041", L"KAKU"}}, 1},
        {"KAKU in lower case", {{L"S016", L"kaku"}}, 0},
        {"KAKU in mixed case", {{L"S041", L"Kaku"}}, 0},
        {"a longer text is no match", {{L"S016", L"KAKU2"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DuctCore_IsRoundShape(Duct(c.attributes)), c.expected);
    }
    EXPECT_EQ(DuctCore_IsRoundShape(host::ObjectId()), 1) << "an unreadable part";
}

TEST_F(DuctRecordReadersTest, FittingSizesGoToTheirOutputsInEndOrder)
{
    // Nearly every item has a number of its own, so a value sent to the wrong output shows up in
    // the comparison.
    const host::ObjectId fitting = Duct(
        {}, {L"VsNo:3", L"W1:300", L"H1:200", L"D1:250", L"W2:310", L"H2:210", L"Z2:20", L"S2:30",
             L"D2:260", L"W3:320", L"H3:220", L"Z3:21", L"S3:31", L"D3:270", L"W4:330", L"H4:230",
             L"Z4:22", L"S4:32", L"D4:280", L"W1:400"});
    std::array<double, 18> out{};
    // No item holds -1, so an output that was not written stays recognisable.
    out.fill(-1);
    // The outputs are given by position: W, H and D for the first end, then W, H, Z, S and D for
    // each of ends two to four, which makes 3 + 3 * 5 = 18.
    DuctCore_GetFittingSizes(fitting, {&out[0], &out[1], &out[2], &out[3], &out[4], &out[5],
                                       &out[6], &out[7], &out[8], &out[9], &out[10], &out[11],
                                       &out[12], &out[13], &out[14], &out[15], &out[16], &out[17]});
    // W1 appears twice: the later item wins.
    const std::array<double, 18> expected{400, 200, 250, 310, 210, 20, 30, 260, 320,
                                          220, 21,  31,  270, 330, 230, 22, 32, 280};
    EXPECT_EQ(out, expected);
}

TEST_F(DuctRecordReadersTest, AbsentOrMismatchedSizeItemsLeaveTheirOutputs)
{
    // Each item fails or passes for its own reason: w1 by its case, XH1 because H1 is not at its
    // start, D1 by a value that is no number, and H2 because the call below names no output for
    // it.
    const host::ObjectId fitting = Duct({}, {L"w1:500", L"XH1:600", L"D1:abc", L"H2:75"});
    double w1 = 11, h1 = 12, d1 = 13, h2 = 14, w2 = 15;
    DuctCore_GetFittingSizes(fitting, {.w1 = &w1, .h1 = &h1, .d1 = &d1, .w2 = &w2});
    EXPECT_EQ(w1, 11) << "keys are case-sensitive";
    EXPECT_EQ(h1, 12) << "keys stand at the start of an item";
    EXPECT_EQ(d1, 0) << "a value that is no number reads as 0";
    EXPECT_EQ(w2, 15) << "absent";
    EXPECT_EQ(h2, 14) << "no output was given for H2";
    DuctCore_GetFittingSizes(Duct({}), {.w1 = &w1});
    EXPECT_EQ(w1, 11) << "a part without a list";
}

TEST_F(DuctRecordReadersTest, TheParameterListIsReadWithTheLinkedDocumentLocked)
{
    const host::ObjectId fitting = Duct({}, {L"VsNo:3", L"W1:300"});
    const host::ObjectId plain = Duct({});
    // Makes a section the current drawing, so the plan holding the parts is reached through the
    // link and not as the current document. The lock mode noted next must be the same again after
    // the calls.
    MakeCurrent(*sectionA);
    const host::LockMode before = plan->CurrentLock();
    host::StringList list{L"old"};
    EXPECT_EQ(DuctCore_GetDuctParaList(fitting, list), 0);
    EXPECT_EQ(list, (host::StringList{L"VsNo:3", L"W1:300"}));
    // The result tells three cases apart: 0 for a list found, 1 for a readable part without one,
    // and -1 when the part or the linked document cannot be reached.
    EXPECT_EQ(DuctCore_GetDuctParaList(plain, list), 1);
    EXPECT_TRUE(list.empty()) << "emptied first";
    EXPECT_EQ(DuctCore_GetDuctParaList(host::ObjectId(), list), -1);
    EXPECT_EQ(plan->CurrentLock(), before);

    CSecCtrl::Clear();
    // Filled again because the calls above emptied it. Without a linked document the reader gives
    // up before it clears the list, so the old entry must survive.
    list = {L"old"};
    EXPECT_EQ(DuctCore_GetDuctParaList(fitting, list), -1) << "no linked document";
    EXPECT_EQ(list, host::StringList{L"old"});
}

TEST_F(DuctRecordReadersTest, ThePlaneIdIsTheLinkedPlanBlock)
{
    const host::ObjectId planPiece = Duct({});
    host::ObjectId element, unlinked;
    {
        const EditLocks locks(*this);
        element = partsA->PartAt(L"RT-001", {0, 0, 0}, {}, 2);
        unlinked = partsA->PartAt(L"RT-002", {0, 0, 0}, {}, 2);
        // The link is written while the edit locks are held; they end with this block, before the
        // lock mode is noted below.
        ASSERT_EQ(KxceComn_SetPlane(planPiece, element, nullptr, kPlaneLinkApp), 0);
    }
    MakeCurrent(*sectionA);
    const host::LockMode before = plan->CurrentLock();
    // Starts as a valid id that is not the answer, so a result left unwritten cannot pass for the
    // plan piece.
    host::ObjectId planeId = element;
    EXPECT_EQ(DuctCore_GetPlaneId(element, planeId), 0);
    EXPECT_EQ(planeId, planPiece);
    // An element without a link still returns 0. A caller has to test the id for null to learn
    // whether there is a plan piece, as the return value does not tell.
    EXPECT_EQ(DuctCore_GetPlaneId(unlinked, planeId), 0);
    EXPECT_TRUE(planeId.IsNull()) << "nulled first";
    EXPECT_EQ(plan->CurrentLock(), before);

    CSecCtrl::Clear();
    // Set to a valid id again: unlike the parameter list reader, this one clears its output even
    // when it returns -1.
    planeId = element;
    EXPECT_EQ(DuctCore_GetPlaneId(element, planeId), -1) << "no plane document";
    EXPECT_TRUE(planeId.IsNull());
}

TEST_F(DuctRecordReadersTest, TheViewRecordIsFilledFromTheCurrentView)
{
    host::ViewParams current = host::CurrentView();
    current.direction = {1, -1, 1};
    current.target = {10, 20, 0};
    current.height = 345;
    current.twistRad = 0.25;
    current.lensLengthMm = 42;
    current.backClipDist = -7;
    current.frontClipDist = 9;
    struct Case {
        const char* name;
        int viewMode;
        bool perspective, front, back, frontAtEye;
    };
    // The mode bits read as 1 for perspective, 2 for front clipping and 4 for back clipping, while
    // 16 takes the front clip away from the eye. So 1 | 2 | 16 turns front clipping on with
    // frontClipAtEye false, and mode 0 leaves frontClipAtEye true.
    const Case cases[] = {
        {"plain", 0, false, false, false, true},
        {"perspective with both clips", 1 | 2 | 4, true, true, true, true},
        {"16 alone: front clip not at the eye, clipping off", 16, false, false, false, false},
        {"16 with perspective and front clipping", 1 | 2 | 16, true, true, false, false},
        {"back clipping only, front at the eye", 4, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ViewParams set = current;
        host::SetViewModeBits(set, c.viewMode);
        ASSERT_EQ(host::SetCurrentView(set), host::Status::Ok);
        host::ViewParams view;
        // A centre that differs from the default shows at the end that the filling leaves this
        // field to the caller.
        view.center = {-5, -6};
        DuctCore_SetViewRecord(view);
        // The second filling function starts from a fresh record with the same centre and must
        // arrive at the same mode bits as the first.
        host::ViewParams filled;
        filled.center = view.center;
        DuctCore_SetViewFromCurrent(filled);
        EXPECT_EQ(host::ViewModeBits(filled), host::ViewModeBits(view)) << "one filling";
        EXPECT_EQ(view.perspective, c.perspective);
        EXPECT_EQ(view.frontClipOn, c.front);
        EXPECT_EQ(view.backClipOn, c.back);
        EXPECT_EQ(view.frontClipAtEye, c.frontAtEye);
        EXPECT_TRUE(view.direction.IsEqualTo(set.direction));
        EXPECT_TRUE(view.target.IsEqualTo(set.target));
        EXPECT_DOUBLE_EQ(view.height, 345);
        EXPECT_DOUBLE_EQ(view.width, 1);
        EXPECT_DOUBLE_EQ(view.twistRad, 0.25);
        EXPECT_DOUBLE_EQ(view.lensLengthMm, 42);
        EXPECT_DOUBLE_EQ(view.backClipDist, -7);
        EXPECT_DOUBLE_EQ(view.frontClipDist, 9);
        EXPECT_DOUBLE_EQ(view.center.x, -5) << "the centre is not set";
    }
}

}  // namespace
}  // namespace tarvo::testing
