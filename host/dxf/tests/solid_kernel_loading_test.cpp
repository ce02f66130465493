// The solid modeller's kernel module loads with the first solid a process uses: a drawing of
// lines, texts and references opens without it, and so does a drawing of solids until one is used.
// Each case runs in a process of its own (a death test re-runs the program for it), so what other
// tests loaded does not count.
#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entity_list.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"
#include "host/db/entity.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_faces.h"
#include "host/solid/solid_model.h"
#include "host/solid/swept_solids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace host::dxf {
namespace {

constexpr int kKernelNotLoaded = 10;
constexpr int kKernelLoaded = 11;
constexpr int kStepFailed = 12;

int KernelState()
{
    return FindLoadedModule(L"libhostsolid.so") ? kKernelLoaded : kKernelNotLoaded;
}

// Reads the drawing and, when asked, the volume of every solid in its model space: the process's
// exit status then tells whether the kernel came in (or that a step failed).
int ReadAndTell(const std::filesystem::path& file, bool measureSolids)
{
    if (KernelState() != kKernelNotLoaded)
        return kStepFailed;
    auto read = Read(file);
    if (!read)
        return kStepFailed;
    if (measureSolids) {
        int solids = 0;
        auto space = read->db.OpenForRead<BlockRecord>(read->db.ModelSpaceId());
        for (ObjectId id : space->EntityIds()) {
            auto solid = read->db.OpenForRead<Solid3d>(id);
            if (!solid)
                continue;
            const SolidModel* model = solid->Model();
            if (model == nullptr || !(model->Volume() > 0))
                return kStepFailed;
            ++solids;
        }
        if (solids == 0)
            return kStepFailed;
    }
    return KernelState();
}

TEST(SolidKernelLoading, OnlyTheFirstSolidUsedLoadsTheKernel)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        std::filesystem::path file;
        bool measureSolids;
        int expected;
    };
    const std::filesystem::path samples = std::filesystem::path(KX_SAMPLE_DATA_DIR) / "Drawings";
    const Case cases[] = {
        {"a drawing without solids", testing::DataDir() / "r12_small.dxf", false, kKernelNotLoaded},
        {"a larger drawing without solids", testing::DataDir() / "layout_small_ac1032.dxf", false,
         kKernelNotLoaded},
        // Its solids' stored models are read on first use, not by the open.
        {"a drawing of solids, opened only", samples / "solids_iso.dxf", false, kKernelNotLoaded},
        {"a drawing of solids, measured", samples / "solids_iso.dxf", true, kKernelLoaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(std::filesystem::is_regular_file(c.file)) << c.file;
        EXPECT_EXIT(std::exit(ReadAndTell(c.file, c.measureSolids)),
                    ::testing::ExitedWithCode(c.expected), "");
    }
}

TEST(SolidKernelLoading, AFirstSolidMadeLoadsTheKernelAndIsWhole)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The box is gone before the exit, which unwinds nothing.
    const auto makeBox = [] {
        if (KernelState() != kKernelNotLoaded)
            return kStepFailed;
        auto box = SolidModel::Box(2, 3, 4);
        const bool whole = box && std::abs(box->Volume() - 24.0) < 1e-9 &&
                           std::abs(box->Triangulated(0.1).Volume() - 24.0) < 1e-9;
        return whole ? KernelState() : kStepFailed;
    };
    EXPECT_EXIT(std::exit(makeBox()), ::testing::ExitedWithCode(kKernelLoaded), "");
}

TEST(SolidKernelLoading, FacesAndSweepsGoThroughTheLoadedKernel)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A 2 x 3 rectangle swept 4 up: six planar faces of 52 in all, each bounded by four lines.
    const auto sweepAndExplode = [] {
        if (KernelState() != kKernelNotLoaded)
            return kStepFailed;
        auto base = SolidRegion::FromClosedChain({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}});
        if (!base)
            return kStepFailed;
        auto swept = SweepRegionAlong(*base, Vector3d(0, 0, 4));
        if (!swept || std::abs(swept->Volume() - 24.0) > 1e-9)
            return kStepFailed;
        const std::vector<SolidRegion> faces = PlanarFaceRegions(*swept);
        double area = 0;
        for (const SolidRegion& face : faces) {
            area += face.Area();
            if (RegionCurves(face).size() != 4)
                return kStepFailed;
        }
        if (faces.size() != 6 || std::abs(area - 52.0) > 1e-9)
            return kStepFailed;
        auto moved = TransformedRegion(*base, Matrix3d::Translation(Vector3d(5, 0, 0)));
        if (!moved || std::abs(moved->Area() - 6.0) > 1e-9)
            return kStepFailed;
        return KernelState();
    };
    EXPECT_EXIT(std::exit(sweepAndExplode()), ::testing::ExitedWithCode(kKernelLoaded), "");
}

// The Booleans, lofts and pipes come in a module of their own with the first of them: solids made,
// moved, measured and faceted need none of it, and a common volume loads it and is whole.
TEST(SolidKernelLoading, TheFirstBooleanLoadsTheOperationsModule)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr int kOperationsLoaded = 13;
    const auto operationsLoaded = [] {
        return static_cast<bool>(FindLoadedModule(L"libhostsolidops.so"));
    };
    const auto combine = [&] {
        if (KernelState() != kKernelNotLoaded || operationsLoaded())
            return kStepFailed;
        auto a = SolidModel::Box(2, 2, 2);
        auto b = a ? a->Transformed(Matrix3d::Translation(Vector3d(1, 1, 0))) : a;
        auto round = SolidModel::Frustum(4, 1, 1);
        if (!a || !b || !round || std::abs(b->Volume() - 8.0) > 1e-9 ||
            round->Triangulated(0.1).Volume() <= 0 || operationsLoaded())
            return kStepFailed;
        // Boxes lying apart share nothing without the Boolean being run.
        auto far = a->Transformed(Matrix3d::Translation(Vector3d(10, 0, 0)));
        if (!far || SolidModel::CommonVolume(*a, *far) || operationsLoaded())
            return kStepFailed;
        auto common = SolidModel::CommonVolume(*a, *b);
        if (!common || std::abs(common->Volume() - 2.0) > 1e-9)
            return kStepFailed;
        return operationsLoaded() ? kOperationsLoaded : kKernelLoaded;
    };
    EXPECT_EXIT(std::exit(combine()), ::testing::ExitedWithCode(kOperationsLoaded), "");
}

}  // namespace
}  // namespace host::dxf
