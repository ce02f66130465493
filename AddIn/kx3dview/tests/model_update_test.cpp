// The model update for changed objects on two plan drawings built in code: a list is handled
// only whole (every object opens, one drawing), kind 2 records lose their 3D blocks here and in
// the 3D document, the rebuild gets the kind 0 and 2 handles in list order only with the
// real-time switch on, the display is flushed by the flush switch, the 3D document is refreshed
// after every call and the caller's list is only read.
#include "AddIn/kx3dview/update/model_update.h"

#include "AddIn/kx3dview/app/exports_state.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/tests/plan_drawings_fixture.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace kx3d {
namespace {

// The handle lists the rebuild told the change callback, one per rebuild.
std::vector<host::StringList>& UpdateRebuildCalls()
{
    static std::vector<host::StringList> calls;
    return calls;
}
void KeepRebuildHandles(int kind, const void* list)
{
    if (kind == 0 && list != nullptr)
        UpdateRebuildCalls().push_back(*static_cast<const host::StringList*>(list));
}

enum class Drawing { A, B };

struct Record {
    std::uint64_t handle;
    std::int32_t kind;
    Drawing drawing = Drawing::A;
};

struct UpdateCase {
    const char* says;
    std::vector<Record> records;
    bool realTime;
    bool flush;
    std::vector<std::uint64_t> removed;       // plan parts of drawing A whose 3D blocks go
    std::optional<host::StringList> rebuilt;  // what the rebuild was told; none: no rebuild
    int planFlushes;                          // flushes of the current plan drawing
};

// 2A5 has an insulation block too; 2A6 is erased before the call; 2A7 is live.
const std::vector<UpdateCase> kUpdateCases = {
    {"an empty list changes nothing", {}, true, true, {}, std::nullopt, 0},
    {"one erased object among live ones stops everything",
     {{0x2A5, 2}, {0x2A6, 2}, {0x2A7, 2}},
     true,
     true,
     {},
     std::nullopt,
     0},
    {"objects of two drawings stop everything",
     {{0x2A5, 2}, {0x2A5, 2, Drawing::B}},
     true,
     true,
     {},
     std::nullopt,
     0},
    {"kind 2 with real-time off removes the blocks and rebuilds nothing, the display flushed",
     {{0x2A5, 2}},
     false,
     true,
     {0x2A5},
     std::nullopt,
     1},
    {"kind 2 with real-time and flush off removes the blocks only",
     {{0x2A5, 2}},
     false,
     false,
     {0x2A5},
     std::nullopt,
     0},
    {"kind 0 with real-time off does nothing at all",
     {{0x2A5, 0}, {0x2A7, 0}},
     false,
     false,
     {},
     std::nullopt,
     0},
    {"kind 1 is validated only", {{0x2A5, 1}, {0x2A7, 1}}, true, true, {}, host::StringList{}, 0},
    {"real-time on rebuilds kinds 0 and 2 in list order with duplicates",
     {{0x2A7, 0}, {0x2A5, 2}, {0x2A7, 0}, {0x2A5, 1}, {0x2A7, 2}},
     true,
     true,
     {0x2A5, 0x2A7},
     host::StringList{L"2A7", L"2A5", L"2A7", L"2A7"},
     0},
};

class ModelUpdate : public plan_fixture::PlanDrawingsFixture {};

TEST_F(ModelUpdate, EachListIsHandledWholeOrNotAtAll)
{
    for (const UpdateCase& c : kUpdateCases) {
        SCOPED_TRACE(c.says);
        TearDown();
        SetUp();
        std::map<std::uint64_t, host::ObjectId> partsA;
        for (const std::uint64_t handle : {0x2A5, 0x2A6, 0x2A7})
            partsA[handle] = AddPlanPart(*m_planA, handle);
        for (const std::uint64_t handle : {0x2A5, 0x2A6, 0x2A7})
            Add3dBlocksOf(*m_planA, handle, handle == 0x2A5);
        const host::ObjectId partB = AddPlanPart(*m_planB, 0x2A5);
        Add3dBlocksOf(*m_planB, 0x2A5, true);
        EraseObject(*m_planA, partsA[0x2A6]);
        ReactorSlot() = &KeepRebuildHandles;
        UpdateRebuildCalls().clear();
        ModeState().realTime = c.realTime;
        ModeState().flush = c.flush;

        KX3DParamList changes;
        for (const Record& r : c.records)
            changes.push_back({r.drawing == Drawing::A ? partsA[r.handle] : partB, L"DUCT", r.kind,
                               L"piece", 3, 7});
        const KX3DParamList before = changes;
        const int planFlushes = m_planA->Counters().queuedFlushes;
        const int modelFlushes = m_model->Counters().flushes;

        UpdateModelForChanges(changes);

        for (const std::uint64_t handle : {0x2A5, 0x2A7}) {
            const std::wstring name = L"_KX_3D" + host::Handle(handle).ToText();
            const bool gone =
                std::find(c.removed.begin(), c.removed.end(), handle) != c.removed.end();
            const bool rebuiltToo =
                c.rebuilt && std::find(c.rebuilt->begin(), c.rebuilt->end(),
                                       host::Handle(handle).ToText()) != c.rebuilt->end();
            SCOPED_TRACE(host::ToUtf8(name));
            if (!rebuiltToo)
                EXPECT_EQ(PlanReferences(*m_planA, name), gone ? 0u : 1u);
            EXPECT_EQ(CopyReferences(*m_planA, name), gone ? 0u : 1u);
            if (handle == 0x2A5) {
                EXPECT_EQ(PlanReferences(*m_planA, name + L"_H"), gone ? 0u : 1u);
                EXPECT_EQ(CopyReferences(*m_planA, name + L"_H"), gone ? 0u : 1u);
            }
        }
        EXPECT_EQ(PlanReferences(*m_planB, L"_KX_3D2A5"), 1u) << "the other drawing is untouched";
        EXPECT_EQ(PlanReferences(*m_planA, L"_KX_3D2A6"), 1u) << "the erased part's model stays";
        if (c.rebuilt) {
            ASSERT_EQ(UpdateRebuildCalls().size(), 1u);
            EXPECT_EQ(UpdateRebuildCalls()[0], *c.rebuilt);
        } else {
            EXPECT_TRUE(UpdateRebuildCalls().empty());
        }
        EXPECT_EQ(m_planA->Counters().queuedFlushes - planFlushes, c.planFlushes);
        EXPECT_EQ(m_model->Counters().flushes - modelFlushes, 1) << "the 3D document refreshed";
        EXPECT_EQ(host::DocumentManager::Get().Current(), m_planA) << "the plan is current again";

        ASSERT_EQ(changes.size(), before.size()) << "the caller's list is only read";
        for (std::size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].id, before[i].id);
            EXPECT_EQ(changes[i].blockName, before[i].blockName);
            EXPECT_EQ(changes[i].mode, before[i].mode);
            EXPECT_EQ(changes[i].partName3D, before[i].partName3D);
            EXPECT_EQ(changes[i].vsNo, before[i].vsNo);
            EXPECT_EQ(changes[i].partType, before[i].partType);
        }
    }
}

TEST_F(ModelUpdate, WithoutThe3dDocumentTheUpdateStillRuns)
{
    const host::ObjectId part = AddPlanPart(*m_planA, 0x2A5);
    Add3dBlocksOf(*m_planA, 0x2A5, true);
    m_model = nullptr;
    RememberSeparate3dDocument(nullptr);
    ModeState().realTime = false;
    UpdateModelForChanges({{.id = part, .blockName = L"DUCT", .mode = kChangedObject}});
    EXPECT_EQ(ReferenceCount(m_planA->GetDatabase(), L"_KX_3D2A5"), 0u);
    EXPECT_EQ(ReferenceCount(m_planA->GetDatabase(), L"_KX_3D2A5_H"), 0u);
}

}  // namespace
}  // namespace kx3d
