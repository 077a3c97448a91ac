#pragma once
// Text resources by name: the game's data files that components read as one text (the translation file). The
// content layer registers a loader per name; a component holds the name and asks for the text when it needs it,
// so a file is read when it is used, not when the program starts. Registrations outlive engine resets.
#include <functional>
#include <optional>
#include <string>

namespace Velmar {

struct TextResources {
    // Returns the whole text, or none when it cannot be read (the loader logs why).
    using Loader = std::function<std::optional<std::string>()>;

    // A later registration under the same name replaces the earlier one.
    static void Register(const std::string& name, Loader loader);
    // A fixed text (tests, generated content).
    static void RegisterText(const std::string& name, std::string text);
    static void Unregister(const std::string& name);
    static bool Has(const std::string& name);
    // The text, or none with a log line when no resource has this name or its loader failed.
    static std::optional<std::string> Read(const std::string& name);
};

}  // namespace Velmar
