// libFuzzer target: the 3D view's settings reader. The input up to its first NUL byte is
// kx3denv.xml, the rest (when there is a NUL) the round-pipe table pipe.csv, both written into a
// system folder of the target's own beside the other tables, small and whole; the read must
// end, either way, without a crash, a sanitizer report or a path outside the folders, and a
// refused read must say why, naming the file.
#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/ui/dialogs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// What the reader asks of the main plug-in, its string table and the host's boxes and command
// line, given by the target itself: nothing is shown and no main plug-in is loaded.
namespace kx3d {

std::wstring LoadText(unsigned id)
{
    return L"text " + std::to_wstring(id);
}

std::optional<std::wstring> MainSettingsFile()
{
    return std::nullopt;
}

bool HasConfigData()
{
    return false;
}

std::optional<std::wstring> ConfigData(const std::wstring&, const std::wstring&)
{
    return std::nullopt;
}

}  // namespace kx3d

// The sizes beside the raceway table serve the sizing only; the target reads none.
namespace kxcomn {

host::Result<std::vector<host::StringList>> ReadTable(const host::PathArg& path, int,
                                                      const ColumnSelection&, wchar_t, TableRules)
{
    return host::Error{host::Status::FileNotFound, path.Text()};
}

}  // namespace kxcomn

namespace host {

void Print(std::wstring_view text)
{
    volatile std::size_t length = text.size();  // read through, as the command line would
    (void)length;
}

int ShowMessageBox(WindowHandle, std::wstring_view, std::wstring_view, MessageBoxButtons,
                   MessageBoxIcon, int)
{
    return 1;
}

}  // namespace host

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The target's system and parts folders, made once: the tables the settings name, whole.
const fs::path& Folder()
{
    static const fs::path folder = [] {
        // One folder, made again by each run: libFuzzer may end without running exit handlers.
        const fs::path root = fs::temp_directory_path() / "settings_3d_fuzz";
        std::error_code ignored;
        fs::remove_all(root, ignored);
        fs::create_directories(root / "System" / "KX3D");
        fs::create_directories(root / "Parts");
        Write(root / "System" / "KX3D" / "maruDuct.csv", "maru.kxx||S016|MARU\n");
        Write(root / "System" / "KX3D" / "kakuDuct.csv", "kaku.kxx||S016|KAKU\n");
        Write(root / "System" / "KX3D" / "raceway.csv", "rack.kxx|pipe|SBNM|R\n");
        Write(root / "System" / "KX3D" / "layer3d.txt", "_KX_3D\n");
        host::SetHostRoot(root);
        return root;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path& root = Folder();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    Write(root / "System" / "kx3denv.xml", input.substr(0, nul));
    Write(root / "System" / "KX3D" / "pipe.csv",
          nul == std::string_view::npos ? std::string_view("pipe.kxx||SBNM|SGP\n")
                                        : input.substr(nul + 1));
    kx3d::Cenv3d env;
    std::wstring problem;
    const kx3d::EnvFolders folders{host::PathToText(root / "System"),
                                   host::PathToText(root / "Parts")};
    if (kx3d::ReadEnvFile(folders, env, problem)) {
        // Every path the settings name lies below the folder it is read from.
        for (const std::wstring* path : {&env.pipe, &env.maruDuct, &env.kakuDuct, &env.laceway,
                                         &env.parts3ddir, &env.xsl1st, &env.dwgdir}) {
            const std::wstring& base =
                path == &env.parts3ddir || path == &env.xsl1st || path == &env.dwgdir
                    ? folders.parts
                    : folders.system;
            if (path->rfind(base + L"/", 0) != 0 ||
                !host::StaysBelowRoot(path->substr(base.size() + 1)))
                std::abort();
        }
        if (!problem.empty() || env.circleN < 1 || env.ductDelta < 1 || env.ductStepAngle < 1)
            std::abort();
    } else if (problem.find(folders.system) != 0) {
        std::abort();  // a refusal names the settings file or the table it read
    }
    return 0;
}
