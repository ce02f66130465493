// Multileaders: one or more leaders (each with leader lines and a dogleg at its landing point)
// pointing at one content, a multiline text or a block.
#pragma once

#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// DXF group 172.
enum class MLeaderContent : int { None = 0, Block = 1, MText = 2 };
// How the text lines up against the landing (DXF group 175).
enum class MLeaderTextAlignment : int { Left = 0, Center = 1, Right = 2 };

// A leader line: vertices from the arrow tip toward the landing point (which closes the line).
struct MLeaderLine {
    std::vector<Point3d> vertices;
};

// A leader: its landing point (where the lines meet the dogleg), the dogleg's direction, and its
// lines.
struct MLeaderBranch {
    Point3d landingPoint;
    Vector3d doglegDirection = Vector3d::kXAxis;
    std::vector<MLeaderLine> lines;
};

class HOST_API MLeader final : public Entity {
    template <class T>
    friend struct DxfFields;
public:
    MLeader() = default;
    ~MLeader() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // Adds a leader; its index. A zero direction is InvalidInput.
    Result<int> AddLeader(const Point3d& landingPoint, const Vector3d& doglegDirection);
    // Adds a line to leader leaderIndex; its index in that leader. InvalidInput for a bad leader
    // index or no vertices.
    Result<int> AddLeaderLine(int leaderIndex, std::vector<Point3d> vertices);
    Status RemoveLeader(int leaderIndex);
    const std::vector<MLeaderBranch>& Leaders() const { return m_leaders; }
    // Moves the end of a leader line: the leader's landing point, where its lines end. The
    // content follows (ArrangeContent). InvalidInput for a bad leader or line index.
    Status SetLastVertex(int leaderIndex, int lineIndex, const Point3d& point);
    // InvalidInput for a bad index or a zero direction.
    Status SetDoglegDirection(int leaderIndex, const Vector3d& direction);
    // Puts the content at the first leader's landing: past the dogleg and the landing gap, the
    // text on the side its alignment says and at the height its attachment on that side says; a
    // block's base point at the dogleg's end. Nothing without a leader.
    Status ArrangeContent();

    // Null: the default closed arrow.
    ObjectId ArrowBlockId() const { return m_arrowBlockId; }
    Status SetArrowBlockId(ObjectId block);
    double ArrowSize() const { return m_arrowSize; }
    // Greater than 0 (InvalidInput otherwise).
    Status SetArrowSize(double size);

    MLeaderContent ContentKind() const { return m_contentKind; }
    Status SetContentKind(MLeaderContent kind);
    // Multiline text contents, formatting codes kept.
    const std::wstring& MTextContents() const { return m_mtextContents; }
    Status SetMTextContents(std::wstring_view contents);
    double TextHeight() const { return m_textHeight; }
    // Greater than 0 (InvalidInput otherwise).
    Status SetTextHeight(double height);
    ObjectId TextStyleId() const { return m_textStyleId; }
    Status SetTextStyleId(ObjectId style);
    ObjectId BlockContentId() const { return m_blockContentId; }
    Status SetBlockContentId(ObjectId block);
    // Where the text attaches on its left and right side: 0 top of the top line ... 8 (DXF 173,
    // 95); InvalidInput outside 0-8.
    int TextLeftAttachment() const { return m_leftAttachment; }
    Status SetTextLeftAttachment(int attachment);
    int TextRightAttachment() const { return m_rightAttachment; }
    Status SetTextRightAttachment(int attachment);

    MLeaderTextAlignment TextAlignment() const { return m_textAlignment; }
    Status SetTextAlignment(MLeaderTextAlignment alignment);

    bool HasDogleg() const { return m_dogleg; }
    Status SetDogleg(bool on);
    double DoglegLength() const { return m_doglegLength; }
    // 0 or more (InvalidInput otherwise).
    Status SetDoglegLength(double length);
    // Between the dogleg's end and the content.
    double LandingGap() const { return m_landingGap; }
    Status SetLandingGap(double gap);
    // The text's location (top-left or top-right corner, by the side the dogleg points to) or the
    // block's position, in world coordinates.
    const Point3d& ContentLocation() const { return m_contentLocation; }
    Status SetContentLocation(const Point3d& p);
    double RotationRad() const { return m_rotationRad; }
    Status SetRotationRad(double angleRad);
    const Vector3d& Normal() const { return m_normal; }
    Status SetNormal(const Vector3d& normal);

    // The box of the exploded parts; NullExtents when there are none.
    Result<Extents3d> GeomExtents() const override;
    // NotApplicable for a non-uniform scale.
    Status TransformBy(const Matrix3d& m) override;
    // Each leader line as a light-weight polyline from the arrowhead's base (the tip when the
    // arrow is longer than the first segment) to the landing point, doglegs as lines,
    // arrowheads, and the content as an MText (aligned as TextAlignment says) or a block
    // reference.
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    // Subclass "AcDbMLeader": 270, the context data (300 CONTEXT_DATA{ ... 302 LEADER{ ... 304
    // LEADER_LINE{ ... 305 } ... 303 } ... 301 }), then the leader's properties (170, 290, 291,
    // 41, 342, 42, 172, 343, 173, 95, 344, ...).
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    MLeader(const MLeader&) = default;
    Status ReadContext(CodedList::const_iterator& it, CodedList::const_iterator end);

    std::vector<MLeaderBranch> m_leaders;
    ObjectId m_arrowBlockId;
    double m_arrowSize = 2.5;
    MLeaderContent m_contentKind = MLeaderContent::MText;
    std::wstring m_mtextContents;
    double m_textHeight = 2.5;
    ObjectId m_textStyleId;
    ObjectId m_blockContentId;
    int m_leftAttachment = 1;
    int m_rightAttachment = 1;
    MLeaderTextAlignment m_textAlignment = MLeaderTextAlignment::Left;
    bool m_dogleg = true;
    double m_doglegLength = 2.5;
    double m_landingGap = 0.625;
    Point3d m_contentLocation;
    double m_rotationRad = 0.0;
    Vector3d m_normal = Vector3d::kZAxis;
};

}  // namespace host
