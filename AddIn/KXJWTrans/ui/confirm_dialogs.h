// The three small questions of the conversions: the export confirmation, which also chooses
// between JWW and JWC; the import confirmation; and the overwrite question for an output that
// exists, whose "すべて上書き" spares the question for the rest.
#pragma once

#include "AddIn/KXJWTrans/app/batch_flow.h"

#include "host/ui/dialog_template.h"

#include <filesystem>
#include <optional>

namespace kxjwtrans {

namespace confirm_ids {
inline constexpr int kExportResource = 202;
inline constexpr int kImportResource = 203;
inline constexpr int kOverwriteResource = 204;
inline constexpr int kMessage = 220;
inline constexpr int kJww = 221;
inline constexpr int kJwc = 222;
inline constexpr int kQuestion = 225;
inline constexpr int kFileName = 226;
inline constexpr int kOverwriteAll = 206;
inline constexpr int kNo = 207;
}  // namespace confirm_ids

host::DialogTemplate ExportConfirmTemplate(bool batch);
host::DialogTemplate ImportConfirmTemplate();
host::DialogTemplate OverwriteTemplate(bool exporting, const std::filesystem::path& file);

// The JW type chosen (JWW when the dialog opens), or nullopt for Cancel.
std::optional<JwType> ConfirmExport(bool batch);

bool ConfirmImport();

// The answer for the existing output file (the JW target of an export, the drawing of an
// import), or nullopt for Cancel.
std::optional<Overwrite> AskOverwrite(bool exporting, const std::filesystem::path& file);

}  // namespace kxjwtrans
