/*
 * Runs the save file tool inside the test process, with string streams for its input and output,
 * and checks exit status, output and messages. The commands encode and decode convert between a
 * JSON progress record and a save file, while encrypt and decrypt pass any bytes through the
 * cipher. Status 0 means success, 1 means the data was refused, and 2 means the command line was
 * wrong.
 */
#include "otsave.h"

#include <gtest/gtest.h>

#include <sstream>

#include "data/ot_encrypt.h"
#include "engine/platform/json.h"
#include "temp_folder.h"

namespace {

struct ToolRun {
  int status;
  std::string out, err;
};

// The second argument of runOtsave is the application identifier, which decode uses as the key
// when no --key is given.
ToolRun otsave(std::vector<std::string> args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  int status = runOtsave(args, "com.example.game", in, out, err);
  return {status, out.str(), err.str()};
}

TEST(Otsave, EncodesAProgressRecordAndDecodesItBack) {
  TempDataFolder folder;
  std::string file = folder.file("UserData.oltra");
  ToolRun encoded = otsave({"encode", file}, R"({"IsFirst": false, "Levels": {"s1": {"ID": "s1", "Type": 2}}})");
  ASSERT_EQ(encoded.status, 0) << encoded.err;
  ToolRun decoded = otsave({"decode", file});
  ASSERT_EQ(decoded.status, 0) << decoded.err;
  auto json = engine::parseJson(decoded.out, "out").value();
  EXPECT_EQ(json["IsFirst"], false);
  EXPECT_EQ(json["SoundVolume"], 60) << "missing keys take first-run values";
  EXPECT_EQ(json["Levels"]["s1"]["Type"], 2);
  // A given --key replaces the default, so the file no longer deciphers, which counts as bad data
  // and not as bad usage.
  EXPECT_EQ(otsave({"decode", file, "--key", "other"}).status, 1);
}

TEST(Otsave, RefusesJsonThatIsNotAProgressRecord) {
  TempDataFolder folder;
  std::string file = folder.file("UserData.oltra");
  // Unlike the configuration tables, encode refuses keys it does not know and names their full
  // path, so a typing error such as IsFrist cannot silently lose a value.
  struct Case {
    const char* input;
    const char* message;
  } cases[] = {
      {"[1, 2]", "expected an object"},
      {R"({"SoundVolume": "loud"})", "SoundVolume: expected an integer"},
      {R"({"IsFrist": true})", "unknown key IsFrist"},
      {R"({"Levels": {"s1": {"Typ": 2}}})", "unknown key Levels.s1.Typ"},
      {"{", "bad JSON"},
  };
  for (const auto& c : cases) {
    ToolRun run = otsave({"encode", file}, c.input);
    EXPECT_EQ(run.status, 1) << c.input;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.input << ": " << run.err;
  }
  // One check after the loop covers all the cases, as none of them may create the file.
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(Otsave, RefusesNestingDeeperThanTheGameReads) {
  TempDataFolder folder;
  std::string file = folder.file("UserData.oltra");
  std::string deep(100000, '[');
  // The file is enciphered by hand because encode refuses such text, and decode needs it on disk
  // to be tested.
  OTBytes cipher = OTEncrypt::Encrypt(std::string_view(deep), "com.example.game");
  TempDataFolder::write(file, std::string(cipher.begin(), cipher.end()));
  for (ToolRun run : {otsave({"decode", file}), otsave({"encode", folder.file("other.oltra")}, deep)}) {
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(":1:257: bad JSON: nested deeper than 256 levels"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.file("other.oltra")));
}

TEST(Otsave, FiltersThroughTheRawCipher) {
  ToolRun raw = otsave({"encrypt", "--key", "k"}, "hello");
  EXPECT_EQ(raw.status, 0);
  // The raw output is exactly the cipher, with no line break added, since an extra byte would
  // damage it.
  EXPECT_EQ(OTBytes(raw.out.begin(), raw.out.end()), OTEncrypt::Encrypt(std::string_view("hello"), "k"));
  EXPECT_EQ(otsave({"decrypt", "--key", "k"}, raw.out).out, "hello");

  ToolRun text = otsave({"encrypt", "--key", "k", "--base64"}, "hello");
  EXPECT_EQ(text.out, OTEncrypt::EncryptToBase64String(std::string_view("hello"), "k") + "\n");
  // The Base64 output ends in a line break, which FromBase64 refuses, so decrypt has to drop it
  // before decoding.
  EXPECT_EQ(otsave({"decrypt", "--key", "k", "--base64"}, text.out).out, "hello");

  ToolRun wrong = otsave({"decrypt", "--key", "not k"}, raw.out);
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.err.find("length check failed"), std::string::npos);
}

TEST(Otsave, TakesTheKeyFromAProjectSettingByName) {
  const std::map<std::string, std::string> settings = {{"launchKey", "k"}};
  // Does the same as otsave above but also passes the project settings.
  auto run = [&](std::vector<std::string> args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    int status = runOtsave(args, "com.example.game", in, out, err, settings);
    return ToolRun{status, out.str(), err.str()};
  };
  ToolRun raw = run({"encrypt", "--key-setting", "launchKey"}, "hello");
  ASSERT_EQ(raw.status, 0) << raw.err;
  EXPECT_EQ(OTBytes(raw.out.begin(), raw.out.end()), OTEncrypt::Encrypt(std::string_view("hello"), "k"));
  // The setting's name is part of the command line, so an unknown one gives status 2, as does
  // naming two key sources at once.
  ToolRun missing = run({"encrypt", "--key-setting", "saveKey"}, "hello");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("no string setting \"saveKey\""), std::string::npos) << missing.err;
  EXPECT_EQ(run({"encrypt", "--key", "k", "--key-setting", "launchKey"}, "hello").status, 2);
}

TEST(Otsave, BadUsageExitsWith2) {
  // In turn: no command, an unknown one, decode without a file, encrypt without a key, --key
  // without its value, and an extra argument.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {}, {"frobnicate"}, {"decode"}, {"encrypt"}, {"decrypt", "--key"}, {"encrypt", "--key", "k", "file"}})
    EXPECT_EQ(otsave(args).status, 2) << (args.empty() ? "" : args[0]);
}

}  // namespace
