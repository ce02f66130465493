// KX_ANNO_SIZE and KX_ANNO_ELEV as a user runs them: hostcad with the plug-in over the three pipes
// of annotate_run.dxf, the picks, the dialog's leader check and the drag's points typed in a
// script. What the saved drawing holds is read back, and an independent reader audits it.
#include "tarvo/app/tests/drawing_job.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// One pick on each pipe, at y 0, 600 and 1200. The empty line at the end closes the selection and
// lets the command go on.
constexpr char kPickPipes[] = "@pick 3000,0\n@pick 3000,600\n@pick 3000,1200\n\n";
// Switches the leader on in the dialog, then gives three points: just below the lowest pipe, above
// the highest, and to the right for the shelf. The pointer moves to each point before it is typed,
// so the drag sees the position first.
constexpr char kLeaderPicks[] =
    "@ui #3100 3124 click\n@move 1000,-30\n1000,-30\n@move 1000,2000\n1000,2000\n"
    "@move 3000,2000\n3000,2000\n";

// Holds what a case compares. The texts are sorted, so the order in which entities were saved does
// not matter, while the diameters follow the pipes from the lowest y upwards.
struct Saved {
    std::vector<std::wstring> sizes;    // texts on _KX_経路サイズ, sorted
    std::vector<std::wstring> heights;  // texts on _KX_高さ, sorted
    std::vector<std::wstring> diameters;  // S120 of the pipes by y
    int leaders = 0;
    int circles = 0;
    std::vector<std::wstring> previewBlocks;  // definitions named AAAA...
    double textHeight = 0.0;  // of the last note text
};

// Run and Read belong together: Run works on the drawing under Root(), and Read then loads
// out/after.dxf from there. Nothing is taken from the running program's memory, so what counts is
// what reached the file.
class AnnoSizeScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        // The job works on a copy, which leaves the drawing in the source tree as it is for other
        // tests.
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "annotate_run.dxf",
                      Root() / "in.dxf");
        fs::create_directories(Root() / "out");
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        return RunJobOnDrawing(Root(), script);
    }
    Saved Read()
    {
        Saved saved;
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        EXPECT_TRUE(read);
        // Google Test's ASSERT macros need a function returning void. This one returns a value, so
        // it records the failure and hands back an empty Saved.
        if (!read)
            return saved;
        host::Database& db = read->db;
        std::vector<std::pair<double, std::wstring>> pipes;
        {
            auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
            for (const host::ObjectId id : space->EntityIds()) {
                if (auto text = host::OpenForRead<host::Text>(id)) {
                    // Overwritten by each text met, so one height stands for the whole drawing.
                    // That suits the cases, whose notes share one size.
                    saved.textHeight = text->Height();
                    if (text->Layer() == L"_KX_経路サイズ")
                        saved.sizes.push_back(text->TextString());
                    if (text->Layer() == L"_KX_高さ")
                        saved.heights.push_back(text->TextString());
                } else if (auto line = host::OpenForRead<host::Polyline>(id)) {
                    saved.leaders += line->Layer() == L"_KX_引出線" ? 1 : 0;
                } else if (auto circle = host::OpenForRead<host::Circle>(id)) {
                    saved.circles += circle->Layer() == L"_KX_引出線" ? 1 : 0;
                } else if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
                    const auto record = hostutil::XDataStrings(*reference, kxcomn::kAttributeApp);
                    // A block reference without an attribute record is not one of the pipes and
                    // must not add an empty diameter.
                    if (!record)
                        continue;
                    std::wstring diameter;
                    // The value lies between the first and second bar. In "S120|100|x" the second
                    // bar is at 8, so 8 - 5 = 3 characters from position 5 give "100". Without a
                    // second bar the rest of the item is taken.
                    for (const std::wstring& item : *record)
                        if (item.starts_with(L"S120|"))
                            diameter = item.substr(5, item.find(L'|', 5) - 5);
                    pipes.emplace_back(reference->Position().y, diameter);
                }
            }
        }
        // Pairs sort by y first, which puts the diameters in a fixed order whatever the order in
        // the file.
        std::sort(pipes.begin(), pipes.end());
        for (const auto& [y, diameter] : pipes)
            saved.diameters.push_back(diameter);
        auto blocks = host::OpenForRead<host::BlockTable>(db.BlockTableId());
        // Goes through the definitions and not the references: a preview block left behind without
        // being inserted would not show up in model space.
        for (const host::ObjectId id : blocks->Records())
            if (auto block = host::OpenForRead<host::BlockRecord>(id);
                block && block->Name().starts_with(L"AAAA"))
                saved.previewBlocks.push_back(block->Name());
        std::sort(saved.sizes.begin(), saved.sizes.end());
        std::sort(saved.heights.begin(), saved.heights.end());
        return saved;
    }
};

using Texts = std::vector<std::wstring>;
// Ordered by the y of the pipes, and the default for cases that edit no diameter.
const Texts kUnchanged = {L"100", L"125", L"150"};

TEST_F(AnnoSizeScriptTest, TheCommandsPlaceTheirNotesAsAUserPlacesThem)
{
    struct Case {
        const char* name;
        std::string script;
        Texts sizes;
        Texts heights;
        int leaders;
        int circles;
        double textHeight = 200.0;  // 2.0 at 1:100
        Texts diameters = kUnchanged;
    };
    // Picking the pipes at 0, 600 and 0 again leaves only the one at 600, hence "125" alone. Text
    // size 3 at 1:100 gives 300. The case that types 125 and then presses Esc keeps the default
    // diameters, so it also proves that the typed value was never written to the pipe.
    const Case cases[] = {
        {"sizes on the routes at one pick", std::string("KX_ANNO_SIZE\n") + kPickPipes +
                                                "@move 3000,100\n3000,100\n",
         {L"100", L"125", L"150"}, {}, 0, 0},
        {"a second pick toggles a pipe off",
         "KX_ANNO_SIZE\n@pick 3000,0\n@pick 3000,600\n@pick 3000,0\n\n@move 3000,100\n3000,100\n",
         {L"125"}, {}, 0, 0},
        {"sizes stacked at a leader with its black dots",
         std::string("KX_ANNO_SIZE\n") + kPickPipes + kLeaderPicks, {L"100", L"125", L"150"}, {},
         1, 9},
        {"heights on the routes mixing nothing but pipes",
         std::string("KX_ANNO_ELEV\n") + kPickPipes + "@move 4500,300\n4500,300\n", {},
         {L"FL+2500", L"FL+2600", L"FL+2700"}, 0, 0},
        {"the settings dialog behind 詳細 sets the text size",
         std::string("KX_ANNO_SIZE\n") + kPickPipes +
             "@ui #3100 3125 click\n@ui #3500 3501 set \"3\"\n@ui #3500 1 click\n"
             "@move 3000,100\n3000,100\n",
         {L"100", L"125", L"150"}, {}, 0, 0, 300.0},
        {"an edited diameter is shown and written back when the mouse is back in the drawing",
         std::string("KX_ANNO_SIZE\n") + kPickPipes +
             "@ui #3100 3101 set \"125\"\n@move 3000,100\n3000,100\n",
         {L"125", L"125", L"150"}, {}, 0, 0, 200.0, {L"125", L"125", L"150"}},
        {"Esc in the drawing places and writes nothing",
         std::string("KX_ANNO_SIZE\n") + kPickPipes +
             "@ui #3100 3101 set \"125\"\n@move 3000,100\n@esc\n",
         {}, {}, 0, 0},
        {"Esc at the pick opens no dialog", "KX_ANNO_SIZE\n@pick 3000,0\n@esc\n", {}, {}, 0, 0},
    };
    // The cases share one folder, and each has to begin from the unedited drawing: the Esc case
    // expects 100 again after the case before it saved 125.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Run(c.script);
        // Asserted before reading, since after a failed run the after.dxf of the case before could
        // still be there and be taken for this one's.
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        // A command that only reports this message can still end with exit code 0, so the output
        // is searched as well.
        EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
        const Saved saved = Read();
        EXPECT_EQ(saved.sizes, c.sizes);
        EXPECT_EQ(saved.heights, c.heights);
        EXPECT_EQ(saved.leaders, c.leaders);
        EXPECT_EQ(saved.circles, c.circles);
        // Without any note the height stays at 0.0, so the cases that place nothing skip this
        // check.
        if (!saved.sizes.empty() || !saved.heights.empty())
            EXPECT_DOUBLE_EQ(saved.textHeight, c.textHeight);
        EXPECT_EQ(saved.diameters, c.diameters);
        EXPECT_TRUE(saved.previewBlocks.empty()) << saved.previewBlocks.size();
        // Run for every case, so a drawing with the expected texts but a broken structure still
        // fails. The script's output goes to audit.txt and is shown on failure.
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {(Root() / "out").string()}, Root() / "audit.txt"),
                  0)
            << ReadBytes(Root() / "audit.txt");
    }
}

}  // namespace
}  // namespace tarvo::testing
