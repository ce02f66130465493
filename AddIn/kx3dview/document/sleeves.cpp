/*
 * Turns the text attributes of a sleeve into a solid that belongs to no drawing yet. SleeveOf
 * reads the texts unparsed, SleeveSectionOf decides between round and rectangular, and
 * MakeSleeveSolid parses the rest, builds the body at the origin and places it.
 */
#include "AddIn/kx3dview/document/sleeves.h"

#include "kxcomn/data/attribute_data.h"

#include "host/db/entities/opaque_entity.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <cwchar>

namespace kx3d {

namespace {

double SleeveNumber(const std::wstring& text)
{
    // Parsing stops at the first character that does not fit, and text with no leading number
    // gives 0.
    return std::wcstod(text.c_str(), nullptr);
}

}  // namespace

SleeveSection SleeveSectionOf(const std::wstring& size)
{
    SleeveSection section;
    // The text is split before parsing because wcstod would read "0x50" whole as hexadecimal 80.
    // Here "0x50" becomes round with radius 50, "100x200" a box section 100 wide and 200 high, and
    // "75" round with radius 75.
    const std::size_t x = size.find(L'x');
    if (x == std::wstring::npos) {
        section.radius = SleeveNumber(size);
        return section;
    }
    section.width = SleeveNumber(size.substr(0, x));
    section.height = SleeveNumber(size.substr(x + 1));
    if (section.width == 0.0) {
        section.radius = section.height;
        return section;
    }
    section.round = false;
    return section;
}

std::unique_ptr<host::Solid3d> MakeSleeveSolid(const SleeveAttributes& sleeve, const host::Point3d& at,
                                               double groundZ)
{
    const double length = SleeveNumber(sleeve.length);
    const double direction = SleeveNumber(sleeve.direction);
    const SleeveSection section = SleeveSectionOf(sleeve.size);
    const host::Point3d middle{at.x, at.y, groundZ + SleeveNumber(sleeve.height)};
    // Made lying along x about the origin, turned to the plan direction, then moved to the middle.
    host::Matrix3d place = host::Matrix3d::Translation(middle - host::Point3d::kOrigin) *
                           host::Matrix3d::Rotation(direction, {0, 0, 1});
    std::optional<host::Result<host::SolidModel>> body;
    if (section.round) {
        body.emplace(host::SolidModel::Frustum(length, section.radius, section.radius));
        // The cylinder is made standing along z, so a quarter turn about y lays it along x like
        // the box. Being the rightmost factor, this turn is applied before the plan direction and
        // the move.
        place = place * host::Matrix3d::Rotation(1.5707963267948966, {0, 1, 0});
    } else {
        body.emplace(host::SolidModel::Box(length, section.width, section.height));
    }
    if (!*body)
        return nullptr;
    auto placed = (**body).Transformed(place);
    if (!placed)
        return nullptr;
    return std::make_unique<host::Solid3d>(std::move(*placed));
}

std::optional<SleeveAttributes> SleeveOf(host::ObjectId entity)
{
    CAttributeData attributes;
    // SLV1 serves purely as the marker; the other attributes may be empty and then parse as 0.
    if (attributes.GetValueAttID(entity, L"SLV1").empty())
        return std::nullopt;
    return SleeveAttributes{attributes.GetValueAttID(entity, L"S120"),
                            attributes.GetValueAttID(entity, L"SLV3"),
                            attributes.GetValueAttID(entity, L"SLV4"),
                            attributes.GetValueAttID(entity, L"S401")};
}

}  // namespace kx3d
