/*
 * Reads the script under a size limit, parses it and builds the player from the entries. The two
 * failure messages differ because only a parse error has a line number.
 */
#include "app/InputScriptFile.h"

#include <cstdio>

#include "engine/store/FileRead.h"

bool LoadInputScript(const std::string& path, std::optional<engine::InputScriptPlayer>& player) {
    engine::ReadError error;
    auto text = engine::ReadWholeFile(path, kMaxInputScriptBytes, &error);
    if (!text) {
        std::fprintf(stderr, "tavik: cannot read input script '%s': %s\n", path.c_str(), error.message.c_str());
        return false;
    }
    engine::InputScriptError err;
    auto entries = engine::ParseInputScript(*text, &err);
    if (!entries) {
        std::fprintf(stderr, "tavik: %s:%d: %s\n", path.c_str(), err.line, err.message.c_str());
        return false;
    }
    // Reached only after both steps succeed; on failure `player` is left as it was.
    player.emplace(std::move(*entries));
    return true;
}
