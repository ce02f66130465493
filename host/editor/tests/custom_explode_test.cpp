// Objects of a plug-in's own class exploded through the plug-in's export, found by module name
// among the loaded modules; the same object drawn by its own Draw and found by picks.
#include "host/db/explode_export.h"

#include "prompts_test_fixture.h"

#include "host/base/modules.h"
#include "host/db/draw_context.h"
#include "host/db/entities/line.h"
#include "host/editor/selection_pick.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using CreateDuct = Entity* (*)(const Point3d* from, const Point3d* to, double width);

// Loads a plug-in module, finds its exported functions by module and export name, and uses them to
// create, explode, draw and pick an entity of the plug-in's own class. The lookup searches loaded
// modules only, so each test calls LoadDuctModule before it asks for an export. A created duct
// belongs to a unique_ptr until Append puts it into the drawing, and after that it is reached by
// its id.
constexpr std::wstring_view kModule = L"KxTestDuct.arx";

// The module stays loaded for the rest of the program: the class it registered lives in it.
ModuleHandle LoadDuctModule()
{
    // Static, so the module is loaded on the first call and later calls reuse that result, a
    // failure included. A failed load gives an empty handle, which stops the caller at its
    // ASSERT_TRUE.
    static const Result<ModuleHandle> loaded = LoadModule(KX_TEST_DUCT_MODULE);
    EXPECT_TRUE(loaded) << ToUtf8(loaded.error().message);
    return loaded ? *loaded : ModuleHandle{};
}

using CustomExplode = testing::InputFixture;

TEST_F(CustomExplode, FindsExportsOfLoadedModulesOnly)
{
    EXPECT_EQ(FindLoadedExport(L"KxNotLoaded.arx", "KxTestExplodeDuct"), nullptr);
    ASSERT_TRUE(LoadDuctModule());
    EXPECT_NE(FindLoadedExportAs<ExplodeExport>(kModule, "KxTestExplodeDuct"), nullptr);
    EXPECT_NE(FindLoadedExport(L"kxtestduct.ARX", "KxTestExplodeDuct"), nullptr);  // caseless
    EXPECT_EQ(FindLoadedExport(kModule, "KxNoSuchExport"), nullptr);
    // An empty export name gives null, just as an unknown one does.
    EXPECT_EQ(FindLoadedExport(kModule, ""), nullptr);
}

TEST_F(CustomExplode, TheModulesExportExplodesWhatTheHostCannot)
{
    ASSERT_TRUE(LoadDuctModule());
    auto create = FindLoadedExportAs<CreateDuct>(kModule, "KxTestCreateDuct");
    auto explode = FindLoadedExportAs<ExplodeExport>(kModule, "KxTestExplodeDuct");
    ASSERT_NE(create, nullptr);
    ASSERT_NE(explode, nullptr);
    const Point3d from(0, 0, 0);
    const Point3d to(10, 0, 0);
    // The export returns a plain pointer that the caller has to own, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<Entity> duct(create(&from, &to, 2.0));
    ASSERT_NE(duct, nullptr);
    EXPECT_EQ(duct->Class().Name(), L"KxTestDuct");
    const ObjectId id = Append(std::move(duct));

    auto opened = OpenForRead<Entity>(id);
    ASSERT_TRUE(opened);
    std::vector<std::unique_ptr<Entity>> parts;
    // The entity's own Explode declines and adds no parts, which is why the module's export is
    // needed.
    EXPECT_EQ(opened->Explode(parts), Status::NotApplicable);
    EXPECT_TRUE(parts.empty());
    // Closed before the export gets the id, so that the test does not hold the entity open during
    // that call.
    opened.Close();

    explode(id, parts);
    ASSERT_EQ(parts.size(), 4u);
    // The axis runs along y = 0 from x = 0 to x = 10, and the width 2.0 puts half on either side,
    // at y = 1 and y = -1.
    const Point3d corners[] = {{0, 1, 0}, {0, -1, 0}, {10, -1, 0}, {10, 1, 0}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* line = Cast<Line>(parts[i].get());
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(testing::SamePoint(line->Start(), corners[i]));
        // Each line ends where the next one starts. For the last, i = 3, the index (3 + 1) % 4 is
        // 0, which closes the outline.
        EXPECT_TRUE(testing::SamePoint(line->End(), corners[(i + 1) % 4]));
    }

    // An id of another kind gives nothing.
    std::vector<std::unique_ptr<Entity>> none;
    explode(AddLine({0, 0, 0}, {1, 1, 0}), none);
    EXPECT_TRUE(none.empty());
}

TEST_F(CustomExplode, ThePluginsEntityDrawsItselfAndIsPicked)
{
    ASSERT_TRUE(LoadDuctModule());
    auto create = FindLoadedExportAs<CreateDuct>(kModule, "KxTestCreateDuct");
    ASSERT_NE(create, nullptr);
    const Point3d from(0, 0, 0);
    const Point3d to(0, 10, 0);
    // This duct runs along x = 0 with width 4.0, so its long sides lie at x = -2 and x = 2.
    const ObjectId id = Append(std::unique_ptr<Entity>(create(&from, &to, 4.0)));

    DrawRecorder recorder(&Db());
    ASSERT_TRUE(recorder.Draw(*OpenForRead<Entity>(id)));
    // Drawn as one closed outline of four points, whereas the explode export gives four separate
    // lines.
    ASSERT_EQ(recorder.Items().size(), 1u);
    EXPECT_TRUE(recorder.Items()[0].closed);
    EXPECT_EQ(recorder.Items()[0].points.size(), 4u);

    // The pick is 0.5 from the side at x = 2, within the 1.0 given, but 2.5 from the axis. It can
    // therefore hit only through the outline that the entity draws.
    const auto hits = EntitiesAt(Db().ModelSpaceId(), {2.5, 5, 0}, 1.0);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].entity, id);
}

}  // namespace
}  // namespace host
