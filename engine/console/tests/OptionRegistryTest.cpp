/*
 * Checks option containers on their own and then the registry that holds them. GameOptions is the
 * shared sample: a writable switch, a read-only switch and an action, whose effects show in plain
 * members. The registry tests count ContainersChanged announcements, follow forwarded
 * notifications and watch lifetimes through a weak pointer and a subscriber count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/console/OptionRegistry.h"

namespace {

using engine::console::OptionContainer;
using engine::console::OptionKind;
using engine::console::OptionRegistry;

// An options object the way the game writes one: members shown as entries.
struct GameOptions : OptionContainer {
    GameOptions() : OptionContainer("Game") {
        // The functions capture this, which stays valid as long as the object does:
        // OptionContainer deletes its copy operations, so the options can be neither copied nor
        // moved to another address.
        AddSwitch(
            "DontEnd", [this] { return dontEnd; }, [this](bool on) { dontEnd = on; });
        // The nullptr setter becomes an empty std::function, which is what IsReadOnly and
        // SetSwitch look for.
        AddSwitch(
            "Online", [] { return true; }, nullptr);
        AddAction("NextLevel", [this] { ++nextLevels; });
    }
    bool dontEnd = false;
    int nextLevels = 0;
};

TEST(OptionContainerTest, EntriesReadWriteAndRunByNameAndRefuseTheWrongKind) {
    GameOptions options;
    ASSERT_EQ(options.Options().size(), 3u);
    EXPECT_EQ(options.Options()[0].kind, OptionKind::Switch);
    EXPECT_EQ(options.Options()[2].kind, OptionKind::Action);

    // Passes only for an optional that holds false; an unknown name would give nullopt, which does
    // not equal false.
    EXPECT_EQ(options.GetSwitch("DontEnd"), false);
    EXPECT_TRUE(options.SetSwitch("DontEnd", true));
    EXPECT_TRUE(options.dontEnd);
    EXPECT_EQ(options.GetSwitch("DontEnd"), true);
    EXPECT_TRUE(options.Invoke("NextLevel"));
    EXPECT_EQ(options.nextLevels, 1);

    // name, and why it is refused
    EXPECT_FALSE(options.SetSwitch("Online", false));  // read-only
    EXPECT_TRUE(options.Find("Online")->IsReadOnly());
    EXPECT_FALSE(options.SetSwitch("NextLevel", true));  // an action
    EXPECT_FALSE(options.Invoke("DontEnd"));             // a switch
    EXPECT_FALSE(options.Invoke("Missing"));
    EXPECT_EQ(options.GetSwitch("NextLevel"), std::nullopt);
    EXPECT_EQ(options.GetSwitch("Missing"), std::nullopt);
    // Still 1 from the single accepted Invoke, so none of the refused calls ran the action.
    EXPECT_EQ(options.nextLevels, 1);
}

TEST(OptionContainerTest, ATakenNameReplacesItsEntryInPlace) {
    GameOptions options;
    int other = 0;
    // The name belongs to the switch at index 0, so Put overwrites that entry: the size stays 3
    // and the kind there turns into Action.
    options.AddAction("DontEnd", [&other] { ++other; });
    ASSERT_EQ(options.Options().size(), 3u);
    EXPECT_EQ(options.Options()[0].name, "DontEnd");
    EXPECT_EQ(options.Options()[0].kind, OptionKind::Action);
    EXPECT_TRUE(options.Invoke("DontEnd"));
    EXPECT_EQ(other, 1);
}

TEST(OptionContainerTest, AnActionMayChangeTheEntriesWhileItRuns) {
    OptionContainer options("Grows");
    int calls = 0;
    // Adding 50 entries makes the vector grow and move its options while this function runs. It
    // keeps its captures because Invoke calls a copy; the size ends at 1 + 50 = 51.
    options.AddAction("Grow", [&] {
        ++calls;
        for (int i = 0; i < 50; ++i)
            options.AddAction("Added " + std::to_string(i), [] {});
    });
    EXPECT_TRUE(options.Invoke("Grow"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(options.Options().size(), 51u);
}

TEST(OptionContainerTest, OnlyOnPropertyChangedNotifies) {
    GameOptions options;
    std::vector<std::string> changed;
    options.PropertyChanged.Subscribe([&](const OptionContainer& sender, const std::string& name) {
        // Compares addresses, so the sender must be the container itself and not a copy.
        EXPECT_EQ(&sender, &options);
        changed.push_back(name);
    });
    options.SetSwitch("DontEnd", true);  // the console wrote it, so it knows
    options.dontEnd = false;             // behind the console's back: the owner says so
    options.OnPropertyChanged("DontEnd");
    EXPECT_EQ(changed, std::vector<std::string>{"DontEnd"});
}

TEST(OptionRegistryTest, ContainersAreKeptInOrderOnceAndAnnounced) {
    OptionRegistry registry;
    int announcements = 0;
    registry.ContainersChanged.Subscribe([&] { ++announcements; });
    auto game = std::make_shared<GameOptions>();
    auto sdk = std::make_shared<OptionContainer>("SDK");

    EXPECT_TRUE(registry.Add(game));
    EXPECT_TRUE(registry.Add(sdk));
    EXPECT_FALSE(registry.Add(game));
    EXPECT_FALSE(registry.Add(nullptr));
    ASSERT_EQ(registry.Count(), 2u);
    EXPECT_EQ(registry.Containers()[0], game);
    EXPECT_EQ(registry.Containers()[1], sdk);
    EXPECT_EQ(announcements, 2);

    EXPECT_TRUE(registry.Remove(*game));
    // The test's own shared_ptr keeps the object alive after the first Remove, so it can still be
    // passed by reference.
    EXPECT_FALSE(registry.Remove(*game));
    EXPECT_EQ(registry.Containers(), std::vector<std::shared_ptr<OptionContainer>>{sdk});
    registry.Clear();
    EXPECT_EQ(registry.Count(), 0u);
    // Two accepted Adds, one Remove and one Clear make 4; the refused Adds and the second Remove
    // announced nothing.
    EXPECT_EQ(announcements, 4);
    registry.Clear();  // nothing to remove: nothing announced
    EXPECT_EQ(announcements, 4);
}

TEST(OptionRegistryTest, PassesOnNotificationsOfAddedContainersOnly) {
    OptionRegistry registry;
    auto game = std::make_shared<GameOptions>();
    std::vector<std::string> seen;
    registry.PropertyChanged.Subscribe([&](const OptionContainer& sender, const std::string& name) {
        // Joining in the sender's name also checks that the relay passes on the original
        // container.
        seen.push_back(sender.Name() + "." + name);
    });
    game->OnPropertyChanged("DontEnd");  // not added yet
    registry.Add(game);
    game->OnPropertyChanged("DontEnd");
    registry.Remove(*game);
    game->OnPropertyChanged("DontEnd");  // removed
    EXPECT_EQ(seen, std::vector<std::string>{"Game.DontEnd"});
}

TEST(OptionRegistryTest, SharesOwnershipWhileShown) {
    OptionRegistry registry;
    // Watches without owning, so once the inner block ends the registry holds the last reference.
    std::weak_ptr<GameOptions> watch;
    {
        auto game = std::make_shared<GameOptions>();
        watch = game;
        registry.Add(game);
    }
    EXPECT_FALSE(watch.expired());
    // Clear moves the entries into a local list that ends with the call, so the container is
    // already destroyed when it returns.
    registry.Clear();
    EXPECT_TRUE(watch.expired());
}

TEST(OptionRegistryTest, ARegistryThatGoesFirstLeavesNoSubscriptionBehind) {
    auto game = std::make_shared<GameOptions>();
    {
        // The registry ends with this block while game lives on, so its destructor has to bring
        // the subscriber count from 1 back to 0.
        OptionRegistry registry;
        registry.Add(game);
        EXPECT_EQ(game->PropertyChanged.SubscriberCount(), 1u);
    }
    EXPECT_EQ(game->PropertyChanged.SubscriberCount(), 0u);
    game->OnPropertyChanged("DontEnd");  // reaches nobody, and nothing dangles
}

}  // namespace
