#pragma once
// One problem validate found: where it is (a file relative to the content tree and a JSON
// pointer into it) and what to do about it.
#include <string>
#include <vector>

struct Finding {
  std::string file;     // e.g. "Scenes/Level1.json"
  std::string path;     // JSON pointer, e.g. "/objects/3/components/1/AchievementID"; "" for the whole file
  std::string message;  // what is wrong
  std::string hint;     // how to mend it
};

using Findings = std::vector<Finding>;

// "file: /path: message; fix: hint" on one line, so a finding can be found with grep.
std::string formatFinding(const Finding& f);

// A loader message "FILE: at /PATH: REASON" as a finding (file made relative to root); the
// hint is chosen from the reason.
Finding findingFromLoaderError(const std::string& error, const std::string& root);

// "/a/0/b" from keys, each escaped as JSON pointers need.
std::string pointerJoin(const std::string& base, const std::string& key);

// "1, 2, 3" (at most the first 12 values) for the hints that list what would be valid.
std::string listOf(const std::vector<std::string>& values);
