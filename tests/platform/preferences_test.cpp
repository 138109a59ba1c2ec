/*
 * Exercises the key-value store that outlives a run, with a fake storage beneath it. Values are
 * changed in memory through the preferences, and the storage shows what a save has handed over.
 * Launching again builds the preferences from the storage alone, so a second launch stands for a
 * restart after a crash.
 */
#include "support/world_fixture.h"

namespace clicker {
namespace {

using PreferencesTest = WorldTest;

TEST_F(PreferencesTest, OnlyWhatWasSavedSurvivesACrash) {
    Launch("Empty");
    preferences->SetInt("int", -7);
    preferences->SetFloat("float", 0.1F);
    preferences->SetString("text", "да");
    preferences->Save();
    preferences->SetInt("unsaved", 1);

    Launch("Empty");
    EXPECT_EQ(preferences->GetInt("int"), -7);
    EXPECT_EQ(preferences->GetFloat("float"), 0.1F);
    EXPECT_EQ(preferences->GetString("text"), "да");
    EXPECT_FALSE(preferences->HasKey("unsaved"));

    preferences->DeleteAll();
    preferences->Save();
    EXPECT_THAT(storage.values, IsEmpty());
}

TEST_F(PreferencesTest, AValueOfTheWrongKindReadsAsTheDefaultAndAHugeOneSaturates) {
    // Kinds are not converted into each other: "12" is not parsed as a number, and 3 does not
    // become 3.0F. Size alone is adjusted, so 2^40 comes back as 2,147,483,647.
    storage.values = {{"text", "12"}, {"int", 3}, {"other", std::monostate{}}, {"huge", int64_t{1} << 40}};
    Launch("Empty");
    EXPECT_EQ(preferences->GetInt("text", 5), 5);
    EXPECT_EQ(preferences->GetInt("other", 5), 5);
    EXPECT_EQ(preferences->GetFloat("int", 0.5F), 0.5F);
    EXPECT_EQ(preferences->GetString("int", "none"), "none");
    EXPECT_EQ(preferences->GetInt("huge"), INT32_MAX);
}

TEST_F(PreferencesTest, NestedBatchesMakeOneWriteAtTheEndOfTheOutermost) {
    Launch("Empty");
    {
        const Preferences::Batch outer(*preferences);
        {
            const Preferences::Batch inner(*preferences);
            preferences->SetInt("first", 1);
            // Inside a batch this only makes a write due. It happens when the outermost batch
            // closes, so "second", set after this call, is in the same write.
            preferences->Save();
        }
        EXPECT_THAT(storage.writes, IsEmpty());
        preferences->SetInt("second", 2);
    }
    EXPECT_THAT(storage.writes, ElementsAre(SizeIs(2)));
    {
        // A batch postpones saves but does not ask for one, so closing it without a Save adds no
        // write.
        const Preferences::Batch withoutASave(*preferences);
        preferences->SetInt("third", 3);
    }
    EXPECT_THAT(storage.writes, SizeIs(1));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTheNextOneWritesEverything) {
    Launch("Empty");
    storage.isFull = true;
    preferences->SetInt("coins", 9);
    preferences->Save();
    EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(StartsWith("error"), HasSubstr("the disk is full"))));
    EXPECT_EQ(preferences->GetInt("coins"), 9);

    storage.isFull = false;
    // The value is not set again here: a failed save has to leave it pending for the next one.
    preferences->Save();
    EXPECT_EQ(storage.Int("coins"), 9);
}

}  // namespace
}  // namespace clicker
