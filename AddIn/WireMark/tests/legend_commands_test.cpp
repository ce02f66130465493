// The legend commands in a document: KXWT_GETNOTE hands a picked legend's names to the pattern
// palette and refuses anything else, and both commands tell the palette when they end.
#include "AddIn/WireMark/commands/legend_commands.h"

#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/framework.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

using host::InputQueue;

// The pattern palette as the legend commands see it: a window that keeps what it was sent.
class PaletteWindow : public host::Window {
public:
    // Only the two messages the commands send are kept, so messages from the window's own creation
    // do not upset the counts. Kept or not, a message goes on to the default handling.
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == wiremark::kOpenLegendProjectMessage || m.id == host::msg::kCommand)
            received.emplace_back(m.id, m.wParam);
        return Default(m);
    }
    std::vector<std::pair<host::MessageId, host::WParam>> received;
};

class LegendCommandsTest : public wiremark_test::WireMarkFixture {
protected:
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_builder.emplace(m_doc->GetDatabase());
        ASSERT_TRUE(m_palette.Create({.text = L"配線情報設定"}));
        // The reset comes before the palette's handle is stored, since it would otherwise undo
        // that step. Clearing the input queue keeps picks left by an earlier test from answering
        // this test's prompts.
        wiremark::ResetHandover();
        wiremark::Handover().patternPalette = m_palette.Handle();
        InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        InputQueue::Get().Clear();
        wiremark::ResetHandover();
        // The builder works on the document's database, so it is dropped before the document is
        // closed. The document is null when SetUp stopped early, hence the check.
        m_builder.reset();
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Close(*m_doc, true);
        WireMarkFixture::TearDown();
    }
    host::ObjectId Part(const wchar_t* name, host::Point3d at)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.connectMarks = {{0, 0, 0}};
        return m_builder->Place(spec);
    }
    // The pick is only queued here. A command takes it when it prompts, so picks have to be pushed
    // before the command is called and in the order they are to be used.
    static void Pick(host::ObjectId id)
    {
        InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }

    host::Document* m_doc = nullptr;
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    PaletteWindow m_palette;
};

// A refused pick must not end the command: it reports that the part is no legend and prompts
// again. The single message received shows that the palette is told once, after the good pick, and
// not for the refusal.
TEST_F(LegendCommandsTest, APickedLegendHandsItsNamesToThePaletteAfterARefusedPick)
{
    const host::ObjectId other = Part(L"RT-W1", {0, 0, 0});
    const host::ObjectId legend = Part(L"LEGEND", {5000, 0, 0});
    // This record is what makes a part a legend; the block name plays no part in the expected
    // answer. Its strings are the project and then the pattern.
    ASSERT_EQ(hostutil::WriteXDataStrings(legend, L"KX_WIREMARK", {L"Project A", L"P2"}),
              hostutil::XDataWrite::Written);
    Pick(other);
    Pick(legend);
    wiremark::GetNoteCommand();
    EXPECT_NE(host::Transcript::Get().Text().find(L"凡例要素ではありません。"), std::wstring::npos)
        << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_EQ(wiremark::Handover().legendProject, L"Project A");
    EXPECT_EQ(wiremark::Handover().legendPattern, L"P2");
    ASSERT_EQ(m_palette.received.size(), 1u);
    EXPECT_EQ(m_palette.received[0].first, wiremark::kOpenLegendProjectMessage);
}

// After Escape the palette still gets a message, a command instead of the one that opens a
// legend's project, so it can tell the two endings apart. The names in the handover stay empty.
TEST_F(LegendCommandsTest, ACancelledPickSendsThePaletteItsCommand241)
{
    InputQueue::Get().Push(host::EscapeKey{});
    wiremark::GetNoteCommand();
    ASSERT_EQ(m_palette.received.size(), 1u);
    EXPECT_EQ(m_palette.received[0].first, host::msg::kCommand);
    EXPECT_EQ(m_palette.received[0].second, 241u);
    EXPECT_TRUE(wiremark::Handover().legendProject.empty());
}

// The reset handover names no current pattern, so the command ends before any prompt is needed.
// Neither of the two recorded messages is sent in this case.
TEST_F(LegendCommandsTest, WithoutACurrentPatternNoLegendIsDrawn)
{
    wiremark::DrawNoteCommand();
    EXPECT_TRUE(m_palette.received.empty());
}

}  // namespace
