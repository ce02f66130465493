// The reducer group of the candidates: when the route's size differs from the palette's, the
// reducer with the route-mark piece and the zero-length line the commit joins it by.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/data_warnings.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/fittings/candidate_steps.h"
#include "tarvo/pipe/engine/fittings/entity_kinds.h"
#include "tarvo/pipe/engine/fittings/part_block_layers.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"

#include <memory>

namespace tarvo::pipe {
namespace {

// The millimetre value of a size text: an inch fraction ("3/4", also written full-width) in
// millimetres, else the text's number.
double Millimetres(const std::wstring& size)
{
    if (PipeComn_WideAtoi(size.c_str()) != 0)
        return host::WtoF(size);
    const std::wstring half = host::ToHalfWidth(size);
    const std::size_t slash = half.find(L'/');
    if (slash == std::wstring::npos)
        return host::WtoF(half);
    const int denominator = PipeComn_WideAtoi(half.c_str() + slash + 1);
    return denominator == 0 ? 0.0 : 25.4 / denominator * PipeComn_WideAtoi(half.c_str());
}

bool NeedsReducer(const std::wstring& route, const std::wstring& palette)
{
    const int routeWhole = PipeComn_WideAtoi(route.c_str());
    const int paletteWhole = PipeComn_WideAtoi(palette.c_str());
    if (routeWhole != 0 && paletteWhole != 0)
        return routeWhole != paletteWhole;
    return route != palette && Millimetres(route) != Millimetres(palette);
}

bool OnSectionSheet()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

// The route-mark piece of the material drawing of size; null when none can be made.
std::unique_ptr<host::BlockReference> RouteMarkPiece(const CandidateSetup& setup,
                                                     const std::wstring& size)
{
    const auto drawing = setup.reads->MaterialDrawing(*setup.palette, size);
    if (!drawing)
        return nullptr;
    std::unique_ptr<host::BlockReference> piece;
    if (PipeComn_InsertRouteMarkFromDwg(piece, *drawing, host::WtoF(size)) != 0)
        return nullptr;
    return piece;
}

// Says once that the route size's material drawing is missing when neither size gave the
// reducer its route-mark piece: nothing stands in for it. A drawing that is there and cannot be
// read its reader has said.
void SayNoRouteMarkDrawing(const CandidateSetup& setup, const std::wstring& size)
{
    const auto drawing = setup.reads->MaterialDrawing(*setup.palette, size);
    if (!drawing)
        return;
    if (const auto missing = MissingRouteMarkDrawing(*drawing))
        kxcomn::WarnDataOnce(*missing + L": not found; the reducer of size " + size +
                             L" has no route-mark piece");
}

}  // namespace

void AddReducerCandidates(CandidateSetup& setup)
{
    const std::wstring& route = setup.mainSize;
    const std::wstring& palette = setup.paletteSize;
    if (!NeedsReducer(route, palette))
        return;
    const bool centre = setup.heightReference == 1;
    const bool section = OnSectionSheet();
    const TableLookup found =
        LookUpTable(setup, setup.fittings + (centre ? L"S.csv" : L"SE.csv"), 0);
    std::wstring drawing = found.base;
    std::wstring prefix = L"RBRD";
    if (!centre) {
        if (setup.doubleLine)
            (void)host::ReplaceAll(drawing, L"/", L"\\");
        // The eccentric reducer's drawing of the reference: its top or bottom form.
        const std::size_t name = drawing.find_last_of(L"\\/");
        const std::wstring last = name == std::wstring::npos ? drawing : drawing.substr(name + 1);
        if (last == L"SE" || last.starts_with(L"SE-")) {
            const wchar_t* form = setup.heightReference == 0 ? L"T" : L"B";
            drawing.insert((name == std::wstring::npos ? 0 : name + 1) + 2, form);
            prefix += host::Format(L"SE%s", form);
        }
    }
    const bool routeLarger = host::WtoF(route) >= host::WtoF(palette);
    const std::wstring& larger = routeLarger ? route : palette;
    const std::wstring& smaller = routeLarger ? palette : route;
    const std::wstring sizes = host::Format(L"%sx%s", larger, smaller);
    if (setup.twoLines)
        drawing += sizes;
    drawing += !centre && section ? L"-05.dxf" : L"-01.dxf";
    auto reducer = InsertCandidate(setup, drawing, prefix, Insertion::Basic);
    if (!reducer)
        return;
    if (!setup.doubleLine)
        (void)PipeComn_SetBlockLineWeightZero(reducer.get());
    auto piece = RouteMarkPiece(setup, route);
    if (!piece)
        piece = RouteMarkPiece(setup, palette);
    if (!piece)
        SayNoRouteMarkDrawing(setup, route);
    auto joint = std::make_unique<host::Line>(setup.point, setup.point);
    if (const host::Database* db = host::WorkingDatabase())
        joint->SetDatabaseDefaults(*db);
    const std::wstring marks = host::Format(L"%s %s", setup.productText, route);
    // Without a material drawing there is no route-mark piece to offer.
    if (piece)
        (void)AppendCandidate(setup, std::move(piece), L"RDM " + marks, false);
    if (setup.drag->Append(joint.get(), (L"RDS " + marks).c_str(), 0) != 0)
        (void)joint.release();
    const std::wstring key = setup.fittings + (centre    ? L"S-01.dxf"
                                               : section ? L"SE-05.dxf"
                                                         : L"SE-01.dxf");
    (void)AppendCandidate(setup, std::move(reducer), CandidateText(L"RD", key, sizes), false);
}

}  // namespace tarvo::pipe
