#pragma once
// An answer page's picture cut from a walkthrough's screenshot: the part of the screen around
// the point the next tap lands on, with a ring on that point.
#include <string>

#include "engine/platform/result.h"

// The size of an answer page's picture (the answer panel shows it at this size).
constexpr int kAnswerWidth = 480, kAnswerHeight = 320;

// Reads the screenshot (PNG), cuts kAnswerWidth x kAnswerHeight around (x, y) (screenshot pixels,
// origin top left; kept inside the screenshot), rings the point and writes the PNG atomically.
engine::Status writeAnswerPicture(const std::string& screenshot, int x, int y, const std::string& out);
