/*
 * Base classes that get a presenter its model, view and controller by injection. Each Inject calls
 * its base's first and then adds its own field, so a subclass that overrides it must do the same
 * or the inherited fields stay unset.
 */
#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

/// A service that keeps what the player sees in step with a model.
class Presenter : public ControllerInternal {};

template <class T>
class PresenterM : public Presenter {
public:
    void Inject(Injector& inject) override {
        Presenter::Inject(inject);
        inject(model);
    }

protected:
    Ref<T> model;
};

template <class T1, class T2>
class PresenterMV : public PresenterM<T1> {
public:
    void Inject(Injector& inject) override {
        PresenterM<T1>::Inject(inject);
        inject(view);
    }

protected:
    Ref<T2> view;
};

// Takes a model and a view just as PresenterMV does, and adds no field.
template <class T1, class T2>
class PresenterMC : public PresenterMV<T1, T2> {};

template <class T1, class T2, class T3>
class PresenterMVC : public PresenterMV<T1, T2> {
public:
    void Inject(Injector& inject) override {
        PresenterMV<T1, T2>::Inject(inject);
        inject(controller);
    }

protected:
    Ref<T3> controller;
};

}
