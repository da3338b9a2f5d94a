#pragma once
// The player's progress for the whole run: read from the save file at start-up (or created on
// the first run), changed by the game, and written back through the deferred executor so that
// any number of changes in one frame cause one write at the end of the frame. A save that
// that was read but does not decipher or parse is kept aside and the game starts from the backup
// or from first-run progress; one that cannot be read at all is left alone and not saved over.
// Main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/bn_config.h"
#include "data/level_cfg.h"
#include "data/user_data.h"

class BNUserDataManager : public OTSingleton<BNUserDataManager> {
 public:
  // Applies the stored volumes (music, sound) when a save is read; the audio layer installs it.
  using VolumeHandler = std::function<void(int musicVolume, int soundVolume)>;
  // The level being played (nullptr outside levels); the level manager installs it.
  using CurrentLevelSource = std::function<const LevelVo*()>;
  // Told why a save failed (the message, and the system's errno value or 0), once per run of
  // failures: the next save that fails after one has succeeded tells it again. The game layer
  // shows it to the player.
  using SaveFailureHandler = std::function<void(const std::string& reason, int code)>;

  BNUserDataManager() = default;
  ~BNUserDataManager();

  // Start-up: registers the save handler, then reads "<dataName>.oltra" ("UserData.oltra" when
  // the name is empty) keyed with the application identifier, or creates first-run progress.
  void Init(const std::string& dataName = "");

  int SoundVolume() const { return m_UserData.SoundVolume; }
  void SoundVolume(int value);
  bool IsSound() const { return m_UserData.IsSound; }
  void IsSound(bool value) { m_UserData.IsSound = value; }
  bool IsFrist() const { return m_UserData.IsFirst; }
  void IsFrist(bool value);
  bool IsGuide() const { return m_UserData.IsGuide; }
  void IsGuide(bool value);
  bool IsFirstLevel29() const { return m_UserData.IsFirstLevel29; }
  void IsFirstLevel29(bool value);

  // IDs of levels unlocked during this run (not saved); level select consumes it.
  std::vector<std::string>& LevelLockAnimates() { return m_LevelLockAnimates; }
  const std::string& CurLevelWinAnimate() const { return m_CurLevelWinAnimate; }
  void ClearCurLevelWinAnimate() { m_CurLevelWinAnimate.clear(); }

  // A copy of the level's entry; nullopt when the level is locked.
  std::optional<UserLevelData> GetLevelData(const std::string& levelID) const;
  // The level was won: marks it, unlocks per BNConfig and requests a save (once per level).
  void ChangeLevelDataType(const std::string& levelID);
  void ChangeLevelDataTip(const std::string& levelID);
  void ChangeLevelDataAnswer(const std::string& levelID);
  // Unlocks a level with a non-zero LockType outside the normal order (no save requested).
  void ForceUnlockLevelData(const std::string& levelID);

  bool IsAchievement(int ID) const;
  // Counts the achievement for the current level and records it (its caller tests duplicates).
  void SetAchievement(int ID);
  void AddUnlockAchievement(const std::string& levelID);
  int GetUnLockAchiCount() const { return static_cast<int>(m_UserData.Achievements.size()); }

  int GetPageNum() const { return m_UserData.pageNum; }
  void SetPageNum(int count);
  // Every unlocked level is won (also true with none).
  bool IsUnLockAll() const;

  const UserData& Data() const { return m_UserData; }
  const std::string& DataName() const { return m_DataName; }
  // The save file's name for a data name ("UserData.oltra" for the default "").
  static std::string DataFileName(const std::string& dataName = "");

  void SetVolumeHandler(VolumeHandler handler) { m_volumeHandler = std::move(handler); }
  void SetCurrentLevelSource(CurrentLevelSource source) { m_currentLevel = std::move(source); }
  void SetSaveFailureHandler(SaveFailureHandler handler) { m_saveFailureHandler = std::move(handler); }
  // The level table and unlocking rules to use instead of the run's tables (tools, tests).
  void UseRules(const LevelVoCfgMgr& levels, const BNConfig& config);

 private:
  void firstInit();
  void createUserData();
  bool restoreFromBackup(const std::string& path);
  // A save that is there but must not be written over: the run plays from first-run progress.
  void playWithoutSaving(const std::string& why);
  void addLevelData(const std::string& levelID);
  void addNextLevel(const std::string& levelID);
  void addFixedNum();
  void addEntry(const std::string& levelID, bool animate);
  // Sets the hint or answer flag of an unlocked level, tells the in-game bar and saves.
  void unlockHelp(const std::string& levelID, bool UserLevelData::*flag);
  void exeSaveUserData();
  void requestSave();
  void applyVolumes();
  UserLevelData* entry(const std::string& levelID);
  const LevelVoCfgMgr& levels() const;
  const BNConfig& config() const;

  std::string m_DataName;
  // Set when the save could not be read or kept aside: this run must not write over it.
  bool m_saveBlocked = false;
  // The last save failed and the handler has been told.
  bool m_saveFailing = false;
  UserData m_UserData;
  std::vector<std::string> m_LevelLockAnimates;
  std::string m_CurLevelWinAnimate;

  VolumeHandler m_volumeHandler;
  CurrentLevelSource m_currentLevel;
  SaveFailureHandler m_saveFailureHandler;
  const LevelVoCfgMgr* m_levels = nullptr;
  std::optional<BNConfig> m_config;
};

// Deciphers and maps the bytes of a save read from `path` (named in the error); a level in
// neither known state is read as unlocked, with a warning.
engine::Result<UserData> OTDecodeUserData(const std::string& bytes, const std::string& path, std::string_view key);
// Reads a save file (deciphered with `key`) into a UserData; the error names the file and why.
engine::Result<UserData> OTReadUserDataFile(const std::string& path, std::string_view key);
