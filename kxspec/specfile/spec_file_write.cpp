// The spec writer: five passes over the tables, one per kind of the material list.
#include "kxspec/specfile/spec_file.h"

#include "kxspec/tables/attr_params.h"
#include "kxspec/tables/spec_state.h"
#include "kxspec/tables/table_text.h"

#include "host/base/format.h"
#include "host/base/text_file.h"

namespace kxspec {

namespace {

constexpr int kKinds = 5;

// What follows the material on its MATERIAL line: an element, or a boss size and boss.
struct RowMaterialTail {
    std::wstring element;
    std::wstring bossSize;
    std::wstring boss;
};

// Searches the row group's own records for the material chosen in the cell. When none matches, all
// three texts stay empty and the line carries the material alone.
RowMaterialTail TailOf(const SpecRowDef& group, const std::wstring& material)
{
    RowMaterialTail tail;
    for (const MaterialRecord& record : group.materials) {
        if (record.material != material)
            continue;
        tail.element = record.currentElement;  // the last record found supplies both
        if (record.kind == 0) {
            tail.bossSize = record.bossSize;
            tail.boss = record.boss;
        }
    }
    return tail;
}

// The element wins over boss data. Material "M" with element "E" gives "MATERIAL=M,E"; with only
// the boss size "20" it gives "MATERIAL=M,20,", the second comma keeping the place of the empty
// boss.
std::wstring MaterialLine(const std::wstring& material, const RowMaterialTail& tail)
{
    if (!tail.element.empty())
        return host::Format(L"MATERIAL=%s,%s\n", material, tail.element);
    if (!tail.bossSize.empty() || !tail.boss.empty())
        return host::Format(L"MATERIAL=%s,%s,%s\n", material, tail.bossSize, tail.boss);
    return host::Format(L"MATERIAL=%s\n", material);
}

// Counts rows of one name over the whole file: the first row, or a row whose name differs from
// the one before, starts again at 1.
struct RowNumbering {
    bool started = false;
    std::wstring previous;
    int number = 0;
    // Only neighbouring rows are compared: the names A, A, B, A get 1, 2, 1, 1.
    int Next(const std::wstring& name)
    {
        if (!started || name != previous) {
            started = true;
            previous = name;
            number = 1;
        } else {
            ++number;
        }
        return number;
    }
};

void AppendAttributes(const SpecTableContent& table, int dataRow, const AttrParamTable* params,
                      std::wstring& text)
{
    // Counts grid columns, not groups: each group moves it on by its span, and this must happen
    // before the skip below or later groups would read the wrong cells.
    int column = 0;
    for (const SpecColumnDef& group : *table.columns) {
        const int first = column;
        column += group.span;
        // Skips the header columns and the lower size, upper size and material behind them: with
        // one header column, attributes begin at column 4. Only the first column of a group is
        // read.
        if (first < table.headerColumns + 3)
            continue;
        const std::wstring cell = table.cell(dataRow, first);
        // A typed value is written as it stands, while a list text needs its code. A text without
        // a code yields an empty value, and then no line is written.
        const std::wstring value = group.flag == 1 ? cell
                                   : params != nullptr ? params->CodeOfText(group.kind, cell)
                                                       : std::wstring();
        if (!value.empty())
            text += host::Format(L"%s=%s,%d\n", group.kind, value, group.flag);
    }
}

}  // namespace

const std::wstring& RowName(const SpecRowDef& group, int headerColumns)
{
    return headerColumns == 2 ? group.category : group.title;
}

std::wstring SpecFileText(const std::vector<SpecTableContent>& tables,
                          const std::vector<FromToEntry>& sizes, int bSize,
                          const AttrParamTable* params)
{
    std::wstring text;
    // Declared outside the loops so that the numbering runs on across tables and kinds, unlike
    // counter, which starts again for each kind.
    RowNumbering numbering;
    for (int kind = 0; kind < kKinds; ++kind) {
        int counter = 0;
        for (const SpecTableContent& table : tables) {
            const int h = table.headerColumns;
            int dataRow = 0;
            for (const SpecRowDef& group : *table.rows) {
                // dataRow advances in the loop header, so rows passed over by a continue still
                // count and the cell addresses stay right.
                for (int i = 0; i < group.count; ++i, ++dataRow) {
                    // The first record's kind decides for the whole group; a group without records
                    // is written in no pass.
                    if (group.materials.empty() || group.materials.front().kind != kind)
                        continue;
                    const std::wstring& name = RowName(group, h);
                    ++counter;
                    // Taken before the checks below, so a row left blank still uses up a number of
                    // its name.
                    const int number = numbering.Next(name);
                    text += host::Format(L"[%d-%03d]\n", kind, counter);
                    // The answers of the look-ups are ignored because a label that is not found
                    // leaves the size empty, which is all the test below needs.
                    std::wstring lower, upper;
                    (void)ValueOfLabel(sizes, table.cell(dataRow, h), bSize, lower);
                    (void)ValueOfLabel(sizes, table.cell(dataRow, h + 1), bSize, upper);
                    if (lower.empty() && upper.empty())
                        continue;  // a header alone keeps the numbers without gaps
                    const std::wstring material = table.cell(dataRow, h + 2);
                    if (material.empty())
                        continue;
                    // One empty size is allowed: an upper size of 100 alone gives "FROMTO=-100".
                    text += host::Format(L"NAME=%s\nNO=%d\nFROMTO=%s-%s\n", name, number, lower,
                                         upper);
                    text += MaterialLine(material, TailOf(group, material));
                    AppendAttributes(table, dataRow, params, text);
                }
            }
        }
    }
    return text;
}

bool WriteSpecFile(const std::wstring& path, const std::wstring& text)
{
    host::TextFile file;
    if (file.Open(host::PathArg(path), L"w", host::TextFile::kAnsi) != host::Status::Ok)
        return false;
    if (file.Write(EscapeForAnsi(text)) != host::Status::Ok) {
        (void)file.Close();  // the replacement is dropped; the old spec stays
        return false;
    }
    // A failed close counts as a failed write, so true means that open, write and close all
    // succeeded.
    return file.Close() == host::Status::Ok;
}

}  // namespace kxspec
