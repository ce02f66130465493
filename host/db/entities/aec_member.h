// Structural members of the building model (beams, girders, columns): an axis from a start to an
// end point, a rectangular section of a width and a depth placed on the axis by a justification
// 1-9, the member's type code and the name of its member style. Three classes share the data:
// the structural member itself, a frame member and a panel member. They explode into the
// section's box, twelve edges, and the axis as a thirteenth line.
#pragma once

#include "host/db/coded_value.h"
#include "host/db/entity.h"
#include "host/export.h"
#include "host/geom/plane.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

class DxfSection;

// A property set attached to a member, as the building model's import gives it: the set's name
// and its properties (name and value text) in order.
struct AecProperty {
    std::wstring name;
    std::wstring value;
    friend bool operator==(const AecProperty&, const AecProperty&) = default;
};
struct AecPropertySet {
    std::wstring name;
    std::vector<AecProperty> properties;
    friend bool operator==(const AecPropertySet&, const AecPropertySet&) = default;
};

class HOST_API AecMember : public Entity {
public:
    ~AecMember() override;
    static const ClassInfo& Type();

    // Justification: 1-3 put the axis on the section's top edge, 4-6 on its middle, 7-9 on its
    // bottom edge; 1, 4, 7 on its left side, 2, 5, 8 on its middle, 3, 6, 9 on its right side
    // (seen from the start along the axis). 0 leaves the placement to the member's style, which
    // for the host's rectangular sections is the middle centre, as 5.
    static constexpr int kStyleDefault = 0;
    static constexpr int kTopCentre = 2;
    static constexpr int kMiddleCentre = 5;
    static bool IsJustification(int code) { return code >= 0 && code <= 9; }

    const Point3d& Start() const { return m_start; }
    const Point3d& End() const { return m_end; }
    // Sets both ends at once (a member never has one end moved without the other in view).
    Status SetAxis(const Point3d& start, const Point3d& end);
    double Length() const { return m_start.DistanceTo(m_end); }
    int Justification() const { return m_justification; }
    // InvalidInput outside 0-9.
    Status SetJustification(int code);
    double Width() const { return m_width; }
    double Depth() const { return m_depth; }
    // InvalidInput for a negative size.
    Status SetSection(double width, double depth);
    int TypeCode() const { return m_typeCode; }
    Status SetTypeCode(int code);
    const std::wstring& StyleName() const { return m_styleName; }
    Status SetStyleName(std::wstring_view name);
    // The section turned about the axis, counter-clockwise seen from the end, in radians.
    double RollRad() const { return m_rollRad; }
    // InvalidInput for a value that is not finite.
    Status SetRoll(double rollRad);
    // Whether the member takes its section from its style when the style has one (true), or
    // keeps its own width and depth (false, the default).
    bool SectionFromStyle() const { return m_sectionFromStyle; }
    Status SetSectionFromStyle(bool fromStyle);
    // What the member shows in a view: its body as modelled (the default), its outline seen
    // from above in a plan, or its cut face in a section looking across it. Views choose it
    // (DisplayForViewDirection); the member's geometry and explosion do not depend on it.
    enum class DisplayRep : int { Model = 0, Plan = 1, Section = 2 };
    DisplayRep Display() const { return m_display; }
    // InvalidInput for a value that is none of the three.
    Status SetDisplay(DisplayRep rep);
    // The representation for a view looking along viewDirection (from the target towards the
    // viewer): Plan within 1e-6 of the z axis either way, Section for a horizontal direction,
    // Model for any other and for a zero direction.
    static DisplayRep DisplayForViewDirection(const Vector3d& viewDirection);
    // How far the member reaches beyond its start and beyond its end along its axis (negative:
    // short of it); 0 by default. The axis points stay where they are set; the body runs from
    // BodyStart to BodyEnd.
    double StartOffset() const { return m_startOffset; }
    double EndOffset() const { return m_endOffset; }
    // The ends of the member's body: start - start offset and end + end offset along the axis
    // direction (the axis points themselves for a zero-length axis).
    Point3d BodyStart() const;
    Point3d BodyEnd() const;
    // InvalidInput for a value that is not finite.
    Status SetStartOffset(double offset);
    Status SetEndOffset(double offset);
    // End selectors of TrimByPlane: the start, the end, or whichever end lies nearer the plane.
    static constexpr int kTrimStart = 1;
    static constexpr int kTrimEnd = 2;
    static constexpr int kTrimNearerEnd = 16;
    // Cuts the body at the plane through point with the normal (aec_member_trim.cpp): the selected
    // axis end moves to where the axis line meets the plane and that end's offset becomes 0, so
    // the body ends on the plane. NotApplicable for an axis parallel to the plane or a damaged
    // member, InvalidInput for a zero normal, an unknown selector, or a cut that would leave the
    // body no length.
    Status TrimByPlane(const Point3d& point, const Vector3d& normal, int endSelector);
    // The plane the last TrimByPlane cut that end at (aec_member_mirror.cpp); empty for an end
    // never cut. Transformations carry the planes with the member.
    const std::optional<Plane>& StartCut() const { return m_startCut; }
    const std::optional<Plane>& EndCut() const { return m_endCut; }

    // Whether the member has been reflected an odd number of times by MirrorAcross, so that its
    // profile lies turned over, and the plane of its last reflection.
    bool IsMirrored() const { return m_mirrored; }
    const Plane& MirrorPlane() const { return m_mirrorPlane; }
    // Reflects the member across the plane and turns the mirror flag over. InvalidInput for a
    // zero normal.
    Status MirrorAcross(const Plane& plane);
    // A member read from a file whose axis or justification could not be taken: it keeps its
    // fields for writing back, answers no geometry and explodes into nothing.
    bool IsDamaged() const { return m_damaged; }

    // The attached property sets in the order attached.
    const std::vector<AecPropertySet>& PropertySets() const { return m_propertySets; }
    // Needs write. InvalidInput for an empty set name, DuplicateKey for a set of that name
    // (compared ignoring case) attached already.
    Status AttachPropertySet(AecPropertySet set);

    Result<Extents3d> GeomExtents() const override;
    Status TransformBy(const Matrix3d& m) override;
    // The body's box: its four long edges, the four edges of the start section, the four of the
    // end section, then the body's axis: 13 lines. NotApplicable for a damaged member, a
    // zero-length axis or offsets that leave the body no length.
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;
    // The CLASS record a drawing file holding members of this class needs.
    const CodedList& ClassRecordFields() const;

protected:
    AecMember() = default;
    AecMember(const AecMember&) = default;

private:
    void AppendCutAndMirrorFields(CodedList& out) const;
    void ReadCutAndMirrorFields(const DxfSection& section);

    Point3d m_start;
    Point3d m_end{1.0, 0.0, 0.0};
    int m_justification = kTopCentre;
    double m_width = 0.0;
    double m_depth = 0.0;
    int m_typeCode = 0;
    std::wstring m_styleName;
    double m_rollRad = 0.0;
    bool m_sectionFromStyle = false;
    DisplayRep m_display = DisplayRep::Model;
    double m_startOffset = 0.0;
    double m_endOffset = 0.0;
    std::optional<Plane> m_startCut;
    std::optional<Plane> m_endCut;
    bool m_mirrored = false;
    Plane m_mirrorPlane;
    std::vector<AecPropertySet> m_propertySets;
    bool m_damaged = false;
};

// The structural member (beam, girder or column by its type code).
class HOST_API AecStructuralMember final : public AecMember {
public:
    AecStructuralMember() = default;
    ~AecStructuralMember() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

private:
    AecStructuralMember(const AecStructuralMember&) = default;
};

// A member of a frame (a brace or a truss rod), exploded like a structural member.
class HOST_API AecFrameMember final : public AecMember {
public:
    AecFrameMember() = default;
    ~AecFrameMember() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

private:
    AecFrameMember(const AecFrameMember&) = default;
};

// A member of a panel (a stud or a rail of a wall panel).
class HOST_API AecPanelMember final : public AecMember {
public:
    AecPanelMember() = default;
    ~AecPanelMember() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

private:
    AecPanelMember(const AecPanelMember&) = default;
};

}  // namespace host
