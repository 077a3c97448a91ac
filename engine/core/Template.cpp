/*
 * Keeps one process-wide map from resource paths to builder functions and turns a builder into a
 * live object tree. Registered and inline templates both end in Build, which creates the root and
 * hands it to the builder to fill. A path is looked up only on instantiation, so it can be
 * registered after the Template that names it was made.
 */
#include "engine/core/Template.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::map<std::string, TemplateBuilder>& Registry() {
    // Built on the first call, so registering during static initialisation elsewhere still finds a
    // constructed map.
    static std::map<std::string, TemplateBuilder> registry;
    return registry;
}

std::string LastSegment(const std::string& path) {
    auto slash = path.rfind('/');
    // "3rd/Stick/Stick_7" gives "Stick_7"; a path without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

SceneObject* Build(const std::string& name, const TemplateBuilder& builder, SceneObject* parent) {
    Engine& e = Engine::Get();
    SceneObject* root = nullptr;
    {
        // The inner scope keeps the deferral alive for the whole builder call and ends it before
        // the root is returned.
        Engine::WakeDeferral defer(e);
        root = &e.CreateObject(name, parent);
        builder(*root);
    }
    return root;
}

}  // namespace

Template Template::Inline(std::string name, TemplateBuilder builder) {
    Template t;
    t.inlineName_ = std::move(name);
    t.inline_ = std::move(builder);
    return t;
}

bool Template::IsSet() const { return static_cast<bool>(inline_) || !path_.empty(); }

SceneObject* Template::Instantiate(SceneObject* parent) const {
    if (inline_) return Build(inlineName_, inline_, parent);
    if (path_.empty()) {
        log::Error("instantiate: the template is not set");
        return nullptr;
    }
    return Templates::Instantiate(path_, parent);
}

// Registering a path again replaces its earlier builder.
void Templates::Register(const std::string& path, TemplateBuilder builder) { Registry()[path] = std::move(builder); }

bool Templates::Has(const std::string& path) { return Registry().count(path) > 0; }

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> out;
    for (auto& [k, v] : Registry()) out.push_back(k);
    return out;
}

SceneObject* Templates::Instantiate(const std::string& path, SceneObject* parent) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        log::Error("missing template {}", path);
        return nullptr;
    }
    return Build(LastSegment(path), it->second, parent);
}

}  // namespace engine
