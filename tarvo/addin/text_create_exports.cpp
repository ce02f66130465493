// The add-in interface's text entity, made by the annotation engine's text maker.
#include "tarvo/addin/text_create_exports.h"

#include "tarvo/annotation/text_entities.h"

#include "host/base/result.h"
#include "host/db/entity.h"

#include <memory>

// Clears the caller's pointer, has CreateTextEntity build the text, and hands it over by release,
// after which the caller owns it.
void KXAddinCreateText(host::Entity** entity, host::Point3d position, const wchar_t* text,
                       double rotationRad, int justification, double height, double widthFactor,
                       bool singleLine) noexcept
{
    if (entity == nullptr)
        return;
    *entity = nullptr;
    if (text == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        // Owns the text until the hand-over, so an exception before that deletes it and *entity
        // stays null.
        std::unique_ptr<host::Entity> made;
        CreateTextEntity(made, position, text, rotationRad, justification, height, widthFactor,
                         singleLine);
        *entity = made.release();
        return 0;
    });
}
