/*
 * Fills its object with copies of one template, each turned a further equal share of the circle
 * about the axis.
 */
#include "KorvaltCore.Game/Tiny/RoundCollidersCreator.h"

#include "Core/Fields.h"
#include "KorvaltCore.Plugins/Extensions/TransformExtensions.h"
#include "KorvaltCore.Plugins/Utils/TemplateUtils.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(RoundCollidersCreator);

void RoundCollidersCreator::Describe(Fields& fields) {
    fields("_template", _template);
    fields("_amount", _amount);
    fields("_axis", _axis);
    fields.Offer("Create", [this] { Create(); });
}

void RoundCollidersCreator::Create() {
    Tools::TransformExtensions::DestroyAllChildren(transform());
    for (int i = 0; i < _amount; ++i) {
        Transform* piece = Tools::TemplateUtils::Instantiate(_template->sceneObject(), transform())->transform();
        Tools::TransformExtensions::Reset(piece);
        // With an _amount of 4 the pieces stand at 0, 90, 180 and 270 degrees. The last stops one
        // share short of 360, where it would cover the first.
        piece->SetLocalEulerAngles(_axis * (360.0f / static_cast<float>(_amount) * static_cast<float>(i)));
    }
}

}
