// The palette's further rows on a committed pipe part.
#include "tarvo/pipe/engine/committed_part_rows.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/support_heights.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace {

// Builds up the attribute rows of a committed part in memory; writing them to the drawing is left
// to the caller. A row is text split by bars, the id first and the value second, and the helpers
// find and change rows by that id. The record step adds the elevation rows first, then the size
// rows, the palette rows and, for a straight piece, the port drop. The order matters, because
// later steps read values that earlier ones left in the same list.
constexpr int kRowsRoutePiece = 1;
constexpr int kRowsRiser = 7;
constexpr int kRowsReducer = 8;
constexpr wchar_t kConduitCategory[] = L"電線管";
constexpr wchar_t kPlantCategory[] = L"プラント";
constexpr wchar_t kCustomerStandard[] = L"MV";
constexpr wchar_t kPlusMinus[] = L"±";

// The palette's attribute list of a part kind: 0 pieces, 1 elbows and kind 5, 2 tees and kind
// 6, 3 reducers; -1 none.
int AttrListOfKind(int kind)
{
    // The list number is not the kind: a reducer, kind 8, uses list 3. A riser, kind 7, has no
    // list, so the merge is skipped for it.
    switch (kind) {
    case 1: return 0;
    case 2:
    case 5: return 1;
    case 3:
    case 6: return 2;
    case 8: return 3;
    default: return -1;
    }
}

std::wstring TwoDecimals(double value)
{
    return host::Format(L"%.2f", value);
}

std::wstring FileNameOf(const std::wstring& path)
{
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::wstring PipeComn_RowValue(const host::StringList& rows, const std::wstring& id)
{
    // The bar belongs to the prefix so that a shorter id cannot match a longer one, as $P4 would
    // match $P40.
    const std::wstring prefix = id + L"|";
    for (const std::wstring& row : rows)
        if (row.starts_with(prefix)) {
            const std::wstring rest = row.substr(prefix.size());
            return rest.substr(0, rest.find(L'|'));
        }
    // A missing row and a row with an empty value give the same result, so callers cannot tell
    // them apart here.
    return {};
}

void PipeComn_SetRow(host::StringList& rows, const std::wstring& id, const std::wstring& value)
{
    CAttributeData data;
    (void)data.SetAtAtt(&rows, id + L"|", value);
}

// A nonzero result from the set means no row took the value, and only then is the template added.
// The template must already hold the value, since it goes in as it is.
void PipeComn_SetOrAppendRow(host::StringList& rows, const std::wstring& id,
                             const std::wstring& value, const std::wstring& templateRow)
{
    CAttributeData data;
    if (data.SetAtAtt(&rows, id + L"|", value) != 0)
        rows.push_back(templateRow);
}

// The file name up to its first dash: "SE-100.dwg" gives "SE". A name without a dash comes back
// whole, extension included.
std::wstring PipeComn_PartFamily(const std::wstring& file)
{
    const std::wstring name = FileNameOf(file);
    return name.substr(0, name.find(L'-'));
}

// Writes the size once for each port key found in the value: "D1xD2" with size 50 gives "50x50",
// and "D2" alone gives "50". A value without keys gives an empty word, which leaves SSP1 as the
// table has it.
std::wstring PipeComn_PortSizeWord(const std::wstring& value, const std::wstring& size)
{
    std::wstring word;
    if (value.find(L"D1") != std::wstring::npos)
        word = size;
    for (const wchar_t* key : {L"D2", L"D3", L"D4"})
        if (value.find(key) != std::wstring::npos)
            word += (word.empty() ? L"" : L"x") + size;
    return word;
}

void PipeComn_AddElevationRows(host::StringList& rows,
                               const tarvo::pipe::PaletteRecordValues& values,
                               const std::wstring& height)
{
    if (!values.elevationRows)
        return;
    const std::wstring seld = TwoDecimals(values.floorOffset);
    // Taken from the height passed in, not from S401, which the record step sets only afterwards.
    // Height 2800 with floor offset 150 gives 2950.00.
    const std::wstring selv = TwoDecimals(host::WtoF(height) + values.floorOffset);
    PipeComn_SetOrAppendRow(rows, L"SELD", seld, host::Format(L"SELD|%s|6|0|99|1|", seld));
    PipeComn_SetOrAppendRow(rows, L"SELV", selv, host::Format(L"SELV|%s|6|0|99|1|", selv));
    PipeComn_SetOrAppendRow(rows, L"SFLN", values.floorName,
                            host::Format(L"SFLN|%s|6|0|99|1|", values.floorName));
}

void PipeComn_AddSizeRows(host::StringList& rows, const tarvo::pipe::PaletteRecordValues& values,
                          const PartRowInputs& inputs)
{
    CAttributeData data;
    if (values.hasDisplayedSize && data.FindAtt(&rows, L"S120|") >= 0)
        rows.push_back(host::Format(L"B120|%s|1|1|7|1|", values.displayedSize));
    if (data.FindAtt(&rows, L"SSP1|") >= 0) {
        // The part's own size word wins over the port keys. This has to be settled before the
        // hand-over items are set, as they take a fitting's SSP1 from these rows.
        std::wstring word = inputs.sizeWord;
        if (word.empty())
            word = PipeComn_PortSizeWord(PipeComn_RowValue(rows, L"SSP1"), inputs.paletteSize);
        if (!word.empty())
            PipeComn_SetRow(rows, L"SSP1", word);
    }
    if (!values.slopeClass.empty() && data.FindAtt(&rows, L"SSCL|") >= 0) {
        const std::wstring old = PipeComn_RowValue(rows, L"SSCL");
        const auto slash = old.find(L'/');
        // Only the text before the slash is replaced: "A/100" with class "B" becomes "B/100".
        PipeComn_SetRow(rows, L"SSCL",
                        values.slopeClass +
                            (slash == std::wstring::npos ? std::wstring() : old.substr(slash)));
    }
}

void PipeComn_AddPaletteRows(host::StringList& rows,
                             const tarvo::pipe::PaletteRecordValues& values,
                             const PartRowInputs& inputs)
{
    CAttributeData data;
    const int kind = inputs.kind;
    rows.push_back(host::Format(L"$P01|%.*g|6|0|99|0|", 4, values.displayFactor));
    rows.push_back(values.category == kConduitCategory ? L"$P02|4|6|0|99|0|"
                                                       : L"$P02|1|6|0|99|0|");
    if (values.category == kPlantCategory)
        rows.push_back(L"$PP2|1|6|0|99|0|");
    rows.push_back(host::Format(L"$P03|%s|6|0|99|0|", PipeComn_PartFamily(inputs.file)));
    if (values.detailSwitch)
        rows.push_back(L"$PP1|1|6|0|99|0|");
    const std::wstring size = inputs.sizeWord.empty() ? inputs.paletteSize : inputs.sizeWord;
    if ((kind == kRowsRoutePiece || kind == kRowsReducer) && !inputs.sectionMode) {
        // The record step reads $P04 back as the height offset when it works out slope heights.
        PipeComn_SetOrAppendRow(rows, L"$P04", TwoDecimals(inputs.offset),
                                host::Format(L"$P04|%.2lf|6|0|99|0|", inputs.offset));
        PipeComn_SetOrAppendRow(rows, L"$P40", host::Format(L"%.1lf", inputs.outerSize),
                                host::Format(L"$P40|%.1lf|6|0|99|0|", inputs.outerSize));
        PipeComn_SetOrAppendRow(rows, L"$P41", size, host::Format(L"$P41|%s|6|0|99|0|", size));
        // Reference 1 keeps the drawing name. Otherwise "SE-50" becomes "SET-50" for reference 0
        // and "SEB-50" for the rest; neither contains "SE-" any more, so a second pass changes
        // nothing.
        if (kind == kRowsReducer && inputs.heightReference != 1) {
            std::wstring drawing = PipeComn_RowValue(rows, L"SDNM");
            const auto at = drawing.find(L"SE-");
            if (at != std::wstring::npos) {
                drawing.replace(at, 3, inputs.heightReference == 0 ? L"SET-" : L"SEB-");
                PipeComn_SetRow(rows, L"SDNM", drawing);
            }
        }
    } else if (kind == kRowsRiser) {
        PipeComn_SetOrAppendRow(rows, L"$P40", host::Format(L"%.1lf", inputs.outerSize),
                                host::Format(L"$P40|%.1lf|6|0|99|0|", inputs.outerSize));
    }
    if (values.partsStandard == kCustomerStandard) {
        PipeComn_SetRow(rows, L"SI02", values.si02Text);
        // The placeholder row comes first because the set below does not add a missing row.
        if (data.FindAtt(&rows, L"SPNO|") < 0)
            rows.push_back(L"SPNO|-|6|1|16|1|1|");
        if (kind == kRowsRoutePiece || kind == kRowsRiser)
            PipeComn_SetRow(rows, L"SPNO", values.spnoText + L"," + values.specNumber);
    }
    if (values.plusMinus)
        rows.push_back(host::Format(L"$P%s|1|6|0|99|0|", kPlusMinus));
    // The merge sees the rows built so far; SSPC, SLNO and $ANO are set after it, so their values
    // here prevail.
    if (const int list = AttrListOfKind(kind); list >= 0 && values.mergeAttrList)
        values.mergeAttrList(list, rows);
    if (!values.specFile.empty()) {
        std::wstring name = FileNameOf(values.specFile);
        // Cuts at the last dot only, so "a.b.spec" gives "a.b".
        name = name.substr(0, name.rfind(L'.'));
        PipeComn_SetOrAppendRow(rows, L"SSPC", name, host::Format(L"SSPC|%s|6|0|99|1|", name));
    }
    if (!values.lineNumber.empty())
        PipeComn_SetOrAppendRow(rows, L"SLNO", values.lineNumber,
                                host::Format(L"SLNO|%s|6|0|99|1|", values.lineNumber));
    if (kind == kRowsRoutePiece && inputs.fixedNoteReference != 0)
        PipeComn_SetOrAppendRow(rows, L"$ANO", std::to_wstring(inputs.fixedNoteReference),
                                host::Format(L"$ANO|%d|6|0|99|1|", inputs.fixedNoteReference));
}

void PipeComn_AddPortDropRow(host::StringList& rows, host::ObjectId equipment,
                             const host::Point3d& start)
{
    if (equipment.IsNull())
        return;
    // S401 must already hold the final height. The port level is a whole number, so height 2800.5
    // over port 2800 records 0.5; the sign is dropped, and equal levels leave S390 untouched.
    const double level = host::WtoF(PipeComn_RowValue(rows, L"S401"));
    const int port = KxceComn_UpdateSupportPoint(equipment, start, 5);
    if (level != port)
        PipeComn_SetRow(rows, L"S390", host::Format(L"%.*g", 15, std::fabs(level - port)));
}
