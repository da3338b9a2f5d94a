#pragma once
// What the player registers before it starts: the game and everything it builds on (the
// director, the UI, audio and the engine's layers). The sample scenes' code is not part of it;
// otgame-samples adds it.
namespace otgame {

void registerPlayerLibraries();

}  // namespace otgame
