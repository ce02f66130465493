// The customer build's setting commands on a wiring drawing built in code, started as the
// pattern editor starts them: automatic setting from two panels to one picked end piece, manual
// setting over a branched group up to equipment, the no-data message with nothing written, and
// the document lock given back on every way out.
#include "AddIn/OWireBundle/commands/set_commands.h"

#include "AddIn/OWireBundle/commands/editor_link.h"
#include "AddIn/OWireBundle/commands/run_marks.h"
#include "AddIn/WireBundle/tests/test_editor.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

namespace {

using namespace owirebundle;
using wirebundle_test::WiringItems;

class SetCommands : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        m_editor.sheet.rows[0].fields = {L"電灯", L"L-1", L"A", L"IV 2.0", L"E19",
                                         L"",     L"",    0,    L""};
        m_editor.sheet.rows[0].checked = true;
        m_editor.sheet.rows[1].fields = {L"電灯", L"L-2", L"B", L"CV 5.5sq", L"", L"", L"", 0, L""};
        m_editor.sheet.rows[1].checked = true;
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        SetOpenEditor(nullptr);
        WireBundleFixture::TearDown();
    }
    host::ObjectId Panel(const std::wstring& number, host::Point3d at)
    {
        return m_builder->PartAt(L"KK-1", at, {at}, 0, {{L"S001", number}});
    }
    static host::LockMode LockNow()
    {
        return host::DocumentManager::Get().Current()->CurrentLock();
    }
    static bool Printed(const std::wstring& text)
    {
        return host::Transcript::Get().Text().find(text) != std::wstring::npos;
    }

    wirebundle_test::TestEditor m_editor;
};

TEST_F(SetCommands, TwoPanelsReachingOneEndPieceGiveItTheFirstWireAndMW02)
{
    const host::ObjectId a = Panel(L"A", {0, 0, 0});
    const host::ObjectId first = Piece(L"RT-1", 0, 0, WiringItems(L"-"));
    const host::ObjectId end = Piece(L"RT-1", 100, 0, WiringItems(L"-"));
    const host::ObjectId b = Panel(L"b", {100, 0, 0});
    m_builder->Group(L"*", {a, first, end, b});
    SetOpenEditor(&m_editor);
    m_editor.place = 1;
    const host::LockMode before = LockNow();
    QueuePick(end);
    AutoSetCommand();
    EXPECT_TRUE(Printed(L"設定が終了しました。"));
    EXPECT_EQ(Value(first, L"S004"), L"L-1");
    EXPECT_EQ(Value(first, L"S002"), L"IV 2.0 E19") << "with the indoor conduit";
    EXPECT_EQ(Value(end, L"S004"), L"L-1");
    EXPECT_EQ(Value(end, L"MW02"), L"L-2!CV 5.5sq!B!1!") << "panel names without regard to case";
    EXPECT_EQ(ReadAutoFlag(end), 3);
    EXPECT_EQ(LockNow(), before);

    m_editor.sheet.rows[1].checked = false;
    QueuePick(end);
    AutoSetCommand();
    EXPECT_FALSE(Value(end, L"MW02")) << "a new run starts from the cleared marks";
    EXPECT_EQ(ReadAutoFlag(end), 1);
}

TEST_F(SetCommands, ManualSettingWritesEveryBranchUpToEquipment)
{
    const host::ObjectId first = Piece(L"RT-1", 0, 0, WiringItems(L"-"));
    const host::ObjectId tee = m_builder->PartAt(
        L"RBL-1", {100, 0, 0}, {{100, 0, 0}, {110, 0, 0}, {105, 10, 0}}, 3, WiringItems(L"-"));
    const host::ObjectId straight = Piece(L"RT-1", 110, 0, WiringItems(L"-"));
    const host::ObjectId branch =
        m_builder->Piece(L"RT-1", {105, 10, 0}, {105, 110, 0}, 3, WiringItems(L"-"));
    const host::ObjectId light = m_builder->PartAt(L"KK-1", {210, 0, 0}, {{210, 0, 0}, {220, 0, 0}},
                                                   0, {{L"ETAT", L"1"}, {L"S004", L"-"}});
    const host::ObjectId beyond = Piece(L"RT-1", 220, 0, WiringItems(L"-"));
    m_builder->Group(L"*", {first, tee, straight, branch, light, beyond});
    SetOpenEditor(&m_editor);

    m_editor.sheet.rows[0].checked = m_editor.sheet.rows[1].checked = false;
    QueuePick(first);
    ManualSetCommand();
    EXPECT_TRUE(Printed(L"ERROR:選択されているデータがありません。"));
    EXPECT_EQ(Value(first, L"S004"), L"-") << "nothing written";

    m_editor.sheet.rows[0].checked = m_editor.sheet.rows[1].checked = true;
    const host::LockMode before = LockNow();
    QueuePick(first);
    ManualSetCommand();
    for (host::ObjectId piece : {first, tee, straight, branch, light}) {
        EXPECT_EQ(Value(piece, L"S004"), L"L-1");
        EXPECT_EQ(Value(piece, L"MW02"), L"L-2!CV 5.5sq!B!1!");
    }
    EXPECT_EQ(Value(beyond, L"S004"), L"-") << "the walk stops at the equipment";
    EXPECT_EQ(ReadAutoFlag(first), 0) << "the manual setting leaves the run marks";
    EXPECT_EQ(LockNow(), before);
}

TEST_F(SetCommands, WithoutTheEditorOrAPickNothingIsWrittenAndTheDocumentIsUnlocked)
{
    const host::ObjectId piece = Piece(L"RT-1", 0, 0, WiringItems(L"-"));
    m_builder->Group(L"*", {piece});
    const host::LockMode before = LockNow();
    for (void (*command)() : {&AutoSetCommand, &ManualSetCommand}) {
        host::Transcript::Get().Clear();
        SetOpenEditor(nullptr);
        QueuePick(piece);
        command();
        EXPECT_TRUE(Printed(L"ERROR:設定画面を表示して下さい。"));
        host::InputQueue::Get().Clear();

        SetOpenEditor(&m_editor);
        host::InputQueue::Get().Push(host::EscapeKey{});
        command();
        EXPECT_EQ(Value(piece, L"S004"), L"-");
        EXPECT_EQ(LockNow(), before);
    }
}

}  // namespace
