/*
 * Writes the 3D records of a drag step as xdata on its pieces, and corrects the slope attributes
 * of segments already drawn. WriteStepRecords runs the step: with a rise active, WriteRiseRecords
 * combines the newest part's records with the companion's RiseState and stamps the pieces in
 * data.entities; afterwards the slope is zeroed and a saved snap angle put back.
 * CorrectSlopesAfter3dChange needs no drag: it starts from handles, reads such records back and
 * rewrites S401 and S402. RecordOf serves both paths and gives an empty list for a missing record.
 */
#include "AddIn/KXDrag3D/companion/piece_records.h"

#include "AddIn/KXDrag3D/app/palette_bindings.h"
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/option/number_text.h"
#include "AddIn/KXDrag3D/records/placement_records.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/db/database.h"
#include "host/db/entity.h"

#include <cwchar>
#include <vector>

namespace kxdrag3d {
namespace {

constexpr wchar_t kCenter3dApp[] = L"KX_CENTER3D";
constexpr wchar_t kSquareDuct[] = L"角ダクト";
constexpr int kRouteSegmentClass = 1;
// KX_SLOPE3D on the drag pieces that the slope test of the group's first part leaves alone.
constexpr const wchar_t* kSlopeExemptParts[] = {L"RBVA-", L"RBVB-"};
// The drag's 3D flag word: 2 a rise is active, 0x80000 the preview is redrawn before the write.
constexpr int kRiseFlag = 2;
constexpr int kRedrawPreviewFlag = 0x80000;

// Text that does not start with a number, or is empty, counts as 0.
double AttributeNumber(host::ObjectId id, const wchar_t* attribute)
{
    CAttributeData attributes;
    return std::wcstod(attributes.GetValueAttID(id, attribute).c_str(), nullptr);
}

// A failed lookup gives an empty name, which matches none of the exempt parts.
std::wstring PartName(host::ObjectId id)
{
    wchar_t name[512] = {};
    return KxComn_GetIDByBlockName(id, name) == 0 ? std::wstring(name) : std::wstring();
}

// The first two connect points on the length layer are the ends; a and b stay untouched when there
// are fewer.
bool LengthPoints(host::ObjectId id, host::Point3d& a, host::Point3d& b)
{
    std::vector<host::Point3d> points;
    host::ObjectId part = id;
    if (KxComn_GetConnectPoint(part, points, KXLENGTH_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return false;
    a = points[0];
    b = points[1];
    return true;
}

// Without a working database, a readable handle or a matching object the id is null, which
// IsRouteSegment then turns down.
host::ObjectId Resolve(const std::wstring& handleText)
{
    const host::Database* db = host::WorkingDatabase();
    const auto handle = host::Handle::FromText(handleText);
    if (db == nullptr || !handle)
        return {};
    const auto id = db->IdFromHandle(*handle);
    return id ? *id : host::ObjectId{};
}

// A pipe piece has no S402 until it slopes: the attribute is added then, as a real number.
void SetOrAppendAttribute(host::StringList& attributes, const std::wstring& id,
                          const std::wstring& value)
{
    const CAttributeData editor;
    // A nonzero result is taken as the attribute not being in the list; S402 with 0.02 is then
    // appended as S402|0.02|6|1|99|1|.
    if (editor.SetAtAtt(&attributes, id + L"|", value) != 0)
        attributes.push_back(id + L"|" + value + L"|6|1|99|1|");
}

// Asks by the entity itself with a null id, where IsRouteSegment asks by id.
bool IsSegmentPiece(const host::Entity* piece)
{
    return piece != nullptr && KxComn_GetRootType({}, piece) == kRouteSegmentClass;
}

void Write(host::Entity* piece, const wchar_t* app, const host::StringList& record)
{
    if (piece != nullptr)
        (void)hostutil::WriteXDataStrings(*piece, app, record);
}

host::StringList Vector3Texts(const host::Vector3d& v)
{
    return {RecordNumber(v.x), RecordNumber(v.y), RecordNumber(v.z)};
}

// The newest part gets the slope list as KX_SLOPE3D, unless the group's first part (or the part
// before the newest) is a vertical valve body.
void MarkNewestSloped(const PaletteRefs& palette, const host::StringList& slopeList)
{
    const host::ObjectId newest = palette.Newest();
    // A slope record already on the newest part is kept, not overwritten.
    if (!IsRouteSegment(newest) || !RecordOf(newest, kSlope3dApp).empty())
        return;
    // front() needs at least one part; the caller checks that before the call.
    const host::ObjectId probe =
        palette.parts.size() >= 2 ? palette.BeforeNewest() : palette.parts.front();
    const std::wstring name = PartName(probe);
    for (const wchar_t* exempt : kSlopeExemptParts)
        if (name.find(exempt) != std::wstring::npos)
            return;
    (void)hostutil::WriteXDataStrings(newest, kSlope3dApp, slopeList);
}

void WriteRiseRecords(CKxDrag3D& companion, dragdata& data, CDrag& drag)
{
    const RiseState& riseState = companion.Rise();
    const PaletteRefs& palette = companion.Palette();
    // The redraw and the centre line turn come before the records are put together, because both
    // work on the same drag data and rise state that are read below.
    if ((drag.Get3DMode() & kRedrawPreviewFlag) != 0)
        companion.Steps().Draw3dPreview(companion, data);
    // The 2D turn of the centre line towards the rise direction is the 3D steps' (rise points).
    companion.Steps().TurnRiseCentreLine(companion, data);

    const Rotation3d rise{riseState.angle, riseState.axis, riseState.base};
    const host::ObjectId newest = palette.Newest();
    const bool newestIsSegment = IsRouteSegment(newest);
    const host::StringList slopeList{RecordNumber(riseState.slope)};
    host::StringList centre = RecordOf(newest, kCenter3dApp);
    // Taken from the newest part once, before the loop, so the pieces of this step share one
    // previous rotation.
    const host::StringList previous =
        PreviousRotation(RecordOf(newest, kRotate3dApp), newestIsSegment, rise);
    if (riseState.slope != 0.0 && !palette.parts.empty())
        MarkNewestSloped(palette, slopeList);
    // Without a centre record on the newest part, the palette's size text takes its place.
    if (centre.empty())
        centre.push_back(palette.size);

    host::Matrix3d segmentMatrix, otherMatrix;  // identity without drawn parts
    if (!palette.parts.empty()) {
        const host::StringList rotate = RecordOf(newest, kRotate3dApp);
        const host::StringList sp = RecordOf(newest, kSp3dApp);
        // Mode 1 gives the matrix for segments, mode 2 the one for the other pieces.
        segmentMatrix = PartTransform(rotate, sp, rise, 1);
        otherMatrix = PartTransform(rotate, sp, rise, 2);
    }
    const host::StringList zdir = Vector3Texts(riseState.zDirection);
    // The same option lets SetRise change the rise direction; the matrix record is written only
    // with it.
    const bool withMatrix = companion.Option().Has(L",UP&UP");
    const bool squareDuct = palette.shape == kSquareDuct;
    const auto previousBase = ReadRotation(RecordOf(palette.BeforeNewest(), kRotate3dApp));

    for (std::size_t i = 0; i < data.entities.size(); ++i) {
        host::Entity* piece = data.entities[i];
        if (piece == nullptr)
            continue;
        const bool segment = IsSegmentPiece(piece);
        // The flags and texts run parallel to the entities by index but may be shorter: a piece
        // past their end counts as not enabled and has an empty text.
        const bool enabled = i < data.entityEnabled.size() && data.entityEnabled[i] != 0;
        const std::wstring path = i < data.entityTexts.size() ? data.entityTexts[i] : L"";
        Rotation3d current = rise;
        // An enabled piece that is no segment turns about the base recorded on the part before the
        // newest when the palette continues from it; angle and axis stay those of the current
        // rise.
        if (!segment && enabled && palette.continuesFromPrevious && previousBase)
            current.base = previousBase->base;
        Write(piece, kZDir3dApp, zdir);
        Write(piece, kRotate3dApp, PieceRotation(previous, current, segment));
        if (segment && riseState.slope != 0.0)
            Write(piece, kSlope3dApp, slopeList);
        if (withMatrix)
            Write(piece, kSp3dApp, MatrixTexts(segment ? segmentMatrix : otherMatrix));
        // The centre record goes on when either the palette's shape or the piece's own text names
        // the square duct.
        if (squareDuct || path.find(kSquareDuct) != std::wstring::npos)
            Write(piece, kCenter3dApp, centre);
    }
}

}  // namespace

// A null id, a missing record and a record without strings all look the same to the callers.
host::StringList RecordOf(host::ObjectId id, std::wstring_view app)
{
    if (id.IsNull())
        return {};
    return hostutil::XDataStrings(id, app).value_or(host::StringList{});
}

bool IsRouteSegment(host::ObjectId id)
{
    return !id.IsNull() && KxComn_GetRootType(id, nullptr) == kRouteSegmentClass;
}

void WriteStepRecords(CKxDrag3D& companion, dragdata& data)
{
    CDrag* drag = data.drag != nullptr ? data.drag : companion.RunningDrag();
    if (drag == nullptr)
        return;
    RiseState& rise = companion.Rise();
    const PaletteRefs& palette = companion.Palette();
    // Either mark is enough, the state's own or the flag in the drag's 3D mode.
    const bool riseActive = rise.active || (drag->Get3DMode() & kRiseFlag) != 0;
    if (riseActive) {
        // Has to run before the resets below, since it still needs the slope and the axis.
        WriteRiseRecords(companion, data, *drag);
    } else if (rise.angle == 0.0) {
        // With no rise and angle 0, a newest segment that has a rotation but no slope gets the
        // slope 1.
        const host::ObjectId newest = palette.Newest();
        if (IsRouteSegment(newest) && !RecordOf(newest, kRotate3dApp).empty() &&
            RecordOf(newest, kSlope3dApp).empty())
            (void)hostutil::WriteXDataStrings(newest, kSlope3dApp, host::StringList{L"1"});
    }
    // A rise without an axis cannot go on, so state and drag flag are cleared together for the
    // next step.
    if (rise.axis.x == 0.0 && rise.axis.y == 0.0 && rise.axis.z == 0.0) {
        rise.active = false;
        drag->Set3DMode(drag->Get3DMode() & ~kRiseFlag);
    }
    // The slope counts for one step: while the rise goes on, later pieces get rotation records but
    // no slope record until SE sets a slope again.
    rise.slope = 0.0;
    // A negative saved angle means there is nothing to put back.
    if (rise.savedSnapAngle >= 0.0)
        drag->SetSnapAngle(rise.savedSnapAngle, nullptr);
}

// Returns how many segments were written; a handle that fails a test is skipped and the rest go
// on.
int CorrectSlopesAfter3dChange(const host::StringList& handles, std::wstring_view settingsFile)
{
    int written = 0;
    for (const std::wstring& handle : handles) {
        const host::ObjectId id = Resolve(handle);
        if (!IsRouteSegment(id))
            continue;
        ChangedSegment segment;
        segment.rotate3d = RecordOf(id, kRotate3dApp);
        segment.zdir3d = RecordOf(id, kZDir3dApp);
        // The new slope is worked out from the rotation, the z direction and the length points
        // together, and only for segments already marked as sloped; if one is missing, the
        // attributes stay as they are.
        if (RecordOf(id, kSlope3dApp).empty() || segment.rotate3d.empty() ||
            segment.zdir3d.empty() || !LengthPoints(id, segment.lengthStart, segment.lengthEnd))
            continue;
        segment.height = AttributeNumber(id, L"S401");
        segment.gradient = AttributeNumber(id, L"S402");
        segment.length = AttributeNumber(id, L"S304");
        const auto texts = SlopeAfter3dChange(segment, kSettingsPrecision, settingsFile);
        if (!texts)
            continue;
        // The whole attribute list is read, changed in two entries and written back, so the other
        // attributes keep their values.
        host::StringList attributes = RecordOf(id, kxcomn::kAttributeApp);
        SetOrAppendAttribute(attributes, L"S401", texts->height);
        SetOrAppendAttribute(attributes, L"S402", texts->gradient);
        if (ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &attributes, false) == 0)
            ++written;
    }
    return written;
}

}  // namespace kxdrag3d
