#pragma once
// Configuration tables: a JSON array of records read from a text resource at start-up (and again
// by an author's hot reload), kept in memory and looked up by key. A concrete table derives from
// one template with itself as TManager, so it is reached as TManager::SP(). Look-ups never
// create entries and never log. Main thread.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "data/json_mapper.h"
#include "engine/platform/log.h"

class ITabItem {
 public:
  virtual ~ITabItem() = default;
};

template <class TKey1>
class ITabItemWith1Key : public ITabItem {
 public:
  virtual TKey1 GetKey1() const = 0;
};

template <class TKey1, class TKey2>
class ITabItemWith2Key : public ITabItemWith1Key<TKey1> {
 public:
  virtual TKey2 GetKey2() const = 0;
};

class IConfigManager {
 public:
  virtual ~IConfigManager() = default;
  // Loads the table from the text of a resource (nullopt: the resource is missing). `source`
  // names the resource in error messages. True when the text was loaded.
  virtual bool Init(const std::optional<std::string>& text, std::string_view source = "table") = 0;
  // Init with the text of the resource at `path` ("Configs/LevelCfg").
  bool InitFromResource(const std::string& path);
  // Loads the table again from new text (hot reload). Text that does not load leaves the records
  // held before, untouched: a table is never left half loaded. True when the new text loaded.
  virtual bool Reload(const std::optional<std::string>& text, std::string_view source) = 0;
  bool ReloadFromResource(const std::string& path);
};

// The records of a table and its reload: the new text is read into an empty table, and the old
// records come back when it does not load. A table's Init fills only m_ItemTable before it can
// fail, so restoring m_ItemTable restores the whole table.
template <class Table>
class CfgTableStore : public IConfigManager {
 public:
  const Table& ItemTable() const { return m_ItemTable; }

  bool Reload(const std::optional<std::string>& text, std::string_view source) final {
    Table previous = std::exchange(m_ItemTable, Table{});
    if (Init(text, source)) return true;
    m_ItemTable = std::move(previous);
    return false;
  }

 protected:
  Table m_ItemTable;
};

namespace cfg_detail {

// The loader's log lines keep their placeholders unfilled; tools and players grep for them as
// they stand.
inline constexpr const char* kTextNull = "[ERROR] Failed to init TabManager:{0}, text is null";
inline constexpr const char* kAlreadyInited = "[ERROR] Failed to init TabManager:{0}, already inited";
inline constexpr const char* kMultiKey = "[ERROR] Failed to init TabManager:{0}, multi key:{1}, line:{2}";
inline constexpr const char* kMultiKey2 = "[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}, line:{2}";

// The common start of Init: the records of the text, or nullopt (logged) when nothing loads.
// Text that is not an array of records is reported with the source, the place and the reason.
template <class TItem>
std::optional<std::vector<TItem>> readRecords(const std::optional<std::string>& text, bool alreadyLoaded,
                                              std::string_view source) {
  if (!text) {
    // The fixed line below cannot say which table it means, so the line before it does.
    engine::log::info("Tables: no text for " + std::string(source));
    engine::log::info(kTextNull);
    return std::nullopt;
  }
  if (alreadyLoaded) {
    engine::log::info(kAlreadyInited);
    return std::nullopt;
  }
  auto records = JsonMapper::ToObject<std::vector<TItem>>(*text, source);
  if (!records) {
    engine::log::error(records.error());
    return std::nullopt;
  }
  return std::move(records.value());
}

}  // namespace cfg_detail

// Records by one unique key, in ascending key order; the first record of a duplicated key wins.
template <class TManager, class TKey, class TItem>
class CCfg1KeyMgrTemplate : public OTSingleton<TManager>, public CfgTableStore<std::map<TKey, TItem>> {
 public:
  using Table = std::map<TKey, TItem>;

  bool Init(const std::optional<std::string>& text, std::string_view source = "table") override {
    auto records = cfg_detail::readRecords<TItem>(text, !m_ItemTable.empty(), source);
    if (!records) return false;
    for (auto& record : *records) {
      TKey key = record.GetKey1();
      if (m_ItemTable.count(key)) {
        engine::log::info(cfg_detail::kMultiKey);
        continue;
      }
      m_ItemTable.emplace(std::move(key), std::move(record));
    }
    return true;
  }

  // The record, or nullptr. Valid until the table is reloaded (an author's hot reload, between
  // frames).
  const TItem* GetConfig(const TKey& key) const {
    auto it = m_ItemTable.find(key);
    return it == m_ItemTable.end() ? nullptr : &it->second;
  }
  bool Has(const TKey& key) const { return m_ItemTable.count(key) != 0; }
  const TItem* operator[](const TKey& key) const { return GetConfig(key); }

 protected:
  using CfgTableStore<Table>::m_ItemTable;
};

// Records grouped by their first key; each group keeps the text's order.
template <class TManager, class TKey1, class TItem>
class CCfg1GroupMgrTemplate : public OTSingleton<TManager>, public CfgTableStore<std::map<TKey1, std::vector<TItem>>> {
 public:
  using Table = std::map<TKey1, std::vector<TItem>>;

  bool Init(const std::optional<std::string>& text, std::string_view source = "table") override {
    auto records = cfg_detail::readRecords<TItem>(text, !m_ItemTable.empty(), source);
    if (!records) return false;
    for (auto& record : *records) m_ItemTable[record.GetKey1()].push_back(std::move(record));
    return true;
  }

  // The group, or nullptr.
  const std::vector<TItem>* GetGroup(const TKey1& key1) const {
    auto it = m_ItemTable.find(key1);
    return it == m_ItemTable.end() ? nullptr : &it->second;
  }
  const std::vector<TItem>* operator[](const TKey1& key1) const { return GetGroup(key1); }

 protected:
  using CfgTableStore<Table>::m_ItemTable;
};

// Records by a pair of keys. A duplicated pair stops the loading: the records before it stay.
template <class TManager, class TKey1, class TKey2, class TItem>
class CCfg2KeyMgrTemplate : public OTSingleton<TManager>,
                            public CfgTableStore<std::map<TKey1, std::map<TKey2, TItem>>> {
 public:
  using Group = std::map<TKey2, TItem>;
  using Table = std::map<TKey1, Group>;

  bool Init(const std::optional<std::string>& text, std::string_view source = "table") override {
    auto records = cfg_detail::readRecords<TItem>(text, !m_ItemTable.empty(), source);
    if (!records) return false;
    for (auto& record : *records) {
      Group& group = m_ItemTable[record.GetKey1()];
      TKey2 key2 = record.GetKey2();
      if (group.count(key2)) {
        engine::log::info(cfg_detail::kMultiKey2);
        return false;
      }
      group.emplace(std::move(key2), std::move(record));
    }
    return true;
  }

  const TItem* GetConfig(const TKey1& key1, const TKey2& key2) const {
    const Group* group = GetGroup(key1);
    if (!group) return nullptr;
    auto it = group->find(key2);
    return it == group->end() ? nullptr : &it->second;
  }
  const Group* GetGroup(const TKey1& key1) const {
    auto it = m_ItemTable.find(key1);
    return it == m_ItemTable.end() ? nullptr : &it->second;
  }
  bool Has(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2) != nullptr; }
  const Group* operator[](const TKey1& key1) const { return GetGroup(key1); }
  const TItem* operator()(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2); }

 protected:
  using CfgTableStore<Table>::m_ItemTable;
};

// Records in the text's order.
template <class TManager, class TItem>
class CCfgListMgrTemplate : public OTSingleton<TManager>, public CfgTableStore<std::vector<TItem>> {
 public:
  using Table = std::vector<TItem>;

  bool Init(const std::optional<std::string>& text, std::string_view source = "table") override {
    auto records = cfg_detail::readRecords<TItem>(text, !m_ItemTable.empty(), source);
    if (!records) return false;
    m_ItemTable = std::move(*records);
    return true;
  }

  // The record at the position, or nullptr past the end.
  const TItem* operator[](std::size_t index) const { return index < m_ItemTable.size() ? &m_ItemTable[index] : nullptr; }

 protected:
  using CfgTableStore<Table>::m_ItemTable;
};

namespace cfg_detail {

// The records of a keyed table in ascending key order, as a list of copies.
template <class Table>
auto valuesOf(const Table& table) {
  std::vector<typename Table::mapped_type> values;
  values.reserve(table.size());
  for (const auto& [key, value] : table) values.push_back(value);
  return values;
}

}  // namespace cfg_detail
