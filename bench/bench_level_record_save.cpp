// Latency of saving one world's progress record with its digest: the settings transaction that stores the new
// digest, then the atomic replacement of the progress file, both flushed to disk. Run on the file system of the
// system temp folder; a tmpfs there measures the code, a disk measures the flushes.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Settings.h"
#include "game/state/GlobalHelper.h"
#include "support/TempDir.h"

namespace {

void BM_SaveLevelRecordWithDigest(benchmark::State& state) {
    engine::log::SetEcho(false);
    TempDir dir;
    engine::Settings::ResetForTests();
    engine::Settings::Open(dir / "settings.db");
    engine::DataFolder::Set(dir.Path());
    GlobalHelper::ResetStatics();
    GlobalHelper::EnsureLevelFile();
    int worlds = static_cast<int>(state.range(0));
    for (int w = 0; w < worlds; ++w) GlobalHelper::SaveLevelRecord(w, 1, 1, 0, 0);
    GlobalHelper::UpdateLevelDataHash();
    int i = 0;
    for (auto _ : state) {
        ++i;
        if (!GlobalHelper::SaveLevelRecord(i % worlds, i, i, 0, 1)) state.SkipWithError("save failed");
    }
    GlobalHelper::ResetStatics();
    engine::Settings::ResetForTests();
    engine::DataFolder::Set({});
}

void BM_LoadLevelRecord(benchmark::State& state) {
    engine::log::SetEcho(false);
    TempDir dir;
    engine::Settings::ResetForTests();
    engine::DataFolder::Set(dir.Path());
    GlobalHelper::ResetStatics();
    for (int w = 0; w < 30; ++w) GlobalHelper::SaveLevelRecord(w, w + 1, w + 2, 3, 0);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(GlobalHelper::LoadLevelRecord(i++ % 30));
    GlobalHelper::ResetStatics();
    engine::Settings::ResetForTests();
    engine::DataFolder::Set({});
}

}  // namespace

// Worlds in the file: a fresh game, a typical one, and the widest world list.
BENCHMARK(BM_SaveLevelRecordWithDigest)->Arg(1)->Arg(30)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLevelRecord);
