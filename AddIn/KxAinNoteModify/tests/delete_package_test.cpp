// Deleting notes and the package change, through the commands of the add-in loaded beside the
// real Tarvo.arx, the picks and selections answered from the input queue.
#include "AddIn/KxAinNoteModify/rules/note_list_item.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/modules.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using TextSpec = kxcomn_test::PartSpec::TextSpec;

// Drives the deletion and package commands from end to end on equipment blocks built in the
// current document. A case calls Open to load both plug-ins and get the palette, builds a block
// with Equipment, queues the picks and keys, runs the command, and then reads the texts in the
// block's definition or the SN01 list. Events have to be queued before the command runs, because
// it takes its answers from the queue. The queue and the loaded modules outlive a case, so
// TearDown clears the one and unloads the add-in before the base fixture cleans up.
class DeleteAndPackage : public kxaddin_test::FrameFixture {
protected:
    void TearDown() override
    {
        // Events that a failed case left unread would otherwise answer the prompts of the next
        // one.
        host::InputQueue::Get().Clear();
        // A case can fail before the add-in is loaded, hence the check first.
        if (host::FindPlugIn(L"KxAinNoteModify.arx"))
            (void)host::UnloadPlugIn(L"KxAinNoteModify.arx");
        FrameFixture::TearDown();
    }
    host::WindowHandle Open(const wchar_t* layoutOption = L"")
    {
        // Written before either plug-in is loaded, so the value is in place whenever it is read.
        EXPECT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"NOTE_MODIFY_ADJUSTANGLE",
                                             layoutOption));
        LoadTarvo();
        EXPECT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxAinNoteModify")));
        (void)Run(L"KX_AIN_NOTEMODIFY");
        // The palette is found by its title among the top windows. A null handle comes back when
        // it did not open, which is why the cases assert on the result first.
        for (host::WindowHandle window : host::TopWindows())
            if (window.Exists() && window.Text() == L"傍記編集")
                return window;
        return {};
    }
    // The text positions and the outline are in the block's own coordinates, not moved by the
    // insertion at (100,100). The list and the texts are given separately, so the caller has to
    // keep them in step.
    static host::ObjectId Equipment(const std::wstring& list, std::vector<TextSpec> texts,
                                    double rotationDeg = 0,
                                    std::vector<host::Point2d> outline = {})
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"EQ-1";
        spec.at = {100, 100, 0};
        spec.rotationDeg = rotationDeg;
        spec.attributes = {{L"SN01", list}};
        spec.texts = std::move(texts);
        spec.hiddenOutline = std::move(outline);
        // Builds in the current document's database, since that is where the commands look for
        // their picks.
        kxcomn_test::RouteDrawingBuilder drawing(
            host::DocumentManager::Get().Current()->GetDatabase());
        return drawing.Place(spec);
    }
    // Walks the block's definition in entity order, so an index into the result matches the order
    // of the specs given to Equipment. Entities of another class, such as the outline, do not open
    // as a Text and are skipped.
    static std::vector<host::ObjectId> TextIds(host::ObjectId equipment)
    {
        std::vector<host::ObjectId> ids;
        const host::ObjectId record =
            host::OpenForRead<host::BlockReference>(equipment)->BlockRecordId();
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(record)->EntityIds())
            if (host::OpenForRead<host::Text>(id))
                ids.push_back(id);
        return ids;
    }
    static std::vector<std::wstring> Strings(host::ObjectId equipment)
    {
        std::vector<std::wstring> strings;
        for (host::ObjectId id : TextIds(equipment))
            strings.push_back(host::OpenForRead<host::Text>(id)->TextString());
        return strings;
    }
    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    void Delete(host::ObjectId equipment, host::ObjectId note)
    {
        // The handles run from the outside in: first the block reference, then the text inside its
        // definition.
        Queue(host::PickByHandle{{Handle(equipment), Handle(note)}});
        (void)Run(L"KX_AIN_NOTEMODIFY_DELETE");
    }
    // 一括 with the size and angle checks as given, then 実行 on the equipment.
    static void RunPackage(host::WindowHandle palette, host::ObjectId equipment, bool size,
                           bool angle, const wchar_t* sizeText, const wchar_t* angleText)
    {
        (void)host::Send(palette, host::msg::kCommand, 203);
        (void)host::Send(palette.Child(210), host::msg::kButtonSetCheck, size ? 1 : 0);
        (void)host::Send(palette.Child(214), host::msg::kButtonSetCheck, angle ? 1 : 0);
        // A fatal assertion here leaves just this helper; the calling case runs on and then fails
        // on its own checks.
        ASSERT_TRUE(palette.Child(211).SetText(sizeText));
        ASSERT_TRUE(palette.Child(216).SetText(angleText));
        // The pick adds the equipment to the selection and Enter ends it; without the Enter the
        // command would still be waiting for more.
        Queue(host::PickByHandle{{Handle(equipment)}});
        Queue(host::EnterKey{});
        (void)Run(L"KX_AIN_NOTEMODIFY_PACKAGECHANGE");
    }
    // Asks the loaded Tarvo.arx for the scale through its export, so expected heights follow the
    // drawing instead of a fixed number. It falls back to 1 when the export is not found.
    static double DrawingScale()
    {
        using ScaleFn = double (*)() noexcept;
        const auto get = reinterpret_cast<ScaleFn>(
            host::FindExport(host::FindPlugIn(L"Tarvo.arx"), "KXAddinGetScale"));
        return get != nullptr ? get() : 1.0;
    }
};

TEST_F(DeleteAndPackage, ADeletedNoteLeavesTheListWithItsTwin)
{
    // The palette is not used further, but Open is what loads the add-in with its delete command.
    ASSERT_FALSE(Open().IsNull());
    // B stands twice at the same place, once on layer 0 and once on KXPRIMARY_LAYER; the list
    // names it once.
    const host::ObjectId equipment =
        Equipment(L"A,B,C", {{L"0", {0, 0, 0}, L"A"}, {L"0", {0, 3, 0}, L"B"},
                             {KXPRIMARY_LAYER, {0, 3, 0}, L"B"}, {L"0", {0, 6, 0}, L"C"}});
    // Index 1 is the B on layer 0. Deleting it has to take along the B at index 2.
    Delete(equipment, TextIds(equipment)[1]);
    EXPECT_EQ(kxnotemodify::ReadNoteList(equipment), L"A,C");
    EXPECT_EQ(Strings(equipment), (std::vector<std::wstring>{L"A", L"C"})) << "the twin too";

    const host::ObjectId single = Equipment(L"A", {{L"0", {0, 0, 0}, L"A"}});
    Delete(single, TextIds(single)[0]);
    // The item stays with an empty value. A missing item would read as nullopt, which does not
    // equal an empty string.
    EXPECT_EQ(kxnotemodify::ReadNoteList(single), L"");
    EXPECT_TRUE(Strings(single).empty());
}

TEST_F(DeleteAndPackage, APackageSizeChangeScalesEveryTextAndKeepsItsPlace)
{
    const host::WindowHandle palette = Open();
    ASSERT_FALSE(palette.IsNull());
    const host::ObjectId equipment =
        Equipment(L"A,B", {{L"0", {1, 0, 0}, L"A"}, {L"0", {1, 3, 0}, L"B"}});
    // Only the size is ticked, so the 0 in the angle field must have no effect.
    RunPackage(palette, equipment, true, false, L"3", L"0");
    for (host::ObjectId id : TextIds(equipment)) {
        auto text = host::OpenForRead<host::Text>(id);
        EXPECT_NEAR(text->Height(), 3 * DrawingScale(), 1e-9);
        EXPECT_NEAR(text->Position().x, 1, 1e-9);
    }
    EXPECT_EQ(Strings(equipment), (std::vector<std::wstring>{L"A", L"B"}));
}

TEST_F(DeleteAndPackage, AnAngleIsWrittenRelativeToTheTurnedReference)
{
    const host::WindowHandle palette = Open();
    ASSERT_FALSE(palette.IsNull());
    const host::ObjectId equipment = Equipment(L"A", {{L"0", {1, 0, 0}, L"A"}}, 30);
    // The size is unticked here, and the block is turned by 30 degrees: 90 in the world is 90 - 30
    // = 60 inside, or pi / 3.
    RunPackage(palette, equipment, false, true, L"2", L"90");
    auto text = host::OpenForRead<host::Text>(TextIds(equipment)[0]);
    EXPECT_NEAR(text->RotationRad(), std::numbers::pi / 3, 1e-9) << "60 degrees inside";
}

// Esc during the run: the equipment done keeps its change, the next is left as it was.
TEST_F(DeleteAndPackage, EscDuringThePackageChangeKeepsTheDoneOnes)
{
    const host::WindowHandle palette = Open();
    ASSERT_FALSE(palette.IsNull());
    const host::ObjectId first = Equipment(L"A", {{L"0", {1, 0, 0}, L"A"}});
    const host::ObjectId second = Equipment(L"B", {{L"0", {1, 0, 0}, L"B"}});
    (void)host::Send(palette, host::msg::kCommand, 203);
    (void)host::Send(palette.Child(214), host::msg::kButtonSetCheck, 0);
    ASSERT_TRUE(palette.Child(211).SetText(L"3"));
    // RunPackage queues a single pick, so this case sets the palette and the queue itself. The
    // order matters: two picks, Enter to close the selection, then Esc, which is left over for the
    // run and is met after the first equipment.
    Queue(host::PickByHandle{{Handle(first)}});
    Queue(host::PickByHandle{{Handle(second)}});
    Queue(host::EnterKey{});
    Queue(host::EscapeKey{});
    (void)Run(L"KX_AIN_NOTEMODIFY_PACKAGECHANGE");
    const double scaled = 3 * DrawingScale();
    EXPECT_NEAR(host::OpenForRead<host::Text>(TextIds(first)[0])->Height(), scaled, 1e-9);
    // Tells something only as long as the builder's own text height differs from the scaled one.
    EXPECT_NE(host::OpenForRead<host::Text>(TextIds(second)[0])->Height(), scaled);
}

// 内側 and 外側 against a rectangle, a concave outline and none at all.
TEST_F(DeleteAndPackage, TargetPositionsFollowTheOutline)
{
    const std::vector<host::Point2d> rectangle{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
    // A comb: the segment from (1, 3) towards +X crosses its notch twice and its right side: three
    // crossings, inside.
    const std::vector<host::Point2d> comb{{0, 0}, {10, 0}, {10, 4}, {6, 4}, {6, 2}, {4, 2},
                                          {4, 4}, {0, 4}};
    // The two flags say whether the text at (1,3) and the one at (50,50) are expected to take the
    // new height.
    struct Case {
        const char* name;
        std::vector<host::Point2d> outline;
        int target;  // 219 内側, 220 外側
        bool insideChanges, outsideChanges;
    };
    // Without an outline nothing counts as inside, so neither text changes in that case.
    const Case cases[] = {
        {"rectangle inside", rectangle, 219, true, false},
        {"rectangle outside", rectangle, 220, false, true},
        {"no outline inside", {}, 219, false, false},
        {"concave inside", comb, 219, true, false},
    };
    // This is the one case that opens the palette with the option ON, and the one that uses the
    // radios 218 to 220.
    const host::WindowHandle palette = Open(L"ON");
    ASSERT_FALSE(palette.IsNull());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first text is inside the outline, the second far outside.
        const host::ObjectId equipment =
            Equipment(L"A,B", {{L"0", {1, 3, 0}, L"A"}, {L"0", {50, 50, 0}, L"B"}}, 0, c.outline);
        (void)host::Send(palette, host::msg::kCommand, 203);
        // Sends a check state to all three radios, so that exactly the wanted one ends up set and
        // the choice of the previous round is cleared.
        for (int radio : {218, 219, 220})
            (void)host::Send(palette.Child(radio), host::msg::kButtonSetCheck, radio == c.target);
        // RunPackage sends 203 once more, so the expected results also need that repeat to leave
        // the chosen radio as it is.
        RunPackage(palette, equipment, true, false, L"3", L"0");
        const std::vector<host::ObjectId> texts = TextIds(equipment);
        const double scaled = 3 * DrawingScale();
        // Compares whether the height was reached with whether it should be, so one line covers
        // both outcomes. Index 0 is the text inside, as TextIds skips the outline.
        EXPECT_EQ(std::fabs(host::OpenForRead<host::Text>(texts[0])->Height() - scaled) < 1e-9,
                  c.insideChanges);
        EXPECT_EQ(std::fabs(host::OpenForRead<host::Text>(texts[1])->Height() - scaled) < 1e-9,
                  c.outsideChanges);
    }
}

}  // namespace
