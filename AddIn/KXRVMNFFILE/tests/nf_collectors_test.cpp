// The block selection and the category collectors: which blocks each category takes, by the
// table of kind names, on hand-made blocks and on the sample drawing nf_misc.dxf.
#include "AddIn/KXRVMNFFILE/collect/nf_block_selection.h"
#include "AddIn/KXRVMNFFILE/collect/nf_category_collectors.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment.h"
#include "AddIn/KXRVMNFFILE/records/nf_attached_part.h"
#include "AddIn/KXRVMNFFILE/records/nf_embedded.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/records/nf_penetration.h"
#include "AddIn/KXRVMNFFILE/records/nf_support.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/tests/nf_misc_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/selection.h"

#include <gtest/gtest.h>

namespace nf_collectors_test {

using host::ObjectId;
namespace fs = std::filesystem;

struct KindLetterCase {
    const char* what;
    int category;
    const wchar_t* sbnm;
    bool linked;
    const wchar_t* kknd;
    const wchar_t* kkn2;
    bool steel;
    const wchar_t* letter;
};

TEST(NfCollectorRules, SupportKindLetterFollowsTheKindNames)
{
    const KindLetterCase cases[] = {
        {"stand name, category 2", 2, L"", true, L"S", L"架台A", false, L""},
        {"stand name, category 9", 9, L"", true, L"S", L"架台A", false, L"W"},
        {"no KKN2 is a support", 2, L"", true, L"S", L"", false, L"W"},
        {"no KKN2, category 9", 9, L"", true, L"S", L"", false, L""},
        {"非標準 is a support", 2, L"", true, L"S", L"非標準架台", false, L"W"},
        {"配管 is a support", 2, L"", true, L"S", L"配管支持", false, L"W"},
        {"hanging piece never", 2, L"", true, L"S", L"吊りピース", false, L""},
        {"casing never", 9, L"", true, L"S", L"ケーシング", false, L""},
        {"grating without KX_LINK, 2", 2, L"グレーチング床", false, L"", L"", false, L"G"},
        {"grating without KX_LINK, 9", 9, L"グレーチング床", false, L"", L"", false, L"G"},
        {"grating with KKND but no link", 2, L"グレーチング", false, L"S", L"架台", false, L"G"},
        {"steel without KKND, 9", 9, L"", true, L"", L"", true, L"U"},
        {"steel without KKND, 2", 2, L"", true, L"", L"", true, L""},
        {"nothing", 9, L"", false, L"", L"", false, L""},
    };
    for (const KindLetterCase& c : cases)
        EXPECT_EQ(kxrvmnf::NfSupportKindLetter(c.category, c.sbnm, c.linked, c.kknd, c.kkn2,
                                               c.steel),
                  c.letter)
            << c.what;
}

TEST(NfCollectorRules, HangingPieceVariantByRouteKindAndKkn2)
{
    EXPECT_EQ(kxrvmnf::NfHangingVariant(L"吊りピースA", 0, L""), 1);
    // A route piece with that SBNM is taken only through its KKN2.
    EXPECT_EQ(kxrvmnf::NfHangingVariant(L"吊りピースA", 2, L""), 0);
    EXPECT_EQ(kxrvmnf::NfHangingVariant(L"吊りピースA", 2, L"吊りピース"), 2);
    EXPECT_EQ(kxrvmnf::NfHangingVariant(L"", 1, L"鋼材吊りピース"), 2);
    EXPECT_EQ(kxrvmnf::NfHangingVariant(L"", 0, L"架台"), 0);
}

class NfCollectors : public nf_test::NfMiscFixture {
protected:
    void TearDown() override
    {
        host::SetWorkingDatabase(nullptr);
        m_read.reset();
        NfMiscFixture::TearDown();
    }

    // Opens the sample drawing as the working drawing; its block references but the frame.
    std::vector<ObjectId> Open(const char* name)
    {
        auto read = host::dxf::Read(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / name);
        EXPECT_TRUE(read) << name;
        if (!read)
            return {};
        m_read.emplace(std::move(*read));
        host::SetWorkingDatabase(&m_read->db);
        std::vector<ObjectId> references;
        auto space = m_read->db.OpenForRead<host::BlockRecord>(m_read->db.ModelSpaceId());
        for (const ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id) && id != NfQry_FrameBlock())
                references.push_back(id);
        return references;
    }

    // The reference of the sample drawing inserted at the point.
    ObjectId At(const std::vector<ObjectId>& references, host::Point3d at)
    {
        for (const ObjectId id : references)
            if (host::OpenForRead<host::BlockReference>(id)->Position().DistanceTo(at) < 1e-6)
                return id;
        ADD_FAILURE() << "nothing at " << at.x << "," << at.y;
        return {};
    }

    // Rewrites one attribute of the block's KX_ATTR record (adds it when missing).
    static void SetAttribute(ObjectId id, const std::wstring& key, const std::wstring& value)
    {
        host::StringList record = *hostutil::XDataStrings(id, L"KX_ATTR");
        bool found = false;
        for (std::wstring& entry : record)
            if (entry.starts_with(key + L"|")) {
                entry = key + L"|" + value + L"|1|0|99|1|";
                found = true;
            }
        if (!found)
            record.push_back(key + L"|" + value + L"|1|0|99|1|");
        ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", record),
                  hostutil::XDataWrite::Written);
    }

    static std::wstring FirstKind(const host::StringList& lines)
    {
        return lines.empty() ? L"" : host::Trim(lines.front().substr(0, 8));
    }

    std::optional<host::dxf::ReadOutcome> m_read;
};

TEST_F(NfCollectors, SelectionKeepsBlockReferencesOfTheApplicationInHandleOrder)
{
    std::vector<ObjectId> ids{ObjectId{}};
    EXPECT_TRUE(NfSelectBlocks(kxrvmnf::NfBlockApp::Steel, ids)) << "no steel yet";
    EXPECT_TRUE(ids.empty());

    const ObjectId block = drawing.Block(L"NF-SEL", {});
    const ObjectId first = drawing.Reference(block, {0, 0, 0});
    const ObjectId second = drawing.Reference(block, {10, 0, 0});
    const ObjectId third = drawing.Reference(block, {20, 0, 0});
    for (const ObjectId id : {third, first, second})
        nf_test::NfDrawing::Record(id, L"KX_LINK", {L"0|KK|0|1|0|0|"});
    nf_test::NfDrawing::Record(second, L"KX_STEEL", {L"|||||AN|50x50|"});
    // A line with link data is no block reference.
    {
        auto space = drawing.Db().OpenForWrite<host::BlockRecord>(drawing.Db().ModelSpaceId());
        auto added = space->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                                      host::Point3d{1, 0, 0}));
        ASSERT_TRUE(added);
        nf_test::NfDrawing::Record(*added, L"KX_LINK", {L"0|KK|0|1|0|0|"});
    }
    ASSERT_FALSE(NfSelectBlocks(kxrvmnf::NfBlockApp::Link, ids));
    EXPECT_EQ(ids, (std::vector<ObjectId>{first, second, third}));
    ASSERT_FALSE(NfSelectBlocks(kxrvmnf::NfBlockApp::Steel, ids));
    EXPECT_EQ(ids, (std::vector<ObjectId>{second}));
    EXPECT_EQ(host::SelectionSetCount(), 0u) << "the selection set is freed";
}

TEST_F(NfCollectors, EachCategoryTakesItsFixturesOfTheSampleDrawing)
{
    const std::vector<ObjectId> refs = Open("nf_misc.dxf");
    ASSERT_FALSE(refs.empty());

    std::vector<CNfSupport> supports;
    ASSERT_EQ(NfCollect_SupportsAndStands(2, Dialog(2), supports), 0);
    ASSERT_EQ(supports.size(), 2u);
    EXPECT_EQ(FirstKind(supports[0].Lines()) + L"," + FirstKind(supports[1].Lines()),
              L"SUPT01,GDAI01") << "the support and the grating";

    std::vector<CNfSupport> stands;
    ASSERT_EQ(NfCollect_SupportsAndStands(9, Dialog(9), stands), 0);
    // The frame, the steel hanger (KX_STEEL without KKND: "U") and the grating.
    ASSERT_EQ(stands.size(), 3u);
    for (const CNfSupport& stand : stands)
        EXPECT_EQ(FirstKind(stand.Lines()), L"GDAI01") << host::ToUtf8(stand.ElementName());

    std::vector<CNfPenetration> penetrations;
    EXPECT_EQ(NfCollect_Penetrations(Dialog(5), penetrations), 0);
    EXPECT_EQ(penetrations.size(), 1u);
    std::vector<CNfAttachedPart> instruments, hangers;
    EXPECT_EQ(NfCollect_Instruments(Dialog(8), instruments), 0);
    EXPECT_EQ(instruments.size(), 1u);
    EXPECT_EQ(NfCollect_HangingPieces(Dialog(6), hangers), 0);
    EXPECT_EQ(hangers.size(), 2u) << "the part and the steel hanger";
    std::vector<CNfEmbedded> plates;
    EXPECT_EQ(NfCollect_EmbeddedHardware(Dialog(4), plates), 0);
    EXPECT_EQ(plates.size(), 1u);
    std::vector<CNfEquipment> equipment;
    EXPECT_EQ(NfCollect_Equipment(Dialog(7), equipment), 0);
    ASSERT_EQ(equipment.size(), 3u);
    // Handle order: the element indices follow the drawing's handles.
    for (std::size_t n = 1; n < equipment.size(); ++n)
        EXPECT_LT(equipment[n - 1].Element().GetHandle(), equipment[n].Element().GetHandle());
    for (const int category : {2, 4, 5, 6, 7, 8, 9})
        EXPECT_TRUE(Dialog(category).Problems().empty()) << category;
}

TEST_F(NfCollectors, KindNamesMoveBlocksBetweenCategories)
{
    const std::vector<ObjectId> refs = Open("nf_misc.dxf");
    const ObjectId support = At(refs, {1000, 18000, 0});
    const ObjectId frame = At(refs, {5000, 18000, 0});
    const ObjectId embedded = At(refs, {13000, 18000, 0});
    const ObjectId penetration = At(refs, {1000, 14000, 0});
    ASSERT_FALSE(frame.IsNull());

    // A linked stand named 架台A is no support; in category 9 it is a stand "W".
    SetAttribute(support, L"KKN2", L"架台A");
    std::vector<CNfSupport> supports;
    ASSERT_EQ(NfCollect_SupportsAndStands(2, Dialog(2), supports), 0);
    ASSERT_EQ(supports.size(), 1u);
    EXPECT_EQ(FirstKind(supports[0].Lines()), L"GDAI01") << "only the grating is left";
    std::vector<CNfSupport> stands;
    ASSERT_EQ(NfCollect_SupportsAndStands(9, Dialog(9), stands), 0);
    EXPECT_EQ(stands.size(), 4u);

    // 埋込金物A is not embedded hardware: nothing is kept.
    SetAttribute(embedded, L"SBNM", L"埋込金物A");
    std::vector<CNfEmbedded> plates;
    EXPECT_EQ(NfCollect_EmbeddedHardware(Dialog(4), plates), -1);
    EXPECT_TRUE(plates.empty());
    // Any name holding 貫通孔 is a penetration.
    SetAttribute(penetration, L"SBNM", L"床貫通孔B");
    std::vector<CNfPenetration> penetrations;
    EXPECT_EQ(NfCollect_Penetrations(Dialog(5), penetrations), 0);
    EXPECT_EQ(penetrations.size(), 1u);
}

TEST_F(NfCollectors, FailingRecordsGiveTheirProblemCodeElseMinusOne)
{
    const std::vector<ObjectId> refs = Open("nf_misc.dxf");
    const ObjectId penetration = At(refs, {1000, 14000, 0});
    // A system the table does not know: the record lists -9 and the collector reports it.
    SetAttribute(penetration, L"S008", L"NOSUCH");
    std::vector<CNfPenetration> penetrations;
    EXPECT_EQ(NfCollect_Penetrations(Dialog(5), penetrations), -9);
    EXPECT_TRUE(penetrations.empty());
    EXPECT_EQ(ProblemsOf(5, penetration), std::vector<int>{-9});

    // A drawing without blocks: -1 for every category.
    host::SetWorkingDatabase(&drawing.Db());
    std::vector<CNfEquipment> equipment;
    EXPECT_EQ(NfCollect_Equipment(Dialog(7), equipment), -1);
    std::vector<CNfSupport> stands;
    EXPECT_EQ(NfCollect_SupportsAndStands(9, Dialog(9), stands), -1);
    std::vector<CNfPipe> pipes;
    kxrvmnf::NfLineTable lines;
    EXPECT_EQ(NfCollect_Pipes(Dialog(3), pipes, lines), -1);
}

}  // namespace nf_collectors_test
