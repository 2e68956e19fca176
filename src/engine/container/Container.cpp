/*
 * Keeps an entry for each binding, makes its instance on first request, and takes the instances
 * down in order. `Resolve` looks a type up here and then in the parents, and `InstanceOf` makes
 * the instance and adds it to `_made`, which the destructor empties from the back.
 */
#include "engine/container/Container.h"

#include "engine/core/Guarded.h"

#include <utility>

namespace tuckaway {

Container::Container(Container* parent) : _parent(parent)
{
    // Lets a service take the container itself by reference.
    BindInstance(*this);
}

Container::~Container()
{
    Dispose();
    // All fall silent before any is destroyed, so no handler meets half a graph.
    for (Entry* entry : _made) {
        // Without `destroy` the instance belongs to someone else and is left alone.
        if (entry->destroy && entry->asObject) {
            static_cast<Object*>(entry->asObject(entry->instance))->EndLifetime();
        }
    }
    while (!_made.empty()) {
        Entry& entry = *_made.back();
        _made.pop_back();
        if (entry.destroy) {
            entry.destroy(entry.instance);
        }
    }
}

void Container::Compose()
{
    // Goes by index, because making a service may bind more and grow `_entries`. The entries
    // themselves stay in place.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (Entry& entry = *_entries[i]; entry.eager || entry.asTickable || entry.asDisposable) {
            InstanceOf(entry);
        }
    }
}

void Container::Tick()
{
    // A tick may dispose the container, and then the remaining services are not ticked.
    for (std::size_t i = 0; i < _entries.size() && !_disposed; ++i) {
        if (const Entry& entry = *_entries[i]; entry.asTickable && entry.instance) {
            Guarded([&] { static_cast<ITickable*>(entry.asTickable(entry.instance))->Tick(); });
        }
    }
}

void Container::Dispose()
{
    // Set at once, so a second call, such as the destructor's, does nothing.
    if (std::exchange(_disposed, true)) {
        return;
    }
    for (std::size_t i = _entries.size(); i-- > 0;) {
        if (const Entry& entry = *_entries[i]; entry.asDisposable && entry.instance) {
            Guarded([&] { static_cast<IDisposable*>(entry.asDisposable(entry.instance))->Dispose(); });
        }
    }
}

Container::Entry& Container::AddEntry(Entry entry)
{
    Entry& added = *_entries.emplace_back(std::make_unique<Entry>(std::move(entry)));
    Alias(added.type, added, [](void* instance) { return instance; });
    return added;
}

void Container::Alias(TypeId type, Entry& entry, Caster cast)
{
    if (!_byType.try_emplace(type, &entry, cast).second) {
        throw std::logic_error(fmt::format("{} is bound twice", *type));
    }
}

void* Container::Resolve(TypeId type, bool required)
{
    for (Container* container = this; container; container = container->_parent) {
        if (const auto found = container->_byType.find(type); found != container->_byType.end()) {
            const auto [entry, cast] = found->second;
            // The container that has the binding makes the instance, so its needs are looked up
            // from there upwards, not in the child that asked.
            return cast(container->InstanceOf(*entry));
        }
    }
    if (required) {
        throw std::logic_error(fmt::format("{} is not bound", *type));
    }
    return nullptr;
}

void* Container::InstanceOf(Entry& entry)
{
    if (entry.instance) {
        return entry.instance;
    }
    // Still set when the same entry is asked for during its own `make`, which means a ring.
    if (std::exchange(entry.underway, true)) {
        throw std::logic_error(fmt::format("{} needs itself; take one link of the ring as Lazy<>", *entry.type));
    }
    try {
        entry.instance = entry.make(*this);
    } catch (const std::logic_error& error) {
        entry.underway = false;
        // Each level adds its name, as in "A is not bound (for B) (for C)".
        throw std::logic_error(fmt::format("{} (for {})", error.what(), *entry.type));
    } catch (...) {
        entry.underway = false;
        throw;
    }
    // Added after `make` returns, so the services its constructor took already stand before it and
    // are destroyed after it.
    _made.push_back(&entry);
    return entry.instance;
}

}  // namespace tuckaway
