// The piping-spec parts placement of the pipe palette.
#include "tarvo/pipe/palette/pipe_view_spec_parts.h"

#include "hostutil/commands.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/files/spec_reader.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/dialogs.h"

#include <algorithm>

namespace {

namespace ids = tarvo::pipe::pipe_view;
// Writes the current spec's parts for the palette's size to a text file and starts the placement
// command on it. The reader returns names and values side by side; each usable name becomes one
// line, and the file replaces the former one as a whole. The palette gets the file's path only
// after the write has succeeded, and the command is sent last.
constexpr int kSpecPartClass = 4;

}  // namespace

std::wstring PipeView_SpecPartsFile()
{
    return host::Format(L"%s\\スペック\\部品配置.txt", tarvo::SystemFolder());
}

int PipeView_PlaceSpecParts(CPipeView& palette)
{
    const std::wstring spec = tarvo::CurrentSpecBaseName();
    if (spec.empty())
        return 1;
    // Cleared before the reading and writing, so a failure in either leaves the palette without a
    // parts file.
    palette.m_strPlacementPartsFile.clear();
    host::StringList values, names;
    if (KxPrj_ReadSpecMaterials(spec, kSpecPartClass, host::WtoF(palette.m_strSize), values,
                                nullptr, &names) != 0) {
        (void)host::ShowMessageBox(
            palette.Handle(),
            host::Format(L"口径%sはｽﾍﾟｯｸに登録されていません。", palette.m_strSize),
            tarvo::LoadText(tarvo::res::kCaption), host::MessageBoxButtons::Ok,
            host::MessageBoxIcon::Warning);
        return 1;
    }
    std::wstring text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const host::StringList items = host::Split(names[i], L",");
        // A name such as "A,x/y" has two items and gives the drawing "x\y"; a name with none or
        // several commas is passed over.
        if (items.size() != 2)
            continue;
        std::wstring drawing = items[1];
        std::replace(drawing.begin(), drawing.end(), L'/', L'\\');
        // Values are matched by the index in names, not by a count of lines written, so a skipped
        // name does not shift them. A missing value leaves the last field empty.
        text += host::Format(L"%s|%s|%s\n", drawing, palette.m_strSize,
                             i < values.size() ? values[i] : std::wstring());
    }
    const std::wstring path = PipeView_SpecPartsFile();
    const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    // Both a text that cannot be encoded in code page 932 and a failed replacement end here,
    // before the command is sent.
    if (!bytes || host::ReplaceFileAtomically(host::PathArg(path), *bytes) != host::Status::Ok)
        return 1;
    // The line mode and the path are set before the command goes out, so they are in place when it
    // runs.
    tarvo::ChosenPart().ChosenDoubleLine =
        tarvo::duct::controls::IsChecked(palette.Item(ids::kSingleDoubleCheck));
    palette.m_strPlacementPartsFile = path;
    (void)ApiComn_sendCommand(L"KX_PIPE_PARTS", true, false, true);
    return 0;
}
