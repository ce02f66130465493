// The parts dialog's size steps: the size file offered in the edits, a placed fitting's sizes
// put back into them, and the accept steps that carry the edits into the size table and set the
// part's shape.
#include "tarvo/duct/parts/parts_dialog.h"
#include "tarvo/duct/parts/parts_dialog_sizes.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/parts_dialog_paths.h"
#include "tarvo/duct/parts/parts_dialog_template.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"

#include "hostutil/files.h"
#include "hostutil/xdata.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <cstddef>
#include <optional>
#include <string>

namespace ids = tarvo::duct::parts_dialog;

namespace tarvo::duct {
namespace {

// Moves sizes between the size table in the shared part state, the dialog's label and edit rows,
// and the "name:value" items stored with a placed fitting. Loading the size file has to come
// first, because it fills the rows and sets the shown count that lookups by name run over. A
// fitting's stored values then overwrite the rows of the same name, and values without a row go
// straight into the table. Storing takes the opposite way, using the label texts as keys.
constexpr wchar_t kViewItemKey[] = L"VsNo:";
// The code item is followed by the view, material, angle and scale items before the sizes.
constexpr std::size_t kSizesAfterCodeItem = 5;

// Cuts at the first colon, so later colons stay in the value: "A:B:C" gives "B:C". An item without
// a colon gives an empty string, just like one that ends in its colon.
std::wstring TextAfterColon(const std::wstring& item)
{
    const std::size_t colon = item.find(L':');
    return colon == std::wstring::npos ? std::wstring() : item.substr(colon + 1);
}

std::wstring FittingSizeText(double value)
{
    // The plain format writes six decimals, so 250 becomes "250.000000".
    return DuctOptions().rvmVariant ? KxComn_RealFormat(value, 10, 1) : host::Format(L"%lf", value);
}

// 1 "KAKU", 0 "MARU"; nullopt for any other value.
std::optional<int> ShapeOfValue(const std::wstring& value)
{
    if (value == L"KAKU")
        return 1;
    if (value == L"MARU")
        return 0;
    return std::nullopt;
}

// The fitting's own S016, else its S041, decides its shape; rectangular when neither does.
int FittingShapeFlag(host::ObjectId fitting)
{
    CAttributeData attributes;
    // Anything but the two exact words, including an empty value or another letter case, counts as
    // no answer and moves on to the next id.
    for (const wchar_t* id : {L"S016", L"S041"})
        if (const std::optional<int> shape = ShapeOfValue(attributes.GetValueAttID(fitting, id)))
            return *shape;
    return 1;
}

// The code and view items of a fitting's list; sizesFrom indexes the first size item.
struct FittingListHead {
    std::wstring code;
    // Stays empty when the list has no view item, so the dialog keeps the view it already has.
    std::optional<int> representationType;
    std::size_t sizesFrom = 0;
};

std::optional<FittingListHead> ReadListHead(const host::StringList& items)
{
    const std::wstring codeKey = LoadText(res::kDoubleProgramKey);
    FittingListHead head;
    bool codeFound = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::wstring& item = items[i];
        // An empty key would be a prefix of any item, so without this test a missing key text
        // would turn ordinary items into the code item.
        if (!codeKey.empty() && host::StartsWithCaseless(item, codeKey)) {
            head.code = TextAfterColon(item);
            // With the code item at index 2 the sizes start at 7, as 3 to 6 hold view, material,
            // angle and scale. In a short list this lies past the end, and the caller's loop then
            // does nothing.
            head.sizesFrom = i + kSizesAfterCodeItem;
            codeFound = true;
        } else if (host::StartsWithCaseless(item, kViewItemKey)) {
            head.representationType = host::WtoI(TextAfterColon(item));
        }
    }
    if (!codeFound)
        return std::nullopt;
    return head;
}

}  // namespace

int DialogShownSizes::RowOf(std::wstring_view name) const
{
    // Stops at the shown count, so labels beyond the offered rows cannot match. The comparison is
    // exact in letter case, and the first of two equal names wins.
    for (int i = 0; i < m_dialog.ShownSizeCount(); ++i)
        if (m_dialog.Item(ids::kFirstSizeLabel + i).Text() == name)
            return i;
    return -1;
}

bool DialogShownSizes::GetShownText(std::wstring_view name, std::wstring& text) const
{
    // The -1 must be caught before the id is formed: 9026 - 1 is 9025, the last size label, not an
    // edit.
    const int row = RowOf(name);
    if (row < 0)
        return false;
    text = m_dialog.Item(ids::kFirstSizeEdit + row).Text();
    return true;
}

bool DialogShownSizes::SetShownText(std::wstring_view name, const std::wstring& text)
{
    const int row = RowOf(name);
    if (row < 0)
        return false;
    m_dialog.Item(ids::kFirstSizeEdit + row).SetText(text);
    return true;
}

}  // namespace tarvo::duct

int DuctParts_LoadSizeTable(CDuctParts& dialog, const std::wstring& partPath)
{
    namespace duct = tarvo::duct;
    // A failed load returns before any control is touched, so the rows and the count stay as they
    // were.
    if (duct::LoadSizeTable(partPath) != 0)
        return 1;
    dialog.Item(ids::kPartNameLabel).SetText(host::SplitPath(duct::SizeFilePathOf(partPath)).baseName);
    const duct::DuctPartSizeTable& table = duct::PartState().sizeTable;
    dialog.m_shownSizeCount = 0;
    for (const std::size_t row : duct::OfferedSizeRows(table)) {
        // The count is also the next free row: the third offered size has at = 2 and uses label
        // 9008 and edit 9028, whatever its row in the table.
        const int at = dialog.m_shownSizeCount;
        host::WindowHandle label = dialog.Item(ids::kFirstSizeLabel + at);
        label.SetText(table[row][0]);
        (void)label.Show(host::ShowCommand::Show);
        host::WindowHandle edit = dialog.Item(ids::kFirstSizeEdit + at);
        (void)edit.Enable(true);
        // Shown with one decimal, so 12.34 appears as "12.3". DuctParts_StoreShownSizes later
        // writes this text to the table, not the original value.
        edit.SetText(host::Format(L"%.1lf", ApiComn_atof(table[row][1].c_str())));
        ++dialog.m_shownSizeCount;
    }
    return 0;
}

int DuctParts_InitFromFitting(CDuctParts& dialog)
{
    namespace duct = tarvo::duct;
    const std::wstring partName = CAttributeData().GetValueAttID(dialog.Fitting(), L"SPNM");
    const std::wstring partPath = duct::PartPathInLibrary(partName);
    // The rows must exist before the fitting's values are put into them. A return of 1 further
    // down leaves the dialog showing the size file's own values.
    if (partPath.empty() || DuctParts_LoadSizeTable(dialog, partPath) != 0)
        return 1;
    host::StringList items;
    if (!duct::ReadDuctParaRecord(dialog.Fitting(), items))
        return 1;
    const std::optional<duct::FittingListHead> head = duct::ReadListHead(items);
    if (!head)
        return 1;
    duct::DuctPartState& state = duct::PartState();
    state.programCode = head->code;
    duct::SetSilencerValues(state);
    state.fittingKind = DuctParts_GetFittingKind(head->code);
    // A view outside the list's six leaves the first one chosen.
    if (head->representationType && *head->representationType >= 1 &&
        *head->representationType <= 6)
        dialog.m_viewIndex = *head->representationType - 1;
    duct::DialogShownSizes shown(dialog);
    for (std::size_t i = head->sizesFrom; i < items.size(); ++i) {
        const std::wstring& item = items[i];
        // Without a colon, find gives npos and the whole item becomes the name.
        const std::wstring name = item.substr(0, item.find(L':'));
        const std::wstring text =
            duct::FittingSizeText(ApiComn_atof(duct::TextAfterColon(item).c_str()));
        // A size the dialog does not offer still has to reach the table, otherwise the fitting's
        // stored value would be lost.
        if (!shown.SetShownText(name, text))
            (void)DuctParts_SetTableSize(name, text);
    }
    return 0;
}

void DuctParts_StoreShownSizes(CDuctParts& dialog)
{
    for (int i = 0; i < dialog.ShownSizeCount(); ++i)
        (void)DuctParts_SetTableSize(dialog.Item(ids::kFirstSizeLabel + i).Text(),
                                     dialog.Item(ids::kFirstSizeEdit + i).Text());
}

// Sets the shape flag only; the edits are carried over by DuctParts_StoreShownSizes. Outside edit
// mode the shape comes from the part table, so partTablePath must be set before the call.
void DuctParts_AcceptSizes(CDuctParts& dialog)
{
    namespace duct = tarvo::duct;
    duct::DuctPartState& state = duct::PartState();
    state.shapeFlag = dialog.IsEditMode() ? duct::FittingShapeFlag(dialog.Fitting())
                                          : duct::ReadPartShapeFlag(state.partTablePath);
}
