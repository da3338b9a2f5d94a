// Save decoding into the progress record: the bytes as the content of a save file, and the bytes
// as the text a save deciphers to (enciphered noise almost never deciphers, so without the second
// the search would not reach the record's mapping).
#include "data/ot_encrypt.h"
#include "data/user_data_manager.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::prepareProcess();
  const std::string_view key = "com.pelorin.escape";
  const std::string text = fuzz::text(data, size);
  (void)OTDecodeUserData(text, "UserData.oltra", key);
  const OTBytes enciphered = OTEncrypt::Encrypt(text, key);
  (void)OTDecodeUserData(std::string(enciphered.begin(), enciphered.end()), "UserData.oltra", key);
  return 0;
}
