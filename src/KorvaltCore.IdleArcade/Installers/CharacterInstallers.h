/*
 * Declares the installers for a character's container: an abstract base with the shared bindings,
 * a template that supplies the view, and the main character's version on top. The other two derive
 * straight from `Installer` and add an ability to a character that has its own installer.
 */
#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/CharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/Walkers.h"
#include "Physics/Mover.h"

namespace KorvaltCore::IdleArcade {

/// Fills the container of the interacting character on its object.
class InteractorCharacterInstallerBase : public Installer {
public:
    void InstallBindings() override;

protected:
    // Called first by `InstallBindings`, before the shared controllers and the model are bound.
    virtual void BindView() = 0;
    virtual void BindCharacterModel();
};

// Supplies the view step for a concrete view type. `TView` must be a component on the installer's
// own object and usable as an `InteractorCharacterView`.
template <class TView>
class InteractorCharacterInstaller : public InteractorCharacterInstallerBase {
protected:
    void BindView() override {
        _view = GetComponent<TView>();
        // Shared code finds the view as `InteractorCharacterView`, and code for one character
        // finds it by its own type. The `template` keyword is needed because the type of the
        // expression before it depends on `TView`.
        container->BindInstance(_view).template As<InteractorCharacterView>().AsSelfAndInterfaces();
    }

    Ref<TView> _view;
};

class MainCharacterInstaller final : public InteractorCharacterInstaller<MainCharacterView> {
public:
    void Describe(Fields& fields) override;
    void InstallBindings() override;

private:
    void BindCharacterModel() override;

    bool _enableInteractionValidator = false;
    bool _enableMainCharacterSpawnSpots = false;
};

/// Beside a character's installer: lets it carry visitors on its shoulder.
class InteractorCharacterLayOnShoulderVisitorStackingInstaller final : public Installer {
public:
    void InstallBindings() override;
};

/// Beside the player's installer: lets the joystick walk the character.
class MainCharacterMotorInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings() override;

private:
    Ref<Mover> _mover;
    Ref<MainCharacterSimpleWalkerController> _simpleWalkerController;
    Ref<ScreenJoystickCharacterInput> _screenJoystickCharacterInput;
};

}
