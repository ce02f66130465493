// The duct palette's one handler for a changed drop-down list: the new value into its member,
// number texts normalised, FL converted for a new height reference, and the choice lists handed
// to the cascade.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_library_paths.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_size_defaults.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/piece/route_attr_merge.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/message.h"

#include <cmath>
#include <string>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace {

using tarvo::duct::DuctOptions;

constexpr int kDuctPaletteKind = 2;

// Each id list names the route attributes that one kind of choice decides: rtKubun for a division,
// rtYouto for a use, rtType, rtZaisitu and rtKeitou for type, material and system. The reference
// is to the engine's own lists, so nothing is copied.
const tarvo::duct::RouteAttrLists& RouteLists()
{
    return tarvo::duct::DuctEngine().routeAttrLists;
}

// Height display modes after a new FL, a new floor and a new EL.
constexpr int kHeightDisplayAfterFL = 5;
constexpr int kHeightDisplayAfterFloor = 2;
constexpr int kHeightDisplayAfterEL = 4;

// Truncation goes toward zero, so negative heights work too: -2.5 becomes -2 and differs, while
// -3.0 stays equal to itself.
bool HasFraction(double value)
{
    return value != std::trunc(value);
}

// A typed FL or EL as the palette keeps it: with the real-number decimals, else cut to a whole
// number when it has a fraction (a whole text stays as typed).
std::wstring HeightEntryText(const std::wstring& value)
{
    // Zero decimals means whole numbers. Then "2500.7" becomes "2500" and "-0.5" becomes "0", both
    // cut and not rounded, while "2500.0" has no fraction and is returned exactly as typed.
    const int decimals = DuctOptions().realDecimals;
    const double number = host::WtoF(value);
    if (decimals != 0)
        return KxComn_RealFormat(number, decimals, 1);
    if (HasFraction(number))
        return host::Format(L"%d", static_cast<int>(number));
    return value;
}

// The number a list shows: its chosen item, else its edit text.
std::wstring ListText(host::WindowHandle list)
{
    // A value typed into the list has no chosen row, and only then is the edit text read.
    return ctl::Selection(list) >= 0 ? ctl::SelectedText(list) : list.Text();
}

// One list change: the handling of each list, on the palette it came from.
class ListChange {
public:
    // Holds the palette by reference and serves a single change; OnListChanged builds one as a
    // temporary, so nothing here outlives the call.
    ListChange(CDuctView& palette, int listId) : m_palette(palette), m_listId(listId) {}

    void Run(const std::wstring& partsFolder, const std::wstring& value);

private:
    host::WindowHandle List() const { return m_palette.Item(m_listId); }
    void ViewDirection();
    void Division(const std::wstring& partsFolder, const std::wstring& value);
    void Use(const std::wstring& value);
    void AfterUpperLevel(const host::StringList& routeAttrIds);
    void MergeRouteStart(const host::StringList& routeAttrIds);
    void Riser(const std::wstring& value);
    void ConnectShape(const std::wstring& value);
    void Size(int kind, std::wstring& member, const std::wstring& value);
    void WidthOrHeight(int kind, std::wstring& member, const std::wstring& value);
    void FL(const std::wstring& value);
    void HeightReference(const std::wstring& value);
    void Floor(const std::wstring& value);
    void EL(const std::wstring& value);

    CDuctView& m_palette;
    int m_listId;
    // Fetched while the object is built, before a handler has changed the palette. The same set of
    // defaults then goes to the cascade calls for division, use, type, material and system.
    tarvo::duct::DuctSizeDefaults m_defaults = tarvo::duct::PaletteSizeDefaults();
};

// Dispatches on the list id. value is already the text to store, and partsFolder is needed by the
// division alone. The numbers 0, 1 and 2 given to the size handlers stand for diameter, width and
// height and must match the member passed beside them. An id without a case changes nothing.
void ListChange::Run(const std::wstring& partsFolder, const std::wstring& value)
{
    switch (m_listId) {
    case ids::kViewDirectionList: return ViewDirection();
    case ids::kDivisionList: return Division(partsFolder, value);
    case ids::kUseList: return Use(value);
    case ids::kRiserList: return Riser(value);
    case ids::kConnectShapeList: return ConnectShape(value);
    case ids::kDiameterList: return Size(0, m_palette.m_strSizeD, value);
    case ids::kFLList: return FL(value);
    case ids::kWidthList: return WidthOrHeight(1, m_palette.m_strSizeW, value);
    case ids::kHeightList: return WidthOrHeight(2, m_palette.m_strSizeH, value);
    case ids::kTypeList:
        // The cascade comes before the merge here and in the material and system cases, because
        // the merge copies from the route-start rows, which must already reflect the new choice.
        m_palette.UpdateMaterialCombosByType(m_defaults);
        return MergeRouteStart(RouteLists().rtType);
    case ids::kHeightReferenceList: return HeightReference(value);
    case ids::kMaterialList:
        m_palette.UpdateMaterialCombos(m_defaults);
        return MergeRouteStart(RouteLists().rtZaisitu);
    case ids::kHatchPatternList:
        // The patterns are refilled around the row already chosen, so value is not used.
        m_palette.FillHatchPatterns(m_palette.m_hatchList.Chosen());
        return;
    case ids::kSystemList:
        m_palette.OnSystemChanged(m_defaults);
        return MergeRouteStart(RouteLists().rtKeitou);
    case ids::kFloorList: return Floor(value);
    case ids::kELList: return EL(value);
    default: return;
    }
}

// The base angle, the frame origin and the corner angle text are cleared together, so that no part
// of the earlier direction setup carries over into the new one.
void ListChange::ViewDirection()
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    engine.baseAngleDeg = 0.0;
    engine.routeFrame.origin = host::Point3d{};
    (void)m_palette.Item(ids::kCornerAngleEdit).SetText(L"");
}

void ListChange::Division(const std::wstring& partsFolder, const std::wstring& value)
{
    m_palette.ApplyDivision(partsFolder, m_defaults, value);
    // The move message is sent to the palette itself, whose message map hands the address in
    // lParam to OnDragPoint. The division has been applied by then, so the preview is worked out
    // from the new choice. Without a drag, or with a drag that holds no entity, the step is
    // skipped.
    CDrag* drag = m_palette.m_pDrag;
    if (drag != nullptr && drag->entity() != nullptr) {
        // The preview follows the new division at once.
        (void)host::Send(m_palette.Handle(), DRAGMSG_MOVE, 0,
                         host::LParamFromPointer(&drag->Data()));
    }
    AfterUpperLevel(RouteLists().rtKubun);
}

void ListChange::Use(const std::wstring& value)
{
    // Both the row and the text are passed on, since the row is read from the list itself while
    // value may come from the model.
    m_palette.OnUseChanged(ctl::Selection(List()), m_defaults, value);
    AfterUpperLevel(RouteLists().rtYouto);
}

// A new division or use drops the sizes advised for the old one and takes the route attributes
// of the new choice; the design manager shows the new size table.
void ListChange::AfterUpperLevel(const host::StringList& routeAttrIds)
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    engine.advisedS100Text.clear();
    engine.advisedS117Text.clear();
    MergeRouteStart(routeAttrIds);
    DuctView_ShowSizeTableInManager();
}

// The route being drawn takes the attributes the changed choice decides (routeAttrIds) from the
// palette's fresh route-start list; the attribute pane, showing the old ones, is hidden.
void ListChange::MergeRouteStart(const host::StringList& routeAttrIds)
{
    // Passed in empty and dropped when the method returns; nothing reads it afterwards.
    host::StringList saved;
    DuctCore_MergeRouteStartAttrs(kDuctPaletteKind, tarvo::duct::RouteStartAttrRows(), saved,
                                  routeAttrIds);
    HideRouteAttrPane();
}

void ListChange::Riser(const std::wstring& value)
{
    m_palette.m_strRiser = value;
    const host::WindowHandle equalConnect = m_palette.Item(ids::kEqualConnectCheck);
    const host::WindowHandle equalWidth = m_palette.Item(ids::kEqualWidthList);
    // Row 0 is the no-riser entry, the first text of DuctView_GetRiserChoices. There the
    // equal-connect check can be used and the equal-width list follows its tick. Another row, and
    // also -1 for no row at all, goes on to the code below and disables both.
    if (ctl::Selection(List()) == 0) {
        if (!equalConnect.Exists())
            return;
        ctl::Enable(equalConnect, true);
        ctl::Enable(equalWidth, ctl::IsChecked(equalConnect));
        return;
    }
    // The check is cleared as well as disabled, so an equal connection chosen earlier does not
    // stay in force once a riser is chosen.
    ctl::Enable(equalConnect, false);
    (void)tarvo::duct::SetModelCheck(m_palette, tarvo::duct::DuctPaletteField::EqualConnect, false);
    ctl::Enable(equalWidth, false);
}

void ListChange::ConnectShape(const std::wstring& value)
{
    // The variant number counts within one connection shape, so it goes back to 0 whenever the
    // shape changes, and m_engineValueA goes back to -1 with it.
    m_palette.m_strConnectShape = value;
    m_palette.m_nShapeVariant = 0;
    m_palette.m_engineValueA = -1;
}

void ListChange::Size(int kind, std::wstring& member, const std::wstring& value)
{
    // member refers to the palette's own field, so the new size is in place before the combo
    // selection runs.
    member = value;
    m_palette.SelectSizeCombo(kind);
}

void ListChange::WidthOrHeight(int kind, std::wstring& member, const std::wstring& value)
{
    Size(kind, member, value);
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    // The marker climbs one step per change and stops at 1: 0 becomes 1, -1 needs two changes, and
    // 1 stays.
    if (engine.sizeChangeMarker < 1)
        ++engine.sizeChangeMarker;
    if (engine.routeContinuation != 0 && engine.routeContinuationSecond == 0)
        m_palette.m_nShapeVariant = 0;
}

void ListChange::FL(const std::wstring& value)
{
    // In system mode the FL is fixed at zero, so whatever was chosen or typed is replaced by "0"
    // before it is normalised.
    m_palette.m_strFL = HeightEntryText(tarvo::Settings().keitouMode ? L"0" : value);
    tarvo::duct::DuctPaletteList& list = m_palette.m_flList;
    // The search uses the normalised text, so an entry that differs from a row only by its
    // decimals does not add a second row. A negative result leaves the earlier choice in place.
    if (const int found = list.FindOrAddNumber(m_palette.m_strFL, DuctOptions().realDecimals);
        found >= 0)
        list.Choose(found);
    tarvo::duct::ShowFLList(m_palette);
    if (tarvo::duct::ElevationDisplayOn())
        m_palette.UpdateHeightDisplay(kHeightDisplayAfterFL);
}

void ListChange::HeightReference(const std::wstring& value)
{
    // Choosing the same reference again must not touch the FL, so neither the conversion nor the
    // refresh runs.
    if (host::EqualCaseless(value, m_palette.m_strHeightReference))
        return;
    using tarvo::duct::ReferenceOfText;
    // Taken from the height list as shown, so a height that was typed and has no row still counts.
    const double sectionHeight = host::WtoF(ListText(m_palette.Item(ids::kHeightList)));
    tarvo::duct::DuctPaletteList& flList = m_palette.m_flList;
    const double converted = tarvo::duct::ConvertFLForReference(
        host::WtoF(flList.Value()), sectionHeight, ReferenceOfText(m_palette.m_strHeightReference),
        ReferenceOfText(value));
    m_palette.m_strFL = tarvo::duct::HeightText(converted, true);
    // The converted height becomes a row and the chosen one, so the next change of reference,
    // which reads flList.Value(), converts from this result.
    flList.Choose(flList.AddNumber(m_palette.m_strFL, DuctOptions().realDecimals));
    tarvo::duct::ShowFLList(m_palette);
    if (tarvo::duct::ElevationDisplayOn())
        m_palette.UpdateHeightDisplay(kHeightDisplayAfterFL);
    (void)m_palette.TransferData(false);
    // The FL row is selected again after the transfer has written the members to the controls.
    m_palette.SelectHeightCombo();
    // Stored last because the conversion above reads the old reference from this member; set
    // earlier, it would convert from the new reference to itself.
    m_palette.m_strHeightReference = value;
}

void ListChange::Floor(const std::wstring& value)
{
    // The floor is kept as given, without the number formatting that FL and EL go through.
    m_palette.m_strFloor = value;
    if (tarvo::duct::ElevationDisplayOn())
        m_palette.UpdateHeightDisplay(kHeightDisplayAfterFloor);
}

void ListChange::EL(const std::wstring& value)
{
    m_palette.m_strEL = HeightEntryText(value);
    tarvo::duct::DuctPaletteList& list = m_palette.m_elList;
    // The formatted text is looked up first and added only when missing. With zero decimals a
    // typed "2500.7" is searched as "2500" and reuses that row if it is there. Unlike the FL, the
    // EL is not forced to zero in system mode.
    int found = list.FindExact(m_palette.m_strEL);
    if (found < 0)
        found = list.AddNumber(m_palette.m_strEL, DuctOptions().realDecimals);
    list.Choose(found);
    tarvo::duct::ShowModelList(m_palette, tarvo::duct::DuctPaletteField::EL);
    if (tarvo::duct::ElevationDisplayOn())
        m_palette.UpdateHeightDisplay(kHeightDisplayAfterEL);
}

}  // namespace

// Entry point for a changed list. It settles the new value once and passes it to a ListChange,
// whose handlers store it and start the follow-up work. Nothing happens while there is no parts
// setting.
void CDuctView::OnListChanged(int listId)
{
    if (!DuctView_HasPartsSetting())
        return;
    const std::wstring partsFolder = tarvo::duct::StandardPartsFolder();
    // A list the model holds gives the model's value.
    const tarvo::duct::DuctPaletteField* held = tarvo::duct::ModelField(listId);
    // Two steps can fail: the id may belong to no model field, or the palette may have no model
    // list for that field. In both cases the value is read from the window instead.
    const tarvo::duct::DuctPaletteList* model = held != nullptr ? ModelList(*held) : nullptr;
    const std::wstring value = model != nullptr ? model->Value() : ListText(Item(listId));
    ListChange(*this, listId).Run(partsFolder, value);
}
