/*
 * Checks the cipher that OTEncrypt provides, its key handling and its Base64 form. Known vectors
 * fix the exact bytes, and round trips and damaged input cover the rest. The text is enciphered as
 * 32-bit words followed by a word holding its length in bytes, and that word is the only means of
 * noticing a wrong key or changed data. Decryption therefore returns an optional, which is empty
 * when the length does not fit.
 */
#include "data/ot_encrypt.h"

#include <gtest/gtest.h>

#include "engine/platform/json.h"

namespace {

// Reads two digits per byte, so "0aff" gives 10 and 255. A single digit left at the end is
// ignored, and std::stoi throws on a pair that does not start with a hex digit.
OTBytes fromHex(const std::string& hex) {
  OTBytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// Vectors computed once by an independent implementation of the same format.
TEST(Cipher, MatchesTheInteroperabilityVectors) {
  auto vectors = engine::loadJsonFile(std::string(OT_TEST_DATA) + "/data/xxtea_vectors.json");
  ASSERT_TRUE(vectors.ok()) << vectors.error();
  // Without a minimum count, an empty vector file would pass with nothing compared.
  ASSERT_GE(vectors.value().size(), 8u);
  for (const auto& v : vectors.value()) {
    // A vector gives its text and key either as a string or, for bytes that need not be valid
    // UTF-8, as hex.
    OTBytes plain = v.contains("plain") ? OTEncrypt::Utf8(v["plain"].get<std::string>()) : fromHex(v["plain_hex"]);
    OTBytes key = v.contains("key") ? OTEncrypt::Utf8(v["key"].get<std::string>()) : fromHex(v["key_hex"]);
    OTBytes cipher = fromHex(v["cipher_hex"]);
    std::string label = v.dump().substr(0, 60);
    EXPECT_EQ(OTEncrypt::Encrypt(plain, key), cipher) << label;
    EXPECT_EQ(OTEncrypt::EncryptToBase64String(plain, key), v["cipher_base64"].get<std::string>()) << label;
    EXPECT_EQ(OTEncrypt::Decrypt(cipher, key), plain) << label;
    EXPECT_EQ(OTEncrypt::DecryptBase64String(v["cipher_base64"].get<std::string>(), key), plain) << label;
  }
}

TEST(Cipher, SizeIsTheWholeWordsOfTheTextPlusTheLengthWord) {
  // Five bytes fill two words, and the length word makes three, so the cipher has 12 bytes.
  struct Case {
    std::size_t plain, cipher;
  } cases[] = {{1, 8}, {4, 8}, {5, 12}, {8, 12}, {9, 16}};
  for (const auto& c : cases)
    EXPECT_EQ(OTEncrypt::Encrypt(std::string(c.plain, 'x'), "key").size(), c.cipher) << c.plain << " bytes";
  // Empty text is the exception to the size rule: it gives no bytes at all, not even a length
  // word, and deciphers back to empty.
  EXPECT_TRUE(OTEncrypt::Encrypt(std::string(), "key").empty());
  EXPECT_EQ(OTEncrypt::Decrypt(OTBytes{}, "key"), OTBytes{});
}

TEST(Cipher, RoundTripsAndFixesTheKeyTo16Bytes) {
  OTBytes text = OTEncrypt::Utf8("{\"Levels\":{}} progress \xe5\xaf\x86");
  OTBytes five{1, 2, 3, 4, 5};
  OTBytes padded = five;
  // A short key is filled with zero bytes to 16 and a longer one is cut there, so keys that differ
  // only after byte 16 are the same key.
  padded.resize(16, 0);
  OTBytes longKey(20, 9), cut(16, 9);
  EXPECT_EQ(OTEncrypt::Encrypt(text, five), OTEncrypt::Encrypt(text, padded));
  EXPECT_EQ(OTEncrypt::Encrypt(text, longKey), OTEncrypt::Encrypt(text, cut));
  // The lengths lie on and beside word boundaries; 4097 is one byte more than 1024 whole words.
  for (std::size_t length : {1u, 3u, 4u, 7u, 100u, 4097u}) {
    OTBytes data(length);
    for (std::size_t i = 0; i < length; ++i) data[i] = static_cast<std::uint8_t>(i * 31 + 7);
    EXPECT_EQ(OTEncrypt::Decrypt(OTEncrypt::Encrypt(data, five), five), data) << length;
  }
}

TEST(Cipher, AnotherKeyOrDamageFailsTheLengthCheck) {
  OTBytes cipher = OTEncrypt::Encrypt(std::string(200, 'a'), "right key");
  // The cipher has 50 text words, so only a length from 197 to 200 is accepted. A wrong key turns
  // the length word into an arbitrary number, which almost surely falls outside that range.
  EXPECT_FALSE(OTEncrypt::Decrypt(cipher, "wrong key").has_value());
  OTBytes damaged = cipher;
  damaged[damaged.size() - 1] ^= 0x40;
  EXPECT_FALSE(OTEncrypt::Decrypt(damaged, "right key").has_value());
  OTBytes truncated(cipher.begin(), cipher.end() - 8);
  EXPECT_FALSE(OTEncrypt::Decrypt(truncated, "right key").has_value());
  EXPECT_FALSE(OTEncrypt::DecryptToString(cipher, "wrong key").has_value());
}

TEST(Cipher, APartialLastWordIsZeroFilled) {
  // Find a text whose cipher ends in two zero bytes: cut off, they must come back as zeros and
  // the text must decipher whole.
  OTBytes text(8), cipher;
  bool found = false;
  // Two given bytes are both zero about once in 65536 ciphers, so four million tries are ample.
  // The counter goes into the first four bytes to make each text different.
  for (std::uint32_t i = 0; i < (1u << 22) && !found; ++i) {
    for (int b = 0; b < 4; ++b) text[b] = static_cast<std::uint8_t>(i >> (8 * b));
    cipher = OTEncrypt::Encrypt(text, OTEncrypt::Utf8("k"));
    found = cipher[cipher.size() - 1] == 0 && cipher[cipher.size() - 2] == 0;
  }
  ASSERT_TRUE(found);
  // Eight bytes of text give a 12-byte cipher; the 10 bytes left are filled up to 12 again before
  // deciphering.
  OTBytes shortened(cipher.begin(), cipher.end() - 2);
  EXPECT_EQ(OTEncrypt::Decrypt(shortened, "k"), text);
}

// The length word must end the text inside the last text word: anything shorter leaves a whole
// word unused, anything longer reaches into the length word itself.
TEST(Cipher, TheLengthWordMustPointIntoTheLastTextWord) {
  const std::uint32_t key[4] = {0x01020304u, 0x05060708u, 0x090a0b0cu, 0x0d0e0f10u};
  OTBytes keyBytes;
  // The bytes go in with the lowest first, as the cipher reads words, so 0x01020304 becomes 04 03
  // 02 01 and both calls use the same key.
  for (std::uint32_t w : key)
    for (int b = 0; b < 4; ++b) keyBytes.push_back(static_cast<std::uint8_t>(w >> (8 * b)));
  struct Case {
    std::uint32_t length;  // for three text words (12 bytes) before the length word
    bool accepted;
  } cases[] = {{7, false}, {8, false}, {9, true}, {12, true}, {13, false}, {15, false}, {16, false}};
  for (const Case& c : cases) {
    // The words spell "abcdefghijkl". Enciphering them directly allows a false length word, which
    // Encrypt would not produce.
    std::uint32_t words[4] = {0x64636261u, 0x68676665u, 0x6c6b6a69u, c.length};
    OTEncrypt::EncipherWords(words, 4, key);
    OTBytes cipher;
    for (std::uint32_t w : words)
      for (int b = 0; b < 4; ++b) cipher.push_back(static_cast<std::uint8_t>(w >> (8 * b)));
    auto plain = OTEncrypt::Decrypt(cipher, keyBytes);
    EXPECT_EQ(plain.has_value(), c.accepted) << "length word " << c.length;
    if (plain) {
      EXPECT_EQ(plain->size(), c.length);
    }
  }
}

TEST(Cipher, Base64IsTheStandardPaddedAlphabet) {
  // The texts cover two, one and no padding characters, and the last one yields both + and /.
  struct Case {
    const char* plain;
    const char* encoded;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="}};
  for (const auto& c : cases) {
    EXPECT_EQ(OTEncrypt::ToBase64(OTEncrypt::Utf8(c.plain)), c.encoded);
    EXPECT_EQ(OTEncrypt::FromBase64(c.encoded), OTEncrypt::Utf8(c.plain));
  }
  // Refused in turn: a length that is not a multiple of four, a character outside the alphabet,
  // and a trailing line break.
  for (const char* bad : {"Zg=", "Z!==", "Zm9v\n"}) EXPECT_FALSE(OTEncrypt::FromBase64(bad).has_value()) << bad;
  EXPECT_FALSE(OTEncrypt::DecryptBase64StringToString("not base64", "k").has_value());
}

}  // namespace
