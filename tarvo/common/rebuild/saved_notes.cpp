// The remembered notes of route parts and their look-up.
#include "tarvo/common/rebuild/saved_notes.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/material_table.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>

namespace tarvo::routeedit {

// Remembers the texts of a part's block with their distance and direction from the axis between
// its connection points, and later answers look-ups by layer. BuildRouteSizeNoteText fills the
// list it is given, while LookupSavedNote reads only the shared SavedNotes list, so the records
// must be there first. Half the size and the text height may be taken off a stored offset, and a
// rescaling look-up adds them back; both calls therefore need the same mode.
int RescaleNotes = 0;

SavedNoteList& SavedNotes()
{
    static SavedNoteList list;
    return list;
}

NoteScales CurrentNoteScales()
{
    const ScaleChangeValues& values = ScaleChange();
    if (scaleChangeRunning != 0 && values.registered > 0.0 && values.current > 0.0)
        return {values.registered, values.current};
    // Outside a running change both scales are equal, giving a ratio of 1; the fallback to 1.0
    // keeps the look-up's division away from zero.
    const double scale = values.current > 0.0 ? values.current : 1.0;
    return {scale, scale};
}

}  // namespace tarvo::routeedit

namespace {

constexpr double kSavedNoteDegPerRad = 180.0 / std::numbers::pi;

// An angle in degrees folded into (-180, 180].
double SavedNoteFoldDeg(double angleDeg)
{
    // 270 becomes -90, and -180 becomes 180, so each direction has a single value.
    while (angleDeg > 180.0)
        angleDeg -= 360.0;
    while (angleDeg <= -180.0)
        angleDeg += 360.0;
    return angleDeg;
}

std::wstring SavedNotePipeSize(host::ObjectId part)
{
    CAttributeData attributes;
    host::ObjectIdList members;
    (void)RuleComn_getGroupRootIDs(part, members, 5, 1);
    // Searches from the last member back. The first one with SM01 settles the result: the table
    // row is chosen by the part's own S040 and S120, and a failed read gives an empty string, not
    // $P40.
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (attributes.GetValueAttID(*it, L"SM01").empty())
            continue;
        host::StringList row;
        if (PipeComn_readMaterial(row, attributes.GetValueAttID(part, L"S040"),
                                  attributes.GetValueAttID(part, L"S120")) == 0 &&
            row.size() >= 3)
            return row[2];
        return {};
    }
    return attributes.GetValueAttID(part, L"$P40");
}

std::wstring SavedNoteSizeValue(host::ObjectId part, int routeType)
{
    CAttributeData attributes;
    switch (routeType) {
    case 1:
        return SavedNotePipeSize(part);
    case 2:
        if (attributes.GetValueAttID(part, L"$P0K") == L"1" ||
            attributes.GetValueAttID(part, L"S016") == L"MARU")
            return attributes.GetValueAttID(part, L"S120");
        return attributes.GetValueAttID(part, L"S121");
    case 3:
        return attributes.GetValueAttID(part, L"S121");
    default:
        return {};
    }
}

bool IsSavedNoteLayer(const std::wstring& layer)
{
    return host::EqualCaseless(layer, KXANNOSIZE_LAYER) ||
           host::EqualCaseless(layer, KXANNOFL_LAYER) ||
           host::EqualCaseless(layer, KXANNOVARIOUS_LAYER);
}

}  // namespace

int BuildRouteSizeNoteText(host::ObjectId part, int routeType,
                           tarvo::routeedit::SavedNoteList& list, int mode)
{
    list.clear();
    const double halfSize = host::WtoF(SavedNoteSizeValue(part, routeType)) / 2.0;
    std::vector<host::Point3d> connections;
    host::ObjectId id = part;
    if (KxComn_GetConnectPoint(id, connections, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        connections.size() != 2)
        return -1;
    const host::Point3d a = connections[0];
    const host::Point3d b = connections[1];
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1;
    const host::Point3d position = reference->Position();
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!record)
        return -1;
    const double ax = b.x - a.x, ay = b.y - a.y;
    const double axisLength2 = ax * ax + ay * ay;
    const double axisRad = std::atan2(ay, ax);
    for (const host::ObjectId member : record->EntityIds()) {
        auto text = host::OpenForRead<host::Text>(member);
        if (!text || !IsSavedNoteLayer(text->Layer()))
            continue;
        tarvo::routeedit::SavedNoteRecord note;
        note.part = part;
        note.textEntity = member;
        note.rotationRad = text->RotationRad();
        note.layer = text->Layer();
        note.text = text->TextString();
        note.height = text->Height();
        note.widthFactor = text->WidthFactor();
        const host::Point3d& align = text->AlignmentPoint();
        note.position = (align.x == 0.0 && align.y == 0.0 && align.z == 0.0) ? text->Position()
                                                                              : align;
        note.horizontalMode = static_cast<int>(text->HorizontalMode());
        note.verticalMode = static_cast<int>(text->VerticalMode());
        note.axisAngleRad = axisRad;
        note.halfSize = halfSize;
        // The connection points are compared with the block point shifted by the insertion point.
        const host::Point3d w(note.position.x + position.x, note.position.y + position.y,
                              note.position.z + position.z);
        // The foot may lie beyond either end, as t is not clamped. For an axis from (0,0) to
        // (1000,0) and a note at (250,180), t is 0.25, the foot (250,0) and the offset 180.
        // Coinciding ends give t = 0 and avoid a division by zero.
        const double t =
            axisLength2 > 0.0 ? ((w.x - a.x) * ax + (w.y - a.y) * ay) / axisLength2 : 0.0;
        const host::Point3d foot(a.x + t * ax, a.y + t * ay, 0.0);
        note.offset = std::hypot(w.x - foot.x, w.y - foot.y);
        if (mode == 2 && note.offset > halfSize)
            note.offset -= halfSize;
        note.offsetAngleRad = std::atan2(w.y - foot.y, w.x - foot.x);
        double c = SavedNoteFoldDeg(note.offsetAngleRad * kSavedNoteDegPerRad);
        const double d = SavedNoteFoldDeg(axisRad * kSavedNoteDegPerRad);
        // An axis pointing left swaps the sides, so the test is reversed for it and the positive
        // side stays the upper one whichever end comes first. With a note above, angle 90, an axis
        // at 0 gives 90 - 0 >= 0 and an axis at 180 gives 90 - 180 < 0: both positive.
        const bool leftward = (d > 90.0 && d <= 180.0) || (d > -180.0 && d <= -90.0);
        if (leftward) {
            // Brings the note's angle within reach of the axis angle across the ±180 seam: for an
            // axis at 180 and a note at -90, c becomes 270 and the difference 90, so the note is
            // on the negative side.
            if (d < 0.0 && c >= 90.0 && c <= 180.0)
                c -= 360.0;
            else if (d >= 0.0 && c >= -180.0 && c <= -90.0)
                c += 360.0;
            note.side = c - d < 0.0;
        } else {
            note.side = c - d >= 0.0;
        }
        if (!note.side)
            note.offset -= note.height;
        list.push_back(std::move(note));
    }
    return 1;
}

int LookupSavedNote(std::wstring& text, double& height, double& widthFactor, double& rotationRad,
                    host::Point3d& position, int& horizontalMode, int& verticalMode,
                    std::wstring_view layer, int kind, int type, int mode)
{
    const tarvo::routeedit::SavedNoteList& list = tarvo::routeedit::SavedNotes();
    const tarvo::routeedit::SavedNoteRecord* found = nullptr;
    // The first match wins, so further notes on the same layer are not reached; the caller must
    // spell the layer as the text had it.
    for (const auto& note : list)
        if (note.layer == layer) {
            found = &note;
            break;
        }
    if (found == nullptr)
        return 0;
    text = found->text;
    horizontalMode = found->horizontalMode;
    verticalMode = found->verticalMode;
    const bool rescale = tarvo::scaleChangeRunning != 0 || tarvo::routeedit::RescaleNotes != 0;
    if (!rescale) {
        height = found->height;
        widthFactor = found->widthFactor;
        rotationRad = found->rotationRad;
        position = found->position;
        return 1;
    }
    const tarvo::routeedit::NoteScales scales = tarvo::routeedit::CurrentNoteScales();
    const double r = scales.newScale / scales.oldScale;
    const double bandOld = KxceComn_GetAnnoScaleFactor(kind, scales.oldScale);
    const double bandNew = KxceComn_GetAnnoScaleFactor(kind, scales.newScale);
    // With r = 2 and factors 1 before and 0.8 after, a height of 100 becomes 160; a zero old
    // factor leaves the plain ratio.
    const double newHeight =
        bandOld != 0.0 ? r * bandNew / bandOld * found->height : r * found->height;
    height = newHeight;
    widthFactor = found->widthFactor;
    rotationRad = kind == 1 && mode == 2 ? found->rotationRad - found->axisAngleRad
                                         : found->rotationRad;
    // f is the old distance from the axis and g the new one. Half the size goes into both and
    // cancels in f - g, so only the gap beyond it scales.
    double f = found->offset;
    double g = r * f;
    if (mode == 2) {
        f += found->halfSize;
        g += found->halfSize;
    }
    if (!found->side) {
        g += newHeight;
        f += found->height;
    }
    const double alpha = found->offsetAngleRad;
    // Moves the note by g - f along its stored direction. In mode 2, a negative-side note with
    // stored offset 55, half size 100 and height 25 has f = 180; at r = 2 and new height 50, g =
    // 260, so it moves 80 outwards.
    host::Point3d at(found->position.x - std::cos(alpha) * (f - g),
                     found->position.y - std::sin(alpha) * (f - g), found->position.z);
    if (type == 1) {
        // Turns the point about the block origin so that the axis lies along x: with an axis at 90
        // degrees, (0,200) becomes (200,0). This depends on type alone, whereas the rotation above
        // depends on kind and mode.
        const double turn = -found->axisAngleRad;
        at = host::Point3d(at.x * std::cos(turn) - at.y * std::sin(turn),
                           at.x * std::sin(turn) + at.y * std::cos(turn), at.z);
    }
    position = at;
    return 1;
}
