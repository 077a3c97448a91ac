/*
 * Keeps a process-wide table from names to loader functions and runs a loader anew at each Read,
 * caching no text.
 */
#include "game/uikit/TextResources.h"

#include <map>

#include "engine/core/Log.h"

namespace Velmar {
namespace {

// Built on first use, so a registration made during static initialisation in another source file
// finds the map ready.
std::map<std::string, TextResources::Loader>& Registry() {
    static std::map<std::string, TextResources::Loader> registry;
    return registry;
}

}  // namespace

void TextResources::Register(const std::string& name, Loader loader) { Registry()[name] = std::move(loader); }

void TextResources::RegisterText(const std::string& name, std::string text) {
    // The lambda owns the text and returns a copy, so it can be read repeatedly.
    Register(name, [text = std::move(text)]() -> std::optional<std::string> { return text; });
}

void TextResources::Unregister(const std::string& name) { Registry().erase(name); }

bool TextResources::Has(const std::string& name) { return Registry().count(name) > 0; }

std::optional<std::string> TextResources::Read(const std::string& name) {
    auto it = Registry().find(name);
    // An empty loader counts as a missing resource, as calling it would throw.
    if (it == Registry().end() || !it->second) {
        engine::log::Error("no text resource named \"{}\"", name);
        return std::nullopt;
    }
    auto text = it->second();
    if (!text) engine::log::Error("text resource \"{}\" could not be read", name);
    return text;
}

}  // namespace Velmar
