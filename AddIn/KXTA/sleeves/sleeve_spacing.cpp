/*
 * Finds sleeves of a beam that stand too close together and marks them with arrows. For each beam
 * the old arrows are erased, the sleeves inside its outline are read with position and size, both
 * beam ends are added, and the list is sorted from the beam's start so that neighbours in the list
 * are neighbours on the beam. The pair test stores arrow directions in the items, and the drawing
 * step inserts a block for each stored direction of a sleeve. The beams come from the user's
 * selection or, without one, from the structure drawing or the current drawing.
 */
#include "AddIn/KXTA/sleeves/sleeve_spacing.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/checks/beam_input.h"
#include "AddIn/KXTA/checks/route_selection.h"
#include "AddIn/KXTA/checks/route_structure_check.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/members/girders.h"
#include "AddIn/KXTA/members/route_collections.h"
#include "AddIn/KXTA/settings/ta_settings.h"
#include "AddIn/KXTA/settings/ta_tables.h"
#include "AddIn/KXTA/sleeves/sleeve_block.h"
#include "AddIn/KXTA/util/block_and_style.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace kxta {

namespace {

// Serves as the smallest size that counts and as the smallest shortfall of distance that is
// reported.
constexpr double kSpacingTolerance = 1e-5;
constexpr wchar_t kArrowPrefix[] = L"ARR";
constexpr wchar_t kArrowDrawing[] = L"スリーブ矢印.dwg";

// The block references on the layer inside or on the quadrilateral; withAttr asks for KX_ATTR.
void CollectInsertsInBeam(const wchar_t* layer, bool withAttr, const host::Point3d& p1,
                          const host::Point3d& p2, const host::Point3d& p3, const host::Point3d& p4,
                          host::ObjectIdList& ids)
{
    ids.clear();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return;
    // The points must go around the outline in this order for the inside test.
    const std::array<host::Point3d, 4> outline = {p1, p2, p3, p4};
    for (const host::ObjectId id : space->EntityIds()) {
        host::Point3d at;
        {
            // The inner scope closes the reference before the texts of the same entity are read.
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || reference->Layer() != layer)
                continue;
            at = reference->Position();
        }
        // The insertion point alone decides: a sleeve that reaches into the beam but is inserted
        // outside does not count.
        if (PointInPolygon(outline, at) < 0)
            continue;
        if (withAttr) {
            host::StringList attr;
            if (!ReadAppTexts(id, attr, L"KX_ATTR") || attr.empty())
                continue;
        }
        ids.push_back(id);
    }
}

// The first number of the sleeve's S120 ("100", or "300x200"); 0 without one.
double SleeveSizeOf(const host::StringList& attr)
{
    for (const std::wstring& item : attr) {
        std::vector<std::wstring> fields;
        // The first S120 item decides; "S120|300x200" gives 300 and the second number is ignored.
        if (SplitFields(item, L"|", fields) < 2 || fields[0] != L"S120")
            continue;
        std::vector<std::wstring> sizes;
        (void)SplitFields(fields[1], L"x", sizes);
        return sizes.empty() ? 0.0 : std::wcstod(sizes[0].c_str(), nullptr);
    }
    return 0.0;
}

void AddArrow(SleeveCheckItem& item, double angle)
{
    // The first call fills the first arrow and the next call the second. Two are enough because an
    // item belongs to at most two pairs, one with each neighbour.
    if (item.arrowCount == 1) {
        item.secondArrow = angle;
        item.arrowCount = 2;
    } else {
        item.firstArrow = angle;
        item.arrowCount = 1;
    }
}

void BeamQuadrilateral(const BeamInfo& beam, host::ObjectIdList& ids, bool arrows)
{
    if (arrows)
        CollectArrowsInBeam(beam.edge1Start, beam.edge1End, beam.edge2End, beam.edge2Start, ids);
    else
        CollectSleevesInBeam(beam.edge1Start, beam.edge1End, beam.edge2End, beam.edge2Start, ids);
}

bool AskSpacingQuestion(unsigned text, host::MessageBoxButtons buttons)
{
    return host::ShowMessageBox(host::MainWindow(), LoadText(text), LoadText(res::kModuleName),
                                buttons, host::MessageBoxIcon::Information) == host::kIdOk;
}

}  // namespace

// The distance is one and a half times the sum of both sizes, raised to a step of 5 and measured
// between the insertion points. It does not depend on the order of the two items.
double RequiredSpacing(const SleeveCheckItem& a, const SleeveCheckItem& b)
{
    const double sa = a.size < kSpacingTolerance ? 0.0 : a.size;
    const double sb = b.size < kSpacingTolerance ? 0.0 : b.size;
    const double v = 1.5 * sb + 1.5 * sa;
    const int n = static_cast<int>(v);
    // Sizes 100 and 75 give 262.5, whose whole part 262 is no multiple of 5, so the result is 52 *
    // 5 + 5 = 265. Sizes 100 and 100 give 300 and stay. When the whole part is a multiple of 5 the
    // fraction is kept: 100 and 67 give 250.5.
    return n % 5 != 0 ? (n / 5) * 5 + 5 : v;
}

void SortItemsByDistance(const host::Point3d& origin, std::vector<SleeveCheckItem>& items)
{
    // A plain exchange sort by straight distance, with the distances worked out again at each
    // comparison; enough for the few items of one beam.
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (Distance3D(origin, items[j].position) < Distance3D(origin, items[i].position))
                std::swap(items[i], items[j]);
}

// Expects sorted items without arrows from an earlier check, as it compares each item only with
// the one before it.
bool MarkTooClosePairs(std::vector<SleeveCheckItem>& items)
{
    bool tooClose = false;
    for (std::size_t i = 1; i < items.size(); ++i) {
        SleeveCheckItem& previous = items[i - 1];
        SleeveCheckItem& current = items[i];
        const double d = Distance3D(previous.position, current.position);
        const double r = RequiredSpacing(previous, current);
        // At a required 300 a distance of 250 is marked, while one short by less than the
        // tolerance passes.
        if (d < r && std::fabs(d - r) >= kSpacingTolerance) {
            // The two arrows of a pair point at each other. Beam ends receive directions as well,
            // but no arrow is drawn for them.
            AddArrow(previous, PlanDirection(previous.position, current.position));
            AddArrow(current, PlanDirection(current.position, previous.position));
            tooClose = true;
        }
    }
    return tooClose;
}

void CollectSleevesInBeam(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                          const host::Point3d& p4, host::ObjectIdList& ids)
{
    CollectInsertsInBeam(kSleeveLayerName, true, p1, p2, p3, p4, ids);
}

void CollectArrowsInBeam(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                         const host::Point3d& p4, host::ObjectIdList& ids)
{
    // Arrows are taken by layer alone, without asking for KX_ATTR.
    CollectInsertsInBeam(kSleeveCheckLayer, false, p1, p2, p3, p4, ids);
}

void EraseArrowsInBeam(const BeamInfo& beam)
{
    host::ObjectIdList arrows;
    BeamQuadrilateral(beam, arrows, true);
    (void)EraseObjects(arrows);
}

bool ReadSleeveItems(const host::ObjectIdList& ids, std::vector<SleeveCheckItem>& items)
{
    for (const host::ObjectId id : ids) {
        SleeveCheckItem item;
        item.kind = check_item::kSleeve;
        item.id = id;
        // One unreadable sleeve ends the reading with the earlier ones already in the list; the
        // caller has to discard them.
        if (!InsertionPointOf(id, item.position))
            return false;
        host::StringList attr;
        if (!ReadAppTexts(id, attr, L"KX_ATTR"))
            return false;
        item.size = SleeveSizeOf(attr);
        items.push_back(item);
    }
    return true;
}

// The result alone does not tell a beam with enough room from one that could not be checked: items
// is filled in the first case and empty in the second.
bool CheckSleevesOfBeam(const BeamInfo& beam, std::vector<SleeveCheckItem>& items)
{
    items.clear();
    host::ObjectIdList sleeves;
    BeamQuadrilateral(beam, sleeves, false);
    if (sleeves.empty())
        return false;
    SleeveCheckItem start, end;
    start.kind = end.kind = check_item::kBeamEnd;
    // A beam end is the middle between the two edges' ends, so both edges have to run the same
    // way.
    start.position = {(beam.edge1Start.x + beam.edge2Start.x) / 2.0,
                      (beam.edge1Start.y + beam.edge2Start.y) / 2.0,
                      (beam.edge1Start.z + beam.edge2Start.z) / 2.0};
    end.position = {(beam.edge1End.x + beam.edge2End.x) / 2.0,
                    (beam.edge1End.y + beam.edge2End.y) / 2.0,
                    (beam.edge1End.z + beam.edge2End.z) / 2.0};
    items.push_back(start);
    items.push_back(end);
    if (!ReadSleeveItems(sleeves, items)) {
        items.clear();
        return false;
    }
    // The start lies at distance 0 from itself and so comes first; the sleeves follow in their
    // order along the beam.
    SortItemsByDistance(start.position, items);
    return MarkTooClosePairs(items);
}

void DrawArrows(const std::vector<SleeveCheckItem>& items)
{
    host::ObjectId layer;
    (void)GetOrMakeLayer(kSleeveCheckLayer, layer);
    const std::wstring file = AddInFilePath(GetSystemFolder(), kArrowDrawing);
    // Without the arrow drawing nothing is inserted, though the layer has been made by then.
    if (file.empty())
        return;
    const std::filesystem::path drawing = host::NormalizePath(file);
    for (const SleeveCheckItem& item : items) {
        if (item.kind != check_item::kSleeve || item.arrowCount < 1)
            continue;
        // A sleeve with a tight neighbour on both sides gets two arrows at the same point, each
        // with its own direction and a newly found block name.
        for (int k = 0; k < item.arrowCount; ++k) {
            host::ObjectId block;
            // A drawing that cannot be read leaves the item unmarked.
            (void)KxTa_InsertBlockFromDwg(drawing, FreeBlockName(kArrowPrefix), item.position,
                                          kSleeveCheckLayer, block,
                                          k == 0 ? item.firstArrow : item.secondArrow);
        }
    }
}

bool CheckSleeveSpacing()
{
    std::vector<BeamInfo> beams;
    SideDatabases sides;
    // Declared here so that a structure drawing read below stays in memory until the function
    // ends.
    std::unique_ptr<host::Database> structure;
    {
        // The write lock covers the selection only and is released before the question is shown.
        const kxcomn::CurrentDocumentWriteLock lock;
        if (!KxTa_SelectGirders(beams, sides))
            return false;
    }
    // Without selected girders the user is asked first, and Cancel ends the command before any
    // arrow is touched.
    if (beams.empty()) {
        if (!AskSpacingQuestion(res::kAskSpacingCheck, host::MessageBoxButtons::OkCancel))
            return false;
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return false;
        std::wstring path;
        GetFrameStructureFile(path);
        host::Database* from = db;
        // When a frame structure file is set, its lines replace those of the current drawing as
        // the source of the beams.
        if (!path.empty()) {
            structure = ReadReferencedDrawing(*db, path);
            from = structure.get();
        }
        if (from != nullptr) {
            BeamLineLists lines;
            (void)KxTa_CollectBeamLines(*from, {0, 0, 0}, lines);
            BuildBeamsFromLines(lines.b32, lines.a21, lines.symbols, beams);
        }
    }
    int tooClose = 0;
    for (const BeamInfo& beam : beams) {
        // Old arrows go before the check, so a repeated run does not stack them and a beam with
        // enough room ends up without any.
        EraseArrowsInBeam(beam);
        std::vector<SleeveCheckItem> items;
        // Counts beams, not pairs; the number only decides whether the closing message appears.
        if (CheckSleevesOfBeam(beam, items))
            ++tooClose;
        if (!items.empty())
            DrawArrows(items);
    }
    // Comes after the loop because the beams are used up to its end.
    FreeBeamDatabases(beams, sides);
    if (tooClose == 0)
        (void)AskSpacingQuestion(res::kNoTightSleeves, host::MessageBoxButtons::Ok);
    return true;
}

}  // namespace kxta
