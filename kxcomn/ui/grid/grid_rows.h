// The virtual grid's rows (only their count and common height) and its fixed columns.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/painting.h"

class CVirtualGridCtrl;

inline constexpr int kGridRowDefaultHeight = 17;

class KXCOMN_API CGridRows {
public:
    explicit CGridRows(CVirtualGridCtrl* grid);
    virtual ~CGridRows();

    // Clamped to [0, GetMaxCount()]; a change runs the grid's rows-changed sequence.
    virtual void SetCount(int count);
    virtual void Changed();

    int GetCount() const { return m_count; }
    // 2147483645 / height - 2 (2147483645 for a height that is not positive).
    int GetMaxCount() const;
    int GetHeight() const { return m_height; }
    // A negative height counts as 0 (auto height: the grid's measured height is taken instead);
    // a count above the new maximum is cut to it.
    void SetHeight(int height);
    // On: the height follows the grid font, check boxes, images and grid lines.
    void SetAutoHeight(bool on);
    bool GetAutoHeight() const { return m_autoHeight; }

private:
    CVirtualGridCtrl* m_grid = nullptr;
    int m_count = 0;
    int m_height = kGridRowDefaultHeight;
    bool m_autoHeight = false;
};

class KXCOMN_API CGridFixed {
public:
    explicit CGridFixed(CVirtualGridCtrl* grid);
    virtual ~CGridFixed();

    // Clamped to [0, last column]; a change runs the grid's fixed-changed sequence.
    virtual void SetCount(int count);
    virtual void GridFontChanged(const host::FontSpec& font);
    virtual void GridColorChanged(host::Rgb color);
    virtual void Changed();

    int GetCount() const { return m_count; }
    host::Rgb GetColor() const { return m_color; }
    void SetColor(host::Rgb color);
    // On: the fixed columns take the grid colour, now and at each UpdateColors.
    void SetGridColor(bool on);
    bool GetGridColor() const { return m_gridColor; }
    // The fixed columns keep their own font from now on, whatever the grid font becomes.
    void ClearGridFont();
    bool GetGridFont() const { return m_gridFont; }
    bool GetFlat() const { return m_flat; }
    void SetFlat(bool flat);
    const host::FontSpec& GetFont() const { return m_font; }

private:
    CVirtualGridCtrl* m_grid = nullptr;
    int m_count = 0;
    host::Rgb m_color;
    bool m_gridColor = false;
    host::FontSpec m_font;
    bool m_gridFont = true;
    bool m_flat = true;
};
