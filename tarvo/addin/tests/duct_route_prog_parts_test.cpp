// The round elbow program part an add-in draws through the probe from parameter texts: into a
// block definition it holds open, and into the block of a placed part; the texts come back as
// the drawing recorded them, and refused calls leave the drawing exactly as it was.
#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/addin_fixture.h"
#include "tarvo/common/routines/named_blocks.h"

#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <map>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

using host::ObjectId;

using ProbeProgParts = int(ObjectId, host::StringList*, int, int, int, int*);

// How many of the texts are the elbow's numbers (D1, D2, L1, L2, B, R2, A2).
constexpr int kElbowNumbers = 7;
constexpr wchar_t kOldLayer[] = L"OLD";

// The round elbow's texts: its numbers, the double-line code, the view and the material.
host::StringList ElbowTexts(int diameter, int view)
{
    return {L"D1:" + std::to_wstring(diameter),
            L"D2:" + std::to_wstring(diameter),
            L"L1:0",
            L"L2:0",
            L"B:0",
            L"R2:300",
            L"A2:90.000000",
            L"複線PG:LJD420",
            L"VsNo:" + std::to_wstring(view),
            L"材質:0"};
}

class DuctRouteProgPartsTest : public AddInTest {
protected:
    bool Load()
    {
        UseSettingsText("", "PROG_PARTS_SINGLE=ON");
        m_db = NewDrawingWithPlugIn(m_tarvo);
        if (m_db == nullptr)
            return false;
        m_btr = LoadTestAddIn<ProbeProgParts>(KX_ADDIN_PROBE_PATH, "probe_make_prog_parts_btr");
        m_entity = reinterpret_cast<ProbeProgParts*>(
            host::FindExport(m_addIn, "probe_make_prog_parts_entity"));
        return m_btr != nullptr && m_entity != nullptr;
    }
    // A new definition holding one line on the layer OLD, so a drawing into it shows whether its
    // members were replaced.
    ObjectId Definition(const std::wstring& name)
    {
        const std::optional<ObjectId> block = AddBlockTo(*m_db, name);
        EXPECT_TRUE(block);
        if (!block)
            return {};
        auto record = host::OpenForWrite<host::BlockRecord>(*block);
        auto line = std::make_unique<host::Line>(host::Point3d(5000, 5000, 0),
                                                 host::Point3d(5010, 5000, 0));
        (void)line->SetLayer(kOldLayer);
        EXPECT_TRUE(record->AppendEntity(std::move(line)));
        return *block;
    }
    ObjectId Place(ObjectId block)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(m_db->ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(500, 600, 0), block));
        EXPECT_TRUE(added);
        return added ? *added : ObjectId();
    }
    ObjectId PlaceLine()
    {
        auto space = host::OpenForWrite<host::BlockRecord>(m_db->ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(5, 0, 0)));
        EXPECT_TRUE(added);
        return added ? *added : ObjectId();
    }

    // Members of a definition by kind and layer.
    struct Members {
        std::size_t arcs = 0;
        std::size_t lines = 0;
        std::size_t onOldLayer = 0;
        double widthX = 0.0;  // the members' extent along X
    };
    static Members MembersOf(ObjectId block)
    {
        Members members;
        auto record = host::OpenForRead<host::BlockRecord>(block);
        if (!record)
            return members;
        double minX = 1e300, maxX = -1e300;
        for (const ObjectId id : record->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;
            members.arcs += host::Cast<host::Arc>(&*entity) != nullptr ? 1 : 0;
            members.lines += host::Cast<host::Line>(&*entity) != nullptr ? 1 : 0;
            members.onOldLayer += entity->Layer() == kOldLayer ? 1 : 0;
            if (const auto extents = entity->GeomExtents()) {
                minX = std::min(minX, extents->Min().x);
                maxX = std::max(maxX, extents->Max().x);
            }
        }
        members.widthX = maxX > minX ? maxX - minX : 0.0;
        return members;
    }
    static host::StringList ProgRecord(ObjectId block)
    {
        return hostutil::XDataStrings(block, L"KX_PROG_PARTS").value_or(host::StringList{});
    }

    // Everything a refused call might touch: model space, the block names, every definition's
    // members and program record.
    struct Snapshot {
        host::ObjectIdList entities;
        std::map<std::wstring, host::ObjectIdList> members;
        std::map<std::wstring, host::StringList> records;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot Take() const
    {
        Snapshot snapshot;
        if (auto space = host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId()))
            snapshot.entities = space->EntityIds();
        auto table = host::OpenForRead<host::BlockTable>(m_db->BlockTableId());
        for (const ObjectId id : table->Records()) {
            auto record = host::OpenForRead<host::BlockRecord>(id);
            if (!record)
                continue;
            const std::wstring name(record->Name());
            snapshot.members[name] = record->EntityIds();
            record.Close();
            snapshot.records[name] = ProgRecord(id);
        }
        return snapshot;
    }

    host::ModuleHandle m_tarvo;
    host::Database* m_db = nullptr;
    ProbeProgParts* m_btr = nullptr;
    ProbeProgParts* m_entity = nullptr;
};

TEST_F(DuctRouteProgPartsTest, TheDefinitionIsDrawnFromTheParameterTextsForTheView)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        int view;
        int doubleLine;
        const wchar_t* code;    // the double-line code recorded
        const wchar_t* viewed;  // the view recorded
    };
    const Case cases[] = {
        {"the plan double-line", 1, 1, L"複線PG:LJD420", L"VsNo:1"},
        {"an X view folds into its plan and records the X code", 7, 1, L"複線PG:LJD420X",
         L"VsNo:1"},
        {"the plan single-line", 1, 0, L"複線PG:LJD420", L"VsNo:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ObjectId block = Definition(L"ELBOW" + std::to_wstring(&c - cases));
        host::StringList texts = ElbowTexts(200, c.view);
        int result = -9;
        ASSERT_EQ(m_btr(block, &texts, kElbowNumbers, c.view, c.doubleLine, &result), 1);
        EXPECT_EQ(result, 0);
        const Members drawn = MembersOf(block);
        EXPECT_EQ(drawn.onOldLayer, 0u) << "the old members are erased first";
        EXPECT_GT(drawn.arcs + drawn.lines, 0u) << "the elbow is drawn";
        ASSERT_EQ(texts.size(), 10u);
        EXPECT_EQ(texts[7], c.code);
        EXPECT_EQ(texts[8], c.viewed);
        EXPECT_EQ(ProgRecord(block), texts) << "the texts are recorded on the definition";
    }
}

TEST_F(DuctRouteProgPartsTest, TheElbowFollowsItsDiameterText)
{
    ASSERT_TRUE(Load());
    double width[2] = {};
    const int diameters[2] = {200, 400};
    for (int i = 0; i < 2; ++i) {
        const ObjectId block = Definition(L"ELBOW" + std::to_wstring(i));
        host::StringList texts = ElbowTexts(diameters[i], 1);
        int result = -9;
        ASSERT_EQ(m_btr(block, &texts, kElbowNumbers, 1, 1, &result), 1);
        ASSERT_EQ(result, 0);
        width[i] = MembersOf(block).widthX;
    }
    EXPECT_GT(width[0], 0.0);
    EXPECT_GT(width[1], width[0]) << "the wider elbow takes more room";
}

TEST_F(DuctRouteProgPartsTest, APlacedPartsBlockIsDrawnAgainInPlace)
{
    ASSERT_TRUE(Load());
    const ObjectId block = Definition(L"PLACED");
    const ObjectId part = Place(block);
    host::StringList texts = ElbowTexts(300, 1);
    int result = -9;
    ASSERT_EQ(m_entity(part, &texts, kElbowNumbers, 1, 1, &result), 1);
    EXPECT_EQ(result, 0);
    const Members drawn = MembersOf(block);
    EXPECT_EQ(drawn.onOldLayer, 0u);
    EXPECT_GT(drawn.arcs + drawn.lines, 0u);
    EXPECT_EQ(ProgRecord(block), texts);
    auto reference = host::OpenForRead<host::BlockReference>(part);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->BlockRecordId(), block) << "the part keeps its block";
    EXPECT_TRUE(reference->Position().IsEqualTo({500, 600, 0}));
}

TEST_F(DuctRouteProgPartsTest, ARefusedCallLeavesTheDrawingAsItWas)
{
    ASSERT_TRUE(Load());
    const ObjectId block = Definition(L"PLACED");
    const ObjectId part = Place(block);
    const ObjectId line = PlaceLine();
    struct Case {
        const char* what;
        bool placed;  // the call on a placed part, else on a definition
        ObjectId target;
        host::StringList texts;
        int count;
    };
    const Case cases[] = {
        {"a part that is no block reference", true, line, ElbowTexts(300, 1), kElbowNumbers},
        {"no part at all", true, ObjectId(), ElbowTexts(300, 1), kElbowNumbers},
        {"no definition at all", false, ObjectId(), ElbowTexts(300, 1), kElbowNumbers},
        {"a placed part with too few numbers", true, part, {L"D1:300", L"D2:300"}, 2},
        {"a definition with too few numbers", false, block, {L"D1:300", L"D2:300"}, 2},
        {"a negative count", false, block, ElbowTexts(300, 1), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Snapshot before = Take();
        host::StringList texts = c.texts;
        int result = -9;
        ProbeProgParts* call = c.placed ? m_entity : m_btr;
        ASSERT_EQ(call(c.target, &texts, c.count, 1, 1, &result), 1);
        EXPECT_EQ(result, -1);
        EXPECT_EQ(Take(), before);
    }
}

}  // namespace
}  // namespace tarvo::testing
