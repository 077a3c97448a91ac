#include "app/InputScriptFile.h"

#include <cstdio>

#include "engine/store/AtomicFile.h"

bool LoadInputScript(const std::string& path, std::optional<engine::InputScriptPlayer>& player) {
    auto text = engine::ReadWholeFile(path);
    if (!text) {
        std::fprintf(stderr, "tavik: cannot read input script '%s'\n", path.c_str());
        return false;
    }
    engine::InputScriptError err;
    auto entries = engine::ParseInputScript(*text, &err);
    if (!entries) {
        std::fprintf(stderr, "tavik: %s:%d: %s\n", path.c_str(), err.line, err.message.c_str());
        return false;
    }
    player.emplace(std::move(*entries));
    return true;
}
