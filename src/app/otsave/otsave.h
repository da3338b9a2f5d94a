#pragma once
// otsave: reads and writes the game's enciphered save files and filters data through the raw
// cipher, for players and authors.
//   otsave decode FILE [--key KEY]            print the save as JSON
//   otsave encode FILE [--key KEY]            write a save from a progress record on stdin
//   otsave encrypt --key KEY [--base64]       stdin -> stdout, enciphered
//   otsave decrypt --key KEY [--base64]       stdin -> stdout, deciphered
// Instead of --key KEY, --key-setting NAME takes the key from the string setting NAME of the
// project settings (the launch key is the setting "launchKey"), so build steps never spell it.
// Exit status: 0 done, 1 the data was refused or does not decipher, 2 bad usage.
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

// `defaultKey` is used by decode and encode without --key (the game's application identifier);
// `settings` are the string settings of the project settings, by name.
int runOtsave(const std::vector<std::string>& args, const std::string& defaultKey, std::istream& in, std::ostream& out,
              std::ostream& err, const std::map<std::string, std::string>& settings = {});
