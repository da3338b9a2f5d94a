#pragma once
// otsave: reads and writes the game's enciphered save files and filters data through the raw
// cipher, for players and authors.
//   otsave decode FILE [--key KEY]            print the save as JSON
//   otsave encode FILE [--key KEY]            write a save from a progress record on stdin
//   otsave encrypt --key KEY [--base64]       stdin -> stdout, enciphered
//   otsave decrypt --key KEY [--base64]       stdin -> stdout, deciphered
// Exit status: 0 done, 1 the data was refused or does not decipher, 2 bad usage.
#include <iosfwd>
#include <string>
#include <vector>

// `defaultKey` is used by decode and encode without --key (the game's application identifier).
int runOtsave(const std::vector<std::string>& args, const std::string& defaultKey, std::istream& in, std::ostream& out,
              std::ostream& err);
