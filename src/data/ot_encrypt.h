#pragma once
// The framework's cipher: XXTEA over whole byte strings with the plaintext's length appended as
// a little-endian word before enciphering, a key fixed to 16 bytes (zero-padded or cut), and
// Base64 (RFC 4648, "=" padding, no line breaks) text forms. Byte-compatible with the common
// XXTEA libraries that use the same appended-length format. Pure functions; any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using OTBytes = std::vector<std::uint8_t>;

class OTEncrypt {
 public:
  static constexpr std::uint32_t delta = 0x9E3779B9u;

  // Empty data stays empty; otherwise 4 x (ceil(L / 4) + 1) bytes.
  static OTBytes Encrypt(const OTBytes& data, const OTBytes& key);
  static OTBytes Encrypt(std::string_view data, const OTBytes& key);
  static OTBytes Encrypt(const OTBytes& data, std::string_view key);
  static OTBytes Encrypt(std::string_view data, std::string_view key);

  static std::string EncryptToBase64String(const OTBytes& data, const OTBytes& key);
  static std::string EncryptToBase64String(std::string_view data, const OTBytes& key);
  static std::string EncryptToBase64String(const OTBytes& data, std::string_view key);
  static std::string EncryptToBase64String(std::string_view data, std::string_view key);

  // nullopt when the deciphered length word does not fit the data (wrong key, damage,
  // truncation). Empty data gives empty bytes.
  static std::optional<OTBytes> Decrypt(const OTBytes& data, const OTBytes& key);
  static std::optional<OTBytes> Decrypt(const OTBytes& data, std::string_view key);
  // nullopt also when the text is not Base64.
  static std::optional<OTBytes> DecryptBase64String(std::string_view data, const OTBytes& key);
  static std::optional<OTBytes> DecryptBase64String(std::string_view data, std::string_view key);
  // The deciphered bytes as UTF-8 text; nullopt when they do not decipher.
  static std::optional<std::string> DecryptToString(const OTBytes& data, const OTBytes& key);
  static std::optional<std::string> DecryptToString(const OTBytes& data, std::string_view key);
  static std::optional<std::string> DecryptBase64StringToString(std::string_view data, const OTBytes& key);
  static std::optional<std::string> DecryptBase64StringToString(std::string_view data, std::string_view key);

  // In-place XXTEA on whole words (fewer than 2 words are left unchanged); k is the fixed key.
  static void EncipherWords(std::uint32_t* v, std::size_t n, const std::uint32_t k[4]);
  static void DecipherWords(std::uint32_t* v, std::size_t n, const std::uint32_t k[4]);

  static std::string ToBase64(const OTBytes& data);
  static std::optional<OTBytes> FromBase64(std::string_view text);

  static OTBytes Utf8(std::string_view text) { return OTBytes(text.begin(), text.end()); }
};
