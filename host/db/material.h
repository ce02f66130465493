// Materials: the drawing's material dictionary ("ACAD_MATERIAL" in the named-object dictionary)
// and its MATERIAL objects. The host models a material's name, description, diffuse colour and
// opacity; every other group a file gives (maps, specular and reflection settings) is kept as
// read and written back. An entity names its material by id (Entity::MaterialId, group 347).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/base/result.h"
#include "host/db/object.h"
#include "host/export.h"

namespace host {

class Database;

// How a material's colour is chosen: from the object's own colour, or the material's value.
enum class MaterialColorMethod : std::int16_t { Current = 0, Override = 1 };

struct MaterialColor {
    MaterialColorMethod method = MaterialColorMethod::Current;
    double factor = 1.0;
    std::uint32_t rgb = 0;  // 0xRRGGBB, used with Override
    bool operator==(const MaterialColor&) const = default;
};

class HOST_API Material final : public DbObject {
public:
    Material() = default;
    explicit Material(std::wstring_view name);
    ~Material() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const std::wstring& MaterialName() const { return m_name; }
    const std::wstring& Description() const { return m_description; }
    const MaterialColor& Diffuse() const { return m_diffuse; }
    // 0 (clear) to 1 (opaque).
    double Opacity() const { return m_opacity; }

    // Each needs write. InvalidInput for an empty name, a factor outside 0-1, an rgb above
    // 0xFFFFFF or an opacity outside 0-1 (NaN included); nothing changes then.
    Status SetMaterialName(std::wstring_view name);
    Status SetDescription(std::wstring_view text);
    Status SetDiffuse(const MaterialColor& color);
    Status SetOpacity(double opacity);

    // Subclass "AcDbMaterial": 1 name, 2 description, 71 diffuse method, 41 diffuse factor,
    // 91 diffuse colour (0xRRGGBB), 140 opacity, then the groups kept from the file.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    Material(const Material&) = default;
    std::wstring m_name;
    std::wstring m_description;
    MaterialColor m_diffuse;
    double m_opacity = 1.0;
    CodedList m_keptGroups;
};

// The drawing's material dictionary; KeyNotFound when it has none and create is false. Creating
// adds it to the named-object dictionary.
HOST_API Result<ObjectId> MaterialDictionaryId(Database& db, bool create = false);
// The material of that name (caseless); KeyNotFound when there is none.
HOST_API Result<ObjectId> FindMaterial(Database& db, std::wstring_view name);
// Adds the material under its own name; DuplicateKey when the dictionary holds that name already
// (the existing material is left as it is). On failure the material is destroyed.
HOST_API Result<ObjectId> AddMaterial(Database& db, std::unique_ptr<Material> material);

}  // namespace host
