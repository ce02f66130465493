// The duct line file.
#include "AddIn/KXRVMNFFILE/duct/nf_duct_line_file.h"

#include "AddIn/KXRVMNFFILE/duct/nf_tee_split.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_file_writer.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/records/nf_record_format.h"
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "host/base/format.h"

#include <optional>

namespace nf_duct_line_file_detail {

using kxrvmnf::NfRecordBuilder;

constexpr std::size_t kHeaderItems = 12;

using kxrvmnf::ExportElement;
using kxrvmnf::ExportLink;
// Padded to width and never cut: a longer text makes the record too long.
std::wstring Padded(const std::wstring& text, std::size_t width)
{
    return text.size() >= width ? text : text + std::wstring(width - text.size(), L' ');
}
std::wstring RightAligned(const std::wstring& text, std::size_t width)
{
    return text.size() >= width ? text : std::wstring(width - text.size(), L' ') + text;
}

double Tidy(double v)
{
    NfRec_ZeroIfTiny(v);
    return v;
}

// The dimension that is an angle and keeps its degrees; -1 for none.
int AngleDimension(const std::wstring& kind)
{
    if (kind == L"ELBW" || kind == L"BTEE")
        return 3;
    if (kind == L"RED ")
        return 7;
    if (kind == L"CRNR" || kind == L"REDE" || kind == L"DELB")
        return 2;
    return -1;
}

std::wstring DimensionText(const NfDuctElement& x, int n)
{
    if (x.valueNames[static_cast<std::size_t>(n)].empty())
        return {};
    double value = x.values[static_cast<std::size_t>(n)];
    if (n != AngleDimension(x.nfKind))
        value /= 10.0;
    value = Tidy(value);
    const std::wstring& k = x.nfKind;
    if (n == 0 && (k == L"DTEE" || k == L"DELB" || k == L"DYBR" || k == L"DRD "))
        return host::Format(L"D%13.3lf", value);
    if (n == 1 && k == L"DRD ")
        return host::Format(L"DD%12.3lf", value);
    return host::Format(L"%14.3lf", value);
}

std::optional<std::wstring> LineRecord(int first, const host::StringList& h)
{
    std::wstring name;
    NfDuct_SystemName(name, first, 1);
    const NfDuctNames& names = kxrvmnf::ExportData().names[static_cast<std::size_t>(first)];
    NfRecordBuilder record(L"DUCT01  ");
    record.Text(h[0], 8).Raw(Padded(name, 8)).Text(h[1], 24).Text(h[2], 3).Text(h[3], 8);
    record.Raw(Padded(h[4], 8)).Raw(Padded(h[5], 8)).Raw(Padded(h[6], 3)).Raw(Padded(h[7], 15));
    record.Raw(Padded(h[8], 9)).Raw(Padded(names.code3, 4)).Raw(Padded(names.code2, 4));
    record.Raw((name.size() >= 3 ? name.substr(name.size() - 3) : name) + L" ");
    record.Raw(Padded(h[9], 4)).Raw(Padded(h[10], 4)).Raw(Padded(h[11], 4));
    return record.Finish(386, ExportElement(first).entity);
}

std::optional<std::wstring> BranchPointRecord(int parent, int subNumber, const NfDuctElement& x)
{
    NfRecordBuilder record(L"DUCT03  ");
    record.Raw(L"BTPT").Filler(4);
    if (kxrvmnf::IsExportElement(parent))
        record.Counter(ExportElement(parent).number, 4);
    else
        record.Raw(L"0000");
    record.Counter(subNumber, 4).Point(x.start).Filler(72).Axis(x.port1.direction);
    return record.Finish(353, x.entity);
}

// The tail of an element record by its level-change kind and fitting code.
void Tail(NfRecordBuilder& record, const NfDuctElement& x, int levelChange, bool sideFlag,
          bool part)
{
    if (part) {
        record.Filler(528);
    } else if (levelChange == 2) {
        record.Point(x.branch).Point(x.middle).Point(x.end);
        if (sideFlag)
            record.Axis(x.port2.direction).Axis(x.port2.up).Axis(x.port3.direction)
                .Axis(x.port3.up).Axis(x.port2.direction).Axis(x.port2.up);
        else
            record.Axis(x.port1.direction).Axis(x.port1.up).Axis(x.port3.direction)
                .Axis(x.port3.up).Axis(x.port2.direction).Axis(x.port2.up);
        record.Filler(258);
    } else if (x.shapeProgram == L"LJD440") {
        record.Filler(270).Point(x.variantFlag != 0 ? x.branch : x.middle);
        for (const host::Vector3d& v : {x.teeBranch.direction, x.teeBranch.up})
            for (const double c : {v.x, v.y, v.z})
                record.Raw(host::Format(L"%9.3lf", Tidy(c)));
        record.Filler(168);
    } else {
        record.Filler(528);
    }
}

// The element record of x (an element, or a part of a split tee with the tee's end data).
std::optional<std::wstring> ElementRecord(const NfDuctElement& x, const NfDuctElement& ends,
                                          int levelChange, const std::wstring& sideFlag, bool part)
{
    NfRecordBuilder record(x.recordType);
    record.Text(x.nfKind, 4).Text(x.nfName, 14).Counter(x.number, 4).Counter(x.previousNumber, 4);
    const bool lateMiddle = !part && x.shapeProgram == L"LJD440" && x.variantFlag == 0;
    record.Point(x.start).Point(lateMiddle ? x.extra : x.middle).Point(x.end);
    record.Axis(x.port1.direction).Axis(x.port1.up).Axis(x.port3.direction).Axis(x.port3.up)
        .Axis(x.port2.direction).Axis(x.port2.up);
    record.Raw(RightAligned(ends.systemCode, 2)).Raw(Padded(x.airFlowCode, 1));
    record.Raw(host::Format(L"%9.3lf%9.3lf", ends.s458Value, ends.tolerance));
    for (int n = 0; n < 10; ++n)
        record.Raw(Padded(x.valueNames[static_cast<std::size_t>(n)], 2))
            .Raw(Padded(x.valueMarks[static_cast<std::size_t>(n)], 1))
            .Raw(RightAligned(DimensionText(x, n), 14));
    record.Raw(Padded(sideFlag, 1));
    Tail(record, x, levelChange, sideFlag == L"1", part);
    return record.Finish(0, x.entity, kxrvmnf::kDuctElementRecordWidth);
}

// The nearest element before position j of the line that starts no branch; -1 when none.
int RunHost(const std::vector<int>& line, std::size_t j)
{
    for (std::size_t p = j; p-- > 0;)
        if (kxrvmnf::IsExportElement(line[p]) && ExportElement(line[p]).recordType != L"DUCT12  ")
            return line[p];
    return -1;
}

}  // namespace nf_duct_line_file_detail

namespace kxrvmnf {

int NfDuctLineRecords(const std::vector<int>& line, const host::StringList& headerItems,
                      host::StringList& records)
{
    using namespace nf_duct_line_file_detail;
    records.clear();
    if (line.empty())
        return 0;
    if (headerItems.size() < kHeaderItems || !kxrvmnf::IsExportElement(line.front()))
        return -1;
    const auto add = [&records](std::optional<std::wstring> record) {
        if (!record)
            return false;
        records.push_back(std::move(*record));
        return true;
    };
    if (!add(LineRecord(line.front(), headerItems)))
        return -1;
    int f = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const int e = line[k];
        if (!kxrvmnf::IsExportElement(e))
            continue;
        NfDuctElement& x = ExportElement(e);
        const NfDuctLink& link = ExportLink(e);
        const std::wstring& code = x.shapeProgram;
        if (code == L"LJD140" || code == L"LJD150") {
            const int m = RunHost(line, k);
            std::vector<NfDuctElement> parts = code == L"LJD140" ? NfSplitLJD140(e, m)
                                                                 : NfSplitLJD150(e, m);
            for (const NfDuctElement& part : parts) {
                if (!add(BranchPointRecord(m, f, part)) ||
                    !add(ElementRecord(part, x, 0, link.reversalMark, true)))
                    return -1;
                f += 100;
            }
            continue;
        }
        if (x.recordType == L"DUCT12  " && link.outletMounting == 0) {
            if (k > 0) {
                if (!add(BranchPointRecord(link.owner, f, x)))
                    return -1;
                f += 100;
            } else {
                x.recordType = L"DUCT02  ";
            }
        }
        if (!add(ElementRecord(x, x, link.outletMounting, link.reversalMark, false)))
            return -1;
    }
    return 0;
}

}  // namespace kxrvmnf

int NfDuctFile_Write(const std::wstring& path, int line, const kxrvmnf::NfLineTable& lines,
                     const host::StringList& headerItems)
{
    host::StringList records;
    if (kxrvmnf::NfDuctLineRecords(lines.Line(line), headerItems, records) != 0)
        return -1;
    return kxrvmnf::WriteNfFile(path, records) == 0 ? 0 : -1;
}
