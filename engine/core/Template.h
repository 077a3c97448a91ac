#pragma once
// Object templates: builder functions registered under resource paths ("3rd/Stick/Stick_7"). Instantiating one
// builds a fresh object tree; its components wake at once in tree order, are enabled at once, and start before
// their first Update. A component field that names a template holds a Template value.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

using TemplateBuilder = std::function<void(SceneObject& root)>;

class Template {
public:
    Template() = default;
    // A registered template, looked up when instantiated.
    Template(std::string path) : path_(std::move(path)) {}
    Template(const char* path) : path_(path) {}
    // An inline template (authored in a scene).
    static Template Inline(std::string name, TemplateBuilder builder);

    bool IsSet() const;
    const std::string& Path() const { return path_; }
    // Builds a new object tree under `parent` (nullptr: a root of the active scene). Returns nullptr, with a log
    // line, when the template is missing.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

private:
    std::string path_;
    std::string inlineName_;
    TemplateBuilder inline_;
};

struct Templates {
    static void Register(const std::string& path, TemplateBuilder builder);
    static bool Has(const std::string& path);
    static std::vector<std::string> Paths();
    // nullptr with a log line when no template has this path.
    static SceneObject* Instantiate(const std::string& path, SceneObject* parent = nullptr);
};

}  // namespace engine
