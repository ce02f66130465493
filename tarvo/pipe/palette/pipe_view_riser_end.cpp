// The riser drawn at the end of a route ended with Esc while a riser end is requested: the riser
// symbol inserted at the route end with its records, tied into the route by the engine, its
// lower and upper heights asked for or taken, and the floor cleanout on it.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/settings.h"
#include "tarvo/pipe/common/pipe_part_block.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/riser_end.h"
#include "tarvo/pipe/engine/route_end_requests.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_cleanout.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/pipe/palette/pipe_view_riser.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/geom/matrix.h"
#include "host/geom/scale3d.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// The part kind that marks a riser symbol. The route's parts are compared with it to choose which
// ones get their layers fixed, their length filled in and, for the last part, the scale.
constexpr int kEndRiserSymbol = 7;

// The end of the last piece the route ended at: its second end, unless the drag's last preview
// line starts nearer its first.
std::optional<host::Point3d> RiserEndPoint(dragdata* drag, host::ObjectId piece)
{
    // Without both end points there is no place for the riser, and PlaceRiserAtRouteEnd stops
    // before it draws anything.
    host::Point3d first;
    host::Point3d second;
    if (RuleComn_rootPoint(piece, first, second, false) != 0)
        return std::nullopt;
    // Only the last preview entity counts, and only if it is a line. With a piece from (100,0) to
    // (500,0) and a preview line starting at (0,0), 100 < 500 gives the first end. Equal distances
    // give the second.
    if (drag != nullptr && drag->drag != nullptr && drag->drag->Length() > 0)
        if (const auto* band =
                dynamic_cast<const host::Line*>(drag->drag->At(drag->drag->Length() - 1)))
            if (band->Start().DistanceTo(first) < band->Start().DistanceTo(second))
                return first;
    return second;
}

// The block definition of the reference scaled by factor about its origin.
void ScaleRiserBlock(host::BlockReference& reference, double factor)
{
    // The scale goes into the block's members, not into the reference. FixRiserHeights later
    // overwrites the reference's scale factors with those of the joined part, so a factor set
    // there would be lost. Other references to the same definition show the change too.
    auto block = host::OpenForWrite<host::BlockRecord>(reference.ReferencedBlockId());
    if (!block || factor <= 0.0)
        return;
    const host::Matrix3d scaling = host::Matrix3d::Scaling(factor);
    for (const host::ObjectId id : block->EntityIds())
        if (auto member = host::OpenForWrite<host::Entity>(id))
            (void)member->TransformBy(scaling);
}

host::StringList AttributeRowsOf(host::ObjectId part)
{
    // Whatever a failed read left in the list is cleared, so callers see either a found record or
    // no rows.
    host::StringList rows;
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, rows) != hostutil::XDataRead::Found)
        rows.clear();
    return rows;
}

// Returns the second field of the row: "S304|-|6|0|99|1|" gives "-". A missing row, or one without
// a bar, gives an empty text, which a caller cannot tell from an empty field.
std::wstring RowValueOf(const host::StringList& rows, const wchar_t* id)
{
    std::wstring element;
    if (CAttributeData().GetAtAtt(&rows, id, element) != 0)
        return {};
    const std::size_t bar = element.find(L'|');
    if (bar == std::wstring::npos)
        return {};
    const std::size_t next = element.find(L'|', bar + 1);
    return element.substr(bar + 1,
                          next == std::wstring::npos ? std::wstring::npos : next - bar - 1);
}

// Changes the row with this id, or appends a new one when SetAtAtt does not report success: id
// S304 with value 12 becomes "S304|12|6|0|99|1|".
void SetRowValue(host::StringList& rows, const wchar_t* id, const std::wstring& value)
{
    if (CAttributeData().SetAtAtt(&rows, id, value) != 0)
        rows.push_back(host::Format(L"%s|%s|6|0|99|1|", id, value));
}

// The heights asked for at a riser end: the outcome of one prompt.
struct RiserAnswer {
    // Other is the default, so a cancelled prompt, or any status besides a number or Enter, needs
    // no code of its own and still differs from a typed 0.
    enum class Kind { Number, Enter, Other } kind = Kind::Other;
    double value = 0.0;
};

RiserAnswer AskRiserValue(const std::wstring& prompt, bool lengths)
{
    host::PromptOptions options;
    options.prompt = prompt;
    // A length has to be above zero. A height may be zero or negative, as the lower riser's -1200
    // is, so no limits are set for it.
    if (lengths)
        options.flags = host::kNoZero | host::kNoNegative;
    const host::Answer<double> answer = host::PromptReal(options);
    if (answer.status == host::Status::Normal)
        return {RiserAnswer::Kind::Number, answer.value};
    if (answer.status == host::Status::None)
        return {RiserAnswer::Kind::Enter, 0.0};
    return {};
}

}  // namespace

int CPipeView::GetRealSizeRiserFile(std::wstring& path, const std::wstring& size) const
{
    return PipeView_GetRealSizeRiserFile(m_sizeRows, tarvo::ReadSetting(L"環境設定", L"ｼｽﾃﾑ"), path,
                                         size);
}

void CPipeView::PlaceRiserAtRouteEnd(dragdata* drag)
{
    if (m_routeParts.empty())
        return;
    // Kept now because m_routeParts is replaced by the riser alone before the engine is called,
    // and the engine still needs the piece the route ended at.
    const host::ObjectId formerLast = m_routeParts.back();
    const std::optional<host::Point3d> at = RiserEndPoint(drag, formerLast);
    if (!at)
        return;
    // Step 2: the riser drawing of the line kind.
    const bool realSizeButton = ctl::IsChecked(Item(ids::kSingleDoubleCheck));
    // The double-line button is overruled for small sizes: with the option on and a limit of 50,
    // size 40 is drawn as a single line and size 65 at real size.
    const bool realSize =
        realSizeButton &&
        !(m_bSmallSizeSingle && host::WtoI(m_strSingleLineSize) >= host::WtoI(m_strSize));
    const bool realSizeSingle = ctl::IsChecked(Item(ids::kRealSizeCheck));
    std::wstring drawing;
    if (realSize)
        (void)GetRealSizeRiserFile(drawing, m_strSize);
    else
        drawing = tarvo::ReadSetting(L"環境設定", L"経路部品索引") +
                  (realSizeSingle ? L"\\その他部品\\単線実寸立管-01.dxf"
                                  : L"\\その他部品\\単線立管-01.dxf");
    if (drawing.empty())
        return;
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(drawing.c_str(), &figure);
    const int exists = KXComn_DxfOrKxfFileExistOrNot(drawing.c_str(), figure.c_str());
    // Only the results 1 and 2 go on. Unlike PipeView_PlaceRiser, this path makes no scaled
    // drawing when the file is absent.
    if (exists != 1 && exists != 2)
        return;
    host::Entity* made = nullptr;
    if (KxComn_makeDxfEntity(&made, drawing.c_str(), L"RBS", *at, false, realSize ? 1 : 0) != 0 ||
        made == nullptr)
        return;
    // Owns the entity until the database has taken it. The early returns below then delete it, and
    // release after a successful add keeps it from being deleted twice.
    std::unique_ptr<host::Entity> owned(made);
    auto* reference = dynamic_cast<host::BlockReference*>(owned.get());
    if (reference == nullptr)
        return;
    // Step 4: the single-line riser drawn at real size takes half the pipe's outer diameter.
    if (!realSize && realSizeSingle)
        ScaleRiserBlock(*reference, m_dSizeValue2 / 2.0);
    host::ObjectId riser;
    if (RuleComn_addEntity(owned.get(), &riser) != 0)
        return;
    (void)owned.release();
    // Step 5: the link record.
    std::wstring key;
    KxComn_SplitProduct(key, 1, m_strRouteTable.c_str(), nullptr, 2);
    // The material selected in the list goes first; m_strMaterial stands in when nothing is
    // selected. The attribute record below uses the same text, so the two records agree.
    const std::wstring material = ctl::SelectedText(Item(ids::kMaterialList)).empty()
                                      ? m_strMaterial
                                      : ctl::SelectedText(Item(ids::kMaterialList));
    // Each field is closed by its own bar, so an empty one still holds its place and the fields
    // after it do not shift.
    key += material + L"|01|" + m_strDoubleLineType + L"|" + m_strDoubleLineWeight + L"|" +
           m_strDoubleLineType + L"|" + m_strDoubleLineWeight + L"|" + (realSize ? L"1" : L"0") +
           L"|";
    (void)hostutil::WriteXDataStrings(riser, kxcomn::kLinkApp, host::StringList{key});
    // Step 6: the attribute record of the pipe part.
    host::StringList rows;
    // If the attributes cannot be loaded, or are empty, no attribute record is written here, but
    // the riser stays and is still tied into the route.
    if (KxceComn_LoadPartAttributes(m_strRouteTable, rows) == 0 && !rows.empty()) {
        SetRowValue(rows, L"S501", m_strPipeCode);
        SetRowValue(rows, L"S401", L"");
        SetRowValue(rows, L"S040", material);
        SetRowValue(rows, L"S120", m_strSize);
        SetRowValue(rows, L"S014", KxComn_GetCurLineWeight());
        SetRowValue(rows, L"S013", KxComn_GetCurCeltype());
        rows.push_back(m_strKind == L"電線管" ? L"$P02|4|6|0|99|0|" : L"$P02|1|6|0|99|0|");
        (void)hostutil::WriteXDataStrings(riser, kxcomn::kAttributeApp, rows);
    }
    // Step 7: the engine ties the riser into the route.
    m_routeParts = {riser};
    // The engine gets this palette and adds its parts to m_routeParts, which holds just the riser
    // at this point. Fewer than two parts afterwards means nothing was joined, so heights and
    // cleanout are left out. FixRiserHeights relies on this test, as it reads m_routeParts[1]
    // unchecked.
    PipeComn_InsertRiserEnd(drag, this, *at, riser, formerLast);
    if (m_routeParts.size() < 2)
        return;
    // Has to come before the cleanout, which is placed at the height returned here.
    const double mounting = FixRiserHeights();
    for (const host::ObjectId part : m_routeParts)
        if (PipeComn_GetPartKind(part) == kEndRiserSymbol)
            (void)KxceComn_FixBlockLayers(part);
    // Step 10: the floor cleanout.
    const int cleanout = tarvo::pipe::RouteEnds().cleanout;
    // The 10 follows the double-line button itself, not realSize: cleanout 2 is passed as 12 with
    // the button on, even where the small-size limit made the riser single.
    if (cleanout != 0) {
        std::vector<host::Point3d> points;
        host::ObjectId first = m_routeParts.front();
        (void)KxComn_GetConnectPoint(first, points, KXCONECT_LAYER.c_str(), nullptr);
        (void)CPipeView_PlaceFloorCleanout(m_routeParts.front(), points, m_strSize, mounting,
                                           cleanout + (realSizeButton ? 10 : 0));
    }
}

// Settles the lower and upper heights, turns them into lengths in the riser symbols' records, and
// gives the riser blocks the scale of the part they join. Returns the cleanout's mounting height,
// which stays 0 when the upper prompt is not shown. m_routeParts must hold at least two parts.
double CPipeView::FixRiserHeights()
{
    const int cleanout = tarvo::pipe::RouteEnds().cleanout;
    std::wstring option = tarvo::ReadOption(L"STAND_LENGTH");
    // An option starting with ON is read again from the configuration file, and that text decides
    // what follows: "ON,H" asks for heights, "ON" for lengths, and a text without ON at its start
    // asks nothing.
    if (option.starts_with(L"ON"))
        option = KxComn_readConfig(L"KxConfig.ini", L"ｵﾌﾟｼｮﾝ", L"STAND_LENGTH");
    const bool ask = option.starts_with(L"ON");
    const bool heights = option.find(L",H") != std::wstring::npos;
    const wchar_t* word = heights ? L"高さ" : L"長さ";
    // The route height turns a typed length into a height: the lower end lies below it, the upper
    // end above it.
    const double h = host::WtoF(m_strHeight);
    // Heights and lengths are remembered apart; a kind never remembered takes the Enter value.
    double bottom = m_dLowerRiserHeight;
    // With no prompt for an end, its remembered height is used as it stands, whichever kind the
    // option names.
    double top = m_dUpperRiserHeight;
    double mounting = 0.0;
    const int request = m_nRiserEndRequest;
    // Request 1 asks for both ends, 2 for the lower only and 3 for the upper only.
    if (ask && (request == 1 || request == 2)) {
        // A length never typed shows the remembered lower value, -1200, as the prompt's Enter.
        const double shown = heights ? m_dLowerRiserHeight : m_lowerRiserLength.value_or(-1200.0);
        const RiserAnswer answer =
            AskRiserValue(host::Format(L"\n下%s[Enter:高さ-1200] <%.2lf>:", word, shown), !heights);
        if (answer.kind == RiserAnswer::Kind::Number) {
            if (heights) {
                bottom = m_dLowerRiserHeight = answer.value;
            } else {
                // With h at 3000 and a typed length of 500, bottom becomes 2500. The length is
                // remembered, not the height, so the next route applies it to its own h.
                m_lowerRiserLength = std::fabs(answer.value);
                bottom = h - *m_lowerRiserLength;
            }
        } else if (answer.kind == RiserAnswer::Kind::Enter) {
            // Enter means the fixed height -1200 in both kinds, not the value shown in the
            // brackets, and leaves the remembered values alone.
            bottom = -1200.0;
        } else {
            // A cancelled prompt falls back on the remembered value of the kind asked for, and on
            // -1200 if no length was ever typed.
            bottom = heights ? m_dLowerRiserHeight
                             : (m_lowerRiserLength ? h - *m_lowerRiserLength : -1200.0);
        }
    }
    if (ask && (request == 1 || request == 3)) {
        const double shown = cleanout != 0 ? 0.0
                             : heights     ? m_dUpperRiserHeight
                                           : m_upperRiserLength.value_or(4000.0);
        const std::wstring prompt =
            cleanout != 0 ? host::Format(L"\n掃除口取付高さ[Enter:高さ0] <%.2lf>:", shown)
                          : host::Format(L"\n上%s[Enter:高さ4000] <%.2lf>:", word, shown);
        const RiserAnswer answer = AskRiserValue(prompt, !heights);
        // Enter and cancel keep the shown value as the mounting height, which is 0 with a
        // cleanout. Without a cleanout the caller does not use the result.
        mounting = shown;
        if (answer.kind == RiserAnswer::Kind::Number) {
            mounting = answer.value;
            if (heights) {
                top = m_dUpperRiserHeight = answer.value;
            } else {
                // The mirror of the lower end: h at 500 and a length of 4000 give a top of 4500.
                m_upperRiserLength = std::fabs(answer.value);
                top = h + *m_upperRiserLength;
            }
        } else if (answer.kind == RiserAnswer::Kind::Enter) {
            top = cleanout != 0 ? 0.0 : 4000.0;
        } else if (cleanout != 0) {
            // Cancelling with a cleanout gives 0, as Enter does, and not the remembered upper
            // height.
            top = 0.0;
        } else {
            top = heights ? m_dUpperRiserHeight
                          : (m_upperRiserLength ? h + *m_upperRiserLength : 4000.0);
        }
    }
    for (const host::ObjectId part : m_routeParts) {
        if (PipeComn_GetPartKind(part) != kEndRiserSymbol)
            continue;
        host::StringList rows = AttributeRowsOf(part);
        // S304 holds "-" on a lower riser and "+" on an upper one until its length is known. Any
        // other text is skipped, so a length already filled in is not changed.
        const std::wstring length = RowValueOf(rows, L"S304");
        // The length is measured from the symbol's own height and keeps its sign: base 0 and
        // bottom -1200 give -1200, base 500 and top 4000 give 3500. An end on the wrong side of
        // the base, such as bottom -1200 under base -1500, gets the fixed -1000 or 1000.
        const double base = host::WtoF(RowValueOf(rows, L"S401"));
        if (length == L"-")
            SetRowValue(rows, L"S304",
                        KxceComn_FormatReal(bottom < base ? bottom - base : -1000.0, 2));
        else if (length == L"+")
            SetRowValue(rows, L"S304", KxceComn_FormatReal(top > base ? top - base : 1000.0, 2));
        else
            continue;
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
        // Called after the record is written, so the new length is already on the part when the 3D
        // drawing is asked for.
        KxceComn_Draw3D(part, 2, 1);
    }
    // The riser block takes the scale of the part it joins.
    host::Scale3d scale;
    // Stays false when the second part is not a block reference. The scale is then only a default
    // value and must not be put on the riser.
    bool scaleRead = false;
    if (auto second = host::OpenForRead<host::BlockReference>(m_routeParts[1])) {
        scale = second->ScaleFactors();
        scaleRead = true;
    }
    if (scaleRead) {
        if (auto riser = host::OpenForWrite<host::BlockReference>(m_routeParts.front()))
            (void)riser->SetScaleFactors(scale);
        // Only request 1 can leave a second riser at the end of the list. With just two parts the
        // last one is m_routeParts[1], the source of the scale, so more than two are needed.
        if (request == 1 && m_routeParts.size() > 2 &&
            PipeComn_GetPartKind(m_routeParts.back()) == kEndRiserSymbol)
            if (auto last = host::OpenForWrite<host::BlockReference>(m_routeParts.back()))
                (void)last->SetScaleFactors(scale);
    }
    return mounting;
}
