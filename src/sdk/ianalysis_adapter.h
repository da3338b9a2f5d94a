#pragma once
// What the game's analytics facade forwards to: the analytics side of a platform. Main thread.
#include <map>
#include <string>
#include <variant>

// A parameter of a custom event: none, a text or a number.
using OTAnalysisValue = std::variant<std::monostate, std::string, double>;
using OTAnalysisParams = std::map<std::string, OTAnalysisValue>;

class IAnalysisAdapter {
 public:
  virtual ~IAnalysisAdapter() = default;
  virtual void CustomEvent(const std::string& eventID, const OTAnalysisParams& parameters) = 0;
  virtual void onBegin(const std::string& missionID) = 0;
  virtual void onCompleted(const std::string& missionID) = 0;
  virtual void onFaild(const std::string& missionID, const std::string& cause) = 0;
};
