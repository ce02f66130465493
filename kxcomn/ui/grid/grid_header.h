// The virtual grid's header: a tree of sections over the columns (a section with sub-sections
// spans them, a leaf stands over one column), rebuilt from the columns while synchronised, and
// laid out into client rectangles.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/geometry_px.h"
#include "host/ui/painting.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class ImageList;
}
class CVirtualGridCtrl;
class CGridHeader;
class CGridHeaderSection;

class KXCOMN_API CGridHeaderSections {
public:
    CGridHeaderSections(CGridHeader* header, CGridHeaderSection* ownerSection);
    virtual ~CGridHeaderSections();
    CGridHeaderSections(const CGridHeaderSections&) = delete;
    // Deep copy of the other list (the sub-sections too), pointed at this list's header.
    CGridHeaderSections& operator=(const CGridHeaderSections& other);

    // A section was added or removed: the header's refresh follows when it belongs to a grid.
    virtual void Changed();
    virtual CGridHeader* GetHeader() const { return m_header; }

    int GetCount() const { return static_cast<int>(m_items.size()); }
    // Throws std::invalid_argument for an index outside the list.
    CGridHeaderSection& GetAt(int index) const;
    CGridHeaderSection& Add();
    void RemoveAt(int index);
    CGridHeaderSection* GetOwnerSection() const { return m_ownerSection; }
    // The deepest nesting below this list: 0 when none of its sections has sub-sections.
    int GetMaxLevel() const;

private:
    friend class CGridHeader;
    CGridHeader* m_header = nullptr;
    CGridHeaderSection* m_ownerSection = nullptr;
    std::vector<std::unique_ptr<CGridHeaderSection>> m_items;
};

class KXCOMN_API CGridHeaderSection {
public:
    explicit CGridHeaderSection(CGridHeaderSections* owner);
    virtual ~CGridHeaderSection();
    CGridHeaderSection(const CGridHeaderSection&) = delete;
    CGridHeaderSection& operator=(const CGridHeaderSection&) = delete;

    virtual void Changed() {}

    CGridHeaderSections& GetSections() { return m_sections; }
    const CGridHeaderSections& GetSections() const { return m_sections; }
    bool HasSubSections() const { return m_sections.GetCount() > 0; }
    CGridHeaderSections* GetOwner() const { return m_owner; }
    CGridHeader* GetHeader() const { return m_owner != nullptr ? m_owner->GetHeader() : nullptr; }
    // The number of sections above this one.
    int GetLevel() const;
    // Shown when a sub-section is, else when its column exists and is visible, else always.
    bool IsVisible() const;

    void SetCaption(const std::wstring& caption);
    void SetAlignment(int alignment);
    void SetWordWrap(bool wordWrap);
    // A negative width is ignored; for a section beyond the last column with sub-sections the
    // difference goes to its last sub-section, recursively.
    void SetWidth(int width);

    const std::wstring& GetCaption() const { return m_caption; }
    int GetAlignment() const { return m_alignment; }
    bool GetWordWrap() const { return m_wordWrap; }
    int GetWidth() const { return m_width; }
    host::Rgb GetColor() const { return m_color; }
    host::Rgb GetTextColor() const { return m_textColor; }
    void SetColors(host::Rgb back, host::Rgb text) { m_color = back, m_textColor = text; }
    // Laid out by the header (client coordinates, before scrolling); the column of a leaf, of
    // the last leaf below a section with sub-sections.
    const host::RectPx& GetBoundsRect() const { return m_bounds; }
    int GetColumnIndex() const { return m_columnIndex; }

private:
    friend class CGridHeader;
    friend class CGridHeaderSections;
    CGridHeaderSections* m_owner = nullptr;
    CGridHeaderSections m_sections;
    std::wstring m_caption;
    host::Rgb m_color;
    host::Rgb m_textColor;
    int m_width = 64;
    int m_alignment = 0;
    bool m_wordWrap = false;
    host::RectPx m_bounds{};
    int m_columnIndex = -1;
};

class KXCOMN_API CGridHeader {
public:
    explicit CGridHeader(CVirtualGridCtrl* grid);
    virtual ~CGridHeader();
    CGridHeader(const CGridHeader&) = delete;
    CGridHeader& operator=(const CGridHeader&) = delete;

    // Lays the sections out over the columns.
    virtual void UpdateSections();
    virtual void GridFontChanged(const host::FontSpec&) {}
    virtual void GridColorChanged(host::Rgb) {}
    // Runs the grid's header refresh (or only the layout without a grid window).
    virtual void Changed();

    CVirtualGridCtrl* GetGrid() const { return m_grid; }
    CGridHeaderSections& GetSections() { return m_sections; }
    const CGridHeaderSections& GetSections() const { return m_sections; }
    // (maximum nesting level + 1) x section height.
    int GetHeight() const;
    int GetSectionHeight() const { return m_sectionHeight; }
    void SetSectionHeight(int height);
    // On: the section height follows the grid font, the header images, the colour and the look.
    void SetAutoHeight(bool on);
    bool GetAutoHeight() const { return m_autoHeight; }
    // Measures the section height again under auto height.
    void UpdateAutoHeight();

    // Deep copy into the top-level sections, then synchronisation off.
    void SetSections(const CGridHeaderSections& sections);
    void SetSynchronized(bool on);
    void SetAutoSynchronize(bool on);
    void SetFullSynchronizing(bool on);
    bool GetSynchronized() const { return m_synchronized; }
    bool GetAutoSynchronize() const { return m_autoSynchronize; }
    bool GetFullSynchronizing() const { return m_fullSynchronizing; }
    // Builds the sections from the columns (and lays them out).
    void SynchronizeSections();

    void SetColor(host::Rgb color);
    void SetGridColor(bool on);
    void SetFlat(bool flat);
    void SetImageList(host::ImageList* images);
    void SetGridFont(bool on);
    host::Rgb GetColor() const { return m_color; }
    bool GetGridColor() const { return m_gridColor; }
    bool GetFlat() const { return m_flat; }
    bool GetGridFont() const { return m_gridFont; }
    host::ImageList* GetImageList() const { return m_images; }

    // The sections in order, depth first (sub-sections after their section).
    std::vector<CGridHeaderSection*> AllSections() const;
    // The leaf section over the column; null when none.
    CGridHeaderSection* FindLeafForColumn(int column) const;

private:
    CVirtualGridCtrl* m_grid = nullptr;
    CGridHeaderSections m_sections;
    int m_sectionHeight = 17;
    bool m_synchronized = true;
    bool m_autoSynchronize = true;
    bool m_fullSynchronizing = false;
    host::Rgb m_color;
    bool m_gridColor = false;
    bool m_gridFont = true;
    host::ImageList* m_images = nullptr;
    bool m_flat = true;
    bool m_autoHeight = false;
    bool m_synchronizing = false;  // the rebuild adds sections without refreshing each time
};
