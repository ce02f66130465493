#include "sheetlink/book/recalculation.h"

#include "sheetlink/book/worksheet.h"

#include "host/base/text.h"

#include <ixion/cell_access.hpp>
#include <ixion/formula.hpp>
#include <ixion/formula_name_resolver.hpp>
#include <ixion/formula_tokens.hpp>
#include <ixion/model_context.hpp>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace sheetlink::book {

namespace {

// A formula element as the part had it: its text, and for a shared formula its group.
struct FormulaElement {
    std::string text;
    bool shared = false;
    int group = -1;
};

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

ixion::abs_address_t AddressOf(int row, int column)
{
    return ixion::abs_address_t(0, row - 1, column - 1);
}

void SetValueCell(ixion::model_context& model, const ixion::abs_address_t& at,
                  const CellValue& value)
{
    switch (value.kind) {
        case ValueKind::Number:
            model.set_numeric_cell(at, value.number);
            break;
        case ValueKind::Boolean:
            model.set_boolean_cell(at, value.number != 0.0);
            break;
        case ValueKind::Text:
            model.set_string_cell(at, host::ToUtf8(value.text));
            break;
        case ValueKind::Empty:
        case ValueKind::Error:
            break;
    }
}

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

bool RecalculateSheet(Worksheet& sheet)
{
    ixion::model_context model;
    model.append_sheet("sheet");
    const auto resolver =
        ixion::formula_name_resolver::get(ixion::formula_name_resolver_t::excel_a1, &model);
    struct Pending {
        Cell* cell;
        ixion::abs_address_t at;
        FormulaElement formula;
    };
    std::vector<Pending> formulas;
    for (auto& [rowNumber, row] : sheet.Rows())
        for (auto& [column, cell] : row.cells) {
            const ixion::abs_address_t at = AddressOf(rowNumber, column);
            if (cell.formula.empty())
                SetValueCell(model, at, cell.value);
            else
                formulas.push_back({&cell, at, ParseElement(cell.formula)});
        }
    if (formulas.empty())
        return true;
    // A shared formula's text stands in its first cell; the others share its tokens, whose
    // references are relative, so each cell reads its own neighbours.
    std::map<int, ixion::formula_tokens_store_ptr_t> groups;
    ixion::abs_range_set_t registered;
    for (const Pending& p : formulas) {
        try {
            ixion::formula_tokens_store_ptr_t tokens;
            if (p.formula.shared && p.formula.text.empty()) {
                const auto group = groups.find(p.formula.group);
                if (group == groups.end())
                    continue;
                tokens = group->second;
            } else {
                tokens = ixion::formula_tokens_store::create();
                tokens->get() = ixion::parse_formula_string(model, p.at, *resolver, p.formula.text);
                if (p.formula.shared)
                    groups[p.formula.group] = tokens;
            }
            model.set_formula_cell(p.at, tokens);
            ixion::register_formula_cell(model, p.at);
            registered.insert(ixion::abs_range_t(p.at));
        } catch (const std::exception&) {
            continue;  // keeps its cached value
        }
    }
    if (registered.empty())
        return false;
    try {
        const auto sorted = ixion::query_and_sort_dirty_cells(model, {}, &registered);
        ixion::calculate_sorted_cells(model, sorted, 0);
    } catch (const std::exception&) {
        return false;
    }
    for (const Pending& p : formulas)
        if (registered.count(ixion::abs_range_t(p.at)) != 0)
            if (auto value = ResultOf(model, p.at))
                p.cell->value = std::move(*value);
    return true;
}

}  // namespace sheetlink::book
