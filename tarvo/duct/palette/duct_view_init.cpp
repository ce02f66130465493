// The duct palette's start state: the controls each customer variant and option shows, the lists
// filled with their choices, the defaults of the first division's size table, and the palette
// folded to its first rows.
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/windows/bar_bitmaps.h"
#include "tarvo/common/files/duct_readers.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/route_attr_settings.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/palette/duct_view_cascade_lists.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_template.h"
#include "tarvo/duct/palette/duct_view_window_tips.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/ui/button.h"
#include "host/ui/font_object.h"
#include "host/ui/image_list.h"
#include "host/ui/label.h"
#include "host/ui/module_image_list.h"
#include "host/ui/tool_tip.h"
#include "tarvo/ui/palette_tooltip.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;
namespace res = tarvo::res;
using tarvo::duct::PaletteTip;

namespace bid = tarvo::duct::buttons;
constexpr int kOptionRowSpareTop = 12;
// Text of row 1 of the equal width list, after the even split in row 0. The ormund variant starts
// on this row and the others on row 0, so the order of the two entries matters.
constexpr wchar_t kEqualWidthSplit[] = L"1:2:1";
// Fifth entry of the view direction list, after the four arrows. It is added for the rvm variant
// or with arbitraryCornerSection, and otherwise the list ends at the right arrow.
constexpr wchar_t kArbitraryDirection[] = L"F";
constexpr wchar_t kDefaultSpacing[] = L"500";
constexpr wchar_t kAdviceFolderFormat[] = L"%s\\Custom\\advice";
constexpr const wchar_t* kProgramLinetypeFiles[] = {L"Kxce.lin", L"KxHide.lin"};
// Moved out of the option row when floors and elevations take it (pixels, sizes kept).
constexpr host::PointPx kHeightPickMovedTo{80, 84};
constexpr host::PointPx kFLListMovedTo{100, 87};

// An entry gives either a text id or, with id 0, the literal text itself, as the W and H lists do.
// The tip of kFLList is left out because its text depends on the variant, so OnInit adds it
// separately.
constexpr PaletteTip kCommonTips[] = {
    {ids::kDivisionList, res::kTipDivision},
    {ids::kUseList, res::kTipUse},
    {ids::kConnectShapeList, res::kTipConnectShape},
    {ids::kRiserList, res::kTipRiser},
    {ids::kDiameterList, res::kTipDiameter},
    {ids::kWidthList, 0, L"W"},
    {ids::kHeightList, 0, L"H"},
    {413, res::kTipRouteDrawing},
    {414, res::kTipStandPlacement},
    {415, res::kTipPartDirection},
    {416, res::kTipRise90},
    {417, res::kTipDrop90},
    {418, res::kTipRise45},
    {419, res::kTipDrop45},
    {428, res::kTipRoutePartPlacement},
    {ids::kSingleDoubleCheck, res::kTipSingleDouble},
    {429, res::kTipPartShapeChange},
    {ids::kTypeList, res::kTipType},
    {ids::kHeightReferenceList, res::kTipHeightReference},
    {bid::kHeightChangeButton, res::kTipRectHeightChange},
    {bid::kDimensionButton, res::kTipPartSizeChange},
    {238, res::kTipAutoNoteSettings},
    {433, res::kTipBulkReplace},
    {bid::kFoldButton, res::kTipSectionLink},
    {434, res::kTipDetailSettings},
    {ids::kMaterialList, res::kMaterialKey},
    {bid::kHeightChoiceButton, res::kTipHeightPick},
    {ids::kLevelFittingButton, res::kTipLevelFitting},
    {ids::kHatchPatternList, res::kTipHatchPatternName},
    {bid::kHatchPreview, res::kTipHatchPattern},
    {bid::kElbowSideCheck, res::kTipSingleLineElbow},
    {ids::kEqualConnectCheck, res::kTipEqualConnect},
    {bid::kEqualConnectEdit, res::kTipEqualWidth},
    {ids::kEqualWidthList, res::kTipEqualWidth},
    {bid::kTrapezoidCheck, res::kTipElbowTrapezoid},
    {bid::kAngleLockCheck, res::kTipAngleLock},
    {bid::kOutletButton, res::kTipOutletFitting},
};

// Added on top of kCommonTips for the rvm variant. In the other variants OnInit hides these
// controls, although elRoute brings the floor and elevation lists back without a tip from this
// table.
constexpr PaletteTip kRvmTips[] = {
    {bid::kSizeAdviceButton, res::kTipSizeAdvice},    {ids::kSystemList, res::kTipSystemName},
    {ids::kFloorList, res::kTipFloorName},        {ids::kELList, res::kTipElevation},
    {bid::kEnlargeRadio, res::kTipEnlargeLength}, {bid::kReduceRadio, res::kTipReduceLength},
};

// Icon of each button in the palette's strip (16 pixels per icon, white transparent).
constexpr std::pair<int, int> kButtonIcons[] = {{413, 0},
                                                {414, 1},
                                                {415, 2},
                                                {428, 3},
                                                {416, 4},
                                                {418, 5},
                                                {417, 6},
                                                {419, 7},
                                                {ids::kSingleDoubleCheck, 8},
                                                {429, 9},
                                                {bid::kHeightChangeButton, 10},
                                                {bid::kDimensionButton, 11}};
constexpr unsigned kButtonIconStrip = tarvo::bar::kDuctRouteBitmap;
// The icon table uses indices 0 to 11, so the strip must be at least 12 * 16 = 192 pixels wide to
// serve all the buttons.
constexpr int kButtonIconPx = 16;

// Start-up helper bound to one palette. Some controls have their state in the palette's model and
// others in the window control alone; Check and Fill find out which by id, so OnInit can treat
// both kinds alike.
class PaletteInit {
public:
    explicit PaletteInit(CDuctView& palette) : m_palette(palette) {}

    host::WindowHandle Item(int id) const { return m_palette.Item(id); }
    void Hide(int id) const
    {
        ctl::Show(Item(id), false);
        // Hiding also disables, and Show undoes both. A control hidden here and later made visible
        // by other means would appear but stay disabled.
        ctl::Enable(Item(id), false);
    }
    void Show(int id) const
    {
        ctl::Show(Item(id), true);
        ctl::Enable(Item(id), true);
    }
    void Caption(int id, const std::wstring& text) const { (void)Item(id).SetText(text); }
    void Caption(int id, unsigned textId) const { Caption(id, tarvo::LoadText(textId)); }
    // A check box the model holds is checked there.
    void Check(int id, bool on) const
    {
        // The model is tried first. When the id has no model field, or SetModelCheck returns false
        // for it, the state is set on the window control instead.
        const tarvo::duct::DuctPaletteField* field = tarvo::duct::ModelField(id);
        if (field == nullptr || !tarvo::duct::SetModelCheck(m_palette, *field, on))
            ctl::SetCheck(Item(id), on);
    }
    void Tip(int id, unsigned textId) const
    {
        const PaletteTip tip{id, textId};
        tarvo::duct::AddDuctPaletteTips(m_palette, {&tip, 1});
    }
    // Keeps the control's size.
    void MoveTo(int id, host::PointPx at) const
    {
        // Some controls may be absent from the window, and those are skipped. Otherwise the size
        // is read first and added to the new corner: a 60 by 20 control moved to (80, 84) gets the
        // rectangle 80, 84, 140, 104.
        const host::WindowHandle control = Item(id);
        if (control.IsNull())
            return;
        const host::RectPx rect = control.PlacedRect();
        (void)control.Place({at.x, at.y, at.x + rect.Width(), at.y + rect.Height()});
    }
    // A list the model holds is filled there.
    void Fill(int id, const host::StringList& entries) const
    {
        // Two conditions must hold for the model path: the id has a field, and that field has a
        // list. If either is missing, control falls through to the window list below.
        if (const tarvo::duct::DuctPaletteField* field = tarvo::duct::ModelField(id)) {
            if (tarvo::duct::DuctPaletteList* list = m_palette.ModelList(*field)) {
                list->Fill(entries);
                // Filling changes the list object, and this call then brings the palette's display
                // in line with it. The same pair of steps follows every direct Fill in OnInit.
                tarvo::duct::ShowModelList(m_palette, *field);
                return;
            }
        }
        // Emptied before adding, so a second fill replaces the rows instead of appending to them.
        ctl::Reset(Item(id));
        for (const std::wstring& entry : entries)
            (void)ctl::Add(Item(id), entry);
    }

private:
    // Held by reference, so a PaletteInit must not outlive its palette. OnInit keeps one on the
    // stack for the length of the call.
    CDuctView& m_palette;
};

// Loads every linetype of each program file into the working database. A file that fails is
// reported and skipped, so a problem with the first does not keep the second from loading. Without
// a working database or a system folder nothing is loaded and nothing is reported.
void LoadProgramLinetypes()
{
    host::Database* db = host::WorkingDatabase();
    const std::wstring system = tarvo::SystemFolder();
    if (db == nullptr || system.empty())
        return;
    // The drawings use the linetypes of both files (the hidden-line ones come from KxHide.lin):
    // one missing, unreadable, empty or holding no linetype is said once, and the drawing goes on
    // with the linetypes it has.
    for (const wchar_t* file : kProgramLinetypeFiles) {
        const std::filesystem::path path = host::NormalizePath(tarvo::JoinPath(system, file));
        std::error_code error;
        // exists follows links, so a link with a missing target gives false there but true for
        // is_symlink. Such a path goes on to the load and is reported as unreadable instead of not
        // found. The error_code overloads keep a file system failure from throwing.
        if (!std::filesystem::exists(path, error) && !std::filesystem::is_symlink(path, error)) {
            kxcomn::WarnDataOnce(host::PathToText(path) + L": not found; its linetypes are not "
                                                          L"loaded");
            continue;
        }
        const host::Status status = db->LoadLinetypes(L"*", path);
        if (status == host::Status::Ok)
            continue;
        // Checked after the load has failed, to give a clearer reason than the status. file_size
        // returns the largest value on an error, never 0, so a file whose size cannot be read does
        // not count as empty.
        const bool empty = std::filesystem::is_regular_file(path, error) &&
                           std::filesystem::file_size(path, error) == 0;
        // Emptiness takes precedence over the status: a file of zero bytes is reported as empty
        // even if the load returned KeyNotFound. Any other status is reported by its name.
        const std::wstring why = empty ? std::wstring(L"empty")
                                 : status == host::Status::KeyNotFound
                                     ? std::wstring(L"it holds no linetype")
                                     : host::StatusName(status);
        kxcomn::WarnDataOnce(host::PathToText(path) + L": its linetypes could not be read (" + why +
                             L")");
    }
}

// REDUCER "OFF..." turns both reducer switches off; SECTIONOPTIONANGLE gives the section angle.
void ReadPaletteStartOptions()
{
    tarvo::duct::DuctPaletteValues& values = tarvo::duct::DuctPaletteGlobals();
    // Start value for every variant. OnInit sets it back to 0 for rvm, so this function has to run
    // before the option row is set up.
    values.ductHatch = 1;
    const std::wstring reducer = tarvo::ReadOption(L"REDUCER");
    // One prefix test sets both flags, so "OFF" and "OFF1" act the same. A missing option reads as
    // empty, does not match, and leaves both reducers on.
    values.reducerOff = values.reducerOffFlex = tarvo::BeginsWith(reducer, L"OFF");
    const std::wstring angle = tarvo::ReadOption(L"SECTIONOPTIONANGLE");
    values.sectionOptionAngle = angle.empty() ? 0.0 : host::WtoF(angle);
}

// The icons are cut from the strip once and kept in m_buttonIcons, which later calls reuse. If the
// load gave no icons the vector stays empty, and the next call tries again.
void SetButtonIcons(CDuctView& palette)
{
    if (palette.m_buttonIcons.empty()) {
        // Goes before the load, because the strip's id belongs to the bar bitmaps registered here.
        tarvo::bar::RegisterBarBitmaps();
        host::ImageList strip;
        const int count = host::LoadModuleImageList(strip, host::ThisModule(), kButtonIconStrip,
                                                    kButtonIconPx, host::Rgb{255, 255, 255});
        for (int index = 0; index < count; ++index)
            palette.m_buttonIcons.push_back(strip.ExtractIcon(index));
    }
    for (const auto& [id, index] : kButtonIcons) {
        const host::WindowHandle button = palette.Item(id);
        // A strip shorter than the table leaves the later buttons without an image instead of
        // reading past the vector. With 8 icons, for example, indices 0 to 7 are set and the
        // single/double check, index 8, is skipped.
        if (static_cast<std::size_t>(index) < palette.m_buttonIcons.size() && !button.IsNull())
            (void)host::Send(button, host::msg::kButtonSetImage, host::kImageIcon,
                             static_cast<host::LParam>(palette.m_buttonIcons[index]));
    }
}

// The first row of the "|" table at path; empty when it cannot be read.
host::StringList FirstTableRow(const std::wstring& path)
{
    auto rows = kxcomn::ReadTable(host::PathArg(path), 0, kxcomn::ColumnSelection(), L'|');
    if (!rows || rows->empty())
        return {};
    // The optional and the row count are both checked above, so front() has a row to return.
    // Callers cannot tell an unreadable table from an empty one, as both give an empty list.
    return rows->front();
}

bool OptionRowInUse()
{
    const tarvo::duct::DuctOptionSwitches& o = tarvo::duct::DuctOptions();
    return tarvo::duct::DuctPaletteGlobals().ductHatch != 0 || o.rvmVariant ||
           o.attributeInterruptEdit || o.elRoute || o.equalConnect != 0 || o.trapezoidElbow;
}

}  // namespace

// Sets up the palette in dependent steps: options and variables, then which controls show, then
// the lists, then the values that need filled lists, and last the folded window height. Later
// steps rely on earlier ones, so moving a block can make it work on empty lists or overwrite a
// variant's choice.
bool CDuctView::OnInit()
{
    using namespace tarvo::duct;
    for (const int id : DuctViewHiddenControls())
        (void)Item(id).Show(host::ShowCommand::Hide);
    // Without the start state the palette gets just its hidden controls and the base class set-up.
    // The full path below does not call the base OnInit; it moves the members to the controls
    // itself with TransferData(false).
    if (!m_bStartState)
        return host::Dialog::OnInit();
    // The lists made with the window came before the template's font.
    for (const DuctViewRunTimeList& list : DuctViewRunTimeLists())
        host::SetWindowFont(Item(list.id), host::WindowFont(Handle()));
    const DuctOptionSwitches& options = DuctOptions();
    DuctPaletteValues& values = DuctPaletteGlobals();
    const bool rvm = options.rvmVariant;
    const bool ormund = values.ormundVariant;
    const PaletteInit init(*this);

    // Engine values, the advice folder, route attributes and the program's linetypes.
    std::fill(std::begin(m_engineDoubles), std::end(m_engineDoubles), 0.0);
    // Cleared first, so the folder stays empty outside rvm. For rvm and a system folder C:\Sys it
    // becomes C:\Sys\Custom\advice.
    m_strAdviceFolder.clear();
    const std::wstring systemFolder = tarvo::SystemFolder();
    if (rvm)
        m_strAdviceFolder = host::Format(kAdviceFolderFormat, systemFolder.c_str());
    if (rvm || options.ductRouteAttributes)
        DuctCore_LoadRouteAttrIni(2);
    m_bStandPending = 0;
    LoadProgramLinetypes();
    // Must precede the variant branches: it sets ductHatch to 1, and the rvm branch then turns it
    // off.
    ReadPaletteStartOptions();

    m_nShapeVariant = 0;
    m_nRiserStyle = 1;
    m_engineValueA = -1;
    ShowRiserCaption(tarvo::duct::RiserCaption::Middle);
    m_engineValueB = 1;
    m_strAppliedDivision = tarvo::LoadText(res::kRectangularDuct);

    AddDuctPaletteTips(*this, kCommonTips);
    // The literal FL is passed for rvm and elRoute, where the list shares the row with floors and
    // elevations. Otherwise the pointer is null and the mounting height text stands alone.
    const PaletteTip flTip{ids::kFLList, res::kTipMountingHeight,
                           rvm || options.elRoute ? L"FL" : nullptr};
    AddDuctPaletteTips(*this, {&flTip, 1});
    init.Check(bid::kEnlargeRadio, true);
    init.Check(bid::kReduceRadio, false);
    // Hidden for every variant first. The outlet button comes back in the rvm branch, and there
    // only with outletFittings.
    for (const int id : {bid::kFLLabel, bid::kAngleLockCheck, bid::kOutletButton})
        init.Hide(id);
    m_outletParams[0] = 0.0;
    m_outletParams[1] = 90.0;
    m_outletParams[2] = 0.0;

    // The option row of the customer variant, or the one the options ask for.
    if (rvm) {
        AddDuctPaletteTips(*this, kRvmTips);
        // Undoes the 1 from ReadPaletteStartOptions, matching the hatch controls hidden just
        // below.
        values.ductHatch = 0;
        for (const int id : {bid::kHatchPreview, bid::kHatchPreviewInner,
                             ids::kHatchPatternList, ids::kHeightReferenceList})
            init.Hide(id);
        init.MoveTo(bid::kHeightChoiceButton, kHeightPickMovedTo);
        init.MoveTo(ids::kFLList, kFLListMovedTo);
        init.Hide(bid::kElbowSideCheck);
        init.Show(bid::kTrapezoidCheck);
        init.Check(bid::kTrapezoidCheck, false);
        init.Caption(bid::kTrapezoidCheck, res::kElbowCaption);
        DuctOptions().elbowCode.clear();
        init.Check(bid::kAngleLockCheck, false);
        init.Caption(bid::kAngleLockCheck, L"L");
        m_bAngleUnlocked = false;
        if (options.outletFittings)
            init.Show(bid::kOutletButton);
    } else {
        // Everything that belongs to the rvm option row is hidden first. The elRoute block further
        // down shows four of these again, so it has to stay after this loop.
        for (const int id :
             {bid::kSizeAdviceButton, ids::kSystemList, bid::kFloorLabel, ids::kFloorList,
              bid::kELLabel, ids::kELList, bid::kEnlargeRadio, bid::kReduceRadio})
            init.Hide(id);
        if (!options.arbitraryCornerSection) {
            for (const int id : {ids::kCornerAngleEdit, ids::kCornerButton, bid::kAxisCheck})
                init.Hide(id);
        }
        if (options.elRoute) {
            init.MoveTo(bid::kHeightChoiceButton, kHeightPickMovedTo);
            init.MoveTo(ids::kFLList, kFLListMovedTo);
            for (const int id : {bid::kFloorLabel, ids::kFloorList, bid::kELLabel, ids::kELList})
                init.Show(id);
        }
        // Off by default, then turned on by the block below. The unchecked state is set even while
        // hidden, so a palette without equalConnect never starts with equal connection on.
        init.Hide(ids::kEqualConnectCheck);
        init.Check(ids::kEqualConnectCheck, false);
        init.Hide(ids::kEqualWidthList);
        if (options.equalConnect != 0) {
            init.Show(ids::kEqualConnectCheck);
            // The check and the chosen row go together: ormund starts unchecked on 1:2:1, and the
            // other variants start checked on the even split.
            init.Check(ids::kEqualConnectCheck, !ormund);
            init.Hide(bid::kEqualConnectEdit);
            init.Show(ids::kEqualWidthList);
            m_equalWidthList.Fill({tarvo::LoadText(res::kEqualWidthEven), kEqualWidthSplit});
            m_equalWidthList.Choose(ormund ? 1 : 0);
            tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::EqualWidth);
        }
        if (options.trapezoidElbow) {
            init.Show(bid::kTrapezoidCheck);
            DuctOptions().elbowCode.clear();
        } else {
            init.Hide(bid::kTrapezoidCheck);
        }
        init.Check(bid::kTrapezoidCheck, false);
        init.Caption(bid::kTrapezoidCheck, res::kElbowCaption);
        DuctOptions().trapezoidInUse = false;
    }

    // The attribute, hopper/elbow and elbow-kind switches.
    if (rvm) {
        init.Tip(bid::kAttributeChangeButton, res::kTipAttributeChange);
        init.Tip(ids::kHopperElbowCheck, res::kTipHopperElbow15);
        init.Check(ids::kHopperElbowCheck, true);
        // Set in step with the check box above, 1 for checked here and 0 for unchecked in the
        // other branch. Changing one without the other would leave the engine working against what
        // the palette shows.
        DuctEngine().checkHo = 1;
        init.Caption(ids::kHopperElbowCheck, res::kSectionHopperElbowLabel);
        init.Tip(ids::kElbowKindCheck, res::kTipElbowKind);
        init.Check(ids::kElbowKindCheck, true);
        init.Caption(ids::kElbowKindCheck, res::kSectionElbowKindLabel);
    } else {
        if (options.attributeInterruptEdit)
            init.Tip(bid::kAttributeChangeButton, res::kTipAttributeChange);
        else
            init.Hide(bid::kAttributeChangeButton);
        init.Hide(ids::kHopperElbowCheck);
        init.Check(ids::kHopperElbowCheck, false);
        DuctEngine().checkHo = 0;
        init.Caption(ids::kHopperElbowCheck, res::kHopperLetter);
        init.Hide(ids::kElbowKindCheck);
        // Checked although hidden, so the elbow kind has the same start value in every variant.
        init.Check(ids::kElbowKindCheck, true);
        init.Caption(ids::kElbowKindCheck, res::kSectionElbowKindLabel);
    }
    // Button 413 enables it again when a route starts.
    if (rvm || options.ductRouteAttributes)
        ctl::Enable(Item(bid::kAttributeChangeButton), false);
    // Stands outside the branches so that it holds for rvm too: without this option the switch
    // disappears there as well, while its check stays set.
    if (!options.elbowSameOrDifferent)
        init.Hide(ids::kElbowKindCheck);

    init.Check(bid::kElbowSideCheck, false);
    init.Caption(bid::kElbowSideCheck, L"R");
    // Side 0 goes with the unchecked box and the caption R, so the three have to be changed
    // together.
    DuctCore_SetElbowSide(0);
    if (!options.ductStraightElbow)
        init.Hide(bid::kElbowSideCheck);
    if (m_toolTip && m_toolTip->Handle().Exists()) {
        tarvo::ui::StylePaletteToolTip(*m_toolTip);
    }

    // The fixed lists and their start values.
    host::StringList entries;
    // The one entries buffer serves all the size lists. It is cleared before each reader so that
    // no list can carry over rows of the one before.
    FillRiserChoices(entries);
    m_riserList.Fill(entries);
    m_riserList.Choose(0);
    tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::Riser);
    entries.clear();
    FillDiameterList(entries);
    init.Fill(ids::kDiameterList, entries);
    entries.clear();
    FillFLHeightList(entries);
    m_flList.Fill(entries);
    tarvo::duct::ShowFLList(*this);
    m_nLevelChange = 0;
    entries.clear();
    FillWidthSizeList(entries);
    init.Fill(ids::kWidthList, entries);
    entries.clear();
    FillHeightSizeList(entries);
    init.Fill(ids::kHeightList, entries);
    for (const int kind : {0, 1, 2})
        SelectSizeCombo(kind);

    // Type and material of the first division and use, and the project's height of them.
    CascadeChoice choice;
    // The choices narrow step by step: the use limits the types, and the chosen type is stored
    // before the materials are read. If no types are found, the type list stays empty and the
    // material step is skipped.
    choice.use = m_strUse;
    FillModelList(*this, DuctPaletteField::Type, {}, -1);
    if (ReadTypeChoice(*this, m_strDivision, choice)) {
        // front() needs at least one type, so this relies on ReadTypeChoice returning true just
        // when it found some. The first entry becomes the choice, and the material block works the
        // same way.
        FillChoiceList(*this, ids::kTypeList, choice.types, choice.types.front());
        m_strType = m_typeList.ChosenText();
        FillModelList(*this, DuctPaletteField::Material, {}, -1);
        if (ReadMaterialChoice(*this, m_strDivision, choice)) {
            FillChoiceList(*this, ids::kMaterialList, choice.materialNames,
                           choice.materialNames.front());
            m_strMaterial = m_materialList.ChosenText();
        }
    }
    std::wstring height;
    const std::wstring project = PaletteProjectName();
    const std::wstring routeFolder = PaletteRouteFolder(*this);
    // Use, type and material are part of the lookup, so this has to follow the cascade above.
    // Without a division, or when the project has no height for the combination, the mounting
    // height stays as it is.
    if (!m_strDivision.empty() &&
        KxPrj_GetDuctHeight(project.c_str(), m_strDivision.c_str(), m_strUse.c_str(),
                            m_strType.c_str(), m_strMaterial.c_str(), height, nullptr,
                            routeFolder.c_str()))
        (void)DuctView_SetIntegerCombo(this, ids::kFLList, height, m_strFL, nullptr);

    FilterUseCombo(tarvo::duct::StandardPartsFolder(), m_strDivision);
    // The use members follow the row the filtered list chose, so the division change below
    // applies a use the list shows.
    if (const int row = ctl::Selection(Item(ids::kUseList)); row >= 0) {
        // Code and name are taken from the same row so that they stay a pair. When the filtered
        // list has no selection, both keep their earlier values.
        m_strUseCode = GetUseCode(row);
        m_strUse = GetUseName(row);
    }
    init.Fill(ids::kHeightReferenceList,
              {tarvo::LoadText(res::kReferenceTopText), tarvo::LoadText(res::kReferenceCentreText),
               tarvo::LoadText(res::kReferenceBottomText)});
    SetHeightReference(tarvo::duct::kReferenceBottom);

    if (rvm) {
        UpdateHeightDisplay(0);
        UpdateSystemCombo(0);
    } else if (options.elRoute) {
        UpdateHeightDisplay(0);
    }
    const std::wstring firstDivision = m_divisionList.Row(0);
    ShowSizeFields(firstDivision);
    // The lookups above were given the division the palette came with. From here on the member
    // holds the first row of the division list, as the size fields already do.
    m_strDivision = firstDivision;

    SetButtonIcons(*this);
    init.Check(ids::kSingleDoubleCheck, true);
    for (const int id : {bid::kHeightChangeButton, bid::kDimensionButton})
        ctl::Enable(Item(id), true);
    EnableRiseDropButtons(0);

    // The defaults row of the size table: each key names the value in the next cell.
    std::wstring sizeTable;
    std::wstring division;
    (void)BuildSizeTablePath(sizeTable, division);
    // The result of building the path is not checked, because a table that cannot be read gives an
    // empty row and the loop below then does nothing.
    const host::StringList row = FirstTableRow(sizeTable);
    const bool round = host::EqualCaseless(division, tarvo::LoadText(res::kRoundDuct));
    const bool rectangular = host::EqualCaseless(division, tarvo::LoadText(res::kRectangularDuct));
    // Advances one cell at a time, so a value is also tested as a key but normally matches none.
    // With the row S401, 2800, S121, 400 and a rectangular duct, i = 0 sets the mounting height to
    // 2800, i = 1 matches nothing and i = 2 sets the width to 400. Writing i + 1 < size keeps an
    // empty row from wrapping below zero.
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        const std::wstring& value = row[i + 1];
        // Applies to every division, while the diameter is taken for round ducts and width and
        // height for rectangular ones. A key of the other shape is passed over.
        if (host::EqualCaseless(row[i], L"S401"))
            (void)DuctView_SetIntegerCombo(this, ids::kFLList, value, m_strFL, nullptr);
        else if (round && host::EqualCaseless(row[i], L"S120"))
            (void)DuctView_SetIntegerCombo(this, ids::kDiameterList, value, m_strSizeD, nullptr);
        else if (rectangular && host::EqualCaseless(row[i], L"S121"))
            (void)DuctView_SetIntegerCombo(this, ids::kWidthList, value, m_strSizeW, nullptr);
        else if (rectangular && host::EqualCaseless(row[i], L"S122"))
            (void)DuctView_SetIntegerCombo(this, ids::kHeightList, value, m_strSizeH, nullptr);
    }

    (void)TransferData(false);
    SelectHeightCombo();
    values.detailFactor = 1.0;

    // Replaces the checked state given earlier. "ON" in any letter case starts the palette
    // unchecked; a missing option or any other text leaves it checked.
    init.Check(ids::kSingleDoubleCheck,
               host::ToUpperAscii(tarvo::ReadOption(L"DUCT_DEF_SINGLE")) != L"ON");
    init.Hide(bid::kPlanSectionButton);
    host::StringList directions = {
        tarvo::LoadText(res::kPaletteArrowUp), tarvo::LoadText(res::kPaletteArrowLeft),
        tarvo::LoadText(res::kPaletteArrowDown), tarvo::LoadText(res::kPaletteArrowRight)};
    const bool arbitrary = rvm || options.arbitraryCornerSection;
    if (arbitrary)
        directions.push_back(kArbitraryDirection);
    // The arrows go in the order up, left, down, right, so choosing row 0 starts with up.
    m_viewDirectionList.Fill(directions);
    m_viewDirectionList.Choose(0);
    tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::ViewDirection);
    if (arbitrary)
        ctl::Enable(Item(bid::kAxisCheck), false);
    else
        init.Hide(bid::kAxisCheck);
    tarvo::duct::SetModelText(*this, tarvo::duct::DuctPaletteField::LevelInterval,
                              kDefaultSpacing);

    const host::WindowHandle divisions = Item(ids::kDivisionList);
    // Reports the division as if the user had picked it, which runs the division change. It comes
    // this late because that change works on the lists and members set up above.
    ctl::AnnounceSelection(Handle(), ids::kDivisionList, divisions);

    // Folded to the rows above the linked-section row.
    const host::RectPx window = Handle().PlacedRect();
    // Taken before the window is shrunk below, so it keeps the full height. Read any later, it
    // would give the folded one.
    m_nFoldHeight = window.Height();
    if (tarvo::Settings().keitouMode) {
        for (const int id : {ids::kFLList, ids::kELList, ids::kFloorList, bid::kHeightChoiceButton,
                             bid::kFoldButton, bid::kHeightChangeButton})
            ctl::Enable(Item(id), false);
        // The controls for level and height are disabled in this mode, so the height is fixed at 0
        // here. The member, the list and the display are all updated, or the palette would show a
        // height other than the one in use.
        m_strFL = L"0";
        m_flList.SetShown(m_strFL);
        tarvo::duct::ShowFLList(*this);
    }
    const host::WindowHandle linkedRow = Item(bid::kLinkedSectionButton);
    if (!linkedRow.IsNull()) {
        int height = linkedRow.PlacedRect().top;
        if (!OptionRowInUse())
            height -= kOptionRowSpareTop;
        // The row's top is measured inside the client area, but Place takes the outer size, so the
        // frame is added back. With a window of 700, a client area of 660 and a height of 300, the
        // frame is 40 and the window becomes 340 high, ending just above the linked-section row.
        const host::RectPx client = Handle().ClientRect();
        const int frame = window.Height() - client.Height();
        (void)Handle().Place({window.left, window.top, window.right, window.top + height + frame});
    }
    return true;
}
