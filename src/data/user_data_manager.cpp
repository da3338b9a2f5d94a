/*
 * Holds the player's progress in m_UserData and controls when it reaches the disk. Init starts
 * from the save, from its backup or from first-run progress. Later changes edit m_UserData, and
 * most of them call requestSave, which leads through the deferred executor to exeSaveUserData; a
 * few leave the saving to a later request. Levels become unlocked through addEntry, which can also
 * queue the unlock animation. Once m_saveBlocked is set, nothing is written until the next Init,
 * so that a file that could not be read or moved stays as it is.
 */
#include "data/user_data_manager.h"

#include <algorithm>
#include <filesystem>

#include "core/event_manager.h"
#include "core/execute_mgr.h"
#include "data/ot_save_data.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"

namespace {

constexpr const char* kSaveSuffix = ".oltra";
constexpr const char* kDefaultName = "UserData";

// Moves an unreadable save out of the way under a time-stamped name, never over another file.
// Returns the new name, or "" when it could not be moved.
std::string keepAside(const std::string& path) {
  const std::string aside = engine::platform::unusedTimestampedPath(path + ".broken-");
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec) return std::string();
  // It may date from a version that wrote saves readable by every user.
  std::filesystem::permissions(aside, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
  // A failure to set the permissions is ignored: the file has been moved, which is what the
  // callers need to know.
  return aside;
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

engine::Result<UserData> OTDecodeUserData(const std::string& bytes, const std::string& path, std::string_view key) {
  // A separate reader, so the key given here does not replace the one held by OTSaveData::SP().
  OTSaveData reader;
  reader.Init(key);
  auto text = reader.Decipher(bytes, path);
  if (!text) return engine::Error{text.error()};
  // A file of zero bytes deciphers to an empty text without an error, so it is caught here and
  // handled like a damaged save.
  if (text.value().empty()) return engine::Error{path + ": the save is empty"};
  auto data = JsonMapper::ToObject<UserData>(text.value(), path);
  if (!data) return data;
  // Any other state would leave the level neither playable nor won for good.
  for (auto& [id, level] : data.value().Levels) {
    if (level.Type == UserLevelData::Unlocked || level.Type == UserLevelData::Won) continue;
    engine::log::warning(path + ": Levels." + id + ".Type: " + std::to_string(level.Type) +
                         " is not 1 (unlocked) or 2 (won); the level is unlocked");
    level.Type = UserLevelData::Unlocked;
  }
  return data;
}

engine::Result<UserData> OTReadUserDataFile(const std::string& path, std::string_view key) {
  auto bytes = engine::readTextFile(path);
  if (!bytes) return engine::Error{bytes.error()};
  return OTDecodeUserData(bytes.value(), path, key);
}

BNUserDataManager::~BNUserDataManager() {
  // Only tests and tools destroy a manager; leave no handler pointing at it.
  auto own = OTExecuteMgr::SExecuteHandler::Bind<&BNUserDataManager::exeSaveUserData>(this);
  // Another manager may have registered itself under the same tag since, so the handler is removed
  // only if it is this object's own.
  if (OTExecuteMgr::SP().Handler(BNExecuteTag::SaveUserData) == own)
    OTExecuteMgr::SP().RemoveHandler(BNExecuteTag::SaveUserData);
}

void BNUserDataManager::UseRules(const LevelVoCfgMgr& levels, const BNConfig& config) {
  // Only the address of the table is kept, so it must outlive its use here; the config is copied.
  // Call this before Init, because firstInit already uses both.
  m_levels = &levels;
  m_config = config;
}

const LevelVoCfgMgr& BNUserDataManager::levels() const { return m_levels ? *m_levels : LevelVoCfgMgr::SP(); }

const BNConfig& BNUserDataManager::config() const {
  if (m_config) return *m_config;
  if (const BNConfig* run = BNConfig::SP()) return *run;
  // Without the record the unlocking rules fall back to a new record's defaults.
  static const BNConfig defaults;
  return defaults;
}

std::string BNUserDataManager::DataFileName(const std::string& dataName) {
  return (dataName.empty() ? std::string(kDefaultName) : dataName) + kSaveSuffix;
}

void BNUserDataManager::Init(const std::string& dataName) {
  auto& executor = OTExecuteMgr::SP();
  executor.RegisterHandler(BNExecuteTag::SaveUserData,
                           OTExecuteMgr::SExecuteHandler::Bind<&BNUserDataManager::exeSaveUserData>(this));
  if (!executor.Handler(BNExecuteTag::SaveUserData))
    engine::log::error("BNUserDataManager: the deferred executor has no save tag; progress is saved only on the first run");
  // Cleared so that a second Init carries over neither animations nor save errors from the earlier
  // data.
  m_LevelLockAnimates.clear();
  m_LevelLockAnimates.reserve(30);
  m_CurLevelWinAnimate.clear();
  m_DataName = DataFileName(dataName);
  m_saveBlocked = false;
  m_saveFailing = false;
  // This key is used for writing, while the reading code below passes the same identifier itself.
  // The two must match or the next start cannot decipher the save.
  OTSaveData::SP().Init(engine::platform::applicationIdentifier());
  std::error_code ec;
  // Anything under the save's name (a directory, a file we may not read) is someone's: read it.
  if (std::filesystem::symlink_status(OTSaveData::PathOf(m_DataName), ec).type() != std::filesystem::file_type::not_found) {
    // symlink_status does not follow links, so a link with a missing target also comes here, as
    // does a path whose status cannot be determined.
    createUserData();
  } else {
    firstInit();
  }
}

void BNUserDataManager::createUserData() {
  std::string path = OTSaveData::PathOf(m_DataName);
  auto bytes = engine::readTextFile(path);
  // Not read is not damaged: the file may be whole, so it is neither moved nor written over.
  if (!bytes) return playWithoutSaving(bytes.error());
  auto loaded = OTDecodeUserData(bytes.value(), path, engine::platform::applicationIdentifier());
  if (loaded) {
    m_UserData = std::move(loaded.value());
    applyVolumes();
    return;
  }
  // The move comes first because both restoreFromBackup and firstInit write a new save to this
  // path.
  std::string aside = keepAside(path);
  // Writing would destroy the only copy of the damaged progress.
  if (aside.empty()) return playWithoutSaving(loaded.error() + "; could not be moved aside");
  engine::log::error(loaded.error() + "; kept as " + aside);
  if (!restoreFromBackup(path)) firstInit();
}

void BNUserDataManager::playWithoutSaving(const std::string& why) {
  m_saveBlocked = true;  // before the first run's own save
  engine::log::error(why + "; playing on from first-run progress, which is not saved this run");
  firstInit();
}

// Returns false when there is no usable backup, and createUserData then falls back to firstInit. A
// backup that fails to load is moved aside too.
bool BNUserDataManager::restoreFromBackup(const std::string& path) {
  std::string backup = path + ".bak";
  if (!fileExists(backup)) return false;
  auto loaded = OTReadUserDataFile(backup, engine::platform::applicationIdentifier());
  if (!loaded) {
    std::string aside = keepAside(backup);
    engine::log::error(loaded.error() + "; " + (aside.empty() ? "could not be moved aside" : "kept as " + aside));
    return false;
  }
  engine::log::warning(path + ": progress restored from " + backup);
  m_UserData = std::move(loaded.value());
  applyVolumes();
  // Written at once: the next start must find a save, not begin again from the first run.
  exeSaveUserData();
  return true;
}

void BNUserDataManager::firstInit() {
  m_UserData = UserData();
  m_UserData.Achievements.reserve(64);
  const BNConfig& rules = config();
  // FixedNum opens the first OpenLevelNum levels of the table, with a negative number counting as
  // 0; otherwise one level is opened. The table size limits both: OpenLevelNum 5 with 3 levels
  // gives 3.
  std::size_t n = rules.Type() == BNLevelAddType::FixedNum ? static_cast<std::size_t>(std::max(0, rules.OpenLevelNum())) : 1;
  const auto& sequence = levels().LevelVoLists;
  n = std::min(n, sequence.size());
  for (std::size_t i = 0; i < n; ++i) addEntry(sequence[i].ID, /*animate=*/false);
  // Called directly instead of through requestSave, so the first save does not depend on the
  // executor. It writes nothing when playWithoutSaving has set the block.
  exeSaveUserData();
}

// IsSound set to true means muted: both volumes become 0 while SoundVolume keeps its value.
// Without a handler nothing is applied, so install it before Init.
void BNUserDataManager::applyVolumes() {
  if (!m_volumeHandler) return;
  int volume = m_UserData.IsSound ? 0 : m_UserData.SoundVolume;
  m_volumeHandler(volume, volume);
}

void BNUserDataManager::exeSaveUserData() {
  if (m_saveBlocked) return;
  auto written = OTSaveData::SP().WriteData(m_DataName, JsonMapper::ToJson(m_UserData));
  if (written) {
    m_saveFailing = false;
    return;
  }
  // The progress stays in memory; the next save tries again.
  engine::log::error("BNUserDataManager: progress not saved: " + written.error());
  if (m_saveFailing) return;
  // Set before the handler runs, so a save that fails again from inside the handler does not call
  // it a second time.
  m_saveFailing = true;
  if (m_saveFailureHandler) m_saveFailureHandler(written.error(), written.code());
}

void BNUserDataManager::requestSave() { OTExecuteMgr::SP().ExecuteHandler(BNExecuteTag::SaveUserData); }

// The pointer leads into m_UserData.Levels, so do not keep it across addEntry. Null means the
// level is locked.
UserLevelData* BNUserDataManager::entry(const std::string& levelID) {
  auto it = m_UserData.Levels.find(levelID);
  return it == m_UserData.Levels.end() ? nullptr : &it->second;
}

// Replaces an existing entry of the same ID, losing its won state and help flags. Callers
// therefore check entry() first, except firstInit, which starts with no entries.
void BNUserDataManager::addEntry(const std::string& levelID, bool animate) {
  UserLevelData data;
  data.ID = levelID;
  data.Type = UserLevelData::Unlocked;
  m_UserData.Levels[levelID] = data;
  if (animate) m_LevelLockAnimates.push_back(levelID);
}

// A value of 0 or less also mutes, and a positive one unmutes. This neither applies the volume nor
// requests a save.
void BNUserDataManager::SoundVolume(int value) {
  m_UserData.SoundVolume = value;
  m_UserData.IsSound = value <= 0;
}

// Works in one direction: once IsFirst is false, further calls are ignored and it cannot become
// true again.
void BNUserDataManager::IsFrist(bool value) {
  if (!m_UserData.IsFirst) return;
  m_UserData.IsFirst = value;
  requestSave();
}

// Also one-way, but from false to true; IsFirstLevel29 follows the same pattern.
void BNUserDataManager::IsGuide(bool value) {
  if (m_UserData.IsGuide) return;
  m_UserData.IsGuide = value;
  requestSave();
}

void BNUserDataManager::IsFirstLevel29(bool value) {
  if (m_UserData.IsFirstLevel29) return;
  m_UserData.IsFirstLevel29 = value;
  requestSave();
}

std::optional<UserLevelData> BNUserDataManager::GetLevelData(const std::string& levelID) const {
  auto it = m_UserData.Levels.find(levelID);
  if (it == m_UserData.Levels.end()) return std::nullopt;
  return it->second.Clone();
}

void BNUserDataManager::ChangeLevelDataType(const std::string& levelID) {
  UserLevelData* level = entry(levelID);
  // A locked level or one already won stops here, so winning it again unlocks nothing more.
  if (!level || level->Type != UserLevelData::Unlocked) return;
  level->Type = UserLevelData::Won;
  std::string id = level->ID;  // the entry may move when a level is added
  addLevelData(levelID);
  m_CurLevelWinAnimate = id;
  // Its unlock animation may still be waiting; the win animation set above takes its place.
  std::erase(m_LevelLockAnimates, id);
  requestSave();
}

void BNUserDataManager::addLevelData(const std::string& levelID) {
  switch (config().Type()) {
    case BNLevelAddType::FixedNum: addFixedNum(); break;
    case BNLevelAddType::NextLevel: addNextLevel(levelID); break;
  }
}

void BNUserDataManager::addNextLevel(const std::string& levelID) {
  const LevelVo* level = levels().GetConfig(levelID);
  // An empty NextID ends the chain, so nothing is unlocked after that level.
  if (!level || level->NextID.empty()) return;
  if (!entry(level->NextID)) addEntry(level->NextID, /*animate=*/true);
}

void BNUserDataManager::addFixedNum() {
  const auto& sequence = levels().LevelVoLists;
  if (m_UserData.Levels.size() >= sequence.size()) return;
  for (const LevelVo& level : sequence) {
    // Takes the first level in table order that is still locked and has LockType 0, one per win.
    // With s1 and s2 open, s3 of LockType 1 and s4 of LockType 0, a win opens s4.
    if (level.LockType != 0 || entry(level.ID)) continue;
    addEntry(level.ID, /*animate=*/true);
    return;
  }
}

void BNUserDataManager::ChangeLevelDataTip(const std::string& levelID) { unlockHelp(levelID, &UserLevelData::IsTip); }

void BNUserDataManager::ChangeLevelDataAnswer(const std::string& levelID) {
  unlockHelp(levelID, &UserLevelData::IsAnswer);
}

// The flag argument selects IsTip or IsAnswer. It is set before the event goes out, so listeners
// that read the entry see the new state.
void BNUserDataManager::unlockHelp(const std::string& levelID, bool UserLevelData::*flag) {
  UserLevelData* level = entry(levelID);
  if (!level) return;
  level->*flag = true;
  OTEventManager::SP().ExecuteEvent("BNUI_GameUI_UpdateTipBtn");
  requestSave();
}

void BNUserDataManager::ForceUnlockLevelData(const std::string& levelID) {
  const LevelVo* level = levels().GetConfig(levelID);
  // Levels with LockType 0 are refused because the normal unlocking order covers them.
  if (!level || level->LockType == 0) return;
  if (!entry(levelID)) addEntry(levelID, /*animate=*/true);
}

bool BNUserDataManager::IsAchievement(int ID) const {
  const auto& earned = m_UserData.Achievements;
  return std::find(earned.begin(), earned.end(), ID) != earned.end();
}

// The entry to count for is named from Order + 1, so a level with Order 4 counts for "s5". Outside
// a level only the list of achievements grows.
void BNUserDataManager::SetAchievement(int ID) {
  const LevelVo* current = m_currentLevel ? m_currentLevel() : nullptr;
  // Widened first: a table's Order of INT_MAX must not overflow into another level's id.
  if (current) AddUnlockAchievement(std::string("s").append(std::to_string(static_cast<long long>(current->Order) + 1)));
  m_UserData.Achievements.push_back(ID);
  requestSave();
}

void BNUserDataManager::AddUnlockAchievement(const std::string& levelID) {
  UserLevelData* level = entry(levelID);
  if (!level) return;
  ++level->unlockAchievement;
  requestSave();
}

void BNUserDataManager::SetPageNum(int count) {
  m_UserData.pageNum = count;
  requestSave();
}

// Looks only at levels that have an entry, so it can be true while other levels of the table are
// still locked.
bool BNUserDataManager::IsUnLockAll() const {
  return std::all_of(m_UserData.Levels.begin(), m_UserData.Levels.end(),
                     [](const auto& item) { return item.second.Type == UserLevelData::Won; });
}
