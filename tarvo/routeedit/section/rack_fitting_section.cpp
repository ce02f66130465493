// Cable-rack fitting section pieces.
#include "tarvo/routeedit/section/rack_fitting_section.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/parts/fitting_para_parse.h"
#include "tarvo/duct/symbols/fitting_block_refit.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"
#include "tarvo/routeedit/section/rack_section_state.h"
#include "tarvo/routeedit/section/section_run_common.h"
#include "tarvo/routeedit/section/rack_section_tables.h"

#include "ductform/model/entity_model.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace rack_fitting_section {

// Distance up to which two insertion points count as one place; a gap of exactly 0.1 still
// matches, since only larger ones are rejected.
constexpr double kSamePlace = 0.1;
// These three serve a single case in DrawRackFittingSection: code type 2 with part type 3 seen at
// 90 degrees is drawn as kind 4.
constexpr int kLjdf22CodeType = 2;
constexpr int kRackTeeType = 3;
constexpr int kTeeSideOnKind = 4;

// Frees a generator's group list on every path.
struct GroupList {
    // Must start null: BuildRackSectionBlock takes a head that is still null after the generator
    // as a failure.
    KXGroup* head = nullptr;
    ~GroupList() { KXFreeGroupAll(&head); }
};

// A missing record comes back as an empty list, so callers need only one empty() test for both
// cases.
host::StringList Record(host::ObjectId id, const wchar_t* app)
{
    return hostutil::XDataStrings(id, app).value_or(host::StringList{});
}

}  // namespace rack_fitting_section

namespace tarvo::section::rack {

// True only when both edges are given. Zero counts as not given, just like the two kSectionNo
// values, so 3000 with 0 is no band and nothing is treated as outside it.
bool RackRangeLimits(double upper, double lower)
{
    return upper != 0.0 && lower != 0.0 && upper != kSectionNoUpper && lower != kSectionNoLower;
}

// Gives the part's own rotation plus the view turn as whole degrees from 0 to 359: 300 turned by
// 90 gives 390, then 30. On failure the output is left untouched.
bool GetViewedRackRotation(host::ObjectId part, int angleDeg, int& degrees)
{
    double rotationRad = 0.0;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return false;
        rotationRad = reference->RotationRad();
    }
    int d = static_cast<int>(ApiComn_ConvToAngle(rotationRad)) + angleDeg;
    // One turn is added or taken off at most, so the sum has to lie between -360 and 719 for the
    // result to be in range.
    if (d < 0)
        d += 360;
    else if (d >= 360)
        d -= 360;
    degrees = d;
    return true;
}

// The second field of the part's first KX_LINK string as a number; -1 stands for no record, an
// empty one or fewer than two fields.
int GetRackLinkFlag(host::ObjectId part)
{
    const auto link = hostutil::XDataStrings(part, L"KX_LINK");
    if (!link || link->empty())
        return -1;
    host::StringList fields;
    tarvo::rack::SplitLinkFields(link->front(), fields);
    return fields.size() > 1 ? host::WtoI(fields[1]) : -1;
}

// The two lists are parallel: index i in one belongs to index i in the other, so entries must be
// added in pairs.
void RackRunPairs::Add(host::ObjectId source, host::ObjectId section)
{
    sources.push_back(source);
    sections.push_back(section);
}

// The first match wins when a source was added twice. A null id means either no entry or an entry
// stored with a null section; HasSource tells the two apart.
host::ObjectId RackRunPairs::Find(host::ObjectId source) const
{
    for (std::size_t i = 0; i < sources.size() && i < sections.size(); ++i)
        if (sources[i] == source)
            return sections[i];
    return {};
}

bool RackRunPairs::HasSource(host::ObjectId source) const
{
    return std::find(sources.begin(), sources.end(), source) != sources.end();
}

host::ObjectId FindRackSectionOf(host::ObjectId part, const RackRunPairs& run,
                                 const host::ObjectIdList& resultSources,
                                 const host::ObjectIdList& resultSections)
{
    // The section core's own record of this command first, then the result handed in.
    if (const host::ObjectId core = GetSectionOfPlanObject(part); !core.IsNull())
        if (auto piece = host::OpenForRead<host::DbObject>(core); piece && !piece->IsErased())
            return core;
    // These two fallbacks return the stored id as it is; only the core's record above is checked
    // for being erased.
    for (std::size_t i = 0; i < resultSources.size() && i < resultSections.size(); ++i)
        if (resultSources[i] == part)
            return resultSections[i];
    return run.Find(part);
}

// Runs the generator before any block is created, so an unknown code type or a failed generator
// leaves nothing in the drawing under this name.
bool BuildRackSectionBlock(int flag, int codeType, const std::vector<double>& values, int kind,
                           const std::wstring& name)
{
    const RackSectionGenerator generator = RackGeneratorOf(codeType, flag);
    host::Database* db = host::WorkingDatabase();
    if (generator == nullptr || db == nullptr)
        return false;
    // The generators read a fixed record: the numbers the part has, zeros after them.
    std::array<double, kMaxRackSectionParams> record{};
    // Values beyond kMaxRackSectionParams are dropped, which keeps the copy inside the fixed
    // record.
    std::copy_n(values.begin(), std::min(values.size(), record.size()), record.begin());
    rack_fitting_section::GroupList groups;
    if (generator(static_cast<std::uint32_t>(kind), record.data(), &groups.head) != 0 ||
        groups.head == nullptr)
        return false;
    const auto blockId = tarvo::AddBlockTo(*db, name);
    if (!blockId)
        return false;
    auto block = host::OpenForWrite<host::BlockRecord>(*blockId);
    std::vector<host::Point3d> connects;
    // A block that could not be filled is erased again, so no half-built definition keeps the
    // name. The connect points are collected only because the call asks for them.
    if (!block || DuctCore_AppendGroupsToBlock(*block, groups.head, connects) != 0) {
        if (block)
            (void)block->Erase();
        return false;
    }
    return true;
}

// Everything that can be read or looked up comes before the block is built, so most failures
// return with the drawing unchanged. Once the piece is in model space the result is true, even if
// a later layer or record write fails.
bool DrawRackFittingSection(host::ObjectId part, const SectionFrame& frame, host::ObjectId& piece)
{
    // Cleared first so that a false return before the insert cannot leave the caller holding an id
    // from an earlier part.
    piece = {};
    const host::StringList link = rack_fitting_section::Record(part, L"KX_LINK");
    const host::StringList attributes = rack_fitting_section::Record(part, L"KX_ATTR");
    RackLinkFields fields;
    if (link.empty() || !ParseRackLinkText(link.front(), fields))
        return false;
    CAttributeData reader;
    const double h = host::WtoF(reader.GetValueAttID(part, L"S401"));
    std::wstring layer;
    int colour = 256;
    {
        auto source = host::OpenForRead<host::Entity>(part);
        if (!source)
            return false;
        layer = source->Layer();
        colour = source->ColorIndex();
    }
    host::Point3d q;
    if (RootComn_GetOriginPoint(part, q) != 0)
        return false;
    // The plan point is turned about planBase by the same angle that is added to the part's
    // rotation below, so place and direction agree in the view. Only its x is used.
    const host::Point3d t =
        tarvo::section::duct::RotatePointAboutBase(q, frame.planBase, frame.angleDeg);
    int direction = 0;
    if (!GetViewedRackRotation(part, frame.angleDeg, direction))
        return false;
    host::ObjectId probe = part;
    std::vector<host::Point3d> connects;
    std::vector<double> values;
    // The connect points themselves are not used later; a result of -1 just stops the drawing.
    if (KxComn_GetConnectPoint(probe, connects, KXCONECT_LAYER.c_str(), nullptr) == -1 ||
        !ReadRackSectionParams(attributes, values))
        return false;
    const auto name = tarvo::section::duct::UniqueSectionBlockName(tarvo::PartNameOf(part) + L"SEC");
    if (!name)
        return false;
    // Both are set from the table by code type, part type and viewed direction: kind selects the
    // generated shape, insertAngle turns the inserted block.
    int kind = 0;
    double insertAngle = 0.0;
    if (!GetRackSectionKind(fields.codeType, fields.partType, direction, kind, insertAngle))
        return false;
    // An inside vertical elbow drawn at a tee seen side-on shows its side, whatever the table.
    if (fields.codeType == rack_fitting_section::kLjdf22CodeType &&
        fields.partType == rack_fitting_section::kRackTeeType && direction == 90)
        kind = rack_fitting_section::kTeeSideOnKind;
    if (!BuildRackSectionBlock(fields.flag, fields.codeType, values, kind, *name))
        return false;
    // Lifts the insertion point by half the second parameter: with S401 at 2800, a value of 100
    // and sectionBase.y at 0, the piece is inserted at y 2850.
    const double halfHeight = values.size() > 1 ? values[1] / 2.0 : 0.0;
    const host::Point3d at(t.x - frame.planBase.x + frame.sectionBase.x,
                           h + frame.sectionBase.y + halfHeight, 0.0);
    host::BlockReference* inserted = nullptr;
    (void)ApiComn_CreateInsert(&inserted, name->c_str(), at, ApiComn_ConvToRadian(insertAngle), 1,
                               1, 1);
    if (!tarvo::section::duct::AddToModelSpace(std::unique_ptr<host::BlockReference>(inserted),
                                               piece)) {
        (void)hostutil::EraseBlockIfUnused(*name);
        return false;
    }
    // Tests S401 itself, not the lifted insertion point, and a part exactly on an edge stays on
    // its own layer.
    const bool outside = RackRangeLimits(frame.upper, frame.lower) && (h < frame.lower || h > frame.upper);
    if (outside)
        if (host::Database* db = host::WorkingDatabase())
            (void)host::FindOrAddLayer(*db, KXSHELTER_LAYER);
    (void)DuctParts_SetPartLayerColor(piece, colour, outside ? KXSHELTER_LAYER : layer);

    host::StringList linkFields;
    tarvo::rack::SplitLinkFields(link.front(), linkFields);
    // Guarantees fields 0 to 3 exist for the line below, which puts the drawn kind in the third
    // place: 5, 2, 0, 7 with kind 4 becomes 5|2|4|7.
    linkFields.resize(std::max<std::size_t>(linkFields.size(), 4));
    host::StringList pieceLink = link;
    pieceLink.front() = host::Format(L"%s|%s|%d|%s", linkFields[0].c_str(), linkFields[1].c_str(),
                                     kind, linkFields[3].c_str());
    (void)hostutil::WriteXDataStrings(piece, L"KX_LINK", pieceLink);
    (void)hostutil::WriteXDataStrings(piece, L"KX_ATTR", attributes);
    (void)hostutil::WriteXDataStrings(piece, L"KX_REPORT", {L"0"});
    (void)hostutil::WriteXDataStrings(piece, L"KX_PLANE",
                                      SectionPlaneRecord(part, RackSections().letter));
    (void)hostutil::WriteXDataStrings(piece, L"KX_PORIGIN",
                                      {host::Format(L"%lf", q.x), host::Format(L"%lf", q.y)});
    (void)hostutil::WriteXDataStrings(part, L"KX_PLANE", {KxceComn_GetHandleStringById(piece)});
    return true;
}

// False means only that the part has no usable group. True does not promise that anything was
// hidden, as no member may qualify.
bool HideUnderPaired45Piece(host::ObjectId part, host::ObjectId piece)
{
    host::ObjectIdList members;
    const host::ObjectId group = RuleComn_getGroupID(part, tarvo::rack::kRackRouteKind);
    if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0 || members.empty())
        return false;
    const host::Point3d at = RuleComn_getInsertPos(part);
    host::Database* db = host::WorkingDatabase();
    for (host::ObjectId member : members) {
        if (member == part || tarvo::rack::GetRackPartType(member) != tarvo::rack::kFortyFiveType)
            continue;
        if (RuleComn_getInsertPos(member).DistanceTo(at) > rack_fitting_section::kSamePlace)
            continue;
        const std::wstring handle = tarvo::PlaneHandleOf(member);
        // A partner without a plane handle has no piece to hide under, so the search goes on to
        // the next member.
        if (handle.empty() || db == nullptr)
            continue;
        const host::ObjectId other = tarvo::IdOfHandleText(*db, handle);
        if (other.IsNull() || !host::OpenForRead<host::DbObject>(other))
            continue;
        (void)KxceComn_HideUnderObject(piece, other, nullptr, false);
        // One partner is enough; further members at the same place are not looked at.
        break;
    }
    return true;
}

}  // namespace tarvo::section::rack
