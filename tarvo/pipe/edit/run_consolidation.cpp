// The clean-up of a pipe run before its size changes.
#include "tarvo/pipe/edit/run_consolidation.h"

#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/edit/port_reducer.h"
#include "tarvo/pipe/edit/port_reducer_rules.h"
#include "tarvo/pipe/edit/reducing_elbow.h"
#include "tarvo/pipe/edit/route_split.h"
#include "tarvo/pipe/edit/run_ports.h"
#include "tarvo/pipe/edit/tee_queries.h"

#include "tarvo/common/progparts/custom_part_numbers.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace tarvo::pipe {
namespace {

constexpr int kMergedPiece = 1;
constexpr int kMergedRiser = 7;
constexpr int kStartVerticalTee = 6;

double MergeNumber(host::ObjectId part, const wchar_t* id)
{
    return std::wcstod(PartAttribute(part, id).c_str(), nullptr);
}

bool MergeErased(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id, true);
    return !entity || entity->IsErased();
}

bool MergePieceOrRiser(int kind)
{
    return kind == kMergedPiece || kind == kMergedRiser;
}

// Step 1: the two-size reducers that sit between route pieces (or open the run before one) go.
host::ObjectIdList WithoutInnerReducers(const host::ObjectIdList& run)
{
    host::ObjectIdList working;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (IsReducerOfTwoSizes(run[i]) && i + 1 < run.size()) {
            const int before = i == 0 ? -1 : PipeComn_PgetPartsType(run[i - 1]);
            const int after = PipeComn_PgetPartsType(run[i + 1]);
            if ((i == 0 || MergePieceOrRiser(before)) && MergePieceOrRiser(after)) {
                (void)RuleComn_eraseAll(run[i]);
                continue;
            }
        }
        working.push_back(run[i]);
    }
    return working;
}

// The riser's lower and upper heights.
std::pair<double, double> RiserSpan(host::ObjectId riser)
{
    const double from = MergeNumber(riser, L"S401");
    const double to = from + MergeNumber(riser, L"S304");
    return {std::min(from, to), std::max(from, to)};
}

// The two points lying farthest apart (the first two of fewer than three), turned to run in the
// direction given (whole degrees).
std::pair<host::Point3d, host::Point3d> FarthestPair(const std::vector<host::Point3d>& points,
                                                     int direction)
{
    std::pair<host::Point3d, host::Point3d> pair{points[0], points[1]};
    if (points.size() >= 3) {
        double longest = -1;
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t j = i + 1; j < points.size(); ++j)
                if (const double d = points[i].DistanceTo(points[j]); d > longest) {
                    longest = d;
                    pair = {points[i], points[j]};
                }
    }
    if (RuleComn_getIntAngle(pair.first, pair.second) != direction)
        std::swap(pair.first, pair.second);
    return pair;
}

// The note texts inside a piece's block (height, size and other notes).
host::ObjectIdList PieceNoteTexts(host::ObjectId piece)
{
    host::StringList layers{KXANNOFL_LAYER, KXANNOSIZE_LAYER, KXANNOVARIOUS_LAYER};
    host::ObjectIdList texts;
    (void)RuleComn_annotation(0, piece, layers, texts, nullptr);
    return texts;
}

// A piece without notes of its own takes those of a piece merged into it, where they stood in
// the drawing (the merged piece's block is offset from its own by their insertion points).
void TakeMergedNotes(host::ObjectId piece, host::ObjectId merged)
{
    if (!PieceNoteTexts(piece).empty())
        return;
    const host::ObjectIdList notes = PieceNoteTexts(merged);
    if (notes.empty())
        return;
    auto target = host::OpenForRead<host::BlockReference>(piece);
    auto source = host::OpenForRead<host::BlockReference>(merged);
    if (!target || !source)
        return;
    const host::Matrix3d shift = host::Matrix3d::Translation(source->Position() - target->Position());
    const host::ObjectId block = target->ReferencedBlockId();
    target.Close();
    source.Close();
    auto definition = host::OpenForWrite<host::BlockRecord>(block);
    if (!definition)
        return;
    for (const host::ObjectId note : notes) {
        auto text = host::OpenForRead<host::Entity>(note);
        if (!text)
            continue;
        std::unique_ptr<host::DbObject> copy = text->Clone();
        auto* entity = dynamic_cast<host::Entity*>(copy.get());
        if (entity == nullptr || entity->TransformBy(shift) != host::Status::Ok)
            continue;
        (void)copy.release();
        (void)definition->AppendEntity(std::unique_ptr<host::Entity>(entity));
    }
}

struct MergeStretch {
    std::vector<host::Point3d> axis;    // V: the pieces' ends and the reducers' ports
    std::vector<host::Point3d> length;  // X: the pieces' length points
    double low = 0, high = 0;           // a riser's span
    std::wstring size;                  // t: the size at the far end
};

// Step 2 for one entry: walks on from it over pieces, risers and two-size reducers, erasing the
// ones merged. False when a reducer has fewer than two sizes.
bool WalkStretch(host::ObjectIdList& working, std::size_t at, int kind, MergeStretch& stretch)
{
    // The walk starts at the entry itself: a two-size reducer just before it has been recorded
    // as kept already (it follows a fitting or it would be gone), so it stays.
    const host::ObjectId first = working[at];
    for (std::size_t i = at; i < working.size(); ++i) {
        const host::ObjectId part = working[i];
        if (part.IsNull())
            continue;
        const int partKind = PipeComn_PgetPartsType(part);
        const bool reducer = IsReducerOfTwoSizes(part);
        if (!MergePieceOrRiser(partKind) && !reducer)
            break;
        if (partKind == kMergedPiece) {
            host::Point3d a, b;
            (void)RuleComn_rootPoint(part, a, b, false);
            stretch.axis.insert(stretch.axis.end(), {a, b});
            std::vector<host::Point3d> marks = tarvo::MarksOn(part, KXLENGTH_LAYER);
            if (marks.size() < 2)
                marks = {a, b};
            stretch.length.insert(stretch.length.end(), {marks[0], marks[1]});
        } else if (partKind == kMergedRiser) {
            const auto [low, high] = RiserSpan(part);
            stretch.low = std::min(stretch.low, low);
            stretch.high = std::max(stretch.high, high);
        } else {
            const std::vector<host::Point3d> ports = RunPortsOf(part);
            stretch.axis.insert(stretch.axis.end(), ports.begin(), ports.end());
            stretch.length.insert(stretch.length.end(), ports.begin(), ports.end());
            host::StringList sizes;
            (void)PipeComn_GetPortSizes(part, sizes, nullptr);
            if (sizes.size() < 2)
                return false;
            stretch.size = sizes[0] != stretch.size ? sizes[0] : sizes[1];
        }
        if (part != first) {
            if (kind == kMergedPiece && partKind == kMergedPiece)
                TakeMergedNotes(first, part);
            (void)RuleComn_eraseAll(part);
            working[i] = host::ObjectId{};
        }
    }
    return true;
}

// Steps 2 and 3: the stretches merged, each kept part recorded with its far-end size.
bool MergeStretches(const CPipeRoot& root, host::ObjectIdList& working, const std::wstring& newSize,
                    ConsolidatedRun& kept)
{
    for (std::size_t at = 0; at < working.size(); ++at) {
        const host::ObjectId part = working[at];
        if (part.IsNull())
            continue;
        const int kind = PipeComn_PgetPartsType(part);
        std::wstring size = L"0";
        if (MergePieceOrRiser(kind)) {
            MergeStretch stretch;
            stretch.size = PartAttribute(part, L"S120");
            if (kind == kMergedRiser)
                std::tie(stretch.low, stretch.high) = RiserSpan(part);
            host::Point3d a, b;
            (void)RuleComn_rootPoint(part, a, b, false);
            if (!WalkStretch(working, at, kind, stretch))
                return false;
            size = stretch.size;
            if (kind == kMergedPiece && stretch.axis.size() >= 2 && stretch.length.size() >= 2) {
                const int direction = RuleComn_getIntAngle(a, b);
                const auto axis = FarthestPair(stretch.axis, direction);
                const auto length = FarthestPair(stretch.length, direction);
                (void)root.RebuildPieceKeepNotes(
                    part, {axis.first, axis.second, length.first, length.second},
                    newSize.c_str(), nullptr);
            } else if (kind == kMergedRiser) {
                const double span = std::fabs(stretch.high - stretch.low);
                const bool rising = MergeNumber(part, L"S304") > 0;
                (void)root.SetAttributesAndNotes(
                    part,
                    {L"S401", KxceComn_FormatReal(rising ? stretch.low : stretch.high, 2), L"S304",
                     KxceComn_FormatReal(rising ? span : -span, 2)},
                    0);
            }
        }
        kept.parts.push_back(part);
        kept.sizes.push_back(size);
    }
    for (std::size_t i = kept.parts.size(); i-- > 0;)
        if (MergeErased(kept.parts[i])) {
            kept.parts.erase(kept.parts.begin() + static_cast<std::ptrdiff_t>(i));
            kept.sizes.erase(kept.sizes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    return true;
}

// In place of a reducer at its port, an elbow ($P03 "L") redrawn as a reducing elbow of the
// reducer's sizes, unless the piece takes an aligned reducer ("\SE-"): the pieces at both its
// ports are split at it, the first piece of the kept one taking its place in the run. False
// when the reducer's drawing cannot be looked up or the elbow is not redrawn.
bool BecomeReducingElbow(const CPipeRoot& root, ConsolidatedRun& kept, const std::wstring& portSize,
                         host::ObjectIdList& branches)
{
    const host::ObjectId fitting = kept.parts[0];
    const host::ObjectId piece = kept.parts[1];
    if (PartAttribute(fitting, L"$P03") != L"L")
        return false;
    const std::wstring pieceSize = PartAttribute(piece, L"S120");
    const std::wstring designation = ReducerDesignation(portSize, pieceSize);
    PartTableRequest request;
    request.part = fitting;
    request.routePart = piece;
    request.kind = ReducerPartKind(PartAttribute(piece, L"$TCB"));
    request.size = pieceSize.c_str();
    if (root.IsRootSD(piece) == 1)
        request.doubleSuffix = designation.c_str();
    std::wstring stem;
    host::StringList rows;
    if (GetPartTablePath(request, stem, rows) != 0)
        return false;
    std::replace(stem.begin(), stem.end(), L'/', L'\\');
    if ((stem + L"-").find(L"\\SE-") != std::wstring::npos)
        return false;
    host::ObjectIdList joined;
    (void)root.CollectConnectedParts(fitting, branches, joined, 0, true);
    if (PipeComn_RebuildReducingElbow(root, fitting, designation, nullptr, nullptr) != 0)
        return false;
    KxceComn_ApplyCustomSpec(fitting, nullptr);
    KxceComn_Draw3D(fitting, 2, 0);
    for (const host::ObjectId other : joined) {
        if (other == piece)
            continue;
        host::ObjectIdList made;
        if (PipeComn_ReplaceRouteAtPart(other, fitting, &made, root.mode, false, false) == 0 &&
            !made.empty()) {
            std::replace(branches.begin(), branches.end(), other, made.front());
            KxceComn_Draw3D(made.front(), 2, 0);
        }
        break;
    }
    host::ObjectIdList made;
    if (PipeComn_ReplaceRouteAtPart(piece, fitting, &made, root.mode, false, false) == 0 &&
        !made.empty()) {
        kept.parts[1] = made.front();
        KxceComn_Draw3D(made.front(), 2, 0);
    }
    return true;
}

// Step 4: a reducer at the first fitting's port when the port keeps another size than the first
// piece now has.
int StartReducer(const CPipeRoot& root, ConsolidatedRun& kept, const std::wstring& newSize,
                 host::ObjectIdList& branches, host::ObjectIdList* created)
{
    if (kept.parts.size() < 2)
        return 0;
    const host::ObjectId fitting = kept.parts[0];
    const host::ObjectId piece = kept.parts[1];
    const int fittingKind = PipeComn_PgetPartsType(fitting);
    if (!MergePieceOrRiser(PipeComn_PgetPartsType(piece)) || fittingKind < 2)
        return 0;
    if (fittingKind == kStartVerticalTee) {
        host::ObjectIdList joined;
        (void)root.CollectConnectedParts(fitting, branches, joined, 0, true);
        if (joined.size() == 1 && PipeComn_PgetPartsType(joined.front()) == kMergedRiser)
            return 0;
    }
    const int side = GetTeeSide(fitting, piece);
    if (side == 2)
        return -1;
    if (side == 1) {
        host::StringList sizes;
        (void)PipeComn_GetPortSizes(fitting, sizes, nullptr);
        if (sizes.empty())
            return 1;
        if (PipeComn_WideAtoi(newSize.c_str()) > PipeComn_WideAtoi(sizes[0].c_str())) {
            host::ObjectIdList joined;
            (void)RootComn_GetConnectBlock4(branches, fitting, joined, 0, 0);
            if (joined.size() < 2)
                return 1;
        }
    }
    if (RunPortsOf(fitting).empty())
        return -1;
    const std::wstring& portSize = kept.sizes[1];
    if (portSize == PartAttribute(piece, L"S120"))
        return 0;
    if (BecomeReducingElbow(root, kept, portSize, branches))
        return 0;
    const bool cast = PartAttribute(piece, L"S040") == L"CIP";
    host::ObjectIdList made;
    if (InsertPortReducer(root, portSize, piece, fitting, &made, !cast, nullptr, false) == -1)
        return -1;
    // The filler beside the reducer also carries the outer diameter of its size.
    if (!cast && made.size() == 2 && PipeComn_PgetPartsType(made[1]) == kMergedPiece) {
        std::wstring drawing;
        double diameter = 0;
        if (PipeComn_ReadMaterialTable(drawing, diameter, PartAttribute(made[1], L"S040"),
                                       portSize, nullptr, nullptr) == 0)
            (void)root.SetAttributesAndNotes(made[1],
                                             {L"$P40", host::Format(L"%.1lf", diameter)}, 0);
    }
    if (created != nullptr)
        created->insert(created->end(), made.begin(), made.end());
    return 0;
}

}  // namespace

int ConsolidateRun(const CPipeRoot& root, ConsolidatedRun& kept, const std::wstring& newSize,
                   host::ObjectIdList run, host::ObjectIdList& branches,
                   host::ObjectIdList* created)
{
    host::ObjectIdList working = WithoutInnerReducers(run);
    if (!MergeStretches(root, working, newSize, kept))
        return -1;
    return StartReducer(root, kept, newSize, branches, created);
}

}  // namespace tarvo::pipe
