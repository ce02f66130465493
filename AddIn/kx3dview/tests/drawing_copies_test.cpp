// The drawing's own solids and meshes cloned into the separate 3D document and lifted by the
// height of its "GL".
#include "AddIn/kx3dview/document/drawing_copies.h"

#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/tests/display_fixture.h"

#include "host/base/paths.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/transcript.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyface_mesh.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kx3d {
namespace {

// Clones solids and meshes of a plan, and those of its external drawings, into the remembered 3D
// document and checks which kinds arrive and how high. Tests fill the plan through Add and Ground,
// run a copy function and read the result with ModelKinds. The plan stays locked from the end of
// SetUp to the start of TearDown, so the helpers take no lock of their own.
class DrawingCopies : public ::testing::Test {
public:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        m_plan = *host::DocumentManager::Get().New();
        m_model = *host::DocumentManager::Get().New();
        RememberSeparate3dDocument(m_model);
        (void)host::DocumentManager::Get().SetCurrent(*m_plan, false);
        // Comes last, once the plan exists and is current.
        m_lock.emplace(*m_plan);
    }
    void TearDown() override
    {
        // The lock refers to the plan, so it is released before CloseAll ends that document.
        m_lock.reset();
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }
    // Takes ownership of the entity. A failing ASSERT leaves only this helper; the test itself
    // runs on.
    void Add(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(m_plan->GetDatabase().ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::move(entity)));
    }
    void Ground(const std::wstring& gl)
    {
        host::SummaryInfo info = m_plan->GetDatabase().GetSummaryInfo();
        // Appends without looking for an existing "GL", so call it once per document.
        info.custom.emplace_back(L"GL", gl);
        ASSERT_EQ(m_plan->GetDatabase().SetSummaryInfo(info), host::Status::Ok);
    }
    // The 3D document's model-space entities' DXF type names, and the z of the solid's box.
    std::vector<std::wstring> ModelKinds(double* solidBottom = nullptr)
    {
        std::vector<std::wstring> kinds;
        auto space = host::OpenForRead<host::BlockRecord>(m_model->GetDatabase().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            kinds.emplace_back(entity->Class().Name());
            // Other kinds cast to null. With several solids the last one sets the value; with none
            // it stays as the caller set it.
            if (auto* solid = host::Cast<host::Solid3d>(entity.get()); solid && solidBottom)
                *solidBottom = solid->Model()->GetExtents().Min().z;
        }
        return kinds;
    }

    host::Document* m_plan = nullptr;
    host::Document* m_model = nullptr;
    // Optional because the lock can be made only after the plan and must end before it.
    std::optional<host::DocumentLock> m_lock;
};

TEST_F(DrawingCopies, SolidsAndMeshesAreLiftedByTheHeightOfGL)
{
    struct Case {
        const wchar_t* gl;
        double lift;
    };
    // Only the third number of "GL" is the lift; a drawing without "GL" is lifted by 0.
    for (const Case& c : {Case{nullptr, 0.0}, Case{L"100,200,3000", 3000.0}}) {
        // Gives each case new documents, or the second would also hold the first one's entities.
        // TearDown must come first, as SetUp alone would close the plan while m_lock still holds
        // it.
        TearDown();
        SetUp();
        if (c.gl != nullptr)
            Ground(c.gl);
        EXPECT_DOUBLE_EQ(GroundLift(m_plan->GetDatabase()), c.lift);
        Add(std::make_unique<host::Solid3d>(*host::SolidModel::Box(10, 10, 10)));
        Add(std::make_unique<host::PolyfaceMesh>());
        // Stands for a kind that must not be copied.
        Add(std::make_unique<host::OpaqueEntity>(L"EXTRUDEDSURFACE"));
        CopyDrawingSolids(m_plan->GetDatabase());
        double bottom = 0.0;
        const auto kinds = ModelKinds(&bottom);
        EXPECT_EQ(kinds.size(), 2u) << "the extruded surface stays behind";
        // The box of 10 is centred on the origin and reaches down to -5, so the bottoms are -5 and
        // 2995.
        EXPECT_NEAR(bottom, c.lift - 5.0, 1e-9);
    }
}

TEST_F(DrawingCopies, NothingIsClonedWithoutThe3dDocument)
{
    RememberSeparate3dDocument(nullptr);
    Add(std::make_unique<host::Solid3d>(*host::SolidModel::Box(10, 10, 10)));
    CopyDrawingSolids(m_plan->GetDatabase());
    // m_model is still open, only no longer remembered, so it can be shown to be empty.
    EXPECT_TRUE(ModelKinds().empty());
}

TEST_F(DrawingCopies, XrefSolidsComeLiftedAndAnUnreadableXrefIsSkipped)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "xref-solids";
    // Removes what an earlier run left, so the files read are those written here.
    fs::remove_all(folder);
    fs::create_directories(folder);
    display_fixture::WriteExternalDrawing(folder / "slab.dxf");
    // Group code 10 must carry a number in DXF; the text in its place makes the file unreadable.
    std::ofstream(folder / "broken.dxf") << "0\nSECTION\n2\nENTITIES\n0\n3DSOLID\n10\nnot a number\n";
    // Gives the plan a path in the test folder; plan.dxf itself is not written here.
    m_plan->GetDatabase().SetFileName(host::PathToText(folder / "plan.dxf"));
    Ground(L"100,200,3000");
    host::Database& plan = m_plan->GetDatabase();
    (void)display_fixture::XrefReference(plan, L"BROKEN", host::PathToText(folder / "broken.dxf"));
    const host::ObjectId slab =
        display_fixture::XrefReference(plan, L"SLAB", host::PathToText(folder / "slab.dxf"));
    {
        auto reference = host::OpenForWrite<host::BlockReference>(slab);
        ASSERT_EQ(reference->SetPosition({5000, 0, 0}), host::Status::Ok);
    }
    // The transcript is shared by the process; once cleared, a match below comes from this copy.
    host::Transcript::Get().Clear();
    CopyXrefSolids(plan);
    EXPECT_NE(host::Transcript::Get().Text().find(L"broken.dxf"), std::wstring::npos)
        << "the unreadable drawing is named";
    double bottom = 0.0;
    const auto kinds = ModelKinds(&bottom);
    EXPECT_EQ(kinds.size(), 2u) << "the two boxes of the readable drawing";
    // The slab's boxes keep their own heights, lifted by 3000; the insertion offset is dropped.
    EXPECT_GT(bottom, 2800.0);
    // 200 either way of the lift of 3000 leaves room for the boxes' own heights, while the same
    // boxes without the lift would fall far below.
    EXPECT_LT(bottom, 3200.0);
}

// The whole name has to match: "SURFACE" is copied, but "EXTRUDEDSURFACE", which only ends in it,
// is not.
TEST(CopiedSolidKinds, ByExactClass)
{
    EXPECT_TRUE(IsCopiedSolidKind(host::PolyfaceMesh()));
    EXPECT_TRUE(IsCopiedSolidKind(host::OpaqueEntity(L"SURFACE")));
    EXPECT_FALSE(IsCopiedSolidKind(host::OpaqueEntity(L"EXTRUDEDSURFACE")));
}

}  // namespace
}  // namespace kx3d
