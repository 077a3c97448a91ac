// The real game in a window on SDL's offscreen driver (Mesa's software OpenGL), as a player starts it: how soon
// the first frame shows, how soon the window is gone after its last frame, and how much memory an idle home menu
// holds over a long session. Each number comes from whole runs of the tavik binary: the times from when its
// closing log line arrives ("desktop run finished", written right after the last frame is shown) and when it
// exits, the memory from the kernel's peak resident size of the finished process. TAVIK_BENCH_BINARY names
// another build to measure (an older one, to compare). Run by hand; a busy machine makes the times longer.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct WindowRun {
    double lastFrameMs = -1;  // from the start of the process
    double exitMs = -1;
    double peakRssMiB = 0;
    int exitCode = -1;
    double CloseMs() const { return exitMs - lastFrameMs; }
};

double Since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Runs tavik with `args` in a window, the sound card SDL's dummy one or, with `systemAudio`, whatever SDL finds.
std::optional<WindowRun> Run(std::vector<std::string> args, bool systemAudio) {
    char folder[] = "/tmp/tavik-bench-XXXXXX";
    if (!::mkdtemp(folder)) return std::nullopt;
    const char* binary = std::getenv("TAVIK_BENCH_BINARY");
    args.insert(args.begin(), {binary && *binary ? binary : TAVIK_BINARY, "--data-dir", folder});
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string_view v(*e);
        if (!v.starts_with("SDL_VIDEODRIVER=") && !v.starts_with("SDL_AUDIODRIVER=")) env.emplace_back(v);
    }
    env.emplace_back("SDL_VIDEODRIVER=offscreen");
    if (!systemAudio) env.emplace_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    auto t0 = Clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDOUT_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }
    WindowRun run;
    std::string pending;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n <= 0) continue;
        double at = Since(t0);
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::string_view line(pending.data(), end);
            if (line.find("desktop run finished") != std::string_view::npos) run.lastFrameMs = at;
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    run.exitMs = Since(t0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // the kernel counts KiB
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (run.exitCode != 0 || run.lastFrameMs < 0) return std::nullopt;
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// One frame and close, several times: the median and the worst of each; the one frame is the first. Argument 0
// runs with SDL's dummy sound card, 1 with whatever audio SDL finds on the machine (on one without a sound server,
// ALSA with no card).
void BM_WindowFirstFrameAndClose(benchmark::State& state) {
    constexpr int kRuns = 9;
    bool systemAudio = state.range(0) != 0;
    std::vector<double> first, close, wall;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            auto run = Run({"--frames", "1"}, systemAudio);
            if (!run) {
                state.SkipWithError("the windowed run failed or never finished a frame (a build without a window?)");
                return;
            }
            first.push_back(run->lastFrameMs);
            close.push_back(run->CloseMs());
            wall.push_back(run->exitMs);
        }
        state.SetIterationTime(Median(wall) / 1e3);
    }
    state.counters["first_frame_ms"] = Median(first);
    state.counters["first_frame_max_ms"] = Max(first);
    state.counters["close_ms"] = Median(close);
    state.counters["close_max_ms"] = Max(close);
    state.SetLabel(systemAudio ? "system audio" : "dummy audio");
}
BENCHMARK(BM_WindowFirstFrameAndClose)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The idle home menu for 600 and 6000 frames at 60 frames a game second: the peak memory of each run, which
// stays flat once the menu is up.
void BM_WindowSoak(benchmark::State& state) {
    std::string frames = std::to_string(state.range(0));
    for (auto _ : state) {
        auto run = Run({"--frames", frames, "--fixed-dt", "0.016667"}, false);
        if (!run) {
            state.SkipWithError("the windowed run failed");
            return;
        }
        state.SetIterationTime(run->exitMs / 1e3);
        state.counters["peak_rss_MiB"] = run->peakRssMiB;
        state.counters["ms_per_frame"] = run->lastFrameMs / static_cast<double>(state.range(0));
    }
}
BENCHMARK(BM_WindowSoak)->Arg(600)->Arg(6000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
