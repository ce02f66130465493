// What a section draws, in hostcad on a copy of the sample installation: KX_SECTION_WITH through a
// plan of ducts, a pipe with elbows and a cable rack draws the pipe work, the ducts and the rack,
// and says no kind is left out; the linked
// section commands on a plan without a linked section drawing say so before asking for anything.
#include "tarvo/app/tests/sample_installation_job.h"
#include "tarvo/routeedit/section/section_with_plan.h"

#include "host/dxf/dxf_file.h"
#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/symbol_table.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The sections plan (three ducts), a water pipe with three elbows drawn with the pipe palette's
// first choices, and a cable rack at 2000 across it.
constexpr char kPlanJob[] = R"(@open "data/Drawings/sections_plan.dxf"
@pick 61
ERASE
KX_VIEW_PIPE
@esc
KX_MAKE_PIPE
0,-2000
@move 3000,-2000
@move 6000,-2000
6000,-2000
@move 6000,-3000
6000,-4000
@move 3000,-4000
0,-4000
@move 0,-3500
0,-3000
@esc
KX_VIEW_CRACK
@esc
@ui "ｹｰﾌﾞﾙﾗｯｸ" 605 set "2000"
@ui "ｹｰﾌﾞﾙﾗｯｸ" 606 click
-1000,-1000
@move 2500,-1000
@move 7000,-1000
7000,-1000
@esc
)";

// The section from points: direction ↑, heights up to 4000, the whole plan selected.
constexpr char kSectionJob[] = R"(KX_SECTION_WITH
@ui #541 265 select "↑"
@ui #541 270 set "4000"
@ui #541 1 click
@window -3000,-5000 9000,5000

-2000,-5000
8000,-5000
0,-5000
0,-10000
@esc
)";

using SectionLeftOutScriptTest = SampleInstallationJobTest;

// The section pieces of the saved drawing (blocks named "…SEC-…") whose part name begins with
// prefix.
int SectionPieces(const fs::path& drawing, const std::wstring& prefix)
{
    auto read = host::dxf::Read(drawing);
    if (!read)
        return -1;
    int count = 0;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        const auto element = hostutil::XDataStrings(reference->BlockRecordId(), L"KX_ELEMENT");
        if (!element || element->empty())
            continue;
        const std::wstring& name = element->front();
        count += name.starts_with(prefix) && name.find(L"SEC") != std::wstring::npos;
    }
    return count;
}

// The section pieces of the saved drawing whose KX_PLANE names one of the plan handles.
int PiecesLinkedTo(const fs::path& drawing, const std::vector<std::wstring>& handles)
{
    auto read = host::dxf::Read(drawing);
    if (!read)
        return -1;
    int count = 0;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        const auto plane = hostutil::XDataStrings(id, L"KX_PLANE");
        if (plane && plane->size() >= 2 &&
            std::find(handles.begin(), handles.end(), plane->front()) != handles.end())
            ++count;
    }
    return count;
}

// The drawing height (y) of the first section piece whose part name begins with prefix.
std::optional<double> SectionPieceLevel(const fs::path& drawing, const std::wstring& prefix)
{
    auto read = host::dxf::Read(drawing);
    if (!read)
        return std::nullopt;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        const auto element = hostutil::XDataStrings(reference->BlockRecordId(), L"KX_ELEMENT");
        if (element && !element->empty() && element->front().starts_with(prefix) &&
            element->front().find(L"SEC") != std::wstring::npos)
            return reference->Position().y;
    }
    return std::nullopt;
}

// The section pieces of the saved drawing of route kind 4 linked to a plan object.
int RackPiecesLinked(const fs::path& drawing)
{
    auto read = host::dxf::Read(drawing);
    if (!read)
        return -1;
    int count = 0;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        const auto link = hostutil::XDataStrings(id, L"KX_LINK");
        const auto plane = hostutil::XDataStrings(id, L"KX_PLANE");
        count += link && !link->empty() && link->front().starts_with(L"4|") && plane &&
                 plane->size() >= 2;
    }
    return count;
}

TEST_F(SectionLeftOutScriptTest, EveryKindHasItsBuilderSoNothingIsSaidLeftOut)
{
    const auto run = Run(std::string(kPlanJob) + kSectionJob, Root() / "out" / "after.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << ReadBytes(Root() / "stderr.txt");
    EXPECT_EQ(run.out.find("は断面を作成できません（未対応）"), std::string::npos) << run.out;
    // The cable rack's builder draws the rack, linked to its plan piece.
    EXPECT_GE(RackPiecesLinked(Root() / "out" / "after.dxf"), 1);
    EXPECT_EQ(run.out.find("ﾌﾞﾛｯｸは断面生成できません"), std::string::npos) << run.out;
    // The three elbows and the pipe pieces along the section are drawn.
    EXPECT_EQ(SectionPieces(Root() / "out" / "after.dxf", L"RBL"), 3);
    EXPECT_GE(SectionPieces(Root() / "out" / "after.dxf", L"RTM"), 2);
    // The duct unit draws the three ducts, each piece linked to its plan duct.
    EXPECT_EQ(PiecesLinkedTo(Root() / "out" / "after.dxf", {L"3D", L"47", L"51"}), 3);
}

// A single-line steel water pipe 50 from the pipe palette at 2500: a run along x, a left turn
// on an elbow, a size change to 40 on a reducer, a branch on a tee and a gate valve from the pipe
// parts pane on the first run; a duct route and a cable rack beside it.
constexpr char kFittingsPlanJob[] = R"(@new "Template/kx.dxf"
@key ESC
_ERASE
ALL

KX_VIEW_PIPE
@esc
KX_VIEW_PIPE
@esc
@ui "配管" 353 select "給水"
@ui "配管" 354 select "鋼管"
@ui "配管" 359 select "SGP"
@ui "配管" 357 select "50"
@ui "配管" 358 set "2500"
@ui "配管" 389 select "COP"
@ui "配管" 352 check 0
@ui "配管" 351 check 0
@ui "配管" 362 click
0,0
@move 3000,0
@move 6000,0
6000,0
@move 6000,2000
6000,3000
@ui "配管" 357 select "40"
@move 6000,4000
6000,4500
@esc
@ui "配管" 362 click
@click 3000,0
@move 3000,-2000
3000,-3000
@esc
KX_PIPE_PARTS
@ui "配管経路部品" 1 select "GV"
@ui #2500 2507 select "50"
@ui #2500 2508 select "なし"
@ui #2500 2501 click
@move 1500,300
@move 1000,0
@click 1000,0
@move 1000,0
1000,0
@esc
KX_VIEW_DUCT
@esc
@ui "ﾀﾞｸﾄ" 401 select "角ダクト"
@ui "ﾀﾞｸﾄ" 402 select "給気"
@ui "ﾀﾞｸﾄ" 409 select "400"
@ui "ﾀﾞｸﾄ" 410 select "300"
@ui "ﾀﾞｸﾄ" 406 set "2700"
@ui "ﾀﾞｸﾄ" 413 click
-1000,2000
@move 3000,2000
@move 8000,2000
8000,2000

KX_VIEW_CRACK
@esc
@ui "ｹｰﾌﾞﾙﾗｯｸ" 605 set "2000"
@ui "ｹｰﾌﾞﾙﾗｯｸ" 606 click
-1000,1000
@move 2500,1000
@move 8000,1000
8000,1000

)";

// The section through that plan draws every fitting and the valve of the single-line pipe from
// its section drawing, and refuses none.
TEST_F(SectionLeftOutScriptTest, TheSectionOfASingleLinePipeDrawsItsFittingsAndItsValve)
{
    const fs::path saved = Root() / "out" / "fittings.dxf";
    const auto run = Run(std::string(kFittingsPlanJob) + kSectionJob, saved);
    ASSERT_EQ(run.exitCode, 0) << run.out << ReadBytes(Root() / "stderr.txt");
    EXPECT_EQ(run.out.find("断面生成できません"), std::string::npos) << run.out;
    struct Case {
        const char* what;
        std::wstring prefix;
    };
    const Case cases[] = {{"elbow at the left turn", L"RBL9"},
                          {"tee of the branch", L"RBT9"},
                          {"reducer of the size change", L"RBRD"},
                          {"gate valve", L"RB-"}};
    for (const Case& c : cases)
        EXPECT_EQ(SectionPieces(saved, c.prefix), 1) << c.what;
    // The valve, which records its size, stands at the pipe's level, as the pieces of the pipe.
    const std::optional<double> valve = SectionPieceLevel(saved, L"RB-");
    const std::optional<double> piece = SectionPieceLevel(saved, L"RT");
    ASSERT_TRUE(valve && piece);
    EXPECT_NEAR(*valve, *piece, 0.5);
    EXPECT_NEAR(*valve, -10000.0 + 2500.0, 0.5) << "2500 above the section's base point";
}

TEST(SectionLeftOutLine, NamesEachKindWithItsCountAndLeavesOutKindsOfNone)
{
    using section::KindsLeftOutLine;
    struct Case {
        std::vector<std::pair<std::wstring, std::size_t>> kinds;
        std::wstring line;
    };
    const Case cases[] = {
        {{{L"ダクト", 4}, {L"フレキダクト", 0}, {L"ケーブルラック", 2}},
         L"\n断面: ダクト 4, ケーブルラック 2 は断面を作成できません（未対応）"},
        {{{L"ケーブルラック", 1}}, L"\n断面: ケーブルラック 1 は断面を作成できません（未対応）"},
        {{{L"ダクト", 0}}, L""},
        {{}, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KindsLeftOutLine(c.kinds), c.line);
}

// KX_DUCT_CONST and KX_PIPE_CONST on a plan that has no linked section drawing: the line says so
// and how to make one, before any pick; the plan is left as it was.
TEST_F(SectionLeftOutScriptTest, TheLinkedSectionCommandsSayThatThePlanHasNoSectionDrawing)
{
    for (const char* command : {"KX_DUCT_CONST", "KX_PIPE_CONST"}) {
        SCOPED_TRACE(command);
        const auto run = Run(std::string("@open \"data/Drawings/sections_plan.dxf\"\n") + command + "\n",
                             Root() / "out" / "const.dxf");
        ASSERT_EQ(run.exitCode, 0) << run.out << ReadBytes(Root() / "stderr.txt");
        const std::size_t said = run.out.find("この図面には連動断面図がありません。");
        ASSERT_NE(said, std::string::npos) << run.out;
        EXPECT_NE(run.out.find("「連動断面生成」で断面図を作成", said), std::string::npos);
        EXPECT_EQ(run.out.find("Pick objects", said), std::string::npos)
            << "no pick asked after the line: " << run.out;
    }
}

// examples/section_with.scr without its pictures: marks placed from the section dialog, the section
// drawn from them and placed as a view.
constexpr char kSectionWithJob[] = R"(@open "data/Drawings/section_plan.dxf"
SETVAR
CANNOSCALE
"KX 1:50"
@pick AB
ERASE
KX_SECTION_WITH
@ui #541 265 select "↑"
@ui #541 276 select "A"
@ui #541 281 select "50"
@ui #541 235 click
-500,-1000
6500,-1000
3000,0
@ui #541 236 click
@pick -500,-1000
@window -1000,-3000 7000,4000

@move 3000,-8000
3000,-8000
)";

// The section placed as a view leaves no anonymous group without members and no anonymous block
// that no reference shows; the view itself is kept.
TEST_F(SectionLeftOutScriptTest, ThePlacedSectionLeavesNoEmptyGroupAndNoUnusedAnonymousBlock)
{
    const fs::path saved = Root() / "out" / "section_with.dxf";
    const auto run = Run(kSectionWithJob, saved);
    ASSERT_EQ(run.exitCode, 0) << run.out << ReadBytes(Root() / "stderr.txt");
    auto read = host::dxf::Read(saved);
    ASSERT_TRUE(read);
    host::Database& db = read->db;
    std::size_t groups = 0;
    auto dictionary = host::OpenForRead<host::Dictionary>(db.GroupDictionaryId());
    ASSERT_TRUE(dictionary);
    for (const auto& [name, id] : dictionary->Entries()) {
        auto group = host::OpenForRead<host::Group>(id);
        ASSERT_TRUE(group) << host::ToUtf8(name);
        ++groups;
        EXPECT_FALSE(name.starts_with(L"*") && group->AllEntityIds().empty())
            << "empty anonymous group " << host::ToUtf8(name);
    }
    EXPECT_GE(groups, 1u) << "the plan's route group stays";
    std::size_t anonymous = 0;
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    ASSERT_TRUE(table);
    for (host::ObjectId id : table->Records()) {
        auto record = host::OpenForRead<host::BlockRecord>(id);
        if (!record || !record->IsAnonymous() || record->IsLayout())
            continue;
        ++anonymous;
        EXPECT_FALSE(record->BlockReferenceIds().empty())
            << "unused anonymous block " << host::ToUtf8(record->Name());
    }
    EXPECT_GE(anonymous, 1u) << "the placed view is an anonymous block";
}

}  // namespace
}  // namespace tarvo::testing
