// The line number taken from a drawing text: the segment under the pick point of a single-line
// text, of a multiline text's second line, of a text inside a block and of a turned text, and
// the command putting it into the pipe palette's line-number box.
#include "pipe_palette_fixture.h"

#include "tarvo/pipe/commands/line_number_pick.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"

#include <memory>
#include <numbers>

namespace tarvo::testing {
namespace {

constexpr double kHeight = 100.0;

class LineNumberPickTest : public PipePaletteTest {
protected:
    host::ObjectId Add(std::unique_ptr<host::Entity> entity, host::ObjectId space = {})
    {
        host::Database& db = doc->GetDatabase();
        auto record = host::OpenForWrite<host::BlockRecord>(space.IsNull() ? db.ModelSpaceId()
                                                                           : space);
        return *record->AppendEntity(std::move(entity));
    }
    std::unique_ptr<host::Text> Label(const host::Point3d& at, const wchar_t* text,
                                      double rotationRad = 0.0)
    {
        auto made = std::make_unique<host::Text>(at, text, kHeight, rotationRad);
        (void)made->SetTextStyleId(doc->GetDatabase().CurrentTextStyle());
        return made;
    }
    // The x of the middle of the part of the text that starts after `before` and holds `part`,
    // as the text's own measure gives it.
    static double Middle(const host::Text& text, const wchar_t* before, const wchar_t* part)
    {
        const auto width = [&](const wchar_t* s) {
            return MeasureTextWidth(text, text.TextStyleId(), text.Height(), text.WidthFactor(), s);
        };
        return width(before) + width(part) / 2.0;
    }
};

TEST_F(LineNumberPickTest, TheSegmentUnderThePointOfASingleLineText)
{
    auto label = Label({0, 0, 0}, L"A-200-3F");
    const double middle = Middle(*label, L"A-", L"200");
    const double last = Middle(*label, L"A-200-", L"3F");
    const host::ObjectId id = Add(std::move(label));
    EXPECT_EQ(PickTextSegment({}, id, {middle, 50, 0}, L"-"), L"200");
    EXPECT_EQ(PickTextSegment({}, id, {last, 50, 0}, L"-"), L"3F");
    EXPECT_EQ(PickTextSegment({}, id, {-3, 50, 0}, L"-"), L"A") << "5 units of margin";
    EXPECT_EQ(PickTextSegment({}, id, {middle, 400, 0}, L"-"), L"") << "above every segment";
}

TEST_F(LineNumberPickTest, TheSecondLineOfAMultilineTextStartsItsOwnWalk)
{
    auto text = std::make_unique<host::MText>(host::Point3d{0, 1000, 0}, L"A-1\\PB-2", kHeight);
    (void)text->SetTextStyleId(doc->GetDatabase().CurrentTextStyle());
    const host::ObjectId id = Add(std::move(text));
    // Line pitch 100 x 1.67: the second row lies from about 733 to 833.
    EXPECT_EQ(PickTextSegment({}, id, {20, 780, 0}, L"-"), L"B");
    EXPECT_EQ(PickTextSegment({}, id, {20, 950, 0}, L"-"), L"A");
    auto opened = host::OpenForRead<host::MText>(id);
    ASSERT_TRUE(opened);
    EXPECT_GT(MeasureTextWidth(*opened, opened->TextStyleId(), kHeight, 1.0, L"B-2"),
              MeasureTextWidth(*opened, opened->TextStyleId(), kHeight, 1.0, L"B"))
        << "a copy holding the string is measured";
}

TEST_F(LineNumberPickTest, ATextInABlockAndATurnedTextAreMatchedInTheirOwnFrame)
{
    host::Database& db = doc->GetDatabase();
    host::ObjectId definition;
    {
        auto blocks = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        definition = *blocks->Add(std::make_unique<host::BlockRecord>(L"LABEL"));
    }
    auto inner = Label({0, 0, 0}, L"A-200-3F");
    const double middle = Middle(*inner, L"A-", L"200");
    const host::ObjectId text = Add(std::move(inner), definition);
    const host::ObjectId reference =
        Add(std::make_unique<host::BlockReference>(host::Point3d{5000, 0, 0}, definition));
    EXPECT_EQ(PickTextSegment(reference, text, {5000 + middle, 50, 0}, L"-"), L"200");
    EXPECT_EQ(PickTextSegment(reference, text, {middle, 50, 0}, L"-"), L"");

    // Turned a quarter round about (0, 3000): the point (-50, 3000 + x) is (x, 50) unturned.
    const host::ObjectId turned = Add(Label({0, 3000, 0}, L"A-200-3F", std::numbers::pi / 2));
    EXPECT_EQ(PickTextSegment({}, turned, {-50, 3000 + middle, 0}, L"-"), L"200");
    auto opened = host::OpenForRead<host::Text>(turned);
    ASSERT_TRUE(opened);
    EXPECT_NEAR(opened->RotationRad(), std::numbers::pi / 2, 1e-9) << "its rotation is given back";
}

TEST_F(LineNumberPickTest, TheCommandPutsThePickedSegmentIntoThePalettesBox)
{
    UseOptions("LINE_NUMBER=ON");
    CPipeView& palette = OpenPalette();
    host::PumpUntilIdle();
    auto label = Label({0, 0, 0}, L"A-200-3F");
    const double middle = Middle(*label, L"A-", L"200");
    (void)Add(std::move(label));
    host::InputQueue::Get().Push(host::PickAtPoint{{middle, 50, 0}, 1.0});
    host::InputQueue::Get().Push(host::PickAtPoint{{middle, 50, 0}, 1.0});
    PipeView_TakeLineNumber();
    host::PumpUntilIdle();
    ASSERT_FALSE(palette.Item(pipe_ids::kLineNumberList).IsNull());
    EXPECT_EQ(palette.Item(pipe_ids::kLineNumberList).Text(), L"200");

    // A pick of nothing asks again; Esc ends the command with the box as it was.
    host::InputQueue::Get().Push(host::PickAtPoint{{90000, 90000, 0}, 1.0});
    host::InputQueue::Get().Push(host::EscapeKey{});
    PipeView_TakeLineNumber();
    EXPECT_EQ(palette.Item(pipe_ids::kLineNumberList).Text(), L"200");
}

}  // namespace
}  // namespace tarvo::testing
