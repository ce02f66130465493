// A host root of its own for one launcher test: the settings file, its folders and the host's
// key-store entries, each part left out or changed where a case says so.
#pragma once

#include "host/base/key_store.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace kxce::test {

namespace fs = std::filesystem;

inline void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The settings lines of a good start (UTF-8); folders relative to the root's drive C.
inline std::string GoodSettings()
{
    return "[環境設定]\nｼｽﾃﾑ=C:\\KX\\System\nﾌﾟﾛｸﾞﾗﾑ=C:\\KX\\Prog\nﾒﾆｭｰ=C:\\KX\\Menu\n"
           "起動履歴=start.his\n[ｵﾌﾟｼｮﾝ]\n";
}

// A fresh root under the test's output folder, made the host root, with the settings text,
// menu file, add-in list and the key-store entries of release 2017 (support path given).
inline fs::path MakeRoot(const std::string& name, const std::string& settings = GoodSettings(),
                         const std::wstring& supportPath = L"C:\\A;C:\\B")
{
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / "roots" / name;
    fs::remove_all(root);
    fs::create_directories(root);
    host::SetHostRoot(root);
    WriteText(root / "Windows" / "QZMEAEEEE2017.ini", settings);
    WriteText(root / "drive-c" / "KX" / "Menu" / "QZMEAEEEE2017.mni", "");
    WriteText(root / "drive-c" / "KX" / "Prog" / "Addin" / "QZMEAEEEE2017.ain", "");
    fs::create_directories(root / "drive-c" / "KX" / "System");
    auto& store = host::KeyStore::Get();
    const std::wstring key = L"Software\\Host\\Hostcad\\R21.0";
    (void)store.WriteString(host::KeyHive::LocalMachine, key, L"CurVer", L"H-1");
    (void)store.WriteString(host::KeyHive::LocalMachine, key + L"\\H-1", L"HostLocation",
                            L"C:\\hostcad");
    (void)store.WriteString(host::KeyHive::CurrentUser, key + L"\\H-1\\Profiles", L"", L"P");
    (void)store.WriteString(host::KeyHive::CurrentUser, key + L"\\H-1\\Profiles\\P\\General",
                            L"SupportPath", supportPath);
    return root;
}

}  // namespace kxce::test
