/*
 * Connects the role names in a support definition with steel styles in the working drawing.
 * ResolveStyle translates a role through the selected member set, and ImportAllStyles passes each
 * resulting name to ImportStyle, which copies the style from the template if the drawing lacks it.
 * ApplyPatternOverrides is independent of this path and changes only angles and the mirror value
 * in the specs. Imports must come before members that use the styles are created.
 */
#include "AddIn/KxSupport/draw/member_styles.h"

#include "AddIn/KxSupport/defs/definition_files.h"
#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/Steel3D/member_styles.h"

#include "host/base/paths.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"

#include <optional>

namespace kxsupport {

namespace {

// The member roles in the order of a member set's style names.
constexpr std::wstring_view kRoles[] = {L"吊り棒", L"主材", L"流し材", L"副材", L"斜材"};

}  // namespace

std::wstring ResolveStyle(std::wstring_view role, const SupportDefinition& definition)
{
    // selectedSet counts from 0: with two sets, 0 and 1 are accepted, while -1 and 2 give an empty
    // text.
    if (definition.memberSets.empty() || definition.selectedSet < 0 ||
        static_cast<size_t>(definition.selectedSet) >= definition.memberSets.size())
        return {};
    const MemberSet& set = definition.memberSets[static_cast<size_t>(definition.selectedSet)];
    const std::wstring word = Trimmed(role);
    // The position in kRoles is also the index into members, so 主材 at position 1 gives members[1].
    // Reordering one list without the other would hand out the wrong styles.
    for (size_t i = 0; i < std::size(kRoles); ++i)
        if (word == kRoles[i])
            return set.members[i];
    return {};
}

void ApplyPatternOverrides(SupportDefinition& definition)
{
    if (definition.selectedSet < 0 ||
        static_cast<size_t>(definition.selectedSet) >= definition.memberSets.size())
        return;
    const MemberSet& set = definition.memberSets[static_cast<size_t>(definition.selectedSet)];
    for (size_t spec = 0; spec < kMemberSpecs; ++spec) {
        const SetOverride& texts = set.overrides[spec];
        MemberSpec& target = definition.specs[spec];
        double* const angles[] = {&target.rotation, &target.rightRotation, &target.leftRotation};
        // Texts 0 to 2 line up with the three pointers. A blank text keeps the spec's angle, but
        // "0" is not blank and sets the angle to 0.
        for (size_t i = 0; i < std::size(angles); ++i)
            if (!Trimmed(texts[i]).empty())
                *angles[i] = ToNumber(Trimmed(texts[i]));
        if (!Trimmed(texts[3]).empty())
            target.mirror = static_cast<int>(ToNumber(Trimmed(texts[3])));
    }
}

std::wstring SupportTemplatePath(const std::wstring& folder)
{
    // Without a folder the name alone would stand for a file at a drive root.
    if (folder.empty())
        return {};
    std::wstring path = folder;
    if (path.back() != L'\\')
        path += L'\\';
    return path + kSupportTemplateName;
}

bool ImportStyle(const std::wstring& name, const std::wstring& templatePath)
{
    const std::wstring style = Trimmed(name);
    if (style.empty())
        return false;
    // A style already in the drawing is kept as it is, even if the template defines it
    // differently, and the template is not opened.
    if (!Steel3D_FindMemberStyle(nullptr, style).IsNull())
        return true;
    // This exit prints nothing; the command-line message below is only for a template that was
    // found but could not be opened.
    if (templatePath.empty() ||
        !host::dxf::DrawingFileToRead(host::PathArg(templatePath).Resolve()))
        return false;
    // The working drawing, when it is the template, is used as it is and never freed.
    SteelStyleDrawing drawing;
    host::Status status = host::Status::Ok;
    if (!Steel3D_OpenDrawing(templatePath, false, drawing, &status)) {
        host::PrintF(L"\nERROR:Unable to read a template file(%d)\n", static_cast<int>(status));
        return false;
    }
    if (Steel3D_FindMemberStyle(drawing.db, style).IsNull())
        return true;  // the member takes the drawing's default style
    return Steel3D_CopyMemberStyle(*drawing.db, style);
}

void ImportAllStyles(const SupportDefinition& definition)
{
    // Unset means the folder has not been asked for yet. An empty path counts as an answer, so it
    // is not asked for again on the next style.
    std::optional<std::wstring> templatePath;
    for (const MemberSpec& spec : definition.specs) {
        for (const std::wstring* role : {&spec.role, &spec.rightMember, &spec.leftMember}) {
            const std::wstring style = ResolveStyle(*role, definition);
            if (Trimmed(style).empty())
                continue;
            // The result is dropped on purpose of the loop's flow: one style that cannot be
            // imported does not stop the remaining ones.
            if (!templatePath)
                templatePath = SupportTemplatePath(DefinitionFolder());
            (void)ImportStyle(style, *templatePath);
        }
    }
}

}  // namespace kxsupport
