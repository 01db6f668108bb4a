/*
 * Checks that settings survive relaunches, damaged files, locks, full disks and sudden kills.
 * Values are set in memory, a commit marks the frame for saving, and the end of that frame writes
 * the changes to an SQLite file. Tests therefore save through Save(), which goes through all three
 * steps, and read back after Relaunch() or, with OnDisk(), through a second connection. Several of
 * them reset m_Host first, which closes the game's own connection before the file is touched. The
 * last test forks a child that saves without pause and kills it at random moments.
 */
#include <csignal>
#include <fstream>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/device/Application.h"
#include "engine/storage/Database.h"
#include "engine/storage/PrefsStore.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class PrefsStoreTest : public Testing::EngineTest {
protected:
    void Save(std::string_view key, std::string_view value) {
        PrefsStore::SetString(key, value);
        PrefsStore::Commit();
        Step();
    }

    /// What an outside tool reads.
    std::string OnDisk(std::string_view key) const {
        return Database(m_File).Query(fmt::format("SELECT value FROM settings WHERE key = '{}'", key).c_str());
    }

    const fs::path m_File = m_Options.dataFolder / "settings.db";
};

TEST_F(PrefsStoreTest, KeepsAnyBytesAndIntegersAcrossLaunches) {
    // The suffix makes a std::string of the full length. As a plain C string it would end at the
    // zero byte.
    const std::string bytes = "'); DROP TABLE settings; \0\xff\xfe"s;
    PrefsStore::SetString(bytes, bytes);
    PrefsStore::SetString("empty", {});
    // One more than the largest 32-bit integer, so GetInt has to give its fallback instead of a
    // wrapped number.
    PrefsStore::SetString("huge", "2147483648");
    PrefsStore::SetInt("lowest", INT32_MIN);
    Save("padded", "007");
    Relaunch();

    EXPECT_EQ(PrefsStore::GetString(bytes), bytes);
    EXPECT_EQ(PrefsStore::GetString("empty", "fallback"), "");
    EXPECT_EQ(PrefsStore::GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(PrefsStore::GetString("padded"), "007");
    EXPECT_EQ(PrefsStore::GetInt("lowest"), INT32_MIN);
    for (const char* key : {"absent", "empty", "huge"}) EXPECT_EQ(PrefsStore::GetInt(key, -1), -1) << key;
}

TEST_F(PrefsStoreTest, ACommitSavesAllThatIsSetByTheEndOfItsFrameAndNothingElseSaves) {
    PrefsStore::SetInt("earlier", 1);
    Step();
    PrefsStore::Commit();
    // Set after the commit but in the same frame, so it is saved as well.
    PrefsStore::SetInt("later", 1);
    Step();
    PrefsStore::SetInt("uncommitted", 1);
    Step();
    PrefsStore::SetInt("killed", 1);
    // The relaunch comes before this frame ends, so the commit is never carried out.
    // "uncommitted", which would have been saved along with it, is lost too.
    PrefsStore::Commit();
    Relaunch();

    EXPECT_THAT(PrefsStore::Keys(), ElementsAre("earlier", "later"));
}

TEST_F(PrefsStoreTest, DeletesKeys) {
    for (const char* key : {"a", "b", "c"}) Save(key, "1");
    PrefsStore::DeleteKey("a");
    PrefsStore::DeleteKey("b");
    EXPECT_FALSE(PrefsStore::HasKey("a"));
    // The key was deleted in the same frame. The later value wins, so b must still be there after
    // the relaunch.
    Save("b", "2");
    Relaunch();
    EXPECT_THAT(PrefsStore::Keys(), ElementsAre("b", "c"));

    PrefsStore::DeleteAll();
    Save("d", "1");
    Relaunch();
    EXPECT_THAT(PrefsStore::Keys(), ElementsAre("d"));
}

TEST_F(PrefsStoreTest, WritesOnlyWhatHasChanged) {
    Save("same", "1");
    // Changes the row behind the game's back. If the store wrote the unchanged value again, this
    // text would be gone.
    Database(m_File).Execute("UPDATE settings SET value = 'untouched'");
    PrefsStore::SetString("same", "1");
    Save("other", "2");

    EXPECT_EQ(OnDisk("same"), "untouched");
    EXPECT_EQ(OnDisk("other"), "2");
}

TEST_F(PrefsStoreTest, TheLogIsFoldedIntoTheFileAsTheGameGoesOn) {
    constexpr int kFrames = 40;
    constexpr size_t kValueSize = 500'000;
    const auto valueIn = [](int frame) { return std::string(kValueSize, static_cast<char>('A' + frame)); };
    for (int frame = 1; frame <= kFrames; ++frame) Save("board", valueIn(frame));

    // The frames write 20,000,000 bytes in all, so a log that was never folded in would be at
    // least that long. The limit is a third of it, about 6.7 million.
    EXPECT_LT(fs::file_size(m_File.string() + "-wal"), kFrames * kValueSize / 3);
    Relaunch();
    // Compared inside EXPECT_TRUE so that a failure does not print half a megabyte of text.
    EXPECT_TRUE(PrefsStore::GetString("board") == valueIn(kFrames));
}

TEST_F(PrefsStoreTest, MovesEachDamagedFileAsideAndBeginsAnew) {
    constexpr int kPage = 4096;
    const auto overwrite = [this](int offset) {
        // Opening for both reading and writing keeps the rest of the file. Opening for writing
        // alone would empty it.
        std::fstream(m_File, std::ios::in | std::ios::out).seekp(offset) << std::string(64, 'x');
    };
    const auto execute = [this](const char* sql) { Database(m_File).Execute(sql); };
    const std::function<void()> damages[] = {
        [&] { overwrite(0); },
        [&] { overwrite(kPage); },
        [&] { overwrite(2 * kPage); },
        [&] { fs::resize_file(m_File, kPage); },
        [&] { fs::resize_file(m_File, fs::file_size(m_File) - 1); },
        [&] { execute("ALTER TABLE settings RENAME TO other"); },
        [&] { execute("DROP TABLE settings; CREATE TABLE settings(key, value)"); },
        [&] {
            execute("UPDATE settings SET value = 'only in the log'");
            // With the main file emptied, whatever the log holds is all that is left, so it must
            // be moved aside along with the file.
            fs::resize_file(m_File, 0);
        },
    };

    int number = 0;
    for (const auto& damage : damages) {
        // The number goes up with each round, so an earlier damaged copy is not overwritten by the
        // next.
        const std::string aside = fmt::format("{}.damaged{}", m_File.string(), ++number);
        SCOPED_TRACE(aside);
        Save("gold", "5");
        m_Host.reset();
        damage();
        // Read after the damage: the file set aside must match the damaged bytes exactly.
        const auto file = ReadFile(m_File);
        const std::string log = ReadFile(m_File.string() + "-wal").value_or("");
        Relaunch();

        EXPECT_EQ(m_Log.Take(LogLevel::Error, "cannot be read"), 1);
        EXPECT_THAT(PrefsStore::Keys(), IsEmpty());
        EXPECT_TRUE(ReadFile(aside) == file);
        EXPECT_TRUE(ReadFile(aside + "-wal").value_or("") == log);
    }
}

TEST_F(PrefsStoreTest, ABusyFileIsNotTakenForDamaged) {
    Save("gold", "5");
    m_Host.reset();
    {
        Database tool(m_File);
        // An exclusive lock shuts out readers as well, so the launch fails with an error. Taking
        // the file for damaged would throw away good settings.
        tool.Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
        EXPECT_THAT([this] { Relaunch(); }, ThrowsMessage<StorageError>(HasSubstr("locked")));
    }

    Database tool(m_File);
    // This lock stops other writers but not readers, so the game starts and just its saving fails.
    tool.Execute("BEGIN IMMEDIATE");
    Relaunch();
    EXPECT_EQ(PrefsStore::GetInt("gold"), 5);
    Save("gold", "6");
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "cannot be saved"), 1);

    tool.Execute("COMMIT");
    // Quitting saves what is still pending, without waiting for the retry delay to pass.
    Application::Quit();
    Step();
    EXPECT_EQ(OnDisk("gold"), "6");
}

TEST_F(PrefsStoreTest, AFullDiskIsLoggedOnceAndLosesNothing) {
    Save("gold", "5");
    {
        const Testing::FullDisk full;
        Save("gold", "6");
        // Each of these frames is long enough for another try. They all fail, yet the log gets a
        // single entry.
        Step(3, PrefsStore::kRetryDelay);
    }
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "cannot be saved"), 1);
    EXPECT_EQ(PrefsStore::GetInt("gold"), 6);

    Step();
    EXPECT_EQ(OnDisk("gold"), "5") << "It does not try in every frame";
    Step(1, PrefsStore::kRetryDelay);
    EXPECT_EQ(OnDisk("gold"), "6");
}

TEST_F(PrefsStoreTest, StartsOnAFullDisk) {
    Save("gold", "5");
    m_Host.reset();
    {
        const Testing::FullDisk full;
        // Launching must not depend on being able to write.
        Relaunch();
    }
    EXPECT_EQ(PrefsStore::GetInt("gold"), 5);
}

TEST_F(PrefsStoreTest, ASecondGameOnTheSameFolderIsRefused) {
    EXPECT_THAT([this] { PrefsStore second(m_Options.dataFolder); },
                ThrowsMessage<StorageError>(HasSubstr("already running")));
}

class PrefsStoreKillTest : public PrefsStoreTest {
protected:
    static constexpr int kSlots = 40;

    /// Every frame's keys differ from the last one's, and fill many pages.
    static std::optional<std::string> SlotIn(int frame, int slot) {
        // Frame 0 stands for a store that has never been saved. Otherwise a third of the slots is
        // absent in turn: slot 0 is missing in frame 3, filled in 4 and 5 and missing again in 6.
        if (frame == 0 || (frame + slot) % 3 == 0) return std::nullopt;
        return fmt::format("{:>1500}", frame);
    }

    /// Writes the number of each frame that it has finished to `pipe`.
    [[noreturn]] void PlayUntilKilled(int pipe) noexcept {
        Relaunch();
        for (int frame = PrefsStore::GetInt("frame") + 1;; ++frame) {
            for (int slot = 0; slot < kSlots; ++slot) {
                const auto value = SlotIn(frame, slot);
                value ? PrefsStore::SetString(std::to_string(slot), *value)
                      : PrefsStore::DeleteKey(std::to_string(slot));
                // Committing after each slot must not split the frame: everything up to the end of
                // Save() belongs to one write.
                PrefsStore::Commit();
            }
            Save("frame", std::to_string(frame));
            // Sent once the frame is saved, so a number in the pipe promises that this frame is on
            // disk. _exit skips the exit handlers inherited from the parent.
            if (write(pipe, &frame, sizeof frame) < 0) _exit(1);
        }
    }
};

TEST_F(PrefsStoreKillTest, NeverLeavesHalfAFrame) {
    constexpr int kKills = 12;
    constexpr int kLongestLifeMicroseconds = 30'000;
    std::mt19937 random(std::random_device{}());
    int finished = 0;

    for (int round = 0; round < kKills; ++round) {
        // Closes the database before the fork, as an SQLite connection must not be carried into a
        // child process.
        m_Host.reset();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            PlayUntilKilled(ends[1]);
        }
        // While the parent held this end open, reading would never meet the end of the pipe and
        // the loop below would hang.
        close(ends[1]);

        // Even rounds may strike during the launch. Odd ones wait until it is saving, however slow the machine.
        const auto readFinished = [&] { return read(ends[0], &finished, sizeof finished) > 0; };
        if (round % 2 == 1) readFinished();
        usleep(random() % kLongestLifeMicroseconds);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (readFinished()) continue;
        close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        Relaunch();
        const int frame = PrefsStore::GetInt("frame");
        // It may be larger than the last number read, because the kill can fall between saving a
        // frame and reporting it.
        ASSERT_GE(frame, finished);
        for (int slot = 0; slot < kSlots; ++slot) {
            // Find tells an absent key from an empty value, so a deletion that was lost shows up
            // as well.
            ASSERT_TRUE(PrefsStore::Find(std::to_string(slot)) == SlotIn(frame, slot)) << "slot " << slot;
        }
    }
    // Each of the six odd rounds waits for at least one new frame, and frames count on from round
    // to round.
    EXPECT_GE(finished, kKills / 2);
}

}  // namespace
}  // namespace Engine
