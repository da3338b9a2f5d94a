// The cipher on any bytes: deciphering them (raw and as Base64 text) gives bytes or nothing,
// and any bytes enciphered and deciphered again, or written as Base64 and read back, are the
// same bytes.
#include "data/ot_encrypt.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view key = "com.pelorin.escape";
  const OTBytes bytes(data, data + size);
  const std::string text = fuzz::text(data, size);

  (void)OTEncrypt::DecryptToString(bytes, key);
  (void)OTEncrypt::DecryptBase64StringToString(text, key);
  // A key taken from the input: short, long and empty keys are padded or cut, never read past.
  const std::size_t keyLength = size ? data[0] % 24 : 0;
  (void)OTEncrypt::Decrypt(bytes, std::string_view(text).substr(0, keyLength));

  if (OTEncrypt::Decrypt(OTEncrypt::Encrypt(bytes, key), key) != bytes) __builtin_trap();
  if (OTEncrypt::FromBase64(OTEncrypt::ToBase64(bytes)) != bytes) __builtin_trap();
  return 0;
}
