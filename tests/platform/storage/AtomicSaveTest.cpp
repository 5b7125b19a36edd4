/*
 * Forks a child that saves one numbered state after another to a store, kills it with SIGKILL at a
 * random instant, and checks what the file then holds. The child sends each generation number
 * through a pipe after its save returns, so the parent knows the least that must be on disk. A
 * state is computed from its number alone, which lets the parent rebuild the expected content
 * without sharing memory with the child. The same file goes through 40 rounds, each continuing
 * from the generation found in the one before.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

// Every generation is a whole state that differs from its neighbours in key set, sizes and
// values, so a save that landed half-way would show as a mix.
constexpr int MAX_KEYS = 300;

std::string KeyOf(int index) {
    std::string key = "k";
    key += std::to_string(index);
    return key;
}

int KeyCount(int generation) {
    // The count stays within 150 to 299, below MAX_KEYS, and moves with each generation: 1 gives
    // 203 keys, 2 gives 256, and 3 drops to 159 because 159 % 150 is 9.
    return 150 + (generation * 53) % 150;
}

std::string ValueOf(int generation, int index) {
    // The padding cycles from 300 to 2100 characters, so rewriting a key also changes its size:
    // generation 6 pads with 2100 characters and generation 7 with 300 again.
    const std::size_t padding = static_cast<std::size_t>(300 * (generation % 7 + 1));
    std::string value = "g";
    value += std::to_string(generation);
    value += "-i";
    value += std::to_string(index);
    value += '-';
    value.append(padding, static_cast<char>('a' + (generation + index) % 26));
    return value;
}

void WriteGeneration(PreferenceStore& store, int generation) {
    // Every fourth save starts from nothing, so DeleteAll is part of the commits under test.
    if (generation % 4 == 0) store.DeleteAll();
    for (int i = 0; i < MAX_KEYS; ++i) {
        const std::string key = KeyOf(i);
        if (i < KeyCount(generation)) {
            store.SetString(key, ValueOf(generation, i));
        } else {
            // The generation before may have held more keys. Going from 2 to 3, k159 to k255 must
            // go, or the count check in Mismatch fails.
            store.DeleteKey(key);
        }
    }
    store.SetInt("generation", generation);
    store.SetFloat("half", static_cast<float>(generation) * 0.5f);
}

// Returns an empty text when the store holds exactly the state of `generation`.
std::string Mismatch(const PreferenceStore& store, int generation) {
    if (generation == 0) return store.Keys().empty() ? "" : "keys in a store never saved";
    if (store.GetFloat("half", -1.0f) != static_cast<float>(generation) * 0.5f) return "half";
    // The 2 stands for "generation" and "half". Comparing the count first exposes leftover keys,
    // which the loop below would not look at.
    const std::size_t expectedKeys = static_cast<std::size_t>(KeyCount(generation)) + 2;
    if (store.Keys().size() != expectedKeys) {
        return "holds " + std::to_string(store.Keys().size()) + " keys, expected " +
               std::to_string(expectedKeys);
    }
    for (int i = 0; i < KeyCount(generation); ++i) {
        const std::string key = KeyOf(i);
        if (store.GetString(key) != ValueOf(generation, i)) {
            return key + " is " + store.GetString(key);
        }
    }
    return "";
}

[[noreturn]] void RunSavingChild(const std::filesystem::path& file, int reportFd) {
    // The loop below has no end of its own, so the kernel is asked to kill the child if the parent
    // dies first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Log::SetEcho(false);
    auto store = PreferenceStore::Open(file);
    for (int generation = store->GetInt("generation") + 1;; ++generation) {
        WriteGeneration(*store, generation);
        // _exit skips the exit handlers and the stdio buffers copied from the parent by fork.
        // Either exit code makes the WIFSIGNALED check in the parent fail.
        if (!store->Save()) _exit(3);
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

// The last generation the child reported as committed; the report pipe is read to its end.
int LastReported(int readFd, int previous) {
    // With no report at all the result is `previous`, so a child killed early counts as having
    // added nothing.
    int generation = 0;
    int last = previous;
    while (read(readFd, &generation, sizeof generation) == sizeof generation) last = generation;
    return last;
}

TEST(AtomicSaveTest, KillAtAnyInstantLeavesExactlyOneCommittedState) {
    const test::LogCapture log;
    const test::TempFolder folder;
    const auto file = folder / "prefs.db";
    const auto journal = folder / "prefs.db-journal";
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 40'000);
    SCOPED_TRACE("seed " + std::to_string(seed));

    int committed = 0;
    int killsMidSave = 0;
    int roundsThatSaved = 0;
    for (int round = 0; round < 40; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunSavingChild(file, fds[1]);
        }
        // The parent must give up its own write end, or LastReported would wait forever for the
        // end of the pipe.
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        const int reported = LastReported(fds[0], committed);
        close(fds[0]);
        // SQLite removes its rollback journal on commit, so one left behind marks an unfinished
        // transaction. This has to be looked at before the store is opened, because recovery
        // removes the journal.
        if (std::filesystem::exists(journal)) ++killsMidSave;

        // This store is closed when the round ends, so no open SQLite connection is carried across
        // the next fork.
        auto store = PreferenceStore::Open(file);
        const int found = store->GetInt("generation");
        // The child may die after its commit and before its report: one ahead is fine.
        ASSERT_TRUE(found == reported || found == reported + 1)
            << "round " << round << ": found generation " << found << ", reported " << reported;
        ASSERT_EQ(Mismatch(*store, found), "") << "round " << round << ", generation " << found;
        if (found > committed) ++roundsThatSaved;
        // What was found, not what was reported, is the base for the next round. If 13 was
        // reported but 14 found, a silent next child must leave 14 or 15.
        committed = found;
    }
    EXPECT_GT(killsMidSave, 0) << "no kill landed inside a save; the test proved nothing";
    EXPECT_GT(roundsThatSaved, 0);
    // A kill must be recovered from in place, without the file being set aside as corrupt.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos);
    }
    RecordProperty("kills_mid_save", killsMidSave);
    RecordProperty("generations_committed", committed);
    std::printf("[ info ] %d of 40 kills landed inside a save; %d generations committed\n",
                killsMidSave, committed);
}

}  // namespace
}  // namespace vyr
