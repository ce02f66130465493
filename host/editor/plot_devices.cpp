/*
 * Finds the plotters, media and plot style sheets on offer and applies a choice of them to
 * PlotSettings. Folders come from the key store by a chain: the release key names a product, the
 * product's profiles key names a profile, and that profile's General key holds the folders.
 * EnsurePrinterProfileKeys fills in the chain and PrinterFolder follows it, so without those keys
 * the lists find no files. A device's configuration is a text file read afresh on each query;
 * nothing is cached between calls.
 */
#include "host/editor/plot_devices.h"

#include "host/base/key_store.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text_file.h"
#include "host/editor/sysvars.h"

#include <algorithm>

namespace host {

namespace plot_devices_local {

constexpr wchar_t kProduct[] = L"HCAD-2401:411";
constexpr wchar_t kProfile[] = L"KX";

struct FolderValue {
    const wchar_t* name;
    const wchar_t* folder;
};
// Written to the key store with the placeholder still in them; PrinterFolder expands it on each
// read.
constexpr FolderValue kFolderValues[] = {
    {L"PrinterConfigDir", L"%USERPROFILE%\\Plotters"},
    {L"PrinterDescDir", L"%USERPROFILE%\\Plotters\\PMP Files"},
    {L"PrinterStyleSheetDir", L"%USERPROFILE%\\Plot Styles"},
};

std::wstring ProfilesKey(const std::wstring& product)
{
    return ReleaseKeyPath() + L"\\" + product + L"\\Profiles";
}

struct FormatWord {
    const wchar_t* word;
    RasterFormat format;
};
// The error text in ReadConfigurationLine spells out these words, so a new format has to be added
// there too.
constexpr FormatWord kFormatWords[] = {
    {L"TIFF", RasterFormat::Tiff}, {L"JPEG", RasterFormat::Jpeg}, {L"BMP", RasterFormat::Bmp},
    {L"DWF", RasterFormat::Dwf},   {L"PAPER", RasterFormat::Paper},
};

// Gives messages of the form "file:12: what", so the user can find the line.
Error FaultIn(const std::wstring& file, int line, std::wstring_view what)
{
    return Error{Status::InvalidInput,
                 file + L":" + std::to_wstring(line) + L": " + std::wstring(what)};
}

// Parses one "key = value" line into out. Blank lines and lines starting with # are skipped. A
// repeated key replaces the earlier value, except media, where each line adds one. On a failure
// fault is filled in, and the caller returns that, not the status.
Status ReadConfigurationLine(const std::wstring& file, int number, const std::wstring& line,
                             PlotterConfiguration& out, Error& fault)
{
    const std::wstring text = Trim(line);
    if (text.empty() || text.front() == L'#')
        return Status::Ok;
    const int equals = Find(text, L'=');
    if (equals < 0) {
        fault = FaultIn(file, number, L"expected key = value");
        return Status::InvalidInput;
    }
    // Keys are compared in lower case, so "Format" and "format" are the same key.
    const std::wstring key = ToLowerAscii(Trim(Left(text, equals)));
    const std::wstring value = Trim(Mid(text, equals + 1));
    if (key == L"format") {
        const auto* word = std::find_if(std::begin(kFormatWords), std::end(kFormatWords),
                                        [&](const FormatWord& w) { return EqualCaseless(w.word, value); });
        if (word == std::end(kFormatWords)) {
            fault = FaultIn(file, number, L"format: expected TIFF, JPEG, BMP, DWF or PAPER");
            return Status::InvalidInput;
        }
        out.format = word->format;
    } else if (key == L"compression") {
        if (EqualCaseless(value, L"LZW")) {
            out.compression = TiffCompression::Lzw;
        } else if (EqualCaseless(value, L"CCITT-G4")) {
            out.compression = TiffCompression::CcittG4;
        } else {
            fault = FaultIn(file, number, L"compression: expected LZW or CCITT-G4");
            return Status::InvalidInput;
        }
    } else if (key == L"picture") {
        if (!EqualCaseless(value, L"PNG")) {
            fault = FaultIn(file, number, L"picture: expected PNG");
            return Status::InvalidInput;
        }
        out.pngBeside = true;
    } else if (key == L"plot-to-file") {
        out.plotToFile = WtoI(value);
    } else if (key == L"media") {
        const StringList fields = Split(value, L"|");
        // "A4 | ISO A4 | 210 | 297" gives the canonical name "A4", the shown name "ISO A4" and a
        // size of 210 by 297. Both sizes must be above zero.
        if (fields.size() != 4 || WtoF(fields[2]) <= 0.0 || WtoF(fields[3]) <= 0.0) {
            fault = FaultIn(file, number, L"media: expected canonical | name | width | height");
            return Status::InvalidInput;
        }
        out.media.push_back({Trim(fields[0]), Trim(fields[1]), WtoF(fields[2]), WtoF(fields[3])});
    } else {
        // A misspelled key fails the whole configuration instead of being passed over.
        fault = FaultIn(file, number, L"unknown key " + key);
        return Status::InvalidInput;
    }
    return Status::Ok;
}

// Collects the files for all the patterns and then sorts them together without regard to case, so
// the kinds mix in one list. An unknown folder gives an empty list.
StringList FilesOf(std::wstring_view valueName, std::initializer_list<const wchar_t*> patterns)
{
    StringList names;
    const auto folder = PrinterFolder(valueName);
    if (!folder)
        return names;
    for (const wchar_t* pattern : patterns)
        for (std::wstring& name : ListFiles(*folder, pattern))
            names.push_back(std::move(name));
    std::sort(names.begin(), names.end(),
              [](const std::wstring& a, const std::wstring& b) { return CompareCaseless(a, b) < 0; });
    return names;
}

// Compares exactly, case included. The result points into config and is good only as long as
// config lives and its media list is unchanged.
const PlotMedia* FindMedia(const PlotterConfiguration& config, std::wstring_view canonical)
{
    for (const PlotMedia& media : config.media)
        if (media.canonicalName == canonical)
            return &media;
    return nullptr;
}

}  // namespace plot_devices_local
using namespace plot_devices_local;

std::wstring UserProfileFolder()
{
    return L"C:\\Users\\kx";
}

std::wstring ReleaseKeyPath()
{
    // An ACADVER that begins "24.1" gives a key ending in "R24.1"; whatever follows the first four
    // characters is left out.
    return L"Software\\Host\\Hostcad\\R" + Left(GetVarString(L"ACADVER"), 4);
}

// Writes what is absent and keeps what is there, so a user's own folders survive and a second call
// changes nothing. The order matters: the product is needed for the profile's key, and both for
// the General key. The first failed write ends it, leaving the earlier ones in place.
Status EnsurePrinterProfileKeys()
{
    KeyStore& store = KeyStore::Get();
    const std::wstring release = ReleaseKeyPath();
    auto product = store.ReadString(KeyHive::CurrentUser, release, L"CurVer");
    if (!product) {
        if (Status s = store.WriteString(KeyHive::CurrentUser, release, L"CurVer", kProduct);
            s != Status::Ok)
            return s;
        product = kProduct;
    }
    auto profile = store.ReadString(KeyHive::CurrentUser, ProfilesKey(*product), L"");
    if (!profile) {
        if (Status s = store.WriteString(KeyHive::CurrentUser, ProfilesKey(*product), L"", kProfile);
            s != Status::Ok)
            return s;
        profile = kProfile;
    }
    const std::wstring general = ProfilesKey(*product) + L"\\" + *profile + L"\\General";
    for (const FolderValue& value : kFolderValues) {
        if (store.ReadString(KeyHive::CurrentUser, general, value.name))
            continue;
        if (Status s = store.WriteString(KeyHive::CurrentUser, general, value.name, value.folder);
            s != Status::Ok)
            return s;
    }
    return Status::Ok;
}

// Follows the chain without creating anything; a missing link at any step gives no folder.
std::optional<std::wstring> PrinterFolder(std::wstring_view valueName)
{
    const KeyStore& store = KeyStore::Get();
    const auto product = store.ReadString(KeyHive::CurrentUser, ReleaseKeyPath(), L"CurVer");
    if (!product)
        return std::nullopt;
    const auto profile = store.ReadString(KeyHive::CurrentUser, ProfilesKey(*product), L"");
    if (!profile)
        return std::nullopt;
    auto folder = store.ReadString(KeyHive::CurrentUser,
                                   ProfilesKey(*product) + L"\\" + *profile + L"\\General", valueName);
    if (!folder)
        return std::nullopt;
    (void)ReplaceAll(*folder, L"%USERPROFILE%", UserProfileFolder());
    return folder;
}

Result<PlotterConfiguration> ReadPlotterConfiguration(std::wstring_view deviceName)
{
    PlotterConfiguration config;
    config.deviceName = deviceName;
    // Answered before the folder is looked up, so "no device" works even when the printer keys are
    // missing. Its configuration has no media.
    if (deviceName == kNoPlotDevice)
        return config;
    const auto folder = PrinterFolder(L"PrinterConfigDir");
    // The name is joined to the folder to make a path, so it must be a plain file name: an empty
    // one or one with a slash or backslash counts as not found.
    if (!folder || deviceName.empty() || FindOneOf(deviceName, L"\\/") >= 0)
        return Error{Status::FileNotFound, L"no plotter configuration " + std::wstring(deviceName)};
    const std::wstring file = *folder + L"\\" + std::wstring(deviceName);
    TextFile text;
    if (Status s = text.Open(file, L"r", TextFile::kUtf8); s != Status::Ok)
        return Error{Status::FileNotFound, file + L": cannot be read"};
    Error fault{Status::Ok, L""};
    int number = 0;
    // Lines count from 1, blank and comment lines included, to match what an editor shows. The
    // first bad line ends the reading, and the partly filled configuration is dropped.
    while (auto line = text.ReadLine()) {
        if (ReadConfigurationLine(file, ++number, *line, config, fault) != Status::Ok)
            return fault;
    }
    return config;
}

StringList PlotDeviceList()
{
    StringList devices = FilesOf(L"PrinterConfigDir", {L"*.pc3"});
    // Put in after the sort, so it stays first whatever the files are called, and the list is
    // never empty.
    devices.insert(devices.begin(), kNoPlotDevice);
    return devices;
}

StringList PlotStyleSheetList()
{
    return FilesOf(L"PrinterStyleSheetDir", {L"*.ctb", L"*.stb"});
}

// The configuration is read before settings is touched, so a device that cannot be read leaves it
// unchanged.
Status SetPlotConfiguration(PlotSettings& settings, std::wstring_view deviceName)
{
    const auto config = ReadPlotterConfiguration(deviceName);
    if (!config)
        return config.status();
    settings.deviceName = deviceName;
    // The medium is kept if the new device has it too; otherwise the device's first one replaces
    // it. A device that lists no media leaves the name as it was.
    if (!config->media.empty() && FindMedia(*config, settings.mediaName) == nullptr)
        settings.mediaName = config->media.front().canonicalName;
    return Status::Ok;
}

StringList CanonicalMediaNames(const PlotSettings& settings)
{
    StringList names;
    // A device that cannot be read gives the same empty list as one without media.
    if (const auto config = ReadPlotterConfiguration(settings.deviceName))
        for (const PlotMedia& media : config->media)
            names.push_back(media.canonicalName);
    return names;
}

std::wstring LocaleMediaName(const PlotSettings& settings, std::wstring_view canonical)
{
    const auto config = ReadPlotterConfiguration(settings.deviceName);
    if (!config)
        return {};
    const PlotMedia* media = FindMedia(*config, canonical);
    // Empty both for a medium the device does not list and for one listed with an empty name.
    return media != nullptr ? media->localeName : std::wstring();
}

Status SetCanonicalMediaName(PlotSettings& settings, std::wstring_view canonical)
{
    const auto config = ReadPlotterConfiguration(settings.deviceName);
    if (!config)
        return config.status();
    // With no list to check against, any name is accepted, as for the "no device" setting.
    if (config->media.empty()) {
        settings.mediaName = canonical;
        return Status::Ok;
    }
    const PlotMedia* media = FindMedia(*config, canonical);
    if (media == nullptr)
        return Status::InvalidInput;
    settings.mediaName = canonical;
    return Status::Ok;
}

// An empty name clears the style sheet without looking at the folder. Any other must match a
// listed file, in any case, and is stored as the caller spelled it.
Status SetCurrentStyleSheet(PlotSettings& settings, std::wstring_view name)
{
    if (!name.empty()) {
        const StringList tables = PlotStyleSheetList();
        if (std::none_of(tables.begin(), tables.end(),
                         [&](const std::wstring& t) { return EqualCaseless(t, name); }))
            return Status::InvalidInput;
    }
    settings.styleSheet = name;
    return Status::Ok;
}

}  // namespace host
