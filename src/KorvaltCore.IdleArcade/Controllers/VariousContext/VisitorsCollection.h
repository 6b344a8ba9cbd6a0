#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class VisitorCharacterView;

/// Owns one group of visitors.
class VisitorsCollection final : public ControllerInternal {
public:
    VisitorPtr CreateModel(VisitorCharacterView* view);
    bool Has(const VisitorCharacterView* view) const { return GetModelBy(view) != nullptr; }
    bool Has(const VisitorPtr& model) const;
    /// Null if the view is not one of this group's.
    VisitorPtr GetModelBy(const VisitorCharacterView* view) const;
    /// Destroys the visitor.
    void Remove(const VisitorCharacterView* view) { Remove(GetModelBy(view)); }
    void Remove(VisitorPtr model);
    /// The visitor no longer counts against the spawn cap.
    void OnOperate(const VisitorPtr& model) { std::erase(waiting, VisitorPtr(model)); }

    std::vector<VisitorPtr> models;
    /// Those that count against the spawn cap.
    std::vector<VisitorPtr> waiting;
};

}
