// The preview pane's list filled from its items: a text row each in report view, in icon view a
// preview each (the picture beside the part when one is shown, else its drawing or figure)
// drawn once into the pane's image list.
#include "tarvo/app/preview/preview_pane.h"
#include "tarvo/pipe/common/preview_tables.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/dxf/part_drawing.h"
#include "tarvo/common/progparts/preview_image.h"
#include "tarvo/equipment/palette/part_drawing_check.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/ui/canvas.h"
#include "host/ui/list_view.h"

using namespace tarvo::pipe::preview;

// Turns the pane's part paths into list rows. FillList empties the list, then either adds text
// rows or builds a fresh image list and passes the items one by one to AddIconRow, which tries
// DrawPicture first and falls back to the part's drawing. An item can be skipped in icon view, so
// a row carries the index of its item as item data, and that index, not the row number, leads back
// to m_partPaths and m_attrFiles.
bool CPreView::DrawPicture(const std::wstring& path, const host::RectPx& rect,
                           host::Canvas& canvas) const
{
    std::wstring picture = path;
    const int number = HostNumber();
    if (number == 1 || number == 3) {
        // The design manager's route rows show the double-line part's picture.
        const std::wstring extension = host::SplitPath(path).extension;
        (void)host::ReplaceAll(picture, L"S-01" + extension, L"D-01" + extension);
    }
    for (const wchar_t* view : {L"-02.", L"-03.", L"-04.", L"-05.", L"-06.", L"-07."})
        (void)host::ReplaceAll(picture, view, L"-01.");
    return KxceComn_DrawPreviewImage(picture, rect, &canvas);
}

std::wstring CPreView::UnlistedPartLine(const std::wstring& drawing, const std::wstring& label)
{
    const std::wstring figure = WithExtension(drawing, L"kxf");
    // The figure is named only when the drawing's name is free and the figure's is taken; with
    // both taken the message names the drawing.
    const bool figureOnly =
        !tarvo::equipment::NameIsTaken(drawing) && tarvo::equipment::NameIsTaken(figure);
    const std::wstring& file = figureOnly ? figure : drawing;
    return host::Format(L"%s: %s; the part %s is not listed", file,
                        tarvo::equipment::UnopenedFileState(file), label);
}

std::wstring CPreView::LabelOf(std::size_t item) const
{
    // The table's name is tried first, then the part path's name when there is no table, and a
    // display name overrides both. Display names count only when there are as many as parts, since
    // otherwise the index would not match.
    std::wstring label;
    if (m_listKind == 0 && item < m_attrFiles.size())
        label = SplitPartName(m_attrFiles[item]).displayName;
    if (label.empty())
        label = SplitPartName(m_partPaths[item]).displayName;
    if (m_displayNames.size() == m_partPaths.size() && !m_displayNames[item].empty())
        label = m_displayNames[item];
    return label;
}

void CPreView::SelectFirstItem()
{
    if (IsTabbedHost() && m_list.Count() > 0)
        m_list.SetItemState(0, host::kListStateSelected | host::kListStateFocused,
                            host::kListStateSelected | host::kListStateFocused);
}

void CPreView::FillList()
{
    m_pictureNames.clear();
    (void)m_list.DeleteAllItems();
    if (!IsIconView()) {
        for (std::size_t i = 0; i < m_partPaths.size(); ++i)
            (void)m_list.InsertItem(m_list.Count(), LabelOf(i), -1, static_cast<host::LParam>(i));
        SelectFirstItem();
        return;
    }
    auto images = std::make_unique<host::ImageList>();
    (void)images->Create(m_iconSize, m_iconSize, host::image_list::kColor);
    (void)m_list.SetImageList(host::kListImageNormal, images.get());
    // The list is given the new images before the old ones are released here, so it is not left
    // pointing at a destroyed image list.
    m_images = std::move(images);
    int rows = 0;
    for (std::size_t i = 0; i < m_partPaths.size(); ++i)
        AddIconRow(i, rows);
    ArrangeIcons();
    SelectFirstItem();
}

void CPreView::AddIconRow(std::size_t item, int& rows)
{
    const std::wstring& path = m_partPaths[item];
    std::wstring drawing = WithExtension(path, L"dxf");
    const std::wstring figure = WithExtension(path, L"kxf");
    const bool doubleLine = m_doubleLine || m_routeDoubleLine;
    if (m_listKind == 1 && HostNumber() != 20 && !FileThere(drawing) && !FileThere(figure)) {
        // The figure's path serves only to find the part's table: SplitPartName drops the
        // extension and the line letter.
        drawing = FindRoutePartPreview(figure, doubleLine ? L"D-01" : L"S-01");
        if (drawing.empty()) {
            // No row without its part; one whose file is there but cannot be read is said.
            const std::wstring dxf = WithExtension(path, L"dxf");
            if (tarvo::equipment::NameIsTaken(dxf) || tarvo::equipment::NameIsTaken(figure))
                kxcomn::WarnDataOnce(UnlistedPartLine(dxf, LabelOf(item)));
            return;
        }
    } else if (!FileThere(drawing) && FileThere(figure)) {
        drawing = figure;
    }
    const std::uint32_t colour =
        m_listKind == 0 && item < m_attrFiles.size() ? GetPartColor(m_attrFiles[item]) : 0;
    const host::RectPx rect{0, 0, m_iconSize, m_iconSize};
    host::Canvas memory(m_iconSize, m_iconSize, host::classic_color::kWindow);
    if (!PicturesShown() || !DrawPicture(path, rect, memory)) {
        // The name outranks the pane's setting: "ElbowD-01.dxf" is drawn with mode 1 even when
        // m_doubleLine is false, while "Fan-02.dxf" follows m_doubleLine.
        const int lineMode = host::FindCaseless(drawing, L"S-01.") >= 0   ? 0
                             : host::FindCaseless(drawing, L"D-01.") >= 0 ? 1
                                                                          : (m_doubleLine ? 1 : 0);
        CAcadDxf part(drawing, 0, 0, 0);
        part.Draw(rect, &memory, lineMode, colour);
    }
    const int image = m_images->Add(memory.RenderToBitmap());
    const std::wstring label = LabelOf(item);
    // With this option the rows have no text; the names go to m_pictureNames, whose entry n
    // belongs to row n because both grow once per added row.
    const bool pictures = host::FindCaseless(m_managerOptions, L",PCT=ON") >= 0;
    if (pictures)
        m_pictureNames.push_back(label);
    (void)m_list.InsertItem(rows, pictures ? std::wstring() : label, image,
                            static_cast<host::LParam>(item));
    ++rows;
}
