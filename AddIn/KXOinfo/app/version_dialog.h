// _KXO_VERSION: the version dialog (202 "バージョン情報"), a picture with the installed version
// under it, read from "Custom\Version.ini" below the system folder. Main thread only.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/icon.h"
#include "host/ui/label.h"

#include <string>

namespace kxoinfo::version_ids {
inline constexpr int kResource = 202;
inline constexpr int kPicture = 201;
inline constexpr int kVersionLine = 200;
}  // namespace kxoinfo::version_ids

namespace kxoinfo {

// [VERSION] Ver of "<system folder>\Custom\Version.ini", unchanged; empty when Tarvo.arx or its
// KXAddinGetIniFile is missing, the system folder is not set, or the file has no such key.
std::wstring InstalledVersion();

// The dialog; its start shows InstalledVersion in the version line.
class CKxoVersion final : public host::Dialog {
public:
    CKxoVersion();
    ~CKxoVersion() override;
    bool OnInit() override;

private:
    // The version artwork: drawn for the picture's size at the start, freed with the dialog.
    void ShowArtwork();
    host::Label m_picture;
    host::IconHandle m_artwork = host::kNoIcon;
};

host::DialogTemplate VersionTemplate();

// Shows the dialog modally over the host's main window.
void KxoVersion_Command();

}  // namespace kxoinfo
