/*
 * Turns byte strings into XXTEA ciphertext and back, with Base64 text as an optional outer form.
 * Encrypt packs the data into 32-bit words, appends the length and runs encipher; Decrypt runs
 * decipher and uses that last word to find where the text ends. The string and Base64 overloads
 * convert their arguments and end up in these two. Both directions use the same fixKey and mx,
 * while the round count is written in each and has to stay equal. Changing any of this makes data
 * enciphered earlier unreadable. No state is kept between calls.
 */
#include "data/ot_encrypt.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

using Word = std::uint32_t;

// Little-endian packing, written byte by byte so the result does not depend on the host; only
// big-endian hosts call these (little-endian ones work on the bytes in place).
[[maybe_unused]] std::vector<Word> toWords(const std::uint8_t* data, std::size_t length, bool appendLength) {
  // Rounds up: 5 bytes need 2 words, and with appendLength a third word holds the 5. Unused bytes
  // of the last data word stay zero.
  std::size_t n = length / 4 + (length % 4 != 0 ? 1 : 0);
  std::vector<Word> words(appendLength ? n + 1 : n, 0);
  if constexpr (std::endian::native == std::endian::little) {
    std::copy(data, data + length, reinterpret_cast<std::uint8_t*>(words.data()));
  } else {
    // Byte i goes to word i / 4 at bit 8 * (i % 4), so the bytes 1, 2, 3, 4 become 0x04030201.
    for (std::size_t i = 0; i < length; ++i) words[i >> 2] |= static_cast<Word>(data[i]) << ((i & 3) * 8);
  }
  if (appendLength) words[n] = static_cast<Word>(length);
  return words;
}

// The length must not exceed 4 * words.size(), because both branches read that many bytes without
// a check.
[[maybe_unused]] OTBytes toBytes(const std::vector<Word>& words, std::size_t length) {
  OTBytes bytes(length);
  if constexpr (std::endian::native == std::endian::little) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(words.data());
    std::copy(raw, raw + length, bytes.data());
  } else {
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(words[i >> 2] >> ((i & 3) * 8));
  }
  return bytes;
}

// Bytes after the 16th are ignored and absent ones count as zero, so a 20-byte key acts like its
// first 16 bytes. Shifts give the same words on either byte order.
std::array<Word, 4> fixKey(const OTBytes& key) {
  std::array<Word, 4> k{0, 0, 0, 0};
  std::size_t used = key.size() < 16 ? key.size() : 16;
  for (std::size_t i = 0; i < used; ++i) k[i >> 2] |= static_cast<Word>(key[i]) << ((i & 3) * 8);
  return k;
}

// The mixing term for word p: z is its left neighbour and y its right one, wrapping round the ends
// of the array. (p & 3) ^ e stays within 0 to 3 and so is a valid index into k: p = 5 and e = 2
// give 1 ^ 2 = 3. The cipher depends on unsigned arithmetic wrapping.
inline Word mx(Word sum, Word y, Word z, std::size_t p, Word e, const Word* k) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// '=' gives -1 like any other foreign character, so FromBase64 has to deal with padding before it
// calls this.
int base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::string asText(const OTBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

namespace {

// Word access to an array of words, or to a byte buffer read as little-endian words (through
// memcpy, which compiles to plain loads and stores and keeps the aliasing rules).
struct WordArray {
  Word* v;
  Word get(std::size_t i) const { return v[i]; }
  void set(std::size_t i, Word w) const { v[i] = w; }
};
struct ByteWords {
  std::uint8_t* b;
  Word get(std::size_t i) const {
    Word w;
    std::memcpy(&w, b + 4 * i, 4);
    return w;
  }
  void set(std::size_t i, Word w) const { std::memcpy(b + 4 * i, &w, 4); }
};

// Words is a small view passed by value; its set() writes through to the caller's buffer.
template <class Words>
void encipher(Words v, std::size_t n, const Word* k) {
  // A single word has no neighbour to mix with, and n = 0 would divide by zero below.
  if (n < 2) return;
  // Short data gets more rounds: n = 2 gives 6 + 26 = 32, n = 10 gives 11, and from n = 53 on it
  // is 6.
  Word rounds = 6 + 52 / static_cast<Word>(n);
  Word sum = 0, z = v.get(n - 1), y;
  while (rounds-- > 0) {
    sum += OTEncrypt::delta;
    Word e = (sum >> 2) & 3;
    std::size_t p = 0;
    for (; p < n - 1; ++p) {
      y = v.get(p + 1);
      // z keeps the new value, so the next word is mixed with this one as already changed in the
      // same round.
      z = v.get(p) + mx(sum, y, z, p, e, k);
      v.set(p, z);
    }
    y = v.get(0);
    // The loop left p at n - 1, which mx needs here. The right neighbour of the last word is word
    // 0, already changed in this round.
    z = v.get(n - 1) + mx(sum, y, z, p, e, k);
    v.set(n - 1, z);
  }
}

// Undoes encipher round by round: sum starts at its final value and the words go from last to
// first, so each subtraction sees the same neighbours as the addition it reverses.
template <class Words>
void decipher(Words v, std::size_t n, const Word* k) {
  if (n < 2) return;
  Word rounds = 6 + 52 / static_cast<Word>(n);
  Word sum = rounds * OTEncrypt::delta, y = v.get(0), z;
  // sum loses one delta per round, so it reaches 0 after exactly the computed number of rounds,
  // even if the product above wrapped.
  while (sum != 0) {
    Word e = (sum >> 2) & 3;
    std::size_t p = n - 1;
    for (; p > 0; --p) {
      z = v.get(p - 1);
      y = v.get(p) - mx(sum, y, z, p, e, k);
      v.set(p, y);
    }
    // p is 0 here. The last word is already back to its value from before this round, which is
    // what word 0 was mixed with.
    z = v.get(n - 1);
    y = v.get(0) - mx(sum, y, z, p, e, k);
    v.set(0, y);
    sum -= OTEncrypt::delta;
  }
}

// The byte-buffer path reads words in host order; the packing is little-endian.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

}  // namespace

void OTEncrypt::EncipherWords(Word* v, std::size_t n, const Word k[4]) { encipher(WordArray{v}, n, k); }

void OTEncrypt::DecipherWords(Word* v, std::size_t n, const Word k[4]) { decipher(WordArray{v}, n, k); }

OTBytes OTEncrypt::Encrypt(const OTBytes& data, const OTBytes& key) {
  if (data.empty()) return data;
  auto k = fixKey(key);
  if constexpr (kLittleEndian) {
    // In place in the result: the text, zero fill, then the length word.
    std::size_t n = data.size() / 4 + (data.size() % 4 != 0 ? 1 : 0);
    // For 5 bytes n is 2 and the result has 12 bytes: the text at 0 to 4, zeros at 5 to 7 and the
    // length at 8 to 11.
    OTBytes out((n + 1) * 4, 0);
    std::copy(data.begin(), data.end(), out.begin());
    Word length = static_cast<Word>(data.size());
    std::memcpy(out.data() + n * 4, &length, 4);
    // The length word is enciphered together with the text, so even a 1-byte text has the two
    // words that encipher needs.
    encipher(ByteWords{out.data()}, n + 1, k.data());
    return out;
  } else {
    std::vector<Word> v = toWords(data.data(), data.size(), true);
    EncipherWords(v.data(), v.size(), k.data());
    return toBytes(v, v.size() * 4);
  }
}

OTBytes OTEncrypt::Encrypt(std::string_view data, const OTBytes& key) { return Encrypt(Utf8(data), key); }
OTBytes OTEncrypt::Encrypt(const OTBytes& data, std::string_view key) { return Encrypt(data, Utf8(key)); }
OTBytes OTEncrypt::Encrypt(std::string_view data, std::string_view key) { return Encrypt(Utf8(data), Utf8(key)); }

std::string OTEncrypt::EncryptToBase64String(const OTBytes& data, const OTBytes& key) {
  return ToBase64(Encrypt(data, key));
}
std::string OTEncrypt::EncryptToBase64String(std::string_view data, const OTBytes& key) {
  return ToBase64(Encrypt(data, key));
}
std::string OTEncrypt::EncryptToBase64String(const OTBytes& data, std::string_view key) {
  return ToBase64(Encrypt(data, key));
}
std::string OTEncrypt::EncryptToBase64String(std::string_view data, std::string_view key) {
  return ToBase64(Encrypt(data, key));
}

std::optional<OTBytes> OTEncrypt::Decrypt(const OTBytes& data, const OTBytes& key) {
  if (data.empty()) return data;
  auto k = fixKey(key);
  std::size_t w = data.size() / 4 + (data.size() % 4 != 0 ? 1 : 0);
  Word m;
  OTBytes out;
  if constexpr (kLittleEndian) {
    out.assign(w * 4, 0);  // a partial last word is zero-filled
    std::copy(data.begin(), data.end(), out.begin());
    decipher(ByteWords{out.data()}, w, k.data());
    std::memcpy(&m, out.data() + (w - 1) * 4, 4);
  } else {
    std::vector<Word> v = toWords(data.data(), data.size(), false);
    DecipherWords(v.data(), v.size(), k.data());
    m = v.back();
    out = toBytes(v, v.size() * 4);
  }
  // The last word must name a length that ends inside the words before it.
  auto t = static_cast<long long>(w * 4);
  // t includes the length word, so the text has at most t - 4 bytes, and at least t - 7 because
  // the fill is at most 3. For 12 bytes of data only 5 to 8 pass. The comparison is signed because
  // t - 7 is negative for a single word.
  if (static_cast<long long>(m) < t - 7 || static_cast<long long>(m) > t - 4) return std::nullopt;
  // Cuts off the length word and the zero fill.
  out.resize(m);
  return out;
}

std::optional<OTBytes> OTEncrypt::Decrypt(const OTBytes& data, std::string_view key) { return Decrypt(data, Utf8(key)); }

std::optional<OTBytes> OTEncrypt::DecryptBase64String(std::string_view data, const OTBytes& key) {
  auto bytes = FromBase64(data);
  if (!bytes) return std::nullopt;
  return Decrypt(*bytes, key);
}
std::optional<OTBytes> OTEncrypt::DecryptBase64String(std::string_view data, std::string_view key) {
  return DecryptBase64String(data, Utf8(key));
}

std::optional<std::string> OTEncrypt::DecryptToString(const OTBytes& data, const OTBytes& key) {
  auto bytes = Decrypt(data, key);
  if (!bytes) return std::nullopt;
  return asText(*bytes);
}
std::optional<std::string> OTEncrypt::DecryptToString(const OTBytes& data, std::string_view key) {
  return DecryptToString(data, Utf8(key));
}
std::optional<std::string> OTEncrypt::DecryptBase64StringToString(std::string_view data, const OTBytes& key) {
  auto bytes = DecryptBase64String(data, key);
  if (!bytes) return std::nullopt;
  return asText(*bytes);
}
std::optional<std::string> OTEncrypt::DecryptBase64StringToString(std::string_view data, std::string_view key) {
  return DecryptBase64StringToString(data, Utf8(key));
}

std::string OTEncrypt::ToBase64(const OTBytes& data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < data.size(); i += 3) {
    Word triple = static_cast<Word>(data[i]) << 16 | static_cast<Word>(data[i + 1]) << 8 | data[i + 2];
    out += kAlphabet[(triple >> 18) & 63];
    out += kAlphabet[(triple >> 12) & 63];
    out += kAlphabet[(triple >> 6) & 63];
    out += kAlphabet[triple & 63];
  }
  // One or two bytes may be left over: 77 alone gives "TQ==", while 77 and 97 give "TWE=".
  std::size_t left = data.size() - i;
  if (left > 0) {
    Word triple = static_cast<Word>(data[i]) << 16 | (left == 2 ? static_cast<Word>(data[i + 1]) << 8 : 0);
    out += kAlphabet[(triple >> 18) & 63];
    out += kAlphabet[(triple >> 12) & 63];
    out += left == 2 ? kAlphabet[(triple >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<OTBytes> OTEncrypt::FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  OTBytes out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    int pad = 0;
    // '=' counts as padding only at the end of the last group; anywhere else base64Value rejects
    // it.
    if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
    Word triple = 0;
    for (int j = 0; j < 4; ++j) {
      char c = text[i + static_cast<std::size_t>(j)];
      // Padded places count as 0 to keep the shifts aligned: "TQ==" gives 19, 16, 0, 0, so triple
      // is 0x4D0000 and the one byte pushed is 77.
      int value = j >= 4 - pad ? 0 : base64Value(c);
      if (value < 0) return std::nullopt;
      triple = triple << 6 | static_cast<Word>(value);
    }
    out.push_back(static_cast<std::uint8_t>(triple >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(triple >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(triple));
  }
  return out;
}
