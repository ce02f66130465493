// Viewports: windows on paper space that show model space from a view (centre, height,
// direction, target, twist), with layers frozen in them alone.
#pragma once

#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <cstdint>

namespace host {

class HOST_API Viewport final : public Entity {
    template <class T>
    friend struct DxfFields;
public:
    Viewport() = default;
    Viewport(const Point3d& centerPoint, double width, double height);
    ~Viewport() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // The window on paper (paper space coordinates).
    const Point3d& CenterPoint() const { return m_center; }
    Status SetCenterPoint(const Point3d& p);
    // Width and height: greater than 0 (InvalidInput otherwise).
    double Width() const { return m_width; }
    Status SetWidth(double width);
    double Height() const { return m_height; }
    Status SetHeight(double height);

    // The view: its centre in display coordinates, the model height it shows, the direction
    // from the target to the eye, the target, and the twist about the direction.
    const Point2d& ViewCenter() const { return m_viewCenter; }
    Status SetViewCenter(const Point2d& p);
    double ViewHeight() const { return m_viewHeight; }
    Status SetViewHeight(double height);
    const Vector3d& ViewDirection() const { return m_viewDirection; }
    // A zero vector is InvalidInput.
    Status SetViewDirection(const Vector3d& direction);
    const Point3d& ViewTarget() const { return m_viewTarget; }
    Status SetViewTarget(const Point3d& target);
    // DXF group 51 holds degrees.
    double TwistRad() const { return m_twistRad; }
    Status SetTwistRad(double angleRad);
    double LensLength() const { return m_lensLength; }
    Status SetLensLength(double length);
    // Model units per paper unit shown: view height over window height.
    double CustomScale() const { return m_viewHeight / m_height; }

    // The viewport's number (DXF group 69): 1 is the paper space view itself; 0 while unset.
    std::int16_t Number() const { return m_number; }
    Status SetNumber(std::int16_t number);
    bool IsOn() const { return m_on; }
    Status SetOn(bool on);

    // Layers frozen in this viewport only.
    const ObjectIdList& FrozenLayers() const { return m_frozenLayers; }
    bool IsLayerFrozen(ObjectId layer) const;
    Status FreezeLayers(const ObjectIdList& layers);
    Status ThawLayers(const ObjectIdList& layers);
    Status ThawAllLayers();
    // The entity whose outline clips the viewport; null for the rectangle.
    ObjectId ClipEntityId() const { return m_clipEntityId; }
    Status SetClipEntityId(ObjectId entity);

    // The window's rectangle.
    Result<Extents3d> GeomExtents() const override;
    // Moves the window and scales it (the view stays); NotApplicable unless uniform.
    Status TransformBy(const Matrix3d& m) override;

    // Subclass "AcDbViewport": 10, 40, 41, 68, 69, 12, 16, 17, 42, 45, 51, 331 frozen layers,
    // 340 clip entity, 90 flags.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    Viewport(const Viewport&) = default;

    Point3d m_center;
    double m_width = 297.0;
    double m_height = 210.0;
    Point2d m_viewCenter;
    double m_viewHeight = 210.0;
    Vector3d m_viewDirection = Vector3d::kZAxis;
    Point3d m_viewTarget;
    double m_twistRad = 0.0;
    double m_lensLength = 50.0;
    std::int16_t m_number = 0;
    bool m_on = true;
    ObjectIdList m_frozenLayers;
    ObjectId m_clipEntityId;
    std::int32_t m_flags = 0;
};

}  // namespace host
