// The automatic route-attribute note through the real Tarvo.arx: hostcad opens a pipe piece
// carrying an old note, with a valve covering it whole in its route group, and joins the two
// with KX_ROOT_JOINT; the pipe is kept, Tarvo's replace reactor hands it on, and with the
// automatic annotation's ATTRIBUTE on this add-in writes the composed note into the pipe's block
// in place of the old one. With ATTRIBUTE off the old note stays.
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
constexpr wchar_t kJoinedNoteLayer[] = L"_KX_経路注記";
// A pipe route fitting's KX_LINK record: kind 1, the pipe's division and its line types.
constexpr wchar_t kJoinedPipeLink[] = L"1|配管|継手|KX|SGP|CONTINUOUS|25|HIDDEN|50|0|";
constexpr wchar_t kCoveringValveLink[] = L"1|配管|継手|KX|SGP|01|CONTINUOUS|25|HIDDEN|50|0|";
// Long enough for the note at the drawing's scale: a shorter piece is left as it was.
constexpr double kPipeLength = 6000;

class ReplaceReactorNote : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_root = Folder() / "run";
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(SystemFolder() / fs::u8path("経路属性表記.csv"), std::ios::binary)
            << "%1\r\nS120|\xE7\xAE\xA1\xE5\xBE\x84\r\n%2\r\nS403|\xE6\x9D\x90\xE6\x96\x99\r\n";
        for (const auto& [key, value] :
             {std::pair{L"項目1", L"管径"}, std::pair{L"項目2", L"材料"},
              std::pair{L"区切記号1", L"-"}, std::pair{L"サイズ付加文字", L"A"}})
            ASSERT_TRUE(host::WriteProfileString(Config(), L"経路属性表記", key, value));

        kxcomn_test::RouteDrawingBuilder drawing;
        kxcomn_test::PartSpec pipe;
        pipe.name = L"RT-001";
        pipe.connectMarks = {{0, 0, 0}, {kPipeLength, 0, 0}};
        pipe.lengthMarks = pipe.connectMarks;
        pipe.codeLayerLines = {{L"1", {kPipeLength, 0, 0}}};
        pipe.linkRecord = kJoinedPipeLink;
        pipe.attributes = {{L"S401", L"1000"}, {L"S402", L"0"},   {L"S120", L"50"},
                           {L"S040", L"SGP"},  {L"S403", L"SGP"}, {L"$P02", L"1"}};
        pipe.texts = {{kJoinedNoteLayer, {50, 10, 0}, L"old"}};
        const host::ObjectId pipeId = drawing.Place(pipe);
        kxcomn_test::PartSpec valve;
        valve.name = L"RBV-LONG";
        valve.connectMarks = {{-kPipeLength / 2, 0, 0}, {kPipeLength / 2, 0, 0}};
        valve.at = {kPipeLength / 2, 0, 0};
        valve.linkRecord = kCoveringValveLink;
        const host::ObjectId valveId = drawing.Place(valve);
        (void)drawing.Group(L"*", {pipeId, valveId});
        m_pipe = Handle(pipeId);
        m_valve = Handle(valveId);
        ASSERT_TRUE(host::dxf::Write(drawing.Db(), m_root / "in.dxf"));
    }

    fs::path SystemFolder() const { return m_root / "data" / "System"; }
    fs::path Config() const { return SystemFolder() / "KxConfig.ini"; }
    static std::string Handle(host::ObjectId id) { return host::ToUtf8(id.GetHandle().ToText()); }

    // The texts on the note layer in the pipe's block after KX_ROOT_JOINT of pipe and valve.
    std::vector<std::wstring> NotesAfterTheJoin(const wchar_t* attribute)
    {
        EXPECT_TRUE(host::WriteProfileString(Config(), L"配管注記", L"ATTRIBUTE", attribute));
        std::ofstream(m_root / "job.scr", std::ios::binary)
            << "KX_ROOT_JOINT\n@pick " + m_pipe + "\n@pick " + m_valve + "\n\n";
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", (m_root / "data").string(), "--open", (m_root / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--load", KX_ANNOTATION_MODULE_PATH, "--script",
             (m_root / "job.scr").string(), "--save-as", (m_root / "out.dxf").string()},
            m_root / "stderr.txt");
        fs::current_path(was);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        m_out = run.out;
        std::vector<std::wstring> notes;
        auto read = host::dxf::Read(m_root / "out.dxf");
        if (!read) {
            ADD_FAILURE() << "no saved drawing\n" << run.out;
            return notes;
        }
        const auto id = read->db.IdFromHandle(*host::Handle::FromText(host::FromUtf8(m_pipe)));
        auto reference = host::OpenForRead<host::BlockReference>(id ? *id : host::ObjectId());
        if (!reference) {
            ADD_FAILURE() << "the pipe is gone\n" << run.out;
            return notes;
        }
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block) {
            ADD_FAILURE() << "the pipe's block is gone\n" << run.out;
            return notes;
        }
        for (const host::ObjectId member : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(member);
                text && text->Layer() == kJoinedNoteLayer)
                notes.push_back(text->TextString());
        return notes;
    }

    fs::path m_root;
    std::string m_pipe, m_valve, m_out;
};

TEST_F(ReplaceReactorNote, WithAttributeOnTheKeptPipeIsAnnotatedAnew)
{
    EXPECT_EQ(NotesAfterTheJoin(L"ON"), std::vector<std::wstring>{L"50A-SGP"}) << m_out;
}

TEST_F(ReplaceReactorNote, WithAttributeOffTheOldNoteStays)
{
    EXPECT_EQ(NotesAfterTheJoin(L"OFF"), std::vector<std::wstring>{L"old"}) << m_out;
}

}  // namespace
