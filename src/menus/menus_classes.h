#pragma once
// One registration function per folder of the menus: its classes, and the start-up steps it
// gives the launch class. Each is defined in its own folder; registerMenusLibrary calls them all.
void registerWelcomeClasses();
void registerStageSelectClasses();
void registerAchievementClasses();
void registerSpecialLevelClasses();
void registerHexagonClasses();
