/*
 * Reads an SVG file, lists its pictures, and builds small documents that show one picture each.
 * The constructor runs the text through GLib's markup parser, whose callbacks collect the
 * pictures, the ids, the references and the root's attributes. It then keeps the source between
 * the root's tags as it stands. Isolate puts that source and those attributes into a new document,
 * so it needs nothing from the file later. Faults at any stage become errors that carry the file
 * and line.
 */
#include "SvgSheet.h"

#include <fmt/format.h>
#include <glib.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace tuckaway {

class SvgSheet::Parser {
public:
    explicit Parser(SvgSheet& sheet) : _sheet(sheet) {}

    // References are checked once the whole text has been read, because a picture may use a
    // gradient that is defined further down.
    void Parse(const std::string& text)
    {
        const GMarkupParser callbacks{.start_element = OnStart, .end_element = OnEnd};
        const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
            g_markup_parse_context_new(&callbacks, {}, this, nullptr), g_markup_parse_context_free);
        g_autoptr(GError) error = nullptr;
        if (!g_markup_parse_context_parse(context.get(), text.data(), static_cast<gssize>(text.size()), &error) ||
            !g_markup_parse_context_end_parse(context.get(), &error)) {
            throw _sheet.Error(LineOf(context.get()), error->message);
        }
        for (const auto& [id, line] : _references) {
            if (!_ids.contains(id)) {
                throw _sheet.Error(line, fmt::format("nothing in this sheet has the id \"{}\"", id));
            }
        }
    }

private:
    using Attributes = std::map<std::string, std::string>;

    /// The parser has counted the line break after a tag by the time it reports the tag.
    static int LineOf(GMarkupParseContext* context)
    {
        int line = 0;
        int column = 0;
        g_markup_parse_context_get_position(context, &line, &column);
        return column <= 1 && line > 1 ? line - 1 : line;
    }

    // Names and values are parallel arrays that end with a null name. They are gathered into a
    // map, which also exposes an attribute given twice.
    static void OnStart(GMarkupParseContext* context, const char* element, const char** names, const char** values,
                        void* parser, GError** error)
    {
        // Exceptions cannot pass through the parser, which is C.
        try {
            Attributes attributes;
            for (; *names; ++names, ++values) {
                if (!attributes.emplace(*names, *values).second) {
                    throw std::runtime_error(fmt::format("{} is given twice", *names));
                }
            }
            static_cast<Parser*>(parser)->Start(element, attributes, LineOf(context));
        } catch (const std::exception& problem) {
            // An error set here stops the parser, and Parse throws it again with the line once
            // control is back in C++.
            g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, problem.what());
        }
    }

    // GLib reports an end for self-closing tags too, so the depth returns to where it was after
    // each element.
    static void OnEnd(GMarkupParseContext*, const char*, void* parser, GError**)
    {
        --static_cast<Parser*>(parser)->_depth;
    }

    // The depth rises only after the element has been handled: the root is seen at 0, its direct
    // children at 1, and anything deeper is not taken for a picture.
    void Start(const std::string& element, const Attributes& attributes, int line)
    {
        for (const auto& [name, value] : attributes) {
            Note(name, value, line);
        }
        if (_depth == 1 && element == "g" && attributes.contains("id")) {
            const auto slice = attributes.find("data-slice");
            _sheet._pictures.push_back(
                {attributes.at("id"), line, slice == attributes.end() ? Borders{} : ParseSlice(slice->second)});
        }
        ++_depth;
    }

    void Note(const std::string& name, const std::string& value, int line)
    {
        if (name == "id" && !_ids.insert(value).second) {
            throw std::runtime_error(fmt::format("the id \"{}\" is used twice", value));
        }
        // Matching the end of the name covers both href and xlink:href. Links that do not start
        // with # point outside the sheet and are not checked.
        if (name.ends_with("href") && value.starts_with('#')) {
            _references.emplace(value.substr(1), line);
        } else if (value.starts_with("url(#")) {
            // For "url(#sky)" the bracket is at 8, so 8 - 5 = 3 characters are taken: "sky". An id
            // used several times keeps the line of its first use.
            _references.emplace(value.substr(5, value.find(')') - 5), line);
        }
        // Namespaces and other root attributes are kept, since the body may depend on them. The
        // three left out would clash with the view that Isolate sets.
        if (_depth == 0 && name != "viewBox" && name != "width" && name != "height") {
            _sheet._rootAttributes += fmt::format(" {}=\"{}\"", name, value);
        }
    }

    // The numbers are separated by spaces; a comma between them ends the reading and raises the
    // error.
    static Borders ParseSlice(const std::string& text)
    {
        Borders slice;
        std::istringstream numbers(text);
        if (!(numbers >> slice.left >> slice.top >> slice.right >> slice.bottom)) {
            throw std::runtime_error("data-slice takes four numbers: left, top, right, bottom");
        }
        return slice;
    }

    SvgSheet& _sheet;
    int _depth = 0;
    std::set<std::string> _ids;
    std::map<std::string, int> _references;
};

// The file name is stored first because Error needs it. A file that cannot be opened reads as
// empty text, which the parser rejects.
SvgSheet::SvgSheet(std::filesystem::path file) : _file(std::move(file))
{
    std::ostringstream stream;
    stream << std::ifstream(_file).rdbuf();
    const std::string text = stream.str();
    Parser(*this).Parse(text);
    if (_pictures.empty()) {
        throw Error(1, "a sheet needs at least one <g id> directly inside its <svg>");
    }
    // Cut out after parsing, when the text is known to be well formed. The last closing tag is
    // used, so a nested svg stays inside the body.
    const std::size_t start = text.find('>', text.find("<svg")) + 1;
    _body = text.substr(start, text.rfind("</svg") - start);
}

// Inside defs nothing is drawn by itself, so only the picture named by use appears, while
// gradients and shapes that it shares with others can still be found. The viewBox takes a corner
// and a size, not two corners.
std::string SvgSheet::Isolate(const Entry& picture, const Rect& viewBox) const
{
    return fmt::format(R"(<svg{} viewBox="{} {} {} {}"><defs>{}</defs><use href="#{}"/></svg>)", _rootAttributes,
                       viewBox.min.x, viewBox.min.y, viewBox.Width(), viewBox.Height(), _body, picture.id);
}

std::runtime_error SvgSheet::Error(int line, const std::string& message) const
{
    return std::runtime_error(fmt::format("{}:{}: {}", _file.string(), line, message));
}

}  // namespace tuckaway
