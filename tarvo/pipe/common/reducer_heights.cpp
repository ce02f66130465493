// The heights at a reducer's ports.
#include "tarvo/pipe/common/reducer_heights.h"

#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/special_parts.h"

#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "hostutil/xdata_core.h"

#include "host/base/text.h"

#include <cmath>
#include <cwchar>

namespace {

// Largest distance, inclusive, at which a connection point still counts as lying at the piece's
// start.
constexpr double kReducerMeetTolerance = 1.0;

// A missing attribute and one that does not begin with a number both give 0.
double ReducerAttributeNumber(host::ObjectId part, const wchar_t* id)
{
    const std::wstring text = tarvo::pipe::PartAttribute(part, id);
    return text.empty() ? 0.0 : std::wcstod(text.c_str(), nullptr);
}

// The second of the "x"-separated port sizes; empty when there is none.
std::wstring SecondPortSize(const std::wstring& ports)
{
    // "100x80" and "100x80x50" both give "80": the text runs from the first "x" to the next one or
    // to the end. Only a lower-case "x" separates sizes.
    const auto cross = ports.find(L'x');
    if (cross == std::wstring::npos)
        return {};
    const auto next = ports.find(L'x', cross + 1);
    return ports.substr(cross + 1, next == std::wstring::npos ? std::wstring::npos
                                                               : next - cross - 1);
}

// The 1-based number of the reducer's connection point where the piece meets it: at the
// piece's start when the reducer has a connection point there, else at its end.
int MeetingPortNumber(host::ObjectId piece, host::ObjectId reducer)
{
    host::Point3d start, end;
    // 0 is no port number. In PipeComn_GetReducerPortHeight it differs from 1, so an aligned
    // reducer is then treated as met at its second port.
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return 0;
    const auto atStart = tarvo::NearestConnection(reducer, start);
    if (atStart && atStart->point.DistanceTo(start) <= kReducerMeetTolerance)
        return atStart->number;
    // No distance limit applies at the end: once the start is ruled out, the connection nearest to
    // the end is taken however far off it is.
    const auto atEnd = tarvo::NearestConnection(reducer, end);
    return atEnd ? atEnd->number : 0;
}

}  // namespace

namespace tarvo::pipe {

bool IsAlignedReducerName(const std::wstring& partName)
{
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    return partName.rfind(L"RBRDSE", 0) == 0;
}

// Does not check the part name itself; both callers in the code below establish that the reducer
// is aligned first.
std::optional<double> AlignedSecondPortHeight(host::ObjectId reducer)
{
    const std::wstring size = SecondPortSize(PartAttribute(reducer, L"SSP1"));
    const auto link = LinkFieldsOf(reducer);
    // Field 4 is read below, so the link needs at least five fields.
    if (size.empty() || !link || link->size() < 5)
        return std::nullopt;
    std::wstring drawing;
    double diameter = 0.0;
    if (PipeComn_ReadMaterialTable(drawing, diameter, (*link)[4], size, nullptr, nullptr) != 0)
        return std::nullopt;
    // Example: $P04 of -100 and a diameter of 60 give 100 - 30 = 70. With S401 at 2000 the second
    // port lies at 2070 when top-aligned and at 1930 otherwise.
    const double offset = std::fabs(ReducerAttributeNumber(reducer, L"$P04")) - diameter / 2;
    const std::wstring name = ElementNameOf(reducer);
    // Index 6 is the letter right after the six-letter prefix. The length test covers a name that
    // ends with the prefix, which counts as bottom-aligned.
    const bool top = name.size() > 6 && name[6] == L'T';
    const double centre = ReducerAttributeNumber(reducer, L"S401");
    return top ? centre + offset : centre - offset;
}

}  // namespace tarvo::pipe

double PipeComn_GetReducerPortHeight(host::ObjectId piece, host::ObjectId reducer)
{
    const double centre = ReducerAttributeNumber(reducer, L"S401");
    // The name is tested first, so the geometry is looked up only for aligned reducers; others
    // have the same centre height at each port.
    if (!tarvo::pipe::IsAlignedReducerName(tarvo::ElementNameOf(reducer)) ||
        MeetingPortNumber(piece, reducer) == 1)
        return centre;
    const std::wstring stored = tarvo::pipe::PartAttribute(reducer, L"$P42");
    // Tests the text, not the number: a stored "0" is a valid height and is used.
    if (!stored.empty())
        return std::wcstod(stored.c_str(), nullptr);
    return tarvo::pipe::AlignedSecondPortHeight(reducer).value_or(centre);
}

void PipeComn_SetReducerP42(host::ObjectId part)
{
    // Only part type 8 is handled here, so the call can be made for other parts without changing
    // them.
    if (PipeComn_PgetPartsType(part) != 8)
        return;
    double value = ReducerAttributeNumber(part, L"S401");
    if (tarvo::pipe::IsAlignedReducerName(tarvo::ElementNameOf(part))) {
        const auto second = tarvo::pipe::AlignedSecondPortHeight(part);
        // Leaves before the record is touched, so an earlier $P42 survives when no new height can
        // be worked out.
        if (!second)
            return;
        value = *second;
    }
    auto record = hostutil::XDataStrings(part, kxcomn::kAttributeApp);
    if (!record)
        return;
    const std::wstring text = PipeComn_FormatNumber2(value);
    const CAttributeData reader;
    // The item is replaced in place when SetAtAtt succeeds, and appended as a new one otherwise.
    // Either way the complete record is written back, so the other items must stay in the list.
    if (reader.SetAtAtt(&*record, L"$P42|", text) != 0)
        record->push_back(L"$P42|" + text + L"|6|0|99|0|");
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, *record);
}
