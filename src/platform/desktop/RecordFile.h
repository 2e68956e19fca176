#pragma once

#include "engine/data/Fields.h"

#include <filesystem>
#include <functional>

namespace tuckaway {

/// A small JSON file in which a service keeps its state between runs. Trouble with it is logged and never fatal.
class RecordFile {
public:
    explicit RecordFile(std::filesystem::path file) : _file(std::move(file)) {}

    /// Nothing when the file is missing or makes no sense.
    template <class T>
    std::optional<T> Load() const
    {
        std::optional<T> record;
        Read([&record](const Value& value) { record = FromValue<T>(value, Stored); });
        return record;
    }

    template <class T>
    void Save(const T& record) const
    {
        Write(ToValue(record));
    }

private:
    void Read(const std::function<void(const Value&)>& adopt) const;
    void Write(const Value& value) const;

    std::filesystem::path _file;
};

}  // namespace tuckaway
