/*
 * Asks the main plug-in for the settings folders, the drawing scale and a piece's kind, and joins
 * folders and names into file paths. Nothing is kept here between calls, and a lookup that fails
 * falls back to an empty text, the default scale or -1.
 */
#include "AddIn/KXEC/records/circuit_context.h"

#include "AddIn/shared/main_plugin_binder.h"

namespace kxec {

namespace {

constexpr wchar_t kSection[] = L"環境設定";

std::wstring WithSeparator(std::wstring text)
{
    if (!text.empty() && text.back() != L'\\' && text.back() != L'/')
        text += L'\\';
    return text;
}

std::wstring ConfigValue(const wchar_t* key)
{
    std::wstring value;
    // Clearing on failure keeps anything the call may have left in value from passing as a folder.
    if (!kxaddin::MainConfigData(kSection, key, value))
        value.clear();
    return value;
}

}  // namespace

CircuitContext ReadCircuitContext()
{
    CircuitContext context;
    context.systemFolder = ConfigValue(L"ｼｽﾃﾑ");
    if (auto scale = kxaddin::MainExportAs<kxaddin::exports::GetScaleFn>(L"KXAddinGetScale")) {
        const double value = scale();
        if (value > 0.0)
            context.scale = value;
    }
    return context;
}

std::wstring StandardPartsFolder()
{
    return ConfigValue(L"標準部品");
}

int PieceKind(host::ObjectId id)
{
    auto kind = kxaddin::MainExportAs<kxaddin::exports::GetRootKindFn>(L"KXAddinGetRootKind");
    return kind ? kind(id) : -1;
}

std::wstring FileInFolder(std::wstring_view folder, std::wstring_view sub, std::wstring_view name)
{
    // Folder "C:\KX", sub "Custom" and name "a.csv" give "C:\KX\Custom\a.csv"; an empty folder
    // gets no separator, so the result is the relative "Custom\a.csv".
    std::wstring path = WithSeparator(std::wstring(folder));
    if (!sub.empty())
        path = WithSeparator(path + std::wstring(sub));
    return path + std::wstring(name);
}

std::wstring CustomFile(const CircuitContext& context, std::wstring_view name)
{
    return FileInFolder(context.systemFolder, L"Custom", name);
}

}  // namespace kxec
