// The material editor's writes to the spec information tables: the rewrite of Material.csv, new
// rows of the attribute value lists and the route tables of a new material. Every write replaces
// its file only when the whole new text was written, so a failure leaves the file as it was; a
// backup copy of the old file is kept in the temporary folder ("<name>_bk").
#pragma once

#include "host/base/text.h"

#include <string>

// The argument of MaterialTable_Rewrite; the old values matter to the operation modify only.
struct MaterialChange {
    std::wstring category;
    std::wstring oldMaterial;
    std::wstring material;
    std::wstring oldElement;
    std::wstring element;
    int bossInUse = 0;
    std::wstring bossSize;
    std::wstring boss;
};

namespace kxspec {

enum MaterialOperation { kSetCurrent = 0, kAdd = 1, kModify = 2, kDelete = 3 };

inline constexpr int kRewriteFailed = 0;
inline constexpr int kRewriteDone = 1;
inline constexpr int kAlreadyCurrent = 100;
inline constexpr int kCategoryDefUnreadable = 200;

// The operations over the tables of one information folder and material folder.
int RewriteMaterialTable(const std::wstring& infoFolder, int operation, const MaterialChange& change);
int AddMaterialToAttrTables(const std::wstring& infoFolder, const std::wstring& category,
                            const std::wstring& material);
bool ReadCategoryDef(const std::wstring& infoFolder, const std::wstring& category,
                     host::StringList& names);
bool EnsureRouteTables(const std::wstring& infoFolder, const std::wstring& materialFolder,
                       const std::wstring& material);

// Whether a name from the dialog may become a file name: not empty, no "..", no folder
// separator, drive colon or other character a file name cannot hold.
bool IsPlainFileName(const std::wstring& name);

}  // namespace kxspec

// Over the folders of the current registration and the shared lists.
int MaterialTable_Rewrite(int operation, const MaterialChange& change);
int AttrTables_AddMaterial(const std::wstring& category, const std::wstring& material);
bool CategoryDef_Read(const std::wstring& category, host::StringList& names);
bool RouteTables_Ensure(const std::wstring& material);
