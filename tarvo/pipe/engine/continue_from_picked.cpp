// The route continued from a picked part: a pipe route part hands over its category, use,
// material, size, height and height reference; equipment or a library part the pipe port data of
// its nearest free port (a nozzle).
#include "tarvo/pipe/engine/continue_from_picked.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/files/pipe_readers.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/engine/commit_fittings.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/drag_start.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using tarvo::pipe::PartAttribute;
using tarvo::pipe::PaletteReads;
using tarvo::pipe::PipePaletteReads;

// The palette's boxes the continuation sets.
constexpr int kCategoryBox = 353;
constexpr int kUseBox = 354;
constexpr int kRiserBox = 355;
constexpr int kSizeBox = 357;
constexpr int kMaterialBox = 359;
constexpr int kReferenceBox = 389;

constexpr int kPickedRoutePiece = 1;
constexpr int kPickedRiser = 7;
constexpr int kPickedReducer = 8;

// Indexed by height reference: 0 top, 1 centre, 2 bottom. TakeReference picks the index from the
// sign of the offset, so the order must stay.
const wchar_t* const kReferenceTexts[] = {L"TOP", L"COP", L"BOP"};

// A "-" is a written placeholder for no value, so it counts the same as an empty text.
bool NoValue(const std::wstring& text)
{
    return text.empty() || text == L"-";
}

// The n-th "x"-separated size of a port text (0 first); empty when it has none.
std::wstring PortSize(const std::wstring& ports, size_t n)
{
    // With "100x50", n = 0 gives "100", n = 1 gives "50" and n = 2 gives an empty text instead of
    // reading past the list.
    const host::StringList sizes = host::Split(ports, L"x");
    return n < sizes.size() ? sizes[n] : std::wstring();
}

// The offset of a port's height rule: a plain number, or an attribute, an operator and a whole
// number.
double RuleOffset(host::ObjectId part, const std::wstring& rule)
{
    // The operators are tried in this order and the first one found splits the rule. The search
    // starts at the second character, so the sign of a plain "-50" is not taken for an operator
    // and the text falls through to the number conversion at the end.
    for (const wchar_t op : {L'/', L'x', L'+', L'-'}) {
        const size_t at = rule.find(op, 1);
        if (at == std::wstring::npos)
            continue;
        const int v = host::WtoI(PartAttribute(part, rule.substr(0, at).c_str()));
        const int w = host::WtoI(rule.substr(at + 1));
        switch (op) {
            // Whole-number division: an attribute of 105 with "/2" gives 52, not 52.5. A zero on
            // either side gives 0, which also keeps the division from failing.
            case L'/': return v == 0 || w == 0 ? 0.0 : static_cast<double>(v / w);
            case L'x': return static_cast<double>(v * w);
            case L'+': return static_cast<double>(v + w);
            default: return static_cast<double>(v - w);
        }
    }
    return host::WtoF(rule);
}

// The material of the project's pipe table for the category and use.
std::wstring ProjectMaterial(const std::wstring& category, const std::wstring& use)
{
    std::wstring project;
    (void)KxceComn_GetProject(&project, nullptr);
    host::StringList kinds;
    (void)KxPrj_ReadPipeKinds(project.c_str(), category.c_str(), use.c_str(), kinds);
    return kinds.empty() ? std::wstring() : kinds.front();
}

// Sets one value in the part's attribute rows and stores the whole row list again. A part without
// such rows is left as it is.
void WriteAttribute(host::ObjectId part, const wchar_t* id, const std::wstring& value)
{
    host::StringList rows;
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, rows) !=
        hostutil::XDataRead::Found)
        return;
    CAttributeData attributes;
    (void)attributes.SetAtAtt(&rows, id, value);
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
}

// The values collected from the picked part before the palette is touched. An empty text means the
// part gave nothing: the category, use and material boxes then stay as they are, and height and
// size fall back to the palette's own texts.
struct TakeOver {
    std::wstring category;
    std::wstring use;
    std::wstring material;
    std::wstring height;
    std::wstring size;
};

// Step 8: the pipe port of equipment or a library part. False when nothing more is taken over.
bool TakePort(host::ObjectId part, const std::wstring& group, const std::wstring& nozzle,
              const host::Point3d& point, CPipeView* palette, TakeOver& take)
{
    PipeDragState& state = PipeDrag();
    const PipePaletteReads* reads = PaletteReads();
    // A part with an SM01 value passes no port data. The riser box goes back to its first entry,
    // and the false result makes the caller return 0 before it changes the reference, height or
    // size.
    if (!PartAttribute(part, L"SM01").empty()) {
        if (palette != nullptr && reads != nullptr)
            reads->SelectBoxIndex(*palette, kRiserBox, 0);
        return false;
    }
    state.m_nozzleText.clear();
    host::Point3d port;
    // Starts at 1 because the result of the search is not checked: if no number is filled in, SPP1
    // is the record read. Port 2 reads SPP2, and SPPX stands in when that record is empty, though
    // not when it is "-".
    int number = 1;
    (void)PipeComn_NearestFreeConnectPoint(part, point, port, &number);
    std::wstring record = PartAttribute(part, host::Format(L"SPP%d", number).c_str());
    if (record.empty())
        record = PartAttribute(part, L"SPPX");
    if (NoValue(record)) {
        if (group != L"03" && group != L"04")
            return false;
        // Groups 03 and 04 get a default record built from the first size of SSP1: "100x50" gives
        // "P,,,,100,0,E". Category, use and material stay empty in it, so those palette boxes keep
        // their entries. The record is also stored in the part, so a pick can change the drawing.
        record = host::Format(L"P,,,,%s,0,E", PortSize(PartAttribute(part, L"SSP1"), 0));
        WriteAttribute(part, L"SPP1", record);
    }
    host::StringList fields = host::Split(record, L",");
    // The record reads: mark, category, use, material, size, height rule, end letter. Another mark
    // than P is not pipe data and passes nothing.
    if (fields.empty() || fields[0] != L"P")
        return false;
    fields.resize(std::max<size_t>(fields.size(), 4));
    take.category = fields[1];
    take.use = fields[2];
    // A "-" asks for the first material of the project's table; an empty field stays empty and
    // leaves the material box alone.
    take.material = fields[3] == L"-" ? ProjectMaterial(take.category, take.use) : fields[3];
    // A short record ends at the material. The caller then takes the size from SSP1 and the height
    // from the palette.
    if (fields.size() <= 4)
        return true;
    fields.resize(std::max<size_t>(fields.size(), 7));
    // This option overrides the record: a zero rule keeps the port at S401, and the end letter D
    // selects the first riser entry instead of the second.
    if (tarvo::ReadOption(L"KEITOU_MODE").find(L"ON") != std::wstring::npos) {
        fields[5] = L"0";
        fields[6] = L"D";
    }
    take.size = fields[4];
    std::wstring fg = PartAttribute(part, L"FGTP");
    std::wstring ct = PartAttribute(part, L"CTYP");
    if (fg == L"-")
        fg.clear();
    if (ct == L"-")
        ct.clear();
    const bool riserEnd = fields[6] == L"E";
    if (fields[5] != L"-" && !fields[5].empty()) {
        double offset = RuleOffset(part, fields[5]);
        // An E port with an FGTP or CTYP value moves three sizes further in the direction of its
        // offset. A zero offset goes down for group 04 and up otherwise: with size 100, S401 of
        // 2500 and rule "0", group 04 gives 2200 and the others 2800.
        if (riserEnd && (!fg.empty() || !ct.empty())) {
            const double fitting = 3.0 * host::WtoF(take.size);
            offset += offset < 0.0 || (offset == 0.0 && group == L"04") ? -fitting : fitting;
        }
        take.height = KxceComn_FormatReal(host::WtoF(PartAttribute(part, L"S401")) + offset, 2);
    }
    if (palette != nullptr && reads != nullptr)
        reads->SelectBoxIndex(*palette, kRiserBox, riserEnd ? 1 : 0);
    // The rule and its height are kept in the drag state just for an E port without nozzle text,
    // FGTP and CTYP. In the other case both are cleared, so nothing remains from an earlier pick.
    if (nozzle.empty() && fg.empty() && ct.empty() && riserEnd) {
        state.m_nozzleText = fields[5];
        state.m_nozzleText2 = take.height;
    } else {
        state.m_nozzleText.clear();
        state.m_nozzleText2.clear();
    }
    // A header drops what its port record gave for size and height. The empty size makes the
    // caller choose from SSP1, and the height is S401 without the rule's offset.
    if (PartAttribute(part, L"SHDR") == L"1") {
        take.size.clear();
        state.m_nozzleText.clear();
        state.m_nozzleText2.clear();
        take.height = PartAttribute(part, L"S401");
    }
    return true;
}

// Step 9: the height reference of the part.
void TakeReference(host::ObjectId part, int kind, CPipeView* palette, TakeOver& take)
{
    const PipePaletteReads* reads = PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return;
    const std::wstring offsetText = PartAttribute(part, L"$P04");
    // A route piece sets the reference from its own $P04. A reducer does so under the ",ES"
    // option, when its drawing is a SEB- or SET- one and $P04 is filled.
    bool byPart = kind == kPickedRoutePiece;
    if (kind == kPickedReducer) {
        std::wstring drawing = PartAttribute(part, L"SDNM");
        // Drawing paths may use either slash; with one kind, the folder separator before the name
        // can be tested with a single pattern.
        std::replace(drawing.begin(), drawing.end(), L'\\', L'/');
        byPart = reads->TcbOption(*palette).find(L",ES") != std::wstring::npos &&
                 (drawing.find(L"/SEB-", 1) != std::wstring::npos ||
                  drawing.find(L"/SET-", 1) != std::wstring::npos) &&
                 !offsetText.empty();
    }
    if (byPart) {
        // The offset is taken out of the height, and its sign names the reference: S401 of 2500
        // with -50 gives 2550 and TOP, with 50 it gives 2450 and BOP, with 0 it stays 2500 and
        // COP.
        const double offset = host::WtoF(offsetText);
        if (!take.height.empty())
            take.height = KxceComn_FormatReal(host::WtoF(take.height) - offset, 2);
        reads->SetHeightOffset(*palette, offset);
        const int reference = offset < 0.0 ? 0 : offset == 0.0 ? 1 : 2;
        (void)reads->SelectBoxEntry(*palette, kReferenceBox, kReferenceTexts[reference], false);
        reads->EnableBox(*palette, kReferenceBox, true);
        return;
    }
    (void)reads->SelectBoxEntry(*palette, kReferenceBox, kReferenceTexts[1], false);
    reads->EnableBox(*palette, kReferenceBox, false);
    reads->SetHeightOffset(*palette, 0.0);
}

}  // namespace

int PipeComn_ContinueFromPicked(host::ObjectId part, const host::Point3d& point,
                                CPipeView* palette)
{
    const int kind = PipeComn_GetPartKind(part);
    host::StringList link;
    // Both -1 exits come before the palette and the drag state are set, so a refused part leaves
    // them unchanged.
    if (hostutil::ReadXDataStrings(part, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return -1;
    host::StringList fields = host::Split(link.front(), L"|");
    int linkKind = fields.empty() ? -1 : host::WtoI(fields[0]);
    if (fields.empty() || (linkKind != 0 && linkKind != 1))
        return -1;
    // Padded to six fields, so that a short link record can be read up to the group in the last
    // one.
    fields.resize(std::max<size_t>(fields.size(), 6));
    std::wstring nozzle = PartAttribute(part, L"SNZ1");
    const std::wstring firstPort = PartAttribute(part, L"SPP1");
    std::wstring group;
    // The group is read just for a route part without an SNZ1 value; it stays empty otherwise. For
    // groups 03 and 04 the FGTP text then serves as the nozzle.
    if (linkKind == 1 && NoValue(nozzle)) {
        group = fields[5];
        if (group == L"03" || group == L"04")
            nozzle = PartAttribute(part, L"FGTP");
    }
    // A route part with a nozzle, and a header, pass their port data as equipment does.
    if ((linkKind == 1 && !NoValue(nozzle) && !firstPort.empty()) ||
        PartAttribute(part, L"SHDR") == L"1")
        linkKind = 0;
    TakeOver take;
    if (linkKind == 1) {
        take.category = fields[1];
        take.use = fields[2];
        take.material = fields[4];
        take.height = PartAttribute(part, L"S401");
        take.size = PartAttribute(part, L"S120");
        if (kind == kPickedRoutePiece && host::WtoF(PartAttribute(part, L"S402")) != 0.0) {
            // The piece's length point nearer the picked point gives the height.
            std::vector<host::Point3d> ends;
            host::ObjectId read = part;
            (void)KxComn_GetConnectPoint(read, ends, KXLENGTH_LAYER.c_str(), nullptr);
            int height = 0;
            CPipeRoot root{};
            // Used when the piece has exactly two length points and the height can be worked out;
            // otherwise S401 stays. At equal distances the first point wins.
            if (ends.size() == 2 &&
                root.GetSlopeHeightAtPoint(
                    part, ends[0].DistanceTo(point) <= ends[1].DistanceTo(point) ? ends[0] : ends[1],
                    height, nullptr) == 0)
                take.height = host::Format(L"%d", height);
        } else if (kind == kPickedRiser && host::WtoF(PartAttribute(part, L"S304")) != 0.0) {
            // The riser's height is S401 plus S304, cut to a whole number: 1000 and 1500.5 give
            // 2500.
            take.height = host::Format(
                L"%d", static_cast<int>(host::WtoF(PartAttribute(part, L"S304")) +
                                        host::WtoF(take.height)));
        }
    } else if (!TakePort(part, group, nozzle, point, palette, take)) {
        return 0;
    }
    // Must run before the height goes to the drag state and palette, because it may subtract the
    // part's offset from it.
    TakeReference(part, kind, palette, take);
    const PipePaletteReads* reads = PaletteReads();
    if (palette != nullptr && reads != nullptr) {
        if (!take.category.empty())
            (void)reads->SelectBoxEntry(*palette, kCategoryBox, take.category, true);
        if (!take.use.empty())
            (void)reads->SelectBoxEntry(*palette, kUseBox, take.use, true);
        if (!take.material.empty())
            (void)reads->SelectBoxEntry(*palette, kMaterialBox, take.material, true);
    }
    const std::wstring ports = PartAttribute(part, L"SSP1");
    // The second port size is preferred: "100x50" gives "50", a plain "100" gives "100".
    if (take.size.empty() && !ports.empty())
        take.size = PortSize(ports, 1).empty() ? PortSize(ports, 0) : PortSize(ports, 1);
    PipeDragState& state = PipeDrag();
    const std::wstring paletteHeight =
        palette != nullptr && reads != nullptr ? reads->HeightText(*palette) : std::wstring();
    const std::wstring paletteSize =
        palette != nullptr && reads != nullptr ? reads->SizeText(*palette) : std::wstring();
    state.m_height = host::WtoF(take.height.empty() ? paletteHeight : take.height);
    state.m_sizeText = take.size.empty() ? paletteSize : take.size;
    state.m_sizeNo = host::WtoI(state.m_sizeText);
    state.m_heightRefText = PartAttribute(part, L"$TCB");
    if (palette != nullptr && reads != nullptr) {
        // Compared as numbers, so "2500" in the palette is not rewritten as "2500.0".
        if (state.m_height != host::WtoF(paletteHeight))
            reads->SetHeightText(*palette, host::Format(L"%.1f", state.m_height));
        // A size the box does not list is not taken over.
        if (state.m_sizeText != paletteSize)
            (void)reads->SelectBoxEntry(*palette, kSizeBox, state.m_sizeText, false);
    }
    // Tests the field as stored, not linkKind, which may have been set to 0 above to send a route
    // part through the port path.
    if (fields[0] == L"1" && kind == kPickedRoutePiece)
        KxceComn_SetCurrentFromRoute(part);
    return 0;
}

int PipeComn_ContinueFromPickedAtPoint(host::ObjectId part, const host::Point3d& point,
                                       CPipeView* palette)
{
    const int result = PipeComn_ContinueFromPicked(part, point, palette);
    const PipePaletteReads* reads = PaletteReads();
    // Without the ",ES" option a linked section works at the pipe centre. This runs after the
    // take-over, and whatever its result, because it overrides the reference and offset chosen
    // there.
    if (!PipeComn_InLinkedSection() || palette == nullptr || reads == nullptr ||
        reads->TcbOption(*palette).find(L",ES") != std::wstring::npos)
        return result;
    reads->SetHeightOffset(*palette, 0.0);
    (void)reads->SelectBoxEntry(*palette, kReferenceBox, kReferenceTexts[1], false);
    reads->EnableBox(*palette, kReferenceBox, false);
    return result;
}
