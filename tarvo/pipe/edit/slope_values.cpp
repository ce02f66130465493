// A slope given to a pipe run.
#include "tarvo/pipe/edit/slope_values.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/slope_labels.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// Walks a pipe run from its start and gives the parts heights that follow from the plan distance
// covered so far. Special parts are paired with their pieces before the walk, because the walk
// overwrites the S401 values they are compared with, and are stretched after it. In between, the
// loop writes slope, height and label part by part, carrying the distance, the last measured point
// and the previous part along. A sloped piece behind a 45-degree level change is shifted instead,
// and can restart the measuring. The 3D drawing is asked for once, at the end.
constexpr int kSlopedPiece = 1;
constexpr int kSlopedSpecial = 7;
constexpr int kSlopedLevelChange45 = 10;

double SlopeItem(host::ObjectId part, const wchar_t* id)
{
    // A missing or non-numeric value reads as 0.
    return std::wcstod(tarvo::pipe::PartAttribute(part, id).c_str(), nullptr);
}

// Sets the item's value, or appends the row when the record lacks it.
void WriteItem(host::ObjectId part, const std::wstring& id, const std::wstring& value,
               const std::wstring& row)
{
    host::StringList rows =
        hostutil::XDataStrings(part, kxcomn::kAttributeApp).value_or(host::StringList{});
    // A part without an attribute record is left alone; no record is created for it.
    if (rows.empty())
        return;
    bool found = false;
    // Row 0 is passed over and not treated as an item.
    for (std::size_t i = 1; i < rows.size() && !found; ++i) {
        if (!rows[i].starts_with(id + L"|"))
            continue;
        // Looks for the bar behind the value, so that the fields after it survive:
        // "S402|0.01|6|1|99|1|" given 0.02 becomes "S402|0.02|6|1|99|1|".
        const std::size_t bar = rows[i].find(L'|', id.size() + 1);
        rows[i] = id + L"|" + value + (bar == std::wstring::npos ? L"|" : rows[i].substr(bar));
        found = true;
    }
    if (!found)
        rows.push_back(row);
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
}

void WriteSlope(host::ObjectId part, double slope)
{
    // Four significant digits, so 0.0123456 is stored as 0.01235.
    const std::wstring value = host::Format(L"%.*g", 4, slope);
    WriteItem(part, L"S402", value, L"S402|" + value + L"|6|1|99|1|");
}

bool Joined(host::ObjectId part, host::ObjectId other, const host::Point3d& at)
{
    // The count is not needed; a non-empty list already tells that the two parts meet at this
    // point.
    host::ObjectIdList joined;
    int count = 0;
    (void)RootComn_GetConnectBlock7({other}, part, at, joined, &count, 0, 0);
    return !joined.empty();
}

struct SpecialOnRun {
    host::ObjectId special;
    host::ObjectId piece;
    int pieceHeight = 0;  // the piece's S401 before the walk
};

std::vector<SpecialOnRun> SpecialsOnRun(const host::ObjectIdList& run)
{
    std::vector<SpecialOnRun> specials;
    for (const host::ObjectId part : run) {
        if (PipeComn_PgetPartsType(part) != kSlopedSpecial)
            continue;
        host::ObjectIdList joined;
        (void)RootComn_GetConnectBlock4(run, part, joined, 0, 1);
        // The search covers the whole run, which includes the special part itself, so it has to be
        // taken out before the first neighbour is picked.
        std::erase(joined, part);
        if (!joined.empty())
            specials.push_back(
                {part, joined.front(), static_cast<int>(SlopeItem(joined.front(), L"S401"))});
    }
    return specials;
}

// A piece's length line: its midpoint and the text angle along it, never upside down.
std::optional<std::pair<host::Point3d, double>> PieceMiddle(host::ObjectId piece)
{
    const std::vector<host::Point3d> line = tarvo::MarksOn(piece, KXLENGTH_LAYER);
    if (line.size() < 2)
        return std::nullopt;
    double degrees = host::AngleOf(line[0], line[1]) * 180.0 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360.0;
    if (degrees > 90.0 && degrees <= 270.0)
        degrees -= 180.0;
    const host::Point3d middle{(line[0].x + line[1].x) / 2, (line[0].y + line[1].y) / 2,
                               (line[0].z + line[1].z) / 2};
    return std::pair{middle, degrees * std::numbers::pi / 180.0};
}

host::Point3d InsertionOf(host::ObjectId part)
{
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        return reference->Position();
    return {};
}

// Step 4: a special part that hung from its piece keeps its top; one that stood on it follows.
void StretchSpecial(const CPipeRoot& root, const SpecialOnRun& on)
{
    const std::wstring length = tarvo::pipe::PartAttribute(on.special, L"S304");
    if (length == L"+" || length == L"-")
        return;
    // Heights are cut to whole numbers here, as pieceHeight was, so that the equality test
    // compares like with like.
    const int s = static_cast<int>(SlopeItem(on.special, L"S401"));
    const int h = static_cast<int>(SlopeItem(on.special, L"S304"));
    const int g = static_cast<int>(SlopeItem(on.piece, L"S401"));
    // Equal heights mean the special part started at the piece. With s 1000, h 500 and g 1020 it
    // becomes S401 1020 and S304 480, its far end staying at 1500. Otherwise S401 stays and the
    // length is made to reach the piece: s 400 and g 1020 give S304 620.
    if (s == on.pieceHeight)
        (void)root.SetAttributesAndNotes(
            on.special, {L"S401", std::to_wstring(g), L"S304", std::to_wstring(h + s - g)}, 0);
    else
        (void)root.SetAttributesAndNotes(on.special, {L"S304", std::to_wstring(g - s)}, 0);
}

}  // namespace

void PipeComn_SetSlopeValues(const CPipeRoot& root, host::ObjectIdList run,
                             const host::Point3d& start, double height, double slope)
{
    const int decimals = tarvo::ReadOption(L"SLOPE_VALFLOAT") == L"ON" ? 2 : 0;
    const std::vector<SpecialOnRun> specials = SpecialsOnRun(run);
    double walked = 0;           // L: the length walked along the run
    host::Point3d from = start;  // R: where the last distance was measured to
    double previousBefore = 0;   // e: the previous part's S401 before it changed
    host::ObjectId previous;
    bool firstPiece = true;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const host::ObjectId part = run[i];
        const int kind = PipeComn_PgetPartsType(part);
        // Skipped parts do not move the walk on: the next distance is measured straight from the
        // last part handled, which also remains the previous part.
        if (kind == kSlopedSpecial || hostutil::XDataStrings(part, kxcomn::kAttributeApp) ==
                                          std::nullopt)
            continue;
        // Has to be read before S401 is rewritten below, since the next part may need the
        // difference.
        const double before = SlopeItem(part, L"S401");
        bool afterLevelChange = false;
        host::Point3d at = InsertionOf(part);
        double angle = 0;
        if (kind == kSlopedPiece) {
            // The first piece is judged by whether its end b meets the next part, later ones by
            // whether their start a meets the previous part. A piece drawn against the run gets
            // the slope with its sign turned.
            host::Point3d a, b;
            (void)RuleComn_rootPoint(part, a, b, false);
            // A lone piece takes the slope as it is.
            const bool forward = firstPiece ? (i + 1 >= run.size() || Joined(part, run[i + 1], b))
                                            : (!previous.IsNull() && Joined(part, previous, a));
            // Read before WriteSlope, which would hide whether the piece already had a slope. Such
            // a piece keeps its own slope. The firstPiece test guarantees that previous is set.
            afterLevelChange = !firstPiece && SlopeItem(part, L"S402") != 0 &&
                               PipeComn_PgetPartsType(previous) == kSlopedLevelChange45;
            if (!afterLevelChange)
                WriteSlope(part, forward ? slope : -slope);
            // A piece is measured at the middle of its length line; lacking one, it keeps its
            // insertion point and angle 0.
            if (const auto middle = PieceMiddle(part))
                std::tie(at, angle) = *middle;
            firstPiece = false;
        } else {
            WriteSlope(part, slope);
        }
        // Plan distance only; z does not count.
        walked += std::hypot(at.x - from.x, at.y - from.y);
        from = at;  // the distance walked along the run, part by part
        std::wstring written;
        if (afterLevelChange) {
            // The piece moves by as much as the level change before it did: if that went from 1000
            // to 1030, a piece at 800 goes to 830.
            const double shifted = before + (SlopeItem(previous, L"S401") - previousBefore);
            written = host::Format(L"%d", static_cast<int>(shifted));
            (void)root.SetAttributesAndNotes(part, {L"S401", written}, 0);
            const std::vector<host::Point3d> line = tarvo::MarksOn(part, KXLENGTH_LAYER);
            double farHeight = 0;
            // Measuring starts afresh from the height at the piece's second length point. If that
            // height cannot be had, the old start height and distance stay in force.
            if (line.size() >= 2 && root.GetSlopeHeight(part, line[1], farHeight, nullptr) == 0) {
                from = line[1];
                walked = 0;
                height = farHeight;
            }
        } else {
            // From height 1000 with slope 0.01, a part 2500 along the run gets 1025.
            written = KxceComn_FormatReal(height + slope * walked, decimals);
            (void)root.SetAttributesAndNotes(part, {L"S401", written}, 0);
        }
        tarvo::pipe::SlopeLabelPlace place;
        if (kind == kSlopedPiece) {
            const double size = SlopeItem(part, L"S120");
            const double offset = size * (root.IsRootSD(part) == 1 ? 1.5 : 0.75);
            place.at = host::PolarPoint(at, angle + 1.5 * std::numbers::pi, offset);
            place.rotationRad = angle;
        } else {
            // Aligned by its bottom left, the text stands above the upper corner of the part.
            place.centred = false;
            place.bottom = true;
            if (auto entity = host::OpenForRead<host::Entity>(part))
                if (const auto extents = entity->GeomExtents())
                    place.at = extents->Max();
        }
        // The label shows the same text that went into S401, so the two cannot differ by rounding.
        tarvo::pipe::AppendSlopeLabelText(written, place);
        previousBefore = before;
        previous = part;
    }
    // Has to follow the walk, as it reads the new S401 of the pieces.
    for (const SpecialOnRun& on : specials)
        StretchSpecial(root, on);
    KxceComn_Draw3DList(run, 2, 1);
}
