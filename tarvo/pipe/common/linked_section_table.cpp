// The linked-section tables and their look-up.
#include "tarvo/pipe/common/linked_section_table.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/table_fields.h"
#include "kxcomn/data/tables.h"
#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/elbow_section_slope.h"
#include "tarvo/pipe/common/pipe_section_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// Finds the section drawing of a part, as a suffix and a rotation, from a "|"-separated table.
// LookupSectionDrawing calls LookupSectionDrawingOnce, which takes the rows from a cache, picks
// one with MatchSectionRow and then fits the result to the slope of the route. The nozzleMode of
// the shared section state decides which of two files is used, and since the cache holds one file
// at a time, changing between them reads again. Pointers to the table or its rows lead into that
// cache and must not be kept across another read or ForgetLinkedSectionRows. A look-up can also
// write: programmed elbows get a new slope element in their block's record.
constexpr wchar_t kLinkedSectionFile[] = L"断面連動.csv";
constexpr wchar_t kLinkedRoutePartsFile[] = L"断面連動経路部品.csv";
constexpr std::size_t kLinkedSectionFields = 6;

// read is true only after a complete read, when time and table belong together; a failed read
// leaves it false, so the next call tries again. reads counts the attempts and survives
// ForgetLinkedSectionRows.
struct LinkedSectionCache {
    std::optional<std::filesystem::file_time_type> time;
    bool read = false;
    tarvo::section::LinkedSectionTableFile table;
    int reads = 0;
};

LinkedSectionCache& LinkedSectionCacheRecord()
{
    static LinkedSectionCache cache;
    return cache;
}

// The error-code form keeps a missing file from throwing; it gives nullopt instead.
std::optional<std::filesystem::file_time_type> LinkedSectionFileTime(const std::wstring& file)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(host::PathArg(file).Resolve(), error);
    if (error)
        return std::nullopt;
    return time;
}

// Why the look-up cannot use a row: too few fields, or a number field that holds no finite
// number, which the look-up would read as 0 or infinity; nullopt for a row it can use.
std::optional<std::wstring> LinkedSectionRowFault(const host::StringList& fields)
{
    // The count comes first because the number checks index up to field 5.
    if (fields.size() < kLinkedSectionFields)
        return host::Format(
            L"%d fields, %d are needed (plan code|plan angle|use|section code|"
            L"section angle|joint)",
            static_cast<int>(fields.size()), static_cast<int>(kLinkedSectionFields));
    struct NumberField {
        std::size_t index;
        const wchar_t* name;
        bool whole;
    };
    // Named as the program parts' look-up names them: the same row serves both.
    for (const NumberField number : {NumberField{1, L"plan angle", false},
                                     {2, L"use", true},
                                     {4, L"section angle", false},
                                     {5, L"joint", true}}) {
        const std::wstring& text = fields[number.index];
        const std::optional<double> real = host::ParseRealStrict(text);
        // A use of "1.5" is a fault because that field must be whole, while a plan angle of "1.5"
        // passes.
        const bool reads =
            number.whole ? host::ParseIntStrict(text).has_value() : real && std::isfinite(*real);
        // The field is counted from 1 in the message: the section angle at index 4 is shown as
        // field 5.
        if (!reads)
            return host::Format(L"field %d (%s): \"%s\" is no %s",
                                static_cast<int>(number.index + 1), number.name, text,
                                number.whole ? L"whole number" : L"number");
    }
    return std::nullopt;
}

// The nearest multiple of step in [0, 360] to the angle (the first on a tie), 360 read as 0.
double NearestSectionStep(double angleDeg, double step)
{
    // With step 45 an angle of 100 gives 90, and 22.5 gives 0 because only a strictly smaller gap
    // replaces the best. With step 90 an angle of 340 is nearest to 360 and so gives 0.
    double best = 0.0;
    for (double candidate = 0.0; candidate <= 360.0; candidate += step) {
        if (std::fabs(candidate - angleDeg) < std::fabs(best - angleDeg))
            best = candidate;
    }
    return best == 360.0 ? 0.0 : best;
}

}  // namespace

namespace tarvo::section {

// Returns the cached table or null. The failure status is written only when null is returned, so
// the caller has to set its own starting value.
const LinkedSectionTableFile* ReadLinkedSectionTable(bool routeParts, host::Status* failure)
{
    const std::wstring folder = SystemFolder();
    if (folder.empty()) {
        if (failure != nullptr)
            *failure = host::Status::InvalidInput;
        return nullptr;
    }
    const std::wstring file =
        JoinPath(folder, routeParts ? kLinkedRoutePartsFile : kLinkedSectionFile);
    LinkedSectionCache& cache = LinkedSectionCacheRecord();
    const auto time = LinkedSectionFileTime(file);
    // Both path and write time must agree, so an edited file is picked up at the next look-up
    // without a restart.
    if (cache.read && cache.table.file == file && cache.time == time)
        return &cache.table;
    // The old content goes before the read starts, so a failure cannot leave rows of another file
    // or an older state behind.
    cache.read = false;
    cache.table = LinkedSectionTableFile{};
    auto rows = kxcomn::ReadNumberedTable(host::PathArg(file), 0, L'|');
    // Counted before the result is checked, so failed reads are included.
    ++cache.reads;
    if (!rows) {
        if (failure != nullptr)
            *failure = rows.status();
        return nullptr;
    }
    // A row the look-up cannot use is passed over, the first said with its line and field; a
    // table cut short is said too.
    const std::wstring shown = host::PathToText(host::NormalizePath(file));
    (void)kxcomn::SayIfCutShort(kxcomn::TableSite{shown, L""}, *rows);
    bool said = false;
    for (kxcomn::NumberedRow& row : *rows) {
        if (const std::optional<std::wstring> fault = LinkedSectionRowFault(row.fields)) {
            // Only the first faulty row of a read is reported, but each one is counted in
            // passedOver.
            if (!said)
                kxcomn::WarnDataOnce(host::Format(L"%s:%d: ", shown, row.line) + *fault +
                                     L"; this and later such rows are passed over");
            said = true;
            ++cache.table.passedOver;
            continue;
        }
        // Rows and lines grow together: lines[i] is the file line of rows[i]. The fields are moved
        // out, so row.fields must not be used after this.
        cache.table.rows.push_back(std::move(row.fields));
        cache.table.lines.push_back(row.line);
    }
    // The file name, time and flag are set last, once the rows are complete; together they make
    // the next call a cache hit.
    cache.table.file = file;
    cache.time = time;
    cache.read = true;
    return &cache.table;
}

const std::vector<host::StringList>* LinkedSectionRows()
{
    const LinkedSectionTableFile* table = ReadLinkedSectionTable(PipeSections().nozzleMode);
    return table != nullptr ? &table->rows : nullptr;
}

void ForgetLinkedSectionRows()
{
    // Everything but the read count is reset, which also ends the life of the rows handed out
    // before.
    LinkedSectionCache& cache = LinkedSectionCacheRecord();
    const int reads = cache.reads;
    cache = LinkedSectionCache{};
    cache.reads = reads;
}

int LinkedSectionReadCount()
{
    return LinkedSectionCacheRecord().reads;
}

// Explains a look-up that found nothing. It asks for the table again: if that is there, the
// message names the values no row had; otherwise it names the file and whether it is missing or
// unreadable. Without a system folder there is no file to name and the text is empty.
std::wstring LinkedSectionMiss(const std::wstring& key, double angleDeg, int flag, int kind)
{
    const bool routeParts = PipeSections().nozzleMode;
    host::Status failure = host::Status::Ok;
    const LinkedSectionTableFile* table = ReadLinkedSectionTable(routeParts, &failure);
    if (table != nullptr)
        return host::Format(L"%s: no row of plan code %s, plan angle %g, use %d and joint %d",
                            host::PathToText(host::NormalizePath(table->file)), key, angleDeg, flag,
                            kind);
    const std::wstring folder = SystemFolder();
    if (folder.empty())
        return {};
    const std::wstring file = host::PathToText(host::NormalizePath(
        JoinPath(folder, routeParts ? kLinkedRoutePartsFile : kLinkedSectionFile)));
    return file + (failure == host::Status::FileNotFound ? L": not found" : L": does not read");
}

// Key, use and joint must agree in either mode, the key without regard to case; only the plan
// angle may differ, and only with nearest set. Returns -1 and leaves match untouched when no row
// qualifies.
int MatchSectionRow(const std::vector<host::StringList>& rows, double angleDeg,
                    const std::wstring& key, int flag, int kind, bool nearest,
                    SectionRowMatch& match)
{
    const host::StringList* closest = nullptr;
    double closestGap = 0.0;
    for (const host::StringList& row : rows) {
        if (row.size() < kLinkedSectionFields || !host::EqualCaseless(row[0], key) ||
            host::WtoI(row[2]) != flag || host::WtoI(row[5]) != kind)
            continue;
        const double rowAngle = host::WtoF(row[1]);
        // An exact angle ends the search at once, even when a near row was noted before. The
        // comparison has no tolerance, so 90.001 does not hit a row of 90.
        if (rowAngle == angleDeg) {
            match = {true, row[3], host::WtoF(row[4])};
            return 0;
        }
        const double gap = std::fabs(rowAngle - angleDeg);
        // The strict comparison keeps the earlier row on a tie: asked for 45 with rows at 0 and
        // 90, the one that stands first in the table is taken.
        if (nearest && (closest == nullptr || gap < closestGap)) {
            closest = &row;
            closestGap = gap;
        }
    }
    if (closest == nullptr)
        return -1;
    // Marked as not exact, which makes the caller use the row's rotation without following the
    // slope.
    match = {false, (*closest)[3], host::WtoF((*closest)[4])};
    return 0;
}

}  // namespace tarvo::section

namespace {

// The direction in degrees, 0 up to 360, from a to b in the (x, height) plane.
double SlopeDirectionDeg(double ax, double ah, double bx, double bh)
{
    // atan2 gives -180 to 180, so a falling line of -45 becomes 315. The last test catches a tiny
    // negative angle that rounds to exactly 360 when the turn is added.
    double degrees = host::RadToDeg(std::atan2(bh - ah, bx - ax));
    if (degrees < 0.0)
        degrees += 360.0;
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

// An exact row's drawing follows the sloped route the part sits on: the suffix of a kind-4 part
// becomes "04" on a slope, and the rotation takes the route's slope direction (or its reverse,
// whichever is nearer the table's), unless the part has a 3D angle of its own.
void FollowSectionSlope(host::ObjectId part, host::ObjectId route, int kind, std::wstring& suffix,
                        double& rotationDeg)
{
    CAttributeData attributes;
    // What the table's rotation leaves over a right angle: 30 gives 30, while 90, 180 and -90 give
    // 0. Zero means a drawing square to the axes, which normally keeps its rotation.
    double g = std::fmod(rotationDeg + 90.0, 90.0);
    const double s =
        route.IsNull() ? 0.0 : std::fabs(host::WtoF(attributes.GetValueAttID(route, L"S402")));
    // An S402 of 1 counts as no slope, just like 0; the sign has already been dropped.
    const bool sloped = s != 0.0 && s != 1.0;
    if (kind == 4 && g == 0.0 && sloped &&
        (suffix == L"03" || suffix == L"04" || suffix == L"09" || suffix == L"10")) {
        // The 45 only makes g non-zero, so that the test below does not return for this square
        // drawing; its value is not used otherwise. The new suffix stays even when that test
        // returns because the part has its own 3D angle.
        suffix = L"04";
        g = 45.0;
    }
    // $3UA is consulted only when $3SA is empty; either one keeps the table's rotation.
    std::wstring angle3d = attributes.GetValueAttID(part, L"$3SA");
    if (angle3d.empty())
        angle3d = attributes.GetValueAttID(part, L"$3UA");
    if (route.IsNull() || !angle3d.empty() || g == 0.0 || !sloped)
        return;
    std::vector<host::Point3d> ends;
    if (KxComn_GetConnectPoint(route, ends, KXLENGTH_LAYER.c_str(), nullptr) != 0 ||
        ends.size() < 2)
        return;
    const CPipeRoot heights;
    double h0 = 0.0, h1 = 0.0;
    (void)heights.GetSlopeHeight(route, ends[0], h0, nullptr);
    (void)heights.GetSlopeHeight(route, ends[1], h1, nullptr);
    // Only x and height enter, so the route's extent in y has no influence on the angle.
    const double q = SlopeDirectionDeg(ends[0].x, h0, ends[1].x, h1);
    // The reverse direction, kept below 360: 30 gives 210, and 200 gives 20.
    const double r = q + 180.0 >= 360.0 ? q - 180.0 : q + 180.0;
    if (kind == 4 && suffix == L"04") {
        host::Point3d at = ends[0];
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            at = reference->Position();
        // Here the nearer end of the route decides instead of the table's rotation: the direction
        // runs from the end next to the part towards the other. If the reference does not open,
        // the position stays at the first end and q is taken.
        rotationDeg = at.DistanceTo(ends[0]) < at.DistanceTo(ends[1]) ? q : r;
        return;
    }
    // With a table rotation of 45 and a route direction of 30 the gaps are 15 and 165, so the
    // result is 30.
    rotationDeg = std::fabs(q - rotationDeg) < std::fabs(r - rotationDeg) ? q : r;
}

// 1 or 2 for the two programmed double-line elbows (the later element of the part's
// KX_PROG_PARTS wins), 0 for any other part.
int ProgrammedElbowKind(host::ObjectId part)
{
    host::StringList record;
    if (KxceComn_ReadProgPartsOfRef(part, record) != 0)
        return 0;
    int elbow = 0;
    for (const std::wstring& element : record) {
        if (element.starts_with(L"複線PG:LJD420X"))
            elbow = 1;
        else if (element.starts_with(L"複線PG:LJD420Y"))
            elbow = 2;
    }
    return elbow;
}

// The slope angle of a programmed double-line elbow's section between a sloped piece A and a
// flat piece B of its pipe route: its rotation and the "SA:" element of its KX_PROG_PARTS.
void WriteElbowSectionSlope(host::ObjectId part, const std::wstring& suffix, double& rotationDeg)
{
    host::StringList record;
    if (KxceComn_ReadProgPartsOfRef(part, record) != 0)
        return;
    // An elbow whose "A2:" element is 90 keeps its rotation and its record.
    const auto bend = tarvo::progparts::FindElement(record, L"A2:");
    if (bend && tarvo::progparts::ElementValue(record[*bend]) == 90.0)
        return;
    const host::ObjectId group = RootComn_GetRootGroups2(part, 1);
    host::ObjectIdList pieces;
    int count = 0;
    // The calculation needs exactly two connected pieces, one on each side of the elbow.
    if (group.IsNull() || RootComn_GetConnectBlock3(group, part, pieces, &count, 1, 0) != 0 ||
        pieces.size() != 2)
        return;
    CAttributeData attributes;
    const auto slopeOf = [&](host::ObjectId id) {
        return host::WtoF(attributes.GetValueAttID(id, L"S402"));
    };
    // The sloped piece has to stand first, as A. If the first one is still flat after the swap,
    // neither piece is sloped and there is nothing to write.
    if (slopeOf(pieces[1]) != 0.0)
        std::swap(pieces[0], pieces[1]);
    if (slopeOf(pieces[0]) == 0.0)
        return;
    std::vector<host::Point3d> a, b;
    if (KxComn_GetConnectPoint(pieces[0], a, KXLENGTH_LAYER.c_str(), nullptr) != 0 ||
        a.size() < 2 ||
        KxComn_GetConnectPoint(pieces[1], b, KXLENGTH_LAYER.c_str(), nullptr) != 0 || b.size() < 2)
        return;
    host::Point3d at;
    host::ObjectId block;
    {
        // Position and block id are copied out so that the reference is closed again before the
        // block's record is written.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return;
        at = reference->Position();
        block = reference->BlockRecordId();
    }
    const CPipeRoot heights;
    double h0 = 0.0, h1 = 0.0;
    (void)heights.GetSlopeHeight(pieces[0], a[0], h0, nullptr);
    (void)heights.GetSlopeHeight(pieces[0], a[1], h1, nullptr);
    // The flat piece has one height, S401, which serves for both of its ends.
    const double bHeight = host::WtoF(attributes.GetValueAttID(pieces[1], L"S401"));
    tarvo::section::ElbowSlopeInput in;
    in.view = host::WtoI(suffix);
    in.rotationDeg = rotationDeg;
    in.r = {a[0].x, h0, 0.0};
    in.s = {a[1].x, h1, 0.0};
    in.b0 = {b[0].x, bHeight, 0.0};
    in.b1 = {b[1].x, bHeight, 0.0};
    in.u = at.DistanceTo(a[0]);
    in.v = at.DistanceTo(a[1]);
    in.w = at.DistanceTo(in.b0);
    in.x = at.DistanceTo(in.b1);
    const tarvo::section::ElbowSlope slope = tarvo::section::ElbowSectionSlope(in);
    // For a view the table of slopes does not know this is the rotation passed in, so nothing
    // changes.
    rotationDeg = slope.rotationDeg;
    if (!slope.element)
        return;
    // The old slope element is taken out before the new one is appended, so repeated look-ups do
    // not pile them up.
    if (const auto old = tarvo::progparts::FindElement(record, L"SA:"))
        record.erase(record.begin() + static_cast<std::ptrdiff_t>(*old));
    // The record belongs to the block definition, not to the single reference, so other references
    // to the same block share the new slope.
    record.push_back(*slope.element);
    (void)hostutil::WriteXDataStrings(block, L"KX_PROG_PARTS", record);
}

// One pass over the table plus up to two retries at rounded angles. Each retry calls this function
// with both retry switches off, so the recursion goes one level deep at most. Suffix and rotation
// are written only when a row is found.
int LookupSectionDrawingOnce(host::ObjectId part, host::ObjectId route, double angleDeg,
                             const std::wstring& key, int flag, int kind, std::wstring& suffix,
                             double& rotationDeg, bool nearest, bool retry45, bool retry90)
{
    const std::vector<host::StringList>* rows = tarvo::section::LinkedSectionRows();
    if (rows == nullptr)
        return -1;  // no table (or no system folder): no retry can find a row either
    tarvo::section::SectionRowMatch match;
    if (tarvo::section::MatchSectionRow(*rows, angleDeg, key, flag, kind, nearest, match) == 0) {
        suffix = match.suffix;
        rotationDeg = match.rotationDeg;
        // In a retry, exact refers to the rounded angle: 88 asked again as 90 hits a row of 90
        // exactly and follows the slope too. The elbow step after this gets the suffix as changed
        // here.
        if (match.exact)
            FollowSectionSlope(part, route, kind, suffix, rotationDeg);
        // The part's record first: most parts are no programmed elbow, and the option read
        // costs a settings-file check.
        if (ProgrammedElbowKind(part) != 0 && tarvo::ReadOption(L"RCONNECT").starts_with(L"ON"))
            WriteElbowSectionSlope(part, suffix, rotationDeg);
        return 0;
    }
    // The right-angle retry comes before the one at 45 degrees, which runs only if the former
    // found nothing: an angle of 50 is tried at 90 and then at 45. With nearest set, a miss
    // already means that no row has this key, use and joint.
    int result = -1;
    // A programmed double-line elbow is drawn square to its route: one retry at the nearest
    // right angle.
    if (retry90 && tarvo::ReadOption(L"RCONNECT").starts_with(L"ON") &&
        ProgrammedElbowKind(part) != 0)
        result = LookupSectionDrawingOnce(part, route, NearestSectionStep(angleDeg, 90.0), key,
                                          flag, kind, suffix, rotationDeg, nearest, false, false);
    if (result != 0 && retry45 && tarvo::ReadOption(L"SEC").find(L"LE") != std::wstring::npos)
        result = LookupSectionDrawingOnce(part, route, NearestSectionStep(angleDeg, 45.0), key,
                                          flag, kind, suffix, rotationDeg, nearest, false, false);
    return result;
}

}  // namespace

int LookupSectionDrawing(host::ObjectId part, double angleDeg, const std::wstring& key, int flag,
                         int kind, std::wstring& suffix, double& rotationDeg,
                         const std::wstring& nearestText, bool retry45, host::ObjectId route)
{
    tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
    // In nozzle mode the table is read afresh for each look-up and dropped again afterwards; the
    // retries in between still share one read.
    if (state.nozzleMode)
        tarvo::section::ForgetLinkedSectionRows();
    // Only a text that reads as 1 allows the nearest row; otherwise the plan angle must match
    // exactly or through a retry.
    const bool nearest = host::WtoI(nearestText) == 1;
    // The right-angle retry is always offered, since the called function itself limits it to
    // programmed elbows with the RCONNECT option on.
    const int result = LookupSectionDrawingOnce(part, route, angleDeg, key, flag, kind, suffix,
                                                rotationDeg, nearest, retry45, true);
    if (state.nozzleMode)
        tarvo::section::ForgetLinkedSectionRows();
    return result;
}
