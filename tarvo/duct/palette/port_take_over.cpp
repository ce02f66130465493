// The palette take-over from an equipment port record.
#include "tarvo/duct/palette/port_take_over.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/duct_port_records.h"
#include "tarvo/duct/core/para_list_services.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/palette/duct_model_window.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_size_defaults.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/folder_lists.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/message.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace tarvo::duct {
namespace {

namespace ids = duct_view;
namespace ctl = controls;

constexpr int kNoRecord = 255;
constexpr host::MessageId kReloadListsMessage = 9216;  // WM_USER + 8192

// The record's fields after the code letter, in the names of the 7-field layout; the 6-field
// layout's kind word becomes type and material through the old-material table.
struct PortRecord {
    // Seven fields are division, kind, type, material, size, offset and code; six have one kind
    // word in place of type and material. The empty defaults let TakeTypeAndMaterial build a
    // record with the material alone, in which IsGiven refuses the other fields.
    std::wstring division{};
    std::wstring kind{};
    std::wstring type{};
    std::wstring material{};
    std::wstring size{};
    std::wstring offset{};
    std::wstring code{};
};

// Empty or beginning "-": not given; the palette's value stays.
bool IsGiven(const std::wstring& field)
{
    // The test also refuses a text such as "-100", so TakeHeight examines the offset by itself,
    // where a negative number is a real value.
    return !field.empty() && field.front() != L'-';
}

int OldKindIndex(const std::wstring& word)
{
    const wchar_t* const kWords[] = {L"一般", L"ﾌﾚｷｼﾌﾞﾙ", L"消音"};
    for (int i = 0; i < 3; ++i) {
        if (word == kWords[i])
            return i;
    }
    // An unknown word counts as the first one, so an old record is not refused because of it.
    return 0;
}

std::optional<PortRecord> ReadPortRecord(const host::StringList& attributes, int number,
                                         const CDuctView& palette)
{
    // The entry of the port's own number goes first, such as SPP2 for port 2; SPPX serves the
    // ports without one. An empty entry counts as none.
    std::wstring text = AttributeValue(attributes, host::Format(L"SPP%d", number)).value_or(L"");
    if (text.empty())
        text = AttributeValue(attributes, L"SPPX").value_or(L"");
    if (text.empty() || text.front() != L'D')
        return std::nullopt;
    // The fields after the code letter; a record without a comma has none.
    host::StringList f;
    if (text.find(L',') != std::wstring::npos)
        (void)DuctCore_SplitCommaList(text, f);
    if (f.size() != 6 && f.size() != 7)  // also fewer than two: no division and kind
        return std::nullopt;
    PortRecord r;
    r.division = f[0];
    r.kind = f[1];
    if (f.size() == 7) {
        r.type = f[2];
        r.material = f[3];
    } else {
        palette.LookupOldMaterial(r.division, r.kind, OldKindIndex(f[2]), r.type, r.material);
    }
    // Counted from the end, because the two layouts differ only before the size: size, offset and
    // code are fields 4, 5 and 6 of seven, or 3, 4 and 5 of six, counted from 0.
    r.size = f[f.size() - 3];
    r.offset = f[f.size() - 2];
    r.code = f[f.size() - 1];
    // RefillPartLists later joins division and kind into folder paths. One refused text drops the
    // whole record, and the check also covers a type and material that came from the old-material
    // table.
    for (const std::wstring* component : {&r.division, &r.kind, &r.type, &r.material}) {
        if (!IsSafePathComponent(*component))
            return std::nullopt;
    }
    return r;
}

// Chooses the row equal to text in the model's list of field; nothing when none is.
void ChooseExact(CDuctView& palette, tarvo::duct::DuctPaletteField field, const std::wstring& text)
{
    if (const int found = palette.ModelList(field)->FindExact(text); found >= 0)
        tarvo::duct::ChooseModelRow(palette, field, found);
}

// Chooses a type (list 430) and a material (list 435), refilling what depends on them.
void ChooseTypeAndMaterial(CDuctView& palette, const PortRecord& r)
{
    // The type goes first because the material is then searched in the list that belongs to it.
    // The updates run even when no row matches.
    if (IsGiven(r.type)) {
        ChooseExact(palette, tarvo::duct::DuctPaletteField::Type, r.type);
        palette.UpdateMaterialCombosByType(tarvo::duct::PaletteSizeDefaults());
    }
    if (IsGiven(r.material)) {
        ChooseExact(palette, tarvo::duct::DuctPaletteField::Material, r.material);
        palette.UpdateMaterialCombos(tarvo::duct::PaletteSizeDefaults());
    }
}

// Refills the palette's part lists for a division and a kind from the parts library: the kinds
// of the division in list 402 and the types of the kind in list 430.
void RefillPartLists(CDuctView& palette, const std::wstring& division, const std::wstring& kind)
{
    const std::wstring divisionFolder =
        StandardPartsFolder() + palette.m_strRouteFolder + L"\\" + division;
    host::StringList tables;
    std::wstring unused;
    RootComn_KindComboboxDataSetting(divisionFolder.c_str(), tables, unused);
    host::StringList uses;
    for (const std::wstring& table : tables)
        uses.push_back(host::SplitPath(table).baseName);
    tarvo::duct::FillModelList(palette, tarvo::duct::DuctPaletteField::Use, uses, -1);
    palette.m_strUse = kind;
    host::StringList types;
    host::StringList typeFolders;
    int count = 0;
    RootComn_DirectoryFind((divisionFolder + L"\\" + kind + L"\\*").c_str(), types, typeFolders,
                           count);
    // A type missing from the new list gives the list's size as its row, for example 3 with three
    // types, and that becomes -1, no choice. Otherwise the palette's current type stays chosen.
    const int typeRow =
        static_cast<int>(std::find(types.begin(), types.end(), palette.m_strType) - types.begin());
    tarvo::duct::FillModelList(palette, tarvo::duct::DuctPaletteField::Type, types,
                               typeRow < static_cast<int>(types.size()) ? typeRow : -1);
}

// The division comes first because the use code and the folders of the kind depend on it. A
// division that differs sets shapeChanged even if the list has no row for it. A record without a
// kind ends the work there and leaves the part lists as they are.
void TakeDivisionAndKind(CDuctView& palette, const PortRecord& r, bool& shapeChanged)
{
    if (IsGiven(r.division) && !host::EqualCaseless(r.division, palette.m_strDivision)) {
        palette.m_strDivision = r.division;
        if (const int row = palette.m_divisionList.FindExact(r.division); row >= 0) {
            palette.m_divisionList.Choose(row);
            tarvo::duct::ShowModelList(palette, tarvo::duct::DuctPaletteField::Division);
        }
        ChooseTypeAndMaterial(palette, r);
        shapeChanged = true;
    }
    if (!IsGiven(r.kind))
        return;
    // Asks the palette's division, not the record's, which may be missing. A division other than
    // the round one counts as rectangular.
    const bool rectangular = !host::EqualCaseless(palette.m_strDivision, LoadText(res::kRoundDuct));
    const std::wstring use = DuctCore_GetUseOfKind(rectangular ? 1 : 0, r.kind);
    RefillPartLists(palette, palette.m_strDivision, r.kind);
    ChooseExact(palette, tarvo::duct::DuctPaletteField::Use, r.kind);
    // The lists are refilled by now in either case; an unchanged use code only saves the redisplay
    // and the reload message.
    if (use == palette.m_strUseCode)
        return;
    palette.m_strUseCode = use;
    (void)palette.TransferData(false);
    palette.SelectHeightCombo();
    (void)host::Send(palette.Handle(), kReloadListsMessage);
    // Chosen once more, since the refill and the reload message come after the choice made with
    // the division.
    ChooseTypeAndMaterial(palette, r);
}

void TakeTypeAndMaterial(CDuctView& palette, const PortRecord& r)
{
    if (palette.m_strType != r.type)
        ChooseTypeAndMaterial(palette, r);
    if (IsGiven(r.type)) {
        palette.SetTypeText(r.type);
        DuctEngine().attrDefaults.typeName = r.type;
    }
    // Hands over the material alone, so the type row and what depends on it are not touched a
    // second time.
    if (palette.m_strMaterial != r.material)
        ChooseTypeAndMaterial(palette, {.material = r.material});
    if (IsGiven(r.material)) {
        palette.SetMaterialText(r.material);
        DuctEngine().attrDefaults.materialName = r.material;
    }
    palette.MakeSizeTablePath();
}

void TakeSize(CDuctView& palette, const std::wstring& size, bool rectangular)
{
    if (!IsGiven(size))
        return;
    DuctEngineState& engine = DuctEngine();
    if (!rectangular) {
        const int diameter = host::WtoI(size);
        engine.currentDiameter = diameter;
        (void)DuctView_SetIntegerCombo(&palette, ids::kDiameterList, host::Format(L"%d", diameter),
                                       palette.m_strSizeD, nullptr);
        return;
    }
    // "400x300"; one number serves as width and height.
    const std::size_t x = size.find(L'x');
    // Without an x, find gives npos and substr(0, npos) is the whole text: "400" gives 400 and
    // 400, "400x300" gives 400 and 300.
    const int width = host::WtoI(size.substr(0, x));
    const int height = x == std::wstring::npos ? width : host::WtoI(size.substr(x + 1));
    engine.currentWidth = width;
    engine.currentHeight = height;
    (void)DuctView_SetIntegerCombo(&palette, ids::kWidthList, host::Format(L"%d", width),
                                   palette.m_strSizeW, nullptr);
    (void)DuctView_SetIntegerCombo(&palette, ids::kHeightList, host::Format(L"%d", height),
                                   palette.m_strSizeH, nullptr);
}

// The FL at the port: the port height (the duct's centre), for a rectangular duct less half the
// duct height, so that it is the bottom the reference of the palette now shows.
void TakeHeight(CDuctView& palette, const host::StringList& attributes, const PortRecord& r,
                bool rectangular)
{
    // The height is taken only with an offset and a code beginning with D; otherwise the palette's
    // FL and the engine's route height stay. A lone "-" means no offset.
    if (r.offset == L"-" || r.code.empty() || r.code.front() != L'D')
        return;
    double height = host::WtoF(AttributeValue(attributes, kxcomn::kHeightId).value_or(L"")) +
                    PortHeightOffset(r.offset, attributes);
    // TakeSize must have run before, so that H is the port's where the record gives a size. A
    // centre at 3000 with H 300 gives 2850.
    if (rectangular)
        height -= host::WtoF(palette.m_strSizeH) / 2.0;
    const std::wstring text = HeightText(height, false);
    palette.m_strFL = text;
    // Read back from the text, so that the engine and the palette hold the same height after
    // formatting.
    DuctEngine().routeHeight = host::WtoF(text);
    DuctCore_SetHeightCombo(text, &palette);
}

void TakeRiser(CDuctView& palette, const std::wstring& code)
{
    const bool riser = !code.empty() && code.front() == L'E';
    palette.m_strRiser = riser ? L"有" : L"無";
    if (const int found = palette.m_riserList.FindExact(palette.m_strRiser); found >= 0) {
        palette.m_riserList.Choose(found);
        ShowModelList(palette, DuctPaletteField::Riser);
    }
    const host::WindowHandle equalConnect = palette.Item(ids::kEqualConnectCheck);
    if (riser)
        (void)SetModelCheck(palette, DuctPaletteField::EqualConnect, false);
    ctl::Enable(equalConnect, !riser);
    // Open only for a port that is no riser and with the check set; a riser has had its check
    // cleared just above.
    ctl::Enable(palette.Item(ids::kEqualWidthList), !riser && ctl::IsChecked(equalConnect));
}

}  // namespace
}  // namespace tarvo::duct

// Each return of 255 comes before the first change, so a failed call leaves palette and engine as
// they were. After that the order matters: the division decides the shape, the shape decides how
// the size text is read, and the height needs the duct height from the size. Fields not given keep
// the palette's values.
int DuctView_SetPaletteFromPort(host::ObjectId part, tarvo::duct::DuctPaletteModel* model,
                                const dragdata* drag)
{
    CDuctView* const palette = tarvo::duct::WindowOf(model);
    using namespace tarvo::duct;
    if (palette == nullptr || drag == nullptr)
        return kNoRecord;
    host::StringList attributes;
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, attributes) !=
        hostutil::XDataRead::Found)
        return kNoRecord;
    // Without a connection near the point the number is 0, so SPP0 is tried and then SPPX.
    const auto port = tarvo::NearestConnection(part, drag->point);
    const auto record = ReadPortRecord(attributes, port ? port->number : 0, *palette);
    if (!record)
        return kNoRecord;
    bool shapeChanged = false;
    TakeDivisionAndKind(*palette, *record, shapeChanged);
    const bool rectangular =
        !host::EqualCaseless(palette->m_strDivision, tarvo::LoadText(tarvo::res::kRoundDuct));
    DuctEngine().currentShape = rectangular ? 1 : 0;
    if (rectangular) {
        palette->SetHeightReferenceMode(kReferenceBottom);
        palette->m_strHeightReference = L"下端";
    } else {
        palette->ShowSizeFields(palette->m_strDivision);
        palette->SetHeightReferenceMode(0);
        palette->m_strHeightReference = L"中心";
    }
    TakeTypeAndMaterial(*palette, *record);
    TakeSize(*palette, record->size, rectangular);
    TakeHeight(*palette, attributes, *record, rectangular);
    TakeRiser(*palette, record->code);
    // With the elevation display on, the palette is shown before and after the height update;
    // without it no redisplay follows at this point.
    if (ElevationDisplayOn()) {
        (void)palette->TransferData(false);
        palette->SelectHeightCombo();
        palette->UpdateHeightDisplay(kHeightDisplayAfterEngine);
        (void)palette->TransferData(false);
        palette->SelectHeightCombo();
    }
    // 1 means that the record's division differed from the palette's, even when both count as
    // rectangular.
    return shapeChanged ? 1 : 0;
}
