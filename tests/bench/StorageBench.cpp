// Preference store costs: the save the game makes at the end of a frame that raised a save, and
// the load at start-up. Saves are durable commits (synchronous=FULL), so they measure the disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace {

// Times saving and opening a preference store on a real file. Each benchmark makes its own
// BenchFolder and opens the store inside it, and WriteKeys fills the store with values that depend
// on a round number. Raising the round changes the values, so the next Save has something to
// write.
constexpr int KEYS = 100;

class BenchFolder {
public:
    BenchFolder() {
        // mkdtemp replaces the X characters in place and creates the folder, so it needs a
        // writable buffer, and pattern holds the final name afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vyr-bench-storage-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_Path = pattern;
    }
    ~BenchFolder() {
        // With an error code, a failed removal is reported there instead of being thrown out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    std::filesystem::path File() const { return m_Path / "prefs.db"; }

private:
    std::filesystem::path m_Path;
};

std::string Key(int i) {
    std::string key = "key.";
    key += std::to_string(i);
    return key;
}

// A mix like the game's: counters, floats, short strings and one record-sized JSON text.
void WriteKeys(vyr::PreferenceStore& store, int round) {
    for (int i = 0; i < KEYS; ++i) {
        switch (i % 3) {
            case 0:
                store.SetInt(Key(i), round + i);
                break;
            case 1:
                store.SetFloat(Key(i), static_cast<float>(round) * 0.25f + i);
                break;
            default:
                // The letter moves on with each round, so consecutive rounds differ: round 1
                // writes "b", round 2 "c", and round 26 is back at "a".
                store.SetString(Key(i), std::string(48, static_cast<char>('a' + round % 26)));
        }
    }
    // Replaces the integer the loop stored under this key, so the store still holds KEYS entries.
    store.SetString(Key(0), std::string(16 * 1024, static_cast<char>('A' + round % 26)));
}

void BM_SaveHundredChangedKeys(benchmark::State& state) {
    vyr::Log::SetEcho(false);
    BenchFolder folder;
    // Declared after folder and so destroyed first: the store is gone before its files are
    // deleted.
    auto store = vyr::PreferenceStore::Open(folder.File());
    int round = 0;
    for (auto _ : state) {
        // Setting the values is kept out of the measurement, which leaves just the Save.
        state.PauseTiming();
        WriteKeys(*store, ++round);
        state.ResumeTiming();
        if (!store->Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveHundredChangedKeys)->Unit(benchmark::kMillisecond);

void BM_SaveOneChangedKeyOfHundred(benchmark::State& state) {
    vyr::Log::SetEcho(false);
    BenchFolder folder;
    auto store = vyr::PreferenceStore::Open(folder.File());
    WriteKeys(*store, 0);
    // Commits the initial keys before timing, so each timed save has one changed key, "counter".
    store->Save();
    int round = 0;
    for (auto _ : state) {
        store->SetInt("counter", ++round);
        if (!store->Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveOneChangedKeyOfHundred)->Unit(benchmark::kMillisecond);

void BM_OpenStoreOfHundredKeys(benchmark::State& state) {
    vyr::Log::SetEcho(false);
    BenchFolder folder;
    {
        // The inner scope ends this store before the loop opens the same file again.
        auto store = vyr::PreferenceStore::Open(folder.File());
        WriteKeys(*store, 1);
        store->Save();
    }
    for (auto _ : state) {
        // The store is destroyed at the end of each iteration, so closing it is timed as well.
        auto store = vyr::PreferenceStore::Open(folder.File());
        benchmark::DoNotOptimize(store->HasKey(Key(1)));
    }
}
BENCHMARK(BM_OpenStoreOfHundredKeys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
