// KX_ANNO_MARK, KX_ANNO_MARKWRITE and KX_ANNO_MARKCOPY run directly with their input queued: the
// dialog's kinds and template pictures, the marks the write drag places (symbol scale, angle,
// texts, group, count-up), counting through the table, and the copy of a picked mark.
#include "anno_placement_fixture.h"

#include "tarvo/annotation/mark_commands.h"
#include "tarvo/annotation/mark_dialog.h"

#include "kxcomn/data/part_blocks.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/dictionary.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <variant>

namespace tarvo::testing {
namespace {

namespace mark_ids = mark_dialog;
using MarkInput = std::variant<host::PickByHandle, host::EnterKey, host::EscapeKey,
                               host::CursorMove, host::PickAtPoint, host::UiAction>;

// A mark as found in the drawing. Whatever follows the symbol in its group lands in texts, so an
// entity that is not a text, such as an added line, can be there too.
struct PlacedMark {
    host::ObjectId symbol;
    std::vector<host::ObjectId> texts;  // in group order
};

// Drives the mark dialog and the write and copy drags without a user. Dialog fields are set
// directly through Act, whereas cursor moves, picks and Esc are queued before a command runs.
// Results are read back from the groups in the drawing, from the dialog's number field and from
// the configuration file.
class MarkCommandTest : public AnnoPlacementTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AnnoPlacementTest::SetUp());
        // The templates and the counting table are copied from the source tree into the test's own
        // System folder, so a test may delete or change them without touching the originals.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "番号記入", SystemDir() / "番号記入",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Settings("OFF");
        // Written anew for each test, because the write command stores values in this file and
        // they would otherwise carry over.
        WriteBytes(SystemDir() / "KxConfig.ini", "[ENTRY_NUMBER]\r\nSYM_KIND=0\r\n");
        KxComn_SetScale(50.0);
        host::Transcript::Get().Clear();
    }
    // Leftover input and the mark state are cleared first, while the base fixture still stands.
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        ResetNumberMarks();
        AnnoPlacementTest::TearDown();
    }
    // Takes ON or OFF for the count-up setting and replaces the text given before. The table test
    // calls it before it opens the dialog.
    void Settings(const std::string& countUp)
    {
        UseSettingsText("番号記入=C:\\kx\\System\\番号記入", "AMARK_TEXT_COUNTUP=" + countUp);
    }
    // The returned dialog is the one the write and copy commands work with, so a test can keep the
    // reference and read the next number from it after a drag.
    AnnotationMark& Open()
    {
        AnnoMark_Command();
        EXPECT_NE(MarkDialog(), nullptr);
        return *MarkDialog();
    }
    // Goes straight to the dialog and not through the input queue, so the change is in place
    // before a command starts. The result tells whether the action was applied; the default value
    // is for verbs that need none, such as a click.
    static bool Act(AnnotationMark& dialog, int id, host::UiVerb verb,
                    std::variant<std::monostate, int, std::wstring> value = {})
    {
        return dialog.ApplyAction(host::UiAction{.windowId = mark_ids::kResource,
                                                 .controlId = id,
                                                 .verb = verb,
                                                 .value = std::move(value)});
    }
    static void Queue(const std::vector<MarkInput>& inputs)
    {
        host::InputQueue::Get().Clear();
        for (const MarkInput& input : inputs)
            std::visit([](const auto& event) { host::InputQueue::Get().Push(event); }, input);
    }
    static host::PickAtPoint Accept(double x, double y) { return {{x, y, 0}, std::nullopt}; }
    // Gives an empty string when the lookup fails. That never starts with MKB, so Marks() passes
    // over such a reference without a separate check.
    static std::wstring PartName(host::ObjectId id)
    {
        std::array<wchar_t, 1024> name{};
        return KxComn_GetIDByBlockName(id, name.data()) == 0 ? std::wstring(name.data()) : L"";
    }
    // The groups of model-space mark symbols, in the order of the symbols.
    std::vector<PlacedMark> Marks()
    {
        std::vector<PlacedMark> marks;
        auto groups = host::OpenForRead<host::Dictionary>(Db().GroupDictionaryId());
        for (const host::ObjectId id : LiveIds(ModelSpace())) {
            // The first test drops lines, texts and other entities; the second drops references
            // that are not mark symbols, such as wiring pieces.
            if (!host::OpenForRead<host::BlockReference>(id) || !PartName(id).starts_with(L"MKB"))
                continue;
            PlacedMark mark{id, {}};
            for (const auto& [name, groupId] : groups->Entries())
                if (auto group = host::OpenForRead<host::Group>(groupId); group && group->Has(id)) {
                    // The symbol must come first because the loop below takes everything from
                    // index 1 on as its texts. A symbol that is in no group is still returned,
                    // with an empty list.
                    const host::ObjectIdList members = group->AllEntityIds();
                    EXPECT_EQ(members.front(), id) << "the symbol leads its group";
                    EXPECT_TRUE(group->IsSelectable());
                    for (std::size_t i = 1; i < members.size(); ++i)
                        mark.texts.push_back(members[i]);
                }
            marks.push_back(mark);
        }
        return marks;
    }
    // Entities that do not open as a text are skipped, so the result can be shorter than
    // mark.texts.
    static std::vector<std::wstring> Strings(const PlacedMark& mark)
    {
        std::vector<std::wstring> strings;
        for (const host::ObjectId id : mark.texts)
            if (auto text = host::OpenForRead<host::Text>(id))
                strings.push_back(text->TextString());
        return strings;
    }
    int SymbolCount(AnnotationMark& dialog)
    {
        return static_cast<int>(host::Send(dialog.Item(mark_ids::kSymbols), host::msg::kComboGetCount));
    }
};

TEST_F(MarkCommandTest, TheKindComboShowsTheTemplatePicturesAndTheNotesFollowTheSymbol)
{
    AnnotationMark& dialog = Open();
    EXPECT_EQ(host::Send(dialog.Item(mark_ids::kKind), host::msg::kComboGetCurSel), 0);
    EXPECT_EQ(SymbolCount(dialog), 8);
    struct Row {
        int symbol;
        bool note1, note2;
    };
    // The note fields open with the number of texts the symbol carries: symbol 0 has room for the
    // number alone, symbol 1 for one note as well and symbol 4 for both.
    for (const Row row : {Row{0, false, false}, Row{1, true, false}, Row{4, true, true}}) {
        SCOPED_TRACE(row.symbol);
        ASSERT_TRUE(Act(dialog, mark_ids::kSymbols, host::UiVerb::Select, row.symbol));
        EXPECT_EQ(dialog.Item(mark_ids::kNote1).IsEnabled(), row.note1);
        EXPECT_EQ(dialog.Item(mark_ids::kNote2).IsEnabled(), row.note2);
    }
    ASSERT_TRUE(Act(dialog, mark_ids::kKind, host::UiVerb::Select, 2));
    // The picture list is refilled when the kind changes: 8 entries for kind 0 above and 16 for
    // kind 2.
    EXPECT_EQ(SymbolCount(dialog), 16);

    // Back to the first kind, so that the picture written below shows the dialog with that list.
    // Only the success of the rendering is checked, not its content.
    ASSERT_TRUE(Act(dialog, mark_ids::kKind, host::UiVerb::Select, 0));
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "anno_marks";
    fs::create_directories(out);
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(out / "3900.png")),
              host::Status::Ok);
}

TEST_F(MarkCommandTest, AnUnknownStoredKindSelectsTheCircuitNumbers)
{
    // Overwrites the kind 0 from SetUp before the dialog opens. The 10 pictures differ from the 8
    // of kind 0, so the list must follow the fallback and not just the combo's selection.
    WriteBytes(SystemDir() / "KxConfig.ini", "[ENTRY_NUMBER]\r\nSYM_KIND=5\r\n");
    AnnotationMark& dialog = Open();
    EXPECT_EQ(host::Send(dialog.Item(mark_ids::kKind), host::msg::kComboGetCurSel), 1);
    EXPECT_EQ(SymbolCount(dialog), 10);
}

TEST_F(MarkCommandTest, TheWriteDragPlacesGroupedMarksOnTheirLayerAndCountsOn)
{
    AnnotationMark& dialog = Open();
    ASSERT_TRUE(Act(dialog, mark_ids::kSymbols, host::UiVerb::Select, 1));  // Mark102_2, two texts
    ASSERT_TRUE(Act(dialog, mark_ids::kScaleX, host::UiVerb::Set, std::wstring(L"2")));
    ASSERT_TRUE(Act(dialog, mark_ids::kAngle, host::UiVerb::Set, std::wstring(L"30.4")));
    ASSERT_TRUE(Act(dialog, mark_ids::kNumber, host::UiVerb::Set, std::wstring(L"9")));
    ASSERT_TRUE(Act(dialog, mark_ids::kNote1, host::UiVerb::Set, std::wstring(L"A")));
    // One run of the command places a mark for each accepted point and goes on until Esc, so two
    // marks come from a single call.
    Queue({host::CursorMove{{1000, 1000, 0}}, Accept(1000, 1000), host::CursorMove{{3000, 1000, 0}},
           Accept(3000, 1000), host::EscapeKey{}});
    AnnoMarkWrite_Command();

    const std::vector<PlacedMark> marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(Strings(marks[0]), (std::vector<std::wstring>{L"9", L"A"}));
    EXPECT_EQ(Strings(marks[1]), (std::vector<std::wstring>{L"10", L"A"}));
    // The number moves on after each placed mark, 9 to 10 to 11, so the field already holds the
    // one for a third.
    EXPECT_EQ(dialog.Number(), L"11");
    constexpr double kDeg = std::numbers::pi / 180.0;
    auto symbol = host::OpenForRead<host::BlockReference>(marks[0].symbol);
    EXPECT_EQ(symbol->Layer(), L"_KX_BANGO");
    // Compared in upper case, so the spelling of the linetype name does not matter.
    EXPECT_EQ(host::ToUpperWide(symbol->Linetype()), L"BYLAYER");
    EXPECT_EQ(symbol->ColorIndex(), 256);
    // The drawing scale multiplies each axis, and the dialog's X factor only the first: 50 x 2 =
    // 100 along X, and 50 along Y and Z.
    EXPECT_NEAR(symbol->ScaleFactors().sx, 100.0, 1e-9) << "1:50 and X scale 2";
    EXPECT_NEAR(symbol->ScaleFactors().sy, 50.0, 1e-9);
    EXPECT_NEAR(symbol->ScaleFactors().sz, 50.0, 1e-9);
    EXPECT_NEAR(symbol->RotationRad(), 30 * kDeg, 1e-9) << "30.4 places at 30";
    EXPECT_NEAR(symbol->Position().x, 1000.0, 1e-9);
    // The circle of radius 5 reaches 250 up and down: the number at half the lower extent and
    // note 1 at half the upper, turned with the symbol.
    const host::Point3d expected[] = {{1000 + 125 * std::sin(30 * kDeg), 1000 - 125 * std::cos(30 * kDeg), 0},
                                      {1000 - 125 * std::sin(30 * kDeg), 1000 + 125 * std::cos(30 * kDeg), 0}};
    // The number belongs at (0, -125) from the symbol before turning. At 30 degrees this becomes
    // (62.5, -108.25), so it stands near (1062.5, 891.75), and the note near (937.5, 1108.25) on
    // the opposite side. The array follows the group order, number first.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto text = host::OpenForRead<host::Text>(marks[0].texts[i]);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->Layer(), L"_KX_BANGO");
        EXPECT_NEAR(text->Height(), 100.0, 1e-9) << "50 x the height 2, not stretched by X";
        EXPECT_NEAR(text->WidthFactor(), 0.8, 1e-9);
        EXPECT_NEAR(text->RotationRad(), 30 * kDeg, 1e-9);
        EXPECT_NEAR(text->AlignmentPoint().x, expected[i].x, 1e-6);
        EXPECT_NEAR(text->AlignmentPoint().y, expected[i].y, 1e-6);
    }
    auto block = host::OpenForRead<host::BlockRecord>(symbol->ReferencedBlockId());
    // The symbol's block has no name of its own, so the mark is recognised by its part name, which
    // is also what Marks() relies on.
    EXPECT_TRUE(block->IsAnonymous());
    EXPECT_TRUE(PartName(marks[0].symbol).starts_with(L"MKB"));
    // The field was set to 2 but is stored as 2.0, so the search has to use the stored form.
    const std::string config = ReadBytes(SystemDir() / "KxConfig.ini");
    EXPECT_NE(config.find("SCALE_X=2.0"), std::string::npos) << "saved after every mark";
}

TEST_F(MarkCommandTest, ASymbolOfOneTextPlacesOneText)
{
    AnnotationMark& dialog = Open();
    // No symbol is chosen here, so the dialog's opening selection is used. The prefix is joined to
    // the number within the single text and adds no text of its own.
    ASSERT_TRUE(Act(dialog, mark_ids::kNumber, host::UiVerb::Set, std::wstring(L"A1")));
    ASSERT_TRUE(Act(dialog, mark_ids::kPrefix, host::UiVerb::Set, std::wstring(L"P-")));
    Queue({host::CursorMove{{0, 0, 0}}, Accept(0, 0), host::CursorMove{{500, 0, 0}},
           Accept(500, 0), host::EscapeKey{}});
    AnnoMarkWrite_Command();
    const std::vector<PlacedMark> marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(Strings(marks[0]), (std::vector<std::wstring>{L"P-A1"}));
    EXPECT_EQ(Strings(marks[1]), (std::vector<std::wstring>{L"P-A1"})) << "A1 does not count on";
}

TEST_F(MarkCommandTest, TheTableCountsTheLettersAndAMissingTableFallsBackToNumbers)
{
    // Comes before Open(), in place of the OFF that SetUp gave.
    Settings("ON");
    AnnotationMark& dialog = Open();
    ASSERT_TRUE(Act(dialog, mark_ids::kCountByText, host::UiVerb::Click));
    ASSERT_TRUE(Act(dialog, mark_ids::kNumber, host::UiVerb::Set, std::wstring(L"ロ")));
    // Two marks use up two entries: ロ goes on the first and ハ on the second. Counting on from ハ
    // wraps round to イ, which is then in the number field.
    Queue({host::CursorMove{{0, 0, 0}}, Accept(0, 0), host::CursorMove{{500, 0, 0}},
           Accept(500, 0), host::EscapeKey{}});
    AnnoMarkWrite_Command();
    ASSERT_EQ(Marks().size(), 2u);
    EXPECT_EQ(Strings(Marks()[1]), (std::vector<std::wstring>{L"ハ"}));
    EXPECT_EQ(dialog.Number(), L"イ") << "after the last entry, the first";
    // With the table present nothing is reported. This also ensures that the single message
    // counted further down comes from the second opening.
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());

    // Deletes the copy made by SetUp. The setting stays ON, so the disabled switch and the stopped
    // count-up can only come from the missing table.
    fs::remove(SystemDir() / "番号記入" / "文字カウントアップテーブル.dat");
    AnnotationMark& without = Open();
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().front().text,
              L"文字カウントアップテーブルがありません。");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().front().caption, L"エラー");
    EXPECT_FALSE(without.Item(mark_ids::kCountByText).IsEnabled());
    EXPECT_FALSE(without.CountUpOn());
}

TEST_F(MarkCommandTest, ACopyTakesTheSymbolAndTextsOfAGroupWithALineButNotOfOneWithABlock)
{
    AnnotationMark& dialog = Open();
    ASSERT_TRUE(Act(dialog, mark_ids::kSymbols, host::UiVerb::Select, 1));
    ASSERT_TRUE(Act(dialog, mark_ids::kNumber, host::UiVerb::Set, std::wstring(L"7")));
    ASSERT_TRUE(Act(dialog, mark_ids::kNote1, host::UiVerb::Set, std::wstring(L"N")));
    // After this mark the dialog's number has moved on from 7 to 8, which matters for the copy
    // below.
    Queue({host::CursorMove{{0, 0, 0}}, Accept(0, 0), host::EscapeKey{}});
    AnnoMarkWrite_Command();
    ASSERT_EQ(Marks().size(), 1u);
    const host::ObjectId original = Marks()[0].symbol;
    // A line joins the mark's group.
    auto space = host::OpenForWrite<host::BlockRecord>(ModelSpace());
    // The line has to be in model space first, since a group takes the id of an existing entity.
    const host::ObjectId line = *space->AppendEntity(std::make_unique<host::Line>(
        host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}));
    // Released before the copy command runs, as that command adds its own entities to the same
    // model space.
    space.Close();
    auto groups = host::OpenForRead<host::Dictionary>(Db().GroupDictionaryId());
    // Goes through all groups because the group's name is not known here; the one that holds the
    // symbol gets the line.
    for (const auto& [name, groupId] : groups->Entries())
        if (auto group = host::OpenForWrite<host::Group>(groupId); group && group->Has(original))
            (void)group->Append(line);
    groups.Close();

    // The handle picks the mark to copy, the next two events place one copy at x = 2000, and Esc
    // ends the drag.
    Queue({host::PickByHandle{{original.GetHandle().ToText()}}, host::CursorMove{{2000, 0, 0}},
           Accept(2000, 0), host::EscapeKey{}});
    AnnoMarkCopy_Command();
    std::vector<PlacedMark> marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    // The field stood at 8 before the copy, so a 7 here shows that the number was read from the
    // picked mark and not from the dialog.
    EXPECT_EQ(Strings(marks[1]).front(), L"7") << "the picked mark's number";
    EXPECT_EQ(dialog.Number(), L"8") << "and the next copy counts on";
    EXPECT_EQ(Strings(marks[1]).back(), L"N");
    auto copy = host::OpenForRead<host::BlockReference>(marks[1].symbol);
    EXPECT_NEAR(copy->Position().x, 2000.0, 1e-9);
    // The copy must have a block definition of its own, so that it does not share its drawing with
    // the original.
    EXPECT_NE(copy->ReferencedBlockId(),
              host::OpenForRead<host::BlockReference>(original)->ReferencedBlockId());
    copy.Close();

    // A group that also holds another block reference copies nothing.
    auto other = std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0},
                                                        host::OpenForRead<host::BlockReference>(
                                                            builder->Piece(L"RT-X", {0, 5000, 0},
                                                                           {100, 5000, 0}, 3))
                                                            ->ReferencedBlockId());
    // Adds a second reference to the wiring piece's block. Its part name does not start with MKB,
    // so neither it nor the piece is counted by Marks().
    space = host::OpenForWrite<host::BlockRecord>(ModelSpace());
    const host::ObjectId foreign = *space->AppendEntity(std::move(other));
    space.Close();
    groups = host::OpenForRead<host::Dictionary>(Db().GroupDictionaryId());
    for (const auto& [name, groupId] : groups->Entries())
        if (auto group = host::OpenForWrite<host::Group>(groupId); group && group->Has(marks[1].symbol))
            (void)group->Append(foreign);
    groups.Close();
    // The first copy is picked, whose group now holds two block references. A point is accepted as
    // before, so the count stays at 2 only because the command declines such a group.
    Queue({host::PickByHandle{{marks[1].symbol.GetHandle().ToText()}}, host::CursorMove{{4000, 0, 0}},
           Accept(4000, 0), host::EscapeKey{}});
    AnnoMarkCopy_Command();
    EXPECT_EQ(Marks().size(), 2u);
}

}  // namespace
}  // namespace tarvo::testing
