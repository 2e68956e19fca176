/*
 * Keeps distinct members in a plain vector, so listing, comparing and saving all follow the order
 * of joining. Each insertion scans the whole vector first, a cost that suits short lists. The
 * codec inherits its writing from the list codec and has its own reading, which goes through a
 * vector.
 */
#pragma once

#include "engine/data/Fields.h"

#include <algorithm>
#include <vector>

namespace tuckaway {

/// A small set that is listed, and saved, in the order its members joined.
template <class T>
class OrderedSet {
public:
    using value_type = T;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> members) : OrderedSet(std::vector<T>(members)) {}
    explicit OrderedSet(const std::vector<T>& members)
    {
        for (const T& member : members) {
            insert(member);
        }
    }

    bool contains(const T& member) const { return std::ranges::find(_members, member) != _members.end(); }
    bool empty() const { return _members.empty(); }
    std::size_t size() const { return _members.size(); }
    const T& at(std::size_t index) const { return _members.at(index); }
    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }

    /// False when it is a member already.
    bool insert(const T& member)
    {
        if (contains(member)) {
            return false;
        }
        _members.push_back(member);
        return true;
    }
    // Taken by value, since the argument may be one of the members themselves, which the removal
    // moves about while it still compares.
    void erase(T member) { std::erase(_members, member); }
    void clear() { _members.clear(); }

    // Order counts: 1, 2 differs from 2, 1.
    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<T> _members;
};

template <class T>
struct Codec<OrderedSet<T>> : detail::ListCodec<OrderedSet<T>> {
    static void Read(const Value& value, OrderedSet<T>& set, const Reading& reading)
    {
        // Repeats are dropped and the first one keeps its place: 3, 1, 3 becomes 3, 1.
        set = OrderedSet<T>(FromValue<std::vector<T>>(value, reading));
    }
};

}  // namespace tuckaway
