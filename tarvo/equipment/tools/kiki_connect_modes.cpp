// The five modes of the 接続付加 tool.
#include "tarvo/equipment/tools/kiki_connect_command.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/equipment/tools/equipment_connect_points.h"
#include "tarvo/equipment/tools/equipment_face_pick.h"
#include "tarvo/equipment/tools/kiki_connect_dialog.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"
#include "host/ui/frame_window.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>

namespace tarvo::equipment::tools {
namespace {

// Adds connection points to an equipment part, or erases them by number, in the mode chosen in the
// dialog. The four adding modes work out points in the coordinates of the equipment's block and
// pass them to AddPoints, which stores them and refreshes the part. The erase mode puts temporary
// number texts in model space, each carrying the handles of its point and its equipment, and reads
// those handles back from the texts the user picks. The modes keep prompting in a loop, and a
// cancelled prompt ends them.
constexpr wchar_t kPickEquipmentPrompt[] = L"\n機器を選択:";
// The record of a number label of the erase mode: the point's handle, the equipment's handle.
constexpr wchar_t kConnectLabelApp[] = L"KXXDATA_CONNECT";

// Looks for "ON" anywhere in the option and in capitals, whereas ConnectDialogOffersErase wants
// CERASE to begin with it.
bool QmToolOn()
{
    return ReadOption(L"QMTOOL").find(L"ON") != std::wstring::npos;
}

struct FaceLine {
    host::Point3d start, end;
};

// The ends come back as stored in the line, in the block's own coordinates, so the adding modes
// can use them without a transform. A line that cannot be opened gives nullopt.
std::optional<FaceLine> FaceLineOf(host::ObjectId line)
{
    auto opened = host::OpenForRead<host::Line>(line);
    if (!opened)
        return std::nullopt;
    return FaceLine{opened->Start(), opened->End()};
}

void RefreshEquipment(host::ObjectId equipment)
{
    (void)RuleComn_blockRefresh(equipment);
    PipeComn_UpdateDisplay();
}

// Expects block coordinates. The results of the single additions are ignored, so one failure does
// not stop the rest, and the refresh comes once after the whole batch instead of after each point.
void AddPoints(host::ObjectId equipment, const std::vector<host::Point3d>& points)
{
    for (const host::Point3d& p : points)
        (void)AddEquipmentConnectPoint(equipment, p, false);
    RefreshEquipment(equipment);
}

// Asks a count with its default; nullopt for Escape. 0 asks again; Enter keeps the default.
std::optional<int> AskCount(const wchar_t* format, int& last)
{
    host::PromptOptions options;
    for (;;) {
        options.prompt = host::Format(format, last);
        const host::Answer<int> answer = host::PromptInt(options);
        // Enter returns the number shown in the prompt and leaves it as the default.
        if (answer.status == host::Status::None)
            return last;
        if (answer.status != host::Status::Normal)
            return std::nullopt;
        if (answer.value == 0)
            continue;
        // The caller's variable is updated too, so after 3 is offered and 5 typed, the next face
        // offers 5.
        last = answer.value;
        return last;
    }
}

// 均等 (pattern false) and ﾊﾟﾀｰﾝ (pattern true).
void RunDivisionMode(bool pattern)
{
    // Read once per run, so the wording of the prompt and the division rule passed to
    // EqualDivisionPoints agree for every face.
    const bool qm = QmToolOn();
    // The option outranks the mode here: with it on, the pattern mode also asks for 接続本数, although
    // PatternPoints itself is not told of the option.
    const wchar_t* format = qm        ? L"\n接続本数: <%d>:"
                            : pattern ? L"\nﾊﾟﾀｰﾝ分割数: <%d>:"
                                      : L"\n分割数: <%d>:";
    // Declared outside the loop so that the count carries over from one face to the next.
    int last = 3;
    for (;;) {
        const FacePick face = PickEquipmentFaceLine(kPickEquipmentPrompt, true, true);
        if (face.status != host::Status::Normal)
            return;
        const std::optional<int> count = AskCount(format, last);
        if (!count)
            return;
        // An unreadable line sends the user back to the face pick, while a cancelled pick or count
        // ends the mode.
        const std::optional<FaceLine> line = FaceLineOf(face.line);
        if (!line)
            continue;
        AddPoints(face.equipment, pattern ? PatternPoints(line->start, line->end, *count)
                                          : EqualDivisionPoints(line->start, line->end, *count, qm));
    }
}

// What the modes need from the equipment's block reference: rotation and scale for the walk along
// a face, and the drawing-to-block transform for clicked points.
struct Placement {
    double rotationDeg = 0;
    double scale = 1;
    host::Matrix3d toBlock;
};

std::optional<Placement> PlacementOf(host::ObjectId equipment)
{
    auto reference = host::OpenForRead<host::BlockReference>(equipment);
    if (!reference)
        return std::nullopt;
    // A transform with no inverse, such as one with a zero scale, makes the whole placement
    // unavailable, and the calling mode then stops.
    const std::optional<host::Matrix3d> inverse = reference->BlockTransform().Inverse();
    if (!inverse)
        return std::nullopt;
    Placement out;
    out.rotationDeg = host::RadToDeg(reference->RotationRad());
    // Takes off a single turn, so 360 becomes 0 and 370 becomes 10.
    if (out.rotationDeg >= 360)
        out.rotationDeg -= 360;
    // The X factor stands for the scale as a whole; the Y and Z factors are not read.
    out.scale = reference->ScaleFactors().sx;
    out.toBlock = *inverse;
    return out;
}

// 距離: steps along one face from its midpoint.
void RunDistanceMode()
{
    // The face is picked once and serves the whole run, unlike in the division modes, which ask
    // for a face in each round.
    const FacePick face = PickEquipmentFaceLine(kPickEquipmentPrompt, true, true);
    if (face.status != host::Status::Normal)
        return;
    const std::optional<FaceLine> line = FaceLineOf(face.line);
    const std::optional<Placement> placement = PlacementOf(face.equipment);
    if (!line || !placement)
        return;
    // Created before the loop and handed to every step, so the walk belongs to the run and not to
    // one distance. Creating it inside the loop would start each step afresh.
    FaceWalk walk = StartFaceWalk(line->start, line->end, placement->rotationDeg, placement->scale);
    double last = 100.0;
    host::PromptOptions options;
    for (;;) {
        options.prompt = host::Format(L"\n距離 <%.2lf>:", last);
        const host::Answer<double> answer = host::PromptReal(options);
        // Enter repeats the last distance: at the first prompt it steps by 100, and after 250 has
        // been typed it steps by 250 again.
        double distance = last;
        if (answer.status == host::Status::Normal)
            distance = answer.value;
        else if (answer.status != host::Status::None)
            return;
        // A zero asks again before the default is touched, so the last usable distance is still
        // the one offered.
        if (distance == 0)
            continue;
        last = distance;
        AddPoints(face.equipment, {StepFaceWalk(walk, distance)});
    }
}

// 任意: points where the user clicks.
void RunArbitraryMode()
{
    // The line of this pick goes unused; the pick serves to find the equipment that will own the
    // points.
    const FacePick face = PickEquipmentFaceLine(kPickEquipmentPrompt, true, false);
    if (face.status != host::Status::Normal)
        return;
    host::PromptOptions options;
    options.prompt = L"\n接続点: ";
    for (;;) {
        const host::Answer<host::Point3d> answer = host::PromptPoint(options);
        if (answer.status != host::Status::Normal)
            return;
        // Read again for each click, because the previous round refreshed the equipment and the
        // transform should be its present one.
        const std::optional<Placement> placement = PlacementOf(face.equipment);
        if (!placement)
            return;
        host::Point3d at = answer.value;
        // Points are stored relative to the block. With a transform that merely shifts by (1000,
        // 0), a click at (1200, 50) is stored as (200, 50). Without this step the point would be
        // placed a second time by the block's own transform.
        at.TransformBy(placement->toBlock);
        AddPoints(face.equipment, {at});
    }
}

host::ObjectIdList SelectWithFilter(const wchar_t* prompt, const host::CodedList& filter,
                                    bool& cancelled)
{
    host::SelectionSetName name{};
    host::SelectionPrompts prompts;
    prompts.select = prompt;
    const host::Status status = host::SelectionGet(L":$", nullptr, nullptr, &filter, name, &prompts);
    // Escape and a selection that found nothing both return an empty list; this flag tells them
    // apart, and the erase mode depends on it to decide whether to go on.
    cancelled = status == host::Status::Cancel;
    if (status != host::Status::Normal)
        return {};
    return host::SelectionSet(name).Ids();
}

// The height of the erase mode's number labels: a quarter of the equipment's smaller side, or
// the number after the first comma of CERASE times the drawing scale.
double LabelHeight(const host::Extents3d& extents, const std::wstring& cerase)
{
    // With CERASE "ON,2.5" and a drawing scale of 100 the height is 250.
    if (const std::size_t comma = cerase.find(L','); comma != std::wstring::npos)
        return std::wcstod(cerase.c_str() + comma + 1, nullptr) * KxComn_GetGlobalScale();
    // Without a comma, extents of 800 by 400 give a height of 100; Z plays no part.
    const host::Vector3d size = extents.Max() - extents.Min();
    return std::min(size.x, size.y) / 4;
}

host::ObjectIdList AddNumberLabels(host::ObjectId equipment, const std::wstring& cerase)
{
    host::ObjectIdList labels;
    std::vector<host::Point3d> points;
    std::vector<std::wstring> entries;
    host::Extents3d extents;
    // Labels are made for parts of type 0; the even spread treats type 1 as a route piece. After a
    // successful read, points and entries are used as parallel lists, entry j describing point j.
    if (PipeComn_PgetPartsType(equipment) != 0 ||
        GetEquipmentConnectPoints(equipment, points, entries, extents) != 0)
        return labels;
    std::wstring layer;
    host::LineWeight weight = host::LineWeight::ByLayer;
    // The layer and line weight are copied from the equipment for use on each label. If it cannot
    // be opened, the layer name stays empty and the weight ByLayer.
    if (auto reference = host::OpenForRead<host::BlockReference>(equipment)) {
        layer = reference->Layer();
        weight = reference->GetLineWeight();
    }
    const double height = LabelHeight(extents, cerase);
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return labels;
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return labels;
    for (std::size_t j = 0; j < entries.size(); ++j) {
        // An entry must hold exactly two fields: the point's handle and a mark that selects the
        // text colour, 1 for "1" and 7 for anything else. A skipped entry still uses up its
        // number, so with the second of three malformed the labels read 1 and 3.
        const std::vector<std::wstring> fields = host::Split(entries[j], L"|");
        if (fields.size() != 2)
            continue;
        auto text = std::make_unique<host::Text>();
        (void)text->SetTextString(std::to_wstring(j + 1));
        (void)text->SetHeight(height);
        (void)text->SetHorizontalMode(host::TextHorzMode::Center);
        (void)text->SetVerticalMode(host::TextVertMode::Middle);
        (void)text->SetPosition(points[j]);
        (void)text->SetAlignmentPoint(points[j]);
        (void)text->SetColorIndex(fields[1] == L"1" ? 1 : 7);
        (void)text->SetLayer(layer);
        (void)text->SetLineWeight(weight);
        // The label itself carries the link back to its point, so no separate table has to be kept
        // between drawing the numbers and erasing the picked ones.
        const host::StringList record{fields[0], equipment.GetHandle().ToText()};
        (void)SetXDataStrings(*text, kConnectLabelApp, &record);
        // The space takes over the text here. Just the labels that were appended are returned,
        // since these are what the caller must remove later.
        if (const host::Result<host::ObjectId> id = space->AppendEntity(std::move(text)))
            labels.push_back(*id);
    }
    return labels;
}

// Handles are kept as text in the label's record, and this turns one back into an id. It gives
// nullopt for text that is no handle, when there is no working database, and for a handle the
// database cannot resolve.
std::optional<host::ObjectId> IdOfHandle(const std::wstring& hex)
{
    const std::optional<host::Handle> handle = host::Handle::FromText(hex);
    host::Database* db = host::WorkingDatabase();
    if (!handle || db == nullptr)
        return std::nullopt;
    const host::Result<host::ObjectId> id = db->IdFromHandle(*handle);
    if (!id)
        return std::nullopt;
    return *id;
}

// Must run while the labels still exist, because the handles are read from them.
void EraseChosenPoints(const host::ObjectIdList& chosen)
{
    for (const host::ObjectId label : chosen) {
        const std::optional<host::StringList> record = hostutil::XDataStrings(label, kConnectLabelApp);
        if (!record || record->size() < 2)
            continue;
        // Undo recording is left alone for the point, in contrast to the labels, which
        // EraseIdsNoUndo removes with recording off.
        if (const std::optional<host::ObjectId> point = IdOfHandle((*record)[0]))
            if (auto opened = host::OpenForWrite<host::Entity>(*point))
                (void)opened->Erase();
        // Refreshes once per label, so three numbers picked on one part refresh it three times,
        // and also when the point itself could not be opened.
        if (const std::optional<host::ObjectId> equipment = IdOfHandle((*record)[1]))
            (void)RuleComn_blockRefresh(*equipment);
    }
}

// 削除: numbers the points of the selected equipment and erases the numbers the user picks.
void RunEraseMode()
{
    const std::wstring cerase = ReadOption(L"CERASE");
    // Code 0 limits the selection to block references, and the -3 and 1001 pair to those with
    // extended data of the named applications.
    const host::CodedList partFilter{{0, std::wstring(L"INSERT")},
                                     {-3, {}},
                                     {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    const host::CodedList labelFilter{{0, std::wstring(L"TEXT")},
                                      {-3, {}},
                                      {1001, std::wstring(kConnectLabelApp)}};
    for (;;) {
        bool cancelled = false;
        const host::ObjectIdList parts = SelectWithFilter(L"\n機器を選択: ", partFilter, cancelled);
        // An empty first selection ends the mode, whether it came from Escape or from choosing
        // nothing.
        if (parts.empty())
            return;
        // The labels of all selected parts share one list. Numbering starts at 1 again for each
        // part, so two labels may both read 1; the handles in their records tell them apart.
        host::ObjectIdList labels;
        for (const host::ObjectId part : parts) {
            const host::ObjectIdList made = AddNumberLabels(part, cerase);
            labels.insert(labels.end(), made.begin(), made.end());
        }
        // No selected part had a point to number, so the user is asked for other parts.
        if (labels.empty())
            continue;
        const host::ObjectIdList chosen =
            SelectWithFilter(L"\n接続点番号を選択:", labelFilter, cancelled);
        EraseChosenPoints(chosen);
        // Runs after a cancelled number selection as well, so that no temporary number stays in
        // the drawing.
        EraseIdsNoUndo(labels);
        PipeComn_UpdateDisplay();
        // By now the flag speaks of the number selection. Escape there ends the mode, while an
        // empty choice leads to another round.
        if (cancelled)
            return;
    }
}

}  // namespace

void EraseIdsNoUndo(host::ObjectIdList& ids)
{
    // An entity that cannot be opened is passed over, but its id leaves the list with the others.
    for (const host::ObjectId id : ids)
        if (auto opened = host::OpenForWrite<host::Entity>(id)) {
            opened->DisableUndoRecording(true);
            (void)opened->Erase();
            opened->DisableUndoRecording(false);
        }
    ids.clear();
}

void RunKikiConnectCommand()
{
    using namespace kiki_connect;
    // Both options are read at each start of the command, so a changed setting shows the next time
    // the dialog opens.
    CKiKiConnect dialog(ConnectDialogOffersErase(ReadOption(L"CERASE")), QmToolOn(),
                        &host::MainFrame());
    switch (dialog.RunModal()) {
        case kEqualMode:
            RunDivisionMode(false);
            break;
        case kPatternMode:
            RunDivisionMode(true);
            break;
        case kDistanceMode:
            RunDistanceMode();
            break;
        case kArbitraryMode:
            RunArbitraryMode();
            break;
        case kEraseMode:
            RunEraseMode();
            break;
        default:
            break;
    }
}

}  // namespace tarvo::equipment::tools
