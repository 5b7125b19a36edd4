// Load and save of a player record whose saved board holds 60 fruits, through the encrypted
// data service: JSON text, MD5 suffix, AES-256-CBC and Base64 each way. The committed save adds
// the preference store's transaction on a real file.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerDataStorage.h"
#include "persistence/PlayerPrefs.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "persistence/SecurityPlayerPrefs.h"
#include "platform/core/Log.h"

namespace {

using namespace vyr;

// Times writing and reading one player record through the encrypting preference module. Each
// benchmark first calls Configure, then attaches a store to PlayerPrefs, builds the secure module
// on top of the JSON module and passes the record through PlayerDataStorage. The settings and the
// attached store are reached through static calls rather than passed along, so this setup must
// come before the first write, and each benchmark unbinds the store at its end.
void Configure() {
    Log::SetEcho(false);
    EncryptionSettings settings;
    settings.keyNamePassword = "00112233445566778899aabbccddeeff";
    settings.cipherPassword = "ffeeddccbbaa99887766554433221100";
    settings.derivationSalt = *EncryptionSettings::ParseSalt("0123456789abcdef");
    SecurityPlayerPrefs::Configure(settings);
}

// All values are fixed or derived from the index, so each run starts from the same record.
PlayerSecret RecordWithBoard(int fruits) {
    PlayerSecret record;
    record.session = 40;
    record.gold = 1200;
    record.bestScore = 5400;
    record.listThemeUnlocked = {0, 1, 2, 4};
    record.albumUnlockedPieces = {{1, {0, 1, 2, 3, 4, 5}}, {2, {0, 3}}};
    record.dictUserVersion = {{"0.1.0", "AB_20220414_B"}};
    for (int i = 0; i < fruits; ++i) {
        // Fruit 10, for example, gets type 2, false, position (-2.63, -5.387) and a last value of
        // 370 % 360 + 0.25 = 10.25. The fractions give the JSON numbers several digits.
        record.playerLevelDataSave.allFruitData.push_back(
            {static_cast<TypeFruit>(1 + i % 9), i % 7 == 0, -4.0f + 0.137f * i, -7.5f + 0.2113f * i,
             0.0f, 0.0f, 0.0f, static_cast<float>((i * 37) % 360) + 0.25f});
    }
    record.playerLevelDataSave.fruitSpawned = 75;
    record.playerLevelDataSave.currentScore = 2310;
    return record;
}

void BM_PlayerDataSave(benchmark::State& state) {
    Configure();
    PlayerPrefs::Bind(PreferenceStore::InMemory());
    JsonDotNetModule json;
    SecurePlayerPrefsModule secure(json);
    PlayerSecret record = RecordWithBoard(60);
    for (auto _ : state) {
        record.SaveLastPlayTime();
        // Nothing here calls Save, so the commit is left to BM_PlayerDataSaveCommitted.
        PlayerDataStorage::Write(secure, record);
    }
    // Measured on the text GetString hands back, after the timing loop.
    state.counters["bytes"] = static_cast<double>(secure.GetString("PlayerData", "").size());
    PlayerPrefs::Unbind();
}
BENCHMARK(BM_PlayerDataSave)->Unit(benchmark::kMicrosecond);

void BM_PlayerDataLoad(benchmark::State& state) {
    Configure();
    PlayerPrefs::Bind(PreferenceStore::InMemory());
    JsonDotNetModule json;
    SecurePlayerPrefsModule secure(json);
    // Written once before the loop, so the iterations time loading alone.
    PlayerDataStorage::Write(secure, RecordWithBoard(60));
    PlayerSecret fallback;
    for (auto _ : state) {
        auto loaded = PlayerDataStorage::Load(secure, fallback);
        benchmark::DoNotOptimize(loaded.record.playerLevelDataSave.allFruitData.data());
        // A load that came back without the full board would give a misleading time, so the run is
        // marked as an error. SkipWithError does not leave the loop itself; the break does, and
        // Unbind still runs.
        if (loaded.record.playerLevelDataSave.allFruitData.size() != 60) {
            state.SkipWithError("the board did not load whole");
            break;
        }
    }
    PlayerPrefs::Unbind();
}
BENCHMARK(BM_PlayerDataLoad)->Unit(benchmark::kMicrosecond);

void BM_PlayerDataSaveCommitted(benchmark::State& state) {
    Configure();
    namespace fs = std::filesystem;
    // The process id keeps benchmark processes running at the same time out of each other's
    // folder; remove_all then clears what an earlier process with the same id left.
    fs::path folder = fs::temp_directory_path() / ("vyr_bench_pd_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    PlayerPrefs::OpenFolder(folder);
    JsonDotNetModule json;
    SecurePlayerPrefsModule secure(json);
    PlayerSecret record = RecordWithBoard(60);
    for (auto _ : state) {
        record.SaveLastPlayTime();
        record.gold += 1;  // a real change, so every commit writes
        PlayerDataStorage::Write(secure, record);
        if (!secure.Save()) {
            state.SkipWithError("the store refused the commit");
            break;
        }
    }
    // The store is released before its folder is deleted.
    PlayerPrefs::Unbind();
    fs::remove_all(folder);
}
BENCHMARK(BM_PlayerDataSaveCommitted)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
