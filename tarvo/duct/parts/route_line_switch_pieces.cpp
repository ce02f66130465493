// The pieces of the route switch: the pieces connected to a part and their height filter, the
// connection heights of a rectangular fitting, the single/double flag, the two piece drawings
// with their redraw callbacks and the hidden lines after a switch.
#include "tarvo/duct/parts/route_line_switch.h"
#include "tarvo/duct/parts/route_line_switch_facts.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/entity_colours.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/parts/fitting_kind_rebuild.h"
#include "tarvo/duct/parts/route_piece_makers_detail.h"
#include "tarvo/duct/piece/detail/piece_rebuild_common.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/piece/piece_styles.h"
#include "tarvo/duct/piece/size_text.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace tarvo::duct {
namespace line_switch_pieces {

std::wstring Attr(host::ObjectId id, const wchar_t* key)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, key);
}

double AttrNumber(host::ObjectId id, const wchar_t* key)
{
    return host::WtoF(Attr(id, key).c_str());
}

// Heights closer than 2 count as the same (the difference truncated to a whole number is at
// most 1).
bool NearHeight(double a, double b)
{
    // The sign is dropped before truncating, so the order of the arguments does not matter. A
    // difference of 1.99 truncates to 1 and counts as the same height, while 2.0 does not.
    return std::trunc(std::fabs(a - b)) <= 1.0;
}

// Compares the drawing's revision number with the section drawing title from the resources,
// ignoring case. An empty title answers false, since otherwise a drawing with no revision number
// would match it.
bool SectionDrawing()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    const std::wstring word = LoadText(res::kSectionDrawingTitle);
    return !word.empty() &&
           host::CompareCaseless(db->GetSummaryInfo().revisionNumber, word) == 0;
}

// Turns a part class into the number the connected-block queries take. The comparison is exact and
// minds case, so "RTM", "rt" and an empty class all give 0.
int ClassCode(std::wstring_view partClass)
{
    if (partClass == L"RT")
        return 1;
    if (partClass == L"RB")
        return 2;
    if (partClass == L"KK")
        return 5;
    return 0;
}

}  // namespace line_switch_pieces

namespace lsp = line_switch_pieces;

// Works in one of two ways. When the part itself is of type 7, its neighbours are held against
// both of its heights. Otherwise only neighbours of type 7 are tested, by whether either of their
// two heights meets the part's own. The list is changed in place and the order of the ids that
// stay is kept.
void FilterPiecesByHeight(host::ObjectId part, host::ObjectIdList& ids)
{
    if (ids.empty() || lsp::SectionDrawing())
        return;
    const int type = KxComn_GetRootType(part, nullptr);
    const std::wstring a = lsp::Attr(part, L"S401");
    if (type == 7 && !a.empty() && a != L"-") {
        const double start = host::WtoF(a.c_str());
        const double rise = lsp::AttrNumber(part, L"S304");
        // Runs from the back so that erasing an entry does not shift the ones still to be visited.
        for (std::size_t i = ids.size(); i-- > 0;) {
            const int t = KxComn_GetRootType(ids[i], nullptr);
            // Ids of type 0 stay in the list without a height test.
            if (t == 0)
                continue;
            const double c = lsp::AttrNumber(ids[i], L"S401");
            // Another type 7 part goes whatever its height. With start 2500 and rise 300, a
            // neighbour at 2801 stays because it is 1 away from 2800, and one at 2650 goes.
            if (t == 7 || (!lsp::NearHeight(c, start) && !lsp::NearHeight(c, start + rise)))
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
    // Without a height of its own the part gives nothing to compare with, so the list stays whole.
    // The same holds for a type 1 part whose S402 is not zero, as the test below knows only the
    // one S401 height.
    if (a.empty() || (type == 1 && lsp::AttrNumber(part, L"S402") != 0.0))
        return;
    const double level = host::WtoF(a.c_str());
    for (std::size_t i = ids.size(); i-- > 0;) {
        if (KxComn_GetRootType(ids[i], nullptr) != 7)
            continue;
        const double c = lsp::AttrNumber(ids[i], L"S401");
        const double top = c + lsp::AttrNumber(ids[i], L"S304");
        // With level 2800, a symbol from 2500 with a rise of 300 stays because its top is 2800.
        // With a rise of 200 it ends at 2700, meets the level at neither end and is dropped.
        if (!lsp::NearHeight(c, level) && !lsp::NearHeight(top, level))
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Replaces whatever out held. The return value is taken after the height filter, so 1 can also
// mean that pieces were connected but none at a fitting height.
int ConnectedPiecesAmong(SwitchFacts& facts, host::ObjectId part, host::ObjectIdList& out,
                         std::wstring_view partClass, int routeKind)
{
    out = facts.AtAnyPoint(part, partClass, routeKind);
    FilterPiecesByHeight(part, out);
    return out.empty() ? 1 : 0;
}

}  // namespace tarvo::duct

namespace tlsp = tarvo::duct::line_switch_pieces;

// Searches the part's route group if there is one, else the linked ids of model space. A group
// that is passed in and not null takes precedence over the one looked up for routeKind. The result
// is 0 when something was found, 1 when the group search ends empty and -1 when the model space
// search does, so callers can tell the two apart.
int DuctParts_GetConnectedPieces(host::ObjectId part, host::ObjectIdList& out,
                                 const std::wstring& partClass, int routeKind,
                                 const host::ObjectId* group)
{
    out.clear();
    const host::ObjectId routeGroup =
        group != nullptr && !group->IsNull() ? *group : RuleComn_getGroupID(part, routeKind);
    if (!routeGroup.IsNull()) {
        (void)RootComn_GetConnectBlock3(routeGroup, part, out, nullptr, tlsp::ClassCode(partClass),
                                        routeKind);
        tarvo::duct::FilterPiecesByHeight(part, out);
        return out.empty() ? 1 : 0;
    }
    host::ObjectIdList candidates;
    (void)RuleComn_getLinkedModelSpaceIDs(candidates, routeKind);
    // Point by point: an id met at two points is listed twice.
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    for (const host::Point3d& p : points) {
        host::ObjectIdList at;
        (void)RootComn_GetConnectBlock7(candidates, part, p, at, nullptr,
                                        tlsp::ClassCode(partClass), routeKind);
        out.insert(out.end(), at.begin(), at.end());
    }
    // The filter runs once over the joined list, after all the points have been searched. It does
    // not remove repeats.
    tarvo::duct::FilterPiecesByHeight(part, out);
    return out.empty() ? -1 : 0;
}

// Returns the part's S401 height in every case. The list holds either nothing, when there is no
// parameter record or its view number is neither 1 nor 2, or exactly four texts in the order 1 to
// 4. Check that it is not empty before indexing it.
double DuctParts_GetConnectionHeights(host::ObjectId part, host::StringList& heights)
{
    heights.clear();
    const double t = tlsp::AttrNumber(part, L"S401");
    host::StringList para;
    if (!tarvo::duct::ReadDuctParaRecord(part, para))
        return t;
    // Keys compare with case; the value is the text after the colon.
    auto value = [&](const std::wstring& key) {
        // The first item with the key wins, and a missing key gives the same empty text as a key
        // without a value.
        for (const std::wstring& item : para)
            if (item.starts_with(key))
                return item.substr(key.size());
        return std::wstring();
    };
    const int view = host::WtoI(value(L"VsNo:").c_str());
    if (view != 1 && view != 2)
        return t;
    for (int i = 1; i <= 4; ++i) {
        // The capital key is tried first, and the small one only when that gives no text.
        std::wstring z = value(host::Format(L"Z%d:", i));
        if (z.empty())
            z = value(host::Format(L"z%d:", i));
        double height = t;
        // The stored value is an offset from the part's height, added in view 1 and subtracted in
        // view 2. With a height of 2500 and "Z1:150" the result is 2650 or 2350. Without a value
        // the height itself is listed, so the position in the list still matches the connection
        // number.
        if (!z.empty())
            height = view == 1 ? t + host::WtoF(z.c_str()) : t - host::WtoF(z.c_str());
        std::wstring text = host::Format(L"%f", height);
        DuctCore_TrimDecimalText(text, false);
        heights.push_back(text);
    }
    return t;
}

// Reads the flag that follows the tenth bar of the first KX_LINK string. The fallback is used only
// when there is no such record; a record that is too short answers 0 instead.
int DuctParts_IsDoublePiece(host::ObjectId id, int fallback)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return fallback;
    const std::wstring& record = link.front();
    std::size_t at = 0;
    // Each turn steps just past one more bar, so after ten turns the position is at the start of
    // field 10, counted from 0. In "a|b|c|d|e|f|g|h|i|j|1" that is the final 1.
    for (int bars = 0; bars < 10; ++bars) {
        at = record.find(L'|', at);
        if (at == std::wstring::npos)
            return 0;
        ++at;
    }
    // A record that ends with its tenth bar leaves the position at the end of the text, where
    // there is no character to read.
    if (at >= record.size())
        return 0;
    // One character is taken, so a field "12" would be read as 1.
    return host::WtoI(record.substr(at, 1).c_str());
}

// Redraws the piece in its own block, so the id stays the same. The return value is 0 even when
// the piece cannot be opened for write; in that case length is left untouched.
int DuctParts_DrawPieceDouble(host::ObjectId piece, const host::Line& line,
                              const host::Point3d& measureStart, const host::Point3d& measureEnd,
                              double* length)
{
    using namespace tarvo::duct;
    // Everything the request needs of the piece is gathered before its block is cleared below.
    const RebuildPieceData data = ReadRebuildPieceData(piece);
    const std::wstring shape = PieceShape(piece);
    // A shape that is neither MARU nor KAKU goes on with width 0 and not rectangular.
    double width = 0.0;
    bool rectangular = false;
    if (host::CompareCaseless(shape, L"MARU") == 0) {
        width = host::WtoF(data.diameter.c_str());
    } else if (host::CompareCaseless(shape, L"KAKU") == 0) {
        width = host::WtoF(data.width.c_str());
        rectangular = true;
    }
    std::wstring layer;
    int colour = -1;
    (void)DuctCore_GetBlockLayerColor(piece, layer, colour);
    const std::wstring heightText = RebuildHeightText(data);
    {
        // The reference lives only in this inner block, so it is let go before the layer call
        // further down reaches the same piece by its id.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return 0;
        (void)reference->SetPosition(line.Start());
        // The drawing writes world offsets from the start: a turned reference would turn them
        // again (single-line pieces are placed turned along their line).
        (void)reference->SetRotationRad(0.0);
        (void)DuctCore_ClearPieceBlock(reference.get());
        (void)DuctCore_AddPieceMarks(reference.get());
        DuctPieceRequest request;
        FillRebuildRequest(request, data, heightText, line.Start(), line.End(), measureStart,
                           measureEnd);
        request.rectangular = rectangular;
        request.planWidth = width;
        request.layerSwitch = true;
        request.layer = layer;
        request.hatchPattern = data.hatch;
        request.slope = data.slope;
        (void)DrawDuctPiece(*reference, request);
    }
    // This is the length of the drawn line, not the distance between the two measure points.
    if (length != nullptr)
        *length = line.Start().DistanceTo(line.End());
    const host::StringList fields = tarvo::LinkFieldsOf(piece).value_or(host::StringList());
    // The double drawing takes its layer settings from fields 8 and 9, the single drawing from 6
    // and 7. The size test covers index 9; with a shorter record the layer is left as it is.
    if (fields.size() >= 10)
        DuctCore_SetEntityLayer(piece, L"", fields[8], host::WtoI(fields[9].c_str()), -1);
    return 0;
}

// Leaves the linework to RedrawSingleLinePiece, then adds the size text and sets the layer by the
// piece's id. As in the double drawing, the result is 0 even when the piece cannot be opened, and
// length is then not written.
int DuctParts_DrawPieceSingle(host::ObjectId piece, const host::Line& line,
                              const host::Point3d& measureStart, const host::Point3d& measureEnd,
                              double* length)
{
    using namespace tarvo::duct;
    const RebuildPieceData data = ReadRebuildPieceData(piece);
    const std::wstring heightText = RebuildHeightText(data);
    double made = 0.0;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return 0;
        (void)RedrawSingleLinePiece(*reference, line, measureStart, measureEnd, &made);
    }
    // Here the length comes from the redraw itself, and not from the line as in the double
    // drawing.
    if (length != nullptr)
        *length = made;
    (void)MakeSizeText(piece, line.Start(), line.End(),
                       host::CompareCaseless(PieceShape(piece), L"KAKU") == 0, data.diameter,
                       data.width, data.depth, heightText, data.use, false);
    const host::StringList fields = tarvo::LinkFieldsOf(piece).value_or(host::StringList());
    if (fields.size() >= 10)
        DuctCore_SetEntityLayer(piece, L"", fields[6], host::WtoI(fields[7].c_str()), -1);
    DuctParts_SetBlockEntitiesByBlock(piece, 0);
    return 0;
}

// Callback form of the double drawing. The piece is redrawn in place, so newId is always handed
// back null. The result is 1 in every case, including a null line, where nothing is drawn or
// renamed.
int DuctParts_RedrawPieceDouble(host::ObjectId piece, host::Line* line, host::Point3d measureStart,
                                host::Point3d measureEnd, host::ObjectId* newId, double* length)
{
    if (newId != nullptr)
        *newId = host::ObjectId();
    if (line == nullptr)
        return 1;
    (void)DuctParts_DrawPieceDouble(piece, *line, measureStart, measureEnd, length);
    // "RT" also covers names that already begin with "RTM", so such a piece gets another fresh
    // name as well.
    if (tarvo::duct::PartNameOf(piece).starts_with(L"RT"))
        tarvo::duct::RenamePart(piece, tarvo::duct::FreshPartName(L"RTM"));
    return 1;
}

int DuctParts_RedrawPieceSingle(host::ObjectId piece, host::Line* line, host::Point3d measureStart,
                                host::Point3d measureEnd, host::ObjectId* newId, double* length)
{
    if (newId != nullptr)
        *newId = host::ObjectId();
    if (line == nullptr)
        return 1;
    (void)DuctParts_DrawPieceSingle(piece, *line, measureStart, measureEnd, length);
    // Only "RTM" names change here; a piece with another "RT" name keeps it.
    if (tarvo::duct::PartNameOf(piece).starts_with(L"RTM"))
        tarvo::duct::RenamePart(piece, tarvo::duct::FreshPartName(L"RT"));
    return 1;
}

// Goes through the ids in order and treats each by its part name. Symbols named "RBSL" or "RBST"
// are set against the parts placed at the same point; other "RBS" names, "RB4" and "RB9" are only
// hidden automatically, and only for target 1.
void DuctParts_UpdateHiddenLinesAfterSwitch(int target, host::ObjectIdList ids)
{
    host::ObjectIdList handled;
    auto isHandled = [&](host::ObjectId id) {
        return std::find(handled.begin(), handled.end(), id) != handled.end();
    };
    // The ids reported as paired count as handled too, so the main loop does not treat the partner
    // again when it comes to it.
    auto autoHide = [&](host::ObjectId id) {
        std::vector<host::ObjectId> paired;
        (void)KxceComn_AutoHideEntity(id, nullptr, false, nullptr, &paired);
        handled.push_back(id);
        handled.insert(handled.end(), paired.begin(), paired.end());
    };
    for (const host::ObjectId id : ids) {
        if (isHandled(id))
            continue;
        const std::wstring name = tarvo::duct::PartNameOf(id);
        if (name.starts_with(L"RBSL") || name.starts_with(L"RBST")) {
            host::Point3d at;
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                at = reference->Position();
            host::ObjectIdList found;
            (void)DuctParts_CountSinglePlacedAt(at, ids, &found);
            // The symbol may be found at its own position and must not be hidden against itself.
            std::erase(found, id);
            // With no other part at the point, the symbol is treated like the plain level changes
            // below: automatic hiding for target 1, nothing otherwise.
            if (found.empty()) {
                if (target == 1)
                    autoHide(id);
                continue;
            }
            // For "RBSLU" the symbol is the first argument and the part found the second. For the
            // other symbols the two change places, so this test has to come before the general
            // case.
            if (name.starts_with(L"RBSLU")) {
                for (const host::ObjectId other : found)
                    (void)KxceComn_HideUnderObject(id, other, nullptr, false);
                continue;
            }
            for (const host::ObjectId other : found)
                (void)KxceComn_HideUnderObject(other, id, nullptr, false);
            host::Point3d far;
            // Without a far connection point there is no piece to look for, but the hiding at the
            // symbol itself has already been done.
            if (KxComn_GetFarConnectPoint(id, at, far) != 0)
                continue;
            host::ObjectIdList pieces;
            (void)RootComn_GetConnectBlock7(ids, id, far, pieces, nullptr, 1, 2);
            // The parts found at the symbol are also set against each "RT" piece joined to its far
            // end, not just against the symbol.
            for (const host::ObjectId piece : pieces)
                for (const host::ObjectId other : found)
                    (void)KxceComn_HideUnderObject(other, piece, nullptr, false);
            continue;
        }
        // "RBSL" and "RBST" names never get here because their branch always continues, so this
        // stands for the remaining "RBS" names.
        const bool levelChange = name.starts_with(L"RBS");
        if ((levelChange || name.starts_with(L"RB4") || name.starts_with(L"RB9")) && target == 1)
            autoHide(id);
    }
}
