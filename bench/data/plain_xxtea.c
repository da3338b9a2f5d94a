/*
 * Encrypts and decrypts an array of 32-bit words in place with XXTEA; decryption walks the same
 * rounds and words in reverse. Arrays shorter than two words are left unchanged.
 */
#include "plain_xxtea.h"

#define DELTA 0x9e3779b9u
#define MX (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z)))

void plain_xxtea_encrypt(uint32_t* v, size_t n, const uint32_t k[4]) {
  uint32_t y, z, sum = 0, e;
  size_t p;
  unsigned rounds;
  if (n < 2) return;
  rounds = 6 + 52 / (unsigned)n;
  z = v[n - 1];
  while (rounds-- > 0) {
    sum += DELTA;
    e = (sum >> 2) & 3;
    for (p = 0; p < n - 1; p++) {
      y = v[p + 1];
      z = v[p] += MX;
    }
    /* The loop leaves p at n - 1, which MX needs to pick the key word for the last element. */
    y = v[0];
    z = v[n - 1] += MX;
  }
}

void plain_xxtea_decrypt(uint32_t* v, size_t n, const uint32_t k[4]) {
  uint32_t y, z, sum, e;
  size_t p;
  unsigned rounds;
  if (n < 2) return;
  rounds = 6 + 52 / (unsigned)n;
  sum = rounds * DELTA;
  y = v[0];
  while (sum != 0) {
    e = (sum >> 2) & 3;
    for (p = n - 1; p > 0; p--) {
      z = v[p - 1];
      y = v[p] -= MX;
    }
    z = v[n - 1];
    y = v[0] -= MX;
    sum -= DELTA;
  }
}
