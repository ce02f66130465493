// 3D blocks in the separate 3D document: copies of two plan drawings' blocks of one handle side
// by side, a second copy of a block as one more reference at the plan position plus GL, the
// removal of a part's 3D blocks from the plan and the 3D document, a frozen locked layer given
// its state back, and nothing copied without a remembered 3D document.
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/material.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace kx3d {
namespace {

// Drives the copying of 3D block references from two plan drawings into one model document, with
// open documents rather than mocks. AddPlanPart draws a part in a plan, CopyFrom takes its
// reference across, and BlockIn and ReferencesOf read back what arrived under the name that
// CopyBlockName gives. The open documents, the remembered 3D document and the mode state belong to
// the process, not to a test, so SetUp and TearDown clear them around each one. A plan has to be
// current and locked before something is copied out of it.
constexpr std::uint64_t kPartHandle = 0x4A1;
// Ends in the hex digits of kPartHandle. The two change together: the removal test asks for part
// "4A1" and expects the references of this block to go.
constexpr wchar_t kPartBlock[] = L"_KX_3D4A1";

// Gives each test two plans and one model document. Two plans are needed because a handle is
// unique only within its own database, so both can hold a part 4A1.
class DocumentBlocksTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Closing comes before the reset, and both run here as well as in TearDown, so a test does
        // not depend on what ran earlier in the process.
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        m_planA = NewDocument();
        m_planB = NewDocument();
        m_model = NewDocument();
        // Makes the third document the target of the copies. Tests that need no target overwrite
        // this with nullptr, while m_model itself stays open and readable.
        RememberSeparate3dDocument(m_model);
        (void)host::DocumentManager::Get().SetCurrent(*m_planA, false);
    }
    void TearDown() override
    {
        // The document pointers dangle from here on; SetUp of the next test fills those of a new
        // fixture object.
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }
    // The returned pointer is not owned by the caller: the document manager keeps the document
    // until CloseAll.
    static host::Document* NewDocument()
    {
        auto made = host::DocumentManager::Get().New();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns one.
        EXPECT_TRUE(made);
        return made ? *made : nullptr;
    }
    // The plan part (a "DUCT" reference of the handle) and its 3D block and model-space
    // reference at position on layer.
    static host::ObjectId AddPlanPart(host::Document& doc, const host::Point3d& position,
                                      const std::wstring& layer = L"_KX_3D0")
    {
        // Held until the function returns, so CopyFrom can take its own lock on the plan
        // afterwards.
        const host::DocumentLock lock(doc);
        host::Database& db = doc.GetDatabase();
        // The layer goes into the table first, since the reference below is put on it by name.
        EXPECT_TRUE(host::FindOrAddLayer(db, layer));
        host::ObjectId duct = Block(db, L"DUCT");
        // Block returns an existing record, so a second call for the same document would add a
        // second line to this block. The tests call AddPlanPart once per document.
        host::ObjectId solidBlock = Block(db, kPartBlock);
        {
            // The record is open for writing only inside this scope and is closed before a
            // reference to it is appended.
            auto block = host::OpenForWrite<host::BlockRecord>(solidBlock);
            (void)block->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
        }
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        // The fixed handle ties the duct to its 3D block, whose name carries the same digits. The
        // other plan's duct gets it too, which makes the block names of both plans clash.
        EXPECT_TRUE(space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, duct),
                                        host::Handle(kPartHandle)));
        auto reference = std::make_unique<host::BlockReference>(position, solidBlock);
        EXPECT_EQ(reference->SetLayer(layer), host::Status::Ok);
        // Ownership passes to model space here; from now on the reference is reached through its
        // id.
        auto added = space->AppendEntity(std::move(reference));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId{};
    }
    // Finds or adds, so one name never gives two records and callers need not know whether the
    // block exists.
    static host::ObjectId Block(host::Database& db, const std::wstring& name)
    {
        // Opened for writing even if the name is found, because the same open table may have to
        // take the new record.
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        if (auto found = table->GetId(name))
            return *found;
        auto id = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    // Gives nullopt for an unknown name and adds nothing, unlike Block, so it can prove that a
    // block is absent.
    static std::optional<host::ObjectId> BlockIn(host::Database& db, const std::wstring& name)
    {
        auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
        auto id = table->GetId(name);
        return id ? std::optional<host::ObjectId>(*id) : std::nullopt;
    }
    // An empty list means either no such block or a block without references. A test that must
    // tell them apart also asks BlockIn.
    static host::ObjectIdList ReferencesOf(host::Database& db, const std::wstring& name)
    {
        auto block = BlockIn(db, name);
        if (!block)
            return {};
        return host::OpenForRead<host::BlockRecord>(*block)->BlockReferenceIds();
    }
    // Reads the summary, appends the property and writes everything back, so other properties
    // survive. A second call would append a second "GL", so call it once per document. The value
    // is read as x,y,z.
    static void SetGroundLevel(host::Document& doc, const std::wstring& gl)
    {
        host::SummaryInfo info = doc.GetDatabase().GetSummaryInfo();
        info.custom.emplace_back(L"GL", gl);
        ASSERT_EQ(doc.GetDatabase().SetSummaryInfo(info), host::Status::Ok);
    }
    // Makes the plan current, locks it and copies one reference. The result is not plain success:
    // the tests get true for a block's first copy and also without a 3D document, but false when
    // the block was already copied and only a reference was added.
    bool CopyFrom(host::Document& plan, host::ObjectId reference, host::ObjectId* copy = nullptr)
    {
        (void)host::DocumentManager::Get().SetCurrent(plan, false);
        const host::DocumentLock lock(plan);
        C3dPartContext context(&plan.GetDatabase());
        return Copy3dReferenceToDocument(context, reference, copy);
    }
    // Reads the fixture's own document, not the remembered one, so it still works in tests that
    // make the code forget the 3D document.
    host::Database& Model() { return m_model->GetDatabase(); }

    // Not owned; valid from SetUp until CloseAll in TearDown.
    host::Document* m_planA = nullptr;
    host::Document* m_planB = nullptr;
    host::Document* m_model = nullptr;
};

TEST_F(DocumentBlocksTest, TwoPlanDrawingsWithOneHandleGiveTwoCopiesNamedByTheirDocuments)
{
    // The two parts stand at different places, so the position checked at the end can only come
    // from plan B.
    const host::ObjectId a = AddPlanPart(*m_planA, {1000, 0, 0});
    const host::ObjectId b = AddPlanPart(*m_planB, {0, 2000, 0});
    host::ObjectId copyA, copyB;
    EXPECT_TRUE(CopyFrom(*m_planA, a, &copyA));
    EXPECT_TRUE(CopyFrom(*m_planB, b, &copyB));
    // The copy's name is the plan block's name, an underscore and the document identity in hex.
    const std::wstring nameA = host::Format(L"_KX_3D4A1_%lx", PlanDocumentIdentity(*m_planA));
    const std::wstring nameB = host::Format(L"_KX_3D4A1_%lx", PlanDocumentIdentity(*m_planB));
    // Must hold before the rest means anything: with equal names both copies would share one block
    // and the lists below could not tell them apart.
    ASSERT_NE(nameA, nameB);
    EXPECT_EQ(CopyBlockName(kPartBlock, *m_planA), nameA);
    // Compares whole lists, so a surplus reference fails as well as a wrong one.
    EXPECT_EQ(ReferencesOf(Model(), nameA), host::ObjectIdList{copyA});
    EXPECT_EQ(ReferencesOf(Model(), nameB), host::ObjectIdList{copyB});
    // Each copy block names its plan part; the plan blocks have their own names back.
    for (const std::wstring& name : {nameA, nameB})
        EXPECT_EQ(hostutil::XDataStrings(*BlockIn(Model(), name), kElementApp),
                  host::StringList{L"DUCT"});
    EXPECT_TRUE(BlockIn(m_planA->GetDatabase(), kPartBlock));
    EXPECT_TRUE(BlockIn(m_planB->GetDatabase(), kPartBlock));
    // The plan document is current again.
    EXPECT_EQ(host::DocumentManager::Get().Current(), m_planB);
    // Without "GL" a copy stands at the plan position.
    EXPECT_EQ(host::OpenForRead<host::BlockReference>(copyB)->Position().y, 2000);
}

TEST_F(DocumentBlocksTest, ASecondCopyOfABlockIsOneMoreReferenceAtThePlanPositionPlusGL)
{
    // All three numbers count here: a copy is shifted by 10 in x, 20 in y and 3000 in z.
    SetGroundLevel(*m_planA, L"10,20,3000");
    const host::ObjectId first = AddPlanPart(*m_planA, {1000, 0, 0});
    host::ObjectId copy;
    ASSERT_TRUE(CopyFrom(*m_planA, first, &copy));
    const host::Point3d moved = host::OpenForRead<host::BlockReference>(copy)->Position();
    // The part at (1000, 0, 0) arrives at (1010, 20, 3000).
    EXPECT_EQ(moved.x, 1010);
    EXPECT_EQ(moved.z, 3000);

    host::ObjectId second;
    {
        const host::DocumentLock lock(*m_planA);
        host::Database& db = m_planA->GetDatabase();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        // Refers to the same plan block as the first part, so the copy block already in the 3D
        // document has to be used again.
        second = *space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(0, 500, 0), *BlockIn(db, kPartBlock)));
    }
    host::ObjectId another;
    // False because no new copy block was needed; the id of the added reference is still handed
    // back through another.
    EXPECT_FALSE(CopyFrom(*m_planA, second, &another));
    const auto references = ReferencesOf(Model(), CopyBlockName(kPartBlock, *m_planA));
    // Both references hang on one copy block. ASSERT stops here if the second is missing, before
    // its position is read.
    ASSERT_EQ(references.size(), 2u);
    const host::Point3d at = host::OpenForRead<host::BlockReference>(another)->Position();
    // From (0, 500, 0): 0 + 10, 500 + 20 and 0 + 3000.
    EXPECT_EQ(at.x, 10);
    EXPECT_EQ(at.y, 520);
    EXPECT_EQ(at.z, 3000);
}

// A list copied with one change of the current document gives what copies one by one give: a
// first copy with its block, then one more reference per part at its plan position plus GL.
TEST_F(DocumentBlocksTest, AListIsCopiedAsEachOfItsReferencesIsCopied)
{
    SetGroundLevel(*m_planA, L"10,20,3000");
    const host::ObjectId first = AddPlanPart(*m_planA, {1000, 0, 0});
    host::ObjectIdList list{first};
    {
        // The lock and the open model space end with this scope, before the list is copied under a
        // lock of its own.
        const host::DocumentLock lock(*m_planA);
        host::Database& db = m_planA->GetDatabase();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        for (double y : {500.0, 900.0})
            list.push_back(*space->AppendEntity(std::make_unique<host::BlockReference>(
                host::Point3d(0, y, 0), *BlockIn(db, kPartBlock))));
    }
    (void)host::DocumentManager::Get().SetCurrent(*m_planA, false);
    {
        const host::DocumentLock lock(*m_planA);
        C3dPartContext context(&m_planA->GetDatabase());
        Copy3dReferencesToDocument(context, list);
    }
    // The list call changes the current document itself and has to put the plan back.
    EXPECT_EQ(host::DocumentManager::Get().Current(), m_planA);
    const auto references = ReferencesOf(Model(), CopyBlockName(kPartBlock, *m_planA));
    ASSERT_EQ(references.size(), 3u);
    std::vector<std::pair<double, double>> places;
    for (host::ObjectId id : references) {
        const host::Point3d at = host::OpenForRead<host::BlockReference>(id)->Position();
        EXPECT_EQ(at.z, 3000);
        places.emplace_back(at.x, at.y);
    }
    // The order of the references is not part of the check, so the places are sorted by x, then y.
    std::sort(places.begin(), places.end());
    // (0, 500) gives (10, 520), (0, 900) gives (10, 920) and (1000, 0) gives (1010, 20).
    EXPECT_EQ(places, (std::vector<std::pair<double, double>>{{10, 520}, {10, 920}, {1010, 20}}));
    EXPECT_TRUE(BlockIn(m_planA->GetDatabase(), kPartBlock)) << "the plan block has its name back";
    // An empty list changes nothing.
    C3dPartContext context(&m_planA->GetDatabase());
    Copy3dReferencesToDocument(context, {});
    EXPECT_EQ(ReferencesOf(Model(), CopyBlockName(kPartBlock, *m_planA)).size(), 3u);
}

TEST_F(DocumentBlocksTest, RemovingAPartWithoutInsulationErasesItsReferencesHereAndThere)
{
    const host::ObjectId part = AddPlanPart(*m_planA, {0, 0, 0});
    ASSERT_TRUE(CopyFrom(*m_planA, part));
    // Shows that there is something to remove; without it the empty lists below would also pass if
    // the copy had failed.
    ASSERT_EQ(ReferencesOf(Model(), CopyBlockName(kPartBlock, *m_planA)).size(), 1u);
    (void)host::DocumentManager::Get().SetCurrent(*m_planA, false);
    {
        const host::DocumentLock lock(*m_planA);
        // Takes the part's handle as hex text, the same digits that end the block name.
        EXPECT_TRUE(Remove3dBlocksOfPart(m_planA->GetDatabase(), L"4A1"));
    }
    EXPECT_TRUE(ReferencesOf(m_planA->GetDatabase(), kPartBlock).empty());
    // The call was given only the plan's database, so the copy is found through the remembered
    // document.
    EXPECT_TRUE(ReferencesOf(Model(), CopyBlockName(kPartBlock, *m_planA)).empty());
    // The block definitions stay (unreferenced 3D blocks are purged by the model commands).
    EXPECT_TRUE(BlockIn(m_planA->GetDatabase(), kPartBlock));
    const host::DocumentLock lock(*m_planA);
    // A handle without 3D blocks gives false, not an error.
    EXPECT_FALSE(Remove3dBlocksOfPart(m_planA->GetDatabase(), L"FFFF"));
}

TEST_F(DocumentBlocksTest, AReferenceOnAFrozenLockedLayerIsErasedAndTheLayerFrozenAndLockedAgain)
{
    // Leaves the plan as the only place where references can be erased.
    RememberSeparate3dDocument(nullptr);
    AddPlanPart(*m_planA, {0, 0, 0}, L"_KX_3DFROZEN");
    {
        // The layer table and record are closed with this scope, so neither is still open when the
        // erase has to change the layer's state.
        const host::DocumentLock lock(*m_planA);
        host::Database& db = m_planA->GetDatabase();
        auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId());
        auto layer = host::OpenForWrite<host::LayerRecord>(*table->GetId(L"_KX_3DFROZEN"));
        ASSERT_EQ(layer->SetFrozen(true), host::Status::Ok);
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }
    const host::DocumentLock lock(*m_planA);
    C3dPartContext context(&m_planA->GetDatabase());
    // True although the reference sits on a locked layer. The layer is opened anew below, so the
    // flags are those left after the erase.
    EXPECT_TRUE(Erase3dBlockReferences(context, kPartBlock));
    EXPECT_TRUE(ReferencesOf(m_planA->GetDatabase(), kPartBlock).empty());
    auto table = host::OpenForRead<host::LayerTable>(m_planA->GetDatabase().LayerTableId());
    auto layer = host::OpenForRead<host::LayerRecord>(*table->GetId(L"_KX_3DFROZEN"));
    EXPECT_TRUE(layer->IsFrozen());
    EXPECT_TRUE(layer->IsLocked());
}

TEST_F(DocumentBlocksTest, WithoutARememberedDocumentNothingIsCopied)
{
    // Undoes what SetUp remembered. The document stays open, so the test can look into it and find
    // it empty.
    RememberSeparate3dDocument(nullptr);
    const host::ObjectId part = AddPlanPart(*m_planA, {0, 0, 0});
    // A missing target is not reported as a failure; callers cannot learn from this result that
    // nothing was copied.
    EXPECT_TRUE(CopyFrom(*m_planA, part));
    EXPECT_FALSE(BlockIn(Model(), CopyBlockName(kPartBlock, *m_planA)));
    auto space = host::OpenForRead<host::BlockRecord>(Model().ModelSpaceId());
    EXPECT_TRUE(space->EntityIds().empty());
}

TEST_F(DocumentBlocksTest, AnEntityOfABlockUnderConstructionGoesToItsCopyAsWellWithTheInsulationLook)
{
    AddPlanPart(*m_planA, {0, 0, 0}, L"_KX_3DDUCT");
    // The copy has to exist first: AppendToBuildTarget adds to a copy block and does not make one,
    // as the last check of this test shows.
    ASSERT_TRUE(CopyFrom(*m_planA, ReferencesOf(m_planA->GetDatabase(), kPartBlock).front()));
    (void)host::DocumentManager::Get().SetCurrent(*m_planA, false);
    const host::DocumentLock lock(*m_planA);
    host::Database& db = m_planA->GetDatabase();
    // The look names its material by text, so a material of that name must be in the plan for the
    // entity to get its id.
    ASSERT_TRUE(host::AddMaterial(db, std::make_unique<host::Material>(L"mat000000255")));
    // The modes and the look are process state that the append reads by itself; the context below
    // carries only the block and the layer.
    ModeState().conversionMode = 1;
    ModeState().insulationPass = 1;
    CurrentInsulationLook() = {L"mat000000255", 5};

    C3dPartContext context(&db);
    context.blockName = kPartBlock;
    context.layerName = L"_KX_3DDUCT";
    auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(0, 50, 0));
    host::ObjectId copy;
    // True means that the line went into both the plan block and its copy.
    EXPECT_TRUE(AppendToBuildTarget(context, std::move(line), &copy));
    host::ObjectIdList inPlan = host::OpenForRead<host::BlockRecord>(*BlockIn(db, kPartBlock))->EntityIds();
    // The line from AddPlanPart and the new one, which is last.
    ASSERT_EQ(inPlan.size(), 2u);
    auto appended = host::OpenForRead<host::Entity>(inPlan.back());
    EXPECT_EQ(appended->Layer(), L"_KX_3DDUCT");
    // ByBlock makes the line take its linetype and weight from the block reference that shows it.
    EXPECT_EQ(appended->Linetype(), L"ByBlock");
    EXPECT_EQ(appended->GetLineWeight(), host::LineWeight::ByBlock);
    EXPECT_EQ(appended->ColorIndex(), 5);
    EXPECT_EQ(appended->MaterialId(), *host::FindMaterial(db, L"mat000000255"));
    appended.Close();
    const auto copyBlock = BlockIn(Model(), CopyBlockName(kPartBlock, *m_planA));
    ASSERT_TRUE(copyBlock);
    EXPECT_EQ(host::OpenForRead<host::BlockRecord>(*copyBlock)->EntityIds().size(), 2u);

    // A block the 3D document has no copy of: appended in the plan, reported false.
    context.blockName = L"DUCT";
    // The plan still gets the line, so false here means only that no copy received it. AddPlanPart
    // made DUCT empty, hence the count of one below.
    EXPECT_FALSE(AppendToBuildTarget(
        context, std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0))));
    EXPECT_EQ(host::OpenForRead<host::BlockRecord>(*BlockIn(db, L"DUCT"))->EntityIds().size(), 1u);
}

TEST_F(DocumentBlocksTest, EraseAllTakesEvery3dBlockOutOfThe3dDocumentAndCloningBringsObjectsIn)
{
    ASSERT_TRUE(CopyFrom(*m_planA, AddPlanPart(*m_planA, {0, 0, 0})));
    ASSERT_TRUE(CopyFrom(*m_planB, AddPlanPart(*m_planB, {0, 0, 0})));
    // Another drawing's line, moved up by 3000 on the way in.
    host::ObjectId line;
    {
        const host::DocumentLock lock(*m_planB);
        auto space = host::OpenForWrite<host::BlockRecord>(m_planB->GetDatabase().ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
    }
    // The ids belong to the database passed with them. The matrix is applied to the clones, so the
    // line at z = 0 arrives at z = 3000.
    CloneIntoDocument(m_planB->GetDatabase(), {line},
                      host::Matrix3d::Translation(host::Vector3d(0, 0, 3000)));
    EXPECT_EQ(host::DocumentManager::Get().Current(), m_planB);
    {
        auto space = host::OpenForRead<host::BlockRecord>(Model().ModelSpaceId());
        // Two part references and the line, which came last and is therefore at the back.
        ASSERT_EQ(space->EntityIds().size(), 3u);
        auto cloned = host::OpenForRead<host::Line>(space->EntityIds().back());
        // Null if the last entity is not a line, so this also checks the type.
        ASSERT_TRUE(cloned);
        EXPECT_EQ(cloned->StartPoint().value().z, 3000);
    }
    C3dPartContext context(&m_planB->GetDatabase());
    // The context is that of plan B, yet the copies from plan A must go too.
    EraseAll3dFromDocument(context);
    auto space = host::OpenForRead<host::BlockRecord>(Model().ModelSpaceId());
    // Only the cloned line is left: it is no 3D block, so the erase passes it by. The copy blocks'
    // definitions are gone as well, not just their references.
    EXPECT_EQ(space->EntityIds().size(), 1u);
    EXPECT_FALSE(BlockIn(Model(), CopyBlockName(kPartBlock, *m_planA)));
    EXPECT_FALSE(BlockIn(Model(), CopyBlockName(kPartBlock, *m_planB)));
    EXPECT_EQ(host::DocumentManager::Get().Current(), m_planB);
}

}  // namespace
}  // namespace kx3d
