// The lighting-section input and the section picks, driven through the input queue: the mode
// dialog, the corner quadrants, the rectangle along a direction, the overlap refusals and the
// outline's closing, the reference direction and the section pick.
#include "AddIn/KXGenTaniDlg/input/lighting_section_input.h"
#include "AddIn/KXGenTaniDlg/input/section_mode_dialog.h"
#include "AddIn/KXGenTaniDlg/picks/section_picks.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"
#include "AddIn/KXGenTaniDlg/tests/gentani_test_support.h"

#include "host/base/profile.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <cmath>
#include <numbers>

namespace {

using namespace gentani_test;
using host::InputQueue;

// The texts are compared whole, so the leading line break and any trailing blank belong to them.
// The narrow message has no trailing blank, unlike the others.
const std::wstring kTooFew = L"\n照明区画の頂点数が3未満です。 ";
const std::wstring kTooNarrow = L"\n照明区画が狭すぎます。";
const std::wstring kInside = L"\n既設の照明区画の中を打点しました。 ";
const std::wstring kCrosses = L"\n既設の照明区画と交差しました。 ";
const std::wstring kEncloses = L"\n既設の照明区画を囲んでいます。 ";

// Answers are queued before the input function is called, in the order of its questions. The
// helpers put typed text, dialog buttons and picks into one queue, since all of them are taken
// from there.
class SectionInput : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // This also serves the test that calls SetUp again for each of its cases: every case then
        // starts with no leftover answers and no earlier message boxes.
        InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        EXPECT_TRUE(InputQueue::Get().IsEmpty()) << "every answer taken";
        InputQueue::Get().Clear();
        DrawingTest::TearDown();
    }
    static void Queue(host::InputEvent event) { InputQueue::Get().Push(std::move(event)); }
    static void Type(const std::wstring& text) { Queue(host::TypedText{text}); }
    static void Point(double x, double y)
    {
        Type(std::to_wstring(x) + L"," + std::to_wstring(y));
    }
    // Presses a button in the mode dialog, addressed by its template id because the dialog does
    // not exist yet when the event is queued.
    static void Mode(int button)
    {
        Queue(host::UiAction{.windowId = gentani::mode_id::kTemplate, .controlId = button});
    }
    // The settings with the drawing-mode question, its value as written.
    void AskForMode(const std::wstring& value)
    {
        // The settings file lies in the test's own folder. MainSettingsFile returns a reference,
        // so the assignment points later reads of the settings at this file.
        const fs::path ini = Folder() / "Main.ini";
        ASSERT_TRUE(host::WriteProfileString(ini, L"ｵﾌﾟｼｮﾝ", L"ILUMI_DIVISION_OPTION", value));
        gentani::MainSettingsFile() = host::PathToText(ini);
    }
    // The texts in the order the boxes were shown, so a test can compare the whole sequence and
    // notice an extra box as well as a missing one.
    static std::vector<std::wstring> BoxTexts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // The corners run round from the low one, starting along x, so each neighbouring pair is a
    // side and the last joins the first.
    static gentani::PointList Square(double x0, double y0, double x1, double y1)
    {
        return {At({x0, y0}), At({x1, y0}), At({x1, y1}), At({x0, y1})};
    }
    static std::wstring HandleOf(host::ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
};

TEST_F(SectionInput, TheModeDialogAnswersByItsButtonsAndKeys)
{
    // The result is what RunModal returns, and the mode is what the dialog remembers. They agree
    // for the two mode buttons only; the other endings leave the mode at 0.
    struct Case {
        const char* what;
        host::InputEvent event;
        int result, mode;
    };
    // The close box and Escape both end with 2. Enter ends with 1 but chooses no mode, so a result
    // other than 2 does not mean that a mode was picked.
    const Case cases[] = {
        {"矩形ﾓｰﾄﾞ", host::UiAction{.windowId = 2055, .controlId = 216}, 3, 3},
        {"線分ﾓｰﾄﾞ", host::UiAction{.windowId = 2055, .controlId = 217}, 4, 4},
        {"close box", host::UiAction{.windowId = 2055, .verb = host::UiVerb::Close,
                                     .value = host::kIdCancel}, 2, 0},
        {"Escape", host::KeyPress{.virtualKey = 0x1B}, 2, 0},
        {"Enter: the hidden default button", host::KeyPress{.virtualKey = 0x0D}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // RunModal does not return until the dialog is answered, so the answer must be waiting
        // already.
        Queue(c.event);
        // A new dialog for each case, so that no mode is carried over from the one before.
        gentani::CSYSLINE_DLG dialog;
        EXPECT_EQ(dialog.RunModal(), c.result);
        EXPECT_EQ(dialog.Mode(), c.mode);
    }
}

TEST_F(SectionInput, TheModeDialogOpensCentredOnTheFrame)
{
    host::RectPx placed{};
    // The hook is called while the dialog waits for input. It notes where the dialog stands and
    // ends it, which lets the test go on without a queued answer.
    host::SetModalDialogWaitHook([&placed](host::Dialog& dialog) {
        placed = dialog.Handle().ScreenRect();
        dialog.End(host::kIdCancel);
    });
    gentani::CSYSLINE_DLG dialog;
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
    // The hook holds a reference to a local variable and has to go before this test returns. Left
    // in place, it would also end the dialogs of later tests.
    host::SetModalDialogWaitHook({});
    const host::RectPx frame = host::MainFrame().Handle().ScreenRect();
    // Written with the same whole-number halves as the placement, each taken separately. Halving
    // the difference once could be a pixel off for odd sizes.
    EXPECT_EQ(placed.left, (frame.left + frame.right) / 2 - placed.Width() / 2);
    EXPECT_EQ(placed.top, (frame.top + frame.bottom) / 2 - placed.Height() / 2);
    EXPECT_GT(placed.Width(), 0);
    // Halves are cut toward zero, not down.
    const host::RectPx left = gentani::CentredOnFrame({-301, -301, 0, 0}, {0, 0, 101, 51});
    // The frame's middle is -301 / 2 = -150, where rounding down would give -151. Half of 101 is
    // 50 and half of 51 is 25, so the corner is (-200, -175).
    EXPECT_EQ(left.left, -150 - 50);
    EXPECT_EQ(left.top, -150 - 25);
    EXPECT_EQ(left.Width(), 101);
    EXPECT_EQ(left.Height(), 51);
}

TEST_F(SectionInput, CornerQuadrantsFollowTheReferenceDirection)
{
    // Codes are relative to the reference direction: 1 is ahead and left, 2 behind and right, 3
    // behind and left, 4 ahead and right. Codes 1 and 2 are therefore opposite each other, as are
    // 3 and 4.
    struct Case {
        double angle;
        XY cursor;
        int code;
    };
    // At 90 degrees ahead is up and left is towards negative x, so (-10, 10) gives 1 and (10, 10)
    // gives 4. At 45 degrees the point (10, 0) is still ahead but right of the direction, hence 4.
    const Case cases[] = {
        {0, {10, 10}, 1},  {0, {-10, 10}, 3}, {0, {-10, -10}, 2}, {0, {10, -10}, 4},
        {0, {10, 0}, 1},   // on the first axis counts as left of it
        {90, {-10, 10}, 1}, {90, {10, 10}, 4}, {90, {-10, -10}, 3},
        {45, {0, 10}, 1},  {45, {10, 0}, 4}, {45, {-10, 0}, 3}, {45, {0, -10}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.cursor[0] << "," << c.cursor[1]);
        EXPECT_EQ(gentani::ClassifyCorner(At({0, 0}), c.angle, At(c.cursor)), c.code);
        // Both functions have to give the same code for the same cursor, so they share the table.
        EXPECT_EQ(gentani::GetCursorQuadrant(At({0, 0}), c.angle, At(c.cursor)), c.code);
    }
}

TEST_F(SectionInput, TheRectangleRunsAlongTheReferenceDirection)
{
    // The corners come back in order round the rectangle: the base, the one along the direction,
    // the opposite one, then the one across.
    const auto axes = gentani::RectangleAlong(At({1000, 1000}), At({7000, 5000}), 0);
    ExpectNear(axes[1], {7000, 1000});
    ExpectNear(axes[2], {7000, 5000});
    ExpectNear(axes[3], {1000, 5000});
    const double a = 30 * std::numbers::pi / 180;
    // The opposite corner is 6000 along 30 degrees plus 4000 across it, about (3196, 6464). Turned
    // back, the neighbours have to be the two parts alone: (5196, 3000) and (-2000, 3464).
    const XY opposite{6000 * std::cos(a) - 4000 * std::sin(a), 6000 * std::sin(a) + 4000 * std::cos(a)};
    const auto turned = gentani::RectangleAlong(At({0, 0}), At(opposite), 30);
    // A tolerance is given since these values pass through sines and cosines.
    ExpectNear(turned[1], {6000 * std::cos(a), 6000 * std::sin(a)}, 1e-6);
    ExpectNear(turned[3], {-4000 * std::sin(a), 4000 * std::cos(a)}, 1e-6);
}

TEST_F(SectionInput, OutlinePointsAndClosingsAreRefusedWithTheirMessages)
{
    // One square section serves all cases, and nothing is drawn: both refusal functions work on
    // plain point lists.
    const std::vector<gentani::PointList> sections = {Square(0, 0, 1000, 1000)};
    // With a point the case asks whether it may follow those picked so far. Without one it asks
    // whether the points picked may be closed.
    struct Case {
        const char* what;
        gentani::PointList picked;
        std::optional<XY> point;  // none: the closing
        std::wstring refusal;
    };
    // An empty refusal means accepted. With nothing picked the closing gives a single blank: still
    // a refusal, but one without a message. The narrow triangle has its three vertices and passes
    // the count, so its legs of 0.1 are what is refused.
    const Case cases[] = {
        {"a point inside a section", {}, XY{500, 500}, kInside},
        {"a side across a section", {At({-500, 500})}, XY{1500, 500}, kCrosses},
        {"a side beside a section", {At({-500, 500})}, XY{-500, 1500}, L""},
        {"a closing side across a section", {At({-500, 500}), At({-500, 1500}), At({1500, 500})},
         std::nullopt, kCrosses},
        {"an outline round a section", Square(-500, -500, 1500, 1500), std::nullopt, kEncloses},
        {"one point", {At({2000, 0})}, std::nullopt, kTooFew},
        {"two points", {At({2000, 0}), At({3000, 0})}, std::nullopt, kTooFew},
        {"a triangle too narrow", {At({2000, 0}), At({2000.1, 0}), At({2000, 0.1})}, std::nullopt,
         kTooNarrow},
        {"a triangle", {At({2000, 0}), At({3000, 0}), At({3000, 1000})}, std::nullopt, L""},
        {"nothing to close", {}, std::nullopt, L" "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring refusal = c.point ? gentani::RefusePoint(sections, c.picked, At(*c.point))
                                             : gentani::RefuseClosing(sections, c.picked);
        // Compared as UTF-8 so that a mismatch prints readable text.
        EXPECT_EQ(host::ToUtf8(refusal), host::ToUtf8(c.refusal));
    }
}

TEST_F(SectionInput, RectanglesGiveTheirMeasuresAlongTheDirection)
{
    // The answers follow the questions: the direction, then two opposite corners. An empty text
    // stands for Enter, and keyword A asks for the angle as a further answer.
    struct Case {
        const char* what;
        std::vector<std::wstring> answers;
        double width, depth, area;
    };
    const double a = 30 * std::numbers::pi / 180;
    // Typed as 3196.152423,6464.101615, since to_wstring writes six decimals. The sides are thus
    // very slightly off 6000 and 4000, while the checks want 6.0 and 4.0 to nearly the last digit,
    // so the measures have to be rounded.
    const std::wstring opposite = std::to_wstring(6000 * std::cos(a) - 4000 * std::sin(a)) + L"," +
                                  std::to_wstring(6000 * std::sin(a) + 4000 * std::cos(a));
    const Case cases[] = {
        {"Enter: the drawing axes", {L"", L"1000,1000", L"7000,5000"}, 6.0, 4.0, 24.0},
        {"keyword A and 30 degrees", {L"A", L"30", L"0,0", opposite}, 6.0, 4.0, 24.0},
    };
    // Both cases run in one drawing. The second rectangle is made although it partly covers the
    // first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::wstring& answer : c.answers)
            answer.empty() ? Queue(host::EnterKey{}) : Type(answer);
        gentani::SectionMeasures measures;
        host::ObjectId section;
        // Asserted, since the checks below read the measures and the section, which have their
        // meaning only when one was made.
        ASSERT_EQ(gentani::InputLightingSection(measures, section), gentani::input_result::kMade);
        EXPECT_FALSE(section.IsNull());
        EXPECT_DOUBLE_EQ(measures.widthM, c.width);
        EXPECT_DOUBLE_EQ(measures.depthM, c.depth);
        EXPECT_DOUBLE_EQ(measures.areaM2, c.area);
        EXPECT_TRUE(gentani::PartNameBeginsWith(section, L"RKL"));
    }
}

TEST_F(SectionInput, TheModeQuestionAndTheOutlineEndings)
{
    // The answers are coded as text to keep the table short, and the loop below turns each into
    // its event. Zero vertices means that no section may come out.
    struct Case {
        const char* what;
        std::wstring option;
        std::vector<std::wstring> answers;  // "#216": a mode button; "" Enter
        int result;
        std::vector<std::wstring> boxes;
        std::size_t vertices;  // of the section made
    };
    // The endings differ in their results: Escape while the outline is being drawn gives
    // kDragCancelled, while F, R and the dialog's close box give kCancelled. A refused C keeps the
    // points, so in the third case one more point completes the triangle. In the last case U drops
    // 9000,9000, and three vertices remain.
    const Case cases[] = {
        {"lower-case on: the dialog asks; its close box ends the command", L"on",
         {L"", L"#2"}, gentani::input_result::kCancelled, {}, 0},
        {"off: no dialog, a rectangle", L"OFF", {L"", L"0,0", L"2000,1000"},
         gentani::input_result::kMade, {}, 4},
        {"C after two points goes on; after three a triangle", L"ON",
         {L"", L"#217", L"0,0", L"3000,0", L"C", L"3000,2000", L"C"},
         gentani::input_result::kMade, {kTooFew}, 3},
        {"Enter closes as C does", L"ON", {L"", L"#217", L"0,0", L"3000,0", L"3000,2000", L""},
         gentani::input_result::kMade, {}, 3},
        {"too narrow, then Esc", L"ON",
         {L"", L"#217", L"0,0", L"0.1,0", L"0,0.1", L"C", L"\x1b"},
         gentani::input_result::kDragCancelled, {kTooNarrow}, 0},
        {"F gives the outline up: a cancel", L"ON", {L"", L"#217", L"0,0", L"3000,0", L"F"},
         gentani::input_result::kCancelled, {}, 0},
        {"R as F", L"ON", {L"", L"#217", L"0,0", L"R"}, gentani::input_result::kCancelled, {}, 0},
        {"U takes the last point back", L"ON",
         {L"", L"#217", L"0,0", L"3000,0", L"9000,9000", L"U", L"3000,2000", L"C"},
         gentani::input_result::kMade, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh drawing: no section of an earlier case is in the way
        // Written for each case, as the option decides whether the dialog asks. In the OFF case
        // there is no button among the answers: a queued one would be taken for the next question.
        AskForMode(c.option);
        for (const std::wstring& answer : c.answers) {
            if (answer.empty())
                Queue(host::EnterKey{});
            else if (answer == L"\x1b")
                Queue(host::EscapeKey{});
            else if (answer == L"#2")
                Queue(host::UiAction{.windowId = 2055, .verb = host::UiVerb::Close,
                                     .value = host::kIdCancel});
            else if (answer[0] == L'#')
                Mode(std::stoi(answer.substr(1)));
            else
                Type(answer);
        }
        gentani::SectionMeasures measures;
        host::ObjectId section;
        EXPECT_EQ(gentani::InputLightingSection(measures, section), c.result);
        // The complete list of boxes is compared, so a case with none expected also fails on an
        // unwanted message.
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(section.IsNull(), c.vertices == 0);
        if (c.vertices > 0) {
            gentani::PointList points;
            // 1 is the answer for an outline whose vertices could be read.
            EXPECT_EQ(gentani::GetOutlineVertices(section, points), 1);
            // The closed outline comes back with its first point again at the end.
            EXPECT_EQ(points.size(), c.vertices + 1);
        }
    }
}

TEST_F(SectionInput, OutlinesKeepApartFromTheDrawingsSections)
{
    // A section block in lower case counts as a section too.
    (void)AddSection(L"rkl-0001", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    // Checked first, because the refusals below would not occur if the lower-case name were
    // overlooked.
    ASSERT_EQ(gentani::ExistingSectionOutlines().size(), 1u);
    AskForMode(L"ON");
    Queue(host::EnterKey{});
    // Button 217 is the line mode, in which the outline is entered point by point and each side is
    // tested.
    Mode(217);
    // The refused 500,500 is not kept, so the outline begins at -500,-500. After the refusal at C
    // the next point continues from -500,1500.
    for (const wchar_t* answer : {L"500,500", L"-500,-500", L"1500,-500", L"1500,1500",
                                  L"-500,1500", L"C", L"-500,500", L"1500,500"})
        Type(answer);
    // Needed because the last point is refused and the prompt asks again. Ending here gives
    // kDragCancelled, with no section made.
    Queue(host::EscapeKey{});
    gentani::SectionMeasures measures;
    host::ObjectId section;
    EXPECT_EQ(gentani::InputLightingSection(measures, section),
              gentani::input_result::kDragCancelled);
    // 500,500 lies inside; the square round the section is refused at C, its points kept; the
    // side from -500,1500 down to -500,500 passes beside it, the one on to 1500,500 crosses it.
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{kInside, kEncloses, kCrosses}));
}

TEST_F(SectionInput, TheReferenceDirectionFromKeywordLineOrEnter)
{
    // Equal steps in x and y, so the line's direction is 45 degrees.
    const host::ObjectId line =
        AddToModelSpace(std::make_unique<host::Line>(At({0, 0}), At({1000, 1000})));
    struct Case {
        const char* what;
        std::vector<host::InputEvent> events;
        host::Status status;
        double angle;
    };
    // Enter and Escape both leave an angle of 0, so a caller has to tell them apart by the status:
    // None for Enter, Cancel for Escape.
    const Case cases[] = {
        {"Enter", {host::EnterKey{}}, host::Status::None, 0},
        {"keyword A then 45", {host::TypedText{L"A"}, host::TypedText{L"45"}},
         host::Status::Normal, 45},
        {"a line", {host::PickByHandle{{HandleOf(line)}}}, host::Status::Normal, 45},
        {"Esc", {host::EscapeKey{}}, host::Status::Cancel, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& event : c.events)
            Queue(event);
        // Starts at -1 because 0 is a real answer here: Enter and Escape have to set it, not just
        // leave it.
        double angle = -1;
        host::Point3d point;
        host::ObjectId created;
        EXPECT_EQ(gentani::PickReferenceAngle(angle, point, {}, created), c.status);
        EXPECT_NEAR(angle, c.angle, 1e-9);
        EXPECT_TRUE(created.IsNull());
    }
}

TEST_F(SectionInput, TheSectionPickTakesSectionsInAnyCaseAndTheLastPickBeforeEnter)
{
    // The three blocks have the same shape, so only their names can decide which of them count as
    // sections.
    const host::ObjectId lower = AddSection(L"rkl-0007", {{0, 0}, {100, 0}, {100, 100}});
    const host::ObjectId upper = AddSection(L"RKL-0008", {{0, 0}, {100, 0}, {100, 100}}, {500, 0});
    const host::ObjectId other = AddSection(L"WALLS", {{0, 0}, {100, 0}, {100, 100}}, {900, 0});
    struct Case {
        const char* what;
        std::vector<host::ObjectId> picks;
        host::Status status;
        host::ObjectId answer;
    };
    // Picking goes on until Enter, and a later pick replaces an earlier one. The two sections
    // picked in a row therefore give the second, not both.
    const Case cases[] = {
        {"a lower-case section", {lower}, host::Status::Normal, lower},
        {"the last of two picks", {lower, upper}, host::Status::Normal, upper},
        {"another block is asked again, then Enter", {other}, host::Status::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const host::ObjectId id : c.picks)
            Queue(host::PickByHandle{{HandleOf(id)}});
        // Ends the selection. When it held a block that is no section the question comes again, so
        // that case needs one more Enter to give up with None.
        Queue(host::EnterKey{});
        if (c.status == host::Status::None)
            Queue(host::EnterKey{});
        host::ObjectId id;
        EXPECT_EQ(gentani::PickLightingSection(id), c.status);
        // In the refused case the answer has to be null, so the block picked wrongly must not leak
        // out through the id.
        EXPECT_EQ(id, c.answer);
    }
}

TEST_F(SectionInput, RoomBlocksLieOnA71AndNameTheirRoom)
{
    std::vector<std::unique_ptr<host::Entity>> none;
    // Both references share this empty definition. What tells them apart is therefore on the
    // references themselves: the layer and the attribute.
    const host::ObjectId block = AddBlock(L"ROOM", std::move(none));
    const host::ObjectId room = AddReference(block, {0, 0});
    const host::ObjectId plain = AddReference(block, {20, 0});
    {
        auto table = host::OpenForWrite<host::SymbolTable>(Db().LayerTableId());
        // Both layers must exist before a reference can be put on them. The second differs from
        // the first by case and by an added letter.
        for (const wchar_t* name : {L"A71", L"a71x"})
            ASSERT_TRUE(table->Add(std::make_unique<host::LayerRecord>(name)));
    }
    {
        auto ref = host::OpenForWrite<host::BlockReference>(room);
        ASSERT_EQ(ref->SetLayer(L"A71"), host::Status::Ok);
        ASSERT_TRUE(ref->AppendAttribute(
            std::make_unique<host::Attribute>(At({0, 0}), L"会議室", L"ROOMNAME", 100.0)));
    }
    ASSERT_EQ(host::OpenForWrite<host::BlockReference>(plain)->SetLayer(L"a71x"), host::Status::Ok);
    EXPECT_TRUE(gentani::IsRoomBlock(room, false));
    struct Case {
        const wchar_t* layer;
        bool inXref, room;
    };
    // A layer from an external reference carries the drawing's name before a bar. With inXref set
    // the part after the last bar counts, so "A|B|A71" matches; without it the whole name has to
    // be A71. Case is not ignored, and a longer name does not match.
    const Case layers[] = {{L"A71", false, true},      {L"PLAN|A71", true, true},
                           {L"PLAN|A71", false, false}, {L"A|B|A71", true, true},
                           {L"a71", false, false},      {L"A71X", false, false}};
    for (const Case& c : layers)
        EXPECT_EQ(gentani::IsRoomBlockLayer(c.layer, c.inXref), c.room) << host::ToUtf8(c.layer);
    EXPECT_FALSE(gentani::IsRoomBlock(plain, false)) << "the comparison is exact";
    EXPECT_EQ(host::ToUtf8(gentani::RoomNameAttribute(room)), "会議室");
    // A reference without attributes gives an empty name.
    EXPECT_TRUE(gentani::RoomNameAttribute(plain).empty());
}

}  // namespace
