/*
 * Turns the palette's settings into one string and then into a text entity. The item texts are
 * first resolved to attribute IDs, each ID's value is read from the state's route, and the values
 * are joined with suffix and separators. The string building takes its values through a callback,
 * so it needs neither a drawing nor the shared state; only the last step reads that state and
 * calls the main plug-in.
 */
#include "AddIn/KxAinAnnotation/text/text_composition.h"

#include "AddIn/KxAinAnnotation/text/annotation_state.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_text.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/color.h"
#include "host/db/entity.h"

namespace kxannotation {

namespace {

bool IsSizeId(const std::wstring& id)
{
    return id == L"S120" || id == L"B120";
}

// A size that already names its unit (a diameter sign or an inch mark) takes no suffix.
bool NamesItsUnit(const std::wstring& value)
{
    return value.find_first_of(L"Φφ”\"") != std::wstring::npos;
}

}  // namespace

std::vector<ChosenAttribute> ChosenAttributes(const AnnotationSettings& settings,
                                              const AttributeChoices& choices)
{
    std::vector<ChosenAttribute> chosen;
    for (int i = 0; i < kItemCount; ++i) {
        const int entry = EntryForStoredValue(choices.texts[i], settings.items[i]);
        // The position comes from the texts but is used on the ids, a separate list, so it is
        // checked against that list's own size.
        if (entry < 0 || entry >= static_cast<int>(choices.ids[i].size()))
            continue;
        const std::wstring& id = choices.ids[i][entry];
        if (id.empty() || id == kBlankEntry)
            continue;
        // The separator travels with its item, so skipping an item drops its separator too: with
        // the second of three skipped, the first's separator joins the first and third. The last
        // item has none to read.
        chosen.push_back({id, i < kItemCount - 1 ? settings.separators[i] : std::wstring()});
    }
    return chosen;
}

// With the size "100", suffix "A", an empty separator and a next value "X", the result is "100A
// X", or "100AX" with noFiller.
std::wstring ComposeString(const std::vector<ChosenAttribute>& chosen, const AttributeValueFn& value,
                           const std::wstring& sizeSuffix, bool noFiller)
{
    std::wstring text;
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        std::wstring part = value(chosen[k].id);
        if (IsSizeId(chosen[k].id) && !NamesItsUnit(part))
            part += sizeSuffix;
        text += part;
        // The separator of the last chosen attribute is not written, so the text never ends in
        // one.
        if (k + 1 == chosen.size())
            break;
        const std::wstring& separator = chosen[k].separator;
        text += !separator.empty() ? separator : noFiller ? std::wstring() : std::wstring(L"  ");
    }
    return text;
}

std::unique_ptr<host::Entity> ComposeAnnotationText(const PaletteValues& values, std::wstring& text)
{
    // Tested before anything is composed, so text keeps the caller's content on this way out.
    if (!kxaddin::MainPlugInMakesTexts())
        return nullptr;
    const AnnotationState& state = State();
    CAttributeData data;
    // text is set before the entity is made, so it holds the composed string even when the plug-in
    // then returns no entity.
    text = ComposeString(
        ChosenAttributes(values.settings, values.choices),
        [&](const std::wstring& id) { return data.GetValueAttID(state.route, id); },
        values.settings.sizeSuffix, state.noFiller != 0);
    // The state keeps the direction in degrees and the plug-in call takes radians. The height is
    // scaled to the drawing: 2.5 at a scale of 100 gives 250.
    std::unique_ptr<host::Entity> entity = kxaddin::MainPlugInText(
        host::Point3d{}, text, ApiComn_ConvToRadian(state.direction), state.justification,
        values.settings.textHeight * state.drawingScale, values.settings.widthFactor);
    if (!entity)
        return nullptr;
    (void)entity->SetLinetype(L"CONTINUOUS");
    (void)entity->SetLineWeight(host::LineWeight::ByLayer);
    (void)entity->SetColor(host::Color::ByLayer());
    (void)entity->SetLayer(kAnnotationLayer);
    return entity;
}

}  // namespace kxannotation
