/*
 * Turns YAML text into a tree of values, each marked with its file and line. The parser sends
 * events to a builder, which keeps the unfinished lists and maps on a stack; scalars go straight
 * into the innermost one, and a container joins its parent only when it closes. The last value to
 * close with nothing open around it is the root. Parser errors are rethrown as `DataError`, so
 * callers meet a single kind for bad content.
 */
#include "engine/data/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace tuckaway {
namespace {

/// Builds the tree straight from the parser's events, which is several times quicker than by way of its nodes.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(const std::string* file) : _file(file) {}

    Value TakeRoot() { return std::move(_root); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Placed({}, mark), anchor); }
    // Puts in a full copy of the anchored value. The null anchor keeps the copy from being
    // registered again.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(_anchors[anchor], YAML::NullAnchor); }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override
    {
        // The parser tags quoted scalars "!", so a quoted "12" stays a text while a bare 12
        // becomes a number.
        const bool quoted = tag == "!";
        Add(Placed(quoted ? Value(text) : Value::Plain(text), mark), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        _open.push_back({Placed(Value::List(), mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        _open.push_back({Placed(Value::Map(), mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Open {
        Value value;
        YAML::anchor_t anchor;
        std::optional<Value> key;
    };

    Value Placed(Value value, const YAML::Mark& mark) const
    {
        // The parser counts lines from 0, people from 1.
        value.SetPlace(_file, mark.line + 1);
        return value;
    }

    void Close()
    {
        Open closed = std::move(_open.back());
        // Popped before adding, so that `Add` finds the parent, and not the closed container
        // itself, on top.
        _open.pop_back();
        Add(std::move(closed.value), closed.anchor);
    }

    void Add(Value value, YAML::anchor_t anchor)
    {
        if (anchor != YAML::NullAnchor) {
            // Copied here, before the value is moved into the tree below.
            _anchors[anchor] = value;
        }
        if (_open.empty()) {
            _root = std::move(value);
            return;
        }
        Open& parent = _open.back();
        if (parent.value.IsList()) {
            parent.value.Append(std::move(value));
        } else if (!parent.key) {
            // In a map, values arrive by turns as key and content. A list, a map or a null as key
            // fails in `AsText`, and a repeated key is refused before its content is read.
            if (parent.value.Find(value.AsText())) {
                throw DataError(value.Place(), "is given twice", value.AsText());
            }
            parent.key = std::move(value);
        } else {
            value.SetPlace(*parent.key);
            parent.value.Set(parent.key->AsText(), std::move(value));
            parent.key.reset();
        }
    }

    const std::string* _file;
    Value _root;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Value> _anchors;
};

}  // namespace

Value ParseYaml(const std::string& text, const std::string& fileName)
{
    // Values point to their file's name, so the names stay for the whole run. A set never moves
    // its elements, which keeps those pointers good as more names join.
    static std::set<std::string> fileNames;
    TreeBuilder builder(&*fileNames.insert(fileName).first);
    try {
        std::istringstream stream(text);
        // Reads just the first document; an empty text leaves the root null.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}", fileName, error.mark.line + 1), error.msg);
    }
    return builder.TakeRoot();
}

Value LoadYaml(const std::filesystem::path& file)
{
    return ParseYaml(ReadFile(file), file.string());
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw DataError(file.string(), "cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

}  // namespace tuckaway
