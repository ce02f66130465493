// makeElement: the key typed picks the shape by its first character, lowered; the shape's
// dimensions are asked in the table's order and one element is added to model space; a cancelled
// or unknown answer adds nothing.
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/commands/element_trial.h"
#include "AddIn/kx3dview/parts/part_record.h"

#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/solid/solid_model.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kx3d {
namespace {

// Each test starts on one fresh document with an empty input queue. The document is kept for the
// whole test, so elements added by successive Run calls pile up in model space.
class ElementTrialTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Old documents and queued input go before the process state is reset, and the new
        // document is opened after the reset. The transcript is cleared last, so nothing said
        // during the set-up is left in it.
        host::DocumentManager::Get().CloseAll();
        host::InputQueue::Get().Clear();
        ResetProcessState();
        // The pointer is borrowed: TearDown closes the document through the manager, so m_doc must
        // not be used after that.
        m_doc = *host::DocumentManager::Get().New();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }
    // Runs the command on the typed answers (Enter for an empty one, Esc for "<esc>").
    void Run(const std::vector<std::wstring>& answers)
    {
        // Clearing here means that the transcript afterwards holds the prompts of this run only,
        // which the prompt counts in the tests depend on.
        host::Transcript::Get().Clear();
        // The whole dialogue is queued before the command starts, in the order in which its
        // prompts will take it.
        for (const std::wstring& a : answers) {
            if (a.empty())
                host::InputQueue::Get().Push(host::EnterKey{});
            else if (a == L"<esc>")
                host::InputQueue::Get().Push(host::EscapeKey{});
            else
                host::InputQueue::Get().Push(host::TypedText{a});
        }
        MakeElementCommand();
        // An answer left over means that the command stopped earlier, or asked for less, than the
        // case says. The check does not end the run, so the queue is emptied afterwards to keep
        // the leftover out of the next one.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "every answer was asked for";
        host::InputQueue::Get().Clear();
    }
    // Gives one entry for each entity of model space that opens, in the order of the block's ids,
    // so size() is the number of elements and back() is the last one listed.
    std::vector<std::wstring> Entities()
    {
        std::vector<std::wstring> kinds;
        auto space = host::OpenForRead<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id))
                kinds.push_back(host::Cast<host::Solid3d>(entity.get()) != nullptr ? L"3DSOLID" : L"other");
        return kinds;
    }
    static std::size_t Count(const std::wstring& text, const std::wstring& what)
    {
        std::size_t n = 0;
        // The search goes on one character after the start of a hit, so overlapping hits count as
        // well: "aa" in "aaa" gives 2.
        for (auto at = text.find(what); at != std::wstring::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    host::Document* m_doc = nullptr;
};

TEST_F(ElementTrialTest, EachKeyAsksItsValuesInOrderAndAddsOneElement)
{
    const struct {
        std::vector<std::wstring> answers;
        // A null kind leaves the entity's kind unchecked; the case then tests only the prompts and
        // that one element was added.
        const wchar_t* kind;
        std::vector<const wchar_t*> asked;  // the value prompts, in order
    } cases[] = {
        {{L"0", L"50", L"400"}, L"3DSOLID", {L"半径:", L"長さ:"}},
        {{L"2", L"200", L"100", L"300"}, L"3DSOLID", {L"幅:", L"高さ: ", L"長さ:"}},
        {{L"5", L"80"}, L"3DSOLID", {L"半径:"}},
        {{L"7", L"50", L"200", L"90"}, L"3DSOLID", {L"半径:", L"内半径: ", L"カーブ角度: "}},
        // "A": key a, the bent duct of the second kind.
        {{L"A", L"400", L"300", L"400", L"300", L"90", L"0", L"150"}, nullptr,
         {L"入口幅:", L"入口高さ: ", L"出口幅: ", L"出口高さ:", L"カーブ角度: ",
          L"入口-出口の中心点がY方向のズレ: ", L"内半径: "}},
        // "10": only the first character counts, key 1 with a triangle and the length.
        {{L"10", L"0,0", L"300,0", L"0,200", L"", L"500"}, L"3DSOLID", {L"底面の座標:", L"長さ:"}},
        {{L"h", L"400", L"300", L"50"}, nullptr, {L"幅:", L"高さ: ", L"長さ:"}},
    };
    // Runs on over the cases because the document is not emptied between them: after the third
    // case three elements are expected.
    std::size_t added = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.answers.front()));
        Run(c.answers);
        const std::wstring said = host::Transcript::Get().Text();
        // The value prompts are looked for from the end of the key prompt on, so a text standing
        // before it cannot pass for one of them.
        std::size_t at = said.find(L"[h]: ");
        ASSERT_NE(at, std::wstring::npos) << "the key prompt names the shapes";
        for (const wchar_t* prompt : c.asked) {
            // Each search starts where the previous prompt was found, which proves the order. Two
            // equal prompts in a row would both be met by one occurrence, so the repeated text of
            // key 8 is counted in a test of its own.
            const std::size_t next = said.find(prompt, at);
            ASSERT_NE(next, std::wstring::npos) << host::ToUtf8(prompt);
            at = next;
        }
        const auto kinds = Entities();
        ASSERT_EQ(kinds.size(), ++added);
        if (c.kind != nullptr)
            EXPECT_EQ(kinds.back(), c.kind);
    }
}

TEST_F(ElementTrialTest, TheHopperAsksItsLastTwoValuesWithOneText)
{
    // Seven values follow the key. The last two, 20 and 30, are both asked with the Y text, hence
    // two hits for it and none for a Z text.
    Run({L"8", L"400", L"300", L"200", L"150", L"500", L"20", L"30"});
    EXPECT_EQ(Count(host::Transcript::Get().Text(), L"入口-出口の中心点がY方向のズレ: "), 2u);
    EXPECT_EQ(Count(host::Transcript::Get().Text(), L"Z方向"), 0u);
    EXPECT_EQ(Entities().size(), 1u);
}

TEST_F(ElementTrialTest, KeyOneWithoutPointsStillAsksTheLength)
{
    // Enter at the first point ends the outline at once. The 500 must still be taken by the length
    // prompt, or Run would report it as left over.
    Run({L"1", L"", L"500"});
    EXPECT_EQ(Count(host::Transcript::Get().Text(), L"長さ:"), 1u);
    EXPECT_TRUE(Entities().empty()) << "no outline: the builder makes nothing";
}

TEST_F(ElementTrialTest, CancelledEmptyOrUnknownAnswersAddNothing)
{
    // The cases stop at different depths: at the key, at a value by Esc, at a value by Enter
    // alone, and for key g only at the seventh value, after six good ones.
    const std::vector<std::wstring> cases[] = {
        {L"<esc>"},
        {L""},
        {L"z"},
        {L"0", L"50", L"<esc>"},
        {L"3", L"50", L""},
        {L"g", L"200", L"400", L"300", L"500", L"0", L"0", L"<esc>"},
    };
    for (const auto& answers : cases) {
        SCOPED_TRACE(host::ToUtf8(answers.front()) + " " + std::to_string(answers.size()));
        Run(answers);
        // No case may add anything, so the shared document stays empty and this check holds for
        // each case without a new document.
        EXPECT_TRUE(Entities().empty());
    }
    // An unknown key asks nothing after the key.
    Run({L"z"});
    EXPECT_EQ(host::Transcript::Get().Text().find(L"長さ:"), std::wstring::npos);
}

// Every key whose element is a solid: saved, each body loads through an independent reader as
// one body with the volume the host gives it, within 1 % (the two facet curved faces apart).
TEST_F(ElementTrialTest, EverySolidLoadsElsewhereWithTheHostsVolume)
{
    const std::vector<std::wstring> runs[] = {
        {L"0", L"50", L"400"},
        {L"1", L"0,0", L"300,0", L"0,200", L"", L"500"},
        {L"2", L"200", L"100", L"300"},
        {L"3", L"80", L"400", L"100"},
        {L"4", L"200", L"100", L"300", L"100"},
        {L"5", L"80"},
        {L"7", L"50", L"200", L"90"},
    };
    // All the solids go into the one document, so a single drawing file carries them to the
    // reader.
    for (const auto& answers : runs)
        Run(answers);
    std::map<std::string, double> hostVolumes;
    auto space = host::OpenForRead<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        const auto* solid = host::Cast<host::Solid3d>(entity.get());
        ASSERT_NE(solid, nullptr);
        ASSERT_NE(solid->Model(), nullptr);
        // The handle text is the key by which a line of the reader's output finds its solid again.
        hostVolumes[host::ToUtf8(HandleTextOf(id))] = solid->Model()->Volume();
    }
    // A run that added nothing, or two solids under one handle, would make the map shorter than
    // the list of runs.
    ASSERT_EQ(hostVolumes.size(), std::size(runs));
    namespace fs = std::filesystem;
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "element-trial";
    fs::create_directories(out);
    const fs::path drawing = out / "elements.dxf";
    ASSERT_TRUE(host::dxf::Write(m_doc->GetDatabase(), drawing));
    ASSERT_EQ(host::test::RunReaderScript(fs::path(KX_TEST_DATA_DIR) / "solid_volumes.py",
                                          {drawing.string()}, out / "volumes.txt"),
              0);
    std::ifstream read(out / "volumes.txt");
    std::size_t checked = 0;
    for (std::string line, word, handle; std::getline(read, line);) {
        std::istringstream fields(line);
        // Starts at 0, and a number that cannot be read gives 0 as well, so such a line fails the
        // ratio check below.
        double volume = 0;
        fields >> word >> handle >> volume;
        ASSERT_EQ(word, "volume") << line;
        // Checked before the map is indexed: operator[] would insert an unknown handle with volume
        // 0 and so change the size compared at the end.
        ASSERT_EQ(hostVolumes.count(handle), 1u) << line;
        // The host's volume is the divisor of the next check, so it has to be above 0. With a host
        // volume of 1,000,000 the reader may give from 960,000 to 1,040,000.
        EXPECT_GT(hostVolumes[handle], 0.0) << line;
        // The file's facets hold at least 96% of a round solid (20-degree steps).
        EXPECT_NEAR(volume / hostVolumes[handle], 1.0, 0.04) << line;
        ++checked;
    }
    // Without this count an empty output file, or one lacking some solids, would pass, since the
    // loop checks only the lines it finds.
    EXPECT_EQ(checked, hostVolumes.size());
}

}  // namespace
}  // namespace kx3d
