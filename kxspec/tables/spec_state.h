// The plug-in's process-wide state, one owner: the main plug-in's handle and settings file taken
// at load, the folders each registration computes, and the module-wide lists the dialogs share.
// Main thread only.
#pragma once

#include "kxspec/tables/spec_records.h"

#include "host/base/modules.h"

#include <string>
#include <vector>

namespace kxspec {

// The folders of one registration, each ending with "\".
struct SpecFolders {
    std::wstring system;      // 環境設定 / ｼｽﾃﾑ
    std::wstring spec;        // system + "スペック\"
    std::wstring info;        // spec + "Info\"
    std::wstring parts;       // 環境設定 / 標準部品
    std::wstring attrParams;  // parts + "属性IDパラメータ.csv"
    std::wstring material() const { return system + L"材質\\"; }
};

struct SpecState {
    host::ModuleHandle mainModule{};  // "Tarvo.arx" when it was loaded before this plug-in
    std::wstring settingsFile;        // the main settings file's name, empty when not obtained
    SpecFolders folders;
    int bSizeSwitch = 0;              // IsAnnoInfoPipeSiDraw at the dialog's start
    std::vector<FromToEntry> sizes;           // FromTo.csv
    std::vector<MaterialRecord> materials;    // Material.csv
    std::vector<host::StringList> attrDefaults;  // AttrDef.csv triples
    std::vector<SpecRowDef> rowDefs;          // every table's row groups, marked with the table
    std::vector<SpecColumnDef> columnDefs;    // every table's column groups
};

SpecState& State();
// Back to the state before load (for tests).
void ResetSpecState();

}  // namespace kxspec

// Look-ups over the shared lists.
bool FromTo_ValueOfLabel(const std::wstring& label, int bSize, std::wstring& value);
bool FromTo_LabelOfValue(const std::wstring& value, int bSize, std::wstring& label);
void FromTo_Labels(int bSize, host::StringList& labels);
bool Material_Exists(const std::wstring& category, const std::wstring& material);
void Material_NamesOfCategory(const std::wstring& category, host::StringList& names);

namespace kxspec {

// The same look-ups over lists the caller holds.
bool ValueOfLabel(const std::vector<FromToEntry>& sizes, const std::wstring& label, int bSize,
                  std::wstring& value);
bool LabelOfValue(const std::vector<FromToEntry>& sizes, const std::wstring& value, int bSize,
                  std::wstring& label);
bool MaterialExists(const std::vector<MaterialRecord>& materials, const std::wstring& category,
                    const std::wstring& material);

}  // namespace kxspec
