#pragma once

#include "engine/data/ContentFolder.h"
#include "engine/data/Value.h"
#include "engine/scene/Template.h"

#include <map>
#include <set>

namespace tuckaway {

/// Reads scenes and templates, and unfolds them (templates, overrides, shorthands, rows and scatters, as
/// docs/content.md describes) into plain trees of nodes and components.
class TemplateLibrary {
public:
    explicit TemplateLibrary(const ContentFolder& content) : _content(content.path) {}

    bool Has(const Template& which) const;
    /// Small templates are kept once read.
    std::shared_ptr<const Value> Get(const Template& which);
    Value LoadScene(const std::string& name);
    /// Unfolds the description of one node.
    Value Unfold(Value node);

private:
    std::filesystem::path FileOf(const Template& which) const;
    void AddChildren(Value& node, Value children);
    std::vector<Value> UnfoldCopies(Value node, const Value& siblings);
    void Override(Value& node, Value changes);

    std::filesystem::path _content;
    std::map<std::string, std::shared_ptr<const Value>> _templates;
    std::set<std::string> _unfolding;
};

}  // namespace tuckaway
