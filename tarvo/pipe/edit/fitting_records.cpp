// The records of a placed fitting and the unmirroring of a mirrored symbol.
#include "tarvo/pipe/edit/fitting_records.h"

#include "tarvo/pipe/common/part_views.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "kxcomn/data/attribute_data.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <array>
#include <cmath>

namespace {

// One row of the table below; key is the view number of the mirrored symbol, compared with the
// number read from the part's link record.
struct MirrorRow {
    int key;
    tarvo::pipe::MirrorView counterpart;
};

// Mirrored view -> the view that shows the same unmirrored, and the turn that puts it in place.
constexpr std::array<MirrorRow, 17> kMirrorViews{{
    {1, {2, 180}},   {2, {1, 180}},   {3, {3, 180}},   {4, {4, 180}},   {5, {5, 180}},
    {6, {6, 180}},   {7, {11, 180}},  {8, {12, 0}},    {9, {9, 180}},   {10, {10, 180}},
    {11, {7, 180}},  {12, {8, 0}},    {13, {15, 90}},  {14, {16, 90}},  {15, {13, 90}},
    {16, {14, 90}},  {17, {17, 180}},
}};

// Puts the value into the row of that id, or adds a row with default fields when SetAtAtt returns
// nonzero. A null value leaves the rows alone, while an empty one is still written.
void SetOrAppend(host::StringList& rows, const wchar_t* id, const wchar_t* value)
{
    if (value == nullptr)
        return;
    const std::wstring key = std::wstring(id) + L"|";
    if (CAttributeData().SetAtAtt(&rows, key, value) != 0)
        rows.push_back(key + value + L"|6|0|99|0|");
}

bool IsSymbolName(const std::wstring& name)
{
    // Both searches start after the "RB": RB45L and RB45T pass, RB45 does not.
    return name.starts_with(L"RB") &&
           (name.find(L'L', 2) != std::wstring::npos || name.find(L'T', 2) != std::wstring::npos);
}

// Makes a mirrored reference's X scale positive again; false when it was not mirrored.
bool Unmirror(host::ObjectId part)
{
    auto reference = host::OpenForWrite<host::BlockReference>(part);
    // Only the sign of the X scale is tested; making it positive keeps its size, so -2 becomes 2.
    if (!reference || reference->ScaleFactors().sx >= 0)
        return false;
    host::Scale3d scale = reference->ScaleFactors();
    scale.sx = std::fabs(scale.sx);
    (void)reference->SetScaleFactors(scale);
    return true;
}

host::StringList SplitFields(const std::wstring& row)
{
    host::StringList fields;
    std::size_t from = 0;
    for (std::size_t bar = row.find(L'|'); bar != std::wstring::npos; bar = row.find(L'|', from)) {
        fields.push_back(row.substr(from, bar - from));
        from = bar + 1;
    }
    // Text after the last bar counts only when there is some: "a||b" gives a, an empty field and
    // b, while "a|b|" gives just a and b.
    if (from < row.size())
        fields.push_back(row.substr(from));
    return fields;
}

}  // namespace

namespace tarvo::pipe {

std::optional<MirrorView> MirrorViewOf(int view)
{
    for (const MirrorRow& row : kMirrorViews)
        if (row.key == view)
            return row.counterpart;
    return std::nullopt;
}

host::StringList LinkRowsWithView(const host::StringList& rows, const std::wstring& view)
{
    if (rows.empty())
        return {};
    host::StringList fields = SplitFields(rows.front());
    // Counted from 0, so this is the sixth field; a shorter record keeps its fields as they are.
    if (fields.size() > 5)
        fields[5] = view;
    std::wstring row;
    for (const std::wstring& field : fields)
        row += field + L"|";
    return {row};
}

void WriteFittingRecords(const CPipeRoot& root, host::ObjectId part, host::StringList rows,
                         const wchar_t* s501, const wchar_t* s401, const wchar_t* ssp1,
                         const host::StringList* linkRows)
{
    // The link goes first because the view number is read back from the part further down.
    if (linkRows != nullptr)
        (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, *linkRows);
    SetOrAppend(rows, L"S501", s501);
    SetOrAppend(rows, L"S401", s401);
    SetOrAppend(rows, L"SSP1", ssp1);
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
    // Unmirror stands last because it changes the drawing: a part that fails an earlier test keeps
    // its mirrored scale.
    if (linkRows == nullptr || !IsSymbolName(PartNameOfId(part)) || !Unmirror(part))
        return;
    const std::wstring view = root.GetLinkItem5(part);
    const auto counterpart = MirrorViewOf(host::WtoI(view));
    if (!counterpart)
        return;
    CPipeRoot turning = root;
    // A mirrored view 7 is turned by 180 and becomes "11"; a mirrored 11 becomes "07", padded to
    // two digits.
    PipeComn_ChangePartView(turning, part, host::Format(L"%d", counterpart->turnDegrees),
                            host::Format(L"%02d", counterpart->view));
}

}  // namespace tarvo::pipe
