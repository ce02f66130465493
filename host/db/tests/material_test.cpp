// Materials in the drawing: the material object's checked setters, the material dictionary, and
// an entity's material and transparency.
#include "host/db/material.h"

#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/tests/db_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace host {
namespace {

TEST(Material, SettersRefuseValuesOutsideTheirRangeAndKeepTheOldOne)
{
    Material material(L"mat255000000");
    ASSERT_EQ(material.SetDiffuse({MaterialColorMethod::Override, 1.0, 0xFF0000}), Status::Ok);
    ASSERT_EQ(material.SetOpacity(0.4), Status::Ok);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        MaterialColor diffuse;
    } const badColours[] = {
        {"factor above 1", {MaterialColorMethod::Override, 1.5, 0x00FF00}},
        {"negative factor", {MaterialColorMethod::Override, -0.1, 0x00FF00}},
        {"NaN factor", {MaterialColorMethod::Override, nan, 0x00FF00}},
        {"rgb past 24 bits", {MaterialColorMethod::Override, 1.0, 0x1000000}},
        {"unknown method", {static_cast<MaterialColorMethod>(5), 1.0, 0x00FF00}},
    };
    for (const Case& c : badColours) {
        EXPECT_EQ(material.SetDiffuse(c.diffuse), Status::InvalidInput) << c.what;
        EXPECT_EQ(material.Diffuse().rgb, 0xFF0000u) << c.what;
    }
    for (double bad : {-0.01, 1.01, nan})
        EXPECT_EQ(material.SetOpacity(bad), Status::InvalidInput) << bad;
    EXPECT_DOUBLE_EQ(material.Opacity(), 0.4);
    EXPECT_EQ(material.SetMaterialName(L""), Status::InvalidInput);
    EXPECT_EQ(material.MaterialName(), L"mat255000000");
}

TEST(Material, TheDictionaryIsMadeOnFirstAddAndKeepsTheFirstMaterialOfAName)
{
    Database db = Database::CreateDefault();
    EXPECT_EQ(FindMaterial(db, L"glass").status(), Status::KeyNotFound);

    auto first = std::make_unique<Material>(L"glass");
    ASSERT_EQ(first->SetDiffuse({MaterialColorMethod::Override, 1.0, 0x0000FF}), Status::Ok);
    auto added = AddMaterial(db, std::move(first));
    ASSERT_TRUE(added);
    EXPECT_TRUE(MaterialDictionaryId(db));
    auto second = std::make_unique<Material>(L"GLASS");
    ASSERT_EQ(second->SetDiffuse({MaterialColorMethod::Override, 1.0, 0x00FF00}), Status::Ok);
    EXPECT_EQ(AddMaterial(db, std::move(second)).status(), Status::DuplicateKey);

    auto found = FindMaterial(db, L"Glass");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, *added);
    EXPECT_EQ(OpenForRead<Material>(*found)->Diffuse().rgb, 0x0000FFu);
    EXPECT_EQ(AddMaterial(db, nullptr).status(), Status::InvalidInput);
}

TEST(Material, AnEntityNamesItsMaterialAndTransparencyAndCanDropThem)
{
    Database db = Database::CreateDefault();
    auto material = AddMaterial(db, std::make_unique<Material>(L"steel"));
    ASSERT_TRUE(material);
    const ObjectId line = test::AppendToModelSpace(
        db, std::make_unique<Line>(Point3d{0, 0, 0}, Point3d{10, 0, 0}));
    {
        auto entity = OpenForWrite<Entity>(line);
        EXPECT_TRUE(entity->MaterialId().IsNull());
        EXPECT_FALSE(entity->TransparencyAlpha());
        ASSERT_EQ(entity->SetMaterialId(*material), Status::Ok);
        ASSERT_EQ(entity->SetTransparencyAlpha(std::uint8_t{102}), Status::Ok);
        // A layer is not a material.
        EXPECT_EQ(entity->SetMaterialId(entity->LayerId()), Status::WrongKind);
    }
    {
        auto entity = OpenForRead<Entity>(line);
        EXPECT_EQ(entity->MaterialId(), *material);
        EXPECT_EQ(entity->TransparencyAlpha(), std::optional<std::uint8_t>(102));
    }
    {
        auto entity = OpenForWrite<Entity>(line);
        ASSERT_EQ(entity->SetMaterialId(ObjectId{}), Status::Ok);
        ASSERT_EQ(entity->SetTransparencyAlpha(std::nullopt), Status::Ok);
        EXPECT_TRUE(entity->MaterialId().IsNull());
        EXPECT_FALSE(entity->TransparencyAlpha());
    }
}

}  // namespace
}  // namespace host
