#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeId.h"

#include <functional>
#include <unordered_map>

namespace tuckaway {

/// A bound service that is called once a frame, in the order of the bindings.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// A bound service that is told when its container ends, while all the others still exist.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

template <class T>
class Lazy;

template <class T>
inline constexpr bool IsLazy = false;
template <class T>
inline constexpr bool IsLazy<Lazy<T>> = true;

/// Holds one instance of each service of the project or of a scene, and makes it when it is first needed.
/// A constructor simply takes what it needs by reference:
///
///     container.Bind<PreferencesSave>().As<ISaveSystem>().Eagerly();
///     auto& save = container.Get<ISaveSystem>();
///
/// What a container does not have, it asks its parent for. Services are destroyed in the reverse of the order in
/// which they were made, so each outlives those that took it.
class Container {
    struct Entry;

public:
    template <class T>
    class Binding {
    public:
        Binding(Container& container, Entry& entry) : _container(container), _entry(entry) {}

        /// Also binds it under these bases.
        template <class... Bases>
        Binding& As()
        {
            (_container.Alias(IdOf<Bases>(), _entry, Cast<T, Bases>), ...);
            return *this;
        }

        /// Makes it in `Compose`, as happens anyway to what ticks or is disposed.
        Binding& Eagerly()
        {
            _entry.eager = true;
            return *this;
        }

    private:
        Container& _container;
        Entry& _entry;
    };

    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template <class T>
    Binding<T> Bind()
    {
        return Bind<T>([](Container& container) { return container.Create<T>(); });
    }

    /// `make` takes the container and returns a `std::unique_ptr<T>`.
    template <class T, class Make>
    Binding<T> Bind(Make make)
    {
        return Add<T>([make](Container& container) -> void* { return std::unique_ptr<T>(make(container)).release(); },
                      [](void* instance) { delete static_cast<T*>(instance); });
    }

    /// Binds something that lives elsewhere, and at least as long as the container.
    template <class T>
    Binding<T> BindInstance(T& instance)
    {
        return BindLookUp<T>([&instance]() -> T& { return instance; });
    }

    /// The same, for something that `find` can only return later.
    template <class T, class Find>
    Binding<T> BindLookUp(Find find)
    {
        return Add<T>([find](Container&) -> void* { return static_cast<T*>(&find()); }, nullptr);
    }

    /// Throws when it is not bound, or needs itself.
    template <class T>
    T& Get()
    {
        return *static_cast<T*>(Resolve(IdOf<std::remove_const_t<T>>(), true));
    }

    template <class T>
    T* TryGet()
    {
        return static_cast<T*>(Resolve(IdOf<std::remove_const_t<T>>(), false));
    }

    /// Makes an unbound `T`. Its constructor takes the `given` arguments first, and then services.
    template <class T, class... Given>
    std::unique_ptr<T> Create(Given&&... given)
    {
        if constexpr (requires { new T(std::forward<Given>(given)...); }) {
            return std::unique_ptr<T>(new T(std::forward<Given>(given)...));
        } else if constexpr (sizeof...(Given) < MostParameters) {
            return Create<T>(std::forward<Given>(given)..., Argument<T>{*this});
        } else {
            static_assert(sizeof(T) == 0, "T is abstract, or has no public constructor that takes only services");
        }
    }

    /// Makes what must exist from the start. Call it again after binding more.
    void Compose();
    void Tick();
    /// Disposes the services, last bound first. The destructor does so too.
    void Dispose();

private:
    static constexpr std::size_t MostParameters = 32;

    using Caster = void* (*)(void*);

    struct Entry {
        TypeId type;
        std::function<void*(Container&)> make;
        void (*destroy)(void*);
        Caster asObject;
        Caster asTickable;
        Caster asDisposable;
        void* instance = nullptr;
        bool eager = false;
        bool underway = false;
    };

    /// Turns into whichever service a constructor of `Made` asks for.
    template <class Made>
    struct Argument {
        template <class T>
            requires(!std::is_same_v<std::remove_const_t<T>, Made> && !IsLazy<std::remove_const_t<T>>)
        operator T&() const
        {
            return container.Get<T>();
        }

        template <class T>
        operator Lazy<T>() const
        {
            return Lazy<T>(container);
        }

        Container& container;
    };

    template <class T, class Base>
    static void* Cast(void* instance)
    {
        return static_cast<Base*>(static_cast<T*>(instance));
    }

    template <class T, class Base>
    static constexpr Caster CastIfDerived()
    {
        if constexpr (std::is_convertible_v<T*, Base*>) {
            return Cast<T, Base>;
        } else {
            return nullptr;
        }
    }

    template <class T>
    Binding<T> Add(std::function<void*(Container&)> make, void (*destroy)(void*))
    {
        return {*this, AddEntry({IdOf<T>(), std::move(make), destroy, CastIfDerived<T, Object>(),
                                 CastIfDerived<T, ITickable>(), CastIfDerived<T, IDisposable>()})};
    }

    Entry& AddEntry(Entry entry);
    void Alias(TypeId type, Entry& entry, Caster cast);
    void* Resolve(TypeId type, bool required);
    void* InstanceOf(Entry& entry);

    Container* _parent;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<Entry*> _made;
    std::unordered_map<TypeId, std::pair<Entry*, Caster>> _byType;
    bool _disposed = false;
};

/// A service that is looked up when it is first used, for two that need each other. It may be destroyed before
/// its user, so it is not for destructors.
template <class T>
class Lazy {
public:
    explicit Lazy(Container& container) : _container(&container) {}

    T& operator*() const { return *(_instance ? _instance : _instance = &_container->Get<T>()); }
    T* operator->() const { return &**this; }
    /// Null when it is not bound.
    T* TryGet() const { return _instance ? _instance : _instance = _container->TryGet<T>(); }

private:
    Container* _container;
    mutable T* _instance = nullptr;
};

}  // namespace tuckaway
