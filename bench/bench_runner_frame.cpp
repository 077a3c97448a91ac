// Cost of one frame of a runner round in progress: the whole main scene headless (logic, physics, tweens, the
// canvas' layout and events), stepped at the driver's fixed 1/60 s while the recorded winning script of level 1
// of world 0 plays. Only frames of the running round count (round state 1); when the round is over the scene is
// loaded afresh outside the timing. Reports the median, the 99th percentile and the worst frame in microseconds,
// the median's and the p99's share of a 16.7 ms frame, the worst frame that built a course segment, and the heap
// allocations per frame (the median, and the share of frames that made none). Frames are timed in the thread's
// CPU time, so a busy machine's preemption does not read as frame cost; the wall-clock p99 is reported beside it.
#include <benchmark/benchmark.h>

#include <vector>

#include "FrameSamples.h"
#include "RunnerRound.h"
#include "engine/core/Log.h"
#include "game/play/GamePacker.h"
#include "game/play/GameSmashCoin.h"

namespace {

using bench::Percentile;

void BM_RunnerRoundFrame(benchmark::State& state) {
    engine::log::SetEcho(false);
    auto script = bench::WinningScript();
    if (!script) {
        state.SkipWithError("the recorded script is missing or malformed");
        return;
    }
    bench::RunnerRound round(*script);
    bench::FrameSamples samples(static_cast<std::size_t>(state.max_iterations));
    std::vector<double> segmentCpu;
    segmentCpu.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        if (!bench::RunnerRound::Running()) {
            state.PauseTiming();
            round.Load();
            state.ResumeTiming();
        }
        auto* mode = dynamic_cast<Qarv::GameSmashCoin*>(Qarv::GamePacker::currentMode.Get());
        float segmentZ = mode ? mode->nextSegmentZ : 0.0f;
        double cpuUs = samples.Frame(state, [&] { round.Step(); });
        if (mode && Qarv::GamePacker::currentMode.Get() == mode && mode->nextSegmentZ != segmentZ)
            segmentCpu.push_back(cpuUs);
    }
    samples.Report(state);
    state.counters["segment_frames"] = static_cast<double>(segmentCpu.size());
    state.counters["segment_worst_us"] = segmentCpu.empty() ? 0.0 : Percentile(segmentCpu, 1.0);
}
BENCHMARK(BM_RunnerRoundFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
