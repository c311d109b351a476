#pragma once
// Which level to play: the player's progress through the level order (a scene singleton of the game scene).
//
// Progress
//   PlayerLevelIndex()            the number of won levels, stored under "PlayerLevelIndex" (0 when absent,
//                                 stored then); never below 0 (a negative stored value reads, and is stored,
//                                 as 0)
//   IncreasePlayerLevelIndex() / OnLevelSuccessful()   + 1, stored and saved at once; nothing at the int
//                                 maximum
//   DecreasePlayerLevelIndex()    - 1, stored and saved at once; nothing at 0
//
// Level choice
//   GetCurrentLevelID()           GameSettings::LevelOrder at PlayerLevelIndex modulo its length (the order
//                                 wraps around for ever); also kept as CurrentLevelID()
//   CurrentLevelID()              the id the last GetCurrentLevelID chose
//   GetLevel()                    the level template of that id: Levels()[GetCurrentLevelID()]
//   CreateNewLevel(editing)       clears the current level, then copies the empty level template (editing) or
//                                 GetLevel(); the copy's Level is the new CurrentLevel() and is returned. The
//                                 pictures of the level a win leads to (the next in the order) are then
//                                 asked for ahead (SetPicturesAhead)
//   ClearCurrentLevel()           destroys the current level's object
//
// Level list (scene data)
//   SetLevels(names) / Levels()   the level templates by level id
//   SetEmptyLevelTemplate(name)   the level of level-editing mode
//   SetPicturesAhead(draw)        what draws a level's pictures ahead by id
//                                 (LevelTemplates::Names::drawAhead)
//   GetLevels()                   loads the default level content (LevelDataLoader::LoadDefault), registers
//                                 its templates in this world and uses them as the level list and empty level
//
// Trial levels
//   when enabled                  InsertTrialLevels(): the trial levels of the skins go into
//                                 GameSettings::LevelOrder, once per scene start
//   InsertTrialLevels(order, skinCount, whyNot)   the insertion on any order: for skin s = 1 .. skinCount - 1
//                                 (k = s - 1), at position i + LevelToUnlockSkin[k] the first three ids of
//                                 the theme list SkinsOrderNumbered[k] (themes 1..5; others insert nothing),
//                                 then i = position + 3. When the lists are too short or a position falls
//                                 outside the order, nothing is changed and false is returned with the
//                                 reason in whyNot (GameSettings refuses such remote lists at boot)
//   SkinCount()                   the number of skins: the skins model's ordered list
//                                 (GlobalSkinsProcessor::EnvironSkinsData); 1 (no trial levels) when the
//                                 scene has no skins model or its list is empty
//   SetSkinCountSource(source)    another source of that number (tests); an empty one restores the model
//
// Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/singletons/SceneSingleton.h"

namespace Gameplay {

class Level;

class LevelsManager : public Helper::Patterns::Singleton::SceneSingleton<LevelsManager> {
public:
    static constexpr const char* kPlayerLevelIndexKey = "PlayerLevelIndex";

    static int PlayerLevelIndex();
    static int CurrentLevelID() { return currentLevelID_; }

    void OnEnable() override;

    void IncreasePlayerLevelIndex();
    void OnLevelSuccessful() { IncreasePlayerLevelIndex(); }
    void DecreasePlayerLevelIndex();

    int GetCurrentLevelID();
    // Empty (with an error line) when the level list has no entry for the id.
    const std::string& GetLevel();
    // nullptr when the template to copy is unknown (the world logs it).
    Level* CreateNewLevel(bool editing);
    void ClearCurrentLevel();
    Level* CurrentLevel() const;

    void SetLevels(std::vector<std::string> levelTemplates) { levels_ = std::move(levelTemplates); }
    const std::vector<std::string>& Levels() const { return levels_; }
    void SetEmptyLevelTemplate(std::string name) { emptyLevelTemplate_ = std::move(name); }
    void SetPicturesAhead(std::function<void(int)> draw) { picturesAhead_ = std::move(draw); }
    const std::string& EmptyLevelTemplate() const { return emptyLevelTemplate_; }
    void GetLevels();

    void InsertTrialLevels();
    static bool InsertTrialLevels(std::vector<int>& order, int skinCount, std::string* whyNot = nullptr);
    static void SetSkinCountSource(std::function<int()> source) { skinCount_ = std::move(source); }
    static int SkinCount();

private:
    static inline int currentLevelID_ = 0;
    static inline std::function<int()> skinCount_;

    std::string emptyLevelTemplate_;
    std::vector<std::string> levels_;
    std::function<void(int)> picturesAhead_;
    engine::Ref<Level> currentLevel_;
};

}  // namespace Gameplay
