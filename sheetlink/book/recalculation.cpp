/*
 * Keeps the formula results of one worksheet current by mirroring its cells into an ixion model.
 * The constructor loads the constants, registers the formulas it can parse and calculates them
 * once; CellsChanged later copies altered cells into the model and recalculates what depends on
 * them. Results return to the sheet through WriteBack, which touches only cells listed in the
 * model's formula set. A formula that cannot be evaluated leaves the stored value in place. The
 * sheet is held weakly, and it must already contain the new values when CellsChanged is called.
 */
#include "sheetlink/book/recalculation.h"

#include "sheetlink/book/worksheet.h"

#include "host/base/text.h"

#include <ixion/cell_access.hpp>
#include <ixion/formula.hpp>
#include <ixion/formula_name_resolver.hpp>
#include <ixion/formula_tokens.hpp>
#include <ixion/model_context.hpp>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace sheetlink::book {

namespace {

// A formula element as the part had it: its text, and for a shared formula its group.
struct FormulaElement {
    // Empty in the cells that only refer to a shared formula; the constructor takes their tokens
    // from the group.
    std::string text;
    bool shared = false;
    int group = -1;
};

// Reads the stored XML of a cell's formula, which also resolves entities: A1&lt;B1 becomes A1<B1.
// If the XML does not load, the result is an unshared formula with empty text; a missing group
// number reads as -1.
FormulaElement ParseElement(const std::string& element)
{
    pugi::xml_document doc;
    FormulaElement formula;
    if (!doc.load_string(element.c_str()))
        return formula;
    const pugi::xml_node f = doc.first_child();
    formula.text = f.text().get();
    formula.shared = std::string(f.attribute("t").value()) == "shared";
    formula.group = f.attribute("si").as_int(-1);
    return formula;
}

// Sheet rows and columns count from 1 and ixion's from 0, so row 3, column 2 becomes (0, 2, 1).
// The first 0 is the one sheet appended by the constructor.
ixion::abs_address_t AddressOf(int row, int column)
{
    return ixion::abs_address_t(0, row - 1, column - 1);
}

// An empty result tells WriteBack to leave the cell's present value alone.
std::optional<CellValue> ResultOf(const ixion::model_context& model, const ixion::abs_address_t& at)
{
    const ixion::cell_access cell = model.get_cell_access(at);
    switch (cell.get_value_type()) {
        case ixion::cell_value_t::numeric:
            return CellValue::OfNumber(cell.get_numeric_value());
        case ixion::cell_value_t::boolean:
            return CellValue::OfBoolean(cell.get_boolean_value());
        case ixion::cell_value_t::string:
            return CellValue::OfText(host::FromUtf8(cell.get_string_value()));
        case ixion::cell_value_t::error:
            // A function the evaluator does not know keeps the value the application stored.
            if (cell.get_error_value() == ixion::formula_error_t::name_not_found)
                return std::nullopt;
            return CellValue::OfError(
                host::FromUtf8(ixion::get_formula_error_name(cell.get_error_value())));
        default:
            return std::nullopt;
    }
}

}  // namespace

struct SheetRecalculation::Model {
    // Declared before the resolver, which is given a pointer to it; members are destroyed in
    // reverse order, so the context outlives the resolver.
    ixion::model_context context;
    std::unique_ptr<ixion::formula_name_resolver> resolver;
    std::weak_ptr<Worksheet> sheet;
    std::set<std::pair<int, int>> formulas;  // (row, column), 1-based, of registered formulas

    // Puts a plain value into the model. An Empty value clears the cell, so that formulas no
    // longer read what stood there before.
    void SetValue(const ixion::abs_address_t& at, const CellValue& value)
    {
        switch (value.kind) {
            case ValueKind::Number:
                context.set_numeric_cell(at, value.number);
                break;
            case ValueKind::Boolean:
                context.set_boolean_cell(at, value.number != 0.0);
                break;
            case ValueKind::Text:
                context.set_string_cell(at, host::ToUtf8(value.text));
                break;
            case ValueKind::Empty:
            case ValueKind::Error:
                context.empty_cell(at);
                break;
        }
    }

    // The calculated values of the formula cells among the ranges, into the sheet.
    void WriteBack(Worksheet& target, const std::vector<ixion::abs_range_t>& ranges)
    {
        // The ranges count from 0 and the sheet's maps and the formula set from 1, hence the + 1
        // below. Cells are looked up with find so that writing results does not create rows or
        // cells.
        auto& rows = target.Rows();
        for (const ixion::abs_range_t& range : ranges)
            for (ixion::row_t r = range.first.row; r <= range.last.row; ++r)
                for (ixion::col_t c = range.first.column; c <= range.last.column; ++c) {
                    // Cells that are not registered formulas hold entered or cached values, which
                    // a result must not replace.
                    if (formulas.count({r + 1, c + 1}) == 0)
                        continue;
                    const auto row = rows.find(r + 1);
                    if (row == rows.end())
                        continue;
                    const auto cell = row->second.cells.find(c + 1);
                    if (cell == row->second.cells.end())
                        continue;
                    if (auto value = ResultOf(context, ixion::abs_address_t(0, r, c)))
                        cell->second.value = std::move(*value);
                }
    }
};

SheetRecalculation::SheetRecalculation(const std::shared_ptr<Worksheet>& sheet)
    : m_model(std::make_unique<Model>())
{
    Model& m = *m_model;
    m.sheet = sheet;
    m.context.append_sheet("sheet");
    m.resolver =
        ixion::formula_name_resolver::get(ixion::formula_name_resolver_t::excel_a1, &m.context);
    // Formulas wait here until the loop has put all plain values into the model.
    struct Pending {
        int row, column;
        FormulaElement formula;
    };
    std::vector<Pending> pending;
    for (auto& [rowNumber, row] : sheet->Rows())
        for (auto& [column, cell] : row.cells) {
            if (cell.formula.empty())
                m.SetValue(AddressOf(rowNumber, column), cell.value);
            else
                pending.push_back({rowNumber, column, ParseElement(cell.formula)});
        }
    // A shared formula's text stands in its first cell; the others share its tokens, whose
    // references are relative, so each cell reads its own neighbours.
    std::map<int, ixion::formula_tokens_store_ptr_t> groups;
    ixion::abs_range_set_t registered;
    for (const Pending& p : pending) {
        const ixion::abs_address_t at = AddressOf(p.row, p.column);
        // The try covers one formula at a time, so one that cannot be parsed does not stop the
        // rest.
        try {
            ixion::formula_tokens_store_ptr_t tokens;
            if (p.formula.shared && p.formula.text.empty()) {
                const auto group = groups.find(p.formula.group);
                // A sharing cell depends on its group's text having been parsed earlier in this
                // loop; otherwise it is skipped and keeps its cached value.
                if (group == groups.end())
                    continue;
                tokens = group->second;
            } else {
                tokens = ixion::formula_tokens_store::create();
                // Parsing is relative to the cell at hand. If B1 holds A1*2 for its group, B2 uses
                // the same tokens and reads A2.
                tokens->get() =
                    ixion::parse_formula_string(m.context, at, *m.resolver, p.formula.text);
                if (p.formula.shared)
                    groups[p.formula.group] = tokens;
            }
            // The formula has to be in the context before it is registered, as registering links
            // it to the cells it reads. The set is filled last, so it lists only formulas for
            // which both steps succeeded.
            m.context.set_formula_cell(at, tokens);
            ixion::register_formula_cell(m.context, at);
            registered.insert(ixion::abs_range_t(at));
            m.formulas.insert({p.row, p.column});
        } catch (const std::exception&) {
            continue;  // keeps its cached value
        }
    }
    if (registered.empty())
        return;
    try {
        // No cell counts as modified yet, so the registered formulas are themselves passed as
        // dirty. Sorting puts a formula after those it reads.
        const auto sorted = ixion::query_and_sort_dirty_cells(m.context, {}, &registered);
        ixion::calculate_sorted_cells(m.context, sorted, 0);
        m.WriteBack(*sheet, sorted);
    } catch (const std::exception&) {
        // With the set empty, later CellsChanged calls still update the model but return before
        // calculating.
        m.formulas.clear();  // nothing calculated: the cached values stay
    }
}

// Defined here because the unique_ptr needs the complete Model to delete it.
SheetRecalculation::~SheetRecalculation() = default;

bool SheetRecalculation::IsFor(const std::shared_ptr<Worksheet>& sheet) const
{
    // An expired pointer locks to null and would equal a null argument, so expiry is tested first.
    return !m_model->sheet.expired() && m_model->sheet.lock() == sheet;
}

// Both corners of the area are included and count from 1. The values are read from the sheet, so
// the change has to be made there first.
void SheetRecalculation::CellsChanged(const CellArea& area)
{
    Model& m = *m_model;
    const std::shared_ptr<Worksheet> sheet = m.sheet.lock();
    if (!sheet)
        return;
    ixion::abs_range_set_t modified;
    auto& rows = sheet->Rows();
    for (int r = area.first.row; r <= area.last.row; ++r)
        for (int c = area.first.column; c <= area.last.column; ++c) {
            const ixion::abs_address_t at = AddressOf(r, c);
            // A changed cell stops being a formula in the model and counts as its plain value.
            // Unregistering comes before SetValue because it needs the formula still in the
            // context to find the links to remove.
            if (m.formulas.erase({r, c}) != 0)
                ixion::unregister_formula_cell(m.context, at);
            const auto row = rows.find(r);
            const Cell* cell = nullptr;
            if (row != rows.end()) {
                const auto found = row->second.cells.find(c);
                if (found != row->second.cells.end())
                    cell = &found->second;
            }
            // A cell missing from the sheet is passed as Empty, which clears its old value in the
            // model.
            m.SetValue(at, cell != nullptr ? cell->value : CellValue{});
            modified.insert(ixion::abs_range_t(at));
        }
    if (m.formulas.empty())
        return;
    try {
        // Only formulas that depend on the modified cells, directly or through others, are
        // calculated: with C1 as A1+B1, a change to A1 renews C1.
        const auto sorted = ixion::query_and_sort_dirty_cells(m.context, modified);
        ixion::calculate_sorted_cells(m.context, sorted, 0);
        m.WriteBack(*sheet, sorted);
    } catch (const std::exception&) {
        // The dependents keep the values they had.
    }
}

}  // namespace sheetlink::book
