// XXH32 throughput of the game's own hasher side by side with the reference library, on a record-sized, a
// page-sized and a large input. Each game run also reports "ratio_to_reference": its time per hash over the
// reference's, both measured right after the run on the same input (below 1 is faster).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "game/state/XxHash32.h"

#ifdef TAVIK_HAVE_LIBXXHASH
#include <xxhash.h>
#endif

namespace {

std::vector<std::uint8_t> Input(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    return bytes;
}

template <class Hash>
double SecondsPerHash(const std::vector<std::uint8_t>& bytes, Hash hash) {
    std::int64_t rounds =
        std::max<std::int64_t>(16, (std::int64_t{64} << 20) / static_cast<std::int64_t>(bytes.size()));
    auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < rounds; ++i) benchmark::DoNotOptimize(hash(bytes));
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count() / static_cast<double>(rounds);
}

void BM_XxHash32Reference(benchmark::State& state) {
#ifdef TAVIK_HAVE_LIBXXHASH
    auto bytes = Input(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(XXH32(bytes.data(), bytes.size(), 0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
#else
    state.SkipWithError("libxxhash is not installed");
#endif
}

void BM_XxHash32Game(benchmark::State& state) {
    auto bytes = Input(static_cast<std::size_t>(state.range(0)));
    XxHash32 hasher(0);
    for (auto _ : state) benchmark::DoNotOptimize(hasher.HashBytes(bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * state.range(0));
#ifdef TAVIK_HAVE_LIBXXHASH
    double game = SecondsPerHash(bytes, [&](const auto& b) { return hasher.HashBytes(b.data(), b.size()); });
    double reference = SecondsPerHash(bytes, [](const auto& b) { return XXH32(b.data(), b.size(), 0); });
    state.counters["ratio_to_reference"] = game / reference;
#endif
}

}  // namespace

BENCHMARK(BM_XxHash32Reference)->Arg(64)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_XxHash32Game)->Arg(64)->Arg(4096)->Arg(1 << 20);
