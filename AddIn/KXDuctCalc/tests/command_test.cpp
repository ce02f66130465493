// KX_CAL_DUCT run as a user runs it: the module loaded beside the real Tarvo.arx on a host root of
// the case's own, a network in the document's drawing, picks queued as the user makes them.
#include "AddIn/KXDuctCalc/tests/duct_network.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/process_state.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/process_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/mleader.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

namespace kxductcalc_test {
namespace {

namespace fs = std::filesystem;

// The order matters here: the settings are written first, then Tarvo and the add-in are loaded,
// and last the network is bound to the current document's drawing. A case then builds parts,
// groups them, queues its input and calls Run.
class CalDuctCommandTest : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        const fs::path config = Folder() / "drive-c" / "kx" / "System" / "KxConfig.ini";
        // A note twice as high as the default, its leader at 30 degrees.
        ASSERT_TRUE(host::WriteProfileString(config, L"立管注記", L"文字サイズ", L"5"));
        ASSERT_TRUE(host::WriteProfileString(config, L"立管注記", L"補正角度", L"30"));
        LoadTarvo();
        auto addIn = LoadAddIn(kxaddin_test::AddInModule("KXDuctCalc"));
        ASSERT_TRUE(addIn) << host::ToUtf8(addIn.error().message);
        // Built this late because it needs the drawing of the current document, which the base
        // fixture and the loading steps must have set up.
        m_net.emplace(host::DocumentManager::Get().Current()->GetDatabase());
    }
    void TearDown() override
    {
        // The network builds into the document's drawing, so it goes before the base fixture takes
        // its setup down.
        m_net.reset();
        // A SetUp that stopped at a failed assertion may not have loaded the module, hence the
        // look-up before unloading.
        if (host::FindPlugIn(L"KXDuctCalc.arx"))
            (void)host::UnloadPlugIn(L"KXDuctCalc.arx");
        FrameFixture::TearDown();
    }

    // Input has to be queued before Run, since the command runs to its end inside that call.
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // Clears the transcript first, so the text returned belongs to this run alone and two runs in
    // one case can be told apart.
    static std::string Run()
    {
        host::Transcript::Get().Clear();
        (void)host::RunCommand(L"KX_CAL_DUCT");
        return host::ToUtf8(host::Transcript::Get().Text());
    }
    // Collects the multileaders of model space in entity order; opening any other entity as one
    // gives nothing, which filters out the duct parts.
    std::vector<host::ObjectId> Notes()
    {
        std::vector<host::ObjectId> notes;
        host::Database& db = m_net->Db();
        auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::MLeader>(id))
                notes.push_back(id);
        return notes;
    }

    std::optional<DuctNetwork> m_net;
};

TEST_F(CalDuctCommandTest, CommandIsTransparentInItsOwnGroup)
{
    const host::CommandSpec* command = host::CommandStack::Get().Find(L"KX_CAL_DUCT");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->group, L"KXDuctCalc");
    EXPECT_TRUE(host::HasFlag(command->flags, host::CommandFlags::Transparent));
}

// The unit has "-" for both air volumes and so gets no loss; the piece behind it carries 3600
// through a diameter of 400 over 10 m, which gives 17.345775.
TEST_F(CalDuctCommandTest, PickedUnitGetsTheLossOfItsIndexRouteWithTheNotesSettings)
{
    const auto unit = m_net->Unit({0, 0, 0});
    const auto piece = m_net->Piece({0, 0, 0}, {10000, 0, 0});
    m_net->Group();
    // A miss first: the prompt comes again.
    Queue(host::PickAtPoint{.point = {50000, 50000, 0}, .aperture = 1.0});
    Queue(host::PickByHandle{{unit.GetHandle().ToText()}});
    const std::string printed = Run();
    EXPECT_EQ(StoredAttribute(piece, L"S108"), L"17.345775") << printed;
    const auto notes = Notes();
    // One note for a route of two parts: a part without a loss gets none.
    ASSERT_EQ(notes.size(), 1u);
    auto note = host::OpenForRead<host::MLeader>(notes[0]);
    EXPECT_DOUBLE_EQ(note->TextHeight(), 5.0);
    // The first vertex lies on the part and the last is the elbow, so their difference is the
    // leader's direction and length, wherever the note stands.
    const auto& line = note->Leaders().at(0).lines.at(0).vertices;
    // 30 + 180 degrees from the middle of the piece, 2h = 10 away.
    EXPECT_NEAR(line.back().x - line.front().x, 10 * std::cos(210 * M_PI / 180), 1e-9);
    EXPECT_NEAR(line.back().y - line.front().y, 10 * std::sin(210 * M_PI / 180), 1e-9);
    // Counts how often the prompt was printed, stepping one byte past each hit: once for the miss
    // and once more for the pick that succeeds.
    std::size_t prompts = 0;
    for (std::size_t at = printed.find("空調機器またはダクトを選択してください");
         at != std::string::npos;
         at = printed.find("空調機器またはダクトを選択してください", at + 1))
        ++prompts;
    EXPECT_EQ(prompts, 2u) << printed;
}

// Two ways out without a calculation: Enter at the prompt, and a pick whose S502 is neither a
// unit's nor a duct's. The extra attribute replaces the "A030" a piece has by default.
TEST_F(CalDuctCommandTest, EnterOrAnotherKindEndsSilently)
{
    const auto piece = m_net->Piece({0, 0, 0}, {10000, 0, 0}, {{L"S502", L"D010"}});
    m_net->Group();
    Queue(host::EnterKey{});
    const std::string afterEnter = Run();
    Queue(host::PickByHandle{{piece.GetHandle().ToText()}});
    const std::string afterPick = Run();
    EXPECT_EQ(StoredAttribute(piece, L"S108"), L"");
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    // The message for a stopped calculation contains this word, so its absence shows that the
    // second run ended before calculating, not halfway through.
    EXPECT_EQ(afterPick.find("中止"), std::string::npos) << afterPick;
}

// The link record sits on the picked unit, which gets no loss itself, yet the piece behind it must
// stay untouched as well.
TEST_F(CalDuctCommandTest, DoubleLinePartIsRefusedWithTheMessageBox)
{
    const auto unit = m_net->Unit({0, 0, 0});
    const auto piece = m_net->Piece({0, 0, 0}, {10000, 0, 0});
    const host::StringList doubleLink = {L"2|P|1|", L"link"};
    ASSERT_EQ(ApiComn_appendAttributesArray(unit, L"KX_LINK", &doubleLink, false), 0);
    m_net->Group();
    Queue(host::PickByHandle{{unit.GetHandle().ToText()}});
    (void)Run();
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"複線のオブジェクトが含まれています。");
    EXPECT_EQ(boxes[0].caption, L"エラー");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::None);
    EXPECT_EQ(StoredAttribute(piece, L"S108"), L"");
    EXPECT_TRUE(Notes().empty());
}

// The route is unit, first, elbow, last. The elbow has no KX_DUCTPARA record, so the run stops
// there: what was written before it stays, and what lies behind it is left alone.
TEST_F(CalDuctCommandTest, FittingWithoutParametersStopsWithItsHandle)
{
    const auto unit = m_net->Unit({0, 0, 0});
    const auto first = m_net->Piece({0, 0, 0}, {10000, 0, 0});
    const auto elbow = m_net->Fitting(L"RBL-001", {10000, 0, 0}, {{10000, 0, 0}, {10000, 100, 0}});
    const auto last = m_net->Piece({10000, 100, 0}, {10000, 5000, 0});
    m_net->Group();
    Queue(host::PickByHandle{{unit.GetHandle().ToText()}});
    const std::string printed = Run();
    // The handle in the message must be the elbow's, so that the user can find the part that
    // stopped the run.
    EXPECT_NE(printed.find("ダクトパラメータのない部品で計算を中止しました。(" +
                           host::ToUtf8(elbow.GetHandle().ToText()) + ")"),
              std::string::npos)
        << printed;
    EXPECT_EQ(StoredAttribute(first, L"S108"), L"17.345775");
    EXPECT_EQ(StoredAttribute(last, L"S108"), L"");
}

}  // namespace
}  // namespace kxductcalc_test
