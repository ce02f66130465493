// Reading the automatic annotation settings: the defaults file of each route kind, the user's
// note sections of KxConfig.ini and the notation options of the main settings.
#include "tarvo/annotation/auto_anno.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"

#include <filesystem>
#include <optional>

namespace {

constexpr wchar_t kDefaultsFile[] = L"KXDefault.dat";
constexpr wchar_t kDefaultsPrefix[] = L"自動注記_";
constexpr wchar_t kPipeNotes[] = L"配管注記";
constexpr wchar_t kDuctNotes[] = L"ﾀﾞｸﾄ注記";
constexpr wchar_t kRackNotes[] = L"ｹｰﾌﾞﾙﾗｯｸ注記";
// HasSection probes this key, so a notes section that lacks it is passed over even if its other
// keys are filled in.
constexpr wchar_t kPresenceKey[] = L"ｻｲｽﾞ記入";
constexpr wchar_t kAbsent[] = L"NO_DATA";
// The key the defaults file keeps the tenth flag under: a single blank, which no INI line can
// carry, so the flag always comes out as its default.
constexpr wchar_t kTenthFlagKey[] = L" ";

// One INI file, parsed once, read key by key with a default as the settings functions read it.
class IniValues {
public:
    // An empty path leaves the snapshot default-constructed, so no attempt is made to parse a file
    // without a name.
    explicit IniValues(const std::wstring& file)
    {
        if (!file.empty())
            m_profile = host::ProfileSnapshot(host::PathArg(file));
    }
    std::wstring Text(std::wstring_view section, std::wstring_view key,
                      const std::wstring& fallback) const
    {
        // The fallback covers a missing key only. A key that is present with a blank value comes
        // back as an empty text.
        return Value(section, key).value_or(fallback);
    }
    // On exactly when the text is "ON".
    bool Flag(std::wstring_view section, std::wstring_view key, bool fallback) const
    {
        // The fallback is turned into text and goes through the same comparison. A present value
        // of "on" or "1" therefore reads as off, even where the fallback is true.
        return Text(section, key, fallback ? L"ON" : L"OFF") == L"ON";
    }
    double Real(std::wstring_view section, std::wstring_view key, double fallback) const
    {
        const std::optional<std::wstring> value = Value(section, key);
        // Any present text goes to the number conversion; the fallback is used for a missing key,
        // not for one that is hard to read.
        return value ? host::WtoF(*value) : fallback;
    }
    // The six heights under "<base>-<band>".
    std::array<double, 6> Heights(std::wstring_view section, const std::wstring& base,
                                  const std::array<double, 6>& fallback) const
    {
        // Each band falls back on its own, so a section holding three of the six heights gives
        // those three and the fallback for the rest. SettingsEntries builds its keys from the same
        // band bounds, and the two must stay in step.
        std::array<double, 6> heights = fallback;
        for (std::size_t band = 0; band < heights.size(); ++band)
            heights[band] = Real(section,
                                 host::Format(L"%s-%d", base,
                                              tarvo::ScaleBandLowerBound(static_cast<int>(band))),
                                 fallback[band]);
        return heights;
    }
    bool HasSection(std::wstring_view section) const
    {
        // A missing section or key and a key holding the literal text NO_DATA give the same
        // answer, because the marker doubles as the fallback.
        return Text(section, kPresenceKey, kAbsent) != kAbsent;
    }

private:
    std::optional<std::wstring> Value(std::wstring_view section, std::wstring_view key) const
    {
        // No INI line can hold this text, so it stands for a missing key.
        static constexpr wchar_t kMissingKey[] = L"\x01";
        // Passing a marker instead of an empty default is what lets callers tell a blank value
        // from a missing key.
        std::wstring value = m_profile.ReadString(section, key, kMissingKey);
        if (value == kMissingKey)
            return std::nullopt;
        return value;
    }

    host::ProfileSnapshot m_profile;
};

// T is deduced from both arguments and must agree, which is why callers wrap literals in
// std::wstring. A null pointer means the caller does not want that value.
template <class T>
void Put(T* out, const T& value)
{
    if (out != nullptr)
        *out = value;
}

// Case counts here and trailing text does not: "ON" and "ON,1" are on, "on" is off.
bool OptionBeginsOn(std::wstring_view key)
{
    return tarvo::ReadOption(key).starts_with(L"ON");
}

// TCB: upper-cased and cut to two characters, "ON".
bool TcbOptionOn()
{
    // Unlike OptionBeginsOn this ignores case: "only" becomes "ONLY", is cut to "ON" and counts as
    // on. ShowOptions repeats the same test for the dialog, so a change here belongs there too.
    return host::ToUpperWide(tarvo::ReadOption(L"TCB")).substr(0, 2) == L"ON";
}

// The numbers are also the positions of these texts in the dialog's kTcbChoices, which selects by
// number. Any other text, including an empty or lower-case one, gives 0.
int TcbNotationOf(const std::wstring& text)
{
    if (text == L"COP")
        return 1;
    if (text == L"BOP")
        return 2;
    if (text == L"TOP")
        return 3;
    return 0;
}

void ReadPipeNotes(const IniValues& config, AutoAnnoSettings& settings)
{
    AutoAnnoNoteSettings& pipe = settings.pipe;
    // Once the section counts, a missing key takes the literal given here and not the value
    // GetDefaultData has just put in the record. A section without 間隔 thus gives a distance of
    // 1.0, even where the defaults gave 0.5.
    if (config.HasSection(kPipeNotes)) {
        // Both the user's key and the PBSIZE option must be on.
        pipe.bNotation = config.Flag(kPipeNotes, L"Bｻｲｽﾞ記入", true) && OptionBeginsOn(L"PBSIZE");
        pipe.sizeEntry = config.Flag(kPipeNotes, L"ｻｲｽﾞ記入", true);
        pipe.heightEntry = config.Flag(kPipeNotes, L"高さ記入", true);
        pipe.sizeSuffix = config.Text(kPipeNotes, L"ｻｲｽﾞ付加文字", L"A");
        pipe.heightPrefix = config.Text(kPipeNotes, L"高さ付加文字", L"FL");
        pipe.textHeights = config.Heights(kPipeNotes, L"文字高さ", kBuiltInNoteHeights);
        pipe.widthFactor = config.Real(kPipeNotes, L"文字縦横比", 0.8);
        pipe.routeDistance = config.Real(kPipeNotes, L"間隔", 1.0);
        pipe.cop = config.Flag(kPipeNotes, L"高さCOP記入", false);
        // Relies on elevationDisplay having been set by LoadSettings beforehand; with the display
        // off the key's value is dropped.
        pipe.elevation = settings.elevationDisplay && config.Flag(kPipeNotes, L"EL", false);
        pipe.routeAttributes = config.Flag(kPipeNotes, L"ATTRIBUTE", false);
    }
    // Stands outside the section test so that it also clears a COP flag that came from the
    // defaults file.
    if (!TcbOptionOn())
        pipe.cop = false;
    // The number comes from the TCB key only while TCB_FIXED holds "ON" anywhere in its text. The
    // key is read even if the section failed the presence test, since this too is outside that
    // block.
    pipe.tcbNotation = 0;
    if (tarvo::ReadOption(L"TCB_FIXED").find(L"ON") != std::wstring::npos)
        pipe.tcbNotation = TcbNotationOf(config.Text(kPipeNotes, L"TCB", L""));
}

void ReadDuctNotes(const IniValues& config, AutoAnnoSettings& settings)
{
    // Leaving early keeps the duct values that GetDefaultData stored.
    if (!config.HasSection(kDuctNotes))
        return;
    DuctNoteSettings& duct = settings.duct;
    duct.SizeNoteOn = config.Flag(kDuctNotes, L"ｻｲｽﾞ記入", true);
    duct.HeightNoteOn = config.Flag(kDuctNotes, L"高さ記入", true);
    duct.UseNoteOn = config.Flag(kDuctNotes, L"用途記入", true);
    duct.RoundSizeSuffix = config.Text(kDuctNotes, L"丸ｻｲｽﾞ付加文字", L"");
    duct.HeightPrefix = config.Text(kDuctNotes, L"高さ付加文字", L"FL");
    duct.NoteTextHeight = config.Heights(kDuctNotes, L"文字高さ", kBuiltInNoteHeights);
    duct.NoteWidthFactor = config.Real(kDuctNotes, L"文字縦横比", 0.8);
    duct.NoteSpacing = config.Real(kDuctNotes, L"間隔", 1.0);
    // The key's own state is kept beside the effective one. With the key ON and the display option
    // off, ElevationKeyOn is true and ElevationOn false.
    duct.ElevationKeyOn = config.Flag(kDuctNotes, L"EL", false);
    duct.ElevationOn = settings.elevationDisplay && duct.ElevationKeyOn;
}

void ReadRackNotes(const IniValues& config, AutoAnnoSettings& settings)
{
    if (!config.HasSection(kRackNotes))
        return;
    AutoAnnoNoteSettings& rack = settings.rack;
    // Racks start from off where pipes and ducts start from on. The elevation flag is not read
    // here, so it stays as GetDefaultData left it.
    rack.sizeEntry = config.Flag(kRackNotes, L"ｻｲｽﾞ記入", false);
    rack.heightEntry = config.Flag(kRackNotes, L"高さ記入", false);
    rack.heightPrefix = config.Text(kRackNotes, L"高さ付加文字", L"FL");
    rack.textHeights = config.Heights(kRackNotes, L"文字高さ", kBuiltInNoteHeights);
    rack.widthFactor = config.Real(kRackNotes, L"文字縦横比", 0.8);
    rack.routeDistance = config.Real(kRackNotes, L"間隔", 1.0);
}

}  // namespace

// Picks between two sources: without a usable defaults file each requested output gets a built-in
// value, otherwise each key is read from the section named by kind with that built-in as its
// fallback. Nothing but the outputs is changed, so the dialog can call it without touching the
// record.
void CAutoAnno::GetDefaultData(const std::wstring& kind, bool* sizeOn, bool* heightOn,
                               bool* useOn, std::wstring* sizeAffix, std::wstring* heightAffix,
                               std::array<double, 6>* heights, double* widthFactor, double* gap,
                               bool* tenth, bool* el)
{
    // Only piping and racks are recognised by name; any other kind follows the duct rules, with
    // the notes on and no size affix.
    const bool pipe = kind == kPipeKind;
    const bool rack = kind == kRackKind;
    const std::wstring folder = tarvo::SystemFolder();
    const std::wstring file = folder.empty() ? L"" : tarvo::JoinPath(folder, kDefaultsFile);
    // The existence test uses the path the profile functions resolve to, not the raw one.
    if (file.empty() || !std::filesystem::exists(host::ProfilePath(host::PathArg(file)))) {
        Put(sizeOn, !rack);
        Put(heightOn, !rack);
        Put(useOn, true);
        Put(el, false);
        Put(sizeAffix, std::wstring(pipe ? L"A" : L""));
        Put(heightAffix, std::wstring(L"FL"));
        Put(heights, kBuiltInNoteHeights);
        Put(widthFactor, 0.8);
        Put(gap, 0.5);
        Put(tenth, false);
        return;
    }
    const IniValues defaults(file);
    // Puts the common prefix before a name, so ｻｲｽﾞ記入 is looked up as 自動注記_ｻｲｽﾞ記入.
    const auto key = [](const wchar_t* name) { return std::wstring(kDefaultsPrefix) + name; };
    Put(sizeOn, defaults.Flag(kind, key(L"ｻｲｽﾞ記入"), !rack));
    Put(heightOn, defaults.Flag(kind, key(L"高さ記入"), !rack));
    Put(useOn, defaults.Flag(kind, key(L"用途記入"), true));
    Put(el, defaults.Flag(kind, key(L"EL高さ記入"), false));
    // Read with an empty fallback so that a missing and a blank affix are treated alike: piping
    // then gets "A", the other kinds keep the empty text.
    std::wstring affix = defaults.Text(kind, key(L"ｻｲｽﾞ付加文字"), L"");
    if (affix.empty() && pipe)
        affix = L"A";
    Put(sizeAffix, affix);
    Put(heightAffix, defaults.Text(kind, key(L"高さ付加文字"), L"FL"));
    Put(heights, defaults.Heights(kind, key(L"文字高さ"), kBuiltInNoteHeights));
    Put(widthFactor, defaults.Real(kind, key(L"文字縦横比"), 0.8));
    Put(gap, defaults.Real(kind, key(L"経路との間隔"), 0.5));
    Put(tenth, defaults.Flag(kind, kTenthFlagKey, false));
}

void CAutoAnno::LoadSettings(const std::wstring& configPath)
{
    (void)AutoAnno_ReadSettings(configPath);  // the raw values, for AutoAnno_FileValue
    // This is the process-wide record itself, not a copy, so each assignment below takes effect at
    // once.
    AutoAnnoSettings& settings = AutoAnno_Settings();
    // The three note groups are reset first because GetDefaultData has no output for some fields,
    // such as routeAttributes and bNotation. Without the reset a second load would keep their
    // earlier values when the section is absent.
    const AutoAnnoSettings builtIn;  // what no file sets
    settings.pipe = builtIn.pipe;
    settings.duct = builtIn.duct;
    settings.rack = builtIn.rack;
    AutoAnnoNoteSettings& pipe = settings.pipe;
    GetDefaultData(kPipeKind, &pipe.sizeEntry, &pipe.heightEntry, nullptr, &pipe.sizeSuffix,
                   &pipe.heightPrefix, &pipe.textHeights, &pipe.widthFactor,
                   &pipe.routeDistance, &pipe.cop, &pipe.elevation);
    DuctNoteSettings& duct = settings.duct;
    // For ducts the tenth output is the EL flag, so it goes to ElevationOn and the last output is
    // left null. For piping the tenth is COP and EL has its own output.
    GetDefaultData(kDuctKind, &duct.SizeNoteOn, &duct.HeightNoteOn, &duct.UseNoteOn,
                   &duct.RoundSizeSuffix, &duct.HeightPrefix, &duct.NoteTextHeight,
                   &duct.NoteWidthFactor, &duct.NoteSpacing, &duct.ElevationOn, nullptr);
    duct.ElevationKeyOn = duct.ElevationOn;
    AutoAnnoNoteSettings& rack = settings.rack;
    GetDefaultData(kRackKind, &rack.sizeEntry, &rack.heightEntry, nullptr, nullptr,
                   &rack.heightPrefix, &rack.textHeights, &rack.widthFactor,
                   &rack.routeDistance, &rack.elevation, nullptr);
    // Must come before the Read functions below, which mask the EL keys of pipes and ducts with
    // it.
    settings.elevationDisplay = OptionBeginsOn(L"EL_ANO_DISP");
    // One snapshot serves all three readers. They run after GetDefaultData because they overwrite
    // the defaults with the user's sections.
    const IniValues config(configPath);
    ReadPipeNotes(config, settings);
    ReadDuctNotes(config, settings);
    ReadRackNotes(config, settings);
    tarvo::LoadDrawingAids(configPath);
}
