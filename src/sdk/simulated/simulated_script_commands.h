#pragma once
// The script command "expect analytics EVENT MISSION": the simulated plugin's analytics log in
// the data folder holds a line of that report (onBegin s1, onCompleted 观看视频, ...).
void registerSimulatedPluginScriptCommands();
