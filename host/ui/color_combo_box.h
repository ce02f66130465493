// A drop-list combo box of colour indexes: ByLayer, ByBlock and the index colours 1-255, each
// drawn as a swatch with its name. Items carry their colour index as item data, so the
// selection is read and set by index rather than by row.
#pragma once

#include "host/export.h"
#include "host/ui/combo_box.h"

#include <string>

namespace host {

constexpr int kColorIndexByBlock = 0;
constexpr int kColorIndexByLayer = 256;

class HOST_API ColorComboBox : public ComboBox {
public:
    ~ColorComboBox() override;

    // Creates the combo box as a child of parent (drop-list, owner-drawn, with strings) and fills
    // it. False when the window cannot be created.
    bool Create(WindowHandle parent, int id, const RectPx& rect);
    // Fills a bound combo box (one made by a dialog template, say) with ByLayer, ByBlock and
    // 1-255 in that order, replacing what it held; the selection is cleared.
    void FillColors();

    // The selected colour index; -1 when nothing is selected.
    int SelectedColorIndex() const;
    // Selects the row of colorIndex; false (selection unchanged) when the list has no such row.
    bool SelectColorIndex(int colorIndex);

    // "ByLayer", "ByBlock", "Red" ... "White" for 1-7, else "Color 8" ...
    static std::wstring ColorName(int colorIndex);

protected:
    // Draws the swatch and name of a row or of the field.
    bool OnReflected(Message& m, LResult& result) override;
};

}  // namespace host
