// ViewRecord, UcsRecord and ViewportRecord: properties and DXF fields.
#include "host/db/view_records.h"

#include <algorithm>

#include "host/db/dxf_record.h"
#include "host/geom/angles.h"

namespace host {

namespace {
// The field lists carry a 2D point as a 3D one with z = 0; on the way back in, ConvertTo2d drops
// the z.
Point3d AsPoint(const Point2d& p) { return {p.x, p.y, 0.0}; }
Point3d AsPoint(const Vector3d& v) { return {v.x, v.y, v.z}; }

// The groups VIEW and VPORT records share for the view itself.
void AppendView(CodedList& out, const ViewRecordParams& v, int centerCode, int directionCode,
                int targetCode, int twistCode)
{
    out.push_back({40, v.height});
    // A width of 30 at a height of 20 goes out as 1.5, which ReadView turns back into 30 when
    // widthIsAspect is set. A zero height divides by 1 instead, so neither infinity nor NaN gets
    // into the list.
    out.push_back({41, v.width / (v.height != 0.0 ? v.height : 1.0)});  // VPORT: aspect ratio
    out.push_back({centerCode, AsPoint(v.center)});
    out.push_back({directionCode, AsPoint(v.direction)});
    out.push_back({targetCode, v.target});
    out.push_back({42, v.lensLengthMm});
    out.push_back({43, v.frontClip});
    out.push_back({44, v.backClip});
    out.push_back({twistCode, RadToDeg(v.twistRad)});
    out.push_back({71, static_cast<std::int16_t>(v.viewMode)});
}

// A field whose group is absent keeps the value v already holds, so a partial record changes only
// what it names. The code parameters are there because VIEW and VPORT number the centre,
// direction, target and twist differently; widthIsAspect says whether group 41 is a width or a
// ratio to the height.
void ReadView(const DxfSection& s, ViewRecordParams& v, int centerCode, int directionCode,
              int targetCode, int twistCode, bool widthIsAspect)
{
    if (auto h = s.Real(40))
        v.height = *h;
    // Must follow the reading of group 40: the ratio is multiplied by the height just read, not by
    // the one v came in with.
    if (auto w = s.Real(41))
        v.width = widthIsAspect ? *w * v.height : *w;
    if (auto c = s.Point(centerCode))
        v.center = c->ConvertTo2d();
    // A zero vector gives no line of sight, so it is passed over and the earlier direction stays.
    if (auto d = s.Point(directionCode); d && !d->AsVector().IsZeroLength())
        v.direction = d->AsVector();
    if (auto t = s.Point(targetCode))
        v.target = *t;
    if (auto lens = s.Real(42))
        v.lensLengthMm = *lens;
    if (auto front = s.Real(43))
        v.frontClip = *front;
    if (auto back = s.Real(44))
        v.backClip = *back;
    // Twist is in degrees in the file and in radians in memory: 90 is kept as about 1.5708.
    if (auto twistDeg = s.Real(twistCode))
        v.twistRad = DegToRad(*twistDeg);
    if (auto mode = s.Int(71))
        v.viewMode = *mode;
}
}  // namespace

// ---- ViewRecord

ViewRecord::ViewRecord(std::wstring_view name)
{
    (void)SetName(name);
}

ViewRecord::~ViewRecord() = default;

const ClassInfo& ViewRecord::Type()
{
    // The static is initialised on the first call only, so the class registers once. Naming
    // SymbolRecord::Type() in the initialiser gets the base class its ClassInfo before this one is
    // registered.
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbViewTableRecord", L"VIEW", &SymbolRecord::Type(), &CreateInstance<ViewRecord>});
    return info;
}

std::unique_ptr<DbObject> ViewRecord::Clone() const
{
    // Plain new, because the copy constructor is private and std::make_unique could not call it.
    return std::unique_ptr<DbObject>(new ViewRecord(*this));
}

Status ViewRecord::SetView(const ViewRecordParams& view)
{
    // Has to come before the assignment: when the record may not be modified, the status goes back
    // and m_view is untouched.
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_view = view;
    return Status::Ok;
}

void ViewRecord::AppendDxfFields(CodedList& out) const
{
    SymbolRecord::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbViewTableRecord")});
    out.push_back({2, Name()});
    out.push_back({70, std::int16_t{0}});
    out.push_back({40, m_view.height});
    out.push_back({10, AsPoint(m_view.center)});
    // The width itself, not the ratio AppendView writes for a viewport; ReadDxfFields passes false
    // for widthIsAspect to match.
    out.push_back({41, m_view.width});
    out.push_back({11, AsPoint(m_view.direction)});
    out.push_back({12, m_view.target});
    out.push_back({42, m_view.lensLengthMm});
    out.push_back({43, m_view.frontClip});
    out.push_back({44, m_view.backClip});
    out.push_back({50, RadToDeg(m_view.twistRad)});
    out.push_back({71, static_cast<std::int16_t>(m_view.viewMode)});
}

Status ViewRecord::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = SymbolRecord::ReadDxfFields(record); s != Status::Ok)
        return s;
    // The codes must stay in step with those AppendDxfFields writes: 10 centre, 11 direction, 12
    // target, 50 twist.
    ReadView(record.Section(L"AcDbViewTableRecord"), m_view, 10, 11, 12, 50, false);
    return Status::Ok;
}

// ---- UcsRecord

UcsRecord::UcsRecord(std::wstring_view name)
{
    (void)SetName(name);
}

UcsRecord::~UcsRecord() = default;

const ClassInfo& UcsRecord::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbUCSTableRecord", L"UCS", &SymbolRecord::Type(), &CreateInstance<UcsRecord>});
    return info;
}

std::unique_ptr<DbObject> UcsRecord::Clone() const
{
    return std::unique_ptr<DbObject>(new UcsRecord(*this));
}

// Takes all three values or none. Axis lengths are not kept: (2,0,0) and (0,5,0) are stored as
// (1,0,0) and (0,1,0).
Status UcsRecord::Set(const Point3d& origin, const Vector3d& xAxis, const Vector3d& yAxis)
{
    // Tested before PrepareToModify, so refused axes never start a modification, and before
    // Normal(), which needs a vector with a length.
    if (xAxis.IsZeroLength() || yAxis.IsZeroLength() || !xAxis.IsPerpendicularTo(yAxis))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_origin = origin;
    m_xAxis = xAxis.Normal();
    m_yAxis = yAxis.Normal();
    return Status::Ok;
}

void UcsRecord::AppendDxfFields(CodedList& out) const
{
    SymbolRecord::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbUCSTableRecord")});
    out.push_back({2, Name()});
    out.push_back({70, std::int16_t{0}});
    out.push_back({10, m_origin});
    out.push_back({11, AsPoint(m_xAxis)});
    out.push_back({12, AsPoint(m_yAxis)});
}

// Missing groups are filled in from the current values and the whole set then goes through Set, so
// the file is held to the same rule as a caller. On a default record, a lone group 11 of (0,1,0)
// meets the default Y axis (0,1,0), is not perpendicular to it, and the read ends with
// InvalidInput.
Status UcsRecord::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = SymbolRecord::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbUCSTableRecord");
    const Point3d origin = section.Point(10).value_or(m_origin);
    const Vector3d x = section.Point(11).value_or(AsPoint(m_xAxis)).AsVector();
    const Vector3d y = section.Point(12).value_or(AsPoint(m_yAxis)).AsVector();
    return Set(origin, x, y);
}

// ---- ViewportRecord

ViewportRecord::ViewportRecord(std::wstring_view name)
{
    (void)SetName(name);
}

ViewportRecord::~ViewportRecord() = default;

const ClassInfo& ViewportRecord::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbViewportTableRecord", L"VPORT", &SymbolRecord::Type(),
                             &CreateInstance<ViewportRecord>});
    return info;
}

std::unique_ptr<DbObject> ViewportRecord::Clone() const
{
    return std::unique_ptr<DbObject>(new ViewportRecord(*this));
}

Status ViewportRecord::SetView(const ViewRecordParams& view)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_view = view;
    return Status::Ok;
}

Status ViewportRecord::SetCorners(const Point2d& lowerLeft, const Point2d& upperRight)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_lowerLeft = lowerLeft;
    m_upperRight = upperRight;
    return Status::Ok;
}

// A linear search, run again for each layer added or read, which is what keeps the list free of
// duplicates.
bool ViewportRecord::IsLayerFrozen(ObjectId layer) const
{
    return std::find(m_frozenLayers.begin(), m_frozenLayers.end(), layer) != m_frozenLayers.end();
}

Status ViewportRecord::SetLayerFrozen(ObjectId layer, bool frozen)
{
    // A null id or a layer already in the wanted state answers Ok before PrepareToModify, so a
    // call that changes nothing does not touch the record.
    if (layer.IsNull() || IsLayerFrozen(layer) == frozen)
        return Status::Ok;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    if (frozen)
        m_frozenLayers.push_back(layer);
    else
        std::erase(m_frozenLayers, layer);
    return Status::Ok;
}

Status ViewportRecord::SetVisualStyle(std::wstring_view name)
{
    // Refused before the record is prepared, so the previous style name stays in force.
    if (name.empty())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_visualStyle = name;
    return Status::Ok;
}

void ViewportRecord::AppendDxfFields(CodedList& out) const
{
    SymbolRecord::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbViewportTableRecord")});
    out.push_back({2, Name()});
    out.push_back({70, std::int16_t{0}});
    out.push_back({10, AsPoint(m_lowerLeft)});
    out.push_back({11, AsPoint(m_upperRight)});
    // Groups 10 and 11 are taken by the screen corners here, so the view uses 12 for the centre,
    // 16 for the direction, 17 for the target and 51 for the twist. Code 12 thus means the centre
    // in a VPORT but the target in a VIEW.
    AppendView(out, m_view, 12, 16, 17, 51);
    for (ObjectId layer : m_frozenLayers)
        out.push_back({331, layer});
}

Status ViewportRecord::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = SymbolRecord::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbViewportTableRecord");
    if (auto p = section.Point(10))
        m_lowerLeft = p->ConvertTo2d();
    if (auto p = section.Point(11))
        m_upperRight = p->ConvertTo2d();
    ReadView(section, m_view, 12, 16, 17, 51, true);
    // Unlike the other fields, the frozen layers are replaced as a whole: a record without group
    // 331 ends up with none frozen.
    m_frozenLayers.clear();
    // Group 331 repeats, once per layer, so the section is walked value by value instead of being
    // asked for a single one.
    for (const CodedValue& g : section) {
        if (g.code != 331)
            continue;
        // Values that are not ids, null ids and repeats are skipped: A, A, null, B leaves A, B.
        if (auto id = IdOf(g.value); id && !id->IsNull() && !IsLayerFrozen(*id))
            m_frozenLayers.push_back(*id);
    }
    return Status::Ok;
}

}  // namespace host
