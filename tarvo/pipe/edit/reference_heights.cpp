// Reference heights of pipe route parts after a height or size change.
#include "tarvo/pipe/edit/reference_heights.h"

#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/common/reducer_heights.h"

#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"

#include "host/base/format.h"

#include <cmath>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kReferencePieceKind = 1;
constexpr int kReferenceSpecialKind = 7;
constexpr int kReferenceReducerKind = 8;
// Class filters of the connection queries: route pieces (RT) and fittings (RB).
constexpr int kReferencePieceClass = 1;
constexpr int kReferenceFittingClass = 2;

double ReferenceNumber(host::ObjectId part, const wchar_t* id)
{
    return std::wcstod(tarvo::pipe::PartAttribute(part, id).c_str(), nullptr);
}

std::wstring HeightText(double value)
{
    return host::Format(L"%.1lf", value);
}

// An offset applies for any reference but none and the centre.
bool OffsetApplies(const std::wstring& reference)
{
    return !reference.empty() && reference != L"COP";
}

// The touched parts joined to the part (class filter as the connection queries take it).
host::ObjectIdList ReferenceNeighbours(host::ObjectId part, const host::ObjectIdList& touched,
                                       int classFilter)
{
    host::ObjectIdList found;
    (void)CPipeRoot{}.CollectConnectedParts(part, touched, found, classFilter, true);
    return found;
}

// A1: a piece whose size changed keeps its top (or bottom) where it was.
void KeepReferenceOverSize(host::ObjectId piece)
{
    const std::wstring reference = tarvo::pipe::PartAttribute(piece, L"$TCB");
    if (!OffsetApplies(reference))
        return;
    const std::wstring size = tarvo::pipe::PartAttribute(piece, L"S120");
    if (PipeComn_WideAtoi(size.c_str()) ==
        PipeComn_WideAtoi(tarvo::pipe::PartAttribute(piece, L"$P41").c_str()))
        return;
    std::wstring drawing;
    double diameter = 0.0;
    if (PipeComn_ReadMaterialTable(drawing, diameter, tarvo::pipe::PartAttribute(piece, L"S040"),
                                   size, nullptr, nullptr) != 0)
        return;
    const double centre = ReferenceNumber(piece, L"S401");
    const double offset = std::fabs(ReferenceNumber(piece, L"$P04"));
    const bool top = reference == L"TOP";
    const double height = top ? centre + offset - diameter / 2 : centre + diameter / 2 - offset;
    tarvo::pipe::WritePartAttributes(piece, {{L"S401", HeightText(height)},
                                {L"$P04", PipeComn_FormatNumber2(top ? -diameter / 2
                                                                     : diameter / 2)},
                                {L"$P40", PipeComn_FormatNumber2(diameter)},
                                {L"$P41", size}});
}

// A2: an aligned reducer takes the height of the referenced part at its first port.
void AlignReducerToFirstPort(host::ObjectId reducer, const host::ObjectIdList& touched,
                             std::wstring& reference)
{
    if (!tarvo::pipe::IsAlignedReducerName(tarvo::ElementNameOf(reducer)))
        return;
    const auto ports = tarvo::MarksOn(reducer, KXCONECT_LAYER);
    if (ports.empty())
        return;
    host::ObjectIdList there;
    (void)RootComn_GetConnectBlock7(touched, reducer, ports.front(), there, nullptr, 1, 1);
    if (there.empty())
        return;
    reference = tarvo::pipe::PartAttribute(there.front(), L"$TCB");
    if (!OffsetApplies(reference))
        return;
    tarvo::pipe::WritePartAttributes(reducer, {{L"S401", tarvo::pipe::PartAttribute(there.front(), L"S401")}});
    PipeComn_SetReducerP42(reducer);
}

// The reference's offset of a part: |$P04| up, or down for the top.
double ReferenceOffset(host::ObjectId part, const std::wstring& reference)
{
    const double offset = std::fabs(ReferenceNumber(part, L"$P04"));
    return reference == L"TOP" ? -offset : offset;
}

// B2: a piece moved to the typed height takes its centre from the reducer it meets, else from
// its own offset.
void CentrePieceAtTypedHeight(host::ObjectId piece, const host::ObjectIdList& touched,
                              const std::wstring& reference, double height)
{
    for (host::ObjectId next : ReferenceNeighbours(piece, touched, kReferenceFittingClass))
        if (PipeComn_PgetPartsType(next) == kReferenceReducerKind) {
            tarvo::pipe::WritePartAttributes(piece, {{L"S401", HeightText(PipeComn_GetReducerPortHeight(
                                                      piece, next))}});
            return;
        }
    tarvo::pipe::WritePartAttributes(piece, {{L"S401", HeightText(height + ReferenceOffset(piece, reference))}});
}

// D: a special vertical part spans the heights of the fittings it joins, from the lower up,
// whichever of them its own S401 lay nearer; a span shorter than 0.5 leaves it as it is.
void SpanSpecialPart(host::ObjectId part, const host::ObjectIdList& touched)
{
    const host::ObjectIdList joined = ReferenceNeighbours(part, touched, kReferenceFittingClass);
    if (joined.empty() || joined.size() > 2)
        return;
    const double f = ReferenceNumber(joined[0], L"S401");
    const double own = ReferenceNumber(part, L"S401");
    double g = 0.0;
    if (joined.size() == 2) {
        g = ReferenceNumber(joined[1], L"S401");
    } else {
        const double top = own + ReferenceNumber(part, L"S304");
        g = std::fabs(top - f) >= std::fabs(own - f) ? top : own;
    }
    const double lower = std::min(f, g);
    const double extent = std::fabs(f - g);
    if (extent < 0.5)
        return;
    tarvo::pipe::WritePartAttributes(part, {{L"S401", PipeComn_FormatNumber2(lower)},
                                            {L"S304", PipeComn_FormatNumber2(extent)}});
}

}  // namespace

void PipeComn_AdjustReferenceHeights(std::wstring reference, const host::ObjectIdList& touched,
                                     int sizeChange, double height)
{
    std::vector<int> kinds;
    kinds.reserve(touched.size());
    for (host::ObjectId id : touched)
        kinds.push_back(PipeComn_PgetPartsType(id));
    if (sizeChange != 0) {
        for (std::size_t i = 0; i < touched.size(); ++i)
            if (kinds[i] == kReferencePieceKind) {
                reference = tarvo::pipe::PartAttribute(touched[i], L"$TCB");
                KeepReferenceOverSize(touched[i]);
            }
        for (std::size_t i = 0; i < touched.size(); ++i)
            if (kinds[i] == kReferenceReducerKind)
                AlignReducerToFirstPort(touched[i], touched, reference);
    } else if (OffsetApplies(reference)) {
        for (std::size_t i = 0; i < touched.size(); ++i)
            if (kinds[i] == kReferenceReducerKind) {
                const double moved = ReferenceNumber(touched[i], L"S401") +
                                     ReferenceOffset(touched[i], reference);
                tarvo::pipe::WritePartAttributes(touched[i], {{L"S401", HeightText(moved)}});
                PipeComn_SetReducerP42(touched[i]);
            }
        for (std::size_t i = 0; i < touched.size(); ++i)
            if (kinds[i] == kReferencePieceKind &&
                ReferenceNumber(touched[i], L"S401") == height)
                CentrePieceAtTypedHeight(touched[i], touched, reference, height);
    }
    for (std::size_t i = 0; i < touched.size(); ++i) {
        if (kinds[i] < 0 || kinds[i] == kReferencePieceKind || kinds[i] == kReferenceSpecialKind ||
            kinds[i] == kReferenceReducerKind || !OffsetApplies(reference))
            continue;
        const host::ObjectIdList joined =
            ReferenceNeighbours(touched[i], touched, kReferencePieceClass);
        if (!joined.empty())
            tarvo::pipe::WritePartAttributes(touched[i],
                                {{L"S401", tarvo::pipe::PartAttribute(joined.front(), L"S401")}});
    }
    for (std::size_t i = 0; i < touched.size(); ++i)
        if (kinds[i] == kReferenceSpecialKind)
            SpanSpecialPart(touched[i], touched);
}
