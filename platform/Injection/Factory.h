#pragma once

#include "Injection/Container.h"

template <class Result, class... Args>
class IFactory : public Interface {
public:
    virtual Result* Create(Args... args) = 0;
};

/// The factory that users inject; which `IFactory` does the work is the installer's choice.
///
///     class Factory : public PlaceholderFactory<VisitorView, VisitorView*> {};
///     BindFactory<VisitorView::Factory, VisitorsFactory>(*container);
///     VisitorView* visitor = factory->Create(visitorTemplate);
template <class Result, class... Args>
class PlaceholderFactory : public Service {
public:
    using Maker = IFactory<Result, Args...>;

    void Inject(Injector& inject) override { inject(_maker); }
    Result* Create(Args... args) { return _maker->Create(std::move(args)...); }

private:
    Ref<Maker> _maker;
};

template <class Placeholder, class Implementation>
Binder<Placeholder> BindFactory(Container& container) {
    container.Bind<Implementation>()
        .template As<typename Placeholder::Maker>()
        .template WhenInjectedInto<Placeholder>();
    return container.Bind<Placeholder>();
}
