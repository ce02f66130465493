// Leader annotations kept right: items erased and re-made, the annotation handed to a replacing
// piece, rescaled for a new drawing scale, the reactor calls for changed pieces and erased texts,
// and the update command answered as a user would.
#include "tarvo/common/section/leader_annotations.h"

#include "host_command_fixture.h"
#include "leader_anno_fixture.h"
#include "tarvo/common/annotation_settings.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mtext.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Three pipes 100A, 80A and 65A along x at y 0, 200 and 400, labelled by one annotation sized for
// scale 50; the first and last pieces have marks.
class LeaderAnnotationsTest : public HostCommandWatchTest {
protected:
    void SetUp() override
    {
        HostCommandWatchTest::SetUp();
        AutoAnno_Settings() = {};
        KxComn_SetScale(50);
        pipes = {Pipe(L"RT-P1", 0, L"100"), Pipe(L"RT-P2", 200, L"80"),
                 Pipe(L"RT-P3", 400, L"65")};
        anno = MakeLeaderAnnotation(Db(), pipes, L"100A,80A,65A", {true, false, true}, 50);
    }
    void TearDown() override
    {
        AutoAnno_Settings() = {};
        KxComn_SetScale(1);
        HostCommandWatchTest::TearDown();
    }

    host::ObjectId Pipe(const wchar_t* name, double y, const wchar_t* size, double from = 0,
                        double to = 1000)
    {
        return builder->Piece(name, {from, y, 0}, {to, y, 0}, 1, {{L"S120", size}});
    }
    host::StringList Listed() const { return StringsOf(anno.text, kAnnoLeaderApp); }

    host::ObjectIdList pipes;
    LeaderAnnotation anno;
};

TEST_F(LeaderAnnotationsTest, ErasingItemsShrinksTheListsAndTheLastTakesTextAndLeader)
{
    EXPECT_EQ(KxceComn_LeaderAnnoWork(pipes[1], pipes[1], 1), 0);
    EXPECT_EQ(ContentsOf(anno.text), L"100A,65A");
    EXPECT_EQ(Listed(), (host::StringList{HandleOf(pipes[0]), HandleOf(pipes[2])}));
    EXPECT_EQ(StringsOf(anno.text, kMarkLeaderApp),
              (host::StringList{HandleOf(anno.marks[0]), HandleOf(anno.marks[2])}));
    EXPECT_EQ(KxceComn_LeaderAnnoWork(pipes[1], pipes[1], 1), 1) << "no longer listed";

    EXPECT_EQ(KxceComn_LeaderAnnoWork(pipes[0], pipes[0], 1), 0);
    EXPECT_EQ(ContentsOf(anno.text), L"65A");
    EXPECT_TRUE(IsGone(anno.marks[0])) << "the erased item's mark goes with it";
    EXPECT_FALSE(IsGone(anno.leader));

    EXPECT_EQ(KxceComn_LeaderAnnoWork(pipes[2], pipes[2], 1), 0);
    EXPECT_TRUE(IsGone(anno.text));
    EXPECT_TRUE(IsGone(anno.leader));
    EXPECT_TRUE(IsGone(anno.marks[2]));
    for (const host::ObjectId pipe : pipes)
        EXPECT_FALSE(IsGone(pipe)) << "labelled pieces stay";
}

TEST_F(LeaderAnnotationsTest, ReMakingWithAReplacementTakesItsSizeAndHandle)
{
    const host::ObjectId replacement = Pipe(L"RT-Q", 200, L"125");
    EXPECT_EQ(KxceComn_ReMakeLeaderAnnoInt(pipes[1], replacement), 0);
    EXPECT_EQ(ContentsOf(anno.text), L"100A,125A,65A");
    EXPECT_EQ(Listed(), (host::StringList{HandleOf(pipes[0]), HandleOf(replacement),
                                          HandleOf(pipes[2])}));
    EXPECT_FALSE(hostutil::XDataStrings(replacement, kAnnoLeaderApp))
        << "the replacement's own record is the caller's";
    EXPECT_EQ(StringsOf(anno.text, kMarkLeaderApp).size(), 3u);
}

TEST_F(LeaderAnnotationsTest, ObjectsWithoutAUsableAnnotationAreReported)
{
    const host::ObjectId plain = Pipe(L"RT-X", 800, L"50");
    const host::ObjectId stray = Pipe(L"RT-Y", 900, L"50");
    WriteStrings(stray, kAnnoLeaderApp, {HandleOf(pipes[0]), HandleOf(anno.leader)});
    const host::ObjectId unlisted = Pipe(L"RT-Z", 1000, L"50");
    WriteStrings(unlisted, kAnnoLeaderApp, {HandleOf(anno.text)});
    struct Case {
        const char* name;
        host::ObjectId object;
        int expected;
    };
    const Case cases[] = {
        {"no record", plain, -1},
        {"a null id", host::ObjectId{}, -1},
        {"its text is no multi-line text", stray, 1},
        {"not listed by its text", unlisted, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KxceComn_LeaderAnnoWork(c.object, c.object, 0), c.expected);
        EXPECT_EQ(ContentsOf(anno.text), L"100A,80A,65A");
    }
    ASSERT_EQ(host::OpenForWrite<host::MText>(anno.text)->Erase(), host::Status::Ok);
    EXPECT_EQ(KxceComn_LeaderAnnoWork(pipes[0], pipes[0], 0), -1) << "its text is erased";
}

TEST_F(LeaderAnnotationsTest, ANewDrawingScaleResizesTheAnnotation)
{
    AutoAnno_Settings().pipe.textHeights[4] = 2.2;  // the band of 1:100
    AutoAnno_Settings().pipe.widthFactor = 0.7;
    const host::ObjectId equipment =
        builder->PartAt(L"KK-E", {3000, 0, 0}, {{3000, 0, 0}}, 0, {{L"S120", L"10"}});
    const LeaderAnnotation other = MakeLeaderAnnotation(Db(), {equipment}, L"E", {true}, 50);
    struct Case {
        const char* name;
        host::ObjectId object;
        LeaderAnnotation annotation;
        double height, width;  // pipes take their kind's table, others the stored values
    };
    const Case cases[] = {
        {"a pipe", pipes[0], anno, 220, 0.7},
        {"equipment", equipment, other, 300, 0.8},
    };
    KxComn_SetScale(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KxceComn_ReMakeLeaderAnnoSelf(c.object), 0);
        auto text = host::OpenForRead<host::MText>(c.annotation.text);
        ASSERT_TRUE(text);
        // Gap 1 per unit of scale: 50 more, across the text's direction.
        EXPECT_NEAR(text->Location().x, 2000, 1e-9);
        EXPECT_NEAR(text->Location().y, 650, 1e-9);
        EXPECT_NEAR(text->TextHeight(), c.height, 1e-9);
        EXPECT_NEAR(text->Width(), c.width, 1e-9);
        text.Close();
        EXPECT_EQ(StringsOf(c.annotation.text, kTextScaleApp),
                  (host::StringList{L"100.000000", L"3.000000", L"0.800000", L"1.000000",
                                    L"4.000000"}));
        auto leader = host::OpenForRead<host::Leader>(c.annotation.leader);
        EXPECT_NEAR(leader->Gap(), 100, 1e-9);
        EXPECT_NEAR(leader->ArrowSize(), 400, 1e-9);
        leader.Close();
        auto mark = host::OpenForRead<host::BlockReference>(c.annotation.marks[0]);
        EXPECT_NEAR(mark->ScaleFactors().sx, 400, 1e-9);
        EXPECT_NEAR(mark->ScaleFactors().sz, 400, 1e-9);
    }
    // Sized for the scale already: a second call moves nothing.
    EXPECT_EQ(KxceComn_ReMakeLeaderAnnoSelf(pipes[1]), 0);
    EXPECT_NEAR(host::OpenForRead<host::MText>(anno.text)->Location().y, 650, 1e-9);
    EXPECT_EQ(ContentsOf(anno.text), L"100A,80A,65A");
}

TEST_F(LeaderAnnotationsTest, ARescaledAnnotationKeepsItsRecordsThroughTheDrawingFile)
{
    KxComn_SetScale(100);
    ASSERT_EQ(KxceComn_LeaderAnnoWork(pipes[1], pipes[1], 1), 0);
    const fs::path file = Root() / "leader_annotation.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), file));
    auto read = host::dxf::Read(file);
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    host::Database& back = read->db;
    const auto idOf = [&](host::ObjectId id) { return *back.IdFromHandle(id.GetHandle()); };
    auto text = back.OpenForRead<host::MText>(idOf(anno.text));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Contents(), L"100A,65A");
    EXPECT_NEAR(text->TextHeight(), 250, 1e-9);
    EXPECT_EQ(hostutil::XDataStrings(*text, kAnnoLeaderApp),
              (host::StringList{HandleOf(pipes[0]), HandleOf(pipes[2])}));
    EXPECT_EQ(hostutil::XDataStrings(*text, kTextScaleApp)->front(), L"100.000000");
    auto leader = back.OpenForRead<host::Leader>(idOf(anno.leader));
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->AnnotationId(), idOf(anno.text));
    EXPECT_NEAR(leader->ArrowSize(), 400, 1e-9);
    EXPECT_NEAR(leader->Gap(), 100, 1e-9);
    EXPECT_EQ(hostutil::XDataStrings(*leader, kTextLeaderApp),
              host::StringList{HandleOf(anno.text)});
}

TEST_F(LeaderAnnotationsTest, AReplacedPieceHandsItsItemToThePieceTheLeaderPointsAt)
{
    // The leader's first segment, extended, crosses y 200 at x 833.
    struct Case {
        const char* name;
        double firstFrom, firstTo, secondFrom, secondTo;
        bool toFirst;
    };
    const Case cases[] = {
        {"the first piece lies under the leader", 600, 1000, 0, 600, true},
        {"the second one does", 0, 600, 600, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId first = Pipe(L"RT-A", 200, L"90", c.firstFrom, c.firstTo);
        const host::ObjectId second = Pipe(L"RT-B", 200, L"50", c.secondFrom, c.secondTo);
        const host::StringList record = StringsOf(pipes[1], kAnnoLeaderApp);
        WriteStrings(first, kAnnoLeaderApp, record);
        WriteStrings(second, kAnnoLeaderApp, record);
        KxceComn_ReMakeGroupLeaderAnno(pipes[1], {first, second});
        const host::ObjectId target = c.toFirst ? first : second;
        const host::ObjectId other = c.toFirst ? second : first;
        EXPECT_EQ(ContentsOf(anno.text), c.toFirst ? L"100A,90A,65A" : L"100A,50A,65A");
        EXPECT_EQ(Listed()[1], HandleOf(target));
        EXPECT_EQ(StringsOf(target, kAnnoLeaderApp), record);
        EXPECT_FALSE(hostutil::XDataStrings(other, kAnnoLeaderApp));
        // Back to the original piece for the next row.
        ASSERT_EQ(KxceComn_ReMakeLeaderAnnoInt(target, pipes[1]), 0);
    }
}

TEST_F(LeaderAnnotationsTest, NoPiecesOrAnUnlabelledFirstPieceHandOverNothing)
{
    const host::ObjectId bare = Pipe(L"RT-A", 200, L"90");
    KxceComn_ReMakeGroupLeaderAnno(pipes[1], {});
    KxceComn_ReMakeGroupLeaderAnno(pipes[1], {bare});
    EXPECT_EQ(ContentsOf(anno.text), L"100A,80A,65A");
    EXPECT_EQ(Listed()[1], HandleOf(pipes[1]));
}

TEST_F(LeaderAnnotationsTest, AChangedSizeIsCarriedIntoTheAnnotationByTheReactor)
{
    host::StringList attributes = StringsOf(pipes[1], L"KX_ATTR");
    for (std::wstring& item : attributes)
        if (item.starts_with(L"S120|"))
            item = L"S120|90|1|0|99|1|";
    WriteStrings(pipes[1], L"KX_ATTR", attributes);
    EXPECT_EQ(ContentsOf(anno.text), L"100A,90A,65A");
}

TEST_F(LeaderAnnotationsTest, AnErasedTextTakesLeaderAndMarksAndFreesItsPieces)
{
    ASSERT_EQ(host::OpenForWrite<host::MText>(anno.text)->Erase(), host::Status::Ok);
    EXPECT_TRUE(IsGone(anno.leader));
    EXPECT_TRUE(IsGone(anno.marks[0]));
    EXPECT_TRUE(IsGone(anno.marks[2]));
    for (const host::ObjectId pipe : pipes) {
        EXPECT_FALSE(IsGone(pipe));
        EXPECT_FALSE(hostutil::XDataStrings(pipe, kAnnoLeaderApp));
    }
}

TEST_F(LeaderAnnotationsTest, ErasingPartsPassesOverLeadersAndStaleHandles)
{
    WriteStrings(anno.text, kTextLeaderApp, {L"FFFFF"});
    {
        auto leader = host::OpenForRead<host::Leader>(anno.leader);
        KxceComn_EraseLeaderParts(*leader);
        EXPECT_EQ(KxceComn_AsLeader(leader.get()), leader.get());
    }
    EXPECT_FALSE(IsGone(anno.text)) << "a leader is passed over";
    auto text = host::OpenForRead<host::MText>(anno.text);
    EXPECT_EQ(KxceComn_AsLeader(text.get()), nullptr);
    KxceComn_EraseLeaderParts(*text);
    text.Close();
    EXPECT_FALSE(IsGone(anno.leader)) << "the text names no leader that resolves";
    EXPECT_TRUE(IsGone(anno.marks[0]));
    EXPECT_FALSE(hostutil::XDataStrings(pipes[0], kAnnoLeaderApp));
}

TEST_F(LeaderAnnotationsTest, RemovingAnApplicationLeavesTheOthers)
{
    KxceComn_RemoveXDataApp(pipes[0], kAnnoLeaderApp);
    KxceComn_RemoveXDataApp(pipes[0], L"KX_NONE");
    EXPECT_FALSE(hostutil::XDataStrings(pipes[0], kAnnoLeaderApp));
    EXPECT_TRUE(hostutil::XDataStrings(pipes[0], L"KX_ATTR"));
}

TEST_F(LeaderAnnotationsTest, TheUpdateAsksAndReMakesThePiecesChosen)
{
    const host::ObjectId duct = builder->Piece(L"RT-D", {0, 1000, 0}, {1000, 1000, 0}, 2,
                                               {{L"S121", L"400"}, {L"S122", L"300"}});
    const host::ObjectId equipment =
        builder->PartAt(L"KK-E", {3000, 0, 0}, {{3000, 0, 0}}, 0, {{L"S120", L"10"}});
    const LeaderAnnotation ductAnno = MakeLeaderAnnotation(Db(), {duct}, L"D", {false}, 50);
    const LeaderAnnotation equipmentAnno =
        MakeLeaderAnnotation(Db(), {equipment}, L"E", {false}, 50);
    struct Case {
        const char* name;
        std::initializer_list<std::wstring> answers;
        int remade;
        const wchar_t* pipeContents;
        const wchar_t* ductContents;
    };
    const Case cases[] = {
        {"Enter takes the whole drawing", {L"\n"}, 4, L"100A,80A,65A", L"400X300"},
        {"a pick takes that piece", {Pick(pipes[1]), L"\n"}, 1, L"X,80A,Z", L"D"},
        {"Esc ends it", {}, 0, L"X,Y,Z", L"D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)host::OpenForWrite<host::MText>(anno.text)->SetContents(L"X,Y,Z");
        (void)host::OpenForWrite<host::MText>(ductAnno.text)->SetContents(L"D");
        host::Transcript::Get().Clear();
        Type(c.answers);
        if (c.answers.size() == 0)
            host::InputQueue::Get().Push(host::EscapeKey{});
        EXPECT_EQ(UpdateLeaderAnno(), c.remade);
        EXPECT_EQ(ContentsOf(anno.text), c.pipeContents);
        EXPECT_EQ(ContentsOf(ductAnno.text), c.ductContents);
        EXPECT_EQ(ContentsOf(equipmentAnno.text), L"E") << "no route segment";
        EXPECT_NE(host::Transcript::Get().Text().find(L"ｵﾌﾞｼﾞｪｸﾄで選択またはEnterで図面全体"),
                  std::wstring::npos);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
}

}  // namespace
}  // namespace tarvo::testing
