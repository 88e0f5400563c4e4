// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one record: opened when first needed, and what went wrong told once in words,
// never while a drill run is in progress.

#include "learning/record_access.h"
#include "tests/record/damaged_page.h"
#include "tests/record/temp_dir.h"
#include "ui/testing/test_desktop.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace shuhai {
namespace {

using record::TempDir;
namespace fs = std::filesystem;

constexpr const char* kCannotSave = "学习记录无法保存，练习照常进行，但这次的练习不会被记录。";
constexpr std::int64_t kEpoch = 1797150000;

struct RecordAccessTest : ::testing::Test {
    RecordAccessTest() { desktop.setEpochAtStart(kEpoch); }

    // A record in a folder that is a file: it cannot be opened, not even by root.
    void unopenable() {
        std::ofstream(dir.file("not-a-folder")) << "x";
        desktop.recordFile = dir.file("not-a-folder/record.sqlite3");
    }
    std::vector<std::string> told() const {
        std::vector<std::string> texts;
        for (const testing::MessageRecord& m : desktop.messages) {
            EXPECT_EQ(m.title, "学习记录");
            EXPECT_EQ(m.icon, MessageIcon::Exclamation);
            texts.push_back(m.text);
        }
        return texts;
    }

    TempDir dir;
    testing::TestDesktop desktop;
};

TEST_F(RecordAccessTest, OpensOnlyWhenFirstNeededInTheFileTheDesktopNames) {
    desktop.recordFile = dir.file("record.sqlite3");
    RecordAccess access(desktop);
    EXPECT_FALSE(fs::exists(desktop.recordFile)) << "nothing is opened at start-up";
    record::RecordStore* store = access.store();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(fs::exists(desktop.recordFile));
    EXPECT_EQ(access.store(), store);
    EXPECT_TRUE(store->startRun({"kjia", 100, 10, 6, 1, kEpoch}));
    EXPECT_TRUE(told().empty());

    testing::TestDesktop inMemory; // no record file: the record lives in memory
    RecordAccess memory(inMemory);
    ASSERT_NE(memory.store(), nullptr);
    EXPECT_TRUE(memory.store()->startRun({"kjia", 100, 10, 6, 1, kEpoch}));
    EXPECT_TRUE(inMemory.messages.empty());
}

TEST_F(RecordAccessTest, AnUnopenableRecordIsToldOnceAndEverythingElseGoesOn) {
    unopenable();
    RecordAccess access(desktop);
    EXPECT_EQ(access.store(), nullptr);
    EXPECT_EQ(told(), std::vector<std::string>{kCannotSave});
    EXPECT_EQ(access.store(), nullptr);
    EXPECT_TRUE(access.recording()) << "runs are still tried";
    access.setRecording(false);
    access.reportFailure();
    EXPECT_EQ(told().size(), 1u);
}

TEST_F(RecordAccessTest, ADamagedFileIsToldByTheNameItWasSavedUnder) {
    desktop.recordFile = dir.file("record.sqlite3");
    std::ofstream(desktop.recordFile) << "not a record at all";
    RecordAccess access(desktop);
    record::RecordStore* store = access.store();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->startRun({"kjia", 100, 10, 6, 1, kEpoch})) << "a new record has begun";
    EXPECT_EQ(told(), std::vector<std::string>{
                          "学习记录文件已损坏，已改名保存为“record.sqlite3.damaged-1797150000”，"
                          "新的学习记录已经开始。"});
    EXPECT_TRUE(fs::exists(dir.file("record.sqlite3.damaged-1797150000")));
    // A write failing later is another thing to know, told once too.
    access.reportFailure();
    access.reportFailure();
    ASSERT_EQ(told().size(), 2u);
    EXPECT_EQ(told()[1], kCannotSave);
}

// Damage inside the file is found by the call that reads it, not at the open: in the middle of
// a run, the learner hears of it when the run ends, by the name the file was saved under, and
// the run's calls that failed meanwhile add nothing to it.
TEST_F(RecordAccessTest, DamageFoundInTheMiddleOfARunIsToldOnceWhenTheRunEnds) {
    desktop.recordFile = dir.file("record.sqlite3");
    ASSERT_GT(record::writeARecordDamagedInside(desktop.recordFile), 1);
    RecordAccess access(desktop);
    access.runBegins();
    record::RecordStore* store = access.store();
    ASSERT_NE(store, nullptr);
    const auto run = store->startRun({"kjia", 100, 10, 6, 1, kEpoch});
    ASSERT_TRUE(run);

    desktop.advance(60'000);
    EXPECT_FALSE(store->exportRows(std::nullopt)) << "the damage is read";
    ASSERT_EQ(access.store(), store) << "the same store, on a new record";
    EXPECT_FALSE(store->recordQuestion(*run, {"7 × 8 =", "56", "56"})) << "a run of the old record";
    access.reportFailure();
    EXPECT_TRUE(told().empty()) << "nothing in the middle of a run";
    access.runEnds();
    EXPECT_EQ(told(), std::vector<std::string>{
                          "学习记录文件已损坏，已改名保存为“record.sqlite3.damaged-1797150060”，"
                          "新的学习记录已经开始。"});
    EXPECT_TRUE(fs::exists(dir.file("record.sqlite3.damaged-1797150060")));
    EXPECT_TRUE(store->startRun({"kjia", 100, 10, 6, 1, kEpoch + 70})) << "the record goes on";

    access.reportFailure();
    EXPECT_EQ(told().size(), 2u) << "a later failure is another thing to know";
}

TEST_F(RecordAccessTest, DamageFoundOutsideARunIsToldByTheNextUseOfTheRecord) {
    desktop.recordFile = dir.file("record.sqlite3");
    ASSERT_GT(record::writeARecordDamagedInside(desktop.recordFile), 1);
    RecordAccess access(desktop);
    record::RecordStore* store = access.store();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->exportRows(std::nullopt));
    EXPECT_TRUE(told().empty());
    EXPECT_TRUE(access.recording());
    ASSERT_EQ(told().size(), 1u);
    EXPECT_NE(told()[0].find("record.sqlite3.damaged-1797150000"), std::string::npos) << told()[0];
    access.store();
    EXPECT_EQ(told().size(), 1u);
}

TEST_F(RecordAccessTest, NothingIsToldUntilTheLastRunInProgressEnds) {
    unopenable();
    RecordAccess access(desktop);
    access.runBegins();
    access.runBegins(); // a second drill window's run
    EXPECT_EQ(access.store(), nullptr);
    access.reportFailure();
    access.runEnds();
    EXPECT_TRUE(told().empty());
    access.runEnds();
    EXPECT_EQ(told(), std::vector<std::string>{kCannotSave});
    access.runBegins();
    access.reportFailure();
    access.runEnds();
    EXPECT_EQ(told().size(), 1u) << "never twice in a program run";
}

TEST_F(RecordAccessTest, ARunThatGoesAwayUnendedTellsNothing) {
    unopenable();
    RecordAccess access(desktop);
    access.runBegins();
    access.store();
    access.runEnds(false);
    access.reportFailure();
    EXPECT_TRUE(told().empty());
}

TEST_F(RecordAccessTest, TheRecordingChoiceIsKeptInTheRecord) {
    desktop.recordFile = dir.file("record.sqlite3");
    {
        RecordAccess access(desktop);
        EXPECT_TRUE(access.recording());
        access.setRecording(false);
        EXPECT_FALSE(access.recording());
    }
    RecordAccess nextTime(desktop);
    EXPECT_FALSE(nextTime.recording());
    nextTime.setRecording(true);
    EXPECT_TRUE(nextTime.recording());
    EXPECT_TRUE(told().empty());
}

} // namespace
} // namespace shuhai
