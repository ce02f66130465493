// The two readout dimensions of the running drag and the guide lines drawn with them.
#include "hostutil/annotation.h"
#include "hostutil/annotation_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_entity.h"
#include "hostutil/drag/drag_shared.h"

#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/world_draw.h"
#include "host/editor/sysvars.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <span>

using hostutil::drag::Shared;

namespace {

host::Entity* NewReadoutDimension()
{
    dimdata description;
    std::memset(&description, 0, sizeof description);
    description.kind = 1;  // aligned
    description.oblique = 0;
    description.arrow1 = 17;
    description.arrow2 = 17;
    description.arrowSize = 1.0;
    description.textGap = 0.2;
    description.textHeight = 1.5;
    description.textFit = 3;
    description.defaultTextPosition = true;
    const std::vector<host::Point3d> points(3, host::Point3d());
    std::unique_ptr<host::Entity> dimension;
    if (!hostutil::annotation::MakeDimension(points, description, dimension) ||
        dimension == nullptr)
        return nullptr;
    (void)dimension->SetLinetype(L"CONTINUOUS");
    if (auto* d = host::Cast<host::Dimension>(dimension.get()))
        (void)d->SetDimVar(L"DIMSCALE", 1.0);  // the readout keeps unit scale
    return dimension.release();
}

host::Point3d Mid(const host::Point3d& a, const host::Point3d& b)
{
    return host::Point3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0.0);
}

// Sets a readout dimension between two points, in the plane at the drawing's elevation, sized
// to the view so it keeps its size on screen, and draws it.
void DrawDimension(host::WorldDraw& context, host::Entity* entity, const host::Point3d& a,
                   const host::Point3d& b, double elevation, bool noFirstArrow)
{
    auto* dimension = host::Cast<host::AlignedDimension>(entity);
    if (dimension == nullptr)
        return;
    const double viewSize = host::GetVarReal(L"VIEWSIZE");
    (void)dimension->SetXLine1Point(a);
    (void)dimension->SetXLine2Point(b);
    (void)dimension->SetDimLinePoint(Mid(a, b));
    (void)dimension->SetElevation(elevation);
    (void)dimension->SetDimVar(L"DIMTXT", viewSize / 80);
    (void)dimension->SetDimVar(L"DIMASZ", viewSize / 70);
    (void)dimension->SetDimVar(L"DIMGAP", viewSize / 120);
    (void)dimension->SetDimVar(L"DIMTIH", 0);
    (void)dimension->SetDimVar(L"DIMTOH", 0);
    if (noFirstArrow)
        (void)dimension->SetDimVar(L"DIMBLK1", std::wstring(L"_NONE"));
    context.Geometry().Draw(*dimension);
}

}  // namespace

namespace hostutil::drag {

void CreateReadoutDimensions()
{
    if (Shared().xDimension == nullptr)
        Shared().xDimension = NewReadoutDimension();
    if (Shared().yDimension == nullptr)
        Shared().yDimension = NewReadoutDimension();
}

void DeleteReadoutDimensions()
{
    delete Shared().xDimension;
    delete Shared().yDimension;
    Shared().xDimension = nullptr;
    Shared().yDimension = nullptr;
}

}  // namespace hostutil::drag

void CDrag::OptionDrag(host::WorldDraw* world, host::ViewportDraw* viewport)
{
    if (m_lockKind != 2 && m_lockKind != 3)
        return;
    // Line form: the readout line. Rectangle form: the rectangle with sides along the base angle
    // and at right angles to it, the two readout points at opposite corners c0 and c2.
    const host::Point3d c0 = m_readoutLine[0];
    const host::Point3d c2 = m_readoutLine[1];
    const bool lineForm = m_dispMode == 1 || m_lockKind == 3;
    const double base = m_baseAngle * std::numbers::pi / 180.0;
    const double ux = std::cos(base), uy = std::sin(base);
    const double along = (c2.x - c0.x) * ux + (c2.y - c0.y) * uy;
    const host::Point3d c1(c0.x + along * ux, c0.y + along * uy, c0.z);
    const host::Point3d c3(c2.x - along * ux, c2.y - along * uy, c2.z);
    const host::Point3d line[2] = {c0, c2};
    const host::Point3d outline[5] = {c0, c1, c2, c3, c0};

    host::WorldDraw* context = world != nullptr ? world : viewport;
    if (context == nullptr) {
        if (lineForm)
            DrawGuidesOnScreen(line, 2);
        else
            DrawGuidesOnScreen(outline, 5);
        return;
    }
    m_screenDrawn = 0;
    context->Traits().SetLinetype(L"CONTINUOUS");
    context->Traits().SetColor(0);
    if (lineForm) {
        if (Shared().xDimension != nullptr)
            DrawDimension(*context, Shared().xDimension, c0, c2, m_elevation, false);
        else
            context->Geometry().Polyline(line);
        return;
    }
    if (Shared().xDimension != nullptr && Shared().yDimension != nullptr) {
        DrawDimension(*context, Shared().xDimension, c2, c3, m_elevation, true);
        DrawDimension(*context, Shared().yDimension, c3, c0, m_elevation, true);
        context->Geometry().Polyline(std::span(outline, 3));
    } else {
        context->Geometry().Polyline(outline);
    }
}
