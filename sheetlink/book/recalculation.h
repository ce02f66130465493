// Recalculation of a worksheet's formulas after values were written into it, so that a read
// shows what the workbook then shows. The formulas are evaluated by libixion in a model of the
// sheet built at the first write and kept while the sheet stays selected: each later write
// recalculates only the formulas that depend on the cells written. Formulas stay as they were
// read; each formula cell's value is the one its formula now gives.
#pragma once

#include "sheetlink/book/cell_area.h"

#include <memory>

namespace sheetlink::book {

class Worksheet;

class SheetRecalculation {
public:
    // Builds the model of the sheet and recalculates every formula once. A formula the
    // evaluator cannot read, or one calling a function it does not know, keeps its value.
    explicit SheetRecalculation(const std::shared_ptr<Worksheet>& sheet);
    ~SheetRecalculation();
    SheetRecalculation(const SheetRecalculation&) = delete;
    SheetRecalculation& operator=(const SheetRecalculation&) = delete;

    // Whether this is the model of that sheet (false once the sheet is gone).
    bool IsFor(const std::shared_ptr<Worksheet>& sheet) const;
    // The area's cells hold new values (a value written over a formula replaces it): the model
    // takes them and the formulas that depend on them get their new values in the sheet.
    void CellsChanged(const CellArea& area);

private:
    struct Model;
    std::unique_ptr<Model> m_model;
};

}  // namespace sheetlink::book
