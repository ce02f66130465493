// KX_ANNO_SIGN and KX_SIGN_AUTOMODIFY run directly with their input queued: which pieces the
// picks leave in the list, the dialog's rows and scales, where the signs go, what the accepted
// point writes into the pieces and their KX_LINK record, the scale reference and the reworking of
// a double-clicked sign.
#include "anno_placement_fixture.h"

#include "tarvo/annotation/route_sign_command.h"
#include "tarvo/annotation/route_sign_dialog.h"
#include "tarvo/annotation/route_sign_items.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/annotation/route_signs.h"
#include "tarvo/annotation/part_records.h"

#include "kxcomn/data/layer_names.h"

#include "hostutil/xdata_core.h"

#include "host/base/profile.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

namespace tarvo::testing {
namespace {

using SignInput = std::variant<host::PickByHandle, host::EnterKey, host::EscapeKey, host::CursorMove,
                           host::PickAtPoint, host::TypedText, host::UiAction>;

// Fields are divided by bars and counted from 0, so field 3 is the sign code "%3", which Field3
// reads back and the dialog shows in its row.
constexpr wchar_t kRecord[] = L"2|角ダクト|給気|%3||1|Continuous|35|CONTINUOUS|30|0|";

// Each test queues its picks, dialog input and clicks, runs the command to its end and then reads
// the blocks, the record or the transcript. Nothing is interactive, so the queue must hold the
// whole session before the command starts.
class RouteSignCommandTest : public AnnoPlacementTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AnnoPlacementTest::SetUp());
        fs::create_directories(SystemDir());
        // The 1.5 for "%3" is what the expected sizes rest on: a gap of 225 on either side and a
        // stroke of 300. No other code has a scale key, which the dialog test uses to see the
        // fallback to 1.
        WriteBytes(SystemDir() / "KxConfig.ini", "[経路記号]\r\n文字サイズ=2.5\r\nSCALE%3=1.5\r\n");
    }
    void TearDown() override
    {
        // The dialog's position is kept by the class and not by one dialog, so it would otherwise
        // last into the next test.
        AnnotationSign::ForgetPosition();
        AnnoPlacementTest::TearDown();
    }

    // A duct piece from a to b whose block holds one line from end to end.
    host::ObjectId Duct(host::Point3d a, host::Point3d b, const std::wstring& record = kRecord,
                        const std::wstring& name = L"RT-DUCT")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        // The line and the connect marks are relative to the insertion point a, so a sign's x has
        // to have the piece's position added unless the piece starts at x = 0.
        const host::Point3d end{b.x - a.x, b.y - a.y, 0.0};
        spec.connectMarks = {{0, 0, 0}, end};
        spec.codeLayerLines.emplace_back(L"0", end);
        spec.at = a;
        spec.linkRecord = record;
        return builder->Place(spec);
    }
    // A horizontal duct along y from x = 0 to 6000.
    host::ObjectId Row(double y, const std::wstring& record = kRecord)
    {
        return Duct({0, y, 0}, {6000, y, 0}, record);
    }
    host::ObjectIdList Members(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        // A part that can't be opened gives an empty list, so the helpers built on this find no
        // members instead of failing.
        return reference ? LiveIds(reference->ReferencedBlockId()) : host::ObjectIdList{};
    }
    // A pick of the piece's first member (its line), as a nested pick hands it over.
    host::PickByHandle PickLine(host::ObjectId part)
    {
        host::ObjectId line;
        // The loop runs on to the last line in the block. A fresh duct has one; on a piece already
        // split by a sign either part will do, since the first handle names the piece and that
        // decides the route.
        for (const host::ObjectId id : Members(part))
            if (host::OpenForRead<host::Line>(id))
                line = id;
        return host::PickByHandle{{part.GetHandle().ToText(), line.GetHandle().ToText()}};
    }
    host::ObjectIdList SignElements(host::ObjectId part)
    {
        host::ObjectIdList signs;
        for (const host::ObjectId id : Members(part))
            if (auto entity = host::OpenForRead<host::Entity>(id);
                entity && entity->Layer() == KXRTSIGN_LAYER)
                signs.push_back(id);
        return signs;
    }
    // The lines that are not sign elements, as x ranges in world coordinates, sorted.
    std::vector<std::pair<double, double>> LineSpans(host::ObjectId part)
    {
        const host::Point3d o = host::OpenForRead<host::BlockReference>(part)->Position();
        std::vector<std::pair<double, double>> spans;
        for (const host::ObjectId id : Members(part))
            if (auto line = host::OpenForRead<host::Line>(id);
                line && line->Layer() != KXRTSIGN_LAYER)
                spans.emplace_back(std::min(line->Start().x, line->End().x) + o.x,
                                   std::max(line->Start().x, line->End().x) + o.x);
        std::sort(spans.begin(), spans.end());
        return spans;
    }
    std::wstring Field3(host::ObjectId part)
    {
        std::wstring text;
        (void)GetLinkField3(part, text);
        return text;
    }
    static void Queue(const std::vector<SignInput>& inputs)
    {
        // Emptied first, so that events a previous command didn't use can't feed the next one. The
        // size check at the end of the last test relies on this too.
        host::InputQueue::Get().Clear();
        for (const SignInput& input : inputs)
            std::visit([](const auto& event) { host::InputQueue::Get().Push(event); }, input);
    }
    static host::UiAction SetRow(int control, const std::wstring& text)
    {
        // Addresses one edit field of the sign dialog by its control number; the text of row n is
        // kFirstText + n.
        return host::UiAction{.windowId = sign_dialog::kResource,
                              .controlId = control,
                              .verb = host::UiVerb::Set,
                              .value = text};
    }
    static host::PickAtPoint Accept(double x, double y)
    {
        return host::PickAtPoint{{x, y, 0}, std::nullopt};
    }
    static bool Printed(const std::wstring& part)
    {
        // Looks for the text inside any line since the last Clear, so tests clear the transcript
        // first; an older line could otherwise satisfy the check.
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(part) != std::wstring::npos)
                return true;
        return false;
    }
};

TEST_F(RouteSignCommandTest, QmtoolBeginningWithOnChoosesTheMultipleSelection)
{
    struct Case {
        const char* value;
        bool multiple;
    };
    // The value must start with capital ON: "ONLY" passes, while "xON" has it in the wrong place
    // and "on" in the wrong case.
    const Case cases[] = {{"ON", true}, {"ONLY", true}, {"xON", false}, {"on", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        UseSettingsText("", std::string("QMTOOL=") + c.value);
        // Cleared in each case, because the prompt of the previous case would still be found.
        host::Transcript::Get().Clear();
        // Escape at the first prompt ends the command with 1, and by then the prompt has shown
        // which selection was chosen.
        Queue({host::EscapeKey{}});
        EXPECT_EQ(SignPlace_Command(), 1);
        // Neither prompt is contained in the other, so the two substring checks together show that
        // exactly one of them was printed.
        EXPECT_EQ(Printed(L"経路記号を選択 (最大１０):"), c.multiple);
        EXPECT_EQ(Printed(L"経路を選択 (最大１０):"), !c.multiple);
    }
}

TEST_F(RouteSignCommandTest, PicksToggleRoutesAndOnlyParallelOnesGoTogether)
{
    // Gives the end of a 3000 long duct from the origin at the angle asked for; the callers move
    // it to their own start point.
    auto at = [](double degrees) {
        const double r = degrees * std::numbers::pi / 180.0;
        return host::Point3d{3000 * std::cos(r), 3000 * std::sin(r), 0};
    };
    const host::ObjectId a = Row(0);
    const host::ObjectId b = Row(600);
    const host::ObjectId up91 = Duct({10000, 0, 0}, host::Point3d(10000, 0, 0) + (at(91) - host::Point3d()));
    // Drawn from the top down: 271 - 180 = 91 degrees, so it is parallel to the first duct
    // although it runs the opposite way. The 89 degree duct is 2 degrees off, which is already too
    // much.
    const host::ObjectId up271 = Duct({15000, 3000, 0}, host::Point3d(15000, 3000, 0) + (at(271) - host::Point3d()));
    const host::ObjectId up89 = Duct({20000, 0, 0}, host::Point3d(20000, 0, 0) + (at(89) - host::Point3d()));
    struct Case {
        const char* name;
        std::vector<host::ObjectId> picks;
        std::vector<host::ObjectId> signed_;
    };
    const Case cases[] = {
        {"a second pick drops a route", {a, b, a}, {b}},
        {"a third pick takes it again", {a, a, a}, {a}},
        {"91 degrees goes with 271 but not with 89", {up91, up271, up89}, {up91, up271}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ducts are shared by the cases, so earlier signs are erased first. Just the sign
        // elements go; the split lines stay, which doesn't disturb a check for the presence of
        // signs.
        for (const host::ObjectId part : {a, b, up91, up271, up89}) {
            for (const host::ObjectId sign : SignElements(part))
                (void)host::OpenForWrite<host::Entity>(sign)->Erase();
        }
        std::vector<SignInput> inputs;
        for (const host::ObjectId pick : c.picks)
            inputs.push_back(PickLine(pick));
        inputs.push_back(host::EnterKey{});
        inputs.push_back(host::CursorMove{{3000, 300, 0}});
        // At y = 300 the click is midway between the ducts at 0 and 600 and touches neither, so it
        // is taken as the sign position and not as a pick of a route.
        inputs.push_back(Accept(3000, 300));
        Queue(inputs);
        EXPECT_EQ(SignPlace_Command(), 0);
        for (const host::ObjectId part : {a, b, up91, up271, up89}) {
            const bool wanted =
                std::find(c.signed_.begin(), c.signed_.end(), part) != c.signed_.end();
            EXPECT_EQ(!SignElements(part).empty(), wanted);
        }
        // The list of picked routes is shared state; anything left in it would join the next run
        // of the command.
        EXPECT_TRUE(RouteSignItems().empty());
    }
}

TEST_F(RouteSignCommandTest, TheEleventhRouteIsDropped)
{
    std::vector<host::ObjectId> parts;
    std::vector<SignInput> inputs;
    for (int i = 0; i < 11; ++i) {
        parts.push_back(Row(600.0 * i));
        inputs.push_back(PickLine(parts.back()));
    }
    inputs.push_back(host::EnterKey{});
    // The rows lie at y = 0, 600 and so on up to 6000, so y = 100 falls between two of them.
    inputs.push_back(Accept(2000, 100));
    Queue(inputs);
    EXPECT_EQ(SignPlace_Command(), 0);
    // The limit of ten is the one the prompt names. The extra pick is dropped without ending the
    // command, so it still returns 0 and the first ten get their signs.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(SignElements(parts[static_cast<std::size_t>(i)]).size(), i < 10 ? 1u : 0u)
            << "piece " << i;
}

TEST_F(RouteSignCommandTest, TheMultipleSelectionTakesSignsAndLinesOneItemPerRoute)
{
    const host::ObjectId signed_ = Row(0);
    const host::ObjectId plain = Row(600);
    // Run before QMTOOL is set, so this first sign is made through the plain route selection.
    Queue({PickLine(signed_), host::EnterKey{}, Accept(2000, 0)});
    ASSERT_EQ(SignPlace_Command(), 0);
    ASSERT_EQ(SignElements(signed_).size(), 1u);

    UseSettingsText("", "QMTOOL=ON");
    // The sign element, then the same route's line (dropped: the sign wins), then the other line.
    Queue({host::PickAtPoint{{2000, 60, 0}, std::nullopt}, host::PickAtPoint{{5000, 0, 0}, std::nullopt},
           host::PickAtPoint{{5000, 600, 0}, std::nullopt}, host::EnterKey{},
           host::CursorMove{{4000, 300, 0}}, Accept(4000, 300)});
    EXPECT_EQ(SignPlace_Command(), 0);
    for (const host::ObjectId part : {signed_, plain}) {
        ASSERT_EQ(SignElements(part).size(), 1u);
        auto stroke = host::OpenForRead<host::Line>(SignElements(part).front());
        ASSERT_TRUE(stroke);
        EXPECT_NEAR(stroke->Start().x, 4000.0, 1e-9);
    }
    // The new gap is 4000 - 225 = 3775 to 4000 + 225 = 4225, and the left span runs unbroken from
    // 0, so the old gap from 1775 to 2225 has been closed.
    EXPECT_EQ(LineSpans(signed_), (std::vector<std::pair<double, double>>{{0, 3775}, {4225, 6000}}))
        << "the old sign and its halves gave way";
}

TEST_F(RouteSignCommandTest, RowsShowTheSignTextsAndTheScaleOfTheirCode)
{
    const host::ObjectId mark = Row(0);
    const host::ObjectId text = Row(600, L"2|角ダクト|給気|SA||1|");
    const host::ObjectId other = Row(1200, L"2|角ダクト|給気|%5||1|");
    AnnotationSign dialog(&host::MainFrame());
    // The window is created before the rows are filled, so that the controls exist whose state is
    // checked at the end.
    ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    dialog.ResetSignRows();
    int row = 0;
    // The text is read before the scale, because the scale belongs to the code in that text: a "%"
    // code looks for its SCALE key, a plain text has none.
    for (const host::ObjectId part : {mark, text, other}) {
        RouteSignItem item;
        item.route = part;
        (void)GetLinkField3(part, item.text);
        (void)LoadSignScale(item);
        dialog.SetSignRow(row++, item);
    }
    const SignDialogValues& values = dialog.Values();
    EXPECT_EQ(values.texts[0], L"%3");
    EXPECT_EQ(values.scales[0], L"1.5") << "SCALE%3 of KxConfig.ini";
    EXPECT_EQ(values.texts[1], L"SA");
    EXPECT_EQ(values.scales[1], L"") << "a text reads no scale";
    EXPECT_EQ(values.scales[2], L"1") << "no SCALE%5 key: 1.0";
    // A scale can be edited only where the row has one: row 0 with "%3" is open and row 1 with
    // "SA" is closed. Row 3 got no item, so its text field is closed as well.
    EXPECT_TRUE(dialog.Item(sign_dialog::kFirstScale).IsEnabled());
    EXPECT_FALSE(dialog.Item(sign_dialog::kFirstScale + 1).IsEnabled());
    EXPECT_FALSE(dialog.Item(sign_dialog::kFirstText + 3).IsEnabled());
}

TEST_F(RouteSignCommandTest, TheAcceptedPointSetsEverySignAtTheCursorFoot)
{
    const host::ObjectId lower = Row(0);
    // Field 3 is empty in this record, so the sign text can only come from the dialog row set
    // below.
    const host::ObjectId upper = Row(600, L"2|角ダクト|給気|||1|");
    // The row is set before the point is accepted, since accepting is what draws the signs and
    // writes the records. Row 1 belongs to the second pick.
    Queue({PickLine(lower), PickLine(upper), host::EnterKey{}, SetRow(sign_dialog::kFirstText + 1, L"S-1"),
           host::CursorMove{{2000, 300, 0}}, Accept(2000, 300)});
    EXPECT_EQ(SignPlace_Command(), 0);
    // "%3" at 1:100 and scale 1.5: a gap of 225 either side, the stroke 300 across.
    EXPECT_EQ(LineSpans(lower), (std::vector<std::pair<double, double>>{{0, 1775}, {2225, 6000}}));
    ASSERT_EQ(SignElements(lower).size(), 1u);
    auto stroke = host::OpenForRead<host::Line>(SignElements(lower).front());
    ASSERT_TRUE(stroke);
    EXPECT_NEAR(stroke->Start().x, 2000.0, 1e-9);
    EXPECT_NEAR(std::fabs(stroke->Start().y - stroke->End().y), 300.0, 1e-9);
    // The stroke carries its code without the percent sign, which lets the sign be recognised
    // later.
    EXPECT_EQ(hostutil::XDataStrings(SignElements(lower).front(), L"KX_LSYMBOL"),
              (host::StringList{L"3"}));
    stroke.Close();
    EXPECT_EQ(Field3(upper), L"S-1") << "the row's text is written into KX_LINK";
    ASSERT_EQ(SignElements(upper).size(), 1u);
    const auto spans = LineSpans(upper);
    ASSERT_EQ(spans.size(), 2u);
    // The width of a text depends on its font, so the test asks for equal distances on both sides
    // and a minimum, not for a fixed gap.
    EXPECT_NEAR(2000.0 - spans[0].second, spans[1].first - 2000.0, 1e-9);
    EXPECT_GT(spans[1].first - 2000.0, 100.0) << "half the text's width plus S";
}

TEST_F(RouteSignCommandTest, AxisAlignmentPutsTheSignsOnTheCursorsVerticalLine)
{
    const host::ObjectId lower = Row(0);
    // Starts 1000 further right than the other duct, so the same drawing x is a different local x
    // in each block: 4000 in the lower and 3000 in this one.
    const host::ObjectId shifted = Duct({1000, 600, 0}, {7000, 600, 0});
    Queue({PickLine(lower), PickLine(shifted), host::EnterKey{},
           host::UiAction{.windowId = sign_dialog::kResource,
                          .controlId = sign_dialog::kAxisAlign,
                          .verb = host::UiVerb::Check,
                          .value = 1},
           host::CursorMove{{4000, 900, 0}}, Accept(4000, 900)});
    EXPECT_EQ(SignPlace_Command(), 0);
    for (const host::ObjectId part : {lower, shifted}) {
        ASSERT_EQ(SignElements(part).size(), 1u);
        auto stroke = host::OpenForRead<host::Line>(SignElements(part).front());
        // Adding the insertion point is what makes the two strokes comparable; both must come to
        // 4000.
        const double o = host::OpenForRead<host::BlockReference>(part)->Position().x;
        EXPECT_NEAR(stroke->Start().x + o, 4000.0, 1e-9);
    }
}

TEST_F(RouteSignCommandTest, AClearedRowRejoinsTheLineAndABarIsRefused)
{
    const host::ObjectId part = Row(0);
    Queue({PickLine(part), host::EnterKey{}, Accept(2000, 0)});
    ASSERT_EQ(SignPlace_Command(), 0);
    ASSERT_EQ(SignElements(part).size(), 1u);

    // The sign picked again, its row cleared: one line from end to end, field 3 emptied.
    const host::ObjectId sign = SignElements(part).front();
    host::Transcript::Get().Clear();
    (void)sign;
    // One run of the command takes both clicks. The first is refused because of the bar and leaves
    // the dialog open, so the row can be cleared and the second click accepted.
    Queue({host::PickAtPoint{{2000, 60, 0}, std::nullopt}, host::EnterKey{}, SetRow(sign_dialog::kFirstText, L"A|B"),
           host::CursorMove{{3000, 0, 0}}, Accept(3000, 0), SetRow(sign_dialog::kFirstText, L""),
           host::CursorMove{{3000, 0, 0}}, Accept(3000, 0)});
    EXPECT_EQ(SignPlace_Command(), 0);
    EXPECT_TRUE(Printed(L"線記号に \"|\" は使えません.")) << "the bar would split KX_LINK";
    EXPECT_TRUE(SignElements(part).empty());
    // The parts 0 to 1775 and 2225 to 6000 are one line again, with no new gap at 3000, because an
    // empty row draws no sign.
    EXPECT_EQ(LineSpans(part), (std::vector<std::pair<double, double>>{{0, 6000}}));
    EXPECT_EQ(Field3(part), L"");
}

TEST_F(RouteSignCommandTest, TheScaleReferenceReportsSymbolBlocksOnly)
{
    const host::ObjectId part = Row(0);
    kxcomn_test::PartSpec symbol;
    symbol.name = L"RBL-1";
    symbol.connectMarks = {{0, 0, 0}};
    symbol.at = {0, 3000, 0};
    const host::ObjectId block = builder->Place(symbol);
    (void)host::OpenForWrite<host::BlockReference>(block)->SetScaleFactors({2.0, 2.0, 1.0});
    host::Transcript::Get().Clear();
    // RS typed at the point prompt starts the scale reference. The duct is turned down with a
    // message and the pick is asked for again, then the symbol block answers; Escape ends the run
    // without placing a sign.
    Queue({PickLine(part), host::EnterKey{}, host::TypedText{L"RS"},
           host::PickByHandle{{part.GetHandle().ToText()}},
           host::PickByHandle{{block.GetHandle().ToText()}}, host::EscapeKey{}});
    // Escape at this stage still gives 0, unlike Escape at the very first selection prompt, which
    // gives 1.
    EXPECT_EQ(SignPlace_Command(), 0);
    EXPECT_TRUE(Printed(L"[ｽｹｰﾙ参照]経路部品ではありません."));
    EXPECT_TRUE(Printed(L"[ｽｹｰﾙ参照]スケールは 2.000 です."));
    EXPECT_TRUE(SignElements(part).empty()) << "the reference changes nothing";
}

TEST_F(RouteSignCommandTest, ADoubleClickedSignIsReworkedAndAnRtmRouteEndsAtOnce)
{
    const host::ObjectId part = Row(0);
    Queue({PickLine(part), host::EnterKey{}, Accept(2000, 0)});
    ASSERT_EQ(SignPlace_Command(), 0);
    const host::ObjectId sign = SignElements(part).front();

    // A click on a route piece locates it (another route to add); the point is accepted beside it.
    Queue({host::CursorMove{{4000, 300, 0}}, Accept(4000, 300)});
    SignPlace_AutoModify(part, sign, {2000, 0, 0});
    // The mode must be off again after the call, or the next ordinary run would be taken for a
    // rework.
    EXPECT_FALSE(SignPlace_IsAutoModify());
    ASSERT_EQ(SignElements(part).size(), 1u);
    auto moved = host::OpenForRead<host::Line>(SignElements(part).front());
    EXPECT_NEAR(moved->Start().x, 4000.0, 1e-9);
    moved.Close();
    // The left span starts at 0 and ends at 4000 - 225 = 3775, so the gap around the old sign at
    // 2000 is gone.
    EXPECT_EQ(LineSpans(part), (std::vector<std::pair<double, double>>{{0, 3775}, {4225, 6000}}))
        << "the old halves give way to new ones";

    const host::ObjectId rtm = Duct({0, 3000, 0}, {6000, 3000, 0}, kRecord, L"RTM-DUCT");
    // A single click is queued as a probe: a run that reached the point prompt would take it out
    // of the queue.
    Queue({Accept(1000, 3000)});
    SignPlace_AutoModify(rtm, Members(rtm).front(), {2000, 3000, 0});
    EXPECT_TRUE(SignElements(rtm).empty());
    // Queue empties the queue before it pushes, so a size of 1 means that the click is still there
    // and the call returned before reading any input.
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "no drag ran";
}

}  // namespace
}  // namespace tarvo::testing
