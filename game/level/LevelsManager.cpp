/*
 * Turns the saved count of won levels into a level id through GameSettings::LevelOrder, and that
 * id into a template name, which CreateNewLevel instantiates. GetLevels has to fill the name list,
 * or SetLevels supply one, before a level can be created outside editing mode. Trial levels are
 * inserted into the same shared order, so they shift which id a given progress value selects. The
 * current level is held by a Ref and is replaced by destroying the old object first.
 */
#include "game/level/LevelsManager.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "foundation/prefs/SavedInt.h"
#include "game/core/GameSettings.h"
#include "game/level/Level.h"
#include "game/level/LevelDataLoader.h"
#include "game/level/LevelTemplates.h"
#include "game/skins/GlobalSkinsProcessor.h"

namespace Gameplay {

namespace {

Helper::Variables::SavedInt PlayerLevelIndexPref() {
    return {LevelsManager::kPlayerLevelIndexKey, 0};
}

}  // namespace

int LevelsManager::PlayerLevelIndex() {
    const Helper::Variables::SavedInt index = PlayerLevelIndexPref();
    const int value = index.Value();
    if (value >= 0)
        return value;
    // A negative index names no level (it can only come from an older build's debug action).
    index.SetValue(0);
    return 0;
}

void LevelsManager::OnEnable() {
    InsertTrialLevels();
}

// Starts from the corrected value, so a stored -4 becomes 0 and then 1.
void LevelsManager::IncreasePlayerLevelIndex() {
    const int index = PlayerLevelIndex();
    if (index < std::numeric_limits<int>::max())  // the last index stays, never wraps to a negative one
        PlayerLevelIndexPref().SetValue(index + 1);
}

void LevelsManager::DecreasePlayerLevelIndex() {
    const int index = PlayerLevelIndex();
    if (index > 0)
        PlayerLevelIndexPref().SetValue(index - 1);
}

int LevelsManager::GetCurrentLevelID() {
    const std::vector<int>& order = GameSettings::LevelOrder;
    if (order.empty()) {
        // Refused at boot; only a caller that emptied the order itself gets here.
        engine::Logger::Error("LevelsManager: the level order is empty");
        currentLevelID_ = 0;
        return currentLevelID_;
    }
    // PlayerLevelIndex is never negative, which keeps the cast valid. With 10 ids in the order,
    // index 23 selects position 3.
    const std::size_t position = static_cast<std::size_t>(PlayerLevelIndex()) % order.size();
    currentLevelID_ = order[position];
    return currentLevelID_;
}

const std::string& LevelsManager::GetLevel() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    const int id = GetCurrentLevelID();
    // The order and the template list are loaded separately, so an id from one need not exist in
    // the other.
    if (id < 0 || id >= static_cast<int>(levels_.size())) {
        engine::Logger::Error("LevelsManager: no level " + std::to_string(id) + " among " +
                              std::to_string(levels_.size()) + " levels");
        return kNone;
    }
    return levels_[static_cast<std::size_t>(id)];
}

Level* LevelsManager::CreateNewLevel(bool editing) {
    if (currentLevel_.Get() != nullptr)
        ClearCurrentLevel();
    // Editing skips GetLevel, so the current level id keeps its previous value. An empty name
    // gives a null level without trying to instantiate.
    const std::string& name = editing ? emptyLevelTemplate_ : GetLevel();
    currentLevel_ = name.empty() ? nullptr : Instantiate<Level>(name);
    // The level after a win is drawn while this one is played, not in the frame the win moves on.
    const std::vector<int>& order = GameSettings::LevelOrder;
    if (!editing && picturesAhead_ && !order.empty()) {
        // Adding 1 at the int maximum would overflow, so there the index stays as it is. The wrap
        // matches GetCurrentLevelID: with 10 ids and index 9, next is 10 and position 0 is drawn.
        const int next = PlayerLevelIndex() < std::numeric_limits<int>::max() ? PlayerLevelIndex() + 1
                                                                              : PlayerLevelIndex();
        picturesAhead_(order[static_cast<std::size_t>(next) % order.size()]);
    }
    return currentLevel_.Get();
}

Level* LevelsManager::CurrentLevel() const {
    return currentLevel_.Get();
}

void LevelsManager::ClearCurrentLevel() {
    if (Level* level = currentLevel_.Get())
        Destroy(&level->GetGameObject());
    currentLevel_.Reset();
}

// Replaces the level list, the empty template and the draw-ahead function together, so all three
// come from the same registration.
void LevelsManager::GetLevels() {
    const LevelTemplates::Names names =
        LevelTemplates::Register(GetWorld().Templates(), LevelDataLoader::LoadDefault());
    levels_ = names.levels;
    emptyLevelTemplate_ = names.emptyLevel;
    picturesAhead_ = names.drawAhead;
}

int LevelsManager::SkinCount() {
    if (skinCount_)
        return skinCount_();
    GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance();
    if (skins == nullptr || skins->EnvironSkinsData().empty())
        return 1;
    return static_cast<int>(skins->EnvironSkinsData().size());
}

void LevelsManager::InsertTrialLevels() {
    std::string whyNot;
    if (!InsertTrialLevels(GameSettings::LevelOrder, SkinCount(), &whyNot))
        engine::Logger::Error("LevelsManager: no trial levels: " + whyNot);
}

// Positions count in the order as it grows. With 20 levels and spacing 5 then 4, the first three
// ids go in at 5, the size becomes 23 and next becomes 8, so the second three go in at 12.
bool LevelsManager::InsertTrialLevels(std::vector<int>& order, int skinCount, std::string* whyNot) {
    const auto refuse = [whyNot](std::string reason) {
        if (whyNot != nullptr)
            *whyNot = std::move(reason);
        return false;
    };
    const std::vector<int>& spacing = GameSettings::LevelToUnlockSkin;
    const std::vector<int>& themes = GameSettings::SkinsOrderNumbered;
    // A skin count of 0 or 1 gives 0 here, so nothing is inserted and the call succeeds.
    const int skinsAfterFirst = std::max(0, skinCount - 1);
    if (static_cast<int>(spacing.size()) < skinsAfterFirst ||
        static_cast<int>(themes.size()) < skinsAfterFirst)
        return refuse(std::to_string(skinsAfterFirst) +
                      " skins after the first need as many entries in "
                      "LevelToUnlockSkin and SkinsOrderNumbered");

    // Plan first, so that a list it cannot use leaves the order as it was.
    struct Insertion {
        std::size_t position;
        const std::vector<int>* ids;
    };
    std::vector<Insertion> plan;
    // 64-bit sums keep large spacing values from overflowing before the range check.
    long long size = static_cast<long long>(order.size());
    long long next = 0;
    for (int k = 0; k < skinsAfterFirst; ++k) {
        const long long position = next + spacing[static_cast<std::size_t>(k)];
        // A position equal to the size is allowed and appends at the end.
        if (position < 0 || position > size)
            return refuse("skin " + std::to_string(k + 1) + " would insert at " + std::to_string(position) +
                          " of " + std::to_string(size) + " levels");
        const std::vector<int>* ids = GameSettings::ThemeLevelOrder(themes[static_cast<std::size_t>(k)]);
        // A theme without a list inserts nothing and leaves the size alone, yet next still moves
        // on by 3 below.
        if (ids != nullptr) {
            if (ids->size() < 3)
                return refuse("theme " + std::to_string(themes[static_cast<std::size_t>(k)]) +
                              " has fewer than three levels");
            plan.push_back({static_cast<std::size_t>(position), ids});
            size += 3;
        }
        next = position + 3;
    }
    for (const Insertion& insertion : plan) {
        // The iterator is taken afresh for each insertion, because the previous insert may have
        // moved the vector's storage.
        const auto at = order.begin() + static_cast<std::ptrdiff_t>(insertion.position);
        order.insert(at, insertion.ids->begin(), insertion.ids->begin() + 3);
    }
    return true;
}

}  // namespace Gameplay
