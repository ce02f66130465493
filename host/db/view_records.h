// Named views, user coordinate systems and viewport configurations ("*Active").
#pragma once

#include <memory>

#include "host/db/symbol_table.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

// How a view or viewport record looks at the drawing; the editor's current view is ViewParams
// (host/editor/view.h). The centre is in display coordinates (x, y); sizes in drawing units.
struct ViewRecordParams {
    Point2d center;
    double height = 1.0;
    double width = 1.0;
    Vector3d direction = Vector3d::kZAxis;  // from the target towards the viewer
    Point3d target;
    double lensLengthMm = 50.0;
    double frontClip = 0.0;
    double backClip = 0.0;
    double twistRad = 0.0;
    // The view mode bits (DXF group 71): 1 perspective, 2 front clipping, 4 back clipping,
    // 16 the front clip plane at frontClip rather than at the eye.
    int viewMode = 0;
};

class HOST_API ViewRecord final : public SymbolRecord {
public:
    ViewRecord() = default;
    explicit ViewRecord(std::wstring_view name);
    ~ViewRecord() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const ViewRecordParams& View() const { return m_view; }
    Status SetView(const ViewRecordParams& view);

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    ViewRecord(const ViewRecord&) = default;
    ViewRecordParams m_view;
};

class HOST_API UcsRecord final : public SymbolRecord {
public:
    UcsRecord() = default;
    explicit UcsRecord(std::wstring_view name);
    ~UcsRecord() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const Point3d& Origin() const { return m_origin; }
    const Vector3d& XAxis() const { return m_xAxis; }
    const Vector3d& YAxis() const { return m_yAxis; }
    // The axes must be non-zero and perpendicular (InvalidInput otherwise); kept unit length.
    Status Set(const Point3d& origin, const Vector3d& xAxis, const Vector3d& yAxis);

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    UcsRecord(const UcsRecord&) = default;
    Point3d m_origin;
    Vector3d m_xAxis = Vector3d::kXAxis;
    Vector3d m_yAxis = Vector3d::kYAxis;
};

class HOST_API ViewportRecord final : public SymbolRecord {
public:
    ViewportRecord() = default;
    explicit ViewportRecord(std::wstring_view name);
    ~ViewportRecord() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const ViewRecordParams& View() const { return m_view; }
    Status SetView(const ViewRecordParams& view);
    // The viewport's place on the screen, 0 to 1 in both directions.
    const Point2d& LowerLeft() const { return m_lowerLeft; }
    const Point2d& UpperRight() const { return m_upperRight; }
    Status SetCorners(const Point2d& lowerLeft, const Point2d& upperRight);
    // Layers frozen in this viewport alone (a null id is ignored); kept in DXF group 331, one
    // group per layer, as paper-space viewports keep theirs.
    const ObjectIdList& FrozenLayers() const { return m_frozenLayers; }
    bool IsLayerFrozen(ObjectId layer) const;
    Status SetLayerFrozen(ObjectId layer, bool frozen);
    // The viewport's visual style by name (VSCURRENT's values: "2" the 2D wireframe, "3", "r",
    // ...). Kept while the drawing is open, not in the file: the file names visual style objects
    // the host does not have.
    const std::wstring& VisualStyle() const { return m_visualStyle; }
    Status SetVisualStyle(std::wstring_view name);

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    ViewportRecord(const ViewportRecord&) = default;
    ViewRecordParams m_view;
    ObjectIdList m_frozenLayers;
    Point2d m_lowerLeft{0.0, 0.0};
    Point2d m_upperRight{1.0, 1.0};
    std::wstring m_visualStyle = L"2";
};

}  // namespace host
