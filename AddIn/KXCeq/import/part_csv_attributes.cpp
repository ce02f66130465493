/*
 * Turns the rows of a product's attribute table into string items of the import's DXF text, with
 * values of the current import element put in their place. WriteImportAttributeItems drives it:
 * each row is cut to an item, passed through ApplyRules and appended unless dropped, then the
 * closing items follow and, when a size table lies beside the attribute table, the parameter
 * block. Remembered carries values from the rows to these last two steps, so the rows must be run
 * first. Text goes straight into state.importDxfText and is not taken back when a later step
 * fails.
 */
#include "AddIn/KXCeq/import/part_csv_attributes.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/export/export_tables.h"
#include "AddIn/KXCeq/import/derived_fitting_parameters.h"
#include "AddIn/KXCeq/import/size_texts.h"
#include "AddIn/KXCeq/records/fitting_kinds.h"
#include "AddIn/KXCeq/records/import_geometry.h"
#include "AddIn/KXCeq/tables/part_class_tables.h"
#include "AddIn/KXCeq/tables/table_lines.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <cmath>

namespace kxceq {
namespace part_csv {

// What the rows hand on to the closing items and the parameter block.
struct Remembered {
    // The names are stored as the table has them, before ElbowName adds an angle; importShape is
    // snam with a suffix. fittingCode is set for ducts alone and stays empty without an SDNM row.
    // If an id occurs twice, the later row wins.
    std::wstring sbnm, snam, importShape, fittingCode;
};

host::StringList Fields(const std::wstring& item)
{
    return host::Split(item, L"|");
}

// The item with its second field replaced.
std::wstring WithValue(const std::wstring& item, const std::wstring& value)
{
    // With the value KAKU, "S041|x|1|" becomes "S041|KAKU|1|"; both "S041|x" and a bare "S041"
    // become "S041|KAKU|". The result thus has a closing "|" after the value even where the item
    // had none.
    const std::size_t first = item.find(L'|');
    if (first == std::wstring::npos)
        return item + L"|" + value + L"|";
    const std::size_t second = item.find(L'|', first + 1);
    return item.substr(0, first + 1) + value +
           (second == std::wstring::npos ? std::wstring(L"|") : item.substr(second));
}

// A data row as an item: the first two fields and the last one dropped, each left trimmed and
// followed by "|". Empty when nothing is left.
std::wstring ItemOfRow(const std::wstring& row)
{
    const host::StringList fields = Fields(row);
    // Below four fields nothing lies between the two leading fields and the last one. The row
    // "1|x|S041|KAKU|0|end" gives "S041|KAKU|0|".
    if (fields.size() < 4)
        return {};
    std::wstring item;
    for (std::size_t i = 2; i + 1 < fields.size(); ++i)
        item += host::Trim(fields[i]) + L"|";
    return item;
}

// "エルボ" becomes the elbow of its angle RA, 90 or 45 degrees.
std::wstring ElbowName(const std::wstring& value, const std::wstring& sizeText)
{
    if (value != L"エルボ")
        return value;
    // From "DA=100;RA=90.0;" this cuts "90.0". The closing ";" is required: without it, or without
    // RA, the plain name stays.
    const std::size_t ra = sizeText.find(L"RA=");
    if (ra == std::wstring::npos)
        return value;
    const std::size_t end = sizeText.find(L';', ra);
    if (end == std::wstring::npos)
        return value;
    const double angle = host::WtoF(sizeText.substr(ra + 3, end - ra - 3));
    // A narrow range instead of an equality test, because the angle comes from decimal text. Any
    // angle other than these two keeps the plain name.
    if (angle >= 89.9999 && angle <= 90.0001)
        return L"エルボ９０゜";
    if (angle >= 44.9999 && angle <= 45.0001)
        return L"エルボ４５゜";
    return value;
}

// The shape word picks the family and the material word a special code within it; an unlisted
// material falls back to KAKU or MARU. Any other shape gives an empty code, which ApplyRules then
// writes into S041 over the table's value.
std::wstring ShapeCode(const ImportElementRecord& e)
{
    if (e.shapeWord == L"角ダクト") {
        if (e.materialWord == L"ステンレス")
            return L"SUSD";
        if (e.materialWord == L"塩化ビニール板ダクト")
            return L"VPD";
        return L"KAKU";
    }
    if (e.shapeWord == L"丸ダクト") {
        if (e.materialWord == L"アルミフレキ")
            return L"F.D";
        if (e.materialWord == L"消音フレキ")
            return L"FG.D";
        if (e.materialWord == L"ステンレスフレキ")
            return L"SUSS";
        return L"MARU";
    }
    return {};
}

double Distance(const ImportConnectPoint& a, const ImportConnectPoint& b)
{
    const double dx = host::WtoF(b.x) - host::WtoF(a.x);
    const double dy = host::WtoF(b.y) - host::WtoF(a.y);
    const double dz = host::WtoF(b.z) - host::WtoF(a.z);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

std::wstring Tenths(double value)
{
    return host::Format(L"%.1lf", value);
}

// Selects the pieces whose S304 gets the piece length; the others keep the table's value there.
bool IsStraight(const ImportElementRecord& e)
{
    return e.elementKey == L"|3|1" || e.elementKey == L"|13|1" || e.kindCode.starts_with(L"A");
}

// SSP1 of a round duct: the values of its first n entries; the joining stops at an entry after
// the first that has no "=".
std::wstring RoundEndSizes(const std::wstring& sizeText, int ends)
{
    const host::StringList entries = host::Split(sizeText, L";", false);
    std::wstring joined;
    // Entries are taken by position and their keys are not looked at: "DA=100;DB=80;RA=90" with
    // two ends joins the values of DA and DB with an "x". With more ends than entries, the joining
    // stops at the last entry.
    for (int i = 0; i < ends && static_cast<std::size_t>(i) < entries.size(); ++i) {
        const std::size_t equals = entries[i].find(L'=');
        if (equals == std::wstring::npos) {
            if (i == 0)
                return L"-";  // a first entry of no size: the value is missing
            break;
        }
        if (i > 0)
            joined += L"x";
        joined += AttributeNumber(entries[i].substr(equals + 1));
    }
    return joined;
}

// The rules of the attribute items, in order; false when the row is dropped.
bool ApplyRules(ExchangeState& state, const ImportElementRecord& e, std::wstring& item,
                Remembered& kept)
{
    // id and value are read once from the item as it came in. Later rules still see them after an
    // earlier one has rewritten the item, so where two rules match the same id, the later one has
    // the last word. That makes the order of the blocks part of the result.
    const host::StringList fields = Fields(item);
    const std::wstring id = fields.empty() ? std::wstring() : fields[0];
    const std::wstring value = fields.size() > 1 ? fields[1] : std::wstring();
    const std::wstring& key = e.elementKey;
    const std::wstring& list = e.parameterList;
    const bool pipe = e.kind == kPipeElement, duct = e.kind == kDuctElement;
    if (id == L"SBNM") {
        kept.sbnm = value;
        item = WithValue(item, ElbowName(value, list));
    }
    if (id == L"SNAM") {
        kept.snam = value;
        kept.importShape = value + L"（読込用）";
        item = WithValue(item, ElbowName(value, list));
    }
    if (id == L"S041")
        item = WithValue(item, ShapeCode(e));
    if (id == L"S303") {
        static const wchar_t* const kUses[] = {L"SA", L"RA", L"OA", L"VOA", L"VEA", L"EA", L"SM"};
        // The use codes count from 1, so 4 gives VOA. A code outside 1 to 7 leaves the table's
        // value.
        const int use = host::WtoI(e.useCode);
        if (use >= 1 && use <= 7)
            item = WithValue(item, kUses[use - 1]);
    }
    const auto number = [](const std::wstring& text) { return host::WtoF(text); };
    // These items are rebuilt whole, so the table's remaining fields are replaced too. The length
    // is the distance between the first two connect points. Height and width add the wall twice,
    // once for each side: for a damper, ha 300 and th 25 give "350.0". The two |16| keys use da
    // and tw for both.
    if (key == L"|6|2" || key == L"|6|3" || key == L"|16|2" || key == L"|16|3") {
        const bool damper = key == L"|6|2" || key == L"|6|3";
        if (id == L"SSW0")
            item = host::Format(L"SSW0|%s|1|1|14|1|", Tenths(Distance(e.points[0], e.points[1])));
        if (id == L"SSH0")
            item = host::Format(L"SSH0|%s|1|1|15|1|",
                                Tenths(damper ? number(e.ha) + 2.0 * number(e.th)
                                              : number(e.da) + 2.0 * number(e.tw)));
        if (id == L"SSL0")
            item = host::Format(L"SSL0|%s|1|1|13|1|",
                                Tenths(damper ? number(e.wa) + 2.0 * number(e.tw)
                                              : number(e.da) + 2.0 * number(e.tw)));
    }
    if (key == L"|7|1" || key == L"|7|2" || key == L"|7|3") {
        const bool box = key == L"|7|1";
        // Takes the size from the parameter list as text and falls back to a fixed default when
        // the key is missing, so the item gets a value even for an element without sizes.
        auto from = [&](const wchar_t* k, const wchar_t* fallback) {
            return KeySizeValue(list, k).value_or(fallback);
        };
        if (id == L"SSW0")
            item = host::Format(L"SSW0|%s|1|1|14|1|", from(L"WA", box ? L"400" : L"1000"));
        if (id == L"SSH0")
            item = host::Format(L"SSH0|%s|1|1|15|1|", from(L"HA", L"300"));
        if (id == L"SSL0")
            item = host::Format(L"SSL0|%s|1|1|13|1|",
                                box ? from(L"LB", L"400") : from(L"LA", L"1000"));
    }
    if (duct) {
        // Must stand before the rows are dropped below: the SDNM row of most ducts is not written,
        // yet its code is still needed by WriteParameterBlock.
        if (id == L"SDNM")
            kept.fittingCode = host::ToUpperAscii(value);
        if (id == L"SSNM" || id == L"SDNM") {
            static const wchar_t* const kKept[] = {L"|6|2", L"|6|3", L"|7|2",
                                                   L"|7|3", L"|16|2", L"|16|3"};
            // Ducts keep their name rows only for the listed keys; for the others returning false
            // keeps the row out of the DXF text.
            bool keep = false;
            for (const wchar_t* k : kKept)
                keep = keep || key == k;
            if (!keep)
                return false;
        }
        if (id == L"SDSZ")
            return false;
    }
    if (pipe) {
        if (id == L"S040" && !e.productWord.empty())
            item = WithValue(item, e.productWord);
        // Without a parameter list S120 gets "-" as a missing value, while SSP1 below keeps what
        // the table says.
        if (id == L"S120")
            item = list.empty() ? std::wstring(L"S120|-|1|1|7|1|")
                                : host::Format(L"S120|%s|1|1|7|1|", PipeEndSizes(list, 1));
        if (id == L"SSP1" && !list.empty())
            item = host::Format(L"SSP1|%s|1|1|5|1|", PipeEndSizes(list, e.pointCount));
    }
    // The first size in the list goes to S121 and the last to S122. With a single size both should
    // come from the same entry, and with none both become "-".
    if (key == L"|3|1") {
        if (id == L"S121") {
            const auto v = FirstSizeValue(list);
            item = v ? host::Format(L"S121|%s|1|1|7|1|", *v) : std::wstring(L"S121|-|1|1|7|1|");
        }
        if (id == L"S122") {
            const auto v = LastSizeValue(list);
            item = v ? host::Format(L"S122|%s|1|1|2|1|", *v) : std::wstring(L"S122|-|1|1|2|1|");
        }
    }
    if (e.shapeWord == L"丸ダクト") {
        // Kind 15 is left out here and keeps its S120 as it stands at this point.
        if (id == L"S120" && e.kindCode != L"15") {
            const auto v = FirstSizeValue(list);
            item = v ? host::Format(L"S120|%s|1|1|2|1|", *v) : std::wstring(L"S120|-|1|1|2|1|");
        }
        if (id == L"SSP1" && !list.empty())
            item = host::Format(L"SSP1|%s|1|1|5|1|", RoundEndSizes(list, e.pointCount));
    }
    if (id == L"S401")
        item = WithValue(item, e.elevationText);
    if (id == L"STYP")
        item = WithValue(item, e.materialWord);
    if (id == L"SZAI")
        item = WithValue(item, e.productWord);
    if (id == L"S304" && IsStraight(e))
        item = WithValue(item, PieceLengthText(state));
    if (pipe && id == L"SSCL") {
        const std::size_t slash = item.find(L'/');
        item.insert(slash == std::wstring::npos ? 0 : slash, e.productRemark);
    }
    return true;
}

// One group of the DXF: the code 1000 for an extended-data string, then its value on the next
// line. An item must hold no line break, or the pairs after it would shift.
void Item(std::wstring& out, const std::wstring& item)
{
    out += L"1000\n" + item + L"\n";
}

void WriteClosingItems(ExchangeState& state, const ImportElementRecord& e,
                       const std::wstring& tablePath, const Remembered& kept)
{
    std::wstring& out = state.importDxfText;
    if (e.kind == kPipeElement && !e.kindCode.starts_with(L"A")) {
        // Cut at both kinds of separator: "tables\pipe/elbow.csv" gives "pipe/elbow.csv", then
        // "elbow.csv" and at last the stem "elbow" for $P03.
        std::wstring stem = host::Split(tablePath, L"\\").back();
        stem = host::Split(stem, L"/").back();
        if (stem.ends_with(L".csv"))
            stem.resize(stem.size() - 4);
        Item(out, L"$P01|1|6|0|99|0|");
        Item(out, L"$P02|1|6|0|99|0|");
        Item(out, host::Format(L"$P03|%s|6|0|99|0|", stem));
        Item(out, L"$TCB|COP|6|0|99|0|");
    } else if (e.kind == kPipeElement) {
        // A pipe whose kind starts with "A" has its product name from the SNAM row in $P03, not
        // the table's name. The size pair goes in reversed, the second value to $P40 and the first
        // to $P41, with "-" for an empty one.
        const PipeSizePair values = PipeSizeValues(e.parameterList);
        Item(out, L"SUNT|m|1|1|7|0|");
        Item(out, L"$P01|1|6|0|99|0|");
        Item(out, L"$P02|1|6|0|99|0|");
        Item(out, host::Format(L"$P03|%s|6|0|99|0|", kept.snam));
        Item(out, L"$P04|0.00|6|0|99|0|");
        Item(out, host::Format(L"$P40|%s|6|0|99|0|", values.second.empty() ? L"-" : values.second));
        Item(out, host::Format(L"$P41|%s|6|0|99|0|", values.first.empty() ? L"-" : values.first));
        Item(out, L"$TCB|COP|6|0|99|0|");
    } else if (e.elementKey == L"|3|1") {
        Item(out, L"SUNT|m2|1|1|7|0|");
        Item(out, L"$P01|0.0|6|0|99|0|");
    } else if (e.elementKey == L"|13|1") {
        Item(out, L"SUNT|m|1|1|7|0|");
        Item(out, L"$P01|1.0|6|0|99|0|");
    } else {
        Item(out, L"$P01|1.0|6|0|99|0|");
    }
}

// Tells SizeRowValue whether a parameter that the list did not supply may be worked out from the
// geometry. The names in kAlways qualify for any kind, the lengths depend on it, and other names
// keep the row's value.
bool DerivedName(const ImportElementRecord& e, const std::wstring& id)
{
    static const wchar_t* const kAlways[] = {L"R2", L"R3", L"R4", L"S2", L"S3", L"S4",
                                             L"Z2", L"Z3", L"Z4", L"A2"};
    for (const wchar_t* name : kAlways) {
        if (id == name)
            return true;
    }
    static const wchar_t* const kLengths[] = {L"L1", L"L2", L"L3", L"LL2", L"L4"};
    bool length = false;
    for (const wchar_t* name : kLengths)
        length = length || id == name;
    if (!length)
        return false;
    const std::wstring& k = e.kindCode;
    // The kinds whose length stays as the table has it: for kind 8, L1 and L3 are not derived but
    // L2 is; for kinds 1 and 11 no length is.
    return !(k == L"1" || k == L"11" || (k == L"4" && id == L"LL2") ||
             (k == L"8" && (id == L"L1" || id == L"L3")));
}

// The value of a size row: the CEQ key of its shape pair from the parameter list, else the
// row's own value, derived from the geometry where a rule says so.
double SizeRowValue(ExchangeState& state, const ImportElementRecord& e, const std::wstring& id,
                    const std::wstring& rowValue, const std::wstring& pairs)
{
    // Each pair reads "row id/CEQ key", so "W1/WA" sends the row W1 to the list's WA. Pairs
    // without a slash or for another id are passed over.
    for (const std::wstring& pair : host::Split(pairs, L"|", false)) {
        const std::size_t slash = pair.find(L'/');
        if (slash == std::wstring::npos || pair.substr(0, slash) != id)
            continue;
        std::wstring ceqKey = pair.substr(slash + 1);
        std::size_t at = e.parameterList.find(ceqKey);
        // D2 has a second chance: when its own key is not in the list, DA supplies the value.
        if (at == std::wstring::npos && id == L"D2")
            at = e.parameterList.find(L"DA");
        if (at != std::wstring::npos) {
            const std::size_t equals = e.parameterList.find(L'=', at);
            if (equals != std::wstring::npos) {
                // The last entry may lack its ";": from "WA=400;HA=300" the key HA takes the rest
                // of the text, "300".
                const std::size_t end = e.parameterList.find(L';', equals);
                return host::WtoF(e.parameterList.substr(
                    equals + 1, end == std::wstring::npos ? std::wstring::npos : end - equals - 1));
            }
        }
        // The first pair of the id decides. If its key gave no value, later pairs are not tried
        // and the row's own value is used below.
        break;
    }
    std::wstring value = rowValue;
    if (DerivedName(e, id))
        DerivedFittingParameter(state, id, value);
    return host::WtoF(value);
}

int WriteParameterBlock(ExchangeState& state, const ImportElementRecord& e,
                        const std::wstring& sizePath, const Remembered& kept)
{
    // Read before the block's first line is written, so a failure does not leave a KX_DUCTPARA
    // heading without content.
    const auto rows = ReadTableLines(sizePath);
    if (!rows)
        return -1;
    std::wstring& out = state.importDxfText;
    // Code 1001 opens the data of another application, and the 1000 items after it belong to that
    // one. Attribute items must therefore be out before this point.
    out += L"1001\nKX_DUCTPARA\n";
    std::wstring code = kept.fittingCode;
    // The code of the SDNM row comes first; the element key is asked only when no such code was
    // remembered.
    if (code.empty())
        FittingCodeOfElementKey(state, code);
    WriteFittingKindLines(state, FittingFamilyOfCode(code), code);
    if (e.kindCode == L"8")
        Item(out, L"CONV:1");
    Item(out, host::Format(L"複線PG:%s", code));
    Item(out, host::Format(L"VsNo:%d", e.variant));
    Item(out, L"材質:0");
    // The rotation is held in radians and written in degrees: 1.570796 comes out as about 90.
    Item(out, host::Format(L"複線角度:%lf", e.insertRotation * 180.0 / 3.141592653589793));
    Item(out, L"複線倍率:1.0");
    // The name by which DuctShapeRow finds the key pairs. Kind 6 with sub code 1 uses the name
    // with the import suffix, 16 with 1 and 11 with 2 use snam, and the rest sbnm. The choices are
    // members of kept, so the reference stays valid throughout the block.
    const std::wstring& shapeName =
        (e.kindCode == L"6" && e.subCode2 == L"1")       ? kept.importShape
        : ((e.kindCode == L"16" && e.subCode2 == L"1") ||
           (e.kindCode == L"11" && e.subCode2 == L"2")) ? kept.snam
                                                          : kept.sbnm;
    std::wstring pairs;
    DuctShapeRow(shapeName, pairs);
    for (const std::wstring& row : *rows) {
        // Lines without a "|" and the heading row, whose first field is "ID", hold no size.
        if (row.find(L'|') == std::wstring::npos)
            continue;
        const host::StringList fields = Fields(row);
        const std::wstring& id = fields[0];
        if (id == L"ID")
            continue;
        const double value = SizeRowValue(state, e, id, fields.size() > 1 ? fields[1] : L"", pairs);
        Item(out, host::Format(L"%s:%lf", id, value));
    }
    return 0;
}

}  // namespace part_csv

int WriteImportAttributeItems(ExchangeState& state, std::wstring tablePath)
{
    using namespace part_csv;
    // The cursor must already stand on the element being written; with none set, the call ends
    // before any text is added.
    const ImportElementRecord* e = state.importList.cursor;
    if (e == nullptr)
        return -1;
    const auto rows = ReadTableLines(tablePath);
    if (!rows)
        return -1;
    Remembered kept;
    for (const std::wstring& row : *rows) {
        std::wstring item = ItemOfRow(row);
        if (item.empty())
            continue;
        if (ApplyRules(state, *e, item, kept))
            Item(state.importDxfText, item);
    }
    // After the loop because $P03 may need the remembered SNAM, and before the parameter block
    // because these items still belong to the attributes.
    WriteClosingItems(state, *e, tablePath, kept);
    // The size table shares the path up to the last dot: "elbow.csv" and a plain "elbow" both lead
    // to "elbow.siz".
    const std::size_t dot = tablePath.rfind(L'.');
    const std::wstring sizePath =
        (dot == std::wstring::npos ? tablePath + L"." : tablePath.substr(0, dot + 1)) + L"siz";
    // Having no size table is a normal case and counts as success.
    if (!host::PathExists(sizePath))
        return 0;
    return WriteParameterBlock(state, *e, sizePath, kept);
}

}  // namespace kxceq
