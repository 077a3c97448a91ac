#pragma once
// Runs the real tavik binary, or another program, with arguments and collects its exit code and all it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct RunResult {
    int exitCode = -1;
    std::string output;
    bool Has(const std::string& text) const { return output.find(text) != std::string::npos; }
};

// Runs `program` (a path, or a command found on PATH); `env` is put before the command, e.g.
// "SDL_VIDEODRIVER=offscreen".
inline RunResult RunProgram(const std::string& program, const std::string& args, const std::string& env = "") {
    std::string cmd = (env.empty() ? "" : env + " ") + program + " " + args + " 2>&1";
    RunResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline RunResult RunTavik(const std::string& args, const std::string& env = "") {
    return RunProgram(TAVIK_BINARY, args, env);
}

// The binary in a window on SDL's offscreen driver (software OpenGL, no display) with the dummy sound card.
inline RunResult RunWindowed(const std::string& args) {
    return RunTavik(args, "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
}
