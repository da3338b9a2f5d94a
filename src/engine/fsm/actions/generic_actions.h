#pragma once
// The generic actions for authors, one group per file; each function registers its group's
// classes with the class registry. registerFsmLibrary() calls them all.
namespace engine {

void registerObjectActions();    // ActivateObject, DestroyObject
void registerEventActions();     // SendEvent, Wait, NextFrameEvent, Log
void registerVariableActions();  // Set/Add/Compare/Switch of int, bool, float, string, vector
void registerCallActions();      // CallMethod, SetMachineVariable, LoadScene
void registerDisplayActions();   // SetSprite, SetColor, SetAlpha, SetText
void registerTweenActions();     // TweenPosition, TweenScale, TweenRotation, TweenAlpha

}  // namespace engine
