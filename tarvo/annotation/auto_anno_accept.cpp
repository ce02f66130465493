// The automatic annotation settings dialog's OK: the numbers taken within their ranges, the
// record set from the controls and written to KxConfig.ini.
#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/auto_anno.h"
#include "tarvo/annotation/auto_anno_controls.h"
#include "tarvo/annotation/auto_anno_kinds.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/palette_registry.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/result.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <vector>

namespace tarvo::auto_anno {
namespace {

// The limits ExchangeData applies to each kind. The sixth height takes its upper limit from the
// kind table instead of kMaxHeight.
constexpr double kMinWidthFactor = 0.1, kMaxWidthFactor = 10.0;
constexpr double kMinGap = 0.0, kMaxGap = 1000.0;
constexpr double kMinHeight = 0.1, kMaxHeight = 1000.0;

std::wstring OnOff(bool on)
{
    return on ? L"ON" : L"OFF";
}

// One decimal is all the file keeps: a width factor of 0.84 is written as 0.8, while the record
// holds 0.84 until it is next loaded.
std::wstring Real(double value)
{
    return host::Format(L"%.1f", value);
}

// One line to write. The section pointer is not owned; it points at a name in kNoteKinds, which
// outlives the list.
struct Entry {
    const wchar_t* section;
    std::wstring key;
    std::wstring value;
};

// The six height keys of a kind with their values.
void AddHeights(std::vector<Entry>& entries, const wchar_t* section,
                const std::array<double, 6>& heights)
{
    // The key has the form IniValues::Heights reads back, one per scale band.
    for (std::size_t band = 0; band < heights.size(); ++band)
        entries.push_back(
            {section, host::Format(L"文字高さ-%d", ScaleBandLowerBound(static_cast<int>(band))),
             Real(heights[band])});
}

// Every key SaveSettings writes, in the order it writes them.
std::vector<Entry> SettingsEntries(const AutoAnnoSettings& record, bool elevationDisplay,
                                   const std::optional<std::wstring>& tcbText)
{
    const AutoAnnoNoteSettings& pipe = record.pipe;
    const DuctNoteSettings& duct = record.duct;
    const AutoAnnoNoteSettings& rack = record.rack;
    // The section names come from the kind table and have to equal the ones LoadSettings reads, or
    // saved settings would not be found again.
    const wchar_t* const p = kNoteKinds[kPipe].notesSection;
    const wchar_t* const d = kNoteKinds[kDuct].notesSection;
    const wchar_t* const r = kNoteKinds[kRack].notesSection;
    // ｻｲｽﾞ記入 is written for each kind whether on or off, as its presence is what makes
    // LoadSettings accept the section.
    std::vector<Entry> entries = {
        {p, L"Bｻｲｽﾞ記入", OnOff(pipe.bNotation)},  {p, L"ｻｲｽﾞ記入", OnOff(pipe.sizeEntry)},
        {p, L"高さ記入", OnOff(pipe.heightEntry)}, {p, L"ｻｲｽﾞ付加文字", pipe.sizeSuffix},
        {p, L"高さ付加文字", pipe.heightPrefix},
    };
    AddHeights(entries, p, pipe.textHeights);
    entries.push_back({p, L"文字縦横比", Real(pipe.widthFactor)});
    entries.push_back({p, L"間隔", Real(pipe.routeDistance)});
    entries.push_back({p, L"高さCOP記入", OnOff(pipe.cop)});
    entries.push_back({p, L"ATTRIBUTE", OnOff(pipe.routeAttributes)});
    // Without a text the key is not written at all, so whatever the file holds for it stays.
    if (tcbText)
        entries.push_back({p, L"TCB", *tcbText});
    // The same holds for EL: while the option hides the box, the user's stored choice is left in
    // the file.
    if (elevationDisplay)
        entries.push_back({p, L"EL", OnOff(pipe.elevation)});

    entries.push_back({d, L"ｻｲｽﾞ記入", OnOff(duct.SizeNoteOn)});
    entries.push_back({d, L"高さ記入", OnOff(duct.HeightNoteOn)});
    entries.push_back({d, L"用途記入", OnOff(duct.UseNoteOn)});
    entries.push_back({d, L"丸ｻｲｽﾞ付加文字", duct.RoundSizeSuffix});
    entries.push_back({d, L"高さ付加文字", duct.HeightPrefix});
    AddHeights(entries, d, duct.NoteTextHeight);
    entries.push_back({d, L"文字縦横比", Real(duct.NoteWidthFactor)});
    entries.push_back({d, L"間隔", Real(duct.NoteSpacing)});
    if (elevationDisplay)
        entries.push_back({d, L"EL", OnOff(duct.ElevationOn)});

    // Racks get neither a size affix nor an EL line, since the record's EL for racks is not edited
    // in the dialog.
    entries.push_back({r, L"ｻｲｽﾞ記入", OnOff(rack.sizeEntry)});
    entries.push_back({r, L"高さ記入", OnOff(rack.heightEntry)});
    entries.push_back({r, L"高さ付加文字", rack.heightPrefix});
    AddHeights(entries, r, rack.textHeights);
    entries.push_back({r, L"文字縦横比", Real(rack.widthFactor)});
    entries.push_back({r, L"間隔", Real(rack.routeDistance)});
    return entries;
}

// Either character alone is enough, so a lone carriage return is caught as well.
bool HoldsLineBreak(const std::wstring& text)
{
    return text.find_first_of(L"\r\n") != std::wstring::npos;
}

}  // namespace
}  // namespace tarvo::auto_anno

namespace aa = tarvo::auto_anno;

// Binds the edits to the member arrays in both directions: TransferData(true) takes the numbers
// from the edits and TransferData(false) shows them. All three kinds take part in each mode, so
// the members must hold valid numbers even for groups the user cannot see.
void CAutoAnno::ExchangeData(host::DataExchange& exchange)
{
    for (int kind = 0; kind < 3; ++kind) {
        const aa::NoteKind& ids = aa::kNoteKinds[kind];
        for (std::size_t band = 0; band < ids.heightEdits.size(); ++band)
            exchange.RealRange(
                ids.heightEdits[band], m_heights[kind][band], aa::kMinHeight,
                band + 1 == ids.heightEdits.size() ? ids.band6MaxHeight : aa::kMaxHeight);
        exchange.RealRange(ids.widthFactorEdit, m_widthFactor[kind], aa::kMinWidthFactor,
                           aa::kMaxWidthFactor);
        exchange.RealRange(ids.gapEdit, m_gap[kind], aa::kMinGap, aa::kMaxGap);
    }
}

// An affix holding a line break would break its KxConfig.ini line in two: it is refused, with
// the box to correct it in focus.
bool CAutoAnno::RefuseLineBreaks()
{
    // Stops at the first offending box, so the user sees one message at a time. A negative id
    // marks a box the kind does not have.
    for (const aa::NoteKind& ids : aa::kNoteKinds) {
        for (const int combo : {ids.sizeAffixCombo, ids.heightAffixCombo}) {
            if (combo < 0 || !aa::HoldsLineBreak(aa::ComboText(Item(combo))))
                continue;
            (void)host::ShowMessageBox(Handle(), tarvo::LoadText(tarvo::res::kAffixLineBreak),
                                       tarvo::LoadText(tarvo::res::kCaption),
                                       host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
            (void)Item(combo).TakeFocus();
            return true;
        }
    }
    return false;
}

// Copies the controls and the numbers from the last TransferData(true) into the shared record. It
// does no checking itself, so OnAccept must have passed both its tests first.
void CAutoAnno::TakeRecord()
{
    AutoAnnoSettings& record = AutoAnno_Settings();
    // Hidden groups are taken too. That is harmless because ShowRecord filled all three kinds from
    // the same record, so opening the duct palette's mode hands the pipe values back as they were.
    for (int kind = 0; kind < 3; ++kind) {
        const aa::NoteKind& ids = aa::kNoteKinds[kind];
        const aa::NoteFields fields = aa::FieldsOf(record, kind);
        *fields.sizeOn = aa::IsChecked(Item(ids.sizeCheck));
        *fields.heightOn = aa::IsChecked(Item(ids.heightCheck));
        // A null field pointer means the kind has no such setting, and then its control id is not
        // used either.
        if (fields.useOn != nullptr)
            *fields.useOn = aa::IsChecked(Item(ids.useCheck));
        if (fields.sizeAffix != nullptr)
            *fields.sizeAffix = aa::ComboText(Item(ids.sizeAffixCombo));
        *fields.heightAffix = aa::ComboText(Item(ids.heightAffixCombo));
        *fields.heights = m_heights[kind];
        *fields.widthFactor = m_widthFactor[kind];
        *fields.gap = m_gap[kind];
        // Cable racks keep their EL: the dialog never shows it.
        if (m_elevationDisplay && kind != aa::kRack)
            *fields.elevation = aa::IsChecked(Item(ids.elevationCheck));
    }
    // Keeps both duct flags equal after an edit. With the display off neither is touched, so a key
    // that was ON in the file is still remembered as such.
    if (m_elevationDisplay)
        record.duct.ElevationKeyOn = record.duct.ElevationOn;
    record.pipe.routeAttributes = aa::IsChecked(Item(aa::ids::kRouteAttributes));
    // Read even where ShowOptions has hidden the box, because ShowRecord has set its check from
    // the record.
    record.pipe.cop = aa::IsChecked(Item(aa::ids::kPipeCop));
    // The box is enabled only if ShowOptions also loaded its check. Reading it otherwise would
    // replace the stored notation with a state that never came from the record.
    if (Item(aa::ids::kBNotation).IsEnabled()) {
        // Stored before the palette is called, so the record already has the new notation when the
        // list is switched.
        record.pipe.bNotation = aa::IsChecked(Item(aa::ids::kBNotation));
        // A pipe palette that is open shows the size list of the new notation.
        if (const tarvo::PaletteCalls* pipe = tarvo::FindPaletteCalls(tarvo::PaletteKind::Pipe);
            pipe != nullptr && pipe->switchBSizeList)
            pipe->switchBSizeList();
    }
    // The selected position is the notation number itself: BOP at position 2 is stored as 2. No
    // selection gives a negative answer and is stored as 0, like the blank entry.
    const auto tcb = host::Send(Item(aa::ids::kTcbNotation), host::msg::kComboGetCurSel);
    record.pipe.tcbNotation = tcb > 0 ? static_cast<int>(tcb) : 0;
}

void CAutoAnno::OnAccept()
{
    // Either refusal keeps the dialog open with the record untouched. The affixes are tested
    // first, so the numbers are not transferred while one of them is refused.
    if (RefuseLineBreaks() || !TransferData(true))
        return;
    // SaveSettings writes from the record and not from the controls, so the record has to be taken
    // first.
    TakeRecord();
    (void)SaveSettings();
    // The dialog ends with OK whatever SaveSettings returned; the new values already stand in the
    // record.
    End(host::kIdOk);
}

bool CAutoAnno::SaveSettings()
{
    const std::wstring config = tarvo::ConfigFile();
    if (config.empty()) {
        (void)host::ShowMessageBox(Handle(), tarvo::LoadText(tarvo::res::kEnvironmentUnreadable),
                                   tarvo::LoadText(tarvo::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    // ShowOptions hides this box when TCB_FIXED is off, and its visible style bit then decides
    // that the TCB key is left alone. Otherwise the text is saved, such as "BOP", and
    // TcbNotationOf turns it back into a number on the next load.
    const host::WindowHandle tcb = Item(aa::ids::kTcbNotation);
    const std::optional<std::wstring> tcbText = (tcb.Style() & host::style::kVisible) != 0
                                                    ? std::optional(aa::ComboText(tcb))
                                                    : std::nullopt;
    bool written = true;
    // A failed key does not stop the loop: the rest are still tried, each failure is logged with
    // its section and key, and the result is false if even one failed.
    for (const aa::Entry& entry :
         aa::SettingsEntries(AutoAnno_Settings(), m_elevationDisplay, tcbText)) {
        if (host::WriteProfileString(host::PathArg(config), entry.section, entry.key, entry.value))
            continue;
        host::LogLine(L"注記詳細: " + config + L": [" + entry.section + L"] " + entry.key +
                      L" could not be written");
        written = false;
    }
    // The raw values follow the file, for the readers of keys the record has no field for.
    (void)AutoAnno_ReadSettings(config);
    return written;
}
