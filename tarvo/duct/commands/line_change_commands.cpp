// The single and double-line change commands and the group switches behind them.
#include "tarvo/duct/commands/line_change_commands.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/picking.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/parts/flex_switch_routines.h"
#include "tarvo/duct/parts/part_hatch_explode.h"
#include "tarvo/duct/parts/route_line_switch.h"
#include "tarvo/duct/parts/route_piece_makers.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/common/rebuild/rebuild_routines.h"
#include "tarvo/common/rebuild/saved_notes.h"
#include "tarvo/common/rebuild/symbol_records.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

// The steps of the group switch; a named namespace keeps them apart from the other files of a
// unity batch.
namespace line_change_steps {

constexpr int kPipeRouteKind = 1;
constexpr int kRackRouteKind = 4;
using kxcomn::route::kDuctRouteKind;
constexpr int kEquipmentType = 0;
constexpr int kStraightType = 1;
constexpr int kStandpipeType = 7;
constexpr int kLastFittingType = 12;
constexpr const wchar_t* kPipeChangeCommand = L"KX_PIPE_CHANGE";

// What differs between the two directions of the group switch.
struct LineTarget {
    bool toDouble;
    const wchar_t* prefix;     // straight pieces' part-name prefix
    const wchar_t* flag;       // line-state flag
    const wchar_t* symbolKey;  // attribute naming the part's symbol drawing
    unsigned progressText;
};

constexpr LineTarget kToDouble{true, L"RTM-", L"1", L"SDNM", tarvo::res::kPipeDoubleProgress};
constexpr LineTarget kToSingle{false, L"RT-", L"0", L"SSNM", tarvo::res::kPipeSingleProgress};

std::wstring LineAttr(host::ObjectId id, const wchar_t* attributeId)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, attributeId, value);
    return value;
}

// The entities of a group in its order; none when it cannot be opened.
std::optional<host::ObjectIdList> GroupEntities(host::ObjectId group)
{
    auto opened = host::OpenForRead<host::Group>(group);
    if (!opened)
        return std::nullopt;
    return opened->AllEntityIds();
}

bool IsFittingType(int type)
{
    return type >= 2 && type <= kLastFittingType;
}

bool IsListed(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool IsDoubleLineNow(host::ObjectId id)
{
    return CPipeRoot{}.IsRootSD(id) > 0;
}

// Display factor of redrawn pieces and symbols from the drawing scale, in hundredths.
double LineDisplayFactor()
{
    double scale = 1.0;
    (void)KxComn_GetScale(&scale);
    return tarvo::DisplayFactor(scale) / 100.0;
}

// The route-symbol keep option (経路記号強制保持, as the configuration hook applies it).
bool KeepRouteSymbolsOn()
{
    return tarvo::annotation::RouteSigns().keepRouteSigns;
}

// Holds the keep option off while a straight piece is converted, restoring it on every exit.
class KeepOptionOff {
public:
    KeepOptionOff() : m_was(tarvo::annotation::RouteSigns().keepRouteSigns)
    {
        tarvo::annotation::RouteSigns().keepRouteSigns = false;
    }
    ~KeepOptionOff() { tarvo::annotation::RouteSigns().keepRouteSigns = m_was; }
    KeepOptionOff(const KeepOptionOff&) = delete;
    KeepOptionOff& operator=(const KeepOptionOff&) = delete;

private:
    bool m_was;
};

// Said instead of switching a pipe group to double-line while no pipe piece can be drawn so:
// renaming and flagging its pieces would leave single-line pictures marked double-line.
void RefusePipeDoubleLine()
{
    host::Print(L"\n配管の複線化はできません: 配管を複線で作図する処理がまだないため、"
                L"経路はそのままです。");
}

bool IsPipeChangeRunning()
{
    return GetCurrentCmdName() == kPipeChangeCommand;
}

// A duct replaced between rectangular and round carries the record of its former shape.
bool CarriesShapeReplacement(host::ObjectId id)
{
    return hostutil::HasXData(id, L"KX_DUCTPARA_KAKU") ||
           hostutil::HasXData(id, L"KX_DUCTPARA_MARU");
}

// While the walk redraws a straight piece in the other line form, its size, height and use notes
// are remembered first and looked up rescaled by the note writers, so each comes back at its
// distance from the axis and as it was written; the list is emptied afterwards. A drawing-scale
// change that does not keep the accessories' scale (its new scale pending, its state off)
// draws the notes anew for the new scale instead.
class WalkNotesRemembered {
public:
    explicit WalkNotesRemembered(host::ObjectId piece)
    {
        const tarvo::ScaleChangeValues& scales = tarvo::ScaleChange();
        if (tarvo::scaleChangeRunning == 0 && scales.registered != scales.current)
            return;
        remembered_ = true;
        const int kind = tarvo::RouteKindOf(piece);
        // The size value the note records halve: pipe 1, cable rack 3, duct 2.
        const int routeType = kind == kPipeRouteKind ? 1 : kind == kRackRouteKind ? 3 : 2;
        (void)BuildRouteSizeNoteText(piece, routeType, tarvo::routeedit::SavedNotes(), 2);
        tarvo::routeedit::RescaleNotes = 1;
    }
    ~WalkNotesRemembered()
    {
        if (!remembered_)
            return;
        tarvo::routeedit::RescaleNotes = 0;
        tarvo::routeedit::SavedNotes().clear();
    }
    WalkNotesRemembered(const WalkNotesRemembered&) = delete;
    WalkNotesRemembered& operator=(const WalkNotesRemembered&) = delete;

private:
    bool remembered_ = false;
};

// What a drawing-scale change that keeps the accessories' scale took of a piece the first time
// the walk met it: its route symbols and size notes as they stood before the change.
struct MetPieceRecords {
    host::ObjectId piece;
    std::vector<tarvo::routeedit::RouteSymbolRecord> symbols;
    tarvo::routeedit::SavedNoteList notes;
};

// The pieces met during one walk; a piece met again (beside a fitting after its own redraw) is
// redrawn from these records, not from what its first redraw left.
std::vector<MetPieceRecords>& MetPieces()
{
    static std::vector<MetPieceRecords> met;
    return met;
}

int NoteRouteType(host::ObjectId piece)
{
    const int kind = tarvo::RouteKindOf(piece);
    // The size value the note records halve: pipe 1, cable rack 3, duct 2.
    return kind == kPipeRouteKind ? 1 : kind == kRackRouteKind ? 3 : 2;
}

// Around one redraw in a scale change that keeps the accessories' scale: the piece's run (notes,
// points, gaps and the routes crossing them) is taken first and carried onto the redrawn piece
// afterwards, its notes looked up from the records of its first meeting. At a later meeting the
// gaps already have the new scale's width, so the width the run outline scaled again is taken
// back by old / new scale.
class ScaleChangeCarry {
public:
    explicit ScaleChangeCarry(host::ObjectId piece) : piece_(piece)
    {
        // A redraw inside another carry of the same walk step is covered by that carry.
        if (tarvo::scaleChangeRunning != 1 || CarryOpen())
            return;
        if (tarvo::rebuild::BuildRouteRunOutline(piece, snapshot_, crossings_, 2) != 1)
            return;
        active_ = true;
        CarryOpen() = true;
        std::vector<MetPieceRecords>& met = MetPieces();
        auto found = std::find_if(met.begin(), met.end(),
                                  [piece](const MetPieceRecords& r) { return r.piece == piece; });
        if (found != met.end()) {
            const tarvo::routeedit::NoteScales scales = tarvo::routeedit::CurrentNoteScales();
            if (scales.newScale != 0.0)
                for (tarvo::routeedit::CrossingGapWidth& gap :
                     tarvo::routeedit::CarriedGapWidths())
                    gap.width *= scales.oldScale / scales.newScale;
        } else {
            MetPieceRecords records;
            records.piece = piece;
            const tarvo::routeedit::RouteSymbolSizes sizes{1.3, 3.4, 2.0, 2.0, 2.0, 1.0};
            (void)CollectRouteSymbols(piece, 0, &sizes, records.symbols);
            (void)BuildRouteSizeNoteText(piece, NoteRouteType(piece), records.notes, 2);
            met.push_back(std::move(records));
            found = met.end() - 1;
        }
        tarvo::routeedit::SavedNotes() = found->notes;
    }
    ~ScaleChangeCarry()
    {
        if (!active_)
            return;
        CarryOpen() = false;
        const host::ObjectId target = target_.IsNull() ? piece_ : target_;
        (void)tarvo::rebuild::CarryNotesToReplacedPart(target, snapshot_, crossings_);
        tarvo::routeedit::SavedNotes().clear();
    }
    bool Active() const { return active_; }
    static bool Running() { return CarryOpen(); }
    // The piece the redraw made in place of the old one, when it made a new one.
    void CarryTo(host::ObjectId made) { target_ = made; }
    ScaleChangeCarry(const ScaleChangeCarry&) = delete;
    ScaleChangeCarry& operator=(const ScaleChangeCarry&) = delete;

private:
    static bool& CarryOpen()
    {
        static bool open = false;
        return open;
    }
    host::ObjectId piece_;
    host::ObjectId target_;
    bool active_ = false;
    tarvo::routeedit::RoutePieceSnapshot snapshot_;
    host::ObjectIdList crossings_;
};

void RenameAndRedrawRemembering(host::ObjectId piece, const std::wstring& prefix)
{
    const ScaleChangeCarry carry(piece);
    if (carry.Active() || ScaleChangeCarry::Running()) {
        ChgeComn_RenameAndRedrawPiece(piece, prefix);
        return;
    }
    const WalkNotesRemembered notes(piece);
    ChgeComn_RenameAndRedrawPiece(piece, prefix);
}

// The snapshot of a piece taken before its redraw, so that its rebuild after the switch puts back
// its notes, route symbols and hidden-line gaps; none when not wanted or not readable.
std::optional<tarvo::routeedit::RoutePieceSnapshot> SnapshotBeforeSwitch(host::ObjectId piece,
                                                                         bool wanted)
{
    if (!wanted)
        return std::nullopt;
    tarvo::routeedit::RoutePieceSnapshot snapshot;
    if (tarvo::rebuild::CollectRouteRun(piece, snapshot, nullptr) != 0)
        return std::nullopt;
    return snapshot;
}

void RebuildFromSnapshot(host::ObjectId piece, tarvo::routeedit::RoutePieceSnapshot& snapshot)
{
    tarvo::rebuild::RebuildRoutePart(piece, snapshot.origin, snapshot, nullptr, nullptr, nullptr);
}

// Every member's layer is checked before anything changes: one locked member refuses the run.
bool AllMembersWritable(const host::ObjectIdList& members)
{
    return std::all_of(members.begin(), members.end(), [](host::ObjectId id) {
        return KxceComn_CheckEntityLayerLock(id, false) == 0;
    });
}

bool TouchesNothing(host::ObjectId piece)
{
    return RuleComn_isRootParts(piece, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr) == 2;
}

// Whether the walk redraws the straight piece itself: it touches nothing, or among the list only
// equipment and other straight pieces at the end of what it touches. A piece joined to a fitting
// is redrawn when that fitting is processed.
bool WalkRedrawsPiece(host::ObjectId piece, const host::ObjectIdList& list)
{
    if (TouchesNothing(piece))
        return true;
    host::ObjectIdList touching;
    (void)RootComn_GetConnectBlock4(list, piece, touching, 0, 0);

    while (!touching.empty()) {
        const int type = PipeComn_PgetPartsType(touching.back());
        if (type != kEquipmentType && type != kStraightType)
            break;
        touching.pop_back();
    }
    return touching.empty();
}

void SwitchStraightPiece(host::ObjectId piece, const host::ObjectIdList& list,
                         const LineTarget& target)
{
    const bool keep = KeepRouteSymbolsOn();
    std::optional<tarvo::routeedit::RoutePieceSnapshot> snapshot =
        SnapshotBeforeSwitch(piece, keep && IsPipeChangeRunning());
    {
        const KeepOptionOff off;
        if (WalkRedrawsPiece(piece, list))
            RenameAndRedrawRemembering(piece, target.prefix);
        ChgeComn_SetLinkLineFlag(piece, target.flag);
    }
    if (!snapshot)
        return;
    RebuildFromSnapshot(piece, *snapshot);
    if (target.toDouble || !IsDoubleLineNow(piece))
        (void)RuleComn_blockRefresh(piece);
}

RouteLineMaker ChooseMaker(host::ObjectId piece, const host::ObjectIdList* pieces,
                           const LineTarget& target, bool keepDouble)
{
    const RouteLineMaker toTarget =
        target.toDouble ? &ChgeComn_DoubleLineMaker : &ChgeComn_SingleLineMaker;
    const RouteLineMaker toOther =
        target.toDouble ? &ChgeComn_SingleLineMaker : &ChgeComn_DoubleLineMaker;
    if (pieces != nullptr) {
        if (IsPipeChangeRunning())
            return IsDoubleLineNow(piece) ? &ChgeComn_DoubleLineMaker : &ChgeComn_SingleLineMaker;
        return IsListed(*pieces, piece) ? toTarget : toOther;
    }
    if (!target.toDouble && keepDouble && IsDoubleLineNow(piece))
        return &ChgeComn_DoubleLineMaker;
    return toTarget;
}

void SwitchPartMember(host::ObjectId part, int type, int mode, const host::ObjectIdList* pieces,
                      const LineTarget& target, bool keepDouble, double factor)
{
    host::ObjectIdList connected;
    (void)RuleComn_getGroupRootIDs(part, connected, 1, kPipeRouteKind);
    ChgeComn_FilterRootsByHeight(part, connected);
    if (IsFittingType(type)) {
        ChgeComn_SwitchFittingSymbol(part, target.symbolKey, factor);
    } else {
        std::wstring unused;
        ChgeComn_SwitchEquipmentSymbol(part, target.symbolKey, unused);
    }
    (void)ExplodePartHatches(part);
    if (!IsFittingType(type))
        return;
    const bool keepRun = KeepRouteSymbolsOn() && IsPipeChangeRunning();
    for (const host::ObjectId piece : connected) {
        const RouteLineMaker maker = ChooseMaker(piece, pieces, target, keepDouble);
        std::optional<tarvo::routeedit::RoutePieceSnapshot> snapshot =
            SnapshotBeforeSwitch(piece, keepRun);
        host::ObjectIdList made;
        const bool second = target.toDouble ? mode != 0 : false;
        {
            ScaleChangeCarry carry(piece);
            (void)ChgeComn_ReplaceRootPiece(maker, piece, part, made, nullptr, kPipeRouteKind,
                                            mode != 0, second);
            if (made.size() == 1 && made.front() != piece)
                carry.CarryTo(made.front());
        }
        if (snapshot) {
            RebuildFromSnapshot(piece, *snapshot);
            (void)RuleComn_blockRefresh(piece);
            (void)RuleComn_blockRefresh(piece);
        }
        PipeComn_UpdateDisplay();
    }
}

// The working list: the caller's pieces, else the members of the first id's route group.
std::optional<host::ObjectIdList> WorkingList(host::ObjectId first,
                                              const host::ObjectIdList* pieces)
{
    if (pieces != nullptr)
        return *pieces;
    const host::ObjectId group = RuleComn_getGroupID(first, kPipeRouteKind);
    if (group.IsNull())
        return std::nullopt;
    return GroupEntities(group);
}

// The piece-by-piece switch of a group of a route kind the duct switcher does not take.
void SwitchOtherRouteGroup(host::ObjectId first, int mode, const host::ObjectIdList* pieces,
                           const LineTarget& target, bool keepDouble, double factor)
{
    const std::optional<host::ObjectIdList> list = WorkingList(first, pieces);
    if (!list)
        return;
    // Checked up front, as the duct switch does, so that a locked member never leaves the group
    // half switched.
    if (!AllMembersWritable(*list))
        return;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(tarvo::LoadText(target.progressText), 0, static_cast<int>(list->size()));
    for (std::size_t i = 0; i < list->size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i));
        const host::ObjectId member = (*list)[i];
        if (!target.toDouble && keepDouble && IsDoubleLineNow(member))
            continue;
        const int type = PipeComn_PgetPartsType(member);
        if (type == kStraightType)
            SwitchStraightPiece(member, *list, target);
        else if (type == kEquipmentType || IsFittingType(type))
            SwitchPartMember(member, type, mode, pieces, target, keepDouble, factor);
    }
    ChgeComn_RehideRiserSymbols(*list);
    (void)meter.Restore();
}

// End heights of a connected piece for the height filter.
std::vector<double> PieceEndHeights(host::ObjectId piece, int type)
{
    const double level = host::WtoF(LineAttr(piece, L"S401"));
    if (type == kStandpipeType)
        return {level, level + host::WtoF(LineAttr(piece, L"S304"))};
    if (type == kStraightType && host::WtoF(LineAttr(piece, L"S402")) != 0.0) {
        const std::vector<host::Point3d> ends = tarvo::MarksOn(piece, KXLENGTH_LAYER);
        if (ends.size() >= 2) {
            double first = level, second = level;
            (void)CPipeRoot{}.GetSlopeHeight(piece, ends[0], first, nullptr);
            (void)CPipeRoot{}.GetSlopeHeight(piece, ends[1], second, nullptr);
            return {first, second};
        }
    }
    return {level, level};
}

}  // namespace line_change_steps

void ChgeComn_FilterRootsByHeight(host::ObjectId part, host::ObjectIdList& pieces)
{
    const int partType = PipeComn_PgetPartsType(part);
    const std::wstring partLevel = line_change_steps::LineAttr(part, L"S401");
    if (partType == line_change_steps::kStraightType ||
        partType == line_change_steps::kStandpipeType || partLevel.empty())
        return;
    const double level = host::WtoF(partLevel);
    for (std::size_t i = pieces.size(); i-- > 0;) {
        const int type = PipeComn_PgetPartsType(pieces[i]);
        if (type == line_change_steps::kEquipmentType)
            continue;
        const std::vector<double> ends = line_change_steps::PieceEndHeights(pieces[i], type);
        const bool farAtBothEnds = std::all_of(ends.begin(), ends.end(), [level](double h) {
            return static_cast<int>(std::fabs(level - h)) > 2;
        });
        if (farAtBothEnds)
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

int ChgeComn_ReplaceRootPiece(RouteLineMaker maker, host::ObjectId piece, host::ObjectId part,
                              host::ObjectIdList& newIds, host::ObjectIdList* extra, int count,
                              bool split, bool skipAttachCheck)
{
    const int result =
        RuleComn_rootReplace(maker, piece, part, newIds, extra, count, split, skipAttachCheck,
                             line_change_steps::IsPipeChangeRunning());
    if (result != -2)
        return result;
    line_change_steps::RenameAndRedrawRemembering(
        piece, maker == &ChgeComn_DoubleLineMaker ? L"RTM-" : L"RT-");
    return 0;
}

void ChgeComn_RehideRiserSymbols(host::ObjectIdList members)
{
    std::vector<host::ObjectId> handled;
    for (const host::ObjectId member : members) {
        if (line_change_steps::IsListed(handled, member))
            continue;
        const int type = PipeComn_PgetPartsType(member);
        if (type != 5 && type != 6 && type != 10 && type != 11)
            continue;
        handled.push_back(member);
        (void)KxceComn_AutoHideEntity(member, nullptr, false, nullptr, &handled);
    }
}

void ChgeComn_RootDouble(host::ObjectIdList ids, int mode, const host::ObjectIdList* pieces)
{
    // The pieces each switch makes carry nothing over: the switch redraws their signs itself.
    const tarvo::annotation::ScopedValue<bool> suppress(
        tarvo::annotation::RouteSigns().suppressCarry, true);
    if (ids.empty())
        return;
    const double factor = line_change_steps::LineDisplayFactor();
    const host::ObjectId first = ids.front();
    switch (tarvo::RouteKindOf(first)) {
        case 0: {
            std::wstring unused;
            ChgeComn_SwitchEquipmentSymbol(first, L"SDNM", unused);
            return;
        }
        case line_change_steps::kDuctRouteKind:
            if (line_change_steps::CarriesShapeReplacement(first)) {
                host::Print(tarvo::LoadText(tarvo::res::kShapeReplacedNoDouble));
                return;
            }
            ChgeComn_SwitchToDouble(ids, factor, kSwitchAskDirection);
            return;
        default:
            if (!ChgeComn_DrawsDoubleLinePipes()) {
                line_change_steps::RefusePipeDoubleLine();
                return;
            }
            line_change_steps::SwitchOtherRouteGroup(first, mode, pieces,
                                                     line_change_steps::kToDouble, false, factor);
    }
}

void ChgeComn_RootSingle(host::ObjectIdList ids, int mode, const host::ObjectIdList* pieces,
                         bool keepDouble)
{
    // The pieces each switch makes carry nothing over: the switch redraws their signs itself.
    const tarvo::annotation::ScopedValue<bool> suppress(
        tarvo::annotation::RouteSigns().suppressCarry, true);
    line_change_steps::MetPieces().clear();
    if (ids.empty())
        return;
    const double factor = line_change_steps::LineDisplayFactor();
    const host::ObjectId first = ids.front();
    switch (tarvo::RouteKindOf(first)) {
        case 0: {
            std::wstring unused;
            ChgeComn_SwitchEquipmentSymbol(first, L"SSNM", unused);
            return;
        }
        case line_change_steps::kDuctRouteKind:
            // The flexible-duct switch sizes its symbols by a fixed factor.
            if (IsFlexibleDuctPart(first) != 0)
                tarvo::duct::SwitchFlexRouteToSingle(ids, 1.25, kSwitchAskDirection);
            else
                ChgeComn_SwitchToSingle(ids, factor, kSwitchAskDirection);
            return;
        default:
            line_change_steps::SwitchOtherRouteGroup(
                first, mode, pieces, line_change_steps::kToSingle, keepDouble, factor);
    }
}

namespace tarvo::duct {
namespace {

using line_change_steps::GroupEntities;
using line_change_steps::kDuctRouteKind;
using line_change_steps::kEquipmentType;
using line_change_steps::kPipeRouteKind;
using line_change_steps::LineAttr;

// The two sizes of SSP1 joined by "x", split at the first "x".
std::optional<std::pair<int, int>> BoreSizesOfSsp1(const std::wstring& sizes)
{
    const std::size_t x = sizes.find(L'x');
    if (x == std::wstring::npos)
        return std::nullopt;
    return std::pair{host::WtoI(sizes.substr(0, x)), host::WtoI(sizes.substr(x + 1))};
}

// Of two sizes a double-line switch compares only the first, a single-line switch either.
bool OutsideBoreThreshold(host::ObjectId member, int threshold, bool toDouble)
{
    const std::vector<int> bores = MemberBores(member);
    if (toDouble)
        return bores.front() < threshold;
    return std::any_of(bores.begin(), bores.end(), [threshold](int b) { return b > threshold; });
}

void RunLineChange(bool toDouble)
{
    host::ObjectIdList picked;
    std::wstring partName;
    if (kxcomn::route::SelectFirstPlacedPart(picked, partName) != 1 || picked.empty())
        return;
    const host::ObjectId part = picked.front();
    int threshold = 0;
    host::ObjectIdList members;
    const int routeKind = tarvo::RouteKindOf(part);
    // A pipe group is refused before its bore is asked for; equipment still changes its symbol.
    if (toDouble && routeKind != 0 && routeKind != kDuctRouteKind &&
        !ChgeComn_DrawsDoubleLinePipes()) {
        line_change_steps::RefusePipeDoubleLine();
        return;
    }
    if (routeKind != kDuctRouteKind) {
        const host::ObjectId group = RuleComn_getGroupID(part, kPipeRouteKind);
        std::optional<host::ObjectIdList> groupMembers =
            group.IsNull() ? std::nullopt : GroupEntities(group);
        if (!groupMembers)
            return;
        members = std::move(*groupMembers);
        host::PromptOptions prompt;
        prompt.prompt = LoadText(toDouble ? res::kBoreDoublePrompt : res::kBoreSinglePrompt);
        const host::Answer<int> answer = host::PromptInt(prompt);
        if (answer.status == host::Status::Normal)
            threshold = answer.value;
        else if (answer.status != host::Status::None)
            return;
        if (threshold != 0)
            FilterMembersByBore(members, threshold, toDouble);
    }
    const host::ObjectIdList* list = threshold != 0 ? &members : nullptr;
    if (toDouble)
        ChgeComn_RootDouble({part}, 0, list);
    else
        ChgeComn_RootSingle({part}, 0, list, false);
}

}  // namespace

std::vector<int> MemberBores(host::ObjectId member)
{
    const std::wstring bore = LineAttr(member, L"S120");
    if (bore.empty()) {
        if (const auto sizes = BoreSizesOfSsp1(LineAttr(member, L"SSP1")))
            return {sizes->first, sizes->second};
    }
    return {host::WtoI(bore)};
}

void FilterMembersByBore(host::ObjectIdList& members, int threshold, bool toDouble)
{
    if (threshold == 0)
        return;
    for (std::size_t i = members.size(); i-- > 0;) {
        if (PipeComn_PgetPartsType(members[i]) == kEquipmentType)
            continue;
        if (OutsideBoreThreshold(members[i], threshold, toDouble))
            members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ChangeToDoubleLineCommand()
{
    RunLineChange(true);
}

void ChangeToSingleLineCommand()
{
    RunLineChange(false);
}

}  // namespace tarvo::duct
