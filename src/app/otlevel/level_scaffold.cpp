/*
 * Generates the starting content of a new level as text and JSON values, without touching the
 * disk. The scene, its pictures, the level's tile, the configuration rows and a walkthrough that
 * plays it through are all built from the level number, and the scene and the bag row also share
 * an item id. These parts refer to one another by object names, positions and picture paths. A
 * change to one of them therefore usually has to be repeated in the others.
 */
#include "level_scaffold.h"

#include <regex>
#include <vector>

namespace {

// The viewBox equals the size in pixels, so the shapes of the body are placed in pixels.
std::string svg(int w, int h, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">\n" + body + "</svg>\n";
}

// The wall fills the 640 x 1136 stage and the floor covers it from y = 820 down. The dark strip
// from 808 to 822 comes last, because it lies over the seam between them.
std::string room(const std::string& wall) {
  return svg(640, 1136, "<rect width=\"640\" height=\"1136\" fill=\"" + wall +
                            "\"/>\n<rect y=\"820\" width=\"640\" height=\"316\" fill=\"#6B4A35\"/>\n"
                            "<rect y=\"808\" width=\"640\" height=\"14\" fill=\"#4F3426\"/>\n");
}

// Seven-segment digits, since the sheet's pictures carry no fonts.
std::string digits(const std::string& number, int x, int y, int h) {
  // Indexed by the digit. The letters are the usual segment names: a top, b upper right, c lower
  // right, d bottom, e lower left, f upper left, g middle; so 1 is "bc".
  static const char* kSegments[] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
  // Digit width and stroke follow from the height: h = 100 gives a width of 50 and a stroke of 12,
  // and the next digit starts 50 + 24 = 74 further right.
  int w = h / 2, t = h / 8;
  std::string out;
  for (char c : number) {
    // The character is used as an index without a check, so number may hold only the digits 0 to
    // 9; a minus sign would read outside the table.
    for (const char* s = kSegments[c - '0']; *s; ++s) {
      // Starts out as segment a, a bar across the top; the other cases change only what differs
      // from it.
      int sx = x, sy = y, sw = w, sh = t;
      switch (*s) {
        case 'a': break;
        case 'b': sx = x + w - t, sw = t, sh = h / 2; break;
        case 'c': sx = x + w - t, sy = y + h / 2, sw = t, sh = h / 2; break;
        case 'd': sy = y + h - t; break;
        case 'e': sy = y + h / 2, sw = t, sh = h / 2; break;
        case 'f': sw = t, sh = h / 2; break;
        // Raised by half a stroke so that it straddles the middle: y = 110, h = 100 and t = 12 put
        // it at 154.
        case 'g': sy = y + h / 2 - t / 2; break;
      }
      out += "<rect x=\"" + std::to_string(sx) + "\" y=\"" + std::to_string(sy) + "\" width=\"" + std::to_string(sw) +
             "\" height=\"" + std::to_string(sh) + "\" fill=\"#3A2E4D\"/>\n";
    }
    x += w + t * 2;
  }
  return out;
}

engine::Json texts(const char* en, const char* zhCn, const char* zhHk, const char* jp, const char* ko) {
  return {{"en", en}, {"zh-cn", zhCn}, {"zh-hk", zhHk}, {"jp", jp}, {"ko", ko}};
}

engine::Json sprite(const std::string& path, int order = 0) {
  return {{"type", "SpriteRenderer"}, {"sprite", path}, {"sortingLayerName", "Items"}, {"sortingOrder", order}};
}

using engine::Json;

// The actions are a list, not a Json: a braced list of one Json would copy that element with
// some compilers and make an array of it with others.
Json state(const std::string& name, std::vector<Json> actions = {}, Json transitions = nullptr) {
  // Empty actions and null transitions leave their keys out, so a resting state is just {"name":
  // "Open"}. Transitions map an event to the next state, as in {"TAP": "Opening"}.
  Json s = {{"name", name}};
  if (!actions.empty()) s["actions"] = std::move(actions);
  if (!transitions.is_null()) s["transitions"] = std::move(transitions);
  return s;
}

// An object at design pixels of its stage with a sprite, a collider the sprite's size and a machine.
Json thing(const std::string& name, int x, int y, const std::string& picture, int order, Json states) {
  // The lists are spelled out with Json::array because a braced list made up only of pairs that
  // start with a string would become an object. The machine takes the object's own name.
  return {{"name", name},
          {"components", Json::array({{{"type", "Transform"}, {"positionPx", {x, y}}}, sprite(picture, order),
                                      {{"type", "BoxCollider2D"}}})},
          {"stateMachines", Json::array({{{"name", name}, {"states", std::move(states)}}})}};
}

// Builds the level as a chain: a tap on Box opens it and activates Key, picking up Key yields the
// item itemId, and dropping that item on Door in the second stage wins. The same itemId has to go
// to itemRecord, which describes the item for the bag.
Json scene(int n, int itemId) {
  // Sprite paths leave out "Resources/" and the extension: BoxClosed of level 3 is
  // Levels/Level3/BoxClosed here and Resources/Levels/Level3/BoxClosed.svg in levelFiles.
  std::string art = "Levels/Level" + std::to_string(n) + "/";
  auto background = [&](const std::string& name) {
    return Json{{"name", "Background"},
                {"components", Json::array({{{"type", "SpriteRenderer"}, {"sprite", art + name}, {"sortingLayerName", "Background"}}})}};
  };
  // Merges the fields into an object that holds the type; without fields it stays {"type": ...}
  // alone.
  auto act = [](const std::string& type, const Json& fields = Json::object()) {
    Json a = {{"type", type}};
    a.update(fields);
    return a;
  };
  // walkthroughStub taps this position, 320 760, so moving the box means changing the script too.
  // The reference "Stage1/Key" likewise depends on the names of the key and its parent.
  Json box = thing("Box", 320, 760, art + "BoxClosed", 0, Json::array({
      state("Closed", {act("BNClickEvent", {{"Event", "TAP"}})}, {{"TAP", "Opening"}}),
      state("Opening", {act("SetSprite", {{"sprite", art + "BoxOpen"}}),
                        act("ActivateObject", {{"gameObject", {{"ref", "Stage1/Key"}}}, {"activate", true}})},
            {{"FINISHED", "Open"}}),
      state("Open")}));
  // The key waits hidden in the box.
  Json key = {{"name", "Key"}, {"active", false}};
  // Adds the rest of the object to the one begun above. The "active" key survives the update
  // because thing does not write it.
  key.update(thing("Key", 320, 640, "SpriteAtlas/ItemAtlas#Key", 1, Json::array({
      state("Wait", {act("BNPickUpItem", {{"ItemID", itemId}, {"IsExecute", false}, {"PickUpEvent", "PICKED"}})},
            {{"PICKED", "Taken"}}),
      state("Taken", {act("BNDestroySelf")})})));
  // The object's name is the one itemRecord lists under UseTarget. Opening moves on with OPENED,
  // the finish event of its 0.6 second Wait, so the open door is seen before the win.
  Json door = thing("Door", 320, 560, art + "DoorClosed", 0, Json::array({
      state("Locked", {act("BNItemDrop", {{"isDeleteItem", true}, {"Event", "UNLOCK"}})}, {{"UNLOCK", "Opening"}}),
      state("Opening", {act("SetSprite", {{"sprite", art + "DoorOpen"}}), act("BNAudioIDPlay", {{"audioID", "Unlock"}}),
                        act("Wait", {{"time", 0.6}, {"finishEvent", "OPENED"}})},
            {{"OPENED", "Won"}}),
      state("Won", {act("BNGameWin", {{"sprite", "UI/Result/TagEscaped"}})})}));
  // Stage1 has no Transform, while Stage2 is moved 8.55 along x so that the stages lie side by
  // side. Their things are placed in pixels of their own stage, which is why x = 320 serves both.
  // m_TotalStage has to follow when a stage is added.
  return {{"objects",
           Json::array({{{"name", "Main Camera"},
                         {"tag", "MainCamera"},
                         {"components", Json::array({{{"type", "Transform"}, {"position", {0, 0, -10}}},
                                                     {{"type", "Camera"}, {"backgroundColor", {0.184, 0.141, 0.259, 1}}}})}},
                        {{"name", "Level"},
                         {"components", Json::array({{{"type", "LevelScene"}, {"m_TotalStage", 2}, {"m_CurStage", 1}}})}},
                        {{"name", "Stage1"}, {"children", Json::array({background("Stage1Bg"), box, key})}},
                        {{"name", "Stage2"},
                         {"components", Json::array({{{"type", "Transform"}, {"position", {8.55, 0, 0}}}})},
                         {"children", Json::array({background("Stage2Bg"), door})}}})}};
}

// Indented JSON with lists of numbers on one line, as authors write them.
std::string readable(const Json& j) {
  // Matches a bracketed list of nothing but numbers, even when it is spread over several lines.
  static const std::regex kNumbers(R"(\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\])");
  // dump(1) indents by one space and puts each element on a line of its own, so a position takes
  // four lines until this pass makes it "[320, 760]".
  std::string text = j.dump(1), out;
  auto begin = std::sregex_iterator(text.begin(), text.end(), kNumbers);
  std::size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    // Copies what lies between the previous match and this one unchanged; last is the end of the
    // previous match.
    out += text.substr(last, static_cast<std::size_t>(it->position()) - last);
    out += "[" + std::regex_replace(it->str(1), std::regex(R"(,\s*)"), ", ") + "]";
    last = static_cast<std::size_t>(it->position() + it->length());
  }
  out += text.substr(last);
  // Objects of plain values (a component, an action) on one line too.
  static const std::regex kFlatObject(R"(\{\n\s*([^{}\[]*(?:\[[^\[\]{}]*\][^{}\[]*)*?)\n\s*\})");
  // This pass reads the first one's result and writes to a new string, because the iterators point
  // into out, which must not change meanwhile. The pattern admits no inner braces, so only
  // innermost objects are joined and those around them stay spread out.
  std::string flat;
  last = 0;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), kFlatObject); it != std::sregex_iterator(); ++it) {
    flat += out.substr(last, static_cast<std::size_t>(it->position()) - last);
    // Line breaks inside string values are written as escapes by dump, so this replaces layout
    // only: a component becomes {"positionPx": [320, 760], "type": "Transform"} on one line.
    flat += "{" + std::regex_replace(it->str(1), std::regex(R"(\n\s*)"), " ") + "}";
    last = static_cast<std::size_t>(it->position() + it->length());
  }
  // The text after the last match; without a match this is the whole string.
  return flat + out.substr(last);
}

// Has the 480 x 320 size that writeAnswerPicture cuts. The page number is 100 high from y = 110,
// which centres it vertically, and a single digit from x = 216 to 266 sits near the middle.
std::string answerPlaceholder(int n, int page) {
  // `otlevel answers` replaces pictures that carry this mark.
  return svg(480, 320, "<!-- otlevel placeholder: level " + std::to_string(n) + " answer page " + std::to_string(page) +
                           " -->\n<rect width=\"480\" height=\"320\" fill=\"#E9D8B4\"/>\n" +
                           digits(std::to_string(page), 216, 110, 100));
}

}  // namespace

std::vector<ScaffoldFile> levelFiles(int n, int itemId) {
  std::string level = "Level" + std::to_string(n);
  std::string art = "Resources/Levels/" + level + "/";
  // The scene file starts with // lines, so whatever reads it has to accept comments in JSON.
  std::string header = "// " + level + ", scaffolded by otlevel new-level: a tap opens the box and shows the key, the key\n"
                       "// goes into the bag, the next stage's door opens with it and the level is won.\n"
                       "// Walkthrough: tests/walkthroughs/" + level + ".script.\n";
  // Paths are relative to the assets folder. The picture names must match those scene() uses, and
  // the two Answer pictures those of answerRecord's pages 1 and 2.
  return {
      {"Scenes/" + level + ".json", header + readable(scene(n, itemId)) + "\n"},
      {art + "Stage1Bg.svg", room("#C9B79C")},
      {art + "Stage2Bg.svg", room("#A7B8C9")},
      {art + "BoxClosed.svg", svg(220, 140, "<rect x=\"4\" y=\"20\" width=\"212\" height=\"116\" rx=\"10\" fill=\"#B7743F\" stroke=\"#3A2E4D\" stroke-width=\"6\"/>\n"
                                             "<rect x=\"4\" y=\"4\" width=\"212\" height=\"34\" rx=\"8\" fill=\"#9A6A43\" stroke=\"#3A2E4D\" stroke-width=\"6\"/>\n")},
      {art + "BoxOpen.svg", svg(220, 140, "<rect x=\"4\" y=\"20\" width=\"212\" height=\"116\" rx=\"10\" fill=\"#8A5128\" stroke=\"#3A2E4D\" stroke-width=\"6\"/>\n"
                                           "<rect x=\"24\" y=\"34\" width=\"172\" height=\"30\" fill=\"#3A2E4D\"/>\n")},
      {art + "DoorClosed.svg", svg(300, 520, "<rect x=\"6\" y=\"6\" width=\"288\" height=\"508\" rx=\"12\" fill=\"#7A4E2D\" stroke=\"#3A2E4D\" stroke-width=\"8\"/>\n"
                                              "<circle cx=\"240\" cy=\"280\" r=\"16\" fill=\"#F5B841\" stroke=\"#3A2E4D\" stroke-width=\"4\"/>\n")},
      {art + "DoorOpen.svg", svg(300, 520, "<rect x=\"6\" y=\"6\" width=\"288\" height=\"508\" rx=\"12\" fill=\"#1E1A26\" stroke=\"#3A2E4D\" stroke-width=\"8\"/>\n"
                                            "<rect x=\"6\" y=\"6\" width=\"60\" height=\"508\" fill=\"#7A4E2D\" stroke=\"#3A2E4D\" stroke-width=\"6\"/>\n")},
      {art + "Answer1.svg", answerPlaceholder(n, 1)},
      {art + "Answer2.svg", answerPlaceholder(n, 2)},
  };
}

// At a height of 60 a digit is 30 wide and the next starts 44 further right: one digit covers x 52
// to 82, two reach 126. The 144 wide tile thus has room for numbers up to 99.
std::string tilePicture(int n) {
  return svg(144, 112, "<rect x=\"2\" y=\"2\" width=\"140\" height=\"108\" rx=\"14\" ry=\"14\" fill=\"#E9D8B4\" stroke=\"#3A2E4D\" stroke-width=\"4\"/>\n" +
                           digits(std::to_string(n), 52, 26, 60));
}

// The coordinates repeat scene(): 320 760 is the box, 320 640 the key, 320 560 the door. The first
// mark needs no point, since the next tap after its screenshot is at pixels. The second gives one,
// because a drag follows and readMarks takes only a tap.
std::string walkthroughStub(int n) {
  std::string id = "s" + std::to_string(n), level = "Level" + std::to_string(n), shot = "shots/level" + std::to_string(n);
  return "# " + level + ", scaffolded by otlevel new-level: the box, the key, the next stage's door.\n"
         "# The `# answer` lines mark the screenshots otlevel answers makes answer pages of.\n"
         "option --level " + id + "\n"
         "frames 3\n"
         "expect scene " + level + "\n"
         "# A first run opens the guide over the level.\n"
         "tap @OTUICanvas/GuidePanel/Box/OkBtn\n"
         "wait 0.5\n"
         "# answer " + std::to_string(n) + " 1\n"
         "screenshot " + shot + "_1_box.png\n"
         "# The box opens on a tap and shows the key.\n"
         "tap 320 760\n"
         "frames 2\n"
         "expect object @Stage1/Key active\n"
         "tap 320 640\n"
         "wait 0.8\n"
         "expect object @OTUICanvas/GameUI/BagItemPanel active\n"
         "tap @OTUICanvas/GameUI/BagItemPanel/OkBtn\n"
         "wait 0.8\n"
         "# The next stage: the key dragged from the bag onto the door wins the level.\n"
         "tap 598 540\n"
         "wait 0.5\n"
         "# answer " + std::to_string(n) + " 2 320 560\n"
         "screenshot " + shot + "_2_door.png\n"
         "drag @OTUICanvas/GameUI/BagPanel/List/Content/BagItem @Stage2/Door 0.6\n"
         "wait 2\n"
         "expect object @OTUICanvas/GameWinPanel active\n";
}

// The hint leaves the key unnamed; the answer pages are the ones that spell out the steps.
engine::Json tipRecord(int n) {
  return {{"LevelID", n},
          {"LangTxt", texts("Something in the box opens the door.", "盒子里的东西能打开门。", "盒子裡的東西能打開門。",
                            "箱の中の物でドアが開きます。", "상자 안에 있는 것으로 문을 열 수 있어요.")}};
}

// Page 1 gets the text about the box and any other number the one about the door, so a third page
// needs a case of its own.
engine::Json answerRecord(int n, int page) {
  engine::Json lang = page == 1 ? texts("Tap the box to open it, then tap the key to take it.",
                                        "点击盒子打开它，再点击钥匙把它拿走。", "點擊盒子打開它，再點擊鑰匙把它拿走。",
                                        "箱をタップして開け、鍵をタップして取ります。", "상자를 눌러 열고 열쇠를 눌러 가져가세요.")
                                : texts("Go to the next room and drag the key onto the door.", "去下一个房间，把钥匙拖到门上。",
                                        "去下一個房間，把鑰匙拖到門上。", "隣の部屋へ行き、鍵をドアにドラッグします。",
                                        "다음 방으로 가서 열쇠를 문으로 끌어다 놓으세요.");
  // TipImg has no "Resources/" and no extension, so Levels/Level3/Answer1 fits both the scaffolded
  // SVG and the PNG that otlevel answers writes beside it.
  return {{"LevelID", n}, {"TipImg", "Levels/Level" + std::to_string(n) + "/Answer" + std::to_string(page)}, {"LangTxt", lang}};
}

// The bag's row for the key. IconUrl is the sprite name the scene shows from ItemAtlas, and
// UseTarget holds the name of the scene's door. Combining and decomposing are switched off, so
// their item ids stay 0.
engine::Json itemRecord(int itemId) {
  return {{"ID", itemId},        {"IconUrl", "Key"},       {"IsUse", true},        {"UseTarget", {"Door"}},
          {"IsShow", false},     {"ShowUrl", ""},          {"IsCanCombine", false}, {"CombineItemID", 0},
          {"IsCanDecompose", false}, {"DecomposeItemID", 0}, {"IsPile", false},    {"NumPile", 1},
          {"Sound", "PickUp"},   {"CustomTemplate", ""},   {"Triggers", engine::Json::array()}};
}
