// The member styles of a support: the style name of each member role in the selected member set,
// the set's overrides of the member specs, and the styles copied from the definition folder's
// support template into the working drawing before a member names them.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"

#include <string>
#include <string_view>

namespace kxsupport {

// The template beside the definition files, under the name the steel plug-ins read it by (its
// ".dxf" beside it is the file read).
inline constexpr wchar_t kSupportTemplateName[] = L"ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg";

// The style the selected member set gives the role (吊り棒, 主材, 流し材, 副材 or 斜材, blanks
// around it trimmed); empty for any other text, without a member set or with no set selected.
std::wstring ResolveStyle(std::wstring_view role, const SupportDefinition& definition);

// Copies the selected member set's non-blank rotation, right and left rotation and mirror texts
// into each member spec; the right and left mirror texts stay for the builders.
void ApplyPatternOverrides(SupportDefinition& definition);

// folder, "\" when it does not end in one, and the template's name; empty without a folder.
std::wstring SupportTemplatePath(const std::wstring& folder);

// Makes the style present in the working drawing, copied from the template at templatePath when
// missing. True when it is there afterwards, or when the template lacks it (the member then takes
// the default style); false for a blank name, a missing or unreadable template ("\nERROR:Unable to
// read a template file(%d)\n" on the command line) or a failed copy. The template is freed
// afterwards unless it is the working drawing itself.
bool ImportStyle(const std::wstring& name, const std::wstring& templatePath);

// Imports the style of every member, right member and left member name of the five member specs;
// the definition folder is asked once, and only when a name resolves to a style.
void ImportAllStyles(const SupportDefinition& definition);

}  // namespace kxsupport
