/*
 * Walks the filtered take-off tree and writes it in the form chosen by outputClass.
 * WriteTakeOffReport makes the quantities non-negative, checks the index row for code output,
 * opens the main file where one is wanted and starts ReportRun, which goes down the levels to the
 * items. The sheet forms write during the walk and keep running sums that are emptied at the end
 * of a group. Code lines, errors and link records are gathered instead and written to their own
 * files after the walk, so those files depend on the walk having finished.
 */
#include "AddIn/KxAinReport/output/report_writer.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/output/code_lines.h"
#include "AddIn/KxAinReport/output/code_merge.h"
#include "AddIn/KxAinReport/output/quantity_text.h"
#include "AddIn/KxAinReport/output/zolm_lines.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text_file.h"

#include <cmath>
#include <optional>

namespace kxreport {

namespace report_writer_local {

// Just a length item can be empty: length 0 is left out of lines and sums, while a counted item
// with count 0 is still written as 0.
bool IsEmptyItem(const TakeOffItem& item)
{
    return item.lengthFlag != 0 && item.length == 0;
}

// Cuts four characters whatever they are: "list.csv" gives "list". A path of four characters or
// fewer gives empty text, and the file name is then the suffix alone.
std::wstring BaseName(const std::wstring& path)
{
    return path.size() > 4 ? path.substr(0, path.size() - 4) : std::wstring();
}

// One run of the writer over the tree.
class ReportRun {
public:
    // Settings and hooks are held by reference and must outlive the run.
    ReportRun(const ReportSettings& settings, const ReportHooks& hooks)
        : m_settings(settings), m_hooks(hooks)
    {
    }

    // A group that fails its filter is passed over with everything below it. Groups of the last
    // level hold the items; the others lead to their children.
    void Walk(TakeOffGroup* first, int level)
    {
        // The counter belongs to one list of siblings, so the numbers of level 6 start at 1 again
        // under the next parent, and filtered groups use up no number.
        int numbered = 0;
        for (TakeOffGroup* node = first; node != nullptr; node = node->next) {
            if (!Passes(level, node->title))
                continue;
            WriteLevelLine(level, node->title, numbered);
            if (level == kTakeOffLevels)
                WriteItems(node->firstItem);
            else
                Walk(node->firstChild, level + 1);
        }
    }

    // With no main file, as in code output without ciNetOutput, the text is dropped, so the
    // callers need not ask whether a file is open.
    void Write(const std::wstring& text)
    {
        if (m_main != nullptr)
            (void)m_main->Write(text);
    }

    // Borrowed from WriteTakeOffReport, which owns the file; it stays null when no main file is
    // written.
    host::TextFile* m_main = nullptr;
    // Must be set before Walk in a link-file run, because WriteItems passes it to the hook with
    // each item.
    LinkColumns m_linkColumns;
    std::vector<LinkRecord> m_records;
    // Holds the lines of the whole walk, since equal codes can come from groups far apart and are
    // merged only afterwards.
    std::vector<std::wstring> m_codeLines;
    std::vector<std::wstring> m_errors;

private:
    // The filter of a level: levels 1-4 the first four, 6 the fifth, 7 the sixth; the items
    // the seventh; the discipline level none.
    int FilterOf(int level) const
    {
        if (level <= 4)
            return level - 1;
        if (level == 5)
            return -1;
        // Level 5 has no place in the filter list, so the later levels move down by one more:
        // level 6 reads index 4 and level 7 index 5. Index 6 is left for PassesItem.
        return level - 2;
    }

    bool Passes(int level, const std::wstring& title) const
    {
        const int filter = FilterOf(level);
        if (filter < 0)
            return true;
        const std::wstring& value = m_settings.filters[static_cast<std::size_t>(filter)];
        return value == m_settings.allTitles || value == title;
    }

    // The option counts only together with class 1; a take-off sheet with it set is written in the
    // plain form.
    bool Zolm() const { return m_settings.zolm && m_settings.outputClass == 1; }

    void WriteLevelLine(int level, const std::wstring& title, int& numbered)
    {
        // Code output holds nothing but code lines below its index row, so it gets no headings.
        if (m_settings.outputClass == 2)
            return;
        if (Zolm()) {
            if (level == 3)
                Write(host::Format(L"\n0,,%s\n", title));
            else if (level == 6)
                Write(host::Format(L"\n1,[%d],%s\n", ++numbered, title));
            else if (level == 7)
                Write(host::Format(L"C,,(%s)\n", title));
            return;
        }
        switch (level) {
            case 1: Write(host::Format(L"\n%s\n", title)); break;
            case 2:
            case 3:
            case 4: Write(host::Format(L"%s\n", title)); break;
            case 6: Write(host::Format(L"\n[%d],,%s\n", ++numbered, title)); break;
            case 7: Write(host::Format(L",,(%s)\n", title)); break;
            default: break;
        }
    }

    // Every pair is closed by a comma, empty or not, so the five columns stay in place and the
    // next field can follow directly.
    std::wstring Attributes(const TakeOffItem& item) const
    {
        std::wstring text;
        for (std::size_t i = 0; i < 5; ++i)
            text += item.attributeTexts[i] + item.attributeSuffixes[i] + L",";
        return text;
    }

    std::wstring LengthUnit() const { return m_settings.unit == 1 ? L"mm" : L"m"; }

    // The quantity a length adds to a sum: the millimetre integer or the rounded metres.
    double LengthAddend(double length) const
    {
        // Rounds before adding, so that a sum agrees with the quantities printed above it: two
        // lengths of 1010.5 mm count 1011 each and give 2022, where rounding their total would
        // give 2021. In metres with 2 digits, 1234.5 mm becomes 1.2345 + 0.0099 = 1.2444, cut to
        // 1.24.
        return m_settings.unit == 1 ? MillimetreQuantity(length)
                                    : MetreQuantity(length, m_settings.decimals);
    }

    std::wstring LengthSumText(double sum) const
    {
        if (m_settings.unit == 1)
            return host::Format(L"%d", static_cast<int>(sum));
        return MetreText(sum, m_settings.decimals);
    }

    // The last item of the group decides whether the length or the count is written. Both sums are
    // cleared here so that the next group starts from zero.
    void WriteSubtotal(const TakeOffItem& last)
    {
        const std::wstring head = LoadText(res::kSubtotal) + L",,,,,,,,,,";
        if (last.lengthFlag != 0)
            Write(head + LengthSumText(m_lengthSum) + L"," + LengthUnit() + L"\n");
        else
            Write(head + host::Format(L"%d,%s\n", m_countSum, last.unit));
        m_lengthSum = 0;
        m_countSum = 0;
    }

    void AddToSums(const TakeOffItem& item)
    {
        if (item.lengthFlag != 0)
            m_lengthSum += LengthAddend(item.length);
        else
            m_countSum += item.count;
    }

    void WriteSerialLine(const TakeOffItem& item)
    {
        const int serial = m_hooks.serialNumber ? m_hooks.serialNumber(item) : 0;
        // An item without a serial number gets no line and is not added to the sums either, so the
        // sub-total covers just the lines written.
        if (serial == 0)
            return;
        std::wstring line = host::Format(L"%d,,%s,,", serial, item.name) + Attributes(item) +
                            host::Format(L"%.0lf,", item.installationHeight);
        // With the mark column on, a counted item gets an empty field where a length item has its
        // mark or an empty field, which keeps both kinds of line equally wide.
        const std::wstring tail = m_settings.trailingMark ? L"," : L"";
        if (item.lengthFlag != 0) {
            line += LengthQuantityText(item.length, m_settings.unit, m_settings.decimals) + L"," +
                    LengthUnit();
            if (m_settings.trailingMark)
                line += item.mark == TakeOffMark::VerticalRoute ? L",○" : L",";
        } else {
            line += host::Format(L"%d,%s", item.count, item.unit) + tail;
        }
        Write(line + L"\n");
        AddToSums(item);
    }

    void WriteGroupLine(const TakeOffItem& last, const std::vector<std::wstring>& quantities)
    {
        std::wstring line = host::Format(L"%s,,", last.name) + Attributes(last) +
                            host::Format(L"%.0lf,", last.installationHeight);
        const bool length = last.lengthFlag != 0;
        const std::wstring unit = length ? LengthUnit() : last.unit;
        // A column count of 0 or less is taken as 1; otherwise the row would never fill and the
        // padding length further down would be negative before its cast to an unsigned size.
        const int perLine = m_settings.quantityColumns > 0 ? m_settings.quantityColumns : 1;
        if (quantities.empty()) {
            // A group of empty items still gets its unit at the end of its columns.
            line += std::wstring(static_cast<std::size_t>(perLine), L',') + unit + L"\n";
        }
        // column is the place, from 1, that the next quantity takes. With 5 per line and 7
        // quantities, the first row holds five and the unit; the second starts with empty fields,
        // holds two quantities and three empty places, then the unit in the same column.
        int column = 1;
        for (std::size_t i = 0; i < quantities.size(); ++i) {
            // Lengths arrive as unrounded "%f" text in millimetres and are rounded here by the
            // same functions that LengthAddend uses, so the row and its sub-total agree.
            const std::wstring text =
                length ? LengthQuantityText(host::WtoF(quantities[i]), m_settings.unit,
                                            m_settings.decimals)
                       : quantities[i];
            if (column == perLine) {
                line += text + L"," + unit + L"\n";
                // The empty fields stand for name, attributes and height, which puts the continued
                // quantities under the first row's. They are added only when more quantities
                // follow, so a full last row leaves no blank row behind.
                if (i + 1 < quantities.size())
                    line += L",,,,,,,,";
                column = 1;
                continue;
            }
            line += text + L",";
            if (i + 1 == quantities.size())
                line += std::wstring(static_cast<std::size_t>(perLine - column), L',') + unit +
                        L"\n";
            ++column;
        }
        Write(line);
    }

    // Unlike the take-off sheet, the unit stands before the quantity here. Clearing the sums
    // replaces the reset that WriteSubtotal does for the other sheets.
    void WriteAggregateLine(const TakeOffItem& last)
    {
        std::wstring line = host::Format(L",,%s,,", last.name) + Attributes(last);
        if (last.aggregateLengthFlag != 0)
            line += LengthUnit() + L"," + LengthSumText(m_lengthSum) + L"," + last.s315;
        else
            line += host::Format(L"%s,%d,%s", last.unit, m_countSum, last.s315);
        Write(line + L"\n");
        m_lengthSum = 0;
        m_countSum = 0;
    }

    // Compares the item with the next one that passes the name filter, so a hidden item between
    // two equal ones does not split them. Groups are runs of neighbours: A, A, B, A makes three.
    // The last shown item always ends a group, as does each item when no sameGroup hook is set.
    bool EndsGroup(const TakeOffItem& item) const
    {
        const TakeOffItem* next = item.next;
        while (next != nullptr && !PassesItem(*next))
            next = next->next;
        return next == nullptr || !(m_hooks.sameGroup && m_hooks.sameGroup(item, *next));
    }

    bool PassesItem(const TakeOffItem& item) const
    {
        const std::wstring& value = m_settings.filters[kReportFilterCount - 1];
        return value == m_settings.allTitles || value == item.name;
    }

    void WriteItems(TakeOffItem* first)
    {
        std::vector<std::wstring> quantities;
        for (TakeOffItem* item = first; item != nullptr; item = item->next) {
            if (!PassesItem(*item))
                continue;
            if (m_settings.outputClass == 2 && m_settings.morvan) {
                if (m_hooks.linkRecords)
                    m_hooks.linkRecords(*item, m_linkColumns, m_records);
                continue;
            }
            if (m_settings.outputClass == 2) {
                if (m_hooks.codeLines) {
                    // The hook appends to the common list, so the lines from this mark on are this
                    // item's own. They go to the main file unmerged and also stay in the list for
                    // the aggregate file.
                    const std::size_t before = m_codeLines.size();
                    m_hooks.codeLines(*item, m_codeLines, m_errors);
                    if (m_settings.ciNetOutput)
                        for (std::size_t i = before; i < m_codeLines.size(); ++i)
                            Write(m_codeLines[i] + L"\n");
                }
                continue;
            }
            if (Zolm()) {
                int named = 0;
                const std::vector<std::wstring> names =
                    m_hooks.zolmNames ? m_hooks.zolmNames(*item, named) : std::vector<std::wstring>();
                m_zolm.Add(*item, names, named, m_hooks.zolmCode);
                if (EndsGroup(*item))
                    Write(m_zolm.Take(*item, m_settings.unit, m_settings.decimals));
                continue;
            }
            const bool empty = IsEmptyItem(*item);
            if (m_settings.outputClass == 0 && m_settings.serialNumbers != 0) {
                if (!empty)
                    WriteSerialLine(*item);
                // Asked for empty items too: if an empty item closes the group and were skipped,
                // the sub-total would be missing and the sum would run on into the next group.
                if (EndsGroup(*item))
                    WriteSubtotal(*item);
                continue;
            }
            if (!empty) {
                // Sums are needed by both sheets, the single quantities only by the take-off
                // sheet's group line.
                AddToSums(*item);
                if (m_settings.outputClass == 0)
                    quantities.push_back(item->lengthFlag != 0
                                             ? host::Format(L"%f", item->length)
                                             : host::Format(L"%d", item->count));
            }
            if (!EndsGroup(*item))
                continue;
            if (m_settings.outputClass == 1) {
                WriteAggregateLine(*item);
                continue;
            }
            // The list must be emptied before the next group, or its line would repeat these
            // quantities.
            WriteGroupLine(*item, quantities);
            quantities.clear();
            WriteSubtotal(*item);
        }
    }

    const ReportSettings& m_settings;
    const ReportHooks& m_hooks;
    double m_lengthSum = 0;
    int m_countSum = 0;
    ZolmBatch m_zolm;
};

// Changes the items in the tree itself, and the change outlasts the run. The millimetre rounding
// relies on it: -1500.5 becomes 1500.5 and gives 1501, whereas the negative value would be cut to
// -1499.
void MakeNonNegative(TakeOffGroup* first)
{
    for (TakeOffGroup* node = first; node != nullptr; node = node->next) {
        for (TakeOffItem* item = node->firstItem; item != nullptr; item = item->next) {
            item->count = std::abs(item->count);
            item->length = std::fabs(item->length);
        }
        MakeNonNegative(node->firstChild);
    }
}

ReportResult Failed(unsigned id, bool freeTree)
{
    return {id, true, freeTree};
}

// Writes lines to a new version of path; false when it cannot be opened or put in place.
bool WriteLines(const std::wstring& path, const std::wstring& first,
                const std::vector<std::wstring>& lines)
{
    host::TextFile file;
    if (file.Open(path, L"w", host::TextFile::kAnsi) != host::Status::Ok)
        return false;
    // Empty first text means no heading line, as for the error file. After a failed write the
    // remaining lines are not tried.
    bool ok = first.empty() || file.Write(first + L"\n") == host::Status::Ok;
    for (const std::wstring& line : lines)
        ok = ok && file.Write(line + L"\n") == host::Status::Ok;
    // Close stands first in the test so that it is called even after a failed write.
    return file.Close() == host::Status::Ok && ok;
}

}  // namespace report_writer_local

std::wstring AggregateFileName(const std::wstring& outputPath, bool trailingMark)
{
    return report_writer_local::BaseName(outputPath) + LoadText(res::kAggregateSuffix) +
           (trailingMark ? L".csv" : L".txt");
}

// Can equal the output path itself when that ends in ".csv"; the link-file run opens no main file,
// so the two do not meet.
std::wstring LinkFileName(const std::wstring& outputPath)
{
    return report_writer_local::BaseName(outputPath) + L".csv";
}

std::wstring ErrorFileName(const std::wstring& outputPath)
{
    return report_writer_local::BaseName(outputPath) + L".err";
}

ReportResult WriteTakeOffReport(TakeOffGroup* root, const ReportSettings& settings,
                                const ReportHooks& hooks)
{
    using namespace report_writer_local;
    MakeNonNegative(root);
    ReportRun run(settings, hooks);
    const bool codes = settings.outputClass == 2;
    // The index row is checked before any file is opened, so that a table without one leaves
    // every file as it was.
    static const TableRows kNoTable;
    const TableRows& table = hooks.ciNetCodes != nullptr ? *hooks.ciNetCodes : kNoTable;
    if (codes && settings.morvan) {
        const std::optional<LinkColumns> columns = FindLinkColumns(table, settings.separator);
        if (!columns)
            return Failed(res::kNoMorvanIndexRow, false);
        // From here the link-file run goes its own way: the walk only gathers records, and they
        // are written in one go with the index line on top.
        run.m_linkColumns = *columns;
        run.Walk(root, 1);
        const std::vector<std::wstring> lines = LinkFileLines(
            run.m_records, *columns, settings.separator, settings.unit, settings.socketLength);
        if (!WriteLines(LinkFileName(settings.outputPath), columns->indexLine, lines))
            return Failed(res::kCannotWriteAggregate, true);
        return {res::kCiNetDone, false, true};
    }
    // Filled for code output only. The later uses of index are all on paths where codes is true
    // and the row was found.
    std::optional<CodeIndex> index;
    if (codes) {
        static const TableRows kNoRows;
        index = FindCodeIndex(hooks.ciNetCodes != nullptr ? *hooks.ciNetCodes : kNoRows,
                              settings.separator);
        if (!index)
            return Failed(res::kNoIndexRow, false);
    }
    host::TextFile main;
    // Code output without ciNetOutput opens no main file; its walk just collects lines for the
    // files written below.
    if (!codes || settings.ciNetOutput) {
        if (main.Open(settings.outputPath, L"w", host::TextFile::kAnsi) != host::Status::Ok)
            return Failed(res::kCannotWriteOutput, false);
        run.m_main = &main;
    }
    if (!codes && settings.zolm && settings.outputClass == 1) {
        run.Write(LoadText(res::kZolmHeading));
    } else if (!codes) {
        run.Write(settings.outputPath + L"\n");
        static constexpr const wchar_t* kFilterLines[kReportFilterCount] = {
            L"工事区分（大）, %s\n", L"工事区分（中）, %s\n", L"工事科目, %s\n", L"エリア, %s\n",
            L"工事細目, %s\n",       L"共通項目, %s\n",       L"積算名称, %s\n"};
        // The heading texts and the filters share one order, so a filter moved in one list must be
        // moved in the other.
        for (int i = 0; i < kReportFilterCount; ++i)
            run.Write(host::Format(kFilterLines[i], settings.filters[static_cast<std::size_t>(i)]));
        run.Write(L"\n" + host::Format(L"階名称, %s\n", settings.floorName) + L"\n");
    } else if (settings.ciNetOutput) {
        run.Write(index->line + L"\n");
    }
    run.Walk(root, 1);
    // The main file is closed before the side files are written, and a failure here ends the run
    // without them.
    if (main.IsOpen() && main.Close() != host::Status::Ok)
        return Failed(res::kCannotWriteOutput, false);
    if (!codes)
        return {settings.outputClass == 0 ? res::kTakeOffSheetDone : res::kAggregateSheetDone,
                false, true};
    // With no code lines the aggregate file is not written, and one from an earlier run stays as
    // it was; the error file below follows the same rule.
    if (!run.m_codeLines.empty()) {
        std::vector<std::wstring> merged;
        // Lines are merged one by one in walk order, with the quantity found at the field the
        // index row gave.
        for (const std::wstring& line : run.m_codeLines)
            MergeCodeLine(merged, line, settings.separator, index->quantityField);
        if (!WriteLines(AggregateFileName(settings.outputPath, settings.trailingMark), index->line,
                        merged))
            return Failed(res::kCannotWriteAggregate, true);
    }
    if (!run.m_errors.empty() &&
        !WriteLines(ErrorFileName(settings.outputPath), L"", run.m_errors))
        return Failed(res::kCannotWriteErrors, true);
    return {res::kCiNetDone, false, true};
}

}  // namespace kxreport
