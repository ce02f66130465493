// Cenv3d: the 3D view's settings, read once from "kx3denv.xml" in the system folder while the
// add-in loads and only read afterwards. One instance for the process (Env()); main thread only.
#pragma once

#include "AddIn/kx3dview/tables/fix_parts.h"

#include "host/base/text.h"

#include <array>
#include <string>
#include <vector>

namespace kx3d {

// The placement of one version of part data: a 4 x 4 matrix row by row (identity where the
// file gives nothing) and the three translate texts.
struct Cvers {
    std::array<double, 16> matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::wstring x, y, z;
};

struct RgbOffset {
    int red = 0, green = 0, blue = 0;
    bool operator==(const RgbOffset&) const = default;
};

inline constexpr int kLinkKinds = 32;

struct Cenv3d {
    std::wstring mainModule;    // "Tarvo.arx": where every main-plug-in export is bound
    std::wstring settingsFile;  // the main settings file KXAddinGetIniFile names

    // Base folder + "/" + the file element's filename, for the seventeen keys.
    std::wstring pipe, maruDuct, kakuDuct, laceway, layer3d, matProp2ddir;
    std::wstring paramKiki2ddir, parts3ddir, xsl1st, xsl2nd, csvdir, pipedir, ductdir, dxfkikidir,
        cablerackdir, paramkikidir, dwgdir;

    std::wstring connectLayer, centerLayer;
    std::vector<Cvers> versions;              // indexed by version number
    std::array<int, kLinkKinds> versionField; // per link kind: the KX_LINK field of the version
    host::StringList layers3d;                // the file's names first, then layer3d's lines

    // Attribute IDs (a few hold a value or a number as text instead).
    std::wstring parts3d, parts2d, dualName, singleName, ductName, z, angle, length, rParam,
        elbowParam, ductWidth, ductHeight, ductKakuMaru, ductVersion, ductMatProp, silenceDuct,
        silenceDuctR, cablerackR;
    int vertPipeTopHeight = 0;
    int vertPipeBottomHeight = 0;

    RgbOffset elbowColour;
    RgbOffset flexColour{255, 255, 255};  // 255, 255, 255: not set
    int circleN = 32;
    int ductDelta = 20;
    int ductStepAngle = 5;

    CfixParts circular;     // "pipe" then "maruDuct", and kx3dAddPipes' lines
    CfixParts rectangular;  // "kakuDuct"
    CfixParts raceway;      // "laceway"
    std::vector<host::StringList> racewaySizes;  // the ".siz" beside the raceway table

    Cenv3d() { versionField.fill(-1); }
};

// The one instance.
Cenv3d& Env();

// The two base folders of the paths, as the main settings file gives them (without the "/").
struct EnvFolders {
    std::wstring system;
    std::wstring parts;
};

// Fills env from "<system>/kx3denv.xml" (the read's steps 3 to 13). False when the file cannot be
// read, a required element is missing, a selection that must not be empty is, a number is not
// one (a whole number where one is read, a finite real for a matrix, translate or length: "1e999"
// and "nan" refused), a file element's filename leads out of its base folder (a ".." step, an
// absolute or a drive path), a table file is missing or refused, or the XML layer fails; values
// read before stay. problem then says why, naming the file and the setting (an XPath below
// kx3denv) or the table's line; empty after a read that succeeded. A surface value that is not a
// whole number above 0 keeps its default with one note naming the file and key; a refused line of
// the raceway table keeps the rules before it, with a note naming the table and line.
bool ReadEnvFile(const EnvFolders& folders, Cenv3d& env, std::wstring& problem);
bool ReadEnvFile(const EnvFolders& folders, Cenv3d& env);

// The whole read at load: the main plug-in "Tarvo.arx" with KXAddinGetIniFile and
// KXAddinGetConfigData, its folders, then ReadEnvFile into Env().
bool Read3dEnv();
// Why the last Read3dEnv failed in the settings file or its tables (ReadEnvFile's problem);
// empty when it succeeded or failed before reading them.
const std::wstring& Env3dProblem();

}  // namespace kx3d
