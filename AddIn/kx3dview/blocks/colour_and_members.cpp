// The fitting colour of a part and the solids of girders and columns from their section outline.
#include "AddIn/kx3dview/blocks/part_blocks.h"

#include "AddIn/kx3dview/context/layer_routines.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entity.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"
#include "host/ui/aci_colors.h"
#include "host/ui/aci_match.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kx3d {

namespace {

constexpr double kMemberDegree = std::numbers::pi / 180.0;

int ColourChannelClamped(int value)
{
    return std::clamp(value, 0, 255);
}

Rgb3 ShiftedColour(const Rgb3& c, const RgbOffset& by, int sign)
{
    return {ColourChannelClamped(c.red + sign * by.red), ColourChannelClamped(c.green + sign * by.green),
            ColourChannelClamped(c.blue + sign * by.blue)};
}

Rgb3 RgbOfPartColour(const host::Color& colour)
{
    if (colour.IsTrueColor()) {
        const std::uint32_t rgb = colour.TrueColor();
        return {static_cast<int>((rgb >> 16) & 0xff), static_cast<int>((rgb >> 8) & 0xff),
                static_cast<int>(rgb & 0xff)};
    }
    const host::Rgb aci = host::AciToRgb(colour.Index());
    return {aci.r, aci.g, aci.b};
}

}  // namespace

Rgb3 FittingColourOf(const Rgb3& colour, int material)
{
    const Cenv3d& env = Env();
    const RgbOffset notSet{255, 255, 255};
    const RgbOffset& offset =
        (material == 1 || material == 2) && !(env.flexColour == notSet) ? env.flexColour
                                                                         : env.elbowColour;
    const Rgb3 added = ShiftedColour(colour, offset, 1);
    if (added == colour)
        return ShiftedColour(colour, env.elbowColour, -1);
    return added;
}

bool fittingColour(const C3dPartContext& builder, host::Entity& entity, const Ckx2dparts& part)
{
    host::Color colour = part.colour;
    if (colour.IsByLayer() || colour.IsByBlock()) {
        if (!LayerColour(builder, part.layer, colour))
            return false;
    }
    const int material = static_cast<int>(part.attributeNumber(L"材質"));
    const Rgb3 shifted = FittingColourOf(RgbOfPartColour(colour), material);
    const host::Rgb rgb{static_cast<std::uint8_t>(shifted.red),
                        static_cast<std::uint8_t>(shifted.green),
                        static_cast<std::uint8_t>(shifted.blue)};
    // The nearest index colour stands for it where only indexes are understood.
    (void)entity.SetColor(host::Color::FromRgb(rgb.r, rgb.g, rgb.b, host::NearestColorIndex(rgb)));
    return true;
}

std::vector<std::unique_ptr<host::Line>> MemberOutlineLines(const std::vector<host::Point3d>& outline,
                                                            const host::Point3d& a0,
                                                            double rollDegrees)
{
    const host::Matrix3d roll = host::Matrix3d::Rotation(std::trunc(rollDegrees) * kMemberDegree,
                                                         host::Vector3d(0, 0, 1), a0);
    std::vector<std::unique_ptr<host::Line>> lines;
    const auto add = [&](const host::Point3d& a, const host::Point3d& b) {
        auto line = std::make_unique<host::Line>(a, b);
        (void)line->TransformBy(roll);
        lines.push_back(std::move(line));
    };
    for (std::size_t i = 1; i < outline.size(); ++i)
        add(outline[i - 1], outline[i]);
    if (outline.size() > 2 && outline.back().DistanceTo(outline.front()) > 0.05)
        add(outline.back(), outline.front());
    return lines;
}

int GirderTurnDegrees(const host::Point3d& a0, const host::Point3d& a1)
{
    double alpha = std::atan2(a1.y - a0.y, a1.x - a0.x);
    if (alpha < 0)
        alpha += 2 * std::numbers::pi;
    const int t = static_cast<int>(alpha / kMemberDegree);
    return t >= 90 && t < 270 ? 270 : 90;
}

bool memberSolid(double height, std::unique_ptr<host::Solid3d>& solid,
                 const std::vector<host::Point3d>& outline, const host::Point3d& a0,
                 const host::Point3d& a1, double rollDegrees, bool alongAxis)
{
    // The outline is drawn in plan at a0's height: for a girder x runs across the axis and y
    // up (its depth below a0), for a column it is the section itself.
    std::vector<std::unique_ptr<host::Line>> lines = MemberOutlineLines(outline, a0, rollDegrees);
    const double alpha = std::atan2(a1.y - a0.y, a1.x - a0.x);
    if (alongAxis) {
        // Its y now points along the axis, its x across it.
        const host::Matrix3d turn = host::Matrix3d::Rotation(std::numbers::pi / 2 + alpha,
                                                             host::Vector3d(0, 0, 1), a0);
        for (auto& line : lines)
            (void)line->TransformBy(turn);
    }
    // The region the lines bound, in their order, as one closed chain.
    std::vector<host::Point3d> chain;
    for (const auto& line : lines)
        if (auto start = line->StartPoint())
            chain.push_back(*start);
    auto region = host::SolidRegion::FromClosedChain(chain);
    if (!region)
        return false;
    // Upwards whichever way the outline winds.
    const double length = a0.DistanceTo(a1);
    auto model = host::SolidModel::Extrude(*region, region->Normal().z < 0 ? -length : length);
    if (!model)
        return false;
    if (alongAxis) {
        // The upright extrusion is laid down along the axis by the girder's turn about the level
        // line across the axis through a0, pointed so that the turn brings the top towards a1 and
        // the outline's y upright; then lifted by the height.
        const int g = GirderTurnDegrees(a0, a1);
        host::Vector3d across(-std::sin(alpha), std::cos(alpha), 0);
        if (g == 270)
            across = -across;
        model = model->Transformed(host::Matrix3d::Rotation(g * kMemberDegree, across, a0));
        if (model)
            model = model->Transformed(host::Matrix3d::Translation(host::Vector3d(0, 0, height)));
        if (!model)
            return false;
    }
    solid = std::make_unique<host::Solid3d>(std::move(*model));
    return true;
}

}  // namespace kx3d
