// Model-space viewports: the "*Active" viewport records, the current one's view and freeze lists.
#include "host/editor/model_viewports.h"

#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/view_records.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <algorithm>

namespace host {

namespace {

// A viewport's number is this plus its position among the "*Active" records.
constexpr int kFirstModelViewport = 2;

// The inverse of ViewOfRecord, except that the width is stored as it is here and is not used when
// the view is read back.
ViewRecordParams RecordViewOf(const ViewParams& view)
{
    ViewRecordParams out;
    out.center = view.center;
    out.height = view.height;
    out.width = view.width;
    out.direction = view.direction;
    out.target = view.target;
    out.lensLengthMm = view.lensLengthMm;
    out.frontClip = view.frontClipDist;
    out.backClip = view.backClipDist;
    out.twistRad = view.twistRad;
    out.viewMode = ViewModeBits(view);
    return out;
}

// Starts from the current view, so whatever the record does not hold, or holds as an unusable
// value (no height, no direction, no lens length), stays as it is now.
ViewParams ViewOfRecord(const ViewRecordParams& record, const ViewParams& current)
{
    ViewParams view = current;
    view.center = record.center;
    // With a current window of 200 by 100 and a record height of 50, the view becomes 100 by 50.
    view.height = record.height > 0 ? record.height : current.height;
    // A record's width is its shape, not drawing units: the window keeps the current shape.
    view.width = view.height * (current.width / current.height);
    if (!record.direction.IsZeroLength())
        view.direction = record.direction;
    view.target = record.target;
    if (record.lensLengthMm > 0)
        view.lensLengthMm = record.lensLengthMm;
    view.frontClipDist = record.frontClip;
    view.backClipDist = record.backClip;
    view.twistRad = record.twistRad;
    SetViewModeBits(view, record.viewMode);
    return view;
}

Database* CurrentDatabase()
{
    Document* doc = DocumentManager::Get().Current();
    return doc != nullptr ? &doc->GetDatabase() : nullptr;
}

int CurrentNumber()
{
    return GetVarInt(L"CVPORT");
}

// The current view written into the current viewport's record.
Status KeepCurrentView(Database& db)
{
    // When CVPORT names no model-space record there is nowhere to keep the view, and that counts
    // as success so the caller can go on.
    const ObjectId id = ModelViewportRecord(CurrentNumber());
    if (id.IsNull())
        return Status::Ok;
    auto record = db.OpenForWrite<ViewportRecord>(id);
    if (!record)
        return record.status();
    // An empty VSCURRENT leaves the record's style as it was. A style that cannot be set does not
    // stop the view from being kept.
    if (const std::wstring style = GetVarString(L"VSCURRENT"); !style.empty())
        (void)record->SetVisualStyle(style);
    return record->SetView(RecordViewOf(CurrentView()));
}

bool IsPlanStyle(std::wstring_view style)
{
    return style == L"2" || EqualCaseless(style, L"2dwireframe");
}

}  // namespace

// The list is built anew on each call. Numbers are positions, so erasing or adding a record can
// renumber others; hold the record id, not the number, across such a change.
std::vector<ModelViewport> ModelViewports()
{
    std::vector<ModelViewport> out;
    Database* db = CurrentDatabase();
    if (db == nullptr)
        return out;
    auto table = db->OpenForRead<ViewportTable>(db->ViewportTableId());
    if (!table)
        return out;
    for (ObjectId id : table->Records()) {
        auto record = db->OpenForRead<ViewportRecord>(id);
        // The size is taken before the push, so the first match gets 2 and the next 3. Records
        // with other names, or that do not open, use up no number.
        if (record && EqualCaseless(record->Name(), L"*Active"))
            out.push_back({kFirstModelViewport + static_cast<int>(out.size()), id});
    }
    return out;
}

ObjectId ModelViewportRecord(int number)
{
    for (const ModelViewport& viewport : ModelViewports())
        if (viewport.number == number)
            return viewport.record;
    return {};
}

Status MakeModelViewportCurrent(int number)
{
    Database* db = CurrentDatabase();
    if (db == nullptr)
        return Status::Refused;
    const ObjectId target = ModelViewportRecord(number);
    if (target.IsNull())
        return Status::KeyNotFound;
    // Returns before anything is written, so picking the current viewport again changes neither
    // its record nor the view.
    if (number == CurrentNumber())
        return Status::Ok;
    // Must come before CVPORT changes: KeepCurrentView finds its record through CVPORT, and
    // afterwards would write the old view over the new viewport's own.
    if (Status s = KeepCurrentView(*db); s != Status::Ok)
        return s;
    ViewRecordParams shown;
    std::wstring style;
    {
        // The view and style are copied out and the record closed at the end of this block, before
        // the variables and the current view change.
        auto record = db->OpenForRead<ViewportRecord>(target);
        if (!record)
            return record.status();
        shown = record->View();
        style = record->VisualStyle();
    }
    // Both Normal and Ok mean the variable was accepted. On any other answer the current view
    // stays as it was.
    if (Status s = SetVarInt(L"CVPORT", number); s != Status::Normal && s != Status::Ok)
        return s;
    (void)SetVarString(L"VSCURRENT", style);
    // CurrentView here still holds the old viewport's view; it supplies the window shape and the
    // values the record lacks.
    return SetCurrentView(ViewOfRecord(shown, CurrentView()));
}

// Reduces the table to one kept record, sets that record's place on the screen, adds a second one
// if asked, and last points CVPORT at the kept record. A failure midway returns at once and does
// not undo the steps already done.
Status SplitModelViewports(int count, bool sideBySide)
{
    if (count != 1 && count != 2)
        return Status::InvalidInput;
    Database* db = CurrentDatabase();
    if (db == nullptr)
        return Status::Refused;
    if (Status s = KeepCurrentView(*db); s != Status::Ok)
        return s;
    const auto viewports = ModelViewports();
    ObjectId kept = ModelViewportRecord(CurrentNumber());
    // If CVPORT names no record, the first one is kept; if there are no records at all, one is
    // made below.
    if (kept.IsNull() && !viewports.empty())
        kept = viewports.front().record;
    // Taken once before the table changes, so both halves get the same view.
    const ViewRecordParams view = RecordViewOf(CurrentView());
    // Runs for a count of 2 as well: earlier splits are erased and the second viewport is made
    // new, not reused.
    for (const ModelViewport& viewport : viewports) {
        if (viewport.record == kept)
            continue;
        auto record = db->OpenForWrite<ViewportRecord>(viewport.record);
        if (!record)
            return record.status();
        if (Status s = record->Erase(); s != Status::Ok)
            return s;
    }
    if (kept.IsNull()) {
        auto table = db->OpenForWrite<ViewportTable>(db->ViewportTableId());
        if (!table)
            return table.status();
        auto added = table->Add(std::make_unique<ViewportRecord>(L"*Active"));
        if (!added)
            return added.status();
        kept = *added;
    }
    {
        auto record = db->OpenForWrite<ViewportRecord>(kept);
        if (!record)
            return record.status();
        // Corners are fractions of the screen. Side by side, the kept viewport takes (0, 0) to
        // (0.5, 1) and the other (0.5, 0) to (1, 1); otherwise they take (0, 0) to (1, 0.5) and
        // (0, 0.5) to (1, 1).
        const Point2d split = sideBySide ? Point2d(0.5, 1.0) : Point2d(1.0, 0.5);
        (void)record->SetView(view);
        if (Status s = record->SetCorners({0, 0}, count == 1 ? Point2d(1, 1) : split);
            s != Status::Ok)
            return s;
    }
    if (count == 2) {
        // The new record is filled in before the table takes ownership of it, so it needs no
        // second opening.
        auto other = std::make_unique<ViewportRecord>(L"*Active");
        (void)other->SetView(view);
        if (const std::wstring style = GetVarString(L"VSCURRENT"); !style.empty())
            (void)other->SetVisualStyle(style);
        (void)other->SetCorners(sideBySide ? Point2d(0.5, 0.0) : Point2d(0.0, 0.5), {1, 1});
        auto table = db->OpenForWrite<ViewportTable>(db->ViewportTableId());
        if (!table)
            return table.status();
        if (auto added = table->Add(std::move(other)); !added)
            return added.status();
    }
    // The list is read again because erasing records may have moved the kept one to another
    // number; CVPORT has to follow the record, not the old number.
    for (const ModelViewport& viewport : ModelViewports()) {
        if (viewport.record == kept) {
            const Status s = SetVarInt(L"CVPORT", viewport.number);
            return s == Status::Normal ? Status::Ok : s;
        }
    }
    return Status::Ok;
}

bool ViewportHas3dView(int number)
{
    // The current viewport's record gets its style when the viewport is left or split, so until
    // then VSCURRENT is the one to ask.
    if (number == CurrentNumber())
        return !ModelViewportRecord(number).IsNull() && !IsPlanStyle(GetVarString(L"VSCURRENT"));
    Database* db = CurrentDatabase();
    const ObjectId id = ModelViewportRecord(number);
    if (db == nullptr || id.IsNull())
        return false;
    auto record = db->OpenForRead<ViewportRecord>(id);
    return record && !IsPlanStyle(record->VisualStyle());
}

Result<ViewParams> ModelViewportView(int number)
{
    Database* db = CurrentDatabase();
    const ObjectId id = ModelViewportRecord(number);
    if (db == nullptr || id.IsNull())
        return Error{Status::KeyNotFound, L"no model-space viewport " + std::to_wstring(number)};
    // The live view is returned because the current viewport's record may still hold the view from
    // before the last pan or zoom.
    if (number == CurrentNumber())
        return CurrentView();
    auto record = db->OpenForRead<ViewportRecord>(id);
    if (!record)
        return Error{record.status(), L"the viewport record does not open"};
    return ViewOfRecord(record->View(), CurrentView());
}

Status SetModelViewportView(int number, const ViewParams& view)
{
    Database* db = CurrentDatabase();
    const ObjectId id = ModelViewportRecord(number);
    if (db == nullptr || id.IsNull())
        return Status::KeyNotFound;
    // Checked for both paths, so a record cannot be given a flat view either. The positive height
    // also matters to ZoomModelViewportTo, which divides by it.
    if (view.height <= 0 || view.width <= 0 || view.direction.IsZeroLength())
        return Status::InvalidInput;
    if (number == CurrentNumber())
        return SetCurrentView(view);
    auto record = db->OpenForWrite<ViewportRecord>(id);
    if (!record)
        return record.status();
    return record->SetView(RecordViewOf(view));
}

// Reads the view, fits it to the box in display coordinates and writes it back through
// SetModelViewportView, so it works for the current viewport and for others alike.
Status ZoomModelViewportTo(int number, const Extents3d& box)
{
    if (!box.IsValid())
        return Status::InvalidInput;
    auto view = ModelViewportView(number);
    if (!view)
        return view.status();
    // The box's corners in display coordinates: their extents are what the zoom must show.
    const Matrix3d toDisplay = WorldToDisplay(*view);
    const Point3d lo = box.Min(), hi = box.Max();
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The three bits of corner pick the high or low x, y and z: corner 5 is high x, low y, high z.
    // Corner 0 seeds the extents, so the zeros above do not pull the origin into them.
    for (int corner = 0; corner < 8; ++corner) {
        const Point3d p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                        (corner & 4) ? hi.z : lo.z);
        const Point3d d = toDisplay * p;
        minX = corner == 0 ? d.x : std::min(minX, d.x);
        maxX = corner == 0 ? d.x : std::max(maxX, d.x);
        minY = corner == 0 ? d.y : std::min(minY, d.y);
        maxY = corner == 0 ? d.y : std::max(maxY, d.y);
    }
    const double aspect = view->width / view->height;
    // The larger need wins: in a 200 by 100 window (aspect 2), a box 300 wide and 100 high on the
    // display needs a height of 150, giving a view of 300 by 150. The floor of 1e-6 keeps the
    // height above zero for a box seen as a point, which would otherwise be refused.
    const double height = std::max({maxY - minY, (maxX - minX) / aspect, 1e-6});
    view->center = Point2d((minX + maxX) / 2, (minY + maxY) / 2);
    view->height = height;
    view->width = height * aspect;
    return SetModelViewportView(number, *view);
}

Status SetLayerFrozenInViewport(int number, ObjectId layer, bool frozen)
{
    Database* db = CurrentDatabase();
    const ObjectId id = ModelViewportRecord(number);
    if (db == nullptr || id.IsNull())
        return Status::KeyNotFound;
    // Freeze lists live in the record even for the current viewport, so there is no separate path
    // for it as there is for views.
    auto record = db->OpenForWrite<ViewportRecord>(id);
    if (!record)
        return record.status();
    return record->SetLayerFrozen(layer, frozen);
}

bool IsLayerFrozenInViewport(int number, ObjectId layer)
{
    Database* db = CurrentDatabase();
    const ObjectId id = ModelViewportRecord(number);
    if (db == nullptr || id.IsNull())
        return false;
    // A record that does not open reads as not frozen.
    auto record = db->OpenForRead<ViewportRecord>(id);
    return record && record->IsLayerFrozen(layer);
}

ObjectIdList CurrentViewportFrozenLayers()
{
    Database* db = CurrentDatabase();
    if (db == nullptr)
        return {};
    const auto tile = db->HeaderVar(L"TILEMODE");
    // In a layout CVPORT numbers a paper-space viewport, and the same number could match a
    // model-space record by chance, so the layout case leaves first. A missing TILEMODE counts as
    // model space.
    if (tile && IntOf(tile->value).value_or(1) == 0)
        return {};
    const ObjectId id = ModelViewportRecord(CurrentNumber());
    if (id.IsNull())
        return {};
    auto record = db->OpenForRead<ViewportRecord>(id);
    return record ? record->FrozenLayers() : ObjectIdList{};
}

}  // namespace host
