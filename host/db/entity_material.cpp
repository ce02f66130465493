// An entity's material and transparency: common groups 347 and 440, kept with the groups read
// as they are (Entity::RareProperties::keptCommon) so a file's values and ours are one field.
#include "host/db/entity.h"

#include "host/db/database.h"
#include "host/db/material.h"
#include "host/db/open.h"

namespace host {

namespace {

// Reads and writes an entity's material and transparency as coded groups in the keptCommon list of
// its rare properties. A getter gives a null id or nullopt when the rare part, the group or the
// expected value type is absent. A setter prepares the entity, removes the old group, adds one
// when there is a value and ends with DropDefaultRare.
constexpr int kEntityMaterialGroup = 347;
constexpr int kEntityTransparencyGroup = 440;
// 440 holds the kind in its top byte: 2 is a value in the low byte.
constexpr std::uint32_t kTransparencyByValue = 0x02000000u;

}  // namespace

ObjectId Entity::MaterialId() const
{
    if (m_rare == nullptr)
        return {};
    const CodedValue* group = FindCode(m_rare->keptCommon, kEntityMaterialGroup);
    if (group == nullptr)
        return {};
    const auto* id = std::get_if<ObjectId>(&group->value);
    return id != nullptr ? *id : ObjectId{};
}

Status Entity::SetMaterialId(ObjectId material)
{
    // A null id clears the material, and an entity outside a database has none to compare with, so
    // both skip the check.
    if (!material.IsNull() && IsDatabaseResident()) {
        auto opened = OpenForRead<Material>(material);
        if (!opened)
            return opened.status() == Status::WrongKind ? Status::WrongKind : opened.status();
        if (opened->GetDatabase() != GetDatabase())
            return Status::WrongKind;
    }
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Removing first keeps one 347 group at most; the null test avoids making a rare part just to
    // clear it.
    if (m_rare != nullptr)
        std::erase_if(m_rare->keptCommon,
                      [](const CodedValue& g) { return g.code == kEntityMaterialGroup; });
    if (!material.IsNull())
        MutableRare().keptCommon.push_back({kEntityMaterialGroup, material});
    DropDefaultRare();
    return Status::Ok;
}

std::optional<std::uint8_t> Entity::TransparencyAlpha() const
{
    if (m_rare == nullptr)
        return std::nullopt;
    const CodedValue* group = FindCode(m_rare->keptCommon, kEntityTransparencyGroup);
    if (group == nullptr)
        return std::nullopt;
    const auto* raw = std::get_if<std::int32_t>(&group->value);
    if (raw == nullptr)
        return std::nullopt;
    // Unsigned, so that the mask works on plain bits.
    const auto value = static_cast<std::uint32_t>(*raw);
    if ((value & 0xFF000000u) != kTransparencyByValue)
        return std::nullopt;
    return static_cast<std::uint8_t>(value & 0xFFu);
}

Status Entity::SetTransparencyAlpha(std::optional<std::uint8_t> alpha)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    if (m_rare != nullptr)
        std::erase_if(m_rare->keptCommon,
                      [](const CodedValue& g) { return g.code == kEntityTransparencyGroup; });
    // An alpha of 128 is stored as 0x02000080; 0 is a value too and is stored, unlike nullopt.
    if (alpha)
        MutableRare().keptCommon.push_back(
            {kEntityTransparencyGroup, static_cast<std::int32_t>(kTransparencyByValue | *alpha)});
    DropDefaultRare();
    return Status::Ok;
}

}  // namespace host
