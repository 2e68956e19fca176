// check-content CONTENT BAKED: every picture, sound and text key that a scene, template, setting or table names must
// exist, or the build stops with the file, the line and the name.
//
// A name is told by its shape: a picture starts with a sheet's folder ("props/park/bench"), a text key with the part
// of a key that English uses ("UI/Settings"), and a sound is the value of a `Clip`.

#include "engine/data/Value.h"
#include "engine/data/Yaml.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/text/Localization.h"

#include <fmt/format.h>

#include <deque>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tuckaway {
namespace {

namespace fs = std::filesystem;

class ContentCheck {
public:
    ContentCheck(const fs::path& content, const fs::path& baked)
        : _content(content), _pictures(baked / "art"), _localization(ContentFolder{content})
    {
        for (const auto& entry : fs::directory_iterator(content / "art")) {
            _sheetRoots.insert(entry.path().stem().string());
        }
        for (const auto& [key, text] : _localization.TextsOf(Localization::English)) {
            _keyRoots.insert(key.substr(0, key.find('/')));
        }
        for (const auto& entry : fs::directory_iterator(content / "sounds")) {
            _sounds.insert(entry.path().stem().string());
        }
    }

    void CheckYaml(const fs::path& file)
    {
        const std::string name = fs::relative(file, _content).string();
        _names.push_back(name);
        Walk(ParseYaml(ReadFile(file), _names.back()), "", "");
    }

    /// Cells are split at every comma: a name never holds one.
    void CheckTable(const fs::path& file)
    {
        const std::string name = fs::relative(file, _content).string();
        std::istringstream lines(ReadFile(file));
        int row = 0;
        for (std::string line; std::getline(lines, line);) {
            ++row;
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, ',');) {
                std::erase_if(cell, [](char c) { return c == '"' || c == '\r' || c == ' '; });
                Check(cell, "", fmt::format("{}:{}", name, row));
            }
        }
    }

    const std::vector<std::string>& Faults() const { return _faults; }

private:
    /// `list` is the key of the nearest list around the value.
    void Walk(const Value& value, const std::string& key, const std::string& list)
    {
        if (value.IsText()) {
            // Haptic clips are patterns for the phone's motor, not sounds.
            Check(value.AsText(), list == "_hapticClips" ? "" : key, value.Place());
        } else if (value.IsMap()) {
            for (std::size_t i = 0; i < value.Keys().size(); ++i) {
                Walk(value.Items()[i], value.Keys()[i], list);
            }
        } else if (value.IsList()) {
            for (const Value& item : value.Items()) {
                Walk(item, key, key);
            }
        }
    }

    void Check(const std::string& text, const std::string& key, const std::string& place)
    {
        const std::size_t slash = text.find('/');
        const bool oneWord = text.find_first_of(" :{}") == std::string::npos;
        if (key == "template" || key == "animation" || fs::exists(_content / "templates" / (text + ".yaml"))) {
            return;  // Files of their own, which the loader names when they are missing.
        }
        if (key == "Clip" && !_sounds.contains(text)) {
            _faults.push_back(fmt::format("{}: there is no sound \"{}\" in sounds/", place, text));
        } else if (!oneWord || slash == std::string::npos) {
            return;
        } else if (_sheetRoots.contains(text.substr(0, slash)) && !_pictures.Find(text)) {
            _faults.push_back(fmt::format("{}: there is no picture \"{}\"", place, text));
        } else if (_keyRoots.contains(text.substr(0, slash)) &&
                   !_localization.TextsOf(Localization::English).contains(text)) {
            _faults.push_back(fmt::format("{}: there is no English text \"{}\"", place, text));
        }
    }

    fs::path _content;
    SpriteCatalog _pictures;
    Localization _localization;
    std::set<std::string> _sheetRoots;
    std::set<std::string> _keyRoots;
    std::set<std::string> _sounds;
    /// Values keep a pointer to their file's name.
    std::deque<std::string> _names;
    std::vector<std::string> _faults;
};

}  // namespace
}  // namespace tuckaway

int main(int argc, char** argv)
try {
    if (argc != 3) {
        std::cerr << "usage: check-content CONTENT_FOLDER BAKED_FOLDER\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path content = argv[1];
    tuckaway::ContentCheck check(content, argv[2]);
    for (const char* folder : {"scenes", "templates", "configs", "animations"}) {
        for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
            if (entry.path().extension() == ".yaml") {
                check.CheckYaml(entry.path());
            }
        }
    }
    for (const auto& entry : fs::directory_iterator(content / "tables")) {
        check.CheckTable(entry.path());
    }
    for (const std::string& fault : check.Faults()) {
        std::cerr << "error: " << fault << '\n';
    }
    return check.Faults().empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
