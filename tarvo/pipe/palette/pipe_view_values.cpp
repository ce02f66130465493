// What other code reads from and sets in the pipe palette: the height reference, the height and
// size texts, the connection shapes, the enable rules and the engine's calls by name.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/part_previews.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/icon_combo_box.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/common/single_line_shape_order.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/pipe/engine/symbol_scale.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_route_table.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/dib.h"
#include "host/ui/image_list.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// Keeps the palette's stored texts and its controls in step for callers outside it. The members
// read and fill lists, switch controls by mode and store edited texts, while the free CPipeView_
// functions do similar work on a palette passed in. The member strings such as m_strHeight and
// m_strSize are the shared state: a setter changes the string, and some also select the row and
// announce it. Lookups in lists go by exact text, so the format of a number matters.
constexpr const wchar_t* kDefaultShapes[] = {L"一般", L"排水", L"汚水", L"冷媒"};
constexpr wchar_t kShapeFolder[] = L"\\単線配管\\";
constexpr wchar_t kShapeOrderFile[] = L"単線配管.odr";
constexpr wchar_t kShapeDrawing[] = L"\\形状.dxf";
constexpr int kShapeDisplayMode = 1;
// Runs parallel to the targets array in StoreEditText: the position of an id here picks the string
// there, so both must change together.
constexpr int kEditableIds[] = {353, 354, 355, 356, 357, 358};

bool FileExists(const std::wstring& path)
{
    return KxComn_findFile(path.c_str()) != 0;
}

// The name of the last folder (or file) of a path.
std::wstring LastName(const std::wstring& path)
{
    const auto slash = path.find_last_of(L"\\/");
    // Without a separator the whole text is the name; a path that ends in one gives an empty name.
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The shape names of the order file in its order; empty when it cannot be read.
host::StringList OrderedShapeNames(const std::wstring& folder)
{
    return tarvo::pipe::SingleLineShapeOrder(folder);
}

// "-" before a positive value, the sign of a negative one dropped.
std::wstring ReversedSign(const std::wstring& text)
{
    if (text.empty())
        return text;
    if (text[0] == L'-')
        return text.substr(1);
    // "250" becomes "-250", and "-250" has already become "250" above. Zero and text that does not
    // read as a positive number stay as they are.
    return host::WtoF(text) > 0.0 ? L"-" + text : text;
}

}  // namespace

int CPipeView::GetTcbMode()
{
    // Lock 2 always answers 1, any other lock answers the stored reference, and only an unlocked
    // palette reads the list.
    if (m_nHeightLock == 2)
        return 1;
    if (m_nHeightLock != 0)
        return m_nHeightReference;
    const int chosen = ctl::Selection(Item(ids::kHeightReferenceList));
    // With no row selected the last known reference is kept, so a negative index never reaches the
    // callers through the list.
    if (chosen >= 0)
        m_nHeightReference = chosen;
    return m_nHeightReference;
}

void CPipeView::SelectHeightItem()
{
    const host::WindowHandle list = Item(ids::kHeightList);
    // A height that is not in the list leaves the selection alone; no row is added here, unlike in
    // SyncMirrorHeight.
    if (const int row = ctl::FindExact(list, m_strHeight); row >= 0)
        ctl::Select(list, row);
}

void CPipeView::SyncMirrorHeight(const std::wstring* text)
{
    const host::WindowHandle mirror = Item(ids::kMirrorHeightList);
    if (mirror.IsNull())
        return;
    // A null text means the palette's own height is mirrored; the sign is turned on this copy, so
    // m_strHeight is unchanged.
    std::wstring value = text != nullptr ? *text : m_strHeight;
    if (tarvo::AddInSettings().plusMinusMode != 0)
        value = ReversedSign(value);
    int row = ctl::FindExact(mirror, value);
    // A missing value is added first, so that there is a row to select; a value already listed is
    // not added twice.
    if (row < 0)
        row = ctl::Add(mirror, value);
    ctl::Select(mirror, row);
}

int CPipeView::FillShapeList(CIconComboBox& combo)
{
    const std::wstring system = tarvo::SystemFolder();
    if (system.empty())
        return 0;
    const std::wstring folder = system + kShapeFolder;
    host::StringList names;
    const host::StringList ordered = OrderedShapeNames(folder);
    // The built-in names stand in only when the order file gives nothing, and they are not tested
    // for a drawing. Ordered names without their drawing are dropped, even if that leaves the list
    // empty.
    if (ordered.empty()) {
        names.assign(std::begin(kDefaultShapes), std::end(kDefaultShapes));
    } else {
        for (const std::wstring& name : ordered)
            if (FileExists(folder + name + kShapeDrawing))
                names.push_back(name);
    }
    host::ImageList images;
    (void)images.Create(ids::kShapeIconPx, ids::kShapeIconPx,
                        host::image_list::kColor24 | host::image_list::kMask);
    for (const std::wstring& name : names) {
        const std::wstring drawing = folder + name + kShapeDrawing;
        host::DeviceBitmap bitmap;
        KxComn_CreateImageBitMap(bitmap, drawing.c_str(), host::WindowHandle{},
                                 {0, 0, ids::kShapeIconPx, ids::kShapeIconPx}, kShapeDisplayMode);
        const int index = images.Add(bitmap.image, host::Rgb{255, 255, 255});
        // A shape whose bitmap cannot be added to the image list is left out of the combo, and the
        // others go on.
        if (index < 0)
            continue;
        const host::IconHandle icon = images.ExtractIcon(index);
        // The image list is local to this method, so the icons taken from it are kept in the
        // palette for as long as the combo shows them.
        m_shapeIcons.push_back(icon);
        // The shape's name is its folder: the drawing's own base name is the same for all.
        (void)combo.AddIcon(icon, name);
    }
    return 1;
}

void CPipeView::FillCombo(int id, const host::StringList& texts, bool folderNames,
                          const std::wstring& select)
{
    const host::WindowHandle list = Item(id);
    // Texts are added to what the list already holds; it is not emptied here, so a caller that
    // refills it has to clear it first.
    for (const std::wstring& text : texts) {
        std::wstring item = text;
        if (folderNames)
            item = LastName(text);
        (void)ctl::Add(list, item);
    }
    const int row = ctl::FindExact(list, select);
    // Falls back to the first row when the wanted text is not in the list.
    ctl::Select(list, row >= 0 ? row : 0);
}

void CPipeView::StoreEditText(int id)
{
    std::wstring* targets[] = {&m_strClassification, &m_strUse,  &m_strRiser,
                               &m_strShape,          &m_strSize, &m_strHeight};
    // Id 357, for example, is at index 4 and so fills m_strSize. An id outside the table changes
    // nothing.
    for (std::size_t i = 0; i < std::size(kEditableIds); ++i)
        if (kEditableIds[i] == id)
            *targets[i] = Item(id).Text();
}

void CPipeView::UpdateRealSizeCheck()
{
    // Unless the option reads "ON" the check keeps whatever state it has.
    if (tarvo::ReadOption(L"PIPE_SDETAIL") != L"ON")
        return;
    ctl::Enable(Item(ids::kRealSizeCheck), !ctl::IsChecked(Item(ids::kRDrawingCheck)));
}

void CPipeView::UpdateShapeEnable()
{
    const host::WindowHandle r = Item(ids::kRDrawingCheck);
    // This only ever enables the shape list, and does so when real size is off and the R check is
    // either disabled or unchecked. In the other cases the list is left as it is.
    if (!ctl::IsChecked(Item(ids::kRealSizeCheck)) && (!r.IsEnabled() || !ctl::IsChecked(r)))
        ctl::Enable(Item(ids::kShapeList), true);
}

void CPipeView::ApplySystemMode()
{
    const bool systemMode = tarvo::Settings().keitouMode;
    // These controls follow the mode both ways, so leaving system mode enables them again; the
    // steps after the return below are for entering it only.
    for (const int id : {ids::kHeightList, ids::kHeightPickButton, ids::kSectionRowButton})
        ctl::Enable(Item(id), !systemMode);
    // Without a project the floor lists stay disabled either way.
    if (m_bElRouting && !tarvo::CurrentProjectName().empty())
        for (const int id : {ids::kElList, ids::kFloorList})
            ctl::Enable(Item(id), !systemMode);
    if (!systemMode)
        return;
    // The caption "↑" stands for the opened section row, as the template starts folded with "↓".
    // Posting the button's command folds it as a click would, after this method has returned.
    if (Item(ids::kSectionRowButton).Text() == L"↑")
        (void)host::Post(Handle(), host::msg::kCommand, ids::kSectionRowButton, 0);
    // The height is forced to 0 in both the string and the list. Setting the text by code sends no
    // focus notification, so one is posted for the usual handling of a typed height.
    m_strHeight = L"0";
    (void)Item(ids::kHeightList).SetText(L"0");
    (void)host::Post(Handle(), host::msg::kCommand,
                     host::MakeWParam(ids::kHeightList, host::notify::kComboKillFocus),
                     Item(ids::kHeightList).AsLParam());
}

void CPipeView::EnableTextControls(bool enable)
{
    // The mirror list takes the place of the height list where the palette has one; only one of
    // the two is switched.
    ctl::Enable(
        Item(HasControl(ids::kMirrorHeightList) ? ids::kMirrorHeightList : ids::kHeightList),
        enable);
    ctl::Enable(Item(ids::kElList), enable);
}

void CPipeView::EnablePartButtons(bool enable)
{
    // Set for enabling and disabling alike, whatever state the buttons had.
    m_bHeightReset = true;
    for (const int id : ids::kLevelButtons)
        ctl::Enable(Item(id), enable);
}

std::wstring CPipeView_GetSettingText(int number)
{
    const CPipeView* palette = tarvo::pipe::PipePalette();
    // The bounds match the four spec texts filled by LookUpSpec. No open palette or a number
    // outside 0 to 3 gives an empty text.
    if (palette == nullptr || number < 0 || number > 3)
        return {};
    return palette->m_specTexts[number];
}

int CPipeView_SelectListEntry(CPipeView& palette, std::wstring& drawing, const std::wstring& size)
{
    // Takes the first row whose first column equals the size, ignoring case. Rows may be short, so
    // each column is tested before it is read: 1 and 2 hold the size values, 5 the drawing's base
    // name.
    for (const host::StringList& row : palette.m_sizeRows) {
        if (row.empty() || !host::EqualCaseless(row[0], size))
            continue;
        const std::wstring system = tarvo::SystemFolder();
        if (row.size() > 5)
            palette.m_strMaterialDrawing = host::Format(L"%s\\材質\\%s.dwg", system, row[5]);
        // A row without column 5 hands back the drawing the palette already had.
        drawing = palette.m_strMaterialDrawing;
        if (row.size() > 1)
            palette.m_dSizeValue1 = host::WtoF(row[1]);
        if (row.size() > 2) {
            palette.m_dSizeValue2 = host::WtoF(row[2]);
            palette.m_strSizeValue2 = host::Format(L"%lf", palette.m_dSizeValue2);
        }
        return 0;
    }
    // No row matched: drawing and the palette's values are all left untouched, and 1 tells the
    // caller so.
    return 1;
}

void CPipeView_SetHeightValue(CPipeView& palette, double height)
{
    // The number is turned into text first, since the list is searched by exact text and the new
    // row must carry the same form.
    palette.m_strHeight = KxceComn_FormatReal(height, 2);
    const host::WindowHandle list = palette.Item(ids::kHeightList);
    int row = ctl::FindExact(list, palette.m_strHeight);
    if (row < 0)
        row = ctl::AddNumber(list, palette.m_strHeight, 99);
    ctl::Select(list, row);
    // Selecting by code does not notify the palette by itself, so the change is announced as if
    // the user had made it.
    ctl::AnnounceSelection(palette.Handle(), ids::kHeightList, list);
}

void CPipeView_SetHeightText(CPipeView& palette, const std::wstring& text)
{
    // Changes only the stored text; the list shows it once SelectHeightItem or another selection
    // is made.
    palette.m_strHeight = text;
}

void CPipeView_SwapBoreCombo(CPipeView& palette)
{
    const host::WindowHandle bSizes = palette.Item(ids::kBSizeList);
    const host::WindowHandle sizes = palette.Item(ids::kSizeList);
    const bool showB = BSizeAnnotationSwitch();
    const host::WindowHandle shown = showB ? bSizes : sizes;
    const host::WindowHandle hidden = showB ? sizes : bSizes;
    // A list that is already enabled means the swap has been done, so repeated calls change
    // nothing. A missing list also stops here, before the other one is hidden.
    if (shown.IsNull() || shown.IsEnabled())
        return;
    ctl::Enable(shown, true);
    ctl::Show(shown, true);
    ctl::Enable(hidden, false);
    ctl::Show(hidden, false);
}

void CPipeView_SetDrawingScale(CPipeView& palette, double scale)
{
    palette.m_dDrawingScale = scale;
    // The global scale at this moment is kept beside the palette's own, which may differ from it.
    palette.m_dAppliedScale = KxComn_GetGlobalScale();
    const std::wstring& list = palette.m_strDrawingParameters;
    // An empty parameter list is passed as a null pointer, not as an empty string.
    PipeComn_SetSymbolScale(list.empty() ? nullptr : list.c_str(), scale);
}

void CPipeView_ResetContinuationRecord(CPipeView::ContinuationRecord& record)
{
    record.startPart = {};
    record.endPart = {};
    record.startPortCode.clear();
    record.endPortCode.clear();
    record.startBore.clear();
    record.endBore.clear();
    // The one number that does not go back to 0: the mode starts at 1 in an empty record.
    record.savedTcbMode = 1;
    record.connectionKind = 0;
    record.vertexBores.clear();
}

void CPipeView_RestorePendingElement(CPipeView& palette)
{
    if (palette.m_pendingElementPart.IsNull())
        return;
    const host::ObjectId part = palette.m_pendingElementPart;
    // Forgotten before the part is opened, so a part that can no longer be read is not tried again
    // on the next call.
    palette.m_pendingElementPart = {};
    host::ObjectId definition;
    // The name belongs to the block definition, not to the reference. The reference is open only
    // within this if, so it is closed again before the definition is written.
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        definition = reference->BlockRecordId();
    if (definition.IsNull())
        return;
    (void)hostutil::WriteXDataStrings(definition, kKxElementApp,
                                      host::StringList{palette.m_strPendingElementName});
}
