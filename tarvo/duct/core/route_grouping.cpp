// The grouping of ungrouped route parts by walking their connections.
#include "tarvo/duct/core/route_grouping.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <optional>
#include <set>

namespace tarvo {
namespace {

// Largest distance, measured in all three axes, at which two connection points still count as one.
// A gap of exactly 0.1 still joins.
constexpr double kJoinTolerance = 0.1;
using kxcomn::route::kEquipmentKind;
// Part classes as RoutePartClass numbers them: 1 for RT names, 7 for RBTH and 8 for RBTD.
constexpr int kPieceClass = 1;
constexpr int kOnLineClassH = 7;
constexpr int kOnLineClassD = 8;
constexpr int kDuctKind = 2;
constexpr wchar_t kProgressText[] = L"グループを設定しています...";
constexpr wchar_t kCastInSection[] = L"環境設定";
constexpr wchar_t kCastInKey[] = L"打込配管";
constexpr wchar_t kSortTable[] = L"ソート順定義.csv";
constexpr wchar_t kCastInNameId[] = L"SBNM";

// The working copy of one part for the length of a grouping run. groups starts empty and gets only
// the groups this run puts the part into, so it doubles as the visited mark of the walk. origin is
// filled for the on-line classes alone.
struct WorkRecord {
    host::ObjectId part;
    int kind = 0;
    int partClass = -1;
    host::Point3d origin;
    std::vector<host::Point3d> points;
    std::vector<host::ObjectId> groups;

    bool OnLine() const { return partClass == kOnLineClassH || partClass == kOnLineClassD; }
    bool Holds(host::ObjectId group) const
    {
        return std::find(groups.begin(), groups.end(), group) != groups.end();
    }
};

bool Meets(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= kJoinTolerance;
}

bool HasPoint(const WorkRecord& record, const host::Point3d& point)
{
    return std::any_of(record.points.begin(), record.points.end(),
                       [&](const host::Point3d& p) { return Meets(p, point); });
}

// Halves go up for either sign, so 2.5 becomes 3 and -2.5 becomes -2.
host::Point3d Rounded(const host::Point3d& p)
{
    return host::Point3d(std::floor(p.x + 0.5), std::floor(p.y + 0.5), std::floor(p.z + 0.5));
}

// Whether x lies on the line from a to b, all in whole numbers: inside their rectangle and in
// the same whole-degree direction from a as towards b.
bool OnLineTest(const host::Point3d& x, const host::Point3d& a, const host::Point3d& b)
{
    const host::Point3d rx = Rounded(x), ra = Rounded(a), rb = Rounded(b);
    // Height is left out of this check. With a (0,0) and b (100,0), a point (40.3,0.2) rounds to
    // (40,0) and passes, while (40,0.6) rounds to (40,1) and falls outside.
    if (rx.x < std::min(ra.x, rb.x) || rx.x > std::max(ra.x, rb.x) ||
        rx.y < std::min(ra.y, rb.y) || rx.y > std::max(ra.y, rb.y))
        return false;
    return RuleComn_getIntAngle(ra, rx) == RuleComn_getIntAngle(rx, rb);
}

bool OriginOnPiece(const WorkRecord& placed, const WorkRecord& piece)
{
    // The first two connection points stand for the ends of the piece; with fewer there is no line
    // to lie on.
    return piece.points.size() >= 2 && OnLineTest(placed.origin, piece.points[0], piece.points[1]);
}

std::optional<WorkRecord> MakeRecord(host::ObjectId part)
{
    WorkRecord record;
    record.part = part;
    if (!KxceComn_ClassifyRoutePart(part, record.kind, record.partClass))
        return std::nullopt;
    // OriginOnPiece asks for the origin of on-line parts alone, so no other part needs it read.
    if (record.OnLine())
        (void)RootComn_GetOriginPoint(part, record.origin);
    // Marks that meet an earlier one are dropped, so points[0] and points[1] are two different
    // places and one joint is not walked twice.
    for (const host::Point3d& p : MarksOn(part, KXCONECT_LAYER))
        if (!HasPoint(record, p))
            record.points.push_back(p);
    return record;
}

// The SBNM value of a part table; empty when it has none or cannot be read.
std::wstring CastInNameOf(const std::wstring& table)
{
    host::StringList fields;
    if (KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return {};
    // The value is the field right after the id. The bound i + 1 also covers an empty list and an
    // id standing last, and a lone "-" counts as no value.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i] == kCastInNameId)
            return fields[i + 1] == L"-" ? std::wstring() : fields[i + 1];
    return {};
}

// The SBNM names of the cast-in piping parts named by the main settings.
std::set<std::wstring> CastInNames()
{
    const std::wstring setting = ReadSetting(kCastInSection, kCastInKey);
    const std::size_t cut = setting.find_last_of(L"\\/");
    // Without a folder in the setting the set stays empty, and equipment then keeps its kind.
    if (setting.empty() || cut == std::wstring::npos)
        return {};
    const std::wstring folder = setting.substr(0, cut + 1);
    host::StringList names;
    (void)KxComn_ReadConfigFile((folder + kSortTable).c_str(), names, 0, nullptr, L"|", 0);
    // Without names from the sort table, the drawing files in the folder supply them.
    if (names.empty()) {
        for (const wchar_t* pattern : {L"*.dxf", L"*.kxf"})
            for (std::wstring name : host::ListFiles(host::NormalizePath(folder), pattern)) {
                // The extension goes first, then everything from the first "-0": "ABC-01.dxf"
                // becomes "ABC". Files that shorten to the same name do no harm, as the result is
                // a set.
                name = name.substr(0, name.rfind(L'.'));
                names.push_back(name.substr(0, name.find(L"-0")));
            }
    }
    std::set<std::wstring> castIn;
    // Empty values must stay out of the set: CastInNameOfPart gives empty text for a part without
    // SBNM, and each such part would otherwise match.
    for (const std::wstring& name : names)
        if (std::wstring value = CastInNameOf(folder + name + L".csv"); !value.empty())
            castIn.insert(value);
    return castIn;
}

std::wstring CastInNameOfPart(host::ObjectId part)
{
    host::StringList attributes;
    (void)hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, attributes);
    return AttributeValue(attributes, kCastInNameId).value_or(L"");
}

// Builds one group at a time by a depth-first walk over the records. m_group is the group being
// filled and is replaced by each Start. The records are held by reference and addressed by index,
// so the vector must not grow or shrink while this object is in use.
class Grouping {
public:
    explicit Grouping(std::vector<WorkRecord>& records) : m_records(records) {}

    void Start(std::size_t index)
    {
        WorkRecord& record = m_records[index];
        // On failure the record stays unmarked, so a later walk from another part can still take
        // it in.
        if (RootComn_CreateNewGroup(L"*", record.part, m_group, false) != 0)
            return;
        record.groups.push_back(m_group);
        // An on-line part leads on through its second point; the piece it sits on is found inside
        // Walk by its origin.
        if (record.OnLine()) {
            if (record.points.size() >= 2)
                Walk(index, record.points[1], std::nullopt);
            return;
        }
        for (const host::Point3d& point : std::vector<host::Point3d>(record.points))
            Walk(index, point, std::nullopt);
    }

private:
    // Walks from the record at the point (none: only the on-line step); reached is the point
    // through which the record itself was reached.
    void Walk(std::size_t from, std::optional<host::Point3d> at,
              std::optional<host::Point3d> reached)
    {
        const WorkRecord r = m_records[from];
        // Neighbours are collected first and joined afterwards, each with the point where it was
        // met, or with none when it was found by lying on a line.
        std::vector<std::pair<std::size_t, std::optional<host::Point3d>>> found;
        for (std::size_t i = 0; i < m_records.size(); ++i) {
            const WorkRecord& c = m_records[i];
            if (i == from)
                continue;
            // Parts of different kinds at the same point stay apart, except that equipment joins
            // whatever kind arrives there.
            if (at && (c.kind == kEquipmentKind || c.kind == r.kind) && HasPoint(c, *at))
                found.emplace_back(i, at);
        }
        // An on-line part belongs to one piece at most, so the first piece of its kind whose line
        // carries its origin ends the search.
        if (r.OnLine()) {
            for (std::size_t i = 0; i < m_records.size(); ++i) {
                const WorkRecord& c = m_records[i];
                if (c.partClass == kPieceClass && c.kind == r.kind && OriginOnPiece(r, c)) {
                    found.emplace_back(i, std::nullopt);
                    break;
                }
            }
        } else if (r.partClass == kPieceClass && r.kind == kDuctKind) {
            // The reverse step, from a duct piece to the parts sitting on it. There can be
            // several, so there is no break; class 7 must be a duct itself, while class 8 is taken
            // with any kind.
            for (std::size_t i = 0; i < m_records.size(); ++i) {
                const WorkRecord& c = m_records[i];
                if (((c.partClass == kOnLineClassH && c.kind == kDuctKind) ||
                     c.partClass == kOnLineClassD) &&
                    OriginOnPiece(c, r))
                    found.emplace_back(i, std::nullopt);
            }
        }
        for (const auto& [index, meeting] : found) {
            WorkRecord& c = m_records[index];
            // Asked again for each entry, because the recursion for an earlier neighbour may have
            // joined this one meanwhile. Only the current group counts, so equipment between two
            // routes can belong to both groups.
            if (c.Holds(m_group))
                continue;
            std::wstring name;
            if (RootComn_AddGroupMember(m_group, c.part, name) != 0)
                continue;
            // Marked before the walk goes on: in a closed ring of parts the walk comes back here,
            // and this mark is what ends the recursion.
            c.groups.push_back(m_group);
            // Equipment is a member but not a passage, so routes that meet only at a piece of
            // equipment keep separate groups.
            if (c.kind == kEquipmentKind)
                continue;
            GoOn(index, meeting, reached);
        }
    }

    // Chooses the points through which the walk leaves a record that has just joined.
    void GoOn(std::size_t index, std::optional<host::Point3d> meeting,
              std::optional<host::Point3d> reached)
    {
        const WorkRecord c = m_records[index];
        if (c.OnLine()) {
            // Met at its second point, the part has only its carrying piece left to find, so Walk
            // gets no point and does just the on-line step.
            if (meeting && c.points.size() >= 2 && Meets(*meeting, c.points[1]))
                Walk(index, std::nullopt, meeting);
            else if (c.points.size() >= 2)
                Walk(index, c.points[1], meeting);
            return;
        }
        for (const host::Point3d& point : c.points) {
            // Skips the way back. A piece with ends (0,0) and (100,0) that was met at (0,0) goes
            // on from (100,0) only.
            if ((meeting && Meets(point, *meeting)) || (reached && Meets(point, *reached)))
                continue;
            Walk(index, point, meeting);
        }
    }

    std::vector<WorkRecord>& m_records;
    host::ObjectId m_group;
};

}  // namespace

int RoutePartClass(std::wstring_view name)
{
    struct Prefix {
        std::wstring_view text;
        int partClass;
    };
    // Longer prefixes first: the first that matches decides.
    static constexpr Prefix kClasses[] = {
        {L"KK", 0},    {L"RT", 1},    {L"RBC", 4},   {L"RBL-", 2},  {L"RBL9", 2},
        {L"RBL4", 99}, {L"RBSL", 5},  {L"RBS", 6},   {L"RBTH", 7},  {L"RBTD", 8},
        {L"RBT", 3},   {L"RB4", 13},  {L"RB9", 14},  {L"RBL", -1},  {L"RB", 99},
    };
    // The match is case-sensitive. The RBL row with -1 stops other RBL names before they reach RB,
    // which would give them 99.
    for (const Prefix& prefix : kClasses)
        if (name.starts_with(prefix.text))
            return prefix.partClass;
    return -1;
}

}  // namespace tarvo

bool KxceComn_ClassifyRoutePart(host::ObjectId part, int& kind, int& partClass)
{
    const std::wstring element = tarvo::ElementNameOf(part);
    if (const auto link = tarvo::LinkFieldsOf(part)) {
        const std::wstring field = link->empty() ? std::wstring() : link->front();
        // Only plain digits pass, so a sign or a blank makes the part unfit for grouping.
        if (field.empty() ||
            !std::all_of(field.begin(), field.end(), [](wchar_t c) { return std::iswdigit(c); }))
            return false;
        kind = host::WtoI(field);
        // Kind 0 may come without an element name and then gets class -1. On this return kind has
        // already been written, while partClass is untouched.
        if (kind < 0 || kind > 6 || (kind >= 1 && element.empty()))
            return false;
    } else if (tarvo::MarksOn(part, KXCONECT_LAYER).size() == 1) {
        kind = 0;
    } else {
        return false;
    }
    partClass = tarvo::RoutePartClass(element);
    return true;
}

void KxceComn_GroupRouteParts(const host::ObjectIdList& parts)
{
    std::vector<tarvo::WorkRecord> records;
    for (const host::ObjectId part : parts)
        if (auto record = tarvo::MakeRecord(part))
            records.push_back(std::move(*record));
    // The part tables are read from disk only when there is equipment to compare with them.
    if (std::any_of(records.begin(), records.end(),
                    [](const tarvo::WorkRecord& r) { return r.kind == tarvo::kEquipmentKind; })) {
        const std::set<std::wstring> castIn = tarvo::CastInNames();
        for (tarvo::WorkRecord& record : records)
            if (record.kind == tarvo::kEquipmentKind &&
                castIn.contains(tarvo::CastInNameOfPart(record.part))) {
                // Must happen before the walk starts: from here the part joins as kind 3, and the
                // walk passes through it instead of stopping.
                record.kind = 3;
                record.partClass = 2;
            }
    }
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(tarvo::kProgressText, 0, static_cast<int>(records.size()));
    tarvo::Grouping grouping(records);
    // No user break here: the grouping runs as a drawing opens, when an Esc waiting in the input
    // is the first key meant for the drawing's window, and a route left half grouped would be
    // taken apart by the next edit without a word.
    for (std::size_t i = 0; i < records.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i) + 1);
        // Parts gathered by an earlier start are passed over, so the order of the list decides
        // which part opens a group.
        if (records[i].groups.empty())
            grouping.Start(i);
    }
    (void)meter.Restore();
}
