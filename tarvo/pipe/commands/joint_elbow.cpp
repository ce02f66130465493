// Joint elbows of a route connection: the choice between table and program elbow, their
// parameters and records, and their insertion.
#include "tarvo/pipe/commands/joint_elbow.h"

#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/symbol_scale.h"

#include "tarvo/common/files/spec_reader.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/pipe/common/pipe_part_block.h"
#include "tarvo/pipe/common/prog_part_builder.h"
#include "tarvo/common/section/section_objects.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"
#include "host/geom/scale3d.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// Makes the elbow at a route connection, either from a part table and its drawing file or from
// computed parameters. PipeComn_MakeJointElbow packs its arguments into one JointElbowCall and
// lets ChooseJointElbow pick the kind; a table elbow that cannot be made falls through to the
// program elbow. Both ways finish the block and its reference first, then add the reference to
// model space, and only then write the link and attribute records, which need the object id. The
// live palette is shared state: its line mode selects the drawing, and its spec switch decides
// whether the route's spec replaces the usual elbow table.
constexpr wchar_t kJointLinkApp[] = L"KX_LINK";
constexpr wchar_t kJointConnectApp[] = L"KX_RCONNECT3D";

double JointRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// "<id>|<value>|6|0|99|0|", the item form of the elbow's own records.
std::wstring JointItem(const wchar_t* id, const std::wstring& value)
{
    // For "S401" and "2.5" this gives "S401|2.5|6|0|99|0|".
    return host::Format(L"%s|%s|6|0|99|0|", id, value);
}

// Replaces the value of the row of id (keeping its other fields); false when there is none.
bool ReplaceJointValue(host::StringList& rows, const wchar_t* id, const std::wstring& value)
{
    // The bar belongs to the key, so "$P0" does not match a row of "$P01".
    const std::wstring key = std::wstring(id) + L"|";
    for (std::wstring& row : rows) {
        if (!row.starts_with(key))
            continue;
        // Setting "3" in "S401|0|6|1|99|1|" gives "S401|3|6|1|99|1|"; a row without a second bar
        // gets one at its end.
        const std::size_t end = row.find(L'|', key.size());
        row = key + value + (end == std::wstring::npos ? L"|" : row.substr(end));
        return true;
    }
    return false;
}

// Replacing before appending keeps one row per id when the table already carries it. If the id
// occurs twice, only the first row changes.
void SetJointItem(host::StringList& rows, const wchar_t* id, const std::wstring& value)
{
    if (!ReplaceJointValue(rows, id, value))
        rows.push_back(JointItem(id, value));
}

// Only the last dot is cut, so "b.c.csv" gives "b.c". A bare table name such as "45L" passes
// through unchanged, which ElbowTableRows relies on.
std::wstring JointFileStem(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

std::wstring JointAttribute(host::ObjectId part, const wchar_t* id)
{
    return tarvo::pipe::PartAttribute(part, id);
}

// A height source that is given but null counts as none, and the route's own height is used.
std::wstring JointHeight(host::ObjectId route, const host::ObjectId* heightSource)
{
    if (heightSource != nullptr && !heightSource->IsNull())
        return JointAttribute(*heightSource, L"S401");
    return JointAttribute(route, L"S401");
}

// Only the first string of the link data counts. A part without link data gives an empty record,
// which JointElbowLink hands back as it is.
std::wstring FirstLinkRecord(host::ObjectId part)
{
    const auto link = hostutil::XDataStrings(part, kJointLinkApp);
    return link && !link->empty() ? link->front() : std::wstring();
}

// Without a live palette the mode reads as single-line.
bool PaletteDoubleLine()
{
    const tarvo::pipe::PipePaletteReads* reads = tarvo::pipe::PaletteReads();
    CPipeView* palette = reads != nullptr ? reads->LivePalette() : nullptr;
    return palette != nullptr && reads->DoubleLine(*palette);
}

// Without a live palette the switch reads as off, and SpecElbowTable then finds no spec table.
bool PaletteSpecSwitch()
{
    const tarvo::pipe::PipePaletteReads* reads = tarvo::pipe::PaletteReads();
    CPipeView* palette = reads != nullptr ? reads->LivePalette() : nullptr;
    return palette != nullptr && reads->SpecSwitch(*palette);
}

// The value of the item of id; empty when none.
std::wstring JointItemValue(const host::StringList& items, const wchar_t* id)
{
    // The bar after the id again prevents a match on a longer id. A row with no second bar yields
    // all text after the key, since substr clamps the count.
    const std::wstring key = std::wstring(id) + L"|";
    for (const std::wstring& item : items)
        if (item.starts_with(key))
            return item.substr(key.size(), item.find(L'|', key.size()) - key.size());
    return {};
}

// The items of the route's elbow table (found through the material's fitting index), the stem
// of its drawing (index folder, "\", the SSNM or SDNM value) and the table's name.
int ElbowTableRows(host::ObjectId route, const std::wstring& tableName, const std::wstring& size,
                   host::StringList& rows, std::wstring& drawingStem, std::wstring& tablePath)
{
    tarvo::pipe::PartTableRequest request;
    request.rootMode = 10;
    request.part = route;
    request.routePart = route;
    request.kind = tableName;
    // The request keeps only a pointer into size, so the string must outlive the GetPartTablePath
    // call below.
    request.size = size.c_str();
    std::wstring path;
    if (tarvo::pipe::GetPartTablePath(request, path, rows) != 0)
        return -1;
    // A table that was found but has no rows for this size is a failure too.
    if (rows.empty())
        return -1;
    // The caller gets the kind name, not the path found above; it becomes the $P03 value.
    tablePath = tableName;
    const bool doubleLine = PaletteDoubleLine();
    const std::wstring stem =
        host::TrimRight(JointItemValue(rows, doubleLine ? L"SDNM" : L"SSNM"));
    // An empty stem tells the caller that the table names no drawing for this line mode; it is not
    // an error.
    drawingStem = stem.empty() ? std::wstring() : tarvo::RoutePartIndexFolder() + L"\\" + stem;
    return 0;
}

// The drawing stem a spec table's rows name (index folder, "\", SDNM or SSNM by the palette's
// line mode); empty when they name none.
std::wstring SpecDrawingStem(const host::StringList& rows)
{
    const std::wstring stem =
        host::TrimRight(JointItemValue(rows, PaletteDoubleLine() ? L"SDNM" : L"SSNM"));
    return stem.empty() ? std::wstring() : tarvo::RoutePartIndexFolder() + L"\\" + stem;
}

// An empty block under a free "RBL" name and a reference to it at position; null when the block
// table cannot be opened.
std::unique_ptr<host::BlockReference> EmptyJointElbow(const host::Point3d& position)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return nullptr;
    // The buffer goes in holding the prefix and comes back holding the complete free name, so it
    // needs room beyond the three letters.
    std::array<wchar_t, 260> name{L'R', L'B', L'L'};
    if (ApiComn_SpaceBlockName(name.data(), 4) != 0)
        return nullptr;
    auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!table)
        return nullptr;
    auto made = table->Add(std::make_unique<host::BlockRecord>(name.data()));
    if (!made)
        return nullptr;
    // The definition is already in the block table, but the reference is not in the drawing; the
    // caller owns it until AddJointToModelSpace succeeds.
    return std::make_unique<host::BlockReference>(position, *made);
}

// Either the call's flag or the palette's mode is enough to make the elbow double-line, which is
// drawn at true size; only single-line symbols are scaled.
double JointScale(int doubleLine)
{
    if (doubleLine != 0 || PaletteDoubleLine())
        return 1.0;
    return PipeComn_GetSymbolScale();
}

// View 12 has its contents turned by half a turn when it is drawn with view 1. The definition is
// turned, not the reference, so the reference's own rotation stays as set, but any other reference
// to that block would turn as well.
void TurnWhenAsked(host::BlockReference& reference, int requestedView, int drawnView)
{
    if (requestedView == 12 && drawnView == 1)
        PipeComn_RotateBlockContents(reference.BlockRecordId(), 180.0);
}

host::ObjectId AddJointToModelSpace(std::unique_ptr<host::BlockReference> reference)
{
    host::ObjectId id;
    // Ownership passes to the drawing only on success. On failure the pointer still owns the
    // reference and deletes it on return.
    if (RuleComn_addEntity(reference.get(), &id) != 0)
        return {};
    (void)reference.release();
    return id;
}

// PipeComn_MakeJointElbow fills this by position, so the order of the fields must match its
// initializer; two swapped doubles would still compile.
struct JointElbowCall {
    host::ObjectId route;
    host::Point3d position;
    // The requested view goes into the program elbow's records and $VER, while the drawn view
    // picks the drawing or the program's view.
    int requestedView = 1;
    int drawnView = 1;
    double turn = 0;  // 0 or 180, recorded in $VER
    double innerRadius = 0;
    double diameter1 = 0;
    double diameter2 = 0;
    double rotationDeg = 0;
    // The plan angle decides for the 90-degree table and the true angle for the 45-degree one, so
    // the two must not be exchanged.
    double planBendDeg = 0;
    double trueBendDeg = 0;
    double elevationDeg = 0;
    int doubleLine = 0;
    // Gives the size, and for a program elbow also the link record; the table lookup of a table
    // elbow uses the route's size.
    host::ObjectId sizeSource;
    // Borrowed and possibly null; it is used only while the call runs.
    const host::ObjectId* heightSource = nullptr;
};

// A table elbow whose drawing holds only double-line members: its link records end in flag 1
// and it is drawn in the route line weight.
void MarkDoubleLineOnlyElbow(host::ObjectId elbow, host::StringList& links)
{
    // The character before the closing bar is overwritten, so "a|b|0|" becomes "a|b|1|".
    for (std::wstring& record : links) {
        const std::size_t last = record.find_last_of(L'|');
        if (last != std::wstring::npos && last > 0)
            record[last - 1] = L'1';
    }
    if (auto entity = host::OpenForWrite<host::Entity>(elbow))
        (void)entity->SetLineWeight(gblComn_lineWeight);
}

// The table elbow, or nothing when its records or drawing cannot be had.
std::optional<host::ObjectId> MakeTableJointElbow(const JointElbowCall& call,
                                                  const std::wstring& tableName)
{
    host::StringList links, rows;
    // Each early return from here on makes the caller build a program elbow instead.
    if (PipeComn_ReadElbowRecords(call.route, call.drawnView, tableName, links, rows,
                                  call.heightSource) != 0 ||
        links.empty())
        return std::nullopt;
    // The drawing is the double-line or the single-line one as the elbow is drawn.
    const bool doubleLine = call.doubleLine != 0 || PaletteDoubleLine();
    const std::wstring name = host::TrimRight(JointItemValue(rows, doubleLine ? L"SDNM" : L"SSNM"));
    if (name.empty())
        return std::nullopt;
    const std::wstring size = JointAttribute(call.sizeSource, L"S120");
    const std::wstring sizeSpec = size + L"x" + size;
    std::wstring stem = tarvo::RoutePartIndexFolder() + L"\\" + name;
    // Double-line drawings exist per size: name "EL", size 100 and view 3 give "EL100x100-03.dxf",
    // while the single-line one is "EL-03.dxf".
    if (doubleLine)
        stem += sizeSpec;
    // Overwrites the value built from the route's size with the one from sizeSource, so that the
    // record agrees with the drawing name.
    SetJointItem(rows, L"SSP1", sizeSpec);
    const std::wstring drawing = host::Format(L"%s-%02d.dxf", stem, call.drawnView);
    std::unique_ptr<host::BlockReference> reference;
    const std::wstring prefix = tableName == L"45L" ? L"RBL4" : L"RBL9";
    if (PipeComn_InsertPartFile(reference, drawing, prefix, call.position, true,
                                doubleLine ? 1 : 0, nullptr) != 0 ||
        !reference)
        return std::nullopt;
    (void)reference->SetRotationRad(JointRadians(call.rotationDeg));
    const double scale = JointScale(call.doubleLine);
    (void)reference->SetScaleFactors({scale, scale, scale});
    rows.push_back(host::Format(L"$3UA|%lf|6|1|99|1|", call.elevationDeg));
    // Requested view 12 drawn as 1 with a turn of 180 records "$VER|12,0.0,12,180.00|6|1|99|1|".
    // Equal views need no such row.
    if (call.requestedView != call.drawnView)
        rows.push_back(host::Format(L"$VER|%02d,0.0,%02d,%.2lf|6|1|99|1|", call.requestedView,
                                    call.requestedView, call.turn));
    TurnWhenAsked(*reference, call.requestedView, call.drawnView);
    const host::ObjectId id = AddJointToModelSpace(std::move(reference));
    if (id.IsNull())
        return std::nullopt;
    // Must come before the records are written, because it changes links in memory.
    if (KxceComn_IsSectionDetail(id))
        MarkDoubleLineOnlyElbow(id, links);
    (void)hostutil::WriteXDataStrings(id, kJointLinkApp, links);
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, rows);
    return id;
}

int MakeProgramJointElbow(const JointElbowCall& call, host::ObjectId& elbow)
{
    std::unique_ptr<host::BlockReference> reference = EmptyJointElbow(call.position);
    if (!reference)
        return -1;
    // The vertical-plane joints bend by their true angle.
    const double angle = call.requestedView == 5 || call.requestedView == 6 ? call.trueBendDeg
                                                                              : call.planBendDeg;
    // The angle chosen above goes in as A2 and the true bend as A2R, so in views 5 and 6 both hold
    // the same value.
    host::StringList parameters =
        tarvo::pipe::JointElbowParameters(call.diameter1, call.diameter2, call.innerRadius, angle,
                                          call.drawnView, call.elevationDeg, call.trueBendDeg);
    std::vector<host::Point3d> points;
    // Stays -1 when the definition cannot be opened. The record is open only for the build, so it
    // is closed again before its contents are turned.
    int built = -1;
    if (auto definition = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId()))
        built = KxceComn_BuildProgPartBtrEx(*definition, &LJD420, parameters,
                                            tarvo::progparts::kElbowParameterCount,
                                            call.drawnView, call.doubleLine != 0, true, points);
    if (built != 0)
        return built;
    (void)reference->SetRotationRad(JointRadians(call.rotationDeg));
    (void)reference->SetScaleFactors({1.0, 1.0, 1.0});
    // Has to follow the build, since before it the block is empty and there would be nothing to
    // turn.
    TurnWhenAsked(*reference, call.requestedView, call.drawnView);
    const host::ObjectId id = AddJointToModelSpace(std::move(reference));
    if (id.IsNull())
        return -1;
    (void)PipeComn_WriteProgElbowRecords(id, call.route, call.sizeSource, call.requestedView,
                                         call.heightSource);
    // With exactly three points, the first two are stored as six strings, x, y and z of one and
    // then of the other. Any other count leaves the elbow without connection data.
    if (points.size() == 3) {
        host::StringList connect;
        for (const host::Point3d& point : {points[0], points[1]})
            for (const double value : {point.x, point.y, point.z})
                connect.push_back(host::Format(L"%g", value));
        (void)hostutil::WriteXDataStrings(id, kJointConnectApp, connect);
    }
    elbow = id;
    return 0;
}

}  // namespace

namespace tarvo::pipe {

JointElbowKind ChooseJointElbow(double planBendDeg, double trueBendDeg, bool rMode,
                                bool rButtonChecked)
{
    // Reduces the bend to its distance above a multiple of 90: 90 and 180 give 0, 45 gives 45.
    // fmod keeps the sign, so -120 first gives -30 and the next step makes it 60.
    double reduced = std::fmod(planBendDeg + 90.0, 90.0);
    if (reduced < 0)
        reduced += 90.0;
    // The tolerance works on both sides of a multiple: 90.1 reduces to 0.1 and 89.9 stays 89.9,
    // and both count as 0.
    if (std::fabs(reduced - 90.0) < 0.2 || std::fabs(reduced) < 0.2)
        reduced = 0.0;
    // A straight plan angle of 0 lands here too, not just 90. rMode blocks only this table, and
    // the radius button only the one below.
    if (reduced == 0.0 && !rMode)
        return JointElbowKind::Table90;
    // The tolerance is much tighter here: a true bend of 45.005 takes the table, 45.02 the
    // program.
    if (!rButtonChecked && std::fabs(45.0 - trueBendDeg) < 0.01)
        return JointElbowKind::Table45;
    return JointElbowKind::Program;
}

// Each entry is a name, a colon and a value. The builder is given the number of parameters
// separately as kElbowParameterCount, so check that constant whenever an entry is added or
// removed.
host::StringList JointElbowParameters(double diameter1, double diameter2, double innerRadius,
                                      double planBendDeg, int view, double elevationDeg,
                                      double trueBendDeg)
{
    return {host::Format(L"D1:%lf", diameter1),
            host::Format(L"D2:%lf", diameter2),
            L"L1:0",
            L"L2:0",
            L"B:0",
            host::Format(L"R2:%lf", innerRadius),
            host::Format(L"A2:%lf", planBendDeg),
            L"複線PG:LJD420",
            host::Format(L"VsNo:%d", view),
            L"材質:0",
            host::Format(L"UA:%lf", elevationDeg),
            host::Format(L"A2R:%lf", trueBendDeg)};
}

std::wstring JointElbowLink(const std::wstring& sourceLink, int view, bool insert)
{
    host::StringList fields = host::Split(sourceLink, L"|");
    // The record ends in a bar, which splits off an empty last field. Left in, it would be written
    // back as a second closing bar.
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    // A record too short to have a view position is returned unchanged, and so is an empty one.
    if (fields.size() < 5)
        return sourceLink;
    const std::wstring viewField = host::Format(L"%02d", view);
    // With view 3, "a|b|c|d|e|f|" becomes "a|b|c|d|e|03|f|" when inserting and "a|b|c|d|e|03|"
    // when replacing. Exactly five fields are enough to insert, as the view then goes at the end.
    if (insert)
        fields.insert(fields.begin() + 5, viewField);
    else
        fields[5 < fields.size() ? 5 : fields.size() - 1] = viewField;
    std::wstring record;
    for (const std::wstring& field : fields)
        record += field + L"|";
    return record;
}

// Values already in the table's rows are overwritten in place, so this must run after the rows are
// loaded.
void AddJointElbowItems(host::StringList& rows, const std::wstring& tablePath,
                        const std::wstring& size, const std::wstring& height, bool pp1, bool prog)
{
    SetJointItem(rows, L"$P01", L"1.0");
    SetJointItem(rows, L"$P02", L"1");
    if (pp1)
        SetJointItem(rows, L"$PP1", L"1");
    SetJointItem(rows, L"$P03", JointFileStem(tablePath));
    if (prog)
        rows.push_back(L"PROG|1|6|0|99|0|");
    // A joint elbow has the same size at both ends, so size 100 gives "100x100".
    SetJointItem(rows, L"SSP1", size + L"x" + size);
    SetJointItem(rows, L"S401", height);
}

// An empty result means that no spec applies, and callers then use the elbow table of the
// material. The path is only composed here; whether the table can be read shows when it is loaded.
std::wstring SpecElbowTable(host::ObjectId route, const std::wstring& size)
{
    constexpr int kElbowSpecClass = 1;
    if (!PaletteSpecSwitch())
        return {};
    const std::wstring spec = host::Trim(JointAttribute(route, L"SSPC"));
    // A lone "-" counts as no spec, the same as an empty value.
    if (spec.empty() || spec == L"-")
        return {};
    host::StringList materials;
    if (KxPrj_ReadSpecMaterials(spec, kElbowSpecClass, host::WtoF(size), materials) != 0 ||
        materials.empty())
        return {};
    // Only the first material is used, and its table name is what follows the last comma:
    // "A,B,E90" gives "E90". An entry without a comma is the name itself.
    const std::wstring& entry = materials.front();
    const std::size_t comma = entry.rfind(L',');
    const std::wstring name =
        host::Trim(comma == std::wstring::npos ? entry : entry.substr(comma + 1));
    if (name.empty())
        return {};
    return tarvo::RoutePartIndexFolder() + L"\\" + name + L".csv";
}

}  // namespace tarvo::pipe

int PipeComn_ReadSpecPartRecords(host::ObjectId route, int view, const std::wstring& tablePath,
                                 const std::wstring& size, const std::wstring& height,
                                 host::ObjectId entity, host::StringList* links,
                                 host::StringList* attributes)
{
    host::StringList rows;
    if (KxceComn_LoadPartAttributes(tablePath, rows) != 0 || rows.empty())
        return -1;
    // Only a real entity gets the PROG row; a null one means the records are merely being
    // collected for a table elbow.
    tarvo::pipe::AddJointElbowItems(rows, tablePath, size, height, false, !entity.IsNull());
    // A route piece's record has no view field: the part's goes in before field 5.
    const bool piece = PipeComn_PgetPartsType(route) == 1;
    const std::wstring link = tarvo::pipe::JointElbowLink(FirstLinkRecord(route), view, piece);
    if (!entity.IsNull() &&
        (hostutil::WriteXDataStrings(entity, kJointLinkApp, host::StringList{link}) !=
             hostutil::XDataWrite::Written ||
         hostutil::WriteXDataStrings(entity, kxcomn::kAttributeApp, rows) !=
             hostutil::XDataWrite::Written))
        return -1;
    // The lists are extended only after the writes have succeeded, so on failure the caller's
    // lists are as they were.
    if (links != nullptr)
        links->push_back(link);
    if (attributes != nullptr)
        attributes->insert(attributes->end(), rows.begin(), rows.end());
    return 0;
}

int PipeComn_ReadElbowRecords(host::ObjectId route, int view, const std::wstring& tableName,
                              host::StringList& links, host::StringList& attributes,
                              const host::ObjectId* heightSource, std::wstring* drawingStem)
{
    const std::wstring size = JointAttribute(route, L"S120");
    const std::wstring height = JointHeight(route, heightSource);
    if (const std::wstring spec = tarvo::pipe::SpecElbowTable(route, size); !spec.empty()) {
        // attributes may already hold rows of the caller. A position is kept, not an iterator,
        // because the insertion can move the storage.
        const std::size_t first = attributes.size();
        // Once a spec table is named, failing to read it ends the call; there is no fallback to
        // the material's table.
        if (PipeComn_ReadSpecPartRecords(route, view, spec, size, height, {}, &links,
                                         &attributes) != 0)
            return -1;
        // Only the rows added by this call are searched, otherwise an earlier row could supply the
        // drawing name.
        if (drawingStem != nullptr)
            *drawingStem = SpecDrawingStem(host::StringList(attributes.begin() + first,
                                                            attributes.end()));
        return 0;
    }
    host::StringList rows;
    std::wstring stem, table;
    if (ElbowTableRows(route, tableName, size, rows, stem, table) != 0)
        return -1;
    tarvo::pipe::AddJointElbowItems(rows, table, size, height, PaletteDoubleLine(), false);
    links.push_back(tarvo::pipe::JointElbowLink(FirstLinkRecord(route), view, false));
    attributes.insert(attributes.end(), rows.begin(), rows.end());
    if (drawingStem != nullptr)
        *drawingStem = stem;
    return 0;
}

int PipeComn_WriteProgElbowRecords(host::ObjectId elbow, host::ObjectId route,
                                   host::ObjectId sizeSource, int view,
                                   const host::ObjectId* heightSource)
{
    const std::wstring size = JointAttribute(sizeSource, L"S120");
    // The spec comes from the route, but size and link record come from sizeSource, which is
    // therefore passed on as the route.
    if (const std::wstring spec = tarvo::pipe::SpecElbowTable(route, size); !spec.empty())
        return PipeComn_ReadSpecPartRecords(sizeSource, view, spec, size,
                                            JointHeight(route, heightSource), elbow, nullptr,
                                            nullptr);
    host::StringList rows;
    std::wstring stem, table;
    // A program elbow takes its items from table "L" whatever its angle.
    if (ElbowTableRows(route, L"L", size, rows, stem, table) != 0)
        return -1;
    tarvo::pipe::AddJointElbowItems(rows, table, size, JointHeight(route, heightSource), false,
                                    true);
    // A route piece's record has no view field: the elbow's goes in before field 5.
    const bool piece = PipeComn_PgetPartsType(sizeSource) == 1;
    const host::StringList links{
        tarvo::pipe::JointElbowLink(FirstLinkRecord(sizeSource), view, piece)};
    if (hostutil::WriteXDataStrings(elbow, kJointLinkApp, links) != hostutil::XDataWrite::Written ||
        hostutil::WriteXDataStrings(elbow, kxcomn::kAttributeApp, rows) !=
            hostutil::XDataWrite::Written)
        return -1;
    return 0;
}

void PipeComn_RotateBlockContents(host::ObjectId definition, double degrees)
{
    // The ids are collected first so that the record is closed before its members are opened for
    // write. The turn is about the block's origin, so the insertion point stays in place.
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(definition))
        members = record->EntityIds();
    const host::Matrix3d turn =
        host::Matrix3d::Rotation(JointRadians(degrees), host::Vector3d::kZAxis);
    for (const host::ObjectId id : members)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->TransformBy(turn);
}

int PipeComn_MakeJointElbow(host::ObjectId route, host::ObjectId& elbow,
                            const host::Point3d& position, int requestedView, int drawnView,
                            double turn, double innerRadius, double diameter1,
                            double diameter2, double rotationDeg, double planBendDeg,
                            double trueBendDeg, double elevationDeg, int doubleLine, int rMode,
                            host::ObjectId sizeSource, const host::ObjectId* heightSource)
{
    // Cleared first, so the caller sees a null id whenever the result is not 0.
    elbow = {};
    const JointElbowCall call{route,       position,     requestedView, drawnView,
                              turn,        innerRadius,  diameter1,     diameter2,
                              rotationDeg, planBendDeg,  trueBendDeg,   elevationDeg,
                              doubleLine,  sizeSource,   heightSource};
    const tarvo::pipe::JointElbowKind kind =
        tarvo::pipe::ChooseJointElbow(planBendDeg, trueBendDeg, rMode != 0, tarvo::pipe::LivePaletteRadiusBend());
    // A table elbow that fails is no error for the caller: the program elbow is built from the
    // same call data, and only its result can be a failure.
    if (kind != tarvo::pipe::JointElbowKind::Program) {
        const auto table = MakeTableJointElbow(
            call, kind == tarvo::pipe::JointElbowKind::Table45 ? L"45L" : L"L");
        if (table) {
            elbow = *table;
            return 0;
        }
    }
    return MakeProgramJointElbow(call, elbow);
}
