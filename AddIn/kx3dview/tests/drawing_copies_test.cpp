// The drawing's own solids and meshes cloned into the separate 3D document and lifted by the
// height of its "GL".
#include "AddIn/kx3dview/document/drawing_copies.h"

#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/context/separate_document.h"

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

namespace kx3d {
namespace {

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
        m_lock.emplace(*m_plan);
    }
    void TearDown() override
    {
        m_lock.reset();
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }
    void Add(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(m_plan->GetDatabase().ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::move(entity)));
    }
    void Ground(const std::wstring& gl)
    {
        host::SummaryInfo info = m_plan->GetDatabase().GetSummaryInfo();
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
            if (auto* solid = host::Cast<host::Solid3d>(entity.get()); solid && solidBottom)
                *solidBottom = solid->Model()->GetExtents().Min().z;
        }
        return kinds;
    }

    host::Document* m_plan = nullptr;
    host::Document* m_model = nullptr;
    std::optional<host::DocumentLock> m_lock;
};

TEST_F(DrawingCopies, SolidsAndMeshesAreLiftedByTheHeightOfGL)
{
    struct Case {
        const wchar_t* gl;
        double lift;
    };
    for (const Case& c : {Case{nullptr, 0.0}, Case{L"100,200,3000", 3000.0}}) {
        TearDown();
        SetUp();
        if (c.gl != nullptr)
            Ground(c.gl);
        EXPECT_DOUBLE_EQ(GroundLift(m_plan->GetDatabase()), c.lift);
        Add(std::make_unique<host::Solid3d>(*host::SolidModel::Box(10, 10, 10)));
        Add(std::make_unique<host::PolyfaceMesh>());
        Add(std::make_unique<host::OpaqueEntity>(L"EXTRUDEDSURFACE"));
        CopyDrawingSolids(m_plan->GetDatabase());
        double bottom = 0.0;
        const auto kinds = ModelKinds(&bottom);
        EXPECT_EQ(kinds.size(), 2u) << "the extruded surface stays behind";
        EXPECT_NEAR(bottom, c.lift - 5.0, 1e-9);
    }
}

TEST_F(DrawingCopies, NothingIsClonedWithoutThe3dDocument)
{
    RememberSeparate3dDocument(nullptr);
    Add(std::make_unique<host::Solid3d>(*host::SolidModel::Box(10, 10, 10)));
    CopyDrawingSolids(m_plan->GetDatabase());
    EXPECT_TRUE(ModelKinds().empty());
}

TEST(CopiedSolidKinds, ByExactClass)
{
    EXPECT_TRUE(IsCopiedSolidKind(host::PolyfaceMesh()));
    EXPECT_TRUE(IsCopiedSolidKind(host::OpaqueEntity(L"SURFACE")));
    EXPECT_FALSE(IsCopiedSolidKind(host::OpaqueEntity(L"EXTRUDEDSURFACE")));
}

}  // namespace
}  // namespace kx3d
