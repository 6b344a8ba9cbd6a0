/*
 * Describes a material's fields and requires a pattern size above 0 both ways, since the mesh
 * shader divides by it.
 */
#include "Rendering/Material.h"

#include "Core/Fields.h"

CONTENT_TYPE(Material);

void Material::Describe(Fields& fields) {
    fields("color", color);
    fields("unlit", unlit);
    fields("grayscale", grayscale);
    fields("pattern", pattern);
    fields("patternSize", patternSize);
    fields("patternStrength", patternStrength);
    fields.Require(patternSize.x > 0 && patternSize.y > 0, "patternSize must be above 0");
}
