#pragma once
// One checked way into the native plugin's other-SDK side (the phone maker's game centre), for
// every button and platform that calls it. Main thread.
#include <string>

// Calls CustomMethod(sdkName, methodName) of the plugin's other-SDK object. Before the plugin and
// that side are started (or with no other-SDK configuration) there is no object: the call is
// skipped with a log line naming `caller`, and the answer is false.
bool CallOtherSDKMethod(const std::string& caller, const std::string& sdkName, const std::string& methodName);
