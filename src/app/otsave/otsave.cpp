/*
 * Turns an argument list into one of four jobs and returns the exit status. runOtsave has parse
 * check the whole command line, then settles the key, then hands the options to decode, encode or
 * filter. Those three dereference the key without a test, so they rely on that order. Input and
 * results travel through the streams passed in, except for the save file that decode reads and
 * encode writes. Errors go to err, leaving out to carry results alone.
 */
#include "otsave.h"

#include <iostream>
#include <iterator>
#include <optional>
#include <set>

#include "data/ot_encrypt.h"
#include "data/user_data.h"
#include "engine/platform/json.h"

namespace {

// Goes to out when help is asked for, and to err below the message when the command line is
// refused.
constexpr const char* kUsage =
    "usage: otsave decode FILE [--key KEY]\n"
    "       otsave encode FILE [--key KEY]   (progress JSON on stdin)\n"
    "       otsave encrypt --key KEY [--base64]\n"
    "       otsave decrypt --key KEY [--base64]\n"
    "       (--key-setting NAME: the key is the project setting NAME)\n";

// After a successful parse at most one of key and keySetting is set. Neither being set is possible
// only for decode and encode, which then fall back on the default key.
struct Options {
  std::string command;
  std::string file;
  std::optional<std::string> key;
  std::optional<std::string> keySetting;
  bool base64 = false;
};

// The caller must pass in an empty problem: its being empty at the end is what marks the command
// line as good, so leftover text would refuse valid arguments.
std::optional<Options> parse(const std::vector<std::string>& args, std::string& problem) {
  Options o;
  if (args.empty()) {
    problem = "no command";
    return std::nullopt;
  }
  o.command = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--key") {
      if (i + 1 >= args.size()) {
        problem = "--key needs a value";
        return std::nullopt;
      }
      // Stepping i over the value keeps it from being read as an option or a FILE, so a key may
      // itself start with a dash. When the option is repeated, the last value wins.
      o.key = args[++i];
    } else if (a == "--key-setting") {
      if (i + 1 >= args.size()) {
        problem = "--key-setting needs a setting name";
        return std::nullopt;
      }
      o.keySetting = args[++i];
    } else if (a == "--base64") {
      o.base64 = true;
    } else if (!a.empty() && a[0] == '-') {
      problem = "unknown option " + a;
      return std::nullopt;
    } else if (o.file.empty()) {
      o.file = a;
    } else {
      problem = "unexpected argument " + a;
      return std::nullopt;
    }
  }
  bool fileCommand = o.command == "decode" || o.command == "encode";
  bool filterCommand = o.command == "encrypt" || o.command == "decrypt";
  // Only the first problem that matches is reported. For example "encrypt a.bin" without a key is
  // told that encrypt takes no FILE, not that the key is missing.
  if (!fileCommand && !filterCommand) problem = "unknown command " + o.command;
  else if (fileCommand && o.file.empty()) problem = o.command + " needs a FILE";
  else if (fileCommand && o.base64) problem = "--base64 is for encrypt and decrypt";
  else if (filterCommand && !o.file.empty()) problem = o.command + " reads stdin and takes no FILE";
  else if (o.key && o.keySetting) problem = "--key and --key-setting exclude each other";
  else if (filterCommand && !o.key && !o.keySetting) problem = o.command + " needs --key KEY or --key-setting NAME";
  if (!problem.empty()) return std::nullopt;
  return o;
}

// Used for Base64 input alone, where a trailing newline is usual; raw cipher bytes may happen to
// equal blanks and must stay whole. For " QUJD\n" begin is 1 and end is 4, so 4 characters are
// kept. Text that is all blanks gives an empty string.
std::string trimmed(const std::string& text) {
  std::size_t end = text.find_last_not_of(" \t\r\n");
  std::size_t begin = text.find_first_not_of(" \t\r\n");
  return begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
}

// Keys a record does not have are refused: a misspelt key would otherwise vanish silently.
template <class Record>
std::optional<std::string> unknownKey(const engine::Json& object, const std::string& place) {
  std::set<std::string> known;
  // Unpacks the record's field descriptions and inserts each name, so a field added to Fields() is
  // accepted here without further change.
  std::apply([&](const auto&... field) { (known.insert(field.name), ...); }, Record::Fields());
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!known.count(it.key())) return place + it.key();
  return std::nullopt;
}

// Prints the JSON as parsed, without mapping it to UserData, so keys the record does not know are
// still shown.
int decode(const Options& o, std::ostream& out, std::ostream& err) {
  auto raw = engine::readTextFile(o.file);
  if (!raw) {
    err << "otsave: " << raw.error() << "\n";
    return 1;
  }
  const std::string& bytes = raw.value();
  auto text = OTEncrypt::DecryptToString(OTBytes(bytes.begin(), bytes.end()), *o.key);
  if (!text) {
    err << "otsave: " << o.file << ": does not decipher with this key (wrong key, damaged or truncated)\n";
    return 1;
  }
  auto json = engine::parseJson(*text, o.file);
  if (!json) {
    err << "otsave: " << json.error() << "\n";
    return 1;
  }
  out << json.value().dump(2) << "\n";
  return 0;
}

// All checks come before the write, so refused input leaves the existing save as it was.
int encode(const Options& o, std::istream& in, std::ostream& err) {
  auto input = engine::readTextStream(in, "stdin");
  if (!input) {
    err << "otsave: " << input.error() << "\n";
    return 1;
  }
  auto json = engine::parseJson(input.value(), "stdin");
  if (!json) {
    err << "otsave: " << json.error() << "\n";
    return 1;
  }
  auto record = JsonMapper::FromJson<UserData>(json.value(), "stdin");
  if (!record) {
    err << "otsave: not a progress record: " << record.error() << "\n";
    return 1;
  }
  // The top-level keys are checked first, then those of each level until one is stray. The prefix
  // tells where it was found: an unknown key Foo in level entry 7 is reported as Levels.7.Foo.
  std::optional<std::string> stray = unknownKey<UserData>(json.value(), "");
  for (auto it = json.value()["Levels"].begin(); !stray && json.value().contains("Levels") && it != json.value()["Levels"].end(); ++it)
    stray = unknownKey<UserLevelData>(it.value(), "Levels." + it.key() + ".");
  if (stray) {
    err << "otsave: not a progress record: stdin: unknown key " << *stray << "\n";
    return 1;
  }
  // Enciphers the record written out anew, not the text from stdin, so the input's own spacing
  // does not reach the save.
  OTBytes cipher = OTEncrypt::Encrypt(std::string_view(JsonMapper::ToJson(record.value())), *o.key);
  // The previous save is kept as a backup, and mode 0600 lets only the file's owner read and write
  // the new one.
  auto written = engine::writeFileAtomic(o.file, std::string(cipher.begin(), cipher.end()), /*keepBackup=*/true, 0600);
  if (!written) {
    err << "otsave: " << written.error() << "\n";
    return 1;
  }
  return 0;
}

// parse lets only four commands through and runOtsave takes out decode and encode, so whatever is
// not encrypt here is decrypt.
int filter(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
  auto read = engine::readTextStream(in, "stdin");
  if (!read) {
    err << "otsave: " << read.error() << "\n";
    return 1;
  }
  const std::string& input = read.value();
  if (o.command == "encrypt") {
    if (o.base64) out << OTEncrypt::EncryptToBase64String(std::string_view(input), *o.key) << "\n";
    else {
      OTBytes cipher = OTEncrypt::Encrypt(std::string_view(input), *o.key);
      // Written by length and without a newline, since cipher bytes may include zeros and an extra
      // byte would become part of the data.
      out.write(reinterpret_cast<const char*>(cipher.data()), static_cast<std::streamsize>(cipher.size()));
    }
    return 0;
  }
  std::optional<OTBytes> plain = o.base64 ? OTEncrypt::DecryptBase64String(trimmed(input), *o.key)
                                          : OTEncrypt::Decrypt(OTBytes(input.begin(), input.end()), *o.key);
  if (!plain) {
    err << "otsave: stdin does not decipher: the length check failed (wrong key, damaged or truncated data"
        << (o.base64 ? ", or not Base64" : "") << ")\n";
    return 1;
  }
  out.write(reinterpret_cast<const char*>(plain->data()), static_cast<std::streamsize>(plain->size()));
  return 0;
}

}  // namespace

int runOtsave(const std::vector<std::string>& args, const std::string& defaultKey, std::istream& in, std::ostream& out,
              std::ostream& err, const std::map<std::string, std::string>& settings) {
  // Must come before parse, which would take the word for an unknown command. Help is recognised
  // only as the first argument.
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  std::string problem;
  auto options = parse(args, problem);
  if (!options) {
    err << "otsave: " << problem << "\n" << kUsage;
    return 2;
  }
  // parse has already refused --key together with --key-setting, so this overwrites no key the
  // user gave. An unknown setting name counts as bad usage, not bad data.
  if (options->keySetting) {
    auto it = settings.find(*options->keySetting);
    if (it == settings.end()) {
      err << "otsave: the project settings have no string setting \"" << *options->keySetting << "\"\n";
      return 2;
    }
    options->key = it->second;
  }
  if (!options->key) options->key = defaultKey;
  if (options->command == "decode") return decode(*options, out, err);
  if (options->command == "encode") return encode(*options, in, err);
  return filter(*options, in, out, err);
}
