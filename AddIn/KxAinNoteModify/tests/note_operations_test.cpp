// Adding notes and changing one, through the commands of the add-in loaded beside the real
// Tarvo.arx: the picks and the drag answered from the input queue, the palette edited while the
// drag runs, the texts written into the equipment's block definition, its twins and SN01.
#include "AddIn/KxAinNoteModify/rules/note_list_item.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/editor/command_loop.h"
#include "host/base/modules.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {



constexpr wchar_t kOperationsAddIn[] = L"KxAinNoteModify.arx";

struct NoteText {
    std::wstring text;
    std::wstring layer;
    host::Point3d at;
    double height = 0;
};

class NoteOperations : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_config = Folder() / "drive-c" / "kx" / "System" / "KxConfig.ini";
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        if (host::FindPlugIn(kOperationsAddIn))
            (void)host::UnloadPlugIn(kOperationsAddIn);
        FrameFixture::TearDown();
    }
    void StartIn(const wchar_t* mode)
    {
        ASSERT_TRUE(host::WriteProfileString(m_config, L"傍記編集", L"実行ﾓｰﾄﾞ", mode));
        LoadTarvo();
        ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxAinNoteModify")));
    }
    host::ObjectId Equipment(const std::wstring& list,
                             std::vector<kxcomn_test::PartSpec::TextSpec> texts)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"EQ-1";
        spec.at = {100, 100, 0};
        spec.attributes = {{L"SN01", list}};
        spec.texts = std::move(texts);
        kxcomn_test::RouteDrawingBuilder drawing(
            host::DocumentManager::Get().Current()->GetDatabase());
        return drawing.Place(spec);
    }
    static std::vector<NoteText> Texts(host::ObjectId equipment)
    {
        std::vector<NoteText> texts;
        const host::ObjectId record =
            host::OpenForRead<host::BlockReference>(equipment)->BlockRecordId();
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(record)->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.push_back({text->TextString(), text->Layer(), text->Position(),
                                 text->Height()});
        return texts;
    }
    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // The palette's text as typed before the command starts.
    static void TypeIntoPalette(const wchar_t* text)
    {
        for (host::WindowHandle window : host::TopWindows())
            if (window.Exists() && window.Text() == L"傍記編集")
                ASSERT_TRUE(window.Child(205).SetText(text));
    }
    // A click on 追加, which ticks the addition's properties.
    static void ChooseAddition()
    {
        for (host::WindowHandle window : host::TopWindows())
            if (window.Exists() && window.Text() == L"傍記編集")
                (void)host::Send(window, host::msg::kCommand, 204);
    }
    // The palette's text typed while the drag runs.
    static void SetPaletteText(const wchar_t* text)
    {
        Queue(host::UiAction{.windowCaption = L"傍記編集",
                             .controlId = 205,
                             .verb = host::UiVerb::Set,
                             .value = std::wstring(text)});
    }
    std::filesystem::path m_config;
};

TEST_F(NoteOperations, AnAdditionWritesEachLineAPitchApartAndAppendsToTheList)
{
    StartIn(L"2");
    const host::ObjectId equipment = Equipment(L"-", {});
    (void)Run(L"KX_AIN_NOTEMODIFY");
    ChooseAddition();
    TypeIntoPalette(L"A,B");
    Queue(host::PickByHandle{{Handle(equipment)}});
    Queue(host::PickAtPoint{{110, 105, 0}});
    (void)Run(L"KX_AIN_NOTEMODIFY_ADDITION");
    const std::vector<NoteText> texts = Texts(equipment);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, L"A");
    EXPECT_EQ(texts[1].text, L"B");
    EXPECT_NEAR(texts[0].at.x, 10, 1e-9);
    EXPECT_NEAR(texts[0].at.y, 5, 1e-9);
    EXPECT_NEAR(texts[1].at.y - texts[0].at.y, 1.25 * texts[0].height, 1e-9) << "one pitch up";
    EXPECT_EQ(kxnotemodify::ReadNoteList(equipment), L"A,B");

    // A second addition appends to the list; no preview block is left behind.
    TypeIntoPalette(L"C");
    Queue(host::PickByHandle{{Handle(equipment)}});
    Queue(host::PickAtPoint{{120, 105, 0}});
    (void)Run(L"KX_AIN_NOTEMODIFY_ADDITION");
    EXPECT_EQ(kxnotemodify::ReadNoteList(equipment), L"A,B,C");
    EXPECT_EQ(Texts(equipment).size(), 3u);
    host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
    auto blocks = db.OpenForRead<host::SymbolTable>(db.BlockTableId());
    EXPECT_FALSE(blocks->Has(L"tmp0001"));
}

// Lines typed while the drag runs get previews at the next cursor move and are written.
TEST_F(NoteOperations, LinesTypedDuringTheDragAreAddedToo)
{
    StartIn(L"2");
    const host::ObjectId equipment = Equipment(L"-", {});
    (void)Run(L"KX_AIN_NOTEMODIFY");
    TypeIntoPalette(L"A");
    Queue(host::PickByHandle{{Handle(equipment)}});
    SetPaletteText(L"A,B,C");
    Queue(host::CursorMove{{110, 105, 0}});
    Queue(host::PickAtPoint{{110, 105, 0}});
    (void)Run(L"KX_AIN_NOTEMODIFY_ADDITION");
    std::vector<std::wstring> written;
    for (const NoteText& text : Texts(equipment))
        written.push_back(text.text);
    EXPECT_EQ(written, (std::vector<std::wstring>{L"A", L"B", L"C"}));
    EXPECT_EQ(kxnotemodify::ReadNoteList(equipment), L"A,B,C");
}

TEST_F(NoteOperations, AnEquipmentWithTheRecoverLayerGetsEveryLineTwice)
{
    StartIn(L"2");
    const host::ObjectId equipment =
        Equipment(L"-", {{KXPRIMARY_LAYER, {0, 0, 0}, L"mark"}});
    (void)Run(L"KX_AIN_NOTEMODIFY");
    TypeIntoPalette(L"A,B");
    Queue(host::PickByHandle{{Handle(equipment)}});
    Queue(host::PickAtPoint{{110, 105, 0}});
    (void)Run(L"KX_AIN_NOTEMODIFY_ADDITION");
    std::map<std::wstring, int> copies;
    std::map<std::wstring, int> onRecover;
    for (const NoteText& text : Texts(equipment)) {
        ++copies[text.text];
        onRecover[text.text] += text.layer == KXPRIMARY_LAYER ? 1 : 0;
    }
    EXPECT_EQ(copies[L"A"], 2);
    EXPECT_EQ(copies[L"B"], 2);
    EXPECT_EQ(onRecover[L"A"], 1);
    EXPECT_EQ(onRecover[L"B"], 1);
}

TEST_F(NoteOperations, AChangeRewritesTheNoteItsTwinAndTheList)
{
    StartIn(L"0");
    const host::ObjectId equipment = Equipment(
        L"A,B", {{L"0", {5, 0, 0}, L"A"}, {L"0", {5, 3, 0}, L"B"}, {KXPRIMARY_LAYER, {5, 3, 0}, L"B"}});
    (void)Run(L"KX_AIN_NOTEMODIFY");
    host::ObjectId noteB;
    {
        const host::ObjectId record =
            host::OpenForRead<host::BlockReference>(equipment)->BlockRecordId();
        noteB = host::OpenForRead<host::BlockRecord>(record)->EntityIds()[1];
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(record)->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id); text && text->TextString() == L"B") {
                noteB = id;
                break;
            }
    }
    Queue(host::PickByHandle{{Handle(equipment), Handle(noteB)}});
    SetPaletteText(L"D");
    Queue(host::PickAtPoint{{110, 110, 0}});
    (void)Run(L"KX_AIN_NOTEMODIFY_INDIVIDUALCHANGE");
    int d = 0;
    for (const NoteText& text : Texts(equipment)) {
        EXPECT_NE(text.text, L"B");
        if (text.text == L"D") {
            ++d;
            EXPECT_NEAR(text.at.x, 10, 1e-9) << host::ToUtf8(text.layer);
            EXPECT_NEAR(text.at.y, 10, 1e-9) << host::ToUtf8(text.layer);
        }
    }
    EXPECT_EQ(d, 2) << "the note and its twin";
    EXPECT_EQ(kxnotemodify::ReadNoteList(equipment), L"A,D");
}

host::ObjectId TextOf(host::ObjectId equipment, const wchar_t* string, const std::wstring& layer)
{
    const host::ObjectId record =
        host::OpenForRead<host::BlockReference>(equipment)->BlockRecordId();
    for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(record)->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id);
            text && text->TextString() == string && text->Layer() == layer)
            return id;
    return {};
}

using NoteModifyFn = void (*)(const double*, host::ObjectId, host::ObjectId);

// A note handed over by the export is changed without a pick; the repetition then asks for one.
TEST_F(NoteOperations, AHandedOverNoteIsChangedWithoutAPick)
{
    StartIn(L"2");
    const host::ObjectId equipment =
        Equipment(L"A,B", {{L"0", {5, 0, 0}, L"A"}, {L"0", {5, 3, 0}, L"B"}});
    const host::ObjectId noteB = TextOf(equipment, L"B", L"0");
    const auto handOver = reinterpret_cast<NoteModifyFn>(
        host::FindExport(host::FindPlugIn(kOperationsAddIn), "KXAddinNoteModify"));
    ASSERT_NE(handOver, nullptr);
    const double point[3] = {105, 103, 0};
    // Two hand-overs before the change runs: the second wins.
    handOver(point, equipment, TextOf(equipment, L"A", L"0"));
    handOver(point, equipment, noteB);
    host::PumpUntilIdle();
    SetPaletteText(L"D");
    Queue(host::PickAtPoint{{110, 110, 0}});
    host::Transcript::Get().Clear();
    (void)host::RunCommandPromptUntilIdle();
    EXPECT_EQ(kxnotemodify::ReadNoteList(equipment), L"A,D");
    EXPECT_FALSE(TextOf(equipment, L"D", L"0").IsNull());
    EXPECT_FALSE(TextOf(equipment, L"A", L"0").IsNull()) << "the first hand-over is not taken";
    EXPECT_NE(Printed().find("傍記文字を選択"), std::string::npos) << "the repetition asks";
}

// Enter in the palette during a change keeps the note where it is, with the new text.
TEST_F(NoteOperations, EnterKeepsTheNotesPlace)
{
    // Layout A, whose hidden OK button takes the Enter key.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"NOTE_MODIFY_ADJUSTANGLE", L"ON"));
    StartIn(L"0");
    const host::ObjectId equipment = Equipment(L"B", {{L"0", {5, 3, 0}, L"B"}});
    const host::ObjectId noteB = TextOf(equipment, L"B", L"0");
    (void)Run(L"KX_AIN_NOTEMODIFY");
    Queue(host::PickByHandle{{Handle(equipment), Handle(noteB)}});
    SetPaletteText(L"D");
    Queue(host::UiAction{.windowCaption = L"傍記編集", .controlId = 1});
    const std::string printed = Run(L"KX_AIN_NOTEMODIFY_INDIVIDUALCHANGE");
    EXPECT_EQ(kxnotemodify::ReadNoteList(equipment), L"D") << printed;
    auto note = host::OpenForRead<host::Text>(noteB);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->TextString(), L"D");
    EXPECT_NEAR(note->Position().x, 5, 1e-9);
    EXPECT_NEAR(note->Position().y, 3, 1e-9);
}

TEST_F(NoteOperations, ClosingThePaletteMidDragCancelsWithoutRepetition)
{
    StartIn(L"2");
    const host::ObjectId equipment = Equipment(L"-", {});
    (void)Run(L"KX_AIN_NOTEMODIFY");
    TypeIntoPalette(L"A");
    Queue(host::PickByHandle{{Handle(equipment)}});
    Queue(host::UiAction{.windowCaption = L"傍記編集", .verb = host::UiVerb::Close,
                         .value = host::kIdCancel});
    Queue(host::PickAtPoint{{110, 105, 0}});
    (void)Run(L"KX_AIN_NOTEMODIFY_ADDITION");
    EXPECT_TRUE(Texts(equipment).empty());
    EXPECT_EQ(kxnotemodify::ReadNoteList(equipment), L"-");
    std::wstring queued;
    for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
        queued += pending.text;
    EXPECT_EQ(queued.find(L"KX_AIN_NOTEMODIFY_ADDITION"), std::wstring::npos);
}

}  // namespace
