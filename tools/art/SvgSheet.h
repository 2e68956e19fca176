#pragma once

#include "engine/render/Sprite.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tuckaway {

/// One SVG file of art. Each `<g id>` directly inside its root is a picture, drawn round its own origin.
class SvgSheet {
public:
    struct Entry {
        std::string id;
        int line = 0;
        Borders slice;
    };

    /// Throws an error that names the file and the line.
    explicit SvgSheet(std::filesystem::path file);

    const std::vector<Entry>& Pictures() const { return _pictures; }
    /// A document that shows this box of one picture, y down, and nothing of the others.
    std::string Isolate(const Entry& picture, const Rect& viewBox) const;
    std::runtime_error Error(int line, const std::string& message) const;

private:
    class Parser;

    std::filesystem::path _file;
    std::string _rootAttributes;
    std::string _body;
    std::vector<Entry> _pictures;
};

}  // namespace tuckaway
