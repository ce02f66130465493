// Every dialog and palette template of the plug-in shows its texts whole with the fonts the host
// draws, its lists filled with the entries they hold in use. A template added to the sources
// without a row here fails the scan below, so none goes unchecked.
#include "tarvo_fixture.h"

#include "tarvo/annotation/anno_modify_dialog.h"
#include "tarvo/annotation/annotation_scale_dialog.h"
#include "tarvo/annotation/auto_anno.h"
#include "tarvo/addin/autoroute/autoroute_dialog.h"
#include "tarvo/annotation/count_mark_dialog.h"
#include "tarvo/annotation/leader_detail_dialog.h"
#include "tarvo/annotation/mark_dialog.h"
#include "tarvo/annotation/note_modify_dialog.h"
#include "tarvo/annotation/riser_note_dialog_templates.h"
#include "tarvo/annotation/riser_note_menu.h"
#include "tarvo/annotation/riser_note_size_change.h"
#include "tarvo/annotation/route_sign_dialog.h"
#include "tarvo/annotation/size_dialog_templates.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/common/resources.h"
#include "tarvo/app/setup/frame_dialog.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/common/windows/joint_detail_dialog.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/pipe/kpipe_view_template.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_template.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_template.h"
#include "tarvo/equipment/paramparts/parametric_style_dialog.h"
#include "tarvo/ui/variablepart/wp_metric_dialog.h"
#include "tarvo/equipment/paramparts/parts_select_dialog.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/pipe/palette/pipe_view_template.h"
#include "tarvo/rack/course/course_equal_dialog.h"
#include "tarvo/rack/palette/rack_option_dialog.h"
#include "tarvo/rack/box/box_details_dialog.h"
#include "tarvo/rack/box/box_slope_dialog.h"
#include "tarvo/rack/box/box_view_ids.h"
#include "tarvo/rack/box/box_view_template.h"
#include "tarvo/rack/box/masu_option_dialog.h"
#include "tarvo/ui/controls/history_bar.h"
#include "tarvo/ui/designmgr/find_bar.h"
#include "tarvo/ui/takeoff/report_command.h"
#include "tarvo/rack/conduit/denro_view_ids.h"
#include "tarvo/rack/conduit/denro_view_template.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/palette/rack_view_template.h"
#include "tarvo/equipment/palette/kiki_snap_dialog.h"
#include "tarvo/duct/palette/duct_wind_hole_dialog.h"
#include "tarvo/duct/parts/duct_adjust_dialog.h"
#include "tarvo/duct/parts/duct_details_dialog.h"
#include "tarvo/duct/parts/duct_equal_connect_dialog.h"
#include "tarvo/duct/palette/duct_option_dialog_template.h"
#include "tarvo/pipe/palette/pipe_option_dialog.h"
#include "tarvo/duct/parts/parts_dialog_template.h"
#include "tarvo/routeedit/rework/root_edit_dialog.h"
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"
#include "tarvo/routeedit/rework/root_edit_view.h"
#include "tarvo/duct/palette/slope_disposition_dialog.h"
#include "tarvo/routeedit/edit/clip/clip_dialog.h"
#include "tarvo/routeedit/hidden/hide_dialog.h"
#include "tarvo/routeedit/hidden/hide_detail_dialog.h"
#include "tarvo/routeedit/hidden/hide_detail_new_dialog.h"
#include "tarvo/routeedit/hidden/hide_place_dialog.h"
#include "tarvo/routeedit/hidden/hide_tool_dialog.h"
#include "tarvo/routeedit/section/section_m_dialog.h"
#include "tarvo/routeedit/section/section_with_dialog.h"
#include "tarvo/ui/diagnosis/medical_dialog.h"
#include "tarvo/wiring/plural_wire.h"
#include "tarvo/wiring/wire_option_dialog.h"
#include "tarvo/equipment/tools/kiki_move_dialogs.h"
#include "tarvo/equipment/tools/kiki_option_dialog.h"
#include "tarvo/equipment/tools/ligth_num_dialog.h"
#include "tarvo/wiring/wiring_size.h"
#include "tarvo/wiring/wiring_view_ids.h"
#include "tarvo/wiring/wiring_view_template.h"

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/template_fit.h"

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace tarvo::testing {
namespace {

using Samples = std::vector<host::ListSample>;

// One row of the table below. Both members are plain function pointers, so building the table runs
// no template code and loads no text; that happens when the fit test calls make and lists for the
// row.
struct TemplateCase {
    const char* name;  // the function's name, as the source scan finds it
    host::DialogTemplate (*make)();
    Samples (*lists)();
};

// Shared by the width and height lists of the duct palette. The four-digit 2650 is the widest
// entry, so it decides whether the boxes are wide enough.
const std::vector<std::wstring> kSectionSizes = {L"100", L"300", L"400", L"2650"};
// The minus sign takes room of its own, so a negative height is kept beside the four-digit one.
const std::vector<std::wstring> kHeightsFL = {L"-500", L"0", L"2700"};
const std::vector<std::wstring> kRiserChoices = {L"無", L"有", L"45"};
const std::vector<std::wstring> kReferences = {L"上端", L"中心", L"下端"};
// The last entry is a word among single arrows and needs the most room. The direction lists of the
// flexible duct, pipe and rack palettes spell out their own entries, as they do not offer this
// word.
const std::vector<std::wstring> kArrows = {L"↑", L"←", L"↓", L"→", L"任意"};
// The last name is in half-width katakana, where a voicing mark is a character of its own.
// Retyping it in full-width letters would change the width that is measured.
const std::vector<std::wstring> kMaterials = {L"GI", L"SUS", L"ｶﾞﾙﾊﾞﾘｳﾑ"};

// Width and depth take the same pitches, so one vector fills both boxes and a new pitch needs
// adding once.
Samples KikiMovePitchLists()
{
    const std::vector<std::wstring> pitches = {L"600", L"900", L"1200", L"1800"};
    return {{equipment::tools::kiki_move::kWidthPitch, pitches},
            {equipment::tools::kiki_move::kDepthPitch, pitches}};
}

Samples LigthNumLists()
{
    return {{equipment::tools::ligth_num::kNumber, {L"A1", L"B2", L"EL-10"}}};
}

Samples KikiOptionLists()
{
    return {{equipment::tools::kiki_option::kFloor, {L"1FL", L"2FL", L"RFL"}}};
}

// The palette's template with the lists its window makes at run time, where it makes them.
host::DialogTemplate DuctPaletteWithRunTimeLists()
{
    host::DialogTemplate t = duct::DuctViewTemplate();
    // Each run-time list becomes an ordinary template item with an empty caption and the list's
    // own id, which is how the samples in DuctPaletteLists reach it. The extended flag picks the
    // window class, and the rectangle is in dialog units like the template's other items.
    for (const duct::DuctViewRunTimeList& list : duct::DuctViewRunTimeLists())
        t.items.push_back({list.id,
                           std::wstring(list.extended ? host::kComboBoxExClass : host::kComboBoxClass),
                           L"", list.rectDlu, host::style::kComboDropList | host::style::kVScroll});
    return t;
}

// These samples go with DuctPaletteWithRunTimeLists and not with the bare DuctViewTemplate, so an
// id here may belong to a list that the wrapper adds.
Samples DuctPaletteLists()
{
    namespace ids = duct::duct_view;
    return {{ids::kDivisionList, {L"角ダクト", L"丸ダクト"}},
            {ids::kUseList, {L"給気", L"排気", L"外気", L"還気"}},
            {ids::kConnectShapeList, {L"Shape1", L"Shape3", L"Shape4"}},
            {ids::kWidthList, kSectionSizes},
            {ids::kHeightList, kSectionSizes},
            {ids::kDiameterList, {L"100", L"300", L"500"}},
            {ids::kFLList, kHeightsFL},
            {ids::kELList, kHeightsFL},
            {ids::kRiserList, kRiserChoices},
            {ids::kMaterialList, kMaterials},
            {ids::kFloorList, {L"B1F", L"1F", L"RF"}},
            {ids::kEqualWidthList, {L"均等", L"1:2:1"}},
            {ids::kHatchPatternList, {L"斜線", L"なし"}},
            {ids::kViewDirectionList, kArrows},
            {ids::kTypeList, {L"低圧", L"高圧"}},
            {ids::kSystemList, {L"SA-1", L"RA-12"}},
            {ids::kHeightReferenceList, kReferences}};
}

Samples PartsDialogLists()
{
    std::vector<std::wstring> views;
    // The six view names are read from consecutive resource ids, kViewPlan to kViewPlan + 5.
    // Renumbering those resources, or adding a view, means changing this loop as well.
    for (unsigned i = 0; i < 6; ++i)
        views.push_back(LoadText(res::kViewPlan + i));
    return {{duct::parts_dialog::kViewList, views}};
}

Samples OptionDialogLists()
{
    namespace ids = duct::duct_option;
    // Floor, equal-division and riser entries repeat those of the duct palette, but the shape list
    // has Shape2 too, which the palette's samples leave out.
    return {{ids::kFloorList, {L"B1F", L"1F", L"RF"}},
            {ids::kEqualList, {L"均等", L"1:2:1"}},
            {ids::kRiserList, kRiserChoices},
            {ids::kShapeList, {L"Shape1", L"Shape2", L"Shape3", L"Shape4"}},
            {ids::kHatchList, {L"斜線", L"なし"}}};
}

Samples FlexDuctLists()
{
    // The ids are bare numbers and have meaning only inside this one template. List 265 here holds
    // arrows, while 265 in WiringSizeLists holds cable kinds.
    return {{11032, kReferences},
            {265, {L"↑", L"←", L"↓", L"→"}},
            {11026, {L"100", L"300"}},
            {11029, {L"400"}},
            {11030, {L"300"}},
            {11045, {L"300", L"1000"}},
            {11024, kRiserChoices},
            {11031, {L"角ダクト", L"丸ダクト"}},
            {11033, kMaterials}};
}

Samples FlexPipeLists()
{
    // Samples mix signs and lengths on purpose of measuring: list 356 has both 4250 and -2000,
    // four digits with and without the minus sign.
    return {{357, {L"10", L"20"}},
            {356, {L"4250", L"-2000"}},
            {355, {L"150", L"500"}},
            {359, {L"CF", L"PB"}}};
}

Samples JointLists()
{
    // Both boxes offer the same two joint methods. These are whole phrases, far longer than the
    // sizes in other lists, so a narrow box shows up here first.
    const std::vector<std::wstring> joints = {L"アングルフランジ工法", L"共板フランジ工法"};
    return {{dlg_joint::kAbove, joints}, {dlg_joint::kBelow, joints}};
}

Samples DrawingAidLists()
{
    // 22.5 is the longest entry, being the only one with a decimal point, and all three angle
    // boxes have to hold it.
    const std::vector<std::wstring> angles = {L"0", L"15", L"22.5", L"45", L"90"};
    return {{disp_mng::kPipeAngle, angles},
            {disp_mng::kDuctAngle, angles},
            {disp_mng::kWiringAngle, angles}};
}

Samples FrameLists()
{
    return {{zumen::kPaper, {L"A1", L"A3縦", L"A0横長"}},
            {zumen::kScale, {L"10", L"100", L"300"}},
            {zumen::kFloorName, {L"B3F", L"1F", L"PH1F"}},
            {zumen::kFloorHeight, {L"1000", L"3700"}}};
}

Samples EqualConnectLists()
{
    // The box holds words, ratios such as 1:2:1 and plain widths such as 1200, so one sample of
    // each form is given.
    return {{duct::equal_connect::kWidthList, {L"均等", L"1:2:1", L"1200"}}};
}

Samples AutoAnnoLists()
{
    namespace ids = auto_anno::ids;
    // The leading empty string stands for a box left blank, which is a valid entry here. The same
    // six entries serve the pipe, duct and rack height boxes.
    const std::vector<std::wstring> heights = {L"", L"FL", L"CL", L"GL", L"SL", L"EL"};
    return {{ids::kPipeSizeAffix, {L"", L"A", L"B", L"mm", L"Φ"}},
            {ids::kPipeHeightAffix, heights},
            {ids::kDuctHeightAffix, heights},
            {ids::kRackHeightAffix, heights},
            {ids::kDuctRoundAffix, {L"", L"φ"}},
            {ids::kTcbNotation, {L"", L"COP", L"BOP", L"TOP"}}};
}

// Used by rows whose template has no list to fill. The fit test calls lists() on every row without
// a null check, so such a row needs this function and not a null pointer.
Samples NoLists()
{
    return {};
}

Samples PartsSelectLists()
{
    namespace ids = paramparts::parts_select;
    return {{ids::kSizeList, {L"50A", L"1/4B", L"100A"}},
            {ids::kCompanionList, {L"なし", L"JIS10K", L"JIS20K"}}};
}

// The suffix combo boxes of a note dialog, each with the entries its kind offers.
Samples SuffixLists(const anno_size::SizeDialogIds& ids, std::vector<std::wstring> entries)
{
    // The result has one sample per suffix box, each with its own copy of the same entries. Ids
    // with two suffix boxes and the single entry "mm" give two samples of one entry each; ids with
    // none give an empty result, just like NoLists.
    Samples samples;
    for (const int id : ids.suffixes)
        samples.push_back({id, entries});
    return samples;
}

Samples PipeSizeLists()
{
    // The ids come from the dialog's own PipeSizeIds(), so a suffix box added there is sampled
    // without a change here. The other size and elevation functions below work the same way.
    return SuffixLists(anno_size::PipeSizeIds(), {L"A", L"B", L"mm", L"Φ"});
}

Samples RectDuctSizeLists()
{
    return SuffixLists(anno_size::RectDuctSizeIds(), {L"mm"});
}

Samples RoundDuctSizeLists()
{
    return SuffixLists(anno_size::RoundDuctSizeIds(), {L"Φ"});
}

Samples ElevationLists()
{
    return SuffixLists(anno_size::ElevationIds(), {L"FL"});
}

// The extra-text combo boxes of a riser table, each with "A", "B", "mm" and "Φ".
Samples RiserTableLists(const riser_dialog::TableIds& ids)
{
    // Works like SuffixLists, but the four entries are fixed, because the round and the
    // rectangular table differ only in which ids they pass in.
    Samples samples;
    for (const int id : ids.extras)
        samples.push_back({id, {L"A", L"B", L"mm", L"Φ"}});
    return samples;
}

Samples RoundRiserLists()
{
    return RiserTableLists(riser_dialog::RoundTableIds());
}

Samples RectRiserLists()
{
    return RiserTableLists(riser_dialog::RectTableIds());
}

Samples RiserDetailLists()
{
    // The extra-text box of the detail dialog also accepts an empty entry, which the boxes of the
    // two riser tables are not given.
    return {{riser_dialog::detail::kStyle, {L"スタイル1", L"スタイル2", L"スタイル3"}},
            {riser_dialog::detail::kExtra, {L"", L"A", L"B", L"mm", L"Φ"}}};
}

Samples SizeConfigLists()
{
    std::vector<std::wstring> shapes;
    // Eight shapes are read from consecutive resource ids starting at kArrowBlackDot, so the order
    // and numbering of those resources matter.
    for (unsigned i = 0; i < 8; ++i)
        shapes.push_back(LoadText(res::kArrowBlackDot + i));
    return {{anno_size::size_config::kArrowShape, shapes}};
}

Samples LeaderDetailLists()
{
    std::vector<std::wstring> arrows;
    // Only the first four of the consecutive arrow texts are taken here; the tick and the "none"
    // entry are added by their own ids, making six entries in all. SizeConfigLists takes eight
    // from the same starting id.
    for (unsigned i = 0; i < 4; ++i)
        arrows.push_back(LoadText(res::kArrowBlackDot + i));
    arrows.push_back(LoadText(res::kArrowTick));
    arrows.push_back(LoadText(res::kArrowNone));
    return {{annotation::leader_detail::kArrowType, arrows}};
}

Samples MedicalLists()
{
    // The doubled backslashes are single ones in the text shown. The first message carries a
    // folder path inside it and the second is a plain sentence, so both long forms are measured.
    return {{medical_dialog::kFaultList,
             {L"data\\Parts\\経路\\ダクト\\給気\\のCSVﾌｧｲﾙ名が違います",
              L"区切り記号が環境設定ﾌｧｲﾙに登録されていません"}}};
}

Samples CountMarkLists()
{
    std::vector<std::wstring> counts;
    // The upper bound is included, giving sixteen entries from 0 to 15, written without leading
    // zeros.
    for (int n = 0; n <= 15; ++n)
        counts.push_back(std::to_wstring(n));
    return {{count_dialog::kCount, counts}};
}

Samples AutoRouteLists()
{
    return {{addin::autoroute::dialog_ids::kDistance, {L"500", L"1000", L"300"}}};
}

Samples NumberMarkLists()
{
    // Three mark kinds at consecutive resource ids, from kMarkKindGeneral to kMarkKindGeneral + 2.
    return {{mark_dialog::kKind, {LoadText(res::kMarkKindGeneral), LoadText(res::kMarkKindGeneral + 1),
                                  LoadText(res::kMarkKindGeneral + 2)}}};
}

Samples SideNoteLists()
{
    // The left-bottom text is loaded by its own id and put first; the loop then adds eight
    // consecutive ones from kNoteBaseLeftTop, so the list ends with nine entries.
    std::vector<std::wstring> bases = {LoadText(res::kNoteBaseLeftBottom)};
    for (unsigned i = 0; i < 8; ++i)
        bases.push_back(LoadText(res::kNoteBaseLeftTop + i));
    return {{note_dialog::kBase, bases}};
}

Samples AnnoModifyLists()
{
    namespace ids = annotation::anno_modify;
    return {{ids::kPlaceAt, {L"指示点", L"経路中央"}},
            {ids::kElevationWord, {L"", L"TOP", L"COP", L"BOP"}},
            {ids::kRotateValue, {L"0", L"90"}}};
}

Samples PipePaletteLists()
{
    namespace ids = pipe::pipe_view;
    // The section direction list ends in the letter F after the four arrows, so it cannot share
    // kArrows, whose fifth entry is a word.
    return {{ids::kSizeList, {L"15", L"50", L"100"}},
            {ids::kHeightList, {L"-2000", L"2800", L"4250"}},
            {ids::kRiserList, {L"無", L"有"}},
            {ids::kMaterialList, {L"SGP", L"VLP", L"ライニング"}},
            {ids::kSectionDirectionList, {L"↑", L"←", L"↓", L"→", L"F"}},
            {ids::kHeightReferenceList, {L"TOP", L"COP", L"BOP"}}};
}

Samples KikiPaletteLists()
{
    namespace ids = equipment::kiki;
    return {{ids::kOperationList,
             {L"単独", L"接触", L"連結", L"一括", L"2部品間", L"作図線交点"}},
            {ids::kLayerCombo, {L"0", L"機器", L"空調機器"}}};
}

Samples SnapDialogLists()
{
    namespace ids = equipment::snap_dialog;
    // The sizes come from GripNumberSizes() in the equipment code, so this sample follows any
    // change made there. The grip numbers are written out, with 12 to cover two digits.
    return {{ids::kGripList, {L"1", L"2", L"12"}}, {ids::kSizeList, equipment::GripNumberSizes()}};
}

Samples WiringPaletteLists()
{
    namespace ids = wiring::view_ids;
    return {{ids::kBendSize, {L"大", L"中", L"小", L"角"}},
            {ids::kBendShape, {L"直結", L"2曲がり45", L"2曲がり60", L"2曲がり90"}},
            {ids::kRowAngle, {L"0", L"45", L"90", L"135"}},
            {ids::kHeight, {L"0", L"2500", L"5000"}}};
}

Samples RackPaletteLists()
{
    namespace ids = rack::view_ids;
    // Material names are the longest texts of this palette, and the level 12000 is the only
    // five-digit number, so these two decide the most about the box widths.
    return {{ids::kGirderStyleList, {L"親桁", L"子桁"}},
            {ids::kBendStyleList, {L"水平", L"外直角曲がり"}},
            {ids::kKindList, {L"鋼製", L"アルミ"}},
            {ids::kMaterialList, {L"溶融亜鉛めっき", L"電気亜鉛めっき", L"無処理"}},
            {ids::kRiserList, {L"無", L"有"}},
            {ids::kWidthList, {L"200", L"400", L"600", L"1000"}},
            {ids::kHeightList, {L"50", L"100", L"150"}},
            {ids::kLevelList, {L"0", L"2500", L"12000"}},
            {ids::kDirectionList, {L"↑", L"←", L"↓", L"→"}}};
}

Samples DenroPaletteLists()
{
    namespace ids = rack::conduit::view_ids;
    return {{ids::kSizeList, {L"16", L"22", L"E104"}},
            {ids::kHeightList, {L"4250", L"-1250", L"-2000"}},
            {ids::kMaterialList, {L"PF", L"CD", L"ﾎﾞｯｸｽ"}}};
}

Samples BoxPaletteLists()
{
    namespace ids = rack::box::view_ids;
    // The slope sample 1/200+ carries a trailing sign, one character more than the plain ratio
    // 1/100.
    return {{ids::kPitSizeList, {L"300x300", L"450x450"}},
            {ids::kDiameterList, {L"100", L"150"}},
            {ids::kReferenceList, {L"COP", L"TOP", L"BOP"}},
            {ids::kLevelList, {L"-1250", L"-2000"}},
            {ids::kSlopeList, {L"1/100", L"1/200+"}},
            {ids::kMaterialList, {L"VU", L"HP"}}};
}

Samples BoxSlopeLists()
{
    namespace ids = rack::box::box_slope;
    // Start, end and base level share one vector, so the three boxes are measured against the same
    // longest value, -2000.
    const std::vector<std::wstring> levels{L"-300", L"-1250", L"-2000"};
    return {{ids::kStartLevel, levels},
            {ids::kEndLevel, levels},
            {ids::kBaseLevel, levels},
            {ids::kSign, {L"-", L"+"}},
            {ids::kSlope, {L"0", L"1/100", L"1/200"}}};
}

Samples RackOptionLists()
{
    namespace ids = rack::crack_option;
    // The one-digit angle has a leading blank, which makes it two characters like 45 and 85. The
    // blank is part of the entry and must not be trimmed.
    return {{ids::kAngleList, {L" 5", L"45", L"85"}}, {ids::kRiserList, {L"無", L"有"}}};
}

Samples CourseEqualLists()
{
    return {{rack::course_equal::kTableList, {L"標準", L"詳細", L"最小ピッチ標準"}}};
}

Samples WiringSizeLists()
{
    // The dash entries in lists 281 and 282 are real choices, not gaps, and are measured like the
    // rest.
    return {{265, {L"IV", L"VVF", L"CVT"}},
            {276, {L"1.6", L"2.0-2C", L"5.5"}},
            {281, {L"-", L"E1.6", L"E5.5"}},
            {282, {L"-", L"E", L"PF"}},
            {283, {L"16", L"19", L"104"}}};
}

// Each name must equal the function's name letter for letter and carries no namespace, because the
// scan reads just the word after the return type. The order of rows has no effect. The
// DuctViewTemplate row keeps the scanned name but builds through the wrapper, so the run-time
// lists are checked along with the template.
const TemplateCase kTemplates[] = {
    {"PipeViewTemplate", pipe::PipeViewTemplate, PipePaletteLists},
    {"KikiDlgTemplate", equipment::KikiDlgTemplate, KikiPaletteLists},
    {"SnapDialogTemplate", equipment::SnapDialogTemplate, SnapDialogLists},
    {"DuctViewTemplate", DuctPaletteWithRunTimeLists, DuctPaletteLists},
    {"DuctSizeTemplate", duct::DuctSizeTemplate, NoLists},
    {"DuctWindHoleTemplate", duct::DuctWindHoleTemplate, NoLists},
    {"PartsDialogTemplate", duct::parts_dialog::PartsDialogTemplate, PartsDialogLists},
    {"DuctOptionTemplate", duct::duct_option::DuctOptionTemplate, OptionDialogLists},
    {"PipeOptionTemplate", pipe::PipeOptionTemplate, NoLists},
    {"DuctAdjustTemplate", duct::duct_adjust::DuctAdjustTemplate, NoLists},
    {"DuctDetailsTemplate", duct::duct_details::DuctDetailsTemplate, NoLists},
    {"DuctEqualConnectTemplate", duct::equal_connect::DuctEqualConnectTemplate,
     EqualConnectLists},
    {"KDuctViewTemplate", KDuctViewTemplate, FlexDuctLists},
    {"KPipeViewTemplate", KPipeViewTemplate, FlexPipeLists},
    {"BarTemplate", bar::BarTemplate, NoLists},
    {"JointTemplate", joint_detail::JointTemplate, JointLists},
    {"DispMngTemplate", drawing_aid::DispMngTemplate, DrawingAidLists},
    {"AutoAnnoTemplate", auto_anno::AutoAnnoTemplate, AutoAnnoLists},
    {"ZumenTemplate", ZumenTemplate, FrameLists},
    {"SlopeDispositionTemplate", routeedit::SlopeDispositionTemplate, NoLists},
    {"RootEditTemplate", routeedit::RootEditTemplate, NoLists},
    {"RootEditViewTemplate", routeedit::RootEditViewTemplate, NoLists},
    {"RootEditValueTemplate", routeedit::RootEditValueTemplate, NoLists},
    {"AnnotationSize1Template", anno_size::AnnotationSize1Template, PipeSizeLists},
    {"AnnotationSize2Template", anno_size::AnnotationSize2Template, RectDuctSizeLists},
    {"AnnotationSize3Template", anno_size::AnnotationSize3Template, RoundDuctSizeLists},
    {"AnnotationSize4Template", anno_size::AnnotationSize4Template, NoLists},
    {"AnnotationElevTemplate", anno_size::AnnotationElevTemplate, ElevationLists},
    {"AnnotationSizeConfigTemplate", anno_size::AnnotationSizeConfigTemplate, SizeConfigLists},
    {"StyleTemplate", riser_dialog::StyleTemplate, NoLists},
    {"RoundTableTemplate", riser_dialog::RoundTableTemplate, RoundRiserLists},
    {"RectTableTemplate", riser_dialog::RectTableTemplate, RectRiserLists},
    {"DetailTemplate", riser_dialog::DetailTemplate, RiserDetailLists},
    {"RiserNoteMenuTemplate", RiserNoteMenuTemplate, NoLists},
    {"RiserSizeChangeTemplate", RiserSizeChangeTemplate, NoLists},
    {"AnnotationSignTemplate", AnnotationSignTemplate, NoLists},
    {"AnnoScaleTemplate", AnnoScaleTemplate, NoLists},
    {"AnnotationJosuTemplate", AnnotationJosuTemplate, CountMarkLists},
    {"AnnotationMarkTemplate", AnnotationMarkTemplate, NumberMarkLists},
    {"NoteModifyTemplate", NoteModifyTemplate, SideNoteLists},
    {"LeaderDetailTemplate", LeaderDetailTemplate, LeaderDetailLists},
    {"AnnoModifyTemplate", AnnoModifyTemplate, AnnoModifyLists},
    {"PartsSelectTemplate", PartsSelectTemplate, PartsSelectLists},
    {"ParametricStyleTemplate", ParametricStyleTemplate, NoLists},
    {"WPMetricTemplate", WPMetricTemplate, NoLists},
    {"WiringViewTemplate", wiring::WiringViewTemplate, WiringPaletteLists},
    {"PluralWireTemplate", wiring::PluralWireTemplate, NoLists},
    {"RackViewTemplate", rack::RackViewTemplate, RackPaletteLists},
    {"CrackOptionTemplate", rack::CrackOptionTemplate, RackOptionLists},
    {"DenroViewTemplate", rack::conduit::DenroViewTemplate, DenroPaletteLists},
    {"BoxViewTemplate", rack::box::BoxViewTemplate, BoxPaletteLists},
    {"BoxDetailsTemplate", rack::box::BoxDetailsTemplate, NoLists},
    {"BoxSlopeTemplate", rack::box::BoxSlopeTemplate, BoxSlopeLists},
    {"MasuOptionTemplate", rack::box::MasuOptionTemplate, NoLists},
    {"CourseEqualTemplate", rack::CourseEqualTemplate, CourseEqualLists},
    {"WiringSizeTemplate", wiring::WiringSizeTemplate, WiringSizeLists},
    {"WireOptionTemplate", wiring::WireOptionTemplate, NoLists},
    {"KikiMovePitchTemplate", equipment::tools::KikiMovePitchTemplate, KikiMovePitchLists},
    {"KikiMoveCountTemplate", equipment::tools::KikiMoveCountTemplate, NoLists},
    {"KikiOptionTemplate", equipment::tools::KikiOptionTemplate, KikiOptionLists},
    {"LigthNumTemplate", equipment::tools::LigthNumTemplate, LigthNumLists},
    {"RootClippingTemplate", routeedit::clip::RootClippingTemplate, NoLists},
    {"HideDialogTemplate", hide_dialog::HideDialogTemplate, NoLists},
    {"HideDetailTemplate", hide_detail::HideDetailTemplate, NoLists},
    {"HideToolTemplate", hide_tool::HideToolTemplate, NoLists},
    {"HideDetailNewTemplate", hide_detail_new::HideDetailNewTemplate, NoLists},
    {"HidePlaceTemplate", hide_place::HidePlaceTemplate, NoLists},
    {"SectionWithTemplate", section_with::SectionWithTemplate, NoLists},
    {"SectionMTemplate", section::basin_dialog::SectionMTemplate, NoLists},
    {"MedicalTemplate", MedicalTemplate, MedicalLists},
    {"AutoRouteTemplate", addin::autoroute::AutoRouteTemplate, AutoRouteLists},
    {"FindBarTemplate", FindBarTemplate, NoLists},
    {"HistoryBarTemplate", HistoryBarTemplate, NoLists},
    {"ReportTemplate", ReportTemplate, NoLists},
};

// The name of a template function whose definition "DialogTemplate NameTemplate() {" has its
// name at the start of text, or nothing. Read by hand: std::regex takes seconds over the sources.
std::optional<std::string> TemplateDefinitionAt(std::string_view text)
{
    // Plain comparisons are used because the sources hold Japanese text, whose bytes can be
    // negative as char; std::isspace and its kin are undefined for such values.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const auto isWord = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    // The one cursor of this parser. Both lambdas below capture it by reference and move it
    // forward only.
    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && isSpace(text[at]))
            ++at;
    };
    // Skips blanks, then consumes the character if it matches. On a mismatch the cursor stays
    // after the blanks, which does no harm since the caller gives up at once.
    const auto take = [&](char c) {
        skipSpaces();
        if (at >= text.size() || text[at] != c)
            return false;
        ++at;
        return true;
    };
    const std::size_t nameStart = at;
    while (at < text.size() && isWord(text[at]))
        ++at;
    const std::string_view name = text.substr(nameStart, at - nameStart);
    // In a line such as "DialogTemplate t = c.make()" the word read is "t", which fails the suffix
    // test. The length test turns away the bare word "Template", which has nothing in front of the
    // suffix.
    if (!name.ends_with("Template") || name.size() == std::string_view("Template").size())
        return std::nullopt;
    // The three marks must come in this order with only blanks between, and || stops at the first
    // miss. A declaration fails at its semicolon where the brace is due, and a function with
    // parameters fails at the closing parenthesis.
    if (!take('(') || !take(')') || !take('{'))
        return std::nullopt;
    // The name is copied into a string because the view points into the caller's text, which is
    // gone once the next file is read.
    return std::string(name);
}

// The names of the template functions defined in the plug-in's sources (tests left out).
std::set<std::string> TemplateFunctionsInSources()
{
    constexpr std::string_view kReturnType = "DialogTemplate";
    std::set<std::string> names;
    // KX_SOURCE_ROOT is a string set by the build. If the folder does not exist, the directory
    // iterator throws and the test fails instead of passing with nothing scanned.
    const fs::path root = fs::path(KX_SOURCE_ROOT) / "tarvo";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        // Headers are passed over, so a template counts only where its body stands in a .cpp file.
        if (!entry.is_regular_file() || path.extension() != ".cpp" ||
            path.string().find("/tests/") != std::string::npos)
            continue;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        // The search restarts one character after each hit, and the continue below still runs this
        // step. The return type is matched without its namespace, so "host::DialogTemplate" and
        // "DialogTemplate" are found alike.
        for (std::size_t at = source.find(kReturnType); at != std::string::npos;
             at = source.find(kReturnType, at + 1)) {
            std::size_t nameAt = at + kReturnType.size();
            // Newlines count as blanks, so a return type on a line of its own still leads to its
            // name. In "PartsDialogTemplate() {" the hit lies inside a longer name and is followed
            // directly by a parenthesis; the first non-blank is then at nameAt itself and the hit
            // is dropped.
            const std::size_t spaces = source.find_first_not_of(" \t\r\n", nameAt);
            if (spaces == std::string::npos || spaces == nameAt)
                continue;  // the type is followed by its name after at least one blank
            // The view avoids copying the rest of the file for every hit; it stays valid because
            // source outlives the loop. The set keeps a name once however often it is met.
            if (auto name = TemplateDefinitionAt(std::string_view(source).substr(spaces)))
                names.insert(*std::move(name));
        }
    }
    return names;
}

// Adds nothing to the base fixture; it gives the two checks below a suite of their own.
class DialogTemplatesFitTest : public TarvoTest {};

TEST_F(DialogTemplatesFitTest, EveryTemplateInTheSourcesIsChecked)
{
    // Sets on both sides let the comparison run in each direction without regard to the order of
    // rows or of files.
    std::set<std::string> listed;
    for (const TemplateCase& c : kTemplates)
        listed.insert(c.name);
    const std::set<std::string> found = TemplateFunctionsInSources();
    // With nothing found, the loop over found would pass without a single check, and the next one
    // would report every row as stale; stopping here names the real cause.
    ASSERT_FALSE(found.empty()) << "no template found under " << KX_SOURCE_ROOT;
    for (const std::string& name : found)
        EXPECT_TRUE(listed.contains(name)) << name << " is not checked by this test";
    // The reverse check catches a row whose function was renamed or whose string no longer matches
    // it, which the compiler cannot see.
    for (const std::string& name : listed)
        EXPECT_TRUE(found.contains(name)) << name << " is no longer in the sources";
}

TEST_F(DialogTemplatesFitTest, EveryTemplateShowsItsTextsWhole)
{
    // A problem in one template does not stop the loop, so a single run reports all of them, each
    // under its row's name from the trace.
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.name);
        // The template is built once and kept, since the finder and the description of its
        // findings must speak of the same items.
        const host::DialogTemplate t = c.make();
        const auto problems = host::FindTemplateFitProblems(t, c.lists());
        // The description is put together only when the expectation fails, and is turned into
        // UTF-8 because the test's messages are narrow text.
        EXPECT_TRUE(problems.empty()) << host::ToUtf8(host::DescribeFitProblems(t, problems));
    }
}

}  // namespace
}  // namespace tarvo::testing
